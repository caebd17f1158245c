/*
 * Fills a grid with a goods list and opens single rows of it as full goods lines.
 * LoadGoodsRsToGrid takes a query that gives the ids and their order, and a source from which the
 * shown cells are read; a listed row then keeps only its goods id. ListedGoods turns such a row
 * into a line later, from the database if it can and from the cells otherwise, and binds the line
 * to the row when asked to. The tests compare the list with a grid of fully loaded lines, then
 * cover missing records, failed reads and a catalogue of thousands of rows.
 */
#include "StockDb.h"
#include "KeyedGrid.h"
#include "bills/MoneyLiteral.h"
#include "stock/GoodsGrid.h"
#include "stock/ListedGoods.h"

namespace {

// Every kind of cell a goods list can show: plain fields, fields read under
// another key, computed prices and quantities, the unit split.
const QStringList kShownKeys{"ID",    "OrderNo",  "Code",  "CLCode",      "Name",    "BarCode", "GroupName",
                             "Unit",  "XHType",   "FZUnit", "ProductArea", "Amount",  "UBAmount", "SalePrice",
                             "Price1", "Price2",  "CostPrice", "BuyPrice", "OriginPrice", "CJPrice", "Price",
                             "Agio",  "Remark",   "ExpDate", "CusVal1"};

// The demo shop's goods listed the way the goods window lists them.
class ListedGoodsTest : public StockDbTest {
protected:
    Flex::FlexGrid grid;
    void SetUp() override {
        StockDbTest::SetUp();
        // A failed assertion in SetUp makes the test framework skip the test body, so no test runs
        // against a half-loaded shop.
        ASSERT_TRUE(TestDb::LoadData(db.Link(), QStringLiteral("demo")));
        Layout(grid, kShownKeys, 0);
    }
    // The ids always come from v_Pub_CJB, while the cells come from source, so the two can
    // disagree about which goods exist. The where text goes into the query as it is, and the order
    // by code makes row numbers predictable.
    bool List(Flex::FlexGrid& into, const QString& where = QStringLiteral("1=1"),
              const QString& source = QStringLiteral("v_Pub_CJB")) {
        return mdlMtl::LoadGoodsRsToGrid(into, *gDbAdo,
                                         QStringLiteral("Select ID From v_Pub_CJB Where ") + where +
                                             QStringLiteral(" Order By Code Desc"),
                                         source);
    }
    QString Cell(int row, const char* key) const { return grid.TextMatrix(row, grid.ColIndex(QLatin1String(key))); }
    // Needs a Code column in the layout. Gives -1 when no data row has the code; tests check for
    // that before they use the row.
    int RowOfCode(const QString& code) const {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (Cell(r, "Code") == code) return r;
        return -1;
    }
};

// The list reads only the text columns it shows: whatever the layout, and
// from either source of the window, its cells are those of lines read whole.
TEST_P(ListedGoodsTest, RowsShowWhatSavedLinesShowAndKeepOnlyTheGoodsId) {
    // The second layout shows neither ID nor Code, so the fill must not depend on those columns
    // being in the grid.
    const QList<QStringList> layouts{kShownKeys, {"CLName", "Unit", "SalePrice", "UBAmount", "Price"}};
    for (const QStringList& keys : layouts) {
        for (const char* source : {"v_Pub_CJB", "v_PubCJB"}) {
            SCOPED_TRACE(keys.join(u',').toStdString() + " from " + source);
            Flex::FlexGrid lines, listed;
            Layout(lines, keys, 0);
            Layout(listed, keys, 0);
            // The reference grid is loaded from whole records in the same order, so row r of one
            // grid can be compared with row r of the other.
            ASSERT_TRUE(mdlMtl::LoadMtlRsToGrid(lines, *gDbAdo, "Select * From v_Pub_CJB Order By Code Desc"));
            ASSERT_TRUE(List(listed, QStringLiteral("1=1"), QLatin1String(source)));
            ASSERT_EQ(listed.Rows(), lines.Rows());
            // Two grids with nothing in them would compare equal too, so the list must be long
            // enough for the comparison to mean something.
            ASSERT_GT(listed.Rows(), 40);
            for (int r = 0; r < listed.Rows(); ++r) {
                for (int c = 0; c < listed.Cols(); ++c)
                    EXPECT_EQ(listed.TextMatrix(r, c), lines.TextMatrix(r, c)) << r << " " << listed.ColKey(c).toStdString();
                EXPECT_EQ(listed.Cell(Flex::CellProp::BackColor, r, 1), lines.Cell(Flex::CellProp::BackColor, r, 1)) << r;
            }
        }
    }
    ASSERT_TRUE(List(grid));
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // No line object hangs on a freshly listed row. Code that needs one has to go through
        // ListedGoods, as RowMtl gives null here.
        EXPECT_FALSE(mdlMtl::RowMtl(grid, r));
        EXPECT_EQ(QString::number(mdlMtl::RowGoodsId(grid, r)), Cell(r, "ID"));
    }
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(grid.Redraw());
}

TEST_P(ListedGoodsTest, AnOpenedRowGivesTheWholeRecordAndKeepsItOnlyWhenAsked) {
    // Neither column is in the grid's layout, so these values can reach the opened line only from
    // the record.
    Exec("Update Pub_CJB Set BillMan='李四', DefaultCK='门市库' Where Code='9787020024759'");
    ASSERT_TRUE(List(grid));
    const int row = RowOfCode(QStringLiteral("9787020024759"));
    ASSERT_GT(row, 0);
    const MtlPtr opened = mdlMtl::ListedGoods(grid, row, gDbAdo.get(), false);
    ASSERT_TRUE(opened);
    // Fields the list does not show come with the record.
    EXPECT_EQ(opened->Name, QStringLiteral("围城"));
    EXPECT_EQ(opened->BillMan, QStringLiteral("李四"));
    EXPECT_EQ(opened->DefaultCK, QStringLiteral("门市库"));
    EXPECT_EQ(opened->CheckFlag, 1);
    EXPECT_EQ(opened->SalePrice, M("39"));
    EXPECT_TRUE(opened->IsSaved);
    // The last argument was false: the caller got a line, but the row still holds just its id.
    EXPECT_FALSE(mdlMtl::RowMtl(grid, row));

    const MtlPtr kept = mdlMtl::ListedGoods(grid, row, gDbAdo.get(), true);
    EXPECT_EQ(mdlMtl::RowMtl(grid, row), kept);
    kept->Remark = QStringLiteral("changed here");
    // The changed remark was never saved. Getting the same object back, even with false as last
    // argument, shows that a line bound to the row is used before the database, so unsaved edits
    // survive.
    EXPECT_EQ(mdlMtl::ListedGoods(grid, row, gDbAdo.get(), false), kept);  // the kept one, not the record again
    EXPECT_EQ(mdlMtl::RowGoodsId(grid, row), kept->ID);
}

TEST_P(ListedGoodsTest, WithoutItsRecordARowIsReadFromItsCells) {
    ASSERT_TRUE(List(grid));
    const int row = RowOfCode(QStringLiteral("9787020024759"));
    ASSERT_GT(row, 0);
    // Deleted after the list was filled, so the row holds an id that no longer leads to a record.
    Exec("Delete From Pub_CJB Where Code='9787020024759'");
    Flex::FlexGrid bySelf;  // rows set by hand: an id, no source
    Layout(bySelf, {"ID", "Code", "Name"}, 1);
    bySelf.SetRowData(1, 2);
    bySelf.SetTextMatrix(1, 2, QStringLiteral("typed"));
    // Three ways to end up without a record: it was deleted, there is no database link, or the
    // grid was never given a source. In each case the line is built from the cells and its Code
    // equals the cell's text.
    for (auto [g, r, db] : {std::tuple{&grid, row, gDbAdo.get()}, std::tuple{&grid, row, (DbLink*)nullptr},
                            std::tuple{&bySelf, 1, gDbAdo.get()}}) {
        const MtlPtr line = mdlMtl::ListedGoods(*g, r, db, false);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->Code, g->TextMatrix(r, g->ColIndex(QStringLiteral("Code"))));
        EXPECT_FALSE(line->Code.isEmpty());
    }
    EXPECT_FALSE(mdlMtl::ListedGoods(grid, 0, gDbAdo.get(), true));  // a fixed row
    // Rows() is one past the last row. Like a fixed row, it gives null even when the line is to be
    // kept.
    EXPECT_FALSE(mdlMtl::ListedGoods(grid, grid.Rows(), gDbAdo.get(), true));
}

TEST_P(ListedGoodsTest, GoodsMissingFromTheSourceLeaveTheListNumberedAgain) {
    // The id query still returns this code but the view does not, so one listed id finds no data.
    Exec("Create View v_FewGoods As Select * From v_Pub_CJB Where Code<>'9787020024759'");
    ASSERT_TRUE(List(grid, QStringLiteral("1=1"), QStringLiteral("v_FewGoods")));
    const int all = Value("Select Count(*) From Pub_CJB").toInt();
    EXPECT_EQ(grid.Rows() - grid.FixedRows(), all - 1);
    EXPECT_EQ(RowOfCode(QStringLiteral("9787020024759")), -1);
    // Column 0 holds the row number. After the unmatched row is dropped the numbers must run on
    // without a gap.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) EXPECT_EQ(grid.TextMatrix(r, 0), QString::number(r));
}

TEST_P(ListedGoodsTest, AFailedReadOrAnEmptyListLeavesNoRows) {
    // In order: a condition that matches nothing, an unknown column in the id query, an unknown
    // source, and a source name with extra SQL. The empty list returns false as well, so false
    // does not by itself mean an error.
    const struct {
        const char* where;
        const char* source;
    } cases[] = {{"1=2", "v_Pub_CJB"}, {"NoSuchColumn=1", "v_Pub_CJB"}, {"1=1", "NoSuchView"}, {"1=1", "Pub_CJB;Drop"}};
    for (const auto& c : cases) {
        // Old rows are put in first, so that the check below proves they are cleared and not
        // merely that none were added.
        grid.SetRows(5);
        EXPECT_FALSE(List(grid, QLatin1String(c.where), QLatin1String(c.source))) << c.where << " " << c.source;
        EXPECT_EQ(grid.Rows(), grid.FixedRows());
        EXPECT_TRUE(grid.Redraw());
    }
}

// A catalogue read in several statements: every row gets its own record,
// and lines of rows far apart come back for the right rows.
TEST_P(ListedGoodsTest, ABigCatalogueFillsEveryRowFromItsOwnRecord) {
    constexpr int kMore = 4100;
    for (int first = 0; first < kMore; first += 400) {
        QStringList values;
        // For i = 123 this gives (1123, 1123, 'B00123', '书00123', '本', 23, 1). The five-digit
        // padding makes text order equal number order, which the row check below relies on.
        for (int i = first; i < std::min(kMore, first + 400); ++i)
            values << QStringLiteral("(%1, %1, 'B%2', '书%2', '本', %3, 1)").arg(1000 + i).arg(i, 5, 10, QLatin1Char('0')).arg(i % 50);
        Exec(QStringLiteral("Insert Into Pub_CJB (ID, OrderNo, Code, Name, Unit, SalePrice, GroupID) Values ") +
             values.join(u','));
    }
    ASSERT_TRUE(List(grid, QStringLiteral("Code Like 'B%'")));
    ASSERT_EQ(grid.Rows() - grid.FixedRows(), kMore);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // Row 1 holds i = 4099 and row 4100 holds i = 0.
        const int i = kMore - r;  // by code descending
        ASSERT_EQ(Cell(r, "Code"), QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'))) << r;
        ASSERT_EQ(Cell(r, "Name"), QStringLiteral("书%1").arg(i, 5, 10, QLatin1Char('0'))) << r;
        ASSERT_EQ(Cell(r, "SalePrice"), QString::number(i % 50)) << r;
        ASSERT_EQ(mdlMtl::RowGoodsId(grid, r), 1000 + i) << r;
    }
    // Out of order on purpose, with a fixed row among them. Result k belongs to rows[k], and the
    // fixed row leaves a null in its place instead of shortening the result.
    const std::vector<int> rows{grid.Rows() - 1, 1, 2500, 0, 2001};
    const std::vector<MtlPtr> lines = mdlMtl::ListedGoods(grid, rows, gDbAdo.get(), true);
    ASSERT_EQ(lines.size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        if (rows[k] == 0) {
            EXPECT_FALSE(lines[k]);
            continue;
        }
        ASSERT_TRUE(lines[k]);
        EXPECT_EQ(lines[k]->Code, Cell(rows[k], "Code"));
        EXPECT_EQ(mdlMtl::RowMtl(grid, rows[k]), lines[k]);
    }
}

OSTREL_ON_EVERY_ENGINE(ListedGoodsTest);

}  // namespace
