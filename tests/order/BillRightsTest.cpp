// Each command of the bill window asks for its own rights: a user holding
// every right but one is refused exactly the commands that need that one.
#include "StoredBillFixture.h"
#include "core/AppInfo.h"
#include "support/TestRights.h"
#include "users/mdlPermission.h"

#include <functional>
#include <set>

namespace {

// Nothing here saves a bill for its own sake. A command runs in a freshly built window, and the
// test looks solely at whether the denial text was among the messages asked.
class BillRightsTest : public StoredBillTest {
protected:
    static constexpr int kSaleCommand = 1084;
    const QString kStoredSale = QStringLiteral("XS20261122001");

    // A new sale ready to be saved.
    std::unique_ptr<dlgOrder> NewSale() {
        auto w = Window(41);
        w->SetMsgID(kSaleCommand);
        Field(*w, "Customer", QStringLiteral("文三路小学"));
        Field(*w, "OutCK", QStringLiteral("门市库"));
        Add(*w, kWeiCheng, "1");
        return w;
    }
    std::unique_ptr<dlgOrder> StoredSale() {
        // One stored bill serves many passes of the loop, so both flags are set back to 0 before
        // the window loads it again.
        Exec("Update JXC_IOCK Set CheckFlag=0, FlagE=0 Where Code='" + kStoredSale + "'");
        auto w = Stored(41, kStoredSale);
        w->SetMsgID(kSaleCommand);
        return w;
    }
};

TEST_P(BillRightsTest, EachCommandIsRefusedExactlyTheRightItNeeds) {
    struct Command {
        const char* name;
        bool stored;
        std::set<int> needs;
        std::function<void(dlgOrder&)> run;
    };
    // needs holds the rights whose absence must refuse the command. 保存并新增 on a stored bill lists 2
    // and 3, so losing either one is enough.
    const Command commands[] = {
        {"新增", true, {2}, [](dlgOrder& w) { w.ProcOrder(2, true); }},
        {"保存 新单据", false, {2}, [](dlgOrder& w) { w.ProcSaveOrder(false); }},
        {"保存并新增 新单据", false, {2}, [](dlgOrder& w) { w.ProcSaveOrder(true); }},
        {"保存 已存单据", true, {3}, [](dlgOrder& w) { w.ProcSaveOrder(false); }},
        {"保存并新增 已存单据", true, {2, 3}, [](dlgOrder& w) { w.ProcSaveOrder(true); }},
        {"删除", true, {4}, [](dlgOrder& w) { w.ProcOrder(4, true); }},
        {"作废", true, {4}, [](dlgOrder& w) { w.ProcOrder(9, true); }},
        {"审核", true, {5}, [](dlgOrder& w) { w.ProcAudit(1); }},
        {"执行", true, {6}, [](dlgOrder& w) { w.ProcExecute(1); }},
        {"打印", true, {7}, [](dlgOrder& w) { w.ProcPrintPreview(0, 0, 0, 0); }},
    };
    const QString denied = mdlSystem::OperDeniedMessage();
    // A permitted print stops at the missing template, before any preview.
    const QString templates = gDftPathRpt;
    gDftPathRpt = QStringLiteral("/no-such-report-folder");
    for (const Command& c : commands) {
        // Runs through 0, 2, 3, 4, 5, 6, 7. The pass with 0 denies nothing and shows that no
        // command is refused to a user with full rights.
        for (int missing = 0; missing <= 7; missing = missing == 0 ? 2 : missing + 1) {
            SCOPED_TRACE(testing::Message() << c.name << " without right " << missing);
            gPermDict = PermDictionary{};
            // The window is built before the right is taken away. Opening a new bill without right
            // 2 is itself refused, as the next test shows, and would leave no order to run the
            // command on.
            auto w = c.stored ? StoredSale() : NewSale();
            if (missing > 0) TestRights::Deny(kSaleCommand, missing);
            // Whatever a permitted command asks or says is answered with cancel.
            Ui::PromptScript lenient([](const QString&) {});
            c.run(*w);
            // Checks both directions: 删除 must show the denial when 4 is missing and must not show
            // it for 0, 2, 3, 5, 6 or 7.
            EXPECT_EQ(lenient.AskedTexts().contains(denied), c.needs.count(missing) == 1);
        }
    }
    gDftPathRpt = templates;
    gPermDict = PermDictionary{};
}

TEST_P(BillRightsTest, WithoutTheAddRightANewWindowShowsNoBillAndSavesNone) {
    const int bills = Count("JXC_IOCK");
    // Denied under id 0 and before Window(41), since this window is not given an id through
    // SetMsgID.
    TestRights::Deny(0, 2);
    prompts.ThenButton(Ui::Answer::Ok);
    auto w = Window(41);
    EXPECT_EQ(prompts.AskedTexts().last(), mdlSystem::OperDeniedMessage());
    EXPECT_FALSE(w->mOrder);
    EXPECT_FALSE(w->ProcSaveOrder(false));
    EXPECT_EQ(Count("JXC_IOCK"), bills);
    gPermDict = PermDictionary{};
}

OSTREL_ON_EVERY_ENGINE(BillRightsTest);

}  // namespace
