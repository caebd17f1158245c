// Row colours from category lists, the done rows of two grid types, and the
// caption of a paged list.
#include "GridFixture.h"
#include "core/DbGlobals.h"
#include "grid/GridColours.h"

#include <QLabel>

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Uses two databases: sys holds GridDisp, which says which columns colour the rows of a grid type,
// and ado holds the lists that give each value its colour.
class RowColours : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        CreateLayoutTables(sys.Link());
        ASSERT_TRUE(sys->ExecuteSql("Delete From GridDisp Where GridType In (4249, 4251)"));
        UseSysDb(&sys);
        ASSERT_TRUE(ado->ExecuteSql("Create Table Pub_TypeList (ID Long, Code Text(50), Name Text(50))"));
        ASSERT_TRUE(ado->ExecuteSql("Create Table Pub_TypeDetail (ID Long, ObjID Long, Name Text(50), "
                                    "OrderNo Long, BackColor Text(20))"));
        gDbAdo = ado.Connect();
        // The colours read from the lists outlive a single test, so they are dropped here;
        // otherwise a test would see the entries of the one before.
        mdlGridEx::ResetDicColorKeys();
        Shape(grid, 1, {"State", "Kind", "FlagE"});
        // The rows differ on purpose: row 2 alone has FlagE 1, row 3 alone has the kind 慢, and row
        // 4 matches no entry.
        for (const QString& row : {"\t开单\t急\t0", "\t可供\t急\t1", "\t开单\t慢\t0", "\t其他\t\t"}) grid.AddItem(row);
    }
    // Both globals refer to databases owned by this fixture, so they are released before it is
    // destroyed.
    void TearDown() override {
        gDbAdo.reset();
        UseSysDb(nullptr);
    }
    void Colouring(int gridType, const QString& key, int flagC = 1) {
        AddGridDisp(sys.Link(), {gridType, key, key});
        ASSERT_TRUE(sys->ExecuteSql(QString("Update GridDisp Set FlagC=%1 Where GridType=%2 And [Key]=%3")
                                        .arg(flagC).arg(gridType).arg(Sql::Text(key))));
    }
    // Creates a list and one entry in it, joined by ObjID. The entry's ID is listId * 100 +
    // orderNo, so list 2 with order 2 gives 202. Calls with the same code make separate lists that
    // share this code.
    void Entry(int listId, const QString& code, const QString& name, int orderNo, const QString& colour) {
        ASSERT_TRUE(ado->ExecuteSql(QString("Insert Into Pub_TypeList Values (%1, %2, %2)").arg(listId).arg(Sql::Text(code))));
        ASSERT_TRUE(ado->ExecuteSql(QString("Insert Into Pub_TypeDetail Values (%1, %2, %3, %4, %5)")
                                        .arg(listId * 100 + orderNo).arg(listId).arg(Sql::Text(name)).arg(orderNo)
                                        .arg(Sql::Text(colour))));
    }
    // The background of the row's first data cell; an invalid colour for none.
    QColor Back(int r) { return grid.Cell(Flex::CellProp::BackColor, r, 1).value<QColor>(); }
    TestDb::FreshDb sys{GetParam()};
    TestDb::FreshDb ado{GetParam()};
    FlexGrid grid;
};

TEST_P(RowColours, EntriesPaintTheirRowsAndTheLaterColumnWins) {
    Entry(1, "State", "开单", 1, "255");
    Entry(2, "State", "可供", 2, "0");
    Entry(3, "State", "开单", 3, "65535");  // a second entry of the same name: the first counts
    Entry(4, "Kind", "慢", 1, "16711680");
    Colouring(4249, "State");
    Colouring(4249, "Kind", 2);
    // Row 3 matches twice: 开单 gives 255 and 慢 then gives 16711680, which is 0xFF0000. Row 2
    // matches 可供 with colour 0, but the FlagE rule decides its colour.
    mdlGridEx::GridSetColor(grid, 4249);
    EXPECT_EQ(Back(1), Flex::ColorFromNumber(255));
    EXPECT_EQ(Back(3), Flex::ColorFromNumber(0xFF0000)) << "the later colouring column repaints";
    EXPECT_EQ(Back(2), Flex::ColorFromNumber(0xFF00)) << "FlagE 1 of grid type 4249 is green";
    EXPECT_FALSE(Back(4).isValid());

    // Colours read once per run: a change shows only after a restart.
    ASSERT_TRUE(ado->ExecuteSql("Update Pub_TypeDetail Set BackColor='123' Where ObjID=1"));
    FlexGrid again;
    Shape(again, 1, {"State"});
    again.AddItem("\t开单");
    Colouring(4251, "State");
    mdlGridEx::GridSetColor(again, 4251);
    // The other grid type still gets 255 and not 123, so the remembered colours belong to the list
    // code and are shared between grid types.
    EXPECT_EQ(again.Cell(Flex::CellProp::BackColor, 1, 1).value<QColor>(), Flex::ColorFromNumber(255));
}

TEST_P(RowColours, AColumnTheGridLacksStopsThePainting) {
    Entry(1, "Missing", "x", 1, "255");
    Entry(2, "State", "开单", 1, "255");
    // The missing column is set up before State, whose entry would otherwise colour rows 1 and 3.
    Colouring(4251, "Missing");
    Colouring(4251, "State");
    mdlGridEx::GridSetColor(grid, 4251);
    EXPECT_FALSE(Back(1).isValid());
    EXPECT_FALSE(Back(2).isValid()) << "the FlagE rule is skipped too";
}

TEST_P(RowColours, ListCodesAreQuoted) {
    Entry(1, "a'b", "开单", 1, "255");
    const auto colours = mdlGridEx::GetDicColorKey("a'b");
    ASSERT_TRUE(colours);
    // Entries are stored under "K" followed by their name.
    EXPECT_EQ(colours->value("K开单"), 255);
    gDbAdo.reset();
    // Asks for a code not read before, since a list already read could be answered without a
    // connection.
    EXPECT_FALSE(mdlGridEx::GetDicColorKey("other"));
}

OSTREL_ON_EVERY_ENGINE(RowColours);

TEST(PageCaption, PagesOfTheRecordsAndARefusedPageSize) {
    TestDb::FreshDb db(DbEngine::SQLite);
    ASSERT_TRUE(db->ExecuteSql("Create Table T (ID Long)"));
    QLabel label;
    // At 20 records a page, 45 need three pages, the last one partly filled; 40 fill exactly two,
    // with no empty third; and no records give no pages.
    for (const auto& [records, pages] : {std::pair{45, 3}, {40, 2}, {0, 0}}) {
        ASSERT_TRUE(db->ExecuteSql("Delete From T"));
        for (int i = 0; i < records; ++i) ASSERT_TRUE(db->ExecuteSql(QString("Insert Into T Values (%1)").arg(i)));
        RecordsetPtr rs = db->OpenRecordset("Select * From T");
        // Starts at a value that no result has, so the expected 0 must really have been written.
        int count = -1;
        ASSERT_TRUE(mdlGridEx::GetPageCaption(*rs, 20, count, 1, &label));
        EXPECT_EQ(count, pages);
        EXPECT_EQ(label.text(), QString("当前页[1]共[%1]页：共[%2]条记录").arg(pages).arg(records));
    }
    RecordsetPtr rs = db->OpenRecordset("Select * From T");
    int count = 7;
    EXPECT_FALSE(mdlGridEx::GetPageCaption(*rs, 0, count, 1, &label));
    // A page size of 0 is refused before anything is written: count keeps its 7, and the label
    // still shows the text of the last loop pass, the one with 0 records.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(label.text(), "当前页[1]共[0]页：共[0]条记录");
}

}  // namespace
