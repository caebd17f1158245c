// The property tabs' descriptors, the statements of their content on both
// engines, and which toolbar buttons each kind of tab shows.
#include "ListFixture.h"

#include "platform/db/SqlQuote.h"
#include "recordlist/PropTabBar.h"
#include "recordlist/PropTabQuery.h"
#include "recordlist/clsProp.h"

#include <algorithm>

namespace {

// Builds one tab descriptor for the strip tests. Fields that are not arguments here, such as
// ControlType or GridType, stay at clsProp's initial values.
PropPtr Tab(int index, const QString& caption, const QString& table = {}, bool visible = true) {
    auto p = std::make_shared<clsProp>();
    p->TabIndex = index;
    p->TabCaption = caption;
    p->TableName = table;
    p->TabVisible = visible;
    return p;
}

// These helpers work on descriptors in memory, so the test needs no database and runs once, not
// per engine.
TEST(PropTabs, StripTextsAndTheSavedTab) {
    const PropSet three = {Tab(0, "A", "T1"), Tab(1, "B", "T2", false), Tab(2, "C", "T3", false)};
    EXPECT_EQ(PropTabs::CaptionList(three), "A|B|C");
    // An empty caption still takes its place in the list. Dropping it would shift the captions
    // after it against their tabs: "" and "B" must give "|B", not "B".
    EXPECT_EQ(PropTabs::CaptionList({Tab(0, ""), Tab(1, "B")}), "|B");
    EXPECT_EQ(three[1]->Key(), "1K");
    // A hidden saved tab gives the next one, once, even when that is hidden too.
    EXPECT_EQ(PropTabs::SavedTab(0, three), 0);
    EXPECT_EQ(PropTabs::SavedTab(1, three), 2);
    // The step to the next tab is not bounded by the set. Index 2 is the last of three, yet 3
    // comes back, so a caller has to cope with an index that has no tab.
    EXPECT_EQ(PropTabs::SavedTab(2, three), 3);
    // An index that matches no tab is returned unchanged.
    EXPECT_EQ(PropTabs::SavedTab(7, three), 7);

    const PropSet two = {Tab(0, "A", "T1"), Tab(1, "B", "T2")};
    EXPECT_EQ(PropTabs::TablePropList(&two), "T1|T2");
    const PropSet one = {Tab(0, "A", "T1")};
    EXPECT_EQ(PropTabs::TablePropList(&one), "T1");
    // A missing set is an error, not an empty list: the call throws, and callers must have a set
    // before asking.
    EXPECT_THROW(PropTabs::TablePropList(nullptr), std::exception);
}

// One State runs through the whole test, so each step starts from what the step before left
// behind. That is how leftovers are caught, and it makes the order of the blocks matter.
TEST(PropTabs, ButtonsByKindOfTab) {
    PropTabBar::State s = PropTabBar::Initial();
    // Each call arranges a fresh descriptor, so nothing but the State carries over. CanImport
    // stays at its initial value here, and the last argument of Arrange, the run mode, is 0.
    const auto arrange = [&](int kind, int gridType = 0, bool toolbar = true, int browMode = 1) {
        clsProp p;
        p.ControlType = kind;
        p.GridType = gridType;
        p.HasToolBar = toolbar;
        PropTabBar::Arrange(s, p, browMode, 0);
    };
    arrange(7);
    EXPECT_EQ(s.editCaption, "保存修改");
    EXPECT_FALSE(s.shown["Add"] || s.shown["Delete"] || s.shown["Import"] || s.shown["chkShowPropSum"]);
    arrange(5, 3041);
    // The step before left 保存修改 in the State, so this shows that the caption is set back for an
    // ordinary tab and not only changed for kind 7.
    EXPECT_EQ(s.editCaption, "修改");
    EXPECT_TRUE(s.shown["Add"] && s.shown["Edit"] && s.shown["Delete"] && s.shown["Export"] && s.shown["chkShowPropSum"]);
    EXPECT_FALSE(s.shown["Import"]);
    // Import: shown for 4002 and 4020, kept for 3004, 3034 and 4006, hidden otherwise.
    const struct {
        int gridType;
        bool before, after;
    } imports[] = {{4002, false, true}, {4020, false, true}, {3004, true, true}, {3034, false, false},
                   {4006, true, true},  {3041, true, false}};
    for (const auto& c : imports) {
        // Setting the button first tells "kept" from "set". 3004 starts shown and stays shown,
        // 3034 starts hidden and stays hidden, while 3041 starts shown and must end hidden.
        s.shown["Import"] = c.before;
        arrange(5, c.gridType);
        EXPECT_EQ(s.shown["Import"], c.after) << c.gridType;
    }
    // A tab whose rows are imported under the record (a member's payments) offers 导入 whatever its grid.
    clsProp payments;
    payments.ControlType = 5;
    payments.GridType = 3106;
    payments.CanImport = true;
    // Hidden beforehand, so a shown button can only come from this call.
    s.shown["Import"] = false;
    PropTabBar::Arrange(s, payments, 1, 0);
    EXPECT_TRUE(s.shown["Import"]);
    // The record's own pages: Edit and Design; Import as the last tab left it.
    for (int kind : {0, 3}) {
        // Kind 0 starts with Import shown and kind 3 with it hidden, so the check below covers
        // both states being left alone.
        s.shown["Import"] = kind == 0;
        arrange(kind, 0, false);
        // The descriptor says it has no toolbar, and the row is shown all the same: for these
        // kinds the kind outweighs HasToolBar.
        EXPECT_EQ(s.row, PropTabBar::Row::Shown);
        EXPECT_TRUE(s.shown["Edit"] && s.shown["Design"]);
        EXPECT_FALSE(s.shown["Add"] || s.shown["Delete"] || s.shown["Export"] || s.shown["ReName"] ||
                     s.shown["AddGPY"] || s.shown["Find"]);
        EXPECT_EQ(s.shown["Import"], kind == 0);
    }
    for (int kind : {4, 9}) {
        // The toolbar flag is true by default here, so these kinds collapse the row in spite of
        // it.
        arrange(kind);
        EXPECT_EQ(s.row, PropTabBar::Row::Collapsed) << kind;
    }
    // Pictures: 更名 only in the picture list.
    arrange(6, 1002, true, 0);
    EXPECT_TRUE(s.shown["Find"] && s.shown["ReName"]);
    EXPECT_FALSE(s.shown["Import"] || s.shown["Export"] || s.shown["Design"]);
    // The same tab in another browse mode. 更名 was shown a moment ago and has to be taken away
    // again.
    arrange(6, 1002, true, 2);
    EXPECT_FALSE(s.shown["ReName"]);
    // A tab without toolbar collapses the row, unless the run mode keeps it.
    clsProp plain;
    plain.ControlType = 8;
    // Set by hand, because the run mode 1 below only keeps the row as it is; from a collapsed row
    // the check would say nothing.
    s.row = PropTabBar::Row::Shown;
    PropTabBar::Arrange(s, plain, 1, 1);
    EXPECT_EQ(s.row, PropTabBar::Row::Shown);
    PropTabBar::Arrange(s, plain, 1, 0);
    EXPECT_EQ(s.row, PropTabBar::Row::Collapsed);
}

// Runs the built statements against a real account set and compares the IDs of the rows they find,
// so a change in wording that finds the same rows does not break a test.
class PropTabRowsTest : public ListFixture {
protected:
    // The IDs are sorted as text, so expected lists must be in text order too ("10" before "9").
    // Duplicates stay in, which exposes a row matched twice. A statement that fails marks the test
    // as failed and gives an empty list.
    QStringList Ids(const QString& sql) {
        QStringList ids;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        EXPECT_TRUE(rs) << sql.toStdString() << gDbAdo->LastErrorText().toStdString();
        for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->Value("ID").toString();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The code argument goes to CustomerCode; the bill's own Code is made from the id, 901 giving
    // 'T901'. The four texts are filled in by one arg call, so a percent sign in one of them is
    // not taken for the place of another.
    void Bill(int id, int objId, const QString& code, const QString& customer, const QString& vender,
              const QString& oldCode, int orderType) {
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, ObjID, Code, CustomerCode, Customer, Vender, OldCode, OrderType) "
                            "Values (%1, %2, 'T%1', %3, %4, %5, %6, %7)")
                 .arg(id)
                 .arg(objId)
                 .arg(Sql::Text(code), Sql::Text(customer), Sql::Text(vender), Sql::Text(oldCode))
                 .arg(orderType));
    }
};

// A bill belongs to record 50 either by its ObjID or, with ObjID 0, by texts that name the record.
// Which texts count depends on the bill type. The quote in C'9 breaks any statement that does not
// escape it.
TEST_P(PropTabRowsTest, TheBillsOfARecordByBillType) {
    Bill(901, 50, "", "", "", "", 3);
    Bill(902, 0, "C'9", "甲", "", "", 3);
    // Same code but another customer name: this one must stay out of the result for type 3, so the
    // code alone is not enough.
    Bill(903, 0, "C'9", "乙", "", "", 3);
    Bill(904, 50, "", "", "", "", 5);
    // For type 31 the name is matched in Vender; Customer is empty here.
    Bill(905, 0, "C'9", "", "甲", "", 31);
    Bill(906, 50, "", "", "", "", 41);
    Bill(907, 0, "C'9", "甲", "", "", 44);
    Bill(908, 50, "", "", "", "", 48);
    // Type 42 is the odd one out. A tab of type 48 gathers 41, 44 and 48, but not this row,
    // although its ObjID fits.
    Bill(909, 50, "", "", "", "", 42);
    // Tied to the record by OldCode alone: ObjID is 0 and CustomerCode is empty.
    Bill(910, 0, "", "", "", "C'9", 51);
    Bill(911, 50, "", "", "", "", 51);
    Bill(912, 50, "", "", "", "", 57);
    const struct {
        int orderType;
        QStringList ids;
    } cases[] = {{3, {"901", "902"}},          {5, {"904"}},          {31, {"905"}},
                 {48, {"906", "907", "908"}}, {51, {"910", "911"}}, {3651, {"910", "911"}},
                 {57, {"912"}}};
    clsProp tab;
    tab.TableName = "JXC_IOCK";
    for (const auto& c : cases) {
        tab.OrderType = c.orderType;
        // No bill has type 3651; a tab of that type lists the bills of type 51.
        EXPECT_EQ(Ids(PropTabQuery::BillSql(tab, 50, "C'9", "甲")), c.ids) << c.orderType;
    }
}

TEST_P(PropTabRowsTest, HotelBillsMatchTheCodeOnlyWhenTheTableIsWrittenSo) {
    // Hotel_SFB comes with the blank account set.
    Exec("Insert Into Hotel_SFB (ID, ObjID, CustomerCode, OrderType) Values (1, 0, 'C001', 9)");
    Exec("Insert Into Hotel_SFB (ID, ObjID, CustomerCode, OrderType) Values (2, 8, '', 9)");
    clsProp tab;
    tab.OrderType = 9;
    tab.TableName = "Hotel_SFB";
    EXPECT_EQ(Ids(PropTabQuery::BillSql(tab, 8, "C001", "文三路小学")), QStringList{"1"});
    // Only the case of the name changes, and the engines still find the same table. The statement
    // now matches ObjID 8 instead of the code C001, so normalising table names would change which
    // rows a tab lists.
    tab.TableName = "hotel_sfb";
    EXPECT_EQ(Ids(PropTabQuery::BillSql(tab, 8, "C001", "文三路小学")), QStringList{"2"});
}

TEST_P(PropTabRowsTest, RelatedRowsApprovalStepsAndAttachments) {
    // Steps that came with the account set could share these IDs or match the filter, so the table
    // starts empty.
    Exec("Delete From OA_AuthStep");
    Exec("Insert Into OA_AuthStep (ID, ObjID, DBID, StepName) Values (1, 4, 2013, 'a')");
    Exec("Insert Into OA_AuthStep (ID, ObjID, DBID, StepName) Values (2, 4, 1001, 'b')");
    Exec("Insert Into OA_AuthStep (ID, ObjID, DBID, StepName) Values (3, 5, 2013, 'c')");
    clsProp steps;
    steps.TableName = "OA_AuthStep";
    // Row 2 shares ObjID 4 and row 3 shares DBID 2013; only row 1 has both. RecordSql narrows by
    // record, and Finish has to add the layout and the order.
    EXPECT_EQ(Ids(PropTabQuery::Finish(PropTabQuery::RecordSql("ID, StepName", "OA_AuthStep", 4), steps, 2013,
                                       " Order By ID")),
              QStringList{"1"});
    // The attachment list reads the grid columns in mode 2, and the retry the older tables.
    EXPECT_EQ(Ids(PropTabQuery::AttachmentSql("Pub_CustomerFJ", 1, 2, " Order By ID")), QStringList{"1"});
    EXPECT_EQ(Ids(PropTabQuery::AttachmentSql("Pub_CustomerFJ", 1, 0, {})), QStringList{"1"});
    Exec("Create Table Old_FJ (ID Long, ObjID Long, OrderNo Long, FileName Text(50), FilePath Text(50), FileExt Text(9), "
         "FileLength Long, Cont Text(50), EmpMan Text(50), MemoF Text(50))");
    Exec("Insert Into Old_FJ (ID, ObjID) Values (6, 1)");
    // The older table lacks something the mode 2 statement reads, so opening it must fail. The
    // retry statement then has to work on that same table.
    EXPECT_FALSE(gDbAdo->OpenRecordset(PropTabQuery::AttachmentSql("Old_FJ", 1, 2, {})));
    EXPECT_EQ(Ids(PropTabQuery::AttachmentRetrySql("Old_FJ", 1)), QStringList{"6"});
}

TEST_P(PropTabRowsTest, ChildRowsOfTheSelectedRow) {
    clsProp bills;
    bills.OrderType = 48;
    bills.TabData = 7;
    const QString lines = PropTabQuery::ChildSql(bills, "JXC_IOCKCJB", "XS20261205001", "1");
    EXPECT_EQ(Count("Select Count(*) From (" + lines + ") x"),
              Count("Select Count(*) From JXC_IOCKCJB Where BillCode='XS20261205001'"));
    // Without this, two counts of 0 would pass as equal and prove nothing.
    EXPECT_GT(Count("Select Count(*) From (" + lines + ") x"), 0);
    bills.TabData = 5;
    // An empty statement means there are no child rows to load; callers must test for it before
    // opening a recordset.
    EXPECT_TRUE(PropTabQuery::ChildSql(bills, "JXC_IOCKCJB", "XS20261205001", "1").isEmpty());
    // A plain tab reads its child rows from its view when it has one.
    Exec("Create Table Pub_Sub (ID Long, PID Long)");
    // The view leaves out row 7, so the result tells whether the table or the view was read.
    Exec("Create View v_Pub_Sub As Select ID, PID From Pub_Sub Where ID < 5");
    Exec("Insert Into Pub_Sub (ID, PID) Values (1, 3)");
    Exec("Insert Into Pub_Sub (ID, PID) Values (7, 3)");
    clsProp plain;
    plain.GridChild = 12;
    plain.ChildTableName = "Pub_Sub";
    EXPECT_EQ(Ids(PropTabQuery::ChildSql(plain, {}, {}, "3")), QStringList({"1", "7"}));
    plain.TableSubView = "v_Pub_Sub";
    EXPECT_EQ(Ids(PropTabQuery::ChildSql(plain, {}, {}, "3")), QStringList{"1"});
    // GridChild 0 turns the child rows off, even though the child table and its view are still
    // named.
    plain.GridChild = 0;
    EXPECT_TRUE(PropTabQuery::ChildSql(plain, {}, {}, "3").isEmpty());
}

TEST_P(PropTabRowsTest, DescriptorsFromTheConfigurationRows) {
    RecordsetPtr rs = gDbSys->OpenRecordset(PropTabs::ObjectStripSql("TabPropInfo", 2, 0, {}));
    ASSERT_TRUE(rs);
    QString error;
    PropSetPtr set = PropTabs::ReadProps(*rs, PropTabs::RowKind::TabProp, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The lines below index into the set, so a wrong size has to stop the test here.
    ASSERT_EQ(set->size(), 7u);
    const clsProp& bills = *(*set)[0];
    EXPECT_EQ(bills.TabCaption, "销售单据");
    EXPECT_EQ(bills.OrderType, 48);
    EXPECT_EQ(bills.GridChild, 3541);
    EXPECT_TRUE(bills.HasToolBar && bills.TabVisible);
    EXPECT_EQ((*set)[4]->Key(), "4K");
    // The set filter keeps to its tabs; a missing column keeps its initial value.
    rs = gDbSys->OpenRecordset(PropTabs::ObjectStripSql("TabPropInfo", 3, 32, {}));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 2) << "消费单据 and 缴费记录";
    rs = gDbSys->OpenRecordset("Select ID, TabCaption From TabPropInfo Where SoftID=7 Order By OrderNo");
    set = PropTabs::ReadProps(*rs, PropTabs::RowKind::TabProp, &error);
    ASSERT_EQ(set->size(), 3u) << "详细资料, 备注 and 员工调动";
    EXPECT_EQ((*set)[1]->ControlType, 0);
    // With the column absent from the statement TabVisible stays false, so a query that forgets it
    // yields hidden tabs.
    EXPECT_FALSE((*set)[1]->TabVisible);
    // A Null ends the reading there.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update TabPropInfo Set TableName=Null Where ID=3"));
    rs = gDbSys->OpenRecordset(PropTabs::ObjectStripSql("TabPropInfo", 2, 0, {}));
    set = PropTabs::ReadProps(*rs, PropTabs::RowKind::TabProp, &error);
    // The Null sits in the third of seven rows. The two read before it are kept and the error text
    // is filled, so a caller has to look at the error as well as the set.
    EXPECT_EQ(set->size(), 2u);
    EXPECT_FALSE(error.isEmpty());
    // Layout rows by their ids; only numbers of the list reach the statement.
    rs = gDbSys->OpenRecordset(PropTabs::ObjectStripSql({}, -1, 0, "2101, 1101;Drop Table x"));
    ASSERT_TRUE(rs) << gDbSys->LastErrorText().toStdString();
    set = PropTabs::ReadProps(*rs, PropTabs::RowKind::DBTblList, &error);
    for (const PropPtr& p : *set) EXPECT_TRUE(p->TabVisible && p->TabData == 0);
}

OSTREL_ON_EVERY_ENGINE(PropTabRowsTest);

}  // namespace
