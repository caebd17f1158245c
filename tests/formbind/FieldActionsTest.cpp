// The shared click of input fields on the demo shop's rows and the shipped
// regions: dependent fields filled, lists refilled, fields switched, and the
// contract fields by id or name.
#include "forms/FormHost.h"
#include "formbind/FieldActions.h"
#include "forms/ComboLoaders.h"
#include "forms/Controls.h"
#include "lookups/SysParms.h"
#include "support/DemoShop.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// Drives mdlControl::CtrlItems_Click, which takes a clicked field and changes other fields of the
// same form according to the field's name and kind. The tests add fields by name, choose an entry
// carrying its row's id, pass the click on and then read the neighbouring fields. Choosing an
// entry runs the action by itself only after HandClicksOn has connected the signal; elsewhere the
// tests make the call themselves. The expected texts come from the demo shop's rows and the
// shipped regions.
class FieldActions : public DemoShopFixture {
protected:
    void TearDown() override {
        // The group switch and the discount dictionary are globals; left set, they would reach
        // into the next test.
        gUseGroup = 0;
        gYHTypeDict.RemoveAll();
        gDbAdo.reset();
        gDbSys.reset();
    }
    ControlItem* Add(int kind, const char* code) {
        host.items.AddCtrl(kind, QString::fromLatin1(code), QString::fromLatin1(code), 0, 0, 1000, 300);
        return host.items.GetItem(QString::fromLatin1(code));
    }
    // The id has to be in place before the entry is selected: once HandClicksOn is connected, the
    // selection itself runs the action.
    static void Choose(ControlItem& item, const QString& text, int data) {
        const int at = FormCtrl::AddItem(*item.cmbBox, text);
        FormCtrl::SetItemData(*item.cmbBox, at, data);
        item.cmbBox->setCurrentIndex(at);
    }
    // The window hands every click on, as the record entry dialog does, so
    // that a list refilled with its remembered entry runs its own row too.
    void HandClicksOn() {
        QObject::connect(&host.items, &ControlItems::Click, &host.window,
                         [this](ControlItem* item) { mdlControl::CtrlItems_Click(host.items, *item); });
    }
    static QStringList Entries(const ControlItem& list) {
        QStringList out;
        for (int i = 0; i < list.cmbBox->count(); ++i) out << list.cmbBox->itemText(i);
        return out;
    }
    FormHost host;
};

struct ListCase {
    const char* chosen;     // the drop-down clicked
    const char* text;       // its entry
    int id;                 // the entry's row
    const char* target;     // the field filled
    const char* expected;   // its text afterwards
};

TEST_P(FieldActions, AChosenEntryFillsTheFieldThatFollowsIt) {
    // The id ties an entry to its row: grade 3 gives the discount 0.9, while 99 has no row and
    // gives 1 instead of a blank.
    const ListCase cases[] = {
        // The account's number, not the bank's code.
        {"AccountName", "工商银行基本户", 2, "AccountCode", "1202 0210 0900 1234 567"},
        {"AccountCode", "03", 3, "AccountName", "微信商户"},
        // An alias acts as its base field.
        {"NewDepartMent", "采购部", 3, "deptcode", "D02"},
        {"MemGrade", "金卡会员", 3, "yhagio", "0.9"},
        {"MemGrade", "没有的等级", 99, "yhagio", "1"},
        {"flowid", "采购审批", 1, "flowname", "采购审批"},
        {"dbid", "客户资料", 2101, "DBName", "客户资料"},
        {"EmpMan", "吴佳琪", 4, "NewDepartMent", "门市部"},
    };
    for (const ListCase& c : cases) {
        // A new form each round holds just the clicked list and its target, so a text filled by an
        // earlier case cannot pass for this one's.
        FormHost form;
        form.items.AddCtrl(CtrlKind::ComboBox, c.chosen, c.chosen, 0, 0, 1000, 300);
        form.items.AddCtrl(CtrlKind::TextBox, c.target, c.target, 0, 0, 1000, 300);
        ControlItem* list = form.items.GetItem(c.chosen);
        Choose(*list, QString::fromUtf8(c.text), c.id);
        mdlControl::CtrlItems_Click(form.items, *list);
        EXPECT_EQ(form.items.GetItem(c.target)->Text(), QString::fromUtf8(c.expected)) << c.chosen << " " << c.text;
    }
}

TEST_P(FieldActions, AProvinceListsItsCitiesAndACityGivesItsPostCode) {
    ControlItem* province = Add(CtrlKind::ComboBox, "CorpProvince");
    ControlItem* city = Add(CtrlKind::ComboBox, "CorpCity");
    ControlItem* post = Add(CtrlKind::TextBox, "CorpPost");
    QString regName;
    mdlControl::LoadComboListBySql(province->cmbBox, *gDbSys, "Select * From AreaGroup Where ParentID=1 Order By OrderNo",
                                   "Name", regName, false);
    // Makes sure the shipped regions are there, since the rest of the test picks one of them by
    // name.
    ASSERT_EQ(province->cmbBox->count(), 34);
    post->SetText("旧邮编");
    // No province shown: a city picked changes no post code.
    Choose(*city, "杭州市", 1);
    mdlControl::CtrlItems_Click(host.items, *city);
    EXPECT_EQ(post->Text(), "旧邮编");

    province->cmbBox->setCurrentIndex(province->cmbBox->findText("浙江"));
    mdlControl::CtrlItems_Click(host.items, *province);
    // The refill replaces the old entries: 杭州市, added by hand above, stands in the list once.
    EXPECT_EQ(Entries(*city), QStringList({"杭州市", "宁波市", "温州市", "嘉兴市", "湖州市", "绍兴市", "金华市", "衢州市",
                                           "舟山市", "台州市", "丽水市"}));
    // The refill selects no city, so one has to be picked before the click below can find a post
    // code.
    EXPECT_EQ(city->cmbBox->currentIndex(), -1);
    city->cmbBox->setCurrentIndex(0);
    mdlControl::CtrlItems_Click(host.items, *city);
    EXPECT_EQ(post->Text(), "310000");
}

TEST_P(FieldActions, TheCardKindSwitchesTheDiscountKindsAndThePasswords) {
    // From here on Choose is enough: this test never calls CtrlItems_Click itself.
    HandClicksOn();
    ControlItem* card = Add(CtrlKind::ComboBox, "MemCardType");
    ControlItem* kinds = Add(CtrlKind::ComboBox, "YHType");
    ControlItem* pwd = Add(CtrlKind::TextBox, "Pwd");
    ControlItem* pwdEx = Add(CtrlKind::TextBox, "PwdEx");
    Choose(*card, "折扣卡", 1);
    // A discount card (折扣卡) offers no kinds to choose from and takes no password, so the list is
    // emptied and all three fields are disabled.
    EXPECT_EQ(kinds->cmbBox->count(), 0);
    EXPECT_FALSE(kinds->cmbBox->isEnabled());
    EXPECT_FALSE(pwd->Enabled());
    EXPECT_FALSE(pwdEx->Enabled());

    Choose(*card, "储值卡", 2);
    EXPECT_EQ(Entries(*kinds), QStringList({"普通折扣卡", "储值卡"}));
    // The fields switched off by the first card have to come back on, so the action sets their
    // state both ways.
    EXPECT_TRUE(kinds->cmbBox->isEnabled());
    EXPECT_TRUE(pwd->Enabled());
    EXPECT_TRUE(pwdEx->Enabled());
    // The refilled list's own click keeps the chosen kind's discount.
    EXPECT_EQ(kinds->Tag().toString(), "0.95");

    Choose(*card, "计次卡", 3);
    // The list holds the kinds of the chosen card only; the two of the stored-value card are gone.
    EXPECT_EQ(Entries(*kinds), QStringList({"读书会计次卡"}));
}

TEST_P(FieldActions, ChecksAndListsEnableTheirFields) {
    ControlItem* leaving = Add(CtrlKind::CheckBox, "ZZState");
    ControlItem* leftOn = Add(CtrlKind::DTPicker, "LZDate");
    leaving->SetValue(1);
    mdlControl::CtrlItems_Click(host.items, *leaving);
    // A check box's value is never the word 离职.
    EXPECT_FALSE(leftOn->Enabled());

    ControlItem* outside = Add(CtrlKind::CheckBox, "wxcorptype");
    ControlItem* sent = Add(CtrlKind::DTPicker, "SendDate");
    ControlItem* asker = Add(CtrlKind::TextBox, "ReqMan");
    ControlItem* planned = Add(CtrlKind::DTPicker, "JHEndDate");
    outside->SetValue(1);
    mdlControl::CtrlItems_Click(host.items, *outside);
    // The box works in opposite directions: ticked, it closes SendDate and ReqMan and opens
    // JHEndDate; cleared, it reverses all three.
    EXPECT_FALSE(sent->Enabled());
    EXPECT_FALSE(asker->Enabled());
    EXPECT_TRUE(planned->Enabled());
    outside->SetValue(0);
    mdlControl::CtrlItems_Click(host.items, *outside);
    EXPECT_TRUE(sent->Enabled());
    EXPECT_TRUE(asker->Enabled());
    EXPECT_FALSE(planned->Enabled());

    // Check boxes take no aliases: reqman is no employee field here.
    ControlItem* box = Add(CtrlKind::CheckBox, "reqman");
    ControlItem* dept = Add(CtrlKind::TextBox, "NewDepartMent");
    // A marker text: if the employee action ran, it would put a department here.
    dept->SetText("不变");
    box->SetValue(1);
    mdlControl::CtrlItems_Click(host.items, *box);
    EXPECT_EQ(dept->Text(), "不变");

    ControlItem* kind = Add(CtrlKind::ComboBox, "jhtype");
    ControlItem* last = Add(CtrlKind::DTPicker, "DateL");
    ControlItem* period = Add(CtrlKind::TextBox, "Period");
    // A plan by count (按次数) has no use for a last date and a period, so both are closed; a plan by
    // period (按周期) opens them again.
    Choose(*kind, "按次数", 2);
    mdlControl::CtrlItems_Click(host.items, *kind);
    EXPECT_FALSE(last->Enabled());
    EXPECT_FALSE(period->Enabled());
    Choose(*kind, "按周期", 1);
    mdlControl::CtrlItems_Click(host.items, *kind);
    EXPECT_TRUE(last->Enabled());
    EXPECT_TRUE(period->Enabled());

    ControlItem* state = Add(CtrlKind::ComboBox, "wxstate");
    ControlItem* end = Add(CtrlKind::DTPicker, "wxenddate");
    // The end date can be entered only once the repair has ended. Going back to 维修中 has to close
    // the field again, so both states are tried in turn.
    Choose(*state, "已结束", 2);
    mdlControl::CtrlItems_Click(host.items, *state);
    EXPECT_TRUE(end->Enabled());
    Choose(*state, "维修中", 1);
    mdlControl::CtrlItems_Click(host.items, *state);
    EXPECT_FALSE(end->Enabled());
}

TEST_P(FieldActions, GroupsAndTheirPeople) {
    ControlItem* first = Add(CtrlKind::ComboBox, "deptfirst");
    ControlItem* second = Add(CtrlKind::ComboBox, "DeptSecond");
    // Nothing chosen: the groups at the top.
    mdlControl::CtrlItems_Click(host.items, *first);
    EXPECT_EQ(Entries(*second), QStringList({"所有部门"}));
    Choose(*first, "所有部门", 1);
    mdlControl::CtrlItems_Click(host.items, *first);
    // With group 1 chosen the list shows the groups below it, and the earlier entry 所有部门 is
    // replaced, not kept.
    EXPECT_EQ(Entries(*second), QStringList({"门市部", "采购部", "仓储部", "财务部", "办公室"}));

    // With user groups on, a department lists its operators who may approve.
    Exec("Update Sys_Users Set AuthGrade=1 Where Name='吴佳琪'");
    // Set by hand for this one step; TearDown switches it off again.
    gUseGroup = 1;
    ControlItem* dept = Add(CtrlKind::ComboBox, "department");
    ControlItem* approver = Add(CtrlKind::ComboBox, "BGMan");
    Choose(*dept, "门市部", 2);
    mdlControl::CtrlItems_Click(host.items, *dept);
    // Only the operator given AuthGrade 1 above is listed, not the whole department.
    EXPECT_EQ(Entries(*approver), QStringList({"吴佳琪"}));
    EXPECT_TRUE(approver->IsLoadList);
}

TEST_P(FieldActions, OtherKindsOfFieldChangeNothing) {
    ControlItem* code = Add(CtrlKind::TextBox, "AccountCode");
    code->SetText("原值");
    ControlItem* text = Add(CtrlKind::TextBox, "AccountName");
    text->SetText("工商银行基本户");
    // The names match those of the account lists, but the kinds do not: neither a text box nor a
    // date picker may start the lookup.
    mdlControl::CtrlItems_Click(host.items, *text);
    ControlItem* date = Add(CtrlKind::DTPicker, "accountcode");
    mdlControl::CtrlItems_Click(host.items, *date);
    EXPECT_EQ(code->Text(), "原值");

    // A set whose bank table lacks the account number keeps the field as it was.
    Exec("Alter Table Pub_Bank Drop Column BankAccount");
    // A form of its own, because host already holds fields with these names but of other kinds.
    FormHost form;
    form.items.AddCtrl(CtrlKind::ComboBox, "accountname", "accountname", 0, 0, 1000, 300);
    form.items.AddCtrl(CtrlKind::TextBox, "AccountCode", "AccountCode", 0, 0, 1000, 300);
    form.items.GetItem("AccountCode")->SetText("原值");
    ControlItem* bank = form.items.GetItem("accountname");
    // The same entry and id that gave the account number in the first test. With the column gone,
    // the click must leave the old text instead of blanking it.
    Choose(*bank, "工商银行基本户", 2);
    mdlControl::CtrlItems_Click(form.items, *bank);
    EXPECT_EQ(form.items.GetItem("AccountCode")->Text(), "原值");
}

TEST_P(FieldActions, AButtonRunsTheActionOfItsBaseName) {
    QStringList ran;
    // PZMan has no action of its own and runs the one installed for its base name empman; the
    // button passed in still carries the name PZMan.
    mdlControl::InstallButtonAction("empman", [&ran](ControlItems&, ControlItem& b) { ran << "empman:" + b.FieldName; });
    // The empty name installs the fallback, which runs for a button such as Unit that has no
    // action under its base name.
    mdlControl::InstallButtonAction({}, [&ran](ControlItems&, ControlItem& b) { ran << "other:" + b.FieldName; });
    ControlItem* picker = Add(CtrlKind::CommandButton, "PZMan");
    mdlControl::CtrlItems_Click(host.items, *picker);
    ControlItem* other = Add(CtrlKind::CommandButton, "Unit");
    mdlControl::CtrlItems_Click(host.items, *other);
    // A plain EXPECT lets the test go on after a mismatch, so the two removals below still run.
    EXPECT_EQ(ran, QStringList({"empman:PZMan", "other:Unit"}));
    // Both actions hold a reference to the local list ran and must be removed before it goes out
    // of scope.
    mdlControl::InstallButtonAction("empman", nullptr);
    mdlControl::InstallButtonAction({}, nullptr);
}

TEST_P(FieldActions, AContractByIdOrByName) {
    // The contract tables ship empty: a contract of the contract module's own.
    Exec("Insert Into HTB (ID, Code, Name, Custom1) Values (7, 'HT07', '教材供货合同', '一年')");
    ControlItem* code = Add(CtrlKind::TextBox, "htcode");
    ControlItem* custom = Add(CtrlKind::TextBox, "Custom1");
    int id = 7;
    // With an id given, the name may stay empty; the contract's columns fill the fields that are
    // on the form.
    mdlControl::SetCtrlTextById(QStringLiteral("HTB"), host.items, {}, id);
    EXPECT_EQ(code->Text(), "HT07");
    EXPECT_EQ(custom->Text(), "一年");
    id = 0;
    // Emptied so that the code found below can come only from the lookup by name.
    code->SetText({});
    mdlControl::SetCtrlTextById(QStringLiteral("HTB"), host.items, QStringLiteral("教材供货合同"), id);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(code->Text(), "HT07");
    id = 0;
    // The name is compared as a plain value. Read as SQL, its Or would match every row and id
    // would become 7; with no match, id keeps its 0.
    mdlControl::SetCtrlTextById(QStringLiteral("HTB"), host.items, QStringLiteral("x' Or '1'='1"), id);
    EXPECT_EQ(id, 0);
}

OSTREL_ON_EVERY_ENGINE(FieldActions);

}  // namespace
