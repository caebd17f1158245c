// Drop-down entries by field name on the demo book shop, and the loaders'
// saved list positions.
#include "core/SysDbFixture.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "forms/CmbListSources.h"
#include "forms/ComboLoaders.h"
#include "forms/Controls.h"

#include <QComboBox>
#include <QDate>
#include <QWidget>

using namespace SysDbTest;

namespace {

// Snapshot of the box taken right after a load. Entry i of texts belongs to entry i of data, and
// selected is the box's current index, -1 when nothing is selected.
struct Entries {
    QStringList texts;
    QList<int> data;
    int selected = -1;
};

class CmbListSourcesTest : public testing::TestWithParam<int> {
protected:
    // The system and the shop connection both go to the one demo database here. A fatal failure in
    // SetUp keeps the test body from running, so no list is asked of a database that did not open.
    void SetUp() override {
        ASSERT_TRUE(db->IsOpen());
        gDbAdo = db.Connect();
        gDbSys = db.Connect();
        gDBVer = 15;
        // Window name and box name joined give "dlgInputExcmbUnit", the key under which the
        // loaders look up a saved position. Renaming either one breaks the position test further
        // down.
        window.setObjectName("dlgInputEx");
        box = new QComboBox(&window);
        box->setObjectName("cmbUnit");
        box->setEditable(true);
    }
    // These globals outlive the fixture, so a value set by one test would otherwise reach the
    // next.
    void TearDown() override {
        gDBVer = 0;
        gUserName.clear();
        gDBIDIndex.clear();
    }
    // Takes type before clear, while LoadCmbList wants clear before type. With clear false the
    // rows already in the box stay in front of what is loaded.
    Entries Fill(const QString& field, int type = 0, bool clear = true) {
        mdlSystem::LoadCmbList(box, field, clear, type);
        Entries e;
        for (int i = 0; i < box->count(); ++i) {
            e.texts << box->itemText(i);
            e.data << FormCtrl::ItemData(*box, i);
        }
        e.selected = box->currentIndex();
        return e;
    }
    ProgramFolder folder;
    TestDb::FreshDb db{GetParam(), TestDb::DemoShopData()};
    QWidget window;
    QComboBox* box = nullptr;
};

TEST_P(CmbListSourcesTest, FixedLists) {
    struct Case {
        const char* field;
        int type;
        QStringList texts;
        QList<int> data;
        int selected;
    };
    // The field periodunit stands here twice because type changes its answer: 6060 leaves two of
    // the five units. A selected of 0 means the load chose the first row; -1 means it chose none,
    // as for action and the two empty lists.
    const std::vector<Case> cases = {
        {"action", 0, {"Login", "增加操作", "修改操作", "删除操作"}, {1, 2, 2, 2}, -1},
        {"InOutType", 0, {"入仓类", "出仓类"}, {1, -1}, 0},
        {"sex", 0, {"男", "女"}, {0, 0}, 0},
        {"agioflag", 0, {"1 不启用打折", "0 启用打折"}, {0, 1}, 0},
        {"mtltype", 0, {"一般商品类", "菜品类(经营性)", "费用类"}, {0, 3, 7}, 0},
        {"periodunit", 6060, {"小时", "公里"}, {0, 0}, 0},
        {"periodunit", 0, {"日", "月", "年", "小时", "公里"}, {0, 0, 0, 0, 0}, 0},
        {"CLCode", 0, {}, {}, -1},
        {"jcflag", 0, {"奖励", "惩罚", "请假"}, {1, -1, -2}, 0},
        {"ratetype", 0, {}, {}, -1},
    };
    for (const Case& c : cases) {
        const Entries e = Fill(QString::fromLatin1(c.field), c.type);
        EXPECT_EQ(e.texts, c.texts) << c.field;
        EXPECT_EQ(e.data, c.data) << c.field;
        EXPECT_EQ(e.selected, c.selected) << c.field;
    }
    const Entries years = Fill("tjyear");
    const int now = QDate::currentDate().year();
    EXPECT_EQ(years.texts.size(), 13);
    EXPECT_EQ(years.data.first(), now);
    EXPECT_EQ(years.data.last(), now + 12);
    const Entries hours = Fill("pointtimea");
    // The last value is 24, so 25 rows leave room for hour 0 as well as hour 24.
    EXPECT_EQ(hours.texts.size(), 25);
    EXPECT_EQ(hours.texts.last(), "24:00:00");
    EXPECT_EQ(hours.data.last(), 24);
}

TEST_P(CmbListSourcesTest, ListsFromPubTypeDetailCarryIdsAndTheirListInTheTag) {
    const Entries units = Fill("Unit");
    EXPECT_EQ(units.texts.mid(0, 3), QStringList({"本", "册", "套"}));
    EXPECT_EQ(units.data.mid(0, 3), QList<int>({1, 2, 3}));
    EXPECT_EQ(units.selected, -1);
    // The tag belongs to the latest load, so it has to be read before the next Fill replaces it:
    // "1", then "83", then "0".
    EXPECT_EQ(FormCtrl::Tag(box), "1");
    const Entries pay = Fill("skmode");
    EXPECT_EQ(pay.texts.first(), "现金");
    EXPECT_EQ(pay.selected, 0);
    EXPECT_EQ(FormCtrl::Tag(box), "83");  // 收付款方式, the list of command 1297
    const Entries ship = Fill("ShipType");
    EXPECT_EQ(ship.texts, QStringList({"快递", "物流托运", "邮政印刷品", "上门自提"}));
    EXPECT_EQ(Fill("MoneyType").texts, QStringList({"人民币", "港币", "美元"}));
    EXPECT_EQ(FormCtrl::Tag(box), "0");  // a list with its own table
    EXPECT_EQ(Fill("YHType").data.size(), Fill("YHType").texts.size());
    EXPECT_EQ(Fill("NewHeadShip").texts.first(), "店长");
    // A search panel's "所有" stays first: those callers do not clear.
    box->clear();
    FormCtrl::AddItem(*box, "所有");
    EXPECT_EQ(Fill("NoSuchList", 0, false).texts, QStringList({"所有"}));
    // A quote in the name must not widen the query, so the outcome is the same as for an unknown
    // name: nothing is added.
    EXPECT_EQ(Fill("x' Or '1'='1", 0, false).texts, QStringList({"所有"}));
}

TEST_P(CmbListSourcesTest, StockChangeKindsBySense) {
    // The sign of type picks the direction: -1 gives the three outgoing kinds, 1 the three with
    // ids 721 to 723, and 0 all six.
    EXPECT_EQ(Fill("ChangeType", -1).texts, QStringList({"销售出库", "赠书出库", "报损出库"}));
    EXPECT_EQ(Fill("changetype", 1).data, QList<int>({721, 722, 723}));
    EXPECT_EQ(Fill("changetype", 0).texts.size(), 6);
}

TEST_P(CmbListSourcesTest, MasterTables) {
    EXPECT_EQ(Fill("CKName").texts, QStringList({"总仓", "门市库", "退货库"}));
    const Entries customers = Fill("KPCorp");
    EXPECT_EQ(customers.texts.mid(0, 3), QStringList({"文三路小学", "西湖区图书馆", "求是读书会"}));
    EXPECT_EQ(customers.texts.size(), 30);
    EXPECT_EQ(Fill("factory").data, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Fill("inaccount").texts.last(), "微信商户");
    EXPECT_EQ(Fill("NewDepartMent").texts.first(), "所有部门");
    // Must be set before the load, which puts this user's name into the box as its current text.
    gUserName = "Admin";
    const Entries billmen = Fill("billman");
    EXPECT_FALSE(billmen.texts.contains("所有用户"));
    EXPECT_EQ(box->currentText(), "Admin");
    // An account set before the user groups served as departments lists the 部门 category.
    gDBVer = 14;
    EXPECT_EQ(Fill("department").texts, QStringList({"门市部", "采购部", "仓储部", "财务部", "办公室"}));
    // Sources of tables a book shop does not keep leave the box empty.
    EXPECT_EQ(Fill("color").texts, QStringList());
    EXPECT_EQ(Fill("dbid").texts, QStringList());
    gDBIDIndex = "1) Or (1=1";
    EXPECT_EQ(Fill("dbid").texts, QStringList());
}

TEST_P(CmbListSourcesTest, LoadersRestoreTheSavedPosition) {
    QString regName;
    const QString sql = "Select * From JXC_CK Order By OrderNo";
    mdlReg::InitRegPath("Software/OstrelTest", "Postion", "Setting");
    // The query returns three warehouses, so a saved 7 lies past the end and the loader settles on
    // the last row, index 2.
    mdlReg::SaveRegSetting("dlgInputExcmbUnit", 7);
    mdlControl::LoadComboListBySql(box, *gDbAdo, sql, "Name", regName, true);
    EXPECT_EQ(regName, "dlgInputExcmbUnit");
    EXPECT_EQ(box->currentIndex(), 2);
    // A negative position ends at row 0. The count of 6 shows that this loader appends: three rows
    // from the first call and three from this one.
    mdlReg::SaveRegSetting("dlgInputExcmbUnit", -2);
    mdlControl::LoadComboListBySql(box, *gDbAdo, sql, "Name", regName, true);
    EXPECT_EQ(box->count(), 6);
    EXPECT_EQ(box->currentIndex(), 0);
    FormCtrl::SetListIndex(*box, 4);
    // A query without rows leaves both the entries and the chosen row 4 as they were.
    mdlControl::LoadComboListBySql(box, *gDbAdo, "Select * From JXC_CK Where ID=99", "Name", regName, true);
    EXPECT_EQ(box->currentIndex(), 4);
    // A failing query does not throw to the caller. It is written to the error log under the
    // loader's name and the six rows stay.
    mdlControl::LoadComboListBySql(box, *gDbAdo, "Select * From NoTable", "Name", regName, true);
    EXPECT_EQ(box->count(), 6);
    EXPECT_TRUE(folder.ErrorLog().contains("LoadComboListBySql"));
    // The checks above are EXPECTs, which do not end the test, so this reset is reached even when
    // one of them fails.
    mdlReg::ResetStore();
}

OSTREL_ON_EVERY_ENGINE(CmbListSourcesTest);

}  // namespace
