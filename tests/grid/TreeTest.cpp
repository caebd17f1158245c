// Tree grids: group levels with placeholders, member records of a leaf
// group, the one-pass load with parents and children, and the top-level
// tools.
#include "ItemsFixture.h"
#include "core/DbGlobals.h"
#include "grid/GridTree.h"

#include <QTimer>

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Works on the Items table, where a group points to its parent by ParentID and a member record to
// its group by GroupID.
class TreeGrid : public ItemsTable {
protected:
    void SetUp() override {
        ItemsTable::SetUp();
        Shape(grid, 1, {"ID", "Code", "Name"});
    }
    // A test may put its connection into this global, so it is let go before the fixture's
    // database is destroyed.
    void TearDown() override { gDbAdo.reset(); }
    void Group(int id, int parentId, const QString& code, int orderNo = 0) { Add(id, code, orderNo, 0, "0", parentId); }
    // The parent -9 belongs to no group here, so a member never turns up as a subgroup.
    void Member(int id, int groupId, int orderNo) {
        ASSERT_TRUE(db->ExecuteSql(QString("Insert Into Items (ID, Code, OrderNo, ParentID, GroupID) "
                                           "Values (%1, 'M%1', %2, -9, %3)").arg(id).arg(orderNo).arg(groupId)));
    }
    QString RowText(int r) {
        return QString("%1:%2:%3:%4").arg(grid.TextMatrix(r, 2)).arg(grid.RowOutlineLevel(r))
            .arg(grid.RowData(r).toString()).arg(grid.IsCollapsed(r));
    }
    QStringList Tree() {
        QStringList rows;
        for (int r = 1; r < grid.Rows(); ++r) rows << RowText(r);
        return rows;
    }
    Flex::GridNode NodeOf(const QString& code) { return grid.GetNode(grid.FindRow(code, 1, 2)); }
    FlexGrid grid;
};

TEST_P(TreeGrid, LevelsLoadOnOpeningBehindPlaceholders) {
    Group(1, 0, "A");
    Group(2, 0, "B");
    Group(3, 0, "C");
    Group(11, 1, "A1");
    // The first load reads just the top groups and puts a hidden placeholder row below each; its
    // row data is -2 when subgroups exist, as for A, and -1 when not. With equal order numbers the
    // groups end up in falling ID order here.
    mdlGridEx::LoadGridIndex(grid, db.Link(), "Items", {});
    EXPECT_EQ(Tree(), (QStringList{"C:0:3:2", ":1:-1:0", "B:0:2:2", ":1:-1:0", "A:0:1:2", ":1:-2:0"}));
    EXPECT_TRUE(grid.RowHidden(2));
    EXPECT_EQ(grid.GetNode(1).Children(), 1);

    // A leaf group's member records replace a −1 placeholder; a −2 one is left alone.
    Member(100, 3, 2);
    Member(101, 3, 1);
    mdlGridEx::LoadGridChild(grid, db.Link(), "Items", NodeOf("A"), "GroupID", {});
    EXPECT_EQ(RowText(6), ":1:-2:0");
    mdlGridEx::LoadGridChild(grid, db.Link(), "Items", NodeOf("C"), "GroupID", {});
    EXPECT_EQ(Tree().mid(0, 3), (QStringList{"C:0:3:2", "M101:1:101:0", "M100:1:100:0"}));

    // Loading A swaps its -2 row for A1, which gets its own placeholder one level deeper.
    mdlGridEx::LoadGridIndex(grid, db.Link(), "Items", NodeOf("A"));
    EXPECT_EQ(Tree().mid(5), (QStringList{"A:0:1:2", "A1:1:11:2", ":2:-1:0"}));
    const QStringList loaded = Tree();
    mdlGridEx::LoadGridIndex(grid, db.Link(), "Items", NodeOf("A"));
    EXPECT_EQ(Tree(), loaded) << "children loaded already";

    // A group without subgroups: its placeholder goes and nothing comes.
    mdlGridEx::LoadGridIndex(grid, db.Link(), "Items", NodeOf("B"));
    EXPECT_EQ(NodeOf("B").Children(), 0);
}

TEST(TreeStatements, ChildRecordsAndChildrenQueries) {
    EXPECT_EQ(mdlGridEx::ChildRecordsSql("Pub_CJB", "GroupID", 5, "OrderNo>0"),
              "Select * From Pub_CJB Where GroupID=5 And OrderNo>0 Order By OrderNo");
    EXPECT_EQ(mdlGridEx::ChildRecordsSql("Pub_CJB", "GroupID", 5, {}),
              "Select * From Pub_CJB Where GroupID=5 Order By OrderNo");
    // The condition goes in before the order by, joined with And when the statement has a where
    // and opened with Where when not. The value is inserted as it is, so a text must come through
    // Sql::Text, which quotes it and doubles the inner quote.
    EXPECT_EQ(mdlGridEx::ChildrenSql("select * from t where a=1 order by code", "ParentID", "7"),
              "select * from t where a=1  And ParentID = 7 order by code ");
    EXPECT_EQ(mdlGridEx::ChildrenSql("select * from t", "ParentID", "7"), "select * from t Where ParentID = 7 ");
    EXPECT_EQ(mdlGridEx::ChildrenSql("select * from t", "ParentID", Sql::Text("x' or 1=1")),
              "select * from t Where ParentID = 'x'' or 1=1' ");
}

TEST_P(TreeGrid, OnePassPlacesRecordsUnderTheirParents) {
    gDbAdo = db.Connect();
    Group(1, 0, "P1");
    Group(2, 1, "K2");        // parent in the grid: its first child
    Group(3, 1, "K3");        // … above K2
    Group(4, 50, "Orphan");   // parent neither in the grid nor the table
    Group(5, 60, "Adopted");  // parent fetched from the table
    Group(60, 0, "Far");
    Group(70, 0, "WithKids");
    Group(71, 70, "Kid");
    Group(72, 70, "Kid2");
    ASSERT_TRUE(db->ExecuteSql("Update Items Set HasChild=1 Where ID=70"));
    // Records 2 and 3 are inserted directly below P1, so the later K3 stands above K2. For Adopted
    // the missing parent 60 is fetched and placed first; for Orphan no record 50 exists, and it
    // goes in at level 1 without a parent. WithKids brings in 71 and 72 as its children, so 71
    // must not be added again when its own turn comes.
    RecordsetPtr rs = db->OpenRecordset("Select * From Items Where ID In (1, 2, 3, 4, 5, 70, 71) Order By OrderNo, ID");
    ASSERT_TRUE(rs);
    QString children = "Select * From Items Order By ID";
    mdlGridEx::LoadGridIndexEx(1, "Items", grid, db.Link(), rs.get(), children, "ParentID", "ID", 0, 0);
    // The statement is passed by reference and comes back in lower case, which matters to a caller
    // that keeps its text.
    EXPECT_EQ(children, "select * from items order by id");
    EXPECT_EQ(Column(grid, "Code"),
              (QStringList{"P1", "K3", "K2", "Orphan", "Far", "Adopted", "WithKids", "Kid", "Kid2"}));
    EXPECT_EQ(Column(grid, {}).mid(4, 2), (QStringList{"5", "6"}));
    EXPECT_EQ(grid.RowOutlineLevel(4), 1);
    EXPECT_EQ(grid.RowOutlineLevel(5), 0);
    EXPECT_EQ(grid.RowOutlineLevel(8), 1);
    EXPECT_EQ(grid.IsCollapsed(1), 2);
    EXPECT_EQ(grid.IsCollapsed(2), 0);
    EXPECT_TRUE(grid.Cell(Flex::CellProp::Picture, 1, 2).isValid());
    EXPECT_EQ(grid.OutlineCol(), 2);
    EXPECT_TRUE(grid.Redraw());
    EXPECT_EQ(grid.FindRow("71", 1, 1), 8) << "Kid came once, through its parent's children";

    // The condition is true for no record. The load still has to clear the grid and leave
    // redrawing switched on, or the grid would stay frozen.
    RecordsetPtr empty = db->OpenRecordset("Select * From Items Where 1=-1");
    mdlGridEx::LoadGridIndexEx(0, "Items", grid, db.Link(), empty.get(), children, "ParentID", "ID", 1, 10);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_TRUE(grid.Redraw());
}

TEST_P(TreeGrid, PagesAndAMissingParentField) {
    for (int id = 1; id <= 70; ++id) Group(id, 0, QString("G%1").arg(id, 2, 10, QChar('0')));
    // The recordset has no ParentID field, so the records go in as a flat list. Page 3 of 20
    // covers records 41 to 60.
    RecordsetPtr rs = db->OpenRecordset("Select ID, Code From Items Order By ID");
    QString children = "select * from items";
    mdlGridEx::LoadGridIndexEx(0, "Items", grid, db.Link(), rs.get(), children, "ParentID", "ID", 3, 20);
    EXPECT_EQ(grid.Rows(), 21);
    EXPECT_EQ(grid.TextMatrix(1, 2), "G41");
    EXPECT_EQ(grid.TextMatrix(20, 2), "G60");
    mdlGridEx::LoadGridIndexEx(0, "Items", grid, db.Link(), rs.get(), children, "ParentID", "ID", 69, 1);
    EXPECT_EQ(Column(grid, "Code"), (QStringList{"G69", "G70"}));
}

TEST_P(TreeGrid, ALoadCannotStartAgainWhileOneIsFilling) {
    for (int id = 1; id <= 3; ++id) Group(id, 0, QString("G%1").arg(id));
    RecordsetPtr rs = db->OpenRecordset("Select * From Items Order By ID");
    RecordsetPtr other = db->OpenRecordset("Select * From Items Where ID=3");
    QString children = "select * from items";
    int rowsBefore = -1, rowsAfter = -1;
    // The timer can fire once the running load lets events through. If it does not fire during the
    // load, rowsBefore keeps its -1 and the check below fails.
    QTimer::singleShot(0, [&] {
        rowsBefore = grid.Rows();
        // A copy, because a load may rewrite the statement it is given while the outer load still
        // uses children.
        QString sql = children;
        mdlGridEx::LoadGridIndexEx(0, "Items", grid, db.Link(), other.get(), sql, "ParentID", "ID", 0, 0);
        mdlGridEx::LoadGridIndex(grid, db.Link(), "Items", {});
        rowsAfter = grid.Rows();
    });
    mdlGridEx::LoadGridIndexEx(0, "Items", grid, db.Link(), rs.get(), children, "ParentID", "ID", 0, 0);
    ASSERT_GT(rowsBefore, 1) << "the nested load ran while the first was filling";
    // Both nested loads have to return without touching the grid, or they would disturb the rows
    // the outer load is still placing.
    EXPECT_EQ(rowsAfter, rowsBefore);
    EXPECT_EQ(Column(grid, "Code"), (QStringList{"G1", "G2", "G3"}));
    mdlGridEx::LoadGridIndexEx(0, "Items", grid, db.Link(), other.get(), children, "ParentID", "ID", 0, 0);
    EXPECT_EQ(Column(grid, "Code"), (QStringList{"G3"})) << "free again afterwards";
}

OSTREL_ON_EVERY_ENGINE(TreeGrid);

TEST(TreeTools, TopLevelCollapseAndDroppingChildlessRows) {
    FlexGrid grid;
    Shape(grid, 1, {"Code"});
    // A > A1 > A1a, B, C > C1
    const QList<std::pair<QString, int>> rows{{"A", 0}, {"A1", 1}, {"A1a", 2}, {"B", 0}, {"C", 0}, {"C1", 1}};
    for (const auto& [code, level] : rows) {
        const int r = grid.Rows();
        grid.AddItem("\t" + code);
        grid.SetIsSubtotal(r, true);
        grid.SetRowOutlineLevel(r, level);
    }
    // A1 is collapsed before the tools run, to show that they change the top level alone: rows 1
    // and 5, A and C.
    grid.SetIsCollapsed(2, 2);
    mdlGridEx::GridExpandCollapsedGrid(1, grid);
    EXPECT_EQ(grid.IsCollapsed(1), 2);
    EXPECT_EQ(grid.IsCollapsed(5), 2);
    mdlGridEx::GridExpandCollapsedGrid(0, grid);
    EXPECT_EQ(grid.IsCollapsed(1), 0);
    EXPECT_EQ(grid.IsCollapsed(2), 2) << "levels below keep their state";

    // B goes as a top-level row without children. A1a and C1 have none either but lie deeper and
    // stay, and the row numbers are written anew.
    mdlGridEx::GridDelNoChild(grid);
    EXPECT_EQ(Column(grid, "Code"), (QStringList{"A", "A1", "A1a", "C", "C1"}));
    EXPECT_EQ(Column(grid, {}), (QStringList{"1", "2", "3", "4", "5"}));
}

}  // namespace
