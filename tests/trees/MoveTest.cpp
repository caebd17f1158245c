/*
 * Moves groups among their siblings and between levels and checks that the tree's order, OrderNo,
 * ParentID and the paths in RelKey still agree. IndexMoveTo shifts the selected node by one place,
 * IndexMove puts it one level down or up. RenumberOrderNo writes the numbers of one level from the
 * order of its nodes, from 1 at the top and from 0 below a parent. The last tests cover the
 * flattening of a type list and the answer given to a row dragged over the tree.
 */
#include "TreeFixture.h"

#include "platform/flexgrid/FlexGrid.h"
#include "trees/GroupTreeMove.h"

namespace {

using namespace mdlIndex;

const QString kMoveDenied = QStringLiteral("用户张三没有对该操作的权限，请联系管理员为您开通权限,需要有分组管理修改权限！");

class MoveTest : public TreeDbTest {
protected:
    // A (1) > A1 (11) > A1a (111), A > A2 (12), A > A3 (13); B (2); C (3).
    void Groups() {
        // The seeded numbers and paths are already in the form the commands write, so a difference
        // after a move comes from the move.
        Group(1, 0, "A", 1, "", ",1");
        Group(2, 0, "B", 2, "", ",2");
        Group(3, 0, "C", 3, "", ",3");
        Group(11, 1, "A1", 0, "", ",1,11");
        Group(111, 11, "A1a", 0, "", ",1,11,111");
        Group(12, 1, "A2", 1, "", ",1,12");
        Group(13, 1, "A3", 2, "", ",1,13");
        LoadTop();
        // Loads 11, 12 and 13. 111 stays unread behind the placeholder of 11K.
        Node("1K")->SetExpanded(true);
    }
    QList<int> Orders(std::initializer_list<int> ids) {
        QList<int> out;
        for (int id : ids) out << Cell("OrderNo", id).toInt();
        return out;
    }
};

TEST_P(MoveTest, PlaceUpOrDownRenumbersTheSiblings) {
    Groups();
    auto prompts = StrictPrompts();
    Select("3K");
    IndexMoveTo(tv, db.Link(), -1);
    EXPECT_EQ(ChildKeys(nullptr), QStringList({"1K", "3K", "2K"}));
    // Read in the new tree order the numbers must rise: row 3 now has 2 and row 2 has 3.
    EXPECT_EQ(Orders({1, 3, 2}), QList<int>({1, 2, 3}));
    EXPECT_EQ(tv.SelectedItem(), Node("3K"));

    Select("11K");
    IndexMoveTo(tv, db.Link(), 1);
    EXPECT_EQ(ChildKeys(Node("1K")), QStringList({"12K", "11K", "13K"}));
    EXPECT_EQ(Orders({12, 11, 13}), QList<int>({0, 1, 2}));
    EXPECT_EQ(ChildKeys(Node("11K")), QStringList{"11K^T"});  // its unread children come along
    Node("11K")->SetExpanded(true);
    EXPECT_EQ(ChildKeys(Node("11K")), QStringList{"111K"});

    // The first one up and the last one down change nothing.
    for (auto [key, direction] : {std::pair{"12K", -1}, {"13K", 1}}) {
        Select(key);
        IndexMoveTo(tv, db.Link(), direction);
        EXPECT_EQ(ChildKeys(Node("1K")), QStringList({"12K", "11K", "13K"})) << key;
        EXPECT_EQ(Orders({12, 11, 13}), QList<int>({0, 1, 2})) << key;
    }
}

TEST_P(MoveTest, LevelDownUnderThePreviousSiblingWithItsBranchPaths) {
    Groups();
    auto prompts = StrictPrompts();
    Select("12K");
    IndexMove(tv, db.Link(), 0);  // A1's children are read first: A2 goes after them
    EXPECT_EQ(ChildKeys(Node("11K")), QStringList({"111K", "12K"}));
    EXPECT_EQ(Cell("ParentID", 12).toInt(), 11);
    // The new parent's path ,1,11 with the group's own ID behind it.
    EXPECT_EQ(Cell("RelKey", 12).toString(), ",1,11,12");
    EXPECT_EQ(Node("12K")->Tag.toInt(), 2);  // the moved node keeps its tag

    Select("11K");
    IndexMove(tv, db.Link(), 1);  // up a level: after its former parent, at the top
    EXPECT_EQ(ChildKeys(nullptr), QStringList({"1K", "11K", "2K", "3K"}));
    EXPECT_EQ(Cell("ParentID", 11).toInt(), 0);
    EXPECT_EQ(ChildKeys(Node("11K")), QStringList({"111K", "12K"}));
    EXPECT_EQ(Cell("RelKey", 11).toString(), ",11");
    // The paths of the whole branch follow the move: 111 had ,1,11,111 and loses the leading 1
    // along with 11.
    EXPECT_EQ(Cell("RelKey", 111).toString(), ",11,111");
    EXPECT_EQ(Cell("RelKey", 12).toString(), ",11,12");
    EXPECT_EQ(Cell("ParentID", 111).toInt(), 11);  // only the moved group's ParentID is written
    EXPECT_EQ(Node("111K")->Tag.toInt(), Node("11K")->Tag.toInt() + 1);

    const int rows = Rows(QStringLiteral("ParentID=0"));
    Select("1K");
    IndexMove(tv, db.Link(), 0);  // the first of its level cannot go down
    IndexMove(tv, db.Link(), 1);  // a top-level group cannot go up
    EXPECT_EQ(Rows(QStringLiteral("ParentID=0")), rows);
    EXPECT_EQ(ChildKeys(nullptr), QStringList({"1K", "11K", "2K", "3K"}));
}

TEST_P(MoveTest, RenumberingSkipsPlaceholders) {
    Groups();
    EXPECT_TRUE(RenumberOrderNo(tv, Node("12K"), db.Link()));
    EXPECT_EQ(Orders({11, 12, 13}), QList<int>({0, 1, 2}));
    // 9 everywhere shows which rows the call writes: 2K and its siblings get 1, 2, 3, and 111 on
    // another level keeps 9.
    Exec("Update Grp Set OrderNo=9");
    EXPECT_TRUE(RenumberOrderNo(tv, Node("2K"), db.Link()));
    EXPECT_EQ(Orders({1, 2, 3}), QList<int>({1, 2, 3}));
    EXPECT_EQ(Cell("OrderNo", 111).toInt(), 9);
}

TEST_P(MoveTest, MovesTestTheEditRight) {
    Groups();
    Deny(3);
    Select("3K");
    int list = 5;
    // A denied command must leave nothing behind: no node moves, no ParentID changes and list
    // keeps its 5.
    for (const std::function<void()>& command : std::initializer_list<std::function<void()>>{
             [&] { IndexMoveTo(tv, db.Link(), -1); }, [&] { IndexMove(tv, db.Link(), 0); },
             [&] { IndexResetParents(tv, db.Link(), list); }}) {
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        command();
        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_TRUE(prompts.Asked().at(0).text.startsWith(kMoveDenied));
    }
    EXPECT_EQ(ChildKeys(nullptr), QStringList({"1K", "2K", "3K"}));
    EXPECT_EQ(Cell("ParentID", 3).toInt(), 0);
    EXPECT_EQ(list, 5);
}

TEST_P(MoveTest, ResetParentsFlattensOneTypeList) {
    Exec("Create Table Pub_TypeDetail (ID Long, ObjID Long, ParentID Long Default 0, Code Text(50), Name Text(100), OrderNo Long)");
    Exec("Insert Into Pub_TypeDetail Values (1, 5, 0, '', '甲', 1)");
    Exec("Insert Into Pub_TypeDetail Values (2, 5, 1, '', '乙', 2)");
    // Also a child of 1, but in list 6: only the rows of list 5 may lose their parent.
    Exec("Insert Into Pub_TypeDetail Values (3, 6, 1, '', '丙', 1)");
    tv.Tag = "Pub_TypeDetail";
    int list = 5;
    IndexResetParents(tv, db.Link(), list);
    EXPECT_EQ(db->Scalar("Select ParentID From Pub_TypeDetail Where ID=2").toInt(), 0);
    EXPECT_EQ(db->Scalar("Select ParentID From Pub_TypeDetail Where ID=3").toInt(), 1);
    EXPECT_EQ(ChildKeys(nullptr), QStringList({"1K", "2K"}));

    tv.Tag = "Grp";
    Group(4, 1, "丁");
    // For Grp the command sets list to 0 and leaves the parents alone.
    IndexResetParents(tv, db.Link(), list);
    EXPECT_EQ(list, 0);
    EXPECT_EQ(Cell("ParentID", 4).toInt(), 1);
}

TEST_P(MoveTest, DragOverAcceptsDataRowsOverOtherGroups) {
    Group(1, 0, "A", 1);
    Group(2, 0, "B", 2);
    LoadTop();
    // The pointer positions below come from visualItemRect, so the tree needs a size and a layout
    // first.
    tv.resize(200, 200);
    tv.show();
    Select("1K");
    Flex::FlexGrid grid;
    grid.SetRows(3);
    grid.SetFixedRows(1);
    gDragGrid = &grid;
    const QPoint overA = tv.visualItemRect(Node("1K")).center(), overB = tv.visualItemRect(Node("2K")).center();
    struct Case {
        QPoint at;
        int row;
        int effect;
    } cases[] = {{overB, 1, 2}, {overA, 1, 0}, {overB, 0, 0}, {QPoint(5, 190), 1, 0}};
    // 2 accepts, 0 refuses. Refused are the selected node itself, a drag from the fixed row 0 and
    // the empty area below the two nodes. The accepted case comes first, so the next one also
    // shows that its highlight is taken away again.
    for (const Case& c : cases) {
        grid.SetRow(c.row);
        // -1 is neither answer, so a call that leaves effect untouched fails the test.
        int effect = -1;
        IndexDragOver(tv, c.at.x(), c.at.y(), effect);
        EXPECT_EQ(effect, c.effect) << c.at.y() << " row " << c.row;
        EXPECT_EQ(tv.DropHighlight(), c.effect == 2 ? Node("2K") : nullptr);
    }
    // The grid is local, so the global pointer to it must not outlive the test.
    gDragGrid = nullptr;
}

OSTREL_ON_EVERY_ENGINE(MoveTest);

}  // namespace
