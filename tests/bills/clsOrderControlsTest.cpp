// A bill header shown in and taken back from its input fields, on both
// engines: every kind of field, the picks a bill needs, the number readings,
// the look-ups of codes, the rules of the transfer bills, and fields whose
// control will not take a value.
#include "BillDb.h"
#include "MoneyLiteral.h"
#include "bills/OrderControls.h"
#include "bills/clsOrder.h"
#include "core/mdlMachine.h"
#include "forms/Controls.h"
#include "forms/FormHost.h"
#include "support/TestWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The end of the prompt that names refused fields; the tests put the opening bracket and the field
// names in front of it.
const QString kRefusedTail = QStringLiteral("】设计数据类型设置可能有问题，请检查一下设计样式里面该字段对应的Style！");

// Text fields in this order, each holding its text.
void TextFields(FormHost& form, std::initializer_list<std::pair<const char*, QString>> fields) {
    // The order matters to the callers, since the header is saved field by field and a later field
    // can overwrite what an earlier one set.
    int top = 120;
    for (const auto& [name, text] : fields) {
        form.items.AddCtrl(0, QString::fromLatin1(name), QString::fromLatin1(name), 120, top, 2000, 300);
        form.items.GetItem(QString::fromLatin1(name))->SetText(text);
        top += 400;
    }
}

// Holds one form and one bill for a test, with a customer, a supplier and two employees in the
// database for the code look-ups. Prompts are answered from a script, so a test that expects one
// must queue the answer before the call that asks.
class HeaderFields : public BillDbTest {
protected:
    void SetUp() override {
        BillDbTest::SetUp();
        ASSERT_TRUE(db->ExecuteScript("Insert Into Pub_Customer (ID, Code, Name) Values (1, 'C001', '文三路小学');\n"
                                      "Insert Into Pub_Vender (ID, Code, Name) Values (1, 'V001', '人民文学出版社');\n"
                                      "Insert Into RS_Employee (ID, Code, Name) Values (1, 'E001', '林晓月');\n"
                                      "Insert Into RS_Employee (ID, Code, Name) Values (2, 'E002', '周建国')"));
        // SaveControls is given no connection, so its look-ups need the global one to point at the
        // database of the running test. The user name is replaced because a save writes it into
        // the bill as its maker.
        gDbAdo = db.Connect();
        savedUser = gUserName;
        gUserName = QStringLiteral("操作员甲");
    }
    void TearDown() override {
        // Both globals are put back, or the next test, perhaps on another engine, would start with
        // this test's connection and user.
        gDbAdo.reset();
        gUserName = savedUser;
    }
    // A field of the kind; date pickers are required fields (a date text box otherwise).
    ControlItem* Add(int type, const char* field, int notNull = 1) {
        // The kinds used here are 0 for a text box, 1 for a drop-down, 2 for a date and 3 for a
        // check box. The counter n moves each new field 400 further down.
        host.items.AddCtrl(type, QString::fromLatin1(field), QString::fromLatin1(field), 120, 120 + 400 * n++, 2000, 300,
                           0, 0, notNull);
        return host.items.GetItem(QString::fromLatin1(field));
    }
    // A drop-down field with its entries filled as the list would be.
    ControlItem* AddList(const char* field, std::initializer_list<std::pair<const char*, int>> entries) {
        ControlItem* item = Add(1, field);
        // The number kept with an entry is the ID by which the employee test finds the chosen
        // person.
        for (auto [text, code] : entries)
            FormCtrl::SetItemData(*item->cmbBox, FormCtrl::AddItem(*item->cmbBox, QString::fromUtf8(text)), code);
        // Marks the list as filled, as a load does for the lists it fills itself.
        item->IsLoadList = true;
        return item;
    }
    static void Choose(ControlItem* item, const QString& text) {
        FormCtrl::SetListIndex(*item->cmbBox, item->cmbBox->findText(text));
    }
    bool Save() { return order.SaveControls(&host.items); }
    FormHost host;
    clsOrder order;
    Ui::PromptScript prompts = StrictPrompts();
    int n = 0;
    QString savedUser;
};

TEST_P(HeaderFields, EveryKindOfFieldShowsTheHeaderAndTakesItBack) {
    ControlItem* remark = Add(0, "Remark");
    ControlItem* agio = Add(0, "Agio");
    ControlItem* billDate = Add(2, "BillDate");
    // Not required, so this date is a plain text box, and it is read and typed as text below.
    ControlItem* jhDate = Add(2, "JHDate", 0);
    ControlItem* skType = Add(1, "SKType");
    ControlItem* change = Add(1, "ChangeType");
    ControlItem* printed = Add(3, "Custom1");
    ControlItem* billMan = Add(0, "BillMan");
    order.Remark = "加急";
    order.Agio = M("0.85");
    order.BillDate = "2024-03-05";
    order.JHDate = "2024-03-09";
    order.SKType = 2;
    // Has to be set before the load, which picks the change types for the list by it: with -1 the
    // three outgoing ones.
    order.InOutType = -1;
    order.ChangeType = "赠书出库";
    order.Custom1 = "1";
    order.BillMan = "旧制单人";

    EXPECT_TRUE(order.LoadControls(&host.items));
    EXPECT_EQ(remark->Text(), "加急");
    EXPECT_EQ(agio->Text(), "0.85");
    EXPECT_EQ(billDate->dtp->date(), QDate(2024, 3, 5));
    EXPECT_EQ(jhDate->Text(), "2024-03-09");
    EXPECT_EQ(skType->cmbBox->currentText(), "预收冲应收");
    EXPECT_TRUE(skType->IsLoadList);
    // The change types of the bill's stock sense, from the account set.
    QStringList changes;
    for (int i = 0; i < change->cmbBox->count(); ++i) changes << change->cmbBox->itemText(i);
    EXPECT_EQ(changes, (QStringList{"销售出库", "赠书出库", "报损出库"}));
    EXPECT_EQ(change->cmbBox->currentText(), "赠书出库");
    EXPECT_EQ(printed->chkBox->checkState(), Qt::Checked);
    EXPECT_EQ(billMan->Text(), "旧制单人");

    remark->SetText("不急");
    // The discount is read leniently, up to the first character that does not belong to a number,
    // so this gives 0.9.
    agio->SetText("0.9折");
    // Changed only to prove that the save ignores it.
    billDate->dtp->setDate(QDate(2025, 1, 1));
    jhDate->SetText("2024-04-01");
    Choose(skType, "预收款");
    Choose(change, "报损出库");
    printed->chkBox->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.Remark, "不急");
    EXPECT_EQ(order.Agio, M("0.9"));
    EXPECT_EQ(order.BillDate, "2024-03-05") << "the bill date is the window's, never the field's";
    EXPECT_EQ(order.JHDate, "2024-04-01");
    EXPECT_EQ(order.SKType, 1);
    EXPECT_EQ(order.ChangeType, "报损出库");
    EXPECT_EQ(order.Custom1, "0");
    EXPECT_EQ(order.BillMan, "操作员甲") << "the logged-in user makes the bill";
}

TEST_P(HeaderFields, LoadSpecifics) {
    // Written in lower case on purpose: field names are matched without regard to case.
    ControlItem* skType = Add(1, "sktype");
    ControlItem* skMode = AddList("SKMode", {{"现金", 1}, {"转帐", 2}});
    ControlItem* fkMode = Add(0, "FKMode");
    ControlItem* zzcx = Add(1, "ZZCXType");
    ControlItem* sfkDate = Add(0, "SFKDate");
    ControlItem* inck = Add(0, "InCK");
    // No entry of the list stands for 7.
    order.SKType = 7;
    order.SKMode = "转帐";
    order.FKMode = "转帐";
    order.ZZCXType = -1;
    order.JHDate = "2024-05-01";
    order.SetOrderType(55);
    // Type 55 with InOutType -1 is the issuing side of a transfer. Its warehouse is kept in OutCK,
    // yet the form shows and edits it in the InCK field, so load and save both have to cross over.
    order.InOutType = -1;
    order.InCK = "";
    order.OutCK = "总仓";
    EXPECT_TRUE(order.LoadControls(&host.items));
    EXPECT_EQ(skType->cmbBox->currentText(), "应收款") << "an unknown code leaves the first entry";
    EXPECT_EQ(skMode->cmbBox->currentIndex(), 1);
    EXPECT_EQ(fkMode->Text(), "转帐");
    EXPECT_EQ(zzcx->cmbBox->currentText(), "拆卸单");
    EXPECT_EQ(sfkDate->Text(), "2024-05-01");
    EXPECT_EQ(inck->Text(), "总仓") << "an issuing transfer shows its warehouse in the receiving field";

    sfkDate->SetText("2030-01-01");
    // With nothing chosen, the save must leave ZZCXType at -1 and not write a default over it.
    FormCtrl::SetListIndex(*zzcx->cmbBox, -1);
    inck->SetText("门市仓");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.JHDate, "2024-05-01") << "the term date is shown, never taken back";
    EXPECT_EQ(order.ZZCXType, -1);
    EXPECT_EQ(order.OutCK, "门市仓");
    EXPECT_EQ(order.InCK, "");
}

TEST_P(HeaderFields, AMissingPickStopsTheSaveWithItsPrompt) {
    struct Case {
        const char* field;
        int type;
        int tkType;
        const char* prompt;
    };
    // The two account rows carry TKType 1, because an empty account is refused only when something
    // is refunded. The field names mix upper and lower case, and both text boxes and drop-downs
    // must count as empty.
    for (const Case& c : {Case{"sktype", 0, 0, "请选择收款类型"}, Case{"FKType", 1, 0, "请选择付款类型"},
                          Case{"tktype", 1, 0, "请选择退款类型"}, Case{"JSType", 1, 0, "请选择结算类型"},
                          Case{"changetype", 1, 0, "请选择变动类型"}, Case{"Customer", 0, 0, "请选择客户！"},
                          Case{"inck", 1, 0, "请选择仓库！"}, Case{"OutCK", 0, 0, "请选择仓库！"},
                          Case{"InAccount", 0, 1, "请选择收款帐户！"}, Case{"outaccount", 1, 1, "请选择付款帐户！"}}) {
        // A new form and a new bill for each row, so that nothing taken over in one case can hide
        // a fault in the next.
        FormHost form;
        form.items.AddCtrl(0, "Remark", "备注", 120, 120, 2000, 300);
        form.items.AddCtrl(c.type, QString::fromLatin1(c.field), "x", 120, 520, 2000, 300);
        form.items.AddCtrl(0, "LinkMan", "联系人", 120, 920, 2000, 300);
        form.items.GetItem("Remark")->SetText("先填的");
        form.items.GetItem("LinkMan")->SetText("后填的");
        clsOrder o;
        o.TKType = c.tkType;
        // With two empty accounts, type 62 would ask a question of its own, and the check of the
        // prompt text would then fail.
        o.SetOrderType(62);  // its rule would refuse too: it must not run
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(o.SaveControls(&form.items)) << c.field;
        ASSERT_FALSE(prompts.Asked().empty());
        EXPECT_EQ(prompts.Asked().back().text, QString::fromUtf8(c.prompt)) << c.field;
        EXPECT_EQ(prompts.Asked().back().icon, Ui::Icon::Warning);
        // Fields are copied one after the other, in the order they were added, and nothing is
        // rolled back. After a refused save the bill holds a mix of new and old values.
        EXPECT_EQ(o.Remark, "先填的") << "fields before the check are taken over";
        EXPECT_EQ(o.LinkMan, "") << "fields after it are not";
    }
    // An empty account passes while nothing is refunded.
    ControlItem* account = Add(0, "InAccount");
    account->SetText("");
    EXPECT_TRUE(Save());
}

TEST_P(HeaderFields, BillTypeRulesAfterTheLastField) {
    // The columns in and out are the texts of the two fields; inAfter and outAfter are what the
    // bill must hold once its type rule has run.
    struct Case {
        int type, inOut;
        const char *in, *out;
        bool saved;
        const char *inAfter, *outAfter, *prompt;
    };
    // Type 55 keeps a single warehouse, taken from the InCK field: with -1 it moves to OutCK and
    // InCK is emptied, with 1 it stays and OutCK is emptied. Type 57 needs two different
    // warehouses. Type 58 works in one, so InCK is copied over OutCK.
    for (const Case& c : {Case{55, -1, "总仓", "门市仓", true, "", "总仓", nullptr},
                          Case{55, 1, "总仓", "门市仓", true, "总仓", "", nullptr},
                          Case{57, 1, "总仓", "总仓", false, "总仓", "总仓", "调入仓库同调出仓库相同，请重新选择！"},
                          Case{57, 1, "总仓", "门市仓", true, "总仓", "门市仓", nullptr},
                          Case{58, 1, "总仓", "门市仓", true, "总仓", "总仓", nullptr}}) {
        FormHost form;
        TextFields(form, {{"InCK", QString::fromUtf8(c.in)}, {"OutCK", QString::fromUtf8(c.out)}});
        clsOrder o;
        o.SetOrderType(c.type);
        o.InOutType = c.inOut;
        if (c.prompt) prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(o.SaveControls(&form.items), c.saved) << c.type;
        // Checked for the refused case too: both warehouses have been copied by then, as the rule
        // runs after the fields.
        EXPECT_EQ(o.InCK, QString::fromUtf8(c.inAfter)) << c.type;
        EXPECT_EQ(o.OutCK, QString::fromUtf8(c.outAfter)) << c.type;
        if (c.prompt) EXPECT_EQ(prompts.Asked().back().text, QString::fromUtf8(c.prompt));
    }
    // 58 with only the issuing warehouse: both take it.
    FormHost form;
    TextFields(form, {{"OutCK", "门市仓"}});
    clsOrder o;
    o.SetOrderType(58);
    o.InCK = "";
    EXPECT_TRUE(o.SaveControls(&form.items));
    EXPECT_EQ(o.InCK, "门市仓");

    // 62 without account fields: two empty accounts are the same account.
    clsOrder transfer;
    transfer.SetOrderType(62);
    prompts.ThenButton(Ui::Answer::Ok);
    // The host has no fields at this point, so nothing but the type rule can refuse.
    EXPECT_FALSE(transfer.SaveControls(&host.items));
    EXPECT_EQ(prompts.Asked().back().text, "转入帐户跟转出帐户不能相同，请重新选择！");

    // 47 keeps no amount due, whatever the field held.
    Add(0, "TotalPrice")->SetText("88");
    clsOrder stored;
    stored.SetOrderType(47);
    EXPECT_TRUE(stored.SaveControls(&host.items));
    EXPECT_EQ(stored.TotalPrice, M("0"));
}

// Three readings side by side. TotalPrice takes a text only if the whole of it is a number and
// otherwise keeps its value. The discount takes the leading number, skips blanks and falls back to
// 0. The term becomes a whole number, rounded half to even: 2.5 gives 2 and 3.5 gives 4.
TEST_P(HeaderFields, NumbersStrictLenientAndWhole) {
    ControlItem* total = Add(0, "TotalPrice");
    ControlItem* agio = Add(0, "agio");
    ControlItem* term = Add(0, "SFKTimeLimit");
    struct Case {
        const char *total, *agio, *term;
        const char *totalAfter, *agioAfter;
        int termAfter;
    };
    // The rows share one bill and build on each other: the 12.5 of the first is still the total
    // after the empty text and after "十元".
    for (const Case& c : {Case{"12.5", "abc", "2.5", "12.5", "0", 2}, Case{"", "0.9以上", "3.5", "12.5", "0.9", 4},
                          Case{"十元", " 0 .8", "7天", "12.5", "0.8", 7}, Case{"0.1234", "", "", "0.1234", "0", 0}}) {
        total->SetText(c.total);
        agio->SetText(QString::fromUtf8(c.agio));
        term->SetText(QString::fromUtf8(c.term));
        EXPECT_TRUE(Save());
        EXPECT_EQ(order.TotalPrice, M(c.totalAfter)) << c.total;
        EXPECT_EQ(order.Agio, M(c.agioAfter)) << c.agio;
        EXPECT_EQ(order.SFKTimeLimit, c.termAfter) << c.term;
    }
    // A total after the discount field overwrites what the discount set.
    FormHost form;
    TextFields(form, {{"YHMoney", "10"}, {"TotalPrice", "95"}});
    clsOrder o;
    // The sum the discount is taken from. It has to be there before the save, and the save must
    // not change it.
    o.TotalSumHK = M("100");
    EXPECT_TRUE(o.SaveControls(&form.items));
    EXPECT_EQ(o.TotalPrice, M("95"));
    EXPECT_EQ(o.TotalSumHK, M("100"));
}

TEST_P(HeaderFields, CodesOfPartiesAndEmployees) {
    ControlItem* customer = Add(0, "Customer");
    customer->SetText("文三路小学");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.CustomerCode, "C001");
    // A customer who is not in the table. The name is taken over and the code found earlier stays.
    customer->SetText("西湖区图书馆");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.Customer, "西湖区图书馆");
    EXPECT_EQ(order.CustomerCode, "C001") << "a code once set stays with an edited bill";

    FormHost form;
    TextFields(form, {{"Vender", "人民文学出版社"}});
    clsOrder purchase;
    // An old code that the supplier's own must replace. Unlike a customer's, a supplier's code is
    // looked up anew at each save.
    purchase.CustomerCode = "OLD";
    EXPECT_TRUE(purchase.SaveControls(&form.items));
    EXPECT_EQ(purchase.CustomerCode, "V001");
    // The apostrophe would end a quoted SQL text too early, so this name tests the quoting of the
    // look-up as well as the unknown supplier.
    form.items.GetItem("Vender")->SetText("O'Neil Books");
    EXPECT_TRUE(purchase.SaveControls(&form.items));
    EXPECT_EQ(purchase.CustomerCode, "") << "an unknown supplier empties the code";

    // The employee by the chosen entry's ID, or by name without a choice.
    ControlItem* emp = AddList("EmpMan", {{"林晓月", 1}, {"周建国", 2}});
    Choose(emp, "周建国");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.EmpMan, "周建国");
    EXPECT_EQ(order.EmpCode, "E002");
    // The choice must be cleared first, because the ID of a chosen entry goes before the text.
    // Clearing it also empties the edit line of the combo box, so the name is typed afterwards.
    FormCtrl::SetListIndex(*emp->cmbBox, -1);
    emp->cmbBox->setEditText("林晓月");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.EmpCode, "E001");
    // Neither an ID nor a name leads to an employee, and the old code E001 must not stay with the
    // new name.
    emp->cmbBox->setEditText("无此人");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.EmpCode, "");
}

TEST_P(HeaderFields, DiscountTypeAndMemberGrade) {
    // The entry's number 999 belongs to no row that the test has created.
    ControlItem* type = AddList("AgioType", {{"九折", 999}});
    order.Agio = M("0.5");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.Agio, M("1")) << "no discount type chosen";
    Choose(type, "九折");
    // Set again because the save above has already turned the discount into 1, which would hide a
    // second save that does nothing.
    order.Agio = M("0.5");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.AgioType, "九折");
    EXPECT_EQ(order.Agio, M("1")) << "a discount type without its row";

    // A grade not in the list: its own text gives the discount, and the
    // grade and the discount field are locked.
    FormHost form;
    form.items.AddCtrl(1, "MemGrade", "会员等级", 120, 120, 2000, 300);
    form.items.AddCtrl(0, "yhagio", "折扣", 120, 520, 2000, 300);
    clsOrder member;
    // Read like a typed discount: the leading 0.85 counts and the rest of the text is ignored. The
    // grade field stands before the discount field, which then shows the new value.
    member.MemGrade = "0.85 金卡";
    EXPECT_TRUE(member.LoadControls(&form.items));
    EXPECT_EQ(member.Agio, M("0.85"));
    EXPECT_EQ(form.items.GetItem("YHAgio")->Text(), "0.85");
    EXPECT_FALSE(form.items.GetItem("YHAgio")->txtBox->isEnabled());
    EXPECT_FALSE(form.items.GetItem("MemGrade")->cmbBox->isEnabled());
}

TEST_P(HeaderFields, PassedOverAndUnknownFieldsChangeNothing) {
    // A field of kind -1, a button and an up-down control all bear the name Customer. If one of
    // them were treated as an input field, the customer's name on the bill would be lost.
    Add(-1, "Customer");
    auto* button = new QPushButton(&host.window);
    button->setObjectName("cmdCustomer");
    host.items.Add(button, {}, "customer", "客户", 0, 0, 0, 0, 0);
    auto* upDown = new UpDown(&host.window);
    upDown->setObjectName("updCustomer");
    host.items.Add(upDown, {}, "CUSTOMER", "客户", 0, 0, 0, 0, 0);
    // A name the header does not know is passed over without a prompt, and load and save still
    // succeed.
    Add(0, "NoSuchField")->SetText("x");
    ControlItem* code = Add(0, "Code");
    order.Code = "XS-001";
    order.Customer = "留着";
    EXPECT_TRUE(order.LoadControls(&host.items));
    EXPECT_EQ(code->Text(), "") << "the bill number is the window's";
    code->SetText("XS-999");
    EXPECT_TRUE(Save());
    EXPECT_EQ(order.Code, "XS-001");
    EXPECT_EQ(order.Customer, "留着");
    // Without a list of fields both directions report failure and do not touch the list.
    EXPECT_FALSE(order.SaveControls(nullptr));
    EXPECT_FALSE(order.LoadControls(nullptr));
}

TEST_P(HeaderFields, AFieldThatRefusesItsValueIsNamed) {
    // A check box cannot show "5": the load names the field and goes on.
    Add(3, "Remark");
    ControlItem* linkMan = Add(0, "LinkMan");
    ControlItem* paid = Add(1, "RealSFMoney");  // has no text box to write into
    order.Remark = "5";
    order.LinkMan = "王老师";
    order.RealSFMoney = M("20");
    // One answer is enough for two refused fields, since the load collects the names and asks once
    // at the end.
    prompts.ThenButton(Ui::Answer::Ok);
    // A load with refused fields still returns true. A save, further down, returns false and stops
    // at the field.
    EXPECT_TRUE(order.LoadControls(&host.items));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, "字段【Remark、RealSFMoney" + kRefusedTail);
    EXPECT_EQ(linkMan->Text(), "王老师");
    EXPECT_EQ(paid->Text(), "");

    // An amount beyond the money range stops the save at its field.
    FormHost form;
    // Cess comes first, so the text in Remark shows whether the save went on after the refusal.
    TextFields(form, {{"Cess", "1e30"}, {"Remark", "不应到达"}});
    clsOrder o;
    o.Cess = M("13");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(o.SaveControls(&form.items));
    EXPECT_EQ(prompts.Asked().back().text, "字段【Cess" + kRefusedTail);
    EXPECT_EQ(o.Cess, M("13"));
    EXPECT_EQ(o.Remark, "");
}

TEST_P(HeaderFields, TheBillWindowsDoorsGuardAgainstAMissingSide) {
    ControlItem* remark = Add(0, "Remark");
    order.Remark = "备";
    mdlJxc::SerialOrderControls(&host.items, &order);
    EXPECT_EQ(remark->Text(), "备");
    // With either side missing the call simply returns; there is no result to check, and the test
    // passes if it does not crash.
    mdlJxc::SerialOrderControls(nullptr, &order);
    mdlJxc::SerialOrderControls(&host.items, nullptr);
    // Typed before the call without a form, so the bill keeping its old remark shows that nothing
    // was copied.
    remark->SetText("改");
    EXPECT_FALSE(mdlJxc::SaveOrderControls(nullptr, &order));
    EXPECT_EQ(order.Remark, "备");
    EXPECT_FALSE(mdlJxc::SaveOrderControls(&host.items, nullptr));
    EXPECT_TRUE(mdlJxc::SaveOrderControls(&host.items, &order));
    EXPECT_EQ(order.Remark, "改");
    EXPECT_TRUE(order.SerilaControl(false, &host.items));
}

OSTREL_ON_EVERY_ENGINE(HeaderFields);

TEST(RelOrderCaption, CaptionAndOfferByBillType) {
    struct Case {
        int type;
        const char* caption;
        bool offered;
    };
    // The caption and the result are independent. Types 1, 4, 5 and 7 get a caption but no offer,
    // while 51 is offered and keeps the title it came with. Type 61 has neither.
    for (const Case& c : {Case{1, "引用相关订单", false}, Case{2, "引用销售报价单", true}, Case{48, "引用销售报价单", true},
                          Case{4, "引用物资需求单", false}, Case{5, "引用物资需求单", false},
                          Case{7, "引用以往物资需求单", false}, Case{31, "引用采购订单", true},
                          Case{33, "引用采购收货单", true}, Case{71, "引用采购收货单", true}, Case{101, "引用采购收货单", true},
                          Case{41, "引用销售订单", true}, Case{42, "引用销售出库单", true}, Case{81, "引用销售出库单", true},
                          Case{45, "引用代销单", true}, Case{51, "原标题", true}, Case{61, "原标题", false}}) {
        // Passed by reference and overwritten, so it is set afresh for each case to show which
        // types leave it alone.
        QString caption = QStringLiteral("原标题");
        EXPECT_EQ(mdlJxc::GetRelOrderCaption(c.type, caption), c.offered) << c.type;
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.type;
    }
}

}  // namespace
