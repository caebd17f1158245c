// Loading recordsets into grids: flat, as outline nodes, inserted, one row
// per distinct key, one row refreshed, and from SQL.
#include "GridFixture.h"
#include "core/AppInfo.h"
#include "platform/ui/Progress.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// The main window's progress bar as the loaders reach it.
struct ProgressBar : Ui::ProgressDisplay {
    // SetProgressDisplay hands back the display set before. The destructor sets that one again, so
    // two of these bars must go out of scope in the reverse order of their making.
    ProgressBar() : previous(Ui::SetProgressDisplay(this)) {}
    ~ProgressBar() override { Ui::SetProgressDisplay(previous); }
    void SetProgressOn(const QString&) override {
        shown = true;
        value = 0;
    }
    void SetProgressValue(int percent) override { value = percent; }
    void SetProgressOff(const QString&) override { shown = false; }
    Ui::ProgressDisplay* previous;
    bool shown = false;
    // Starts below 0 so that a test can tell "never reported" (-1) from a started load, which
    // writes 0 in SetProgressOn.
    int value = -1;
};

// Books lives in a SQLite database that belongs to the fixture object. Googletest builds a new
// fixture object for each test, so records added in one test do not reach the next.
class GridLoading : public testing::Test {
protected:
    void SetUp() override {
        UseSysDb(nullptr);
        // A failed ASSERT in SetUp makes googletest skip the test body, so no test runs without
        // its table.
        ASSERT_TRUE(db->ExecuteSql("Create Table Books (ID Long, clname Text(50), Qty Long, Flag Long, Memo Text(20))"));
    }
    // The name is quoted by Sql::Text, but qty and flag go into the statement as they stand.
    // "Null" therefore stores a real null and "3" a number; a text value would need its own
    // quotes.
    void AddBook(int id, const QString& name, const QString& qty, const QString& flag = "0") {
        // The three texts go in through one arg call, which replaces them in a single pass. A name
        // that happened to contain "%3" would not be taken for a place marker.
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Books Values (%1, %2, %3, %4, 'm')")
                                       .arg(id).arg(Sql::Text(name), qty, flag)));
    }
    // EXPECT is used because the ASSERT macros compile only in functions that return void.
    RecordsetPtr Open(const QString& sql = "Select * From Books Order By ID") {
        RecordsetPtr rs = db->OpenRecordset(sql);
        EXPECT_TRUE(rs) << db->LastErrorText().toStdString();
        return rs;
    }
    // The number column, CLName, Qty and a key without a field.
    void ShapeBooks(FlexGrid& grid, int fixedRows = 1) {
        // The keys start at column 1, after the number column 0, so CLName is column 1, Qty 2 and
        // Missing 3. The table spells its field "clname", which makes the loads below depend on
        // matching without regard to case.
        Shape(grid, fixedRows, {"CLName", "Qty", "Missing"}, {Flex::DtString, Flex::DtLong, Flex::DtLong});
    }
    TestDb::FreshDb db{DbEngine::SQLite};
};

TEST_F(GridLoading, ColumnsTakeTheirFieldsByKeyAndNumbersFromOne) {
    AddBook(1, "论语", "3");
    AddBook(2, "孟子", "Null");
    FlexGrid grid;
    ShapeBooks(grid, 2);
    ProgressBar bar;

    // Kept in a variable because the test looks at the recordset's position after the load, which
    // must have read to the end.
    RecordsetPtr rs = Open();
    mdlGridEx::LoadGridByRs(grid, *rs, true, 0, false);
    EXPECT_EQ(Column(grid, ""), (QStringList{"1", "2"}));  // row 2 shows number 1
    EXPECT_EQ(Column(grid, "CLName"), (QStringList{"论语", "孟子"}));
    // A null field shows as empty text, not as 0.
    EXPECT_EQ(Column(grid, "Qty"), (QStringList{"3", ""}));
    EXPECT_EQ(Column(grid, "Missing"), (QStringList{"", ""}));
    EXPECT_FALSE(grid.IsSubtotal(2));
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_EQ(bar.value, 100);
    EXPECT_FALSE(bar.shown);  // shown only while loading
    // Put back to -1 so that the next load's silence can be seen; otherwise the 100 of the first
    // load would still stand here.
    bar.value = -1;

    mdlGridEx::LoadGridByRs(grid, *Open(), false, 1, true);  // appended as level-1 nodes
    // Two fixed rows, two records from the first load and two appended make 6. The last row is 5
    // and numbering starts at row 2, so it shows 5 - 2 + 1 = 4.
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.TextMatrix(5, 0), "4");
    EXPECT_TRUE(grid.IsSubtotal(5));
    EXPECT_EQ(grid.RowOutlineLevel(5), 1);
    EXPECT_EQ(bar.value, -1);  // nodes load without the progress bar
}

TEST_F(GridLoading, FixedColumnsBeyondTheNumberColumnAreNeverWritten) {
    AddBook(1, "论语", "3");
    FlexGrid grid;
    ShapeBooks(grid);
    // Columns 0 and 1 are now fixed. CLName in column 1 stays empty although the record has a
    // value for it, and Qty still lands under its own key in column 2 instead of moving up a
    // place.
    grid.SetFixedCols(2);
    mdlGridEx::LoadGridByRs(grid, *Open(), true, 0, true);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.TextMatrix(1, 2), "3");
}

TEST_F(GridLoading, EmptyRecordsetClearsOrLeavesTheGrid) {
    FlexGrid grid;
    ShapeBooks(grid);
    // One caption row and three blank rows. Appending nothing keeps all 4 rows; the clearing load
    // that follows cuts the grid back to its caption row even though it has no record to show.
    grid.SetRows(4);
    grid.SetColWidth(0, 999);
    mdlGridEx::LoadGridByRs(grid, *Open(), false, 0, true);
    EXPECT_EQ(grid.Rows(), 4);
    mdlGridEx::LoadGridByRs(grid, *Open(), true, 0, true);
    EXPECT_EQ(grid.Rows(), 1);
    // Clearing removes rows but must leave column widths alone, so the odd width set above has to
    // survive.
    EXPECT_EQ(grid.ColWidth(0), 999);
}

TEST_F(GridLoading, InsertModePutsRecordsBelowTheCurrentRow) {
    AddBook(1, "A", "1");
    AddBook(2, "B", "2");
    FlexGrid grid;
    ShapeBooks(grid);
    grid.SetRows(4);
    for (int r = 1; r < 4; ++r) grid.SetTextMatrix(r, 1, QString("old%1").arg(r));
    // The insert position comes from the grid's current row, so it has to be set before the load.
    grid.SetRow(1);
    // The last argument, 1, asks for insertion. With the current row at 1, A and B take rows 2 and
    // 3 and push old2 and old3 down to rows 4 and 5.
    mdlGridEx::LoadGridByRs(grid, *Open(), false, 0, true, 1);
    EXPECT_EQ(Column(grid, "CLName"), (QStringList{"old1", "A", "B", "old2", "old3"}));
    // B is the second record but stands in row 3, and the number column shows its place in the
    // grid: 3, not 2.
    EXPECT_EQ(grid.TextMatrix(3, 0), "3");
}

// The goods list's 定价 as the shipped layout sets it (800 twips, 0.00): a
// set of thousands (the demo shop sells none) would show "1280…" for
// 12800.00. A load widens a number column until its figures show whole,
// never narrows one, and leaves text and hidden columns as they are.
TEST_F(GridLoading, ANumberColumnWidensUntilItsFiguresShowWhole) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Sets (Name Text(50), SalePrice Double, BuyPrice Double)"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Sets Values ('乡土中国', 39.8, 23.88)"));
    FlexGrid grid;
    Shape(grid, 1, {"Name", "SalePrice", "BuyPrice"}, {Flex::DtString, Flex::DtDouble, Flex::DtDouble});
    for (int c = 1; c <= 3; ++c) {
        grid.SetColWidth(c, c == 1 ? 600 : 800);
        grid.SetColFormat(c, c == 1 ? QString() : QStringLiteral("0.00"));
    }
    grid.SetColHidden(3, true);
    // True when the text, measured in the grid's font, fits the column's pixel width less 7
    // pixels. At 15 twips a pixel, 800 twips are about 53 pixels, which leaves about 46 for the
    // figure.
    const auto whole = [&](int c, const QString& shown) {
        return QFontMetrics(grid.font()).horizontalAdvance(shown) <= Flex::TwipsToPixels(grid.ColWidth(c)) - 7;
    };
    mdlGridEx::LoadGridByRs(grid, *Open("Select * From Sets"), true, 0, false);
    // Has to hold before the next check means anything: if "39.80" did not fit in 800 twips, an
    // unchanged width would be wrong.
    ASSERT_TRUE(whole(2, "39.80"));
    EXPECT_EQ(grid.ColWidth(2), 800) << "a column whose figures show keeps its width";

    ASSERT_TRUE(db->ExecuteSql("Insert Into Sets Values ('中国大百科全书（第三版）全套精装', 12800, 7680)"));
    mdlGridEx::LoadGridByRs(grid, *Open("Select * From Sets"), true, 0, false);
    // Proves that the long title really is too wide for 600 twips, so the unchanged width below
    // shows that text columns are left alone and not that the title happened to fit.
    ASSERT_FALSE(whole(1, grid.TextMatrix(2, 1)));
    EXPECT_EQ(grid.ColWidth(1), 600) << "a text may show cut";
    // The cell keeps the plain value, and the column format adds the decimals when it is drawn.
    // The width must therefore suit "12800.00", which is three characters longer than the cell's
    // text.
    EXPECT_EQ(grid.TextMatrix(2, 2), "12800");
    EXPECT_TRUE(whole(2, "12800.00")) << grid.ColWidth(2);
    EXPECT_EQ(grid.ColWidth(3), 800) << "a hidden column stays hidden";
    const int wide = grid.ColWidth(2);
    // This load clears the grid and brings back just the 39.8 row, so nothing in the column needs
    // the extra width any more.
    mdlGridEx::LoadGridByRs(grid, *Open("Select * From Sets Where SalePrice < 100"), true, 0, false);
    EXPECT_EQ(grid.ColWidth(2), wide) << "a shorter figure does not narrow the column";
}

// The widest figure of a column may be its longest text, the one with the
// most digits or the lowest below nought, and may come after a longer one:
// each shows whole after the load.
TEST_F(GridLoading, EveryKindOfWidestFigureShowsWhole) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Moves (Name Text(50), Amount Double)"));
    // The wide figures stand in the middle, with "7" before and "12" after them, so measuring the
    // first or last record would not be enough.
    for (const char* v : {"7", "1.2345", "98765", "-2", "-4321.5", "12"})
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Moves Values ('x', %1)").arg(QLatin1String(v))));
    FlexGrid grid;
    Shape(grid, 1, {"Name", "Amount"}, {Flex::DtString, Flex::DtDouble});
    // Far too narrow for any of the three figures checked below, so they can fit only if the load
    // widened the column. No format is set, so the figures show as their cell text.
    grid.SetColWidth(2, 200);
    mdlGridEx::LoadGridByRs(grid, *Open("Select * From Moves"), true, 0, false);
    const QFontMetrics metrics(grid.font());
    for (const char* shown : {"1.2345", "98765", "-4321.5"})
        EXPECT_LE(metrics.horizontalAdvance(QLatin1String(shown)), Flex::TwipsToPixels(grid.ColWidth(2)) - 7) << shown;
}

TEST_F(GridLoading, DistinctKeysKeepTheFirstRecordOfEach) {
    AddBook(1, "A", "1");
    AddBook(2, "A", "2");
    AddBook(3, "B", "3");
    // This A comes after B, so comparing a record with the row just before it would let it in; the
    // key has to be looked up among the rows already taken.
    AddBook(4, "A", "4");
    FlexGrid grid;
    ShapeBooks(grid);
    RecordsetPtr rs = Open();
    rs->MoveFirst();
    mdlGridEx::LoadGridByRsEx(grid, *rs, true);
    EXPECT_EQ(Column(grid, "CLName"), (QStringList{"A", "B"}));
    // Qty tells which record was kept for each name: 1 for A, not 2 or 4, and 3 for B.
    EXPECT_EQ(Column(grid, "Qty"), (QStringList{"1", "3"}));
    // The recordset ends on position 1 here, while LoadGridByRs leaves its recordset at EOF.
    EXPECT_EQ(rs->AbsolutePosition(), 1);
}

TEST_F(GridLoading, RefreshRewritesOneRowAndReadsCheckBoxesAsNumbers) {
    // Flag is null on purpose: in a check box column it must come out as "0", where a null in a
    // number column of the full load gives empty text.
    AddBook(7, "新书", "5", "Null");
    FlexGrid grid;
    Shape(grid, 1, {"CLName", "Flag", "Other"}, {Flex::DtString, Flex::DtBoolean, Flex::DtString});
    grid.SetRows(3);
    grid.SetTextMatrix(2, 0, "keep");
    grid.SetTextMatrix(2, 3, "stay");
    RecordsetPtr rs = Open();
    // The refresh takes its values from the record the recordset stands on, so it is placed on one
    // first.
    rs->MoveFirst();
    mdlGridEx::RefreshGridRowByRs(&grid, *rs, 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "新书");
    EXPECT_EQ(grid.TextMatrix(2, 2), "0");
    // The number column belongs to the grid and not to the record, so a refresh leaves it alone.
    // The same holds for column 3, whose key "Other" names no field of Books.
    EXPECT_EQ(grid.TextMatrix(2, 0), "keep");
    EXPECT_EQ(grid.TextMatrix(2, 3), "stay");
    mdlGridEx::RefreshGridRowByRs(nullptr, *rs, 2);  // no grid: nothing
}

TEST_F(GridLoading, FailedSqlLeavesTheGridAndLogsTheUpgradeMark) {
    QTemporaryDir program;
    QDir(program.path()).mkdir("Log");
    // The log is looked for below the program path, so pointing that path at a temporary folder
    // keeps the test's entry apart from a real log.
    App::SetPath(program.path());
    FlexGrid grid;
    ShapeBooks(grid);
    grid.SetRows(3);
    grid.SetTextMatrix(2, 1, "x");
    // The third argument asks for clearing, yet the three rows must stay: the SQL has to fail
    // before the grid is touched.
    mdlGridEx::LoadGridBySQL(grid, db.Link(), "Select * From NoSuchTable", true, 0, true);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "x");
    QFile log(program.filePath("Log/ErrorOper.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(line.contains("mdlGridExLoadGridBySQL([数据库应该升级]Select * From NoSuchTable)")) << line.toStdString();
    // The path is program-wide and would outlive this test, while the folder it names is deleted
    // when the test ends.
    App::SetPath({});

    AddBook(1, "A", "1");
    // The same call with a table that exists clears the old rows, "x" included, so it was the
    // failure that kept them above.
    mdlGridEx::LoadGridBySQL(grid, db.Link(), "Select * From Books", true, 0, true);
    EXPECT_EQ(Column(grid, "CLName"), QStringList{"A"});
}

}  // namespace
