// Two bill windows on one stored sale, each on a connection of its own as
// two workstations have: what one stored (an audit, a change, a reversal) is
// never undone by the other's copy loaded before it. The stale window is
// told what happened and who did it, keeps its input, and the stored bill
// stays as the first one left it.
#include "StoredBillFixture.h"
#include "support/OtherSession.h"

#include <functional>

namespace {

class StaleWindowTest : public StoredBillTest {
protected:
    void SetUp() override {
        StoredBillTest::SetUp();
        if (HasFatalFailure()) return;
        other_ = std::make_unique<OtherSession>(shop.Connect(), QStringLiteral("李四"));
        // A stored, unaudited sale of 2 活着 from the counter.
        auto w = Window(41);
        Field(*w, "Customer", QStringLiteral("文三路小学"));
        Field(*w, "OutCK", QStringLiteral("门市库"));
        Add(*w, kHuoZhe, "2");
        Ok();
        ASSERT_TRUE(w->ProcSaveOrder(false));
        code = w->mOrder->Code;
    }
    void TearDown() override {
        other_.reset();
        StoredBillTest::TearDown();
    }
    // The other workstation: 李四 on the second connection.
    void AtTheOther(const std::function<void()>& act) { other_->Run(act); }
    std::unique_ptr<dlgOrder> OtherWindow() {
        std::unique_ptr<dlgOrder> w;
        AtTheOther([&] { w = Stored(41, code); });
        return w;
    }
    QString Stock() {
        return Text("Select Amount From JXC_CKCJB Where CKName='门市库' And CLCode='" + kHuoZhe + "'");
    }
    QString Where() const { return " Where Code='" + code + "'"; }
    QString OfBill() const { return " Where BillCode='" + code + "'"; }

    std::unique_ptr<OtherSession> other_;
    QString code;
};

TEST_P(StaleWindowTest, AnAuditMadeElsewhereRefusesTheOlderWindowsSaveAndDelete) {
    auto mine = Stored(41, code);
    auto other = OtherWindow();
    AtTheOther([&] {
        Ok();
        other->ProcAudit(1);
    });
    ASSERT_EQ(Text("Select CheckFlag From JXC_IOCK" + Where()), "1");
    const QString before = Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"});

    Add(*mine, kWeiCheng, "1");
    Ok();
    EXPECT_FALSE(mine->ProcSaveOrder(false));
    EXPECT_EQ(prompts.AskedTexts().last(), "单据已被[李四]审核，请按刷新读取已保存的单据后再操作");
    EXPECT_EQ(Lines(*mine), 2) << "the window keeps its input";

    prompts.ThenButton(Ui::Answer::Yes);
    Ok();
    mine->ProcOrder(4, true);
    EXPECT_EQ(prompts.AskedTexts().last(), "单据已被[李四]审核，请按刷新读取已保存的单据后再操作");
    EXPECT_EQ(Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"}), before);
    EXPECT_EQ(Text("Select AuthMan From JXC_IOCK" + Where()), "李四");

    // 刷新 replaces the refused input with the stored, audited bill.
    EXPECT_EQ(Lines(*mine), 2);
    mine->tbrTop_ButtonClick(mine->TopButton("Refresh"));
    EXPECT_EQ(Lines(*mine), 1);
    EXPECT_EQ(mine->mOrder->CheckFlag, 1);
    EXPECT_FALSE(mine->mbChanged);
}

TEST_P(StaleWindowTest, TheSecondOfTwoEditsIsRefusedAndTheFirstStays) {
    auto mine = Stored(41, code);
    auto other = OtherWindow();
    Add(*mine, kWeiCheng, "1");
    Ok();
    ASSERT_TRUE(mine->ProcSaveOrder(false));
    const QString before = Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"});
    const QString stock = Stock();

    AtTheOther([&] {
        Add(*other, kPingFan, "1");
        Ok();
        EXPECT_FALSE(other->ProcSaveOrder(false));
    });
    EXPECT_EQ(prompts.AskedTexts().last(), "单据已被[张三]修改，请按刷新读取已保存的单据后再操作");
    EXPECT_EQ(Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"}), before);
    EXPECT_EQ(Count("JXC_IOCKCJB" + OfBill() + " And CLCode='" + kWeiCheng + "'"), 1);
    EXPECT_EQ(Count("JXC_IOCKCJB" + OfBill() + " And CLCode='" + kPingFan + "'"), 0);
    EXPECT_EQ(Stock(), stock);

    // After 刷新 the other window holds the stored lines and saves its change.
    AtTheOther([&] {
        other->tbrTop_ButtonClick(other->TopButton("Refresh"));
        EXPECT_EQ(Count("JXC_IOCKCJB" + OfBill()), Lines(*other));
        Add(*other, kPingFan, "1");
        Ok();
        EXPECT_TRUE(other->ProcSaveOrder(false));
    });
    EXPECT_EQ(Count("JXC_IOCKCJB" + OfBill() + " And CLCode='" + kWeiCheng + "'"), 1);
    EXPECT_EQ(Count("JXC_IOCKCJB" + OfBill() + " And CLCode='" + kPingFan + "'"), 1);
    mine = Stored(41, code);

    // The window that saved goes on saving: its copy is the stored one.
    mdlMtl::RowMtl(*mine->grdPage, 2)->SetAmount(M("3"));
    mine->CalcOrderMtlPrice();
    Ok();
    EXPECT_TRUE(mine->ProcSaveOrder(false));
    EXPECT_EQ(prompts.AskedTexts().last(), "保存或修改单据成功！");
}

// Voiding, auditing and reversing from a copy older than the stored bill
// are refused the same way, each naming what the other did.
TEST_P(StaleWindowTest, VoidAuditAndReversalFromAnOlderCopyAreRefused) {
    auto mine = Stored(41, code);
    auto other = OtherWindow();
    mdlMtl::RowMtl(*mine->grdPage, 1)->SetAmount(M("1"));
    mine->CalcOrderMtlPrice();
    Ok();
    ASSERT_TRUE(mine->ProcSaveOrder(false));
    const QString before = Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"});

    AtTheOther([&] {
        prompts.ThenButton(Ui::Answer::Yes);
        Ok();
        other->ProcOrder(9, true);
        EXPECT_EQ(prompts.AskedTexts().last(), "单据已被[张三]修改，请按刷新读取已保存的单据后再操作");
        Ok();
        other->ProcAudit(1);
        EXPECT_EQ(prompts.AskedTexts().last(), "单据已被[张三]修改，请按刷新读取已保存的单据后再操作");
    });
    EXPECT_EQ(Snapshot({"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"}), before);

    // Both reopened and audited; one reverses the audit, the other's reversal is refused.
    mine = Stored(41, code);
    Ok();
    mine->ProcAudit(1);
    other = OtherWindow();
    Ok();
    mine->ProcAudit(0);
    EXPECT_EQ(prompts.AskedTexts().last(), "单据反审核成功！");
    AtTheOther([&] {
        Ok();
        other->ProcAudit(0);
    });
    EXPECT_EQ(prompts.AskedTexts().last(), "单据已被[张三]反审核，请按刷新读取已保存的单据后再操作");
    EXPECT_EQ(Text("Select CheckFlag From JXC_IOCK" + Where()), "0");
    EXPECT_EQ(Text("Select EditMan From JXC_IOCK" + Where()), "张三");
}

OSTREL_ON_EVERY_ENGINE(StaleWindowTest);

}  // namespace
