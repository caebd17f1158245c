// Copying rows between grids: the import into a bill's lines with its
// summary, and the select buttons between an outline grid and a line grid.
#include "ItemsFixture.h"
#include "core/DbGlobals.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridRowCopy.h"

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Goods A, B and A01; a line is its code and amount, or its id and owner.
struct FakeGoods : mdlGridEx::GoodsLinePort {
    // The port is a process-wide setting, so the fake installs itself on construction, keeps the
    // port it replaced and puts that one back on destruction. It must outlive each copy call that
    // needs it.
    FakeGoods() : previous(mdlGridEx::SetGoodsLinePort(this)) {}
    ~FakeGoods() override { mdlGridEx::SetGoodsLinePort(previous); }
    // The match is exact, so a code with blanks or line ends around it counts as unknown unless
    // the copy strips it before asking.
    bool CodeExists(const QString& code) override { return QStringList{"A", "B", "A01"}.contains(code); }
    QVariant NewLine() override { return {}; }
    void FillFromGoods(FlexGrid& grid, int row, const QString& code, const QHash<QString, QString>& cells) override {
        grid.SetTextMatrix(row, grid.ColIndex("Code"), code);
        // Row data such as "Ax1" joins the code with the source Amount, so an assertion shows both
        // which goods were filled in and which source row they came from.
        grid.SetRowData(row, code + "x" + cells.value("Amount"));
    }
    void LineFromRow(FlexGrid& grid, int row, int id, int ownerId) override {
        // Id -1 with owner 3 is stored as "-1/3", which sets this path apart from the "x" form of
        // FillFromGoods.
        grid.SetRowData(row, QString("%1/%2").arg(id).arg(ownerId));
    }
    void RowToLine(FlexGrid&, int) override {}
    mdlGridEx::GoodsLinePort* previous;
};

const QString kUnknownTail = QStringLiteral(" 在系统中的基本商品资料不存在，无法导入!");
const QString kExistingTail = QStringLiteral(" 已经存在，不能重复导入!");

class ImportRows : public ItemsTable {
protected:
    void SetUp() override {
        ItemsTable::SetUp();
        // Keys start at column 1, leaving column 0 without one. "Only" is missing from the target,
        // which has both Code and CLCode.
        Shape(src, 1, {"CLCode", "Amount", "Only"});
        Shape(dst, 1, {"ID", "Code", "Amount", "CLCode"});
        src.SetSelectionMode(Flex::SelListBox);
    }
    // gDbAdo is global, so a connection set by one test would otherwise still be there for the
    // next.
    void TearDown() override { gDbAdo.reset(); }
    void Source(const QStringList& codes) {
        // Keeps the caption row alone. Each new row's Amount is its own row number, so the third
        // code carries Amount 3 even if the second is refused.
        src.SetRows(1);
        for (const QString& code : codes) {
            const int r = src.Rows();
            src.AddItem("\t" + code + "\t" + QString::number(r) + "\tsrc only");
            src.SetIsSelected(r, true);
        }
    }
    QStringList RowData() {
        QStringList out;
        for (int r = 1; r < dst.Rows(); ++r) out << dst.RowData(r).toString();
        return out;
    }
    FakeGoods goods;
    StrictPrompts prompts;
    FlexGrid src, dst;
};

TEST_P(ImportRows, UnknownCodesAreRefusedAndNamed) {
    Source({"A", "Z", "B"});
    prompts.ThenButton(Ui::Answer::Ok);
    // With 1 as the third argument the lines are filled through FillFromGoods; the calls that pass
    // 0 there go through LineFromRow.
    mdlGridEx::GridCopySrcToDst(src, dst, 1, "Items", 3, 0, 0);
    EXPECT_EQ(RowData(), (QStringList{"Ax1", "Bx3"}));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, QStringLiteral("成功导入2条记录!\r以下编码 Z") + kUnknownTail);
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Information);
    // A refused row loses its selection and is coloured, so the user can find it in the source
    // grid.
    EXPECT_FALSE(src.IsSelected(2));
    EXPECT_EQ(src.Cell(Flex::CellProp::BackColor, 2, 1).value<QColor>(), Flex::ColorFromNumber(255));
}

TEST_P(ImportRows, DuplicatesCleanedCodesAndNoSelection) {
    // Two tabs put "a" in column 2, Code. The lower-case entry still makes the import of "A" a
    // duplicate, so existing codes are compared without regard to case.
    dst.AddItem("\t\ta");
    // The blank and the line end are stripped before the lookup: the code is found and stored as
    // "A01". Of three selected rows two are imported, and the summary names only "A".
    Source({"A", " A01\r\n", "B"});
    prompts.ThenButton(Ui::Answer::Ok);
    dst.SetRow(1);
    mdlGridEx::GridCopySrcToDst(src, dst, 1, {}, 0, 1, 1);
    EXPECT_EQ(prompts.Asked()[0].text, QStringLiteral("成功导入2条记录!\r以下编码 A") + kExistingTail);
    EXPECT_EQ(Column(dst, "Code"), (QStringList{"a", "A01", "B"})) << "inserted after the current row, in order";

    for (int r = 1; r < src.Rows(); ++r) src.SetIsSelected(r, false);
    mdlGridEx::GridCopySrcToDst(src, dst, 1, {}, 0, 0, 0);  // no prompt scripted: none may come
}

TEST_P(ImportRows, CopiedLinesGetTemporaryIdsBelowTheTable) {
    // The copy takes no connection argument; the one in gDbAdo is what lets it look up the lowest
    // id in Items.
    gDbAdo = db.Connect();
    Shape(src, 1, {"Code", "Amount", "Only"});  // "Code" is the goods code column now
    // The first temporary id is one below the smaller of 0 and the lowest id in the table. A
    // lowest id of 5 gives -1, -2, -3; a lowest id of -7 gives -8, -9, -10.
    for (const auto& [least, want] : {std::pair{5, QStringList{"-1/3", "-2/3", "-3/3"}},
                                      {-7, QStringList{"-8/3", "-9/3", "-10/3"}}}) {
        // Each pass starts from an empty table, so the one record added next decides the lowest
        // id.
        ASSERT_TRUE(db->ExecuteSql("Delete From Items"));
        Add(least, "x");
        dst.SetRows(1);
        Source({"A", "B", "A01"});
        prompts.ThenButton(Ui::Answer::Ok);
        mdlGridEx::GridCopySrcToDst(src, dst, 0, "Items", 3, 0, 0);
        EXPECT_EQ(RowData(), want);
        EXPECT_EQ(Column(dst, "ID").first(), want.first().section('/', 0, 0));
        EXPECT_EQ(Column(dst, "Amount"), (QStringList{"1", "2", "3"})) << "shared columns copied";
    }
    prompts.ThenButton(Ui::Answer::Ok);
    // The owner 3 passed here is dropped, and the -7 still in Items has no effect. These lines
    // follow the three of the last pass, so only the last is checked.
    mdlGridEx::GridCopySrcToDst(src, dst, 0, {}, 3, 0, 0);
    EXPECT_EQ(RowData().last(), "-1/0") << "without a table: id -1 and no owner";
}

OSTREL_ON_EVERY_ENGINE(ImportRows);

// Left: group G with leaves L1, L2, and a flat row F; right: an empty line grid.
class SelectButtons : public testing::Test {
protected:
    void SetUp() override {
        Shape(left, 1, {"Code", "Name"});
        Shape(lines, 1, {"Code", "Qty"});
        left.SetSelectionMode(Flex::SelListBox);
        lines.SetSelectionMode(Flex::SelListBox);
        const QList<std::tuple<QString, int, bool>> rows{{"G", 0, true}, {"L1", 1, true}, {"L2", 1, true}};
        for (const auto& [code, level, node] : rows) {
            // The row count before AddItem is the index the new row will get; the outline calls
            // below rely on it. G becomes row 1, L1 row 2 and L2 row 3.
            const int r = left.Rows();
            left.AddItem("\t" + code + "\t名" + code);
            left.SetIsSubtotal(r, node);
            left.SetRowOutlineLevel(r, level);
        }
    }
    // Sets every data row either way, so an earlier selection never carries over.
    void Select(FlexGrid& grid, const QList<int>& rows) {
        for (int r = 1; r < grid.Rows(); ++r) grid.SetIsSelected(r, rows.contains(r));
    }
    FlexGrid left, lines;
};

TEST_F(SelectButtons, LeavesGoAcrossAndComeBack) {
    Select(left, {1, 2});
    mdlGridEx::GridSelSrcToDst(left, lines, false, false);
    EXPECT_EQ(Column(lines, "Code"), (QStringList{"L1"})) << "the group row is skipped";
    EXPECT_TRUE(left.RowHidden(2));
    // The new line remembers its source row, 2, in the data of its first keyed cell. The outline
    // row is only hidden, so the number stays valid for the way back.
    EXPECT_EQ(lines.Cell(Flex::CellProp::Data, 1, 1).toInt(), 2);
    EXPECT_EQ(lines.TextMatrix(1, 2), "") << "Name is not a line column";

    Select(lines, {1});
    // The grids swap places for the return: the selected line is removed and its outline row is
    // shown again.
    mdlGridEx::GridSelSrcToDstEx(lines, left);
    EXPECT_FALSE(left.RowHidden(2));
    EXPECT_EQ(lines.Rows(), 1);
}

TEST_F(SelectButtons, AHiddenCopyShowsAgainAndRemoveTakesTheSourceRow) {
    // The hidden line "l2" matches the leaf "L2" without regard to case, so it is shown again
    // instead of being added twice.
    lines.AddItem("\tl2");
    lines.SetRowHidden(1, true);
    Select(left, {1, 3});
    // With both flags set the group row is copied too, and the source rows are removed instead of
    // hidden. G and L2 leave, so L1 alone remains.
    mdlGridEx::GridSelSrcToDst(left, lines, true, true);
    EXPECT_FALSE(lines.RowHidden(1));
    EXPECT_EQ(Column(lines, "Code"), (QStringList{"l2", "G"}));
    EXPECT_EQ(Column(left, "Code"), (QStringList{"L1"}));
}

}  // namespace
