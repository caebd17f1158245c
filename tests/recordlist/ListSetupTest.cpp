// Setting a list window up from the shipped configuration rows.
#include "ListFixture.h"

#include "recordlist/ListSetup.h"

namespace {

class ListSetupTest : public ListFixture {};

struct SetupCase {
    const char* name;
    std::function<void(ListState&, QObject* parent)> setUp;
    bool withParent;
    int gridType;
    const char* table;
    const char* group;
    bool showNav;
};

TEST_P(ListSetupTest, ReadsTheRowItIsGiven) {
    QObject parent;
    gDbSys->ExecuteSql("Insert Into SoftParm (SoftID, Name, Caption, TableName) Values (98, '无布局', '无布局', 'Member')");
    const SetupCase cases[] = {
        {"customers", [](ListState& s, QObject* p) { ListSetup::Init(s, 2, p); }, false, 2013, "Pub_Customer", "Pub_CusGroup", true},
        {"employees", [](ListState& s, QObject* p) { ListSetup::Init(s, 7, p); }, false, 7001, "RS_Employee", "RS_EmpGroup", true},
        {"entry 0 with a parent", [](ListState& s, QObject* p) { ListSetup::Init(s, 0, p); }, true, 10, "", "", false},
        {"row 0 with a parent", [](ListState& s, QObject* p) { ListSetup::InitEx(s, 0, {}, p); }, true, 10, "", "", false},
        {"missing entry with a parent", [](ListState& s, QObject* p) { ListSetup::Init(s, 97, p); }, true, 107, "", "", true},
        {"missing entry alone", [](ListState& s, QObject* p) { ListSetup::Init(s, 97, p); }, false, 0, "", "", true},
        {"empty GridType beats the parent's", [](ListState& s, QObject* p) { ListSetup::Init(s, 98, p); }, true, 0, "Member", "", true},
        {"TypeList for an empty table name", [](ListState& s, QObject* p) { ListSetup::InitEx(s, 21, {}, p); }, false, 8101, "Pub_Shelf", "Pub_ShelfArea", false},
        {"DBTblList", [](ListState& s, QObject* p) { ListSetup::InitEx(s, 6001, "DBTblList", p); }, false, 6001, "EquipMent", "Equip_Group", false},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListState st;
        c.setUp(st, c.withParent ? &parent : nullptr);
        EXPECT_EQ(st.mlngGridType, c.gridType);
        // Entry 0 stops before the layout row is read.
        if (st.mlngSoftID != 0) EXPECT_EQ(st.mlngGridTypeDft, c.gridType);
        EXPECT_EQ(st.mstrTableName, QString::fromUtf8(c.table));
        EXPECT_EQ(st.mstrTableGroup, QString::fromUtf8(c.group));
        EXPECT_EQ(st.mbShowNav, c.showNav);
    }
}

TEST_P(ListSetupTest, TheLayoutRowOfTheGridTypeWinsAndALaterCommandIdWinsOverIt) {
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into DBTblList (ID, GridType, tblName, TGField, MsgID, StrNavIndex, RptFileName) "
                                   "Values (9001, 2013, 'Pub_Customer', 'GroupID', 1500, '26', '客户.tab')"));
    dlgCustomer w;
    w.Init(2, nullptr);
    EXPECT_EQ(w.GetMsgID(), 1500);
    EXPECT_EQ(w.mstrNavIndex, "26");
    EXPECT_EQ(w.mstrTGField, "GroupID");
    EXPECT_EQ(w.mstrRptFileName, "客户.tab");
    w.SetMsgID(1242);
    EXPECT_EQ(w.GetMsgID(), 1242);
}

TEST_P(ListSetupTest, AReusedWindowForgetsTheRowItListedBefore) {
    dlgCustomer w;
    w.Init(2, nullptr);
    ASSERT_EQ(w.mstrNavIndex, "25");
    w.InitEx(21, {}, nullptr);
    EXPECT_EQ(w.mstrNavIndex, "");
    EXPECT_EQ(w.mstrParentKey, "");
    EXPECT_EQ(w.mstrTableName, "Pub_Shelf");
    EXPECT_EQ(w.mstrCaption, "书架设置");
}

TEST_P(ListSetupTest, AWindowWithoutACommandIdWorksWithTheListCommand) {
    dlgCustomer& w = Loaded(2);
    EXPECT_EQ(w.GetMsgID(), 1133);
    EXPECT_EQ(w.windowTitle(), "客户资料");
}

OSTREL_ON_EVERY_ENGINE(ListSetupTest);

}  // namespace
