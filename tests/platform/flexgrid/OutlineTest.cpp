/*
 * Checks the outline tree that a FlexGrid builds from row levels: finding relatives, adding and
 * moving nodes, and hiding rows under a collapsed node. Tree gives each test the same five rows,
 * and Codes reads column 1 back as a list so that a whole row order can be compared at once. Nodes
 * are addressed by row number, so every insert or move changes the numbers that later steps must
 * use.
 */
#include "GridFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Flex;
using FlexTest::MakeGrid;

namespace {

// A: level 0 with children A1 (with child A1a) and A2; B: level 0 leaf.
std::unique_ptr<FlexGrid> Tree() {
    // Starts with the caption row alone, so the items become rows 1 to 5 in the order listed. The
    // leading tab skips the number column and puts the code in column 1. Parentage comes from
    // order and level: A1a at level 2 belongs to A1, the nearest row above it with a lower level.
    auto g = MakeGrid(0, {"Code"});
    g->SetOutlineCol(1);
    g->SetOutlineBar(4);
    const char* rows[][2] = {{"A", "0"}, {"A1", "1"}, {"A1a", "2"}, {"A2", "1"}, {"B", "0"}};
    for (auto& row : rows) {
        g->AddItem(QString("\t") + row[0]);
        g->SetIsSubtotal(g->Rows() - 1, true);
        g->SetRowOutlineLevel(g->Rows() - 1, QString(row[1]).toInt());
    }
    return g;
}

QStringList Codes(FlexGrid& g) {
    QStringList out;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        out << g.TextMatrix(r, 1);
    return out;
}

}  // namespace

// Children counts direct children only, so A has 2 although three rows lie below it, and its last
// child is row 4 (A2), not the deeper A1a. A relative that does not exist gives -1.
TEST(FlexGridOutline, NodeRelations) {
    auto g = Tree();
    EXPECT_EQ(g->GetNode(1).Children(), 2);
    EXPECT_EQ(g->GetNode(2).Children(), 1);
    EXPECT_EQ(g->GetNode(5).Children(), 0);
    EXPECT_EQ(g->GetNodeRow(3, NodeParent), 2);
    EXPECT_EQ(g->GetNodeRow(4, NodeParent), 1);
    EXPECT_EQ(g->GetNodeRow(1, NodeParent), -1);
    EXPECT_EQ(g->GetNodeRow(1, NodeLastChild), 4);
    EXPECT_EQ(g->GetNodeRow(1, NodeNextSibling), 5);
    EXPECT_EQ(g->GetNodeRow(4, NodePreviousSibling), 2);
    EXPECT_EQ(g->GetNodeRow(2, NodePreviousSibling), -1);
    EXPECT_FALSE(g->GetNode(0).IsValid());  // a caption row is no node
    EXPECT_FALSE(g->GetNode(9).IsValid());
}

// Row numbers include the earlier inserts. A3 goes in at row 5, A0 at row 2 pushes it to row 6,
// and so the next sibling of A lands at row 7, after all of A's rows and before B.
TEST(FlexGridOutline, AddNodeInEachRelation) {
    auto g = Tree();
    EXPECT_EQ(g->GetNode(1).AddNode(NodeLastChild, "A3").Row(), 5);
    EXPECT_EQ(g->RowOutlineLevel(5), 1);
    EXPECT_TRUE(g->IsSubtotal(5));
    EXPECT_EQ(g->GetNode(1).AddNode(NodeFirstChild, "A0").Row(), 2);
    EXPECT_EQ(g->GetNode(1).AddNode(NodeNextSibling, "AB").Row(), 7);
    EXPECT_EQ(Codes(*g), QStringList({"A", "A0", "A1", "A1a", "A2", "A3", "AB", "B"}));
    EXPECT_EQ(g->GetNode(1).Children(), 4);
    EXPECT_EQ(g->RowOutlineLevel(7), 0);
}

// A move carries the node's whole subtree and steps over a sibling's whole subtree, so one MoveUp
// takes B from row 5 to row 1.
TEST(FlexGridOutline, NodesMoveWithTheirRows) {
    auto g = Tree();
    g->SetRow(2);
    g->GetNode(2).Move(MoveDown);  // A1 with A1a below A2
    EXPECT_EQ(Codes(*g), QStringList({"A", "A2", "A1", "A1a", "B"}));
    EXPECT_EQ(g->Row(), 3);  // the cursor stays on the moved node
    g->GetNode(3).Move(MoveFirst);
    EXPECT_EQ(Codes(*g), QStringList({"A", "A1", "A1a", "A2", "B"}));
    g->GetNode(5).Move(MoveUp);  // B before A and all of A's rows
    EXPECT_EQ(Codes(*g), QStringList({"B", "A", "A1", "A1a", "A2"}));
    g->GetNode(1).Move(MoveLast);
    EXPECT_EQ(Codes(*g), QStringList({"A", "A1", "A1a", "A2", "B"}));
    g->GetNode(5).Move(MoveDown);  // already last: nothing
    EXPECT_EQ(Codes(*g), QStringList({"A", "A1", "A1a", "A2", "B"}));
}

// State 2 closes a node and 0 opens it; a row that is not shown has a negative RowPos. Closing A
// hides row 4 but not row 5, as B is its sibling.
TEST(FlexGridOutline, CollapsedNodesHideTheirRows) {
    auto g = Tree();
    g->SetIsCollapsed(2, 2);
    EXPECT_LT(g->RowPos(3), 0);
    EXPECT_GE(g->RowPos(4), 0);
    g->SetIsCollapsed(1, 2);
    EXPECT_LT(g->RowPos(4), 0);
    EXPECT_GE(g->RowPos(5), 0);
    g->SetIsCollapsed(1, 0);
    EXPECT_GE(g->RowPos(4), 0);
    EXPECT_LT(g->RowPos(3), 0);  // the inner node keeps its own state
}

// B starts as a leaf. A child without text, made two twips high, still counts in Children, yet
// stays out of view even when B is open.
TEST(FlexGridOutline, PlaceholderRowShowsNothingButGivesAButton) {
    auto g = Tree();
    g->GetNode(5).AddNode(NodeFirstChild);
    g->SetRowHeight(6, 2);
    g->SetIsCollapsed(5, 2);
    EXPECT_EQ(g->GetNode(5).Children(), 1);
    g->SetIsCollapsed(5, 0);
    EXPECT_LT(g->RowPos(6), 0);  // two twips: not shown as a row
}

TEST(FlexGridOutline, ClickOnTheButtonTogglesAndReports) {
    auto g = Tree();
    std::vector<std::pair<int, int>> events;
    QObject::connect(g.get(), &FlexGrid::AfterCollapse, [&](int row, int state) { events.push_back({row, state}); });
    // Six pixels right of the column's left edge, level with the middle of row 1. The point stays
    // valid for every click because row 1 does not move when its children hide.
    const QPoint button(g->ColPos(1) / TwipsPerPixel + 6, FlexTest::CellCentre(*g, 1, 1).y());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, button);
    EXPECT_EQ(g->IsCollapsed(1), 2);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, button);
    EXPECT_EQ(g->IsCollapsed(1), 0);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 2}, {1, 0}}));

    // With BeforeCollapse refusing, the click must leave the state alone and raise no further
    // AfterCollapse.
    bool refuse = true;
    QObject::connect(g.get(), &FlexGrid::BeforeCollapse, [&](int, int, bool& cancel) { cancel = refuse; });
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, button);
    EXPECT_EQ(g->IsCollapsed(1), 0);
    EXPECT_EQ(events.size(), 2u);
}
