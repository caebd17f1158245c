// Row order: moving outline rows and flat rows with their OrderNo, numbering
// rows, ordering by a field, and the Enter key of bill line grids.
#include "ItemsFixture.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridRowOrder.h"
#include "support/RefusedUpdates.h"

using namespace GridTest;
using Flex::FlexGrid;

namespace {

class RowOrder : public ItemsTable {
protected:
    // Every row a top-level node, as the outline grids of the move buttons.
    void Nodes(FlexGrid& grid, int n) {
        QList<int> ids;
        for (int i = 1; i <= n; ++i) ids << i * 10;
        Rows(grid, ids);
        for (int r = 1; r < grid.Rows(); ++r) {
            grid.SetIsSubtotal(r, true);
            grid.SetRowData(r, ids[r - 1]);
        }
    }
};

TEST_P(RowOrder, MovesRenumberOnlyTheRangeTheyCross) {
    FlexGrid grid;
    Nodes(grid, 9);
    grid.SetRow(1);
    mdlGridEx::ProcGridMove(grid, Flex::MoveUp, true, &db.Link(), "Items");
    EXPECT_EQ(OrderNos({10, 20}), (QStringList{"0", "0"})) << "the first row cannot go up";
    grid.SetRow(9);
    mdlGridEx::ProcGridMove(grid, Flex::MoveDown, true, &db.Link(), "Items");
    EXPECT_EQ(Field("OrderNo", 90), "0") << "the last sibling cannot go down";

    grid.SetRow(5);
    mdlGridEx::ProcGridMove(grid, Flex::MoveUp, true, &db.Link(), "Items");
    EXPECT_EQ(Column(grid, "ID").mid(3, 2), (QStringList{"50", "40"}));
    EXPECT_EQ(OrderNos({50, 40, 30, 60}), (QStringList{"4", "5", "0", "0"}));

    grid.SetRow(6);
    mdlGridEx::ProcGridMove(grid, Flex::MoveFirst, true, &db.Link(), "Items");
    EXPECT_EQ(Column(grid, "ID").first(), "60");
    EXPECT_EQ(OrderNos({60, 10, 20, 30, 50, 40, 70}), (QStringList{"1", "2", "3", "4", "5", "6", "0"}));
    EXPECT_EQ(Column(grid, {}).mid(0, 6), (QStringList{"1", "2", "3", "4", "5", "6"}));

    grid.SetRow(6);
    mdlGridEx::ProcGridMove(grid, Flex::MoveLast, true, &db.Link(), "Items");
    EXPECT_EQ(Column(grid, "ID").last(), "40");
    EXPECT_EQ(OrderNos({70, 80, 90, 40}), (QStringList{"6", "7", "8", "9"}));
}

TEST_P(RowOrder, RefreshWritesColumnZeroAndOptionallyTheTable) {
    FlexGrid grid;
    Rows(grid, {7, 8, 9});
    for (int r = 1; r < 4; ++r) grid.SetTextMatrix(r, 0, "x");
    mdlGridEx::RefreshOrderNo(grid, 0, 0, false, &db.Link(), "Items");
    EXPECT_EQ(Column(grid, {}), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(OrderNos({7, 8, 9}), (QStringList{"0", "0", "0"}));
    // Row data 0: the id comes from the "ID" cell; the table name from row 1's cell data.
    grid.SetCell(Flex::CellProp::Data, 1, 1, QString("Items"));
    mdlGridEx::RefreshOrderNo(grid, 0, 0, true, &db.Link(), {});
    EXPECT_EQ(OrderNos({7, 8, 9}), (QStringList{"1", "2", "3"}));
}

// A new order that the table refuses is stored for no row; the grid keeps
// the rows where they were and the user is told.
TEST_P(RowOrder, AnOrderTheTableRefusesLeavesGridAndTableAsTheyWere) {
    FlexGrid grid;
    Nodes(grid, 5);
    for (int r = 1; r < grid.Rows(); ++r) grid.SetCell(Flex::CellProp::Data, r, 0, QStringLiteral("d%1").arg(r));
    TestDb::RefuseUpdates(db.Link(), "Items", "Old.ID = 10");
    const struct {
        int move, row;
    } moves[] = {{Flex::MoveUp, 4}, {Flex::MoveFirst, 5}, {Flex::MoveLast, 1}, {Flex::MoveDown, 1}};
    for (const auto& m : moves) {
        grid.SetRow(m.row);
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        const bool touchesRefused = m.move != Flex::MoveUp;
        EXPECT_EQ(mdlGridEx::ProcGridMove(grid, m.move, true, &db.Link(), "Items"), !touchesRefused) << m.move;
        if (!touchesRefused) continue;
        EXPECT_EQ(Column(grid, "ID"), (QStringList{"10", "20", "40", "30", "50"})) << m.move;
        EXPECT_EQ(OrderNos({10, 20, 30, 40, 50}), (QStringList{"0", "0", "4", "3", "0"})) << m.move;
        EXPECT_EQ(grid.Cell(Flex::CellProp::Data, 3, 0).toString(), "d4") << "each row keeps its own cell data";
        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_TRUE(prompts.Asked()[0].text.startsWith("新的序号未能保存")) << prompts.Asked()[0].text.toStdString();
    }
}

TEST_P(RowOrder, GotoPosMovesAndRewritesEveryRow) {
    FlexGrid grid;
    Rows(grid, {1, 2, 3, 4, 5});
    grid.SetRow(1);
    EXPECT_TRUE(mdlGridEx::GridGotoPos(grid, "UP", db.Link(), "Items"));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(OrderNos({1, 2, 3, 4, 5}), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(grid, "OrderNo"), (QStringList{"1", "2", "3", "4", "5"}));
    grid.SetRow(2);
    EXPECT_TRUE(mdlGridEx::GridGotoPos(grid, "last", db.Link(), "Items"));
    EXPECT_EQ(Column(grid, "ID"), (QStringList{"1", "3", "4", "5", "2"}));
    EXPECT_EQ(OrderNos({2, 5}), (QStringList{"5", "4"}));

    // An id that is no whole number writes nothing at all, and the grid keeps its order.
    grid.SetTextMatrix(3, 1, "x");
    grid.SetRow(1);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlGridEx::GridGotoPos(grid, "bottom", db.Link(), "Items"));
    EXPECT_EQ(Field("OrderNo", 1), "1");
    EXPECT_EQ(Column(grid, "ID"), (QStringList{"1", "3", "x", "5", "2"}));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"新的序号未能保存：ID 不是整数：x"});
}

TEST_P(RowOrder, GotoPosExRenumbersTheGridOnly) {
    FlexGrid grid;
    Rows(grid, {1, 2, 3, 4, 5});
    grid.SetRow(2);
    EXPECT_TRUE(mdlGridEx::GridGotoPosEx(grid, "Bottom"));
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(Column(grid, "ID"), (QStringList{"1", "3", "4", "5", "2"}));
    EXPECT_EQ(Column(grid, {}), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Field("OrderNo", 2), "0");
}

TEST_P(RowOrder, OrderByFieldNumbersInFieldOrder) {
    FlexGrid grid;
    Shape(grid, 1, {"ID"});
    for (const auto& [id, code] : {std::pair{1, "C"}, {2, "A"}, {3, "B"}}) {
        Add(id, code);
        grid.AddItem("\t" + QString::number(id));
    }
    EXPECT_TRUE(mdlGridEx::UpdateOrderByField(&grid, db.Link(), "Items", "Code"));
    EXPECT_EQ(OrderNos({1, 2, 3}), (QStringList{"3", "1", "2"}));
    EXPECT_FALSE(mdlGridEx::UpdateOrderByField(nullptr, db.Link(), "Items", "Code"));
    EXPECT_FALSE(mdlGridEx::UpdateOrderByField(&grid, db.Link(), "Items", "Code; Drop Table Items"));
    EXPECT_EQ(Count(), 3);
}

OSTREL_ON_EVERY_ENGINE(RowOrder);

struct NewLines : mdlGridEx::GoodsLinePort {
    NewLines() : previous(mdlGridEx::SetGoodsLinePort(this)) {}
    ~NewLines() override { mdlGridEx::SetGoodsLinePort(previous); }
    bool CodeExists(const QString&) override { return false; }
    QVariant NewLine() override { return QStringLiteral("empty line"); }
    void FillFromGoods(FlexGrid&, int, const QString&, const QHash<QString, QString>&) override {}
    void LineFromRow(FlexGrid&, int, int, int) override {}
    void RowToLine(FlexGrid&, int) override {}
    mdlGridEx::GoodsLinePort* previous;
};

// A bill line grid of two lines: CLCode, Amount, CJPrice, then a hidden and a visible column.
void BillLines(FlexGrid& grid) {
    Shape(grid, 1, {"CLCode", "Amount", "CJPrice", "Hidden", "Memo"});
    grid.SetColHidden(4, true);
    grid.SetEditable(Flex::EditKeyboardMouse);
    grid.SetRows(3);
    grid.Select(1, 1);
}

TEST(GridKeyEnter, ModesMoveThroughTheLine) {
    NewLines goods;
    FlexGrid grid;
    BillLines(grid);
    struct Case {
        int mode, row, col, wantRow, wantCol, wantRows;
    } cases[] = {
        {0, 1, 1, 1, 2, 3},  // code → quantity
        {0, 2, 2, 3, 1, 4},  // quantity of the last line → new line's code
        {1, 1, 2, 1, 3, 3},  // quantity → unit price
        {1, 1, 3, 2, 1, 3},  // unit price → next line's code
        {0, 1, 5, 2, 1, 3},  // last visible column: Home, Down
        {0, 2, 5, 2, 1, 3},  // … only Home on the last line
        {2, 1, 3, 1, 5, 3},  // next visible column
        {3, 1, 1, 1, 1, 3},  // no movement
    };
    for (const Case& c : cases) {
        BillLines(grid);
        grid.FinishEditing(false);
        grid.Select(c.row, c.col);
        mdlGridEx::GridKeyEnter(grid, c.mode);
        EXPECT_EQ(grid.Row(), c.wantRow) << "mode " << c.mode << " at " << c.row << "," << c.col;
        EXPECT_EQ(grid.Col(), c.wantCol) << "mode " << c.mode << " at " << c.row << "," << c.col;
        EXPECT_EQ(grid.Rows(), c.wantRows) << "mode " << c.mode << " at " << c.row << "," << c.col;
    }
    BillLines(grid);
    grid.Select(2, 2);
    mdlGridEx::GridKeyEnter(grid, 0);
    EXPECT_EQ(grid.RowData(3).toString(), "empty line");
    EXPECT_TRUE(grid.IsEditing());
}

}  // namespace
