// The demo member list's 缴费记录 tab: a payment entered in its 会员缴费
// form raises the member's balance and points in the list at once, deleting
// it takes them back, and a payment whose recalculation fails is neither
// kept nor deleted.
#include "recordlist/ListFixture.h"

#include "editions/AfterSaveRows.h"
#include "forms/ControlItem.h"
#include "platform/db/DbLink.h"
#include "records/dlgInputEx.h"
#include "support/TestModals.h"
#include "support/TestRights.h"

#include <QTabWidget>

namespace {

class MemberPaymentWindowTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        if (HasFatalFailure()) return;
        Recalc::RegisterAfterSave();
        Loaded(3, [](dlgCustomer& w) { w.SetLoadAll(1); });
        // 冯思琪 (M0003) came with 300 on her card and 300 points.
        const int row = Column("Code").indexOf("M0003") + window->grdPage->FixedRows();
        ASSERT_GE(row, window->grdPage->FixedRows());
        window->grdPage->SetRow(row);
        window->TabPropM->setCurrentIndex(1);
        window->TabPropEx->setCurrentIndex(1);
        ASSERT_EQ(window->TabPropEx->tabText(1), "缴费记录");
    }
    double Shown(const char* key) {
        return Column(QLatin1String(key)).value(window->grdPage->Row() - window->grdPage->FixedRows()).toDouble();
    }
    // The tab's row of the payment of that amount; -1 when it shows none.
    int PaymentRow(double amount) const {
        const int c = window->grdProp->ColIndex("JFValue");
        for (int r = window->grdProp->FixedRows(); c >= 0 && r < window->grdProp->Rows(); ++r)
            if (window->grdProp->TextMatrix(r, c).toDouble() == amount) return r;
        return -1;
    }
    // 增加 on the tab, 200 with 20 points typed into the form, 保存.
    void Pay(bool saved) {
        TestModals modals;
        modals.On<dlgInputEx>([saved](dlgInputEx& d) {
            EXPECT_EQ(d.windowTitle(), "会员缴费_增加");
            EXPECT_TRUE(d.Field("Code")->Text().startsWith("CZ"));
            d.Field("JFValue")->SetText("200");
            d.Field("JF")->SetText("20");
            EXPECT_EQ(d.SaveData(true), saved);
            if (!saved) static_cast<QDialog&>(d).reject();
        });
        window->tbrPropEx_ButtonClick("Add");
    }
    Ui::PromptScript prompts = StrictPrompts();
};

TEST_P(MemberPaymentWindowTest, APaymentRaisesTheBalanceInTheListAndItsDeletionTakesItBack) {
    EXPECT_EQ(Shown("TotalJE"), 300);
    Pay(true);
    EXPECT_EQ(Shown("TotalJE"), 500);
    EXPECT_EQ(Shown("TotalJF"), 320);
    EXPECT_EQ(Count("Select Count(*) From Mem_Pay Where ObjID=3"), 2);
    const int row = PaymentRow(200);
    ASSERT_GE(row, window->grdProp->FixedRows());

    window->resize(1100, 620);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Picture("member-payment"));

    window->grdProp->Select(row, 1);
    prompts.ThenButton(Ui::Answer::Yes);
    window->tbrPropEx_ButtonClick("Delete");
    EXPECT_EQ(Shown("TotalJE"), 300);
    EXPECT_EQ(Shown("TotalJF"), 300);
    EXPECT_EQ(Count("Select Count(*) From Mem_Pay Where ObjID=3"), 1);
}

TEST_P(MemberPaymentWindowTest, APaymentWhoseTotalsCannotFollowIsNeitherKeptNorDeleted) {
    ASSERT_TRUE(gDbAdo->ExecuteSql("Drop Table Hotel_SFB"));
    prompts.ThenButton(Ui::Answer::Ok);
    prompts.ThenButton(Ui::Answer::No);  // the form closed without saving again
    Pay(false);
    ASSERT_EQ(prompts.AskedTexts().size(), 2);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("保存失败：")) << prompts.AskedTexts()[0].toStdString();
    EXPECT_EQ(Count("Select Count(*) From Mem_Pay Where ObjID=3"), 1);
    EXPECT_EQ(Count("Select TotalJE From Member Where ID=3"), 300);

    // Deleting her payment cannot take the balance back: the payment stays.
    window->grdProp->Select(PaymentRow(300), 1);
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    window->tbrPropEx_ButtonClick("Delete");
    ASSERT_EQ(prompts.AskedTexts().size(), 4);
    EXPECT_TRUE(prompts.AskedTexts()[3].startsWith("删除失败，记录未作改动")) << prompts.AskedTexts()[3].toStdString();
    EXPECT_EQ(Count("Select Count(*) From Mem_Pay Where ObjID=3"), 1);
    EXPECT_GE(PaymentRow(300), window->grdProp->FixedRows());
    EXPECT_EQ(Shown("TotalJE"), 300);
}

// The tab's rights are the shipped role 会员缴费 (its grid 3106 + 10000).
TEST_P(MemberPaymentWindowTest, WithoutTheRightToAddNoFormOpens) {
    EXPECT_EQ(Count("Select Count(*) From Sys_Roles Where Code='13106' And Name='会员缴费'"), 1);
    TestRights::Deny(13106, 2);
    prompts.ThenButton(Ui::Answer::Ok);
    window->tbrPropEx_ButtonClick("Add");
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains("没有对该操作的权限")) << prompts.AskedTexts()[0].toStdString();
    EXPECT_EQ(Count("Select Count(*) From Mem_Pay Where ObjID=3"), 1);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(MemberPaymentWindowTest);
