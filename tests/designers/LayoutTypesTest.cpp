// Layout types derived from a base layout: their numbers, the copies they
// start with and their deletion, on the shipped system database and the
// demo shop's groups, on both engines.
#include "designers/LayoutTypes.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using LayoutStore::Mode;

namespace {

// A base shorter than four digits is padded with zeros on the right, so 12 becomes 1200 and, with
// sequence 1 written as 01, gives 120001. A sequence of 100 simply takes a third digit: 4001100.
// No number comes back for a base of zero or of five digits.
TEST(LayoutTypesNumbers, TheBaseIsFilledToFourDigitsAndTheSequenceHasTwoOrMore) {
    const struct {
        int base, sequence;
        std::optional<int> number;
    } cases[] = {{4001, 1, 400101}, {4001, 2, 400102}, {116, 1, 116001}, {12, 1, 120001},
                 {4001, 100, 4001100}, {40011, 1, std::nullopt}, {0, 1, std::nullopt}};
    // The base and sequence go into the failure text because the loop shares one expectation among
    // the cases.
    for (const auto& c : cases) EXPECT_EQ(LayoutTypes::DerivedNumber(c.base, c.sequence), c.number) << c.base << '/' << c.sequence;
}

// Fixture with two databases on the engine under test: sys holds the layouts, shop holds the
// customer groups whose GridType can name a layout. Tests make a base with Base, derive and delete
// through the two wrappers, and compare the row counts that Rows gives.
class LayoutTypesTest : public testing::TestWithParam<int> {
protected:
    // The databases are opened while the members are constructed, so this only checks the result.
    // A fatal failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(sys->IsOpen()) << sys->LastErrorText().toStdString();
        ASSERT_TRUE(shop->IsOpen()) << shop->LastErrorText().toStdString();
    }
    // The assertion ends this helper only; a test whose setup statement fails is marked as failed
    // but carries on.
    void Exec(DbLink& db, const QString& sql) {
        ASSERT_TRUE(db.ExecuteSql(sql)) << sql.toStdString() << ": " << db.LastErrorText().toStdString();
    }
    // A base layout with a grid layout of two columns, a cell and a template.
    void Base(int id, bool withGrid = true) {
        const QString n = QString::number(id);
        // ParentID 0 marks a layout that is itself a base, and GridType equals the ID, which the
        // copying of the list row relies on.
        Exec(sys.Link(), "Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, TableGroup, Rows, Cols) "
                         "Values (" + n + ", 0, " + n + ", 0, 'Pub_Customer', '试验', 'Pub_CusGroup', 2, 4)");
        // The grid layout is left out to provoke a failed copy, or where the shipped data already
        // has one under that number.
        if (withGrid)
            Exec(sys.Link(), "Insert Into GridList (GridType, SoftID, Name, tblName, FixRows) Values (" + n +
                                 ", 0, '试验列表', 'Pub_Customer', 1)");
        // The two columns are stored even without a grid layout, which is why the fourth count of
        // a base is 2.
        for (const char* key : {"Code", "Name"})
            Exec(sys.Link(), "Insert Into GridDisp (GridType, [Key], Caption, OrderNo, IsHidden) Values (" + n + ", '" +
                                 key + "', '" + key + "', 1, 0)");
        // The cell's ID is the layout number with a 0 appended, 40010 for base 4001, so several
        // bases in one test do not collide.
        Exec(sys.Link(), "Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, Title, Code, Field) Values (" + n +
                             "0, " + n + ", " + n + ", 1, 2, '编码', 'Code', '@编码')");
    }
    // The base is passed twice: as the layout to derive from and as the layout whose grid columns
    // are copied.
    LayoutTypes::Outcome Derive(int base) { return LayoutTypes::GenNewType(sys.Link(), Mode::Record, base, base); }
    // Deletion needs the shop's link as well, because a group there may still name one of the
    // layouts.
    LayoutTypes::Outcome Delete(std::vector<int> ids) {
        return LayoutTypes::DeleteTypes(sys.Link(), &shop.Link(), Mode::Record, "DBTblDftRpt", ids);
    }
    int Count(const QString& sql) { return sys->Scalar(sql).toInt(); }
    // The rows a layout number holds in each layout table.
    QString Rows(int id) {
        // The counts read in this order: list row, cells, grid layout, grid columns, templates. "1
        // 0 1 2 0" is a layout with two grid columns and neither cells nor templates.
        const QString n = QString::number(id);
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(Count("Select Count(*) From DBTblList Where ID=" + n))
            .arg(Count("Select Count(*) From DBTblField Where ObjID=" + n))
            .arg(Count("Select Count(*) From GridList Where GridType=" + n))
            .arg(Count("Select Count(*) From GridDisp Where GridType=" + n))
            .arg(Count("Select Count(*) From DBTblDftRpt Where ObjID=" + n));
    }

    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
    TestDb::FreshDb shop{GetParam(), TestDb::DemoShopData()};
};

TEST_P(LayoutTypesTest, DerivedLayoutsAreNumberedAfterTheirCountSkippingTakenNumbers) {
    Base(4001);
    EXPECT_EQ(Derive(4001).id, 400101);
    EXPECT_EQ(Derive(4001).id, 400102);
    // The freed 400101 is not given out again: the search starts one past the number of remaining
    // derived layouts and goes upwards.
    ASSERT_TRUE(Delete({400101}).ok);
    // One derived layout left: 400102 is tried first and taken.
    EXPECT_EQ(Derive(4001).id, 400103);
    for (const int base : {12, 116}) Base(base, base != 116);  // 116 has the templates' grid layout already
    EXPECT_EQ(Derive(12).id, 120001);
    EXPECT_EQ(Derive(116).id, 116001);
}

TEST_P(LayoutTypesTest, ANewLayoutCopiesTheListRowAndTheGridLayoutButNoCells) {
    Base(4001);
    const LayoutTypes::Outcome made = Derive(4001);
    ASSERT_TRUE(made.ok) << made.error.toStdString();
    EXPECT_EQ(Rows(400101), "1 0 1 2 0");
    // ParentID ties the copy to its base, while GridType becomes the copy's own number, so its
    // grid rows are separate from the base's.
    EXPECT_EQ(sys->Scalar("Select ParentID From DBTblList Where ID=400101").toInt(), 4001);
    EXPECT_EQ(sys->Scalar("Select GridType From DBTblList Where ID=400101").toInt(), 400101);
    EXPECT_EQ(sys->Scalar("Select Caption From DBTblList Where ID=400101").toString(), "试验");
    EXPECT_EQ(sys->Scalar("Select Name From GridList Where GridType=400101").toString(), "试验列表");
    // Deriving leaves the base's own rows as they were, its cell included.
    EXPECT_EQ(Rows(4001), "1 1 1 2 0");
    // The list's own columns instead of the base's, where the caller names them.
    const LayoutTypes::Outcome listed = LayoutTypes::GenNewType(sys.Link(), Mode::Record, 4001, 2013);
    ASSERT_TRUE(listed.ok) << listed.error.toStdString();
    EXPECT_EQ(Count("Select Count(*) From GridDisp Where GridType=400102"),
              Count("Select Count(*) From GridDisp Where GridType=2013"));
}

TEST_P(LayoutTypesTest, ABaseOfFiveDigitsOrACopyThatFailsStoresNothing) {
    // No row exists for 40011 here; the length of the number alone is enough for the refusal.
    const LayoutTypes::Outcome tooLong = Derive(40011);
    EXPECT_FALSE(tooLong.ok);
    EXPECT_EQ(tooLong.error, LayoutTypes::kBaseTooLong);
    EXPECT_EQ(tooLong.id, 0);
    // The grid layout copies, then the list row is missing (its GridType is another).
    Base(4003);
    // By the time the list row is looked for, the grid rows have been copied, so five zeros show
    // that the copies do not outlast the failure.
    Exec(sys.Link(), "Update DBTblList Set GridType=9999 Where ID=4003");
    EXPECT_FALSE(Derive(4003).ok);
    EXPECT_EQ(Rows(400301), "0 0 0 0 0");
    // No grid layout to copy.
    Base(4004, false);
    EXPECT_FALSE(Derive(4004).ok);
    EXPECT_EQ(Rows(400401), "0 0 0 0 0");
}

TEST_P(LayoutTypesTest, DeletingTakesTheCellsGridRowsAndTemplatesAndRefusesBasesAndNamedLayouts) {
    Base(4001);
    ASSERT_EQ(Derive(4001).id, 400101);
    ASSERT_EQ(Derive(4001).id, 400102);
    Exec(sys.Link(), "Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, Code) Values (9400101, 400101, 400101, 1, 2, 'Code')");
    Exec(sys.Link(), "Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (94001, 400101, '学校.tab', 1)");
    // Group 2 now names 400102 but not 400101, which sets up a batch of one deletable and one
    // refused layout.
    Exec(shop.Link(), "Update Pub_CusGroup Set GridType=400102 Where ID=2");
    const LayoutTypes::Outcome named = Delete({400101, 400102});
    EXPECT_FALSE(named.ok);
    EXPECT_TRUE(named.error.contains("学校")) << named.error.toStdString();
    // A batch is all or nothing: 400101 could go on its own, yet it keeps its rows because 400102
    // was refused with it.
    EXPECT_EQ(Rows(400101), "1 1 1 2 1");
    const LayoutTypes::Outcome base = Delete({4001});
    EXPECT_FALSE(base.ok);
    EXPECT_EQ(Rows(4001), "1 1 1 2 0");
    ASSERT_TRUE(Delete({400101}).ok);
    EXPECT_EQ(Rows(400101), "0 0 0 0 0");
    // Deleting one derived layout does not touch its sibling.
    EXPECT_EQ(Rows(400102), "1 0 1 2 0");
    // The demo's school layout is named by its group 学校.
    Exec(shop.Link(), "Update Pub_CusGroup Set GridType=210101 Where ID=2");
    EXPECT_FALSE(Delete({210101}).ok);
    EXPECT_EQ(Rows(210101).left(1), "1");
}

// A TEST_P body runs only once its suite is instantiated, which is left to this macro.
OSTREL_ON_EVERY_ENGINE(LayoutTypesTest);

}  // namespace
