// Focus loading and the Enter key: the gross total, lookups that find their
// row, and the member discount kinds that follow the card kind.
#include "forms/FormHost.h"
#include "core/DbGlobals.h"
#include "formbind/FieldFocus.h"
#include "forms/Controls.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Builds bare fields on a FormHost, passes a key to FieldKeyPressLookup or a focus to
// LoadFieldListOnFocus, and checks the texts, focus and enabled states that result. Text adds one
// control whose name and caption are both the given code, then looks it up again by that code to
// set its text. The FieldLookup tests connect gDbAdo to a fresh database first, while the gross
// total test runs on the fields alone. Lookups and lists find related fields by code in the same
// host, so a test decides what a handler can reach by which fields it adds.
ControlItem* Text(FormHost& host, const QString& code, const QString& text, int kind = CtrlKind::TextBox) {
    host.items.AddCtrl(kind, code, code, 0, 0, 1000, 300);
    ControlItem* f = host.items.GetItem(code);
    f->SetText(text);
    return f;
}

TEST(FieldKeys, EnterInTheRateOrTheNetAmountRecomputesTheGrossTotal) {
    // A net amount of 100 at rate 17 gives 117. An empty rate counts as zero, so the total is then
    // the net amount itself.
    for (const auto& [rate, expected] : std::vector<std::pair<QString, QString>>{{"17", "117"}, {"", "100"}}) {
        FormHost host;
        Text(host, "SumNoTax", "100");
        ControlItem* cess = Text(host, "Cess", rate);
        ControlItem* total = Text(host, "TotalPrice", "");
        int key = 13;
        mdlControl::FieldKeyPressLookup(host.items, *cess, key);
        EXPECT_EQ(total->Text(), expected);
        // Key 9 is Tab. The total is cleared first, so that it staying empty proves that Enter
        // (13) recomputes and Tab does not.
        key = 9;
        total->SetText("");
        mdlControl::FieldKeyPressLookup(host.items, *cess, key);
        EXPECT_EQ(total->Text(), "");
    }
    // With no SumNoTax field on the form there is nothing to compute from, and the total must keep
    // its 5.
    FormHost alone;
    ControlItem* cess = Text(alone, "Cess", "17");
    ControlItem* total = Text(alone, "TotalPrice", "5");
    int key = 13;
    mdlControl::FieldKeyPressLookup(alone.items, *cess, key);
    EXPECT_EQ(total->Text(), "5");
}

class FieldLookup : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table RS_Employee (ID Long, Code Text(20), Name Text(20), GroupID Long)"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into RS_Employee Values (1, 'E01', '张三', 0)"));
        ASSERT_TRUE(db->ExecuteSql("Create Table Pub_Vender (ID Long, Code Text(20), Name Text(20), GroupID Long, "
                                   "CorpBankNumber Text(30), CorpBankName Text(30))"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into Pub_Vender Values (1, 'V01', '新华书店', 0, '6222', '工行')"));
        ASSERT_TRUE(db->ExecuteSql("Create Table Mem_YHType (ID Long, YHType Long, OrderNo Long, Name Text(20))"));
        // The two kinds differ in YHType, 1 and 3, so the stored-value card can be seen to list
        // the first and leave out the second.
        ASSERT_TRUE(db->ExecuteSql("Insert Into Mem_YHType Values (1, 1, 1, '九折'), (2, 3, 2, '十次')"));
        gDbAdo = db.Connect();
    }
    // Runs before the db member is destroyed, so the global connection does not outlive its
    // database.
    void TearDown() override { gDbAdo.reset(); }
    TestDb::FreshDb db{GetParam()};
};

TEST_P(FieldLookup, AFoundCodeStaysAndAnExactNameMovesOnWithoutBankFields) {
    FormHost host;
    // Qt reports a focus widget only for the active window, so the window is shown and activated
    // before focus is checked.
    host.window.show();
    QApplication::setActiveWindow(&host.window);
    ControlItem* emp = Text(host, "EmpMan", "E01");
    ControlItem* vender = Text(host, "Vender", "新华书店");
    ControlItem* bank = Text(host, "SKCode", "");
    int key = 13;
    emp->SetFocus();
    mdlControl::FieldKeyPressLookup(host.items, *emp, key);
    EXPECT_EQ(emp->Text(), "E01");
    EXPECT_EQ(QApplication::focusWidget(), emp->mCtrl);
    vender->SetFocus();
    // The text equals the vender's whole name, so it stays and focus leaves the field. SKCode
    // stays empty although the row holds bank number 6222.
    mdlControl::FieldKeyPressLookup(host.items, *vender, key);
    EXPECT_EQ(vender->Text(), "新华书店");
    EXPECT_NE(QApplication::focusWidget(), vender->mCtrl);
    EXPECT_EQ(bank->Text(), "");
}

TEST_P(FieldLookup, DiscountKindsFollowTheCardKind) {
    FormHost host;
    ControlItem* card = Text(host, "MemCardType", "", CtrlKind::ComboBox);
    for (const char* kind : {"折扣卡", "储值卡"}) FormCtrl::AddItem(*card->cmbBox, QString::fromUtf8(kind));
    ControlItem* kinds = Text(host, "YHType", "", CtrlKind::ComboBox);
    ControlItem* pwd = Text(host, "pwd", "");
    FormCtrl::SetListIndex(*card->cmbBox, 0);
    mdlControl::LoadFieldListOnFocus(host.items, *kinds, 0);
    EXPECT_EQ(kinds->cmbBox->count(), 0);
    EXPECT_FALSE(kinds->Enabled());
    EXPECT_FALSE(pwd->Enabled());
    // The same list is loaded again after the card kind changes, so this also shows that a
    // disabled kind list and password come back to life.
    FormCtrl::SetListIndex(*card->cmbBox, 1);
    mdlControl::LoadFieldListOnFocus(host.items, *kinds, 0);
    ASSERT_EQ(kinds->cmbBox->count(), 1);
    EXPECT_EQ(kinds->cmbBox->itemText(0), "九折");
    EXPECT_TRUE(kinds->Enabled());
    EXPECT_TRUE(pwd->Enabled());

    // This form has no province field, so the city list stays empty and is not marked as loaded.
    ControlItem* city = Text(host, "CorpCity", "", CtrlKind::ComboBox);
    mdlControl::LoadFieldListOnFocus(host.items, *city, 0);
    EXPECT_EQ(city->cmbBox->count(), 0);
    EXPECT_FALSE(city->IsLoadList);
}

OSTREL_ON_EVERY_ENGINE(FieldLookup);

}  // namespace
