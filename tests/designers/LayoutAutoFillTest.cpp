// The automatic layout: where each column lands and with which style, and
// the stored replacement of a layout's cells on both engines.
#include "designers/LayoutAutoFill.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace LayoutAutoFill;
using LayoutStore::Mode;
using LayoutStore::NewCell;

namespace {

// Lists exist for these base names only.
bool someLists(const QString& base) { return QStringList{"vender", "area", "zjmethod"}.contains(base); }

// The key doubles as the caption, so a test that expects a title or an '@' field can compare it
// with the key. The data type stays 0 unless a case needs one.
Column col(const char* key, int dataType = 0) { return {QString::fromLatin1(key), QString::fromLatin1(key), dataType}; }

// "key@row,col" for each cell, and "x3x2" after a cell spanning 3 lines and 2 layout columns.
QStringList placesOf(const std::vector<NewCell>& cells) {
    QStringList out;
    for (const NewCell& c : cells) {
        QString one = QStringLiteral("%1@%2,%3").arg(c.code).arg(c.row).arg(c.col);
        // The span is written when either count differs from 1, so an ordinary cell reads "A@1,2"
        // and a wide one "Remark@2,2x3x2", lines before columns.
        if (c.rowCount != 1 || c.colCount != 1) one += QStringLiteral("x%1x%2").arg(c.rowCount).arg(c.colCount);
        out << one;
    }
    return out;
}

// The width w counts designer columns, and each field takes a pair of them, with its content in
// the even one. With w 4 the contents go to columns 2 and 4, with w 6 to 2, 4 and 6, before the
// next row starts.
TEST(LayoutAutoFillPlace, ColumnsFillRowsFromLeftToRightAndWideTextTakesWholeRows) {
    struct Case {
        const char* name;
        int w;
        std::vector<Column> columns;
        QStringList expected;
    };
    // A wide cell spans 3 lines and all w/2 layout columns: 2 on w 4, 1 on w 2. It has to start at
    // column 2, so in the second case Remark leaves the free place 1,4 unused and begins row 2.
    const Case cases[] = {
        {"three ordinary on w 4", 4, {col("A"), col("B"), col("C")}, {"A@1,2", "B@1,4", "C@2,2"}},
        {"a remark arriving at c 4", 4, {col("A"), col("Remark"), col("B")}, {"A@1,2", "Remark@2,2x3x2", "B@3,2"}},
        {"w 2: the next column two rows below the wide cell",
         2,
         {col("A"), col("Cont"), col("B")},
         {"A@1,2", "Cont@2,2x3x1", "B@4,2"}},
        {"excluded keys after a wide cell each add a row",
         4,
         {col("Remark1"), col("ID"), col("ObjID"), col("B")},
         {"Remark1@1,2x3x2", "B@4,2"}},
        {"excluded keys elsewhere leave no gap",
         4,
         {col("A"), col("SumJSMoney"), col("WorkYears"), col("B")},
         {"A@1,2", "B@1,4"}},
        {"keys are trimmed before the exclusion, stored as they are", 4, {col(" ID "), col("A ")}, {"A @1,2"}},
        {"w 6 wraps after the third pair",
         6,
         {col("A"), col("B"), col("C"), col("D")},
         {"A@1,2", "B@1,4", "C@1,6", "D@2,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Place works on plain values and needs no database. The list lookup is passed in as a
        // function, which lets the test decide which lists exist.
        EXPECT_EQ(placesOf(Place(c.w, c.columns, someLists)), c.expected);
    }
}

// Each case expects one combination of style, button and data type for a single column. The pairs
// that differ in letter case alone show where the case of the key matters.
TEST(LayoutAutoFillPlace, TheStyleFollowsTheKeyTheDataTypeAndTheLists) {
    struct Case {
        Column column;
        int style, hasButton, dataType;
    };
    // OrderDate gets style 2 by its key, orderdate does not, yet data type 7 gives it style 2
    // again. GroupID gets 11 in both spellings. Vender has a list in someLists and still takes a
    // button with style 0, while Area with its list takes style 1. HTSFType gets style 1 and data
    // type 1 although someLists does not know it.
    const Case cases[] = {
        {col("OrderDate"), 2, 0, 0}, {col("orderdate"), 0, 0, 0}, {col("orderdate", 7), 2, 0, 0},
        {col("Area"), 1, 0, 0},      {col("GroupID"), 11, 0, 0},  {col("groupid"), 11, 0, 0},
        {col("Vender"), 0, 1, 0},    {col("FBVender"), 0, 1, 0},  {col("Customer"), 0, 1, 0},
        {col("MarkF"), 3, 0, 0},     {col("GDFlag"), 3, 0, 0},    {col("ZJMethod"), 1, 0, 1},
        {col("HTSFType"), 1, 0, 1},  {col("Tel"), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.key.toStdString());
        const std::vector<NewCell> cells = Place(4, {c.column}, someLists);
        // Must be fatal: the checks below read cells[0], which does not exist when the column was
        // left out.
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0].style, c.style);
        EXPECT_EQ(cells[0].hasButton, c.hasButton);
        EXPECT_EQ(cells[0].dataType, c.dataType);
        // The field is the caption behind an '@', the title the caption alone. The key goes into
        // neither.
        EXPECT_EQ(cells[0].field, u'@' + c.column.caption);
        EXPECT_EQ(cells[0].title, c.column.caption);
    }
}

// Fields come in pairs of columns, so an odd width would leave half a pair. Evenness alone is not
// enough: 0 and -2 are even and are refused too.
TEST(LayoutAutoFillPlace, OnlyAnEvenWidthOfAtLeastTwoIsUsable) {
    for (int w : {2, 4, 8}) EXPECT_TRUE(UsableWidth(w)) << w;
    for (int w : {-2, 0, 1, 3, 5}) EXPECT_FALSE(UsableWidth(w)) << w;
}

// Runs the stored replacement on a database of its own for each test. SetUp gives layout 9001 a
// width of 4, eight grid columns that cover the rules for leaving out and letting in, and two old
// cells that a replacement must remove and a failure must keep.
class LayoutAutoFillTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(sys->IsOpen()) << sys->LastErrorText().toStdString();
        Exec(
            "Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Rows, Cols, AutoCode) "
            "Values (9001, 0, 9001, 59, 'Pub_Vender', '试验', 0, 4, False)");
        // The order numbers decide the placing. Of these eight, Code, GroupID, LastDate and Remark
        // are to come through. Secret drops out as hidden, NoCaption for its blank caption, ID and
        // GroupName by their keys.
        Column(1, "ID", "编号", 3, true);
        Column(2, "Code", "编码", 8, false);
        Column(3, "GroupID", "", 3, true);
        Column(4, "GroupName", "分类", 8, false);
        Column(5, "Secret", "内部", 8, true);
        Column(6, "NoCaption", "", 8, false);
        Column(7, "LastDate", "最近日期", 7, false);
        Column(8, "Remark", "备注", 8, false);
        Old(1, "Old1");
        Old(2, "Old2");
    }
    void Exec(const QString& sql) {
        // A fatal assertion leaves this helper, not the test that called it. The statement and the
        // engine's message are printed so that a later failure can be traced back to here.
        ASSERT_TRUE(sys->ExecuteSql(sql)) << sql.toStdString() << ": " << sys->LastErrorText().toStdString();
    }
    void Column(int order, const char* key, const char* caption, int dataType, bool hidden) {
        // Key is a reserved word in SQL, hence the brackets. The two strings fill %1 and %2 in one
        // call; each later arg takes the lowest number left, so the calls must stay in the order
        // data type, order number, hidden.
        Exec(QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, DataType, OrderNo, IsHidden) Values "
                            "(9001, '%1', '%2', %3, %4, %5)")
                 .arg(QString::fromUtf8(key), QString::fromUtf8(caption))
                 .arg(dataType)
                 .arg(order)
                 .arg(hidden ? QStringLiteral("True") : QStringLiteral("False")));
    }
    void Old(int row, const char* code) {
        Exec(
            QStringLiteral("Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, Title, Code, Field, Style) Values "
                           "(%1, 9001, 9001, %2, 2, '%3', '%3', '@%3', 0)")
                .arg(90000 + row)
                .arg(row)
                .arg(QString::fromLatin1(code)));
    }
    // "Code@row,col/style" of the stored cells by line and column.
    QStringList Stored() {
        QStringList out;
        const RecordsetPtr rs = sys->OpenRecordset(
            "Select Code, [Row], Col, Style, RowCount, ColCount, Title, Field From DBTblField Where ObjID=9001 Order "
            "By [Row], Col");
        // After the slash come style, lines, layout columns, title and field: "Remark@3,2/0x3x2 备注
        // @备注" is style 0 over 3 lines and 2 columns. Without a row set the list stays empty,
        // which the comparisons then show.
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            out << QStringLiteral("%1@%2,%3/%4x%5x%6 %7 %8")
                       .arg(rs->Value(0).toString(), rs->Value(1).toString(), rs->Value(2).toString(),
                            rs->Value(3).toString(), rs->Value(4).toString(), rs->Value(5).toString(),
                            rs->Value(6).toString(), rs->Value(7).toString());
        return out;
    }
    static bool noLists(const QString&) { return false; }

    // The test parameter chooses the engine. The member is built with the fixture, so the database
    // is there before SetUp runs.
    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
};

// Hidden columns, columns without caption, GroupName and ID stay out;
// GroupID comes in although hidden and without caption.
TEST_P(LayoutAutoFillTest, TheVisibleCaptionedColumnsAndGroupIdReplaceTheOldCells) {
    const auto filled = Replace(sys.Link(), Mode::Record, 9001, 9001, noLists);
    ASSERT_TRUE(filled.ok) << filled.error.toStdString();
    EXPECT_EQ(filled.id, 4);
    EXPECT_EQ(Stored(), QStringList({"Code@1,2/0x1x1 编码 @编码", "GroupID@1,4/11x1x1  @",
                                     "LastDate@2,2/2x1x1 最近日期 @最近日期", "Remark@3,2/0x3x2 备注 @备注"}));
    EXPECT_EQ(sys->Scalar("Select Count(*) From DBTblField Where ObjID=9001 And GridType=9001").toInt(), 4);
    // The old rows are looked up by id, so neither a leftover nor a new cell under an old id would
    // pass.
    EXPECT_EQ(sys->Scalar("Select Count(*) From DBTblField Where ID In (90001, 90002)").toInt(), 0);
}

TEST_P(LayoutAutoFillTest, AnOddOrTooNarrowWidthIsRefusedAndTheOldCellsStay) {
    for (int w : {3, 1, 0}) {
        SCOPED_TRACE(w);
        Exec(QStringLiteral("Update DBTblList Set Cols=%1 Where ID=9001").arg(w));
        // The width is read from the layout's stored Cols, which is why each round changes the
        // table first. The refusal has to name that width and come before the old cells are
        // deleted.
        const auto filled = Replace(sys.Link(), Mode::Record, 9001, 9001, noLists);
        EXPECT_FALSE(filled.ok);
        EXPECT_TRUE(filled.error.contains(QString::number(w))) << filled.error.toStdString();
        EXPECT_EQ(Stored().size(), 2);
    }
}

// Two columns of one key break the unique index half way: the delete and
// the cells already inserted are undone.
TEST_P(LayoutAutoFillTest, AFailureHalfWayKeepsTheOldCells) {
    // The index covers layout 9001 alone, so codes that repeat among other layouts do not stop its
    // creation.
    Exec("Create Unique Index ux_field_code On DBTblField (Code) Where ObjID = 9001");
    // Order number 9 puts the second Code column last, so other cells are inserted before the
    // index refuses this one.
    Column(9, "Code", "又一个编码", 8, false);
    const QStringList before = Stored();
    const auto filled = Replace(sys.Link(), Mode::Record, 9001, 9001, noLists);
    EXPECT_FALSE(filled.ok);
    EXPECT_FALSE(filled.error.isEmpty());
    // An open transaction would leave the connection unusable for the next change, and the
    // comparison below would read unsettled data.
    EXPECT_FALSE(sys->InTransaction());
    EXPECT_EQ(Stored(), before);
}

TEST_P(LayoutAutoFillTest, BillLayoutCellsTakeTheirKindAndName) {
    Exec("Insert Into OrderList (ID, SoftID, Caption, Rows, Cols) Values (9002, 2, '试验单', 0, 4)");
    // The two numbers differ here: 9002 is the layout that receives the cells, 9001 the grid type
    // whose columns are read. Mode::Bill sends the cells to OrderField.
    const auto filled = Replace(sys.Link(), Mode::Bill, 9002, 9001, noLists);
    ASSERT_TRUE(filled.ok) << filled.error.toStdString();
    // OrderType holds the number of the bill layout, not the grid type 9001 that the columns came
    // from.
    EXPECT_EQ(sys->Scalar("Select Count(*) From OrderField Where ObjID=9002 And OrderType=9002").toInt(), 4);
    EXPECT_EQ(sys->Scalar("Select Name From OrderField Where ObjID=9002 And Code='LastDate'").toString(), "最近日期");
}

OSTREL_ON_EVERY_ENGINE(LayoutAutoFillTest);

}  // namespace
