// The bill window's top toolbars: each button key runs its command, the
// drop-down entries execute, generate follow-up bills and choose the
// confidential columns, and the administrator-only commands refuse others.
#include "PrintFixture.h"
#include "core/mdlParmSet.h"
#include "dialogs/dlgInput.h"
#include "order/OrderCommands.h"
#include "platform/report/PrintJob.h"
#include "shell/WindowRequest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QMenu>

namespace {

class CommandsTest : public PrintTest {
protected:
    // The base fixture is set up first, then both captions are fixed, because the audit test
    // compares the button's text with exactly these words.
    void SetUp() override {
        PrintTest::SetUp();
        gAuditCaption = QStringLiteral("审核");
        gUnAuditCaption = QStringLiteral("反审");
    }
    // Looks the button up by key and hands it to the handler itself, so the toolbar's signal
    // connection is not exercised.
    void Click(dlgOrder& w, const char* key) { w.tbrTop_ButtonClick(w.TopBarButton(QString::fromLatin1(key))); }
    int Bills(int orderType) {
        return gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCK Where OrderType=%1").arg(orderType)).toInt();
    }
    // The bill windows a command opened, besides the test's own.
    static void CloseBillWindows(const QWidget* own) {
        // The test's own window is left out because a unique_ptr owns it and would delete it a
        // second time. Child widgets are not in this list, only top-level ones.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != own && top->objectName() == QStringLiteral("dlgOrder")) top->deleteLater();
        // deleteLater only posts an event, and no event loop runs here to deliver it. Sending the
        // deferred deletes now destroys the windows before the test ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QString denied = QStringLiteral("没有对该操作的权限");
};

TEST(FollowUpKeys, NameTheBillTypeTheyGenerate) {
    // The keys are written in mixed case on purpose, as the lookup ignores case. Entries that
    // generate no bill, and the empty key, give 0.
    const std::pair<const char*, int> cases[] = {{"buildcgrkd", 31}, {"BuildXSCKD", 41}, {"buildcklld", 51},
                                                 {"buildscddtocgdd", 1}, {"buildcgthd", 33}, {"buildxsthd", 42},
                                                 {"SelYSD", 0},  {"FinishWork", 0},  {"", 0}};
    for (const auto& [key, type] : cases) EXPECT_EQ(OrderCommands::FollowUpTarget(key), type) << key;
}

TEST_P(CommandsTest, EachBillTypeOffersItsFollowUpAfterTheExecuteEntries) {
    const struct {
        int type;
        const char* key;
    } cases[] = {{1, "buildcgrkd"}, {2, "buildxsckd"}, {31, "buildcgthd"}, {41, "buildxsthd"}};
    for (const auto& c : cases) {
        auto w = Window(c.type);
        QStringList keys;
        for (QAction* a : w->TopButton("Oper")->menu()->actions())
            if (!a->isSeparator()) keys << a->objectName();
        EXPECT_EQ(keys, (QStringList{"Exec", "UnExec", "ExecF", "UnExecF", c.key, "usualAdd", "usualSave", "usualAudit",
                                     "usualPrintPreview"}))
            << c.type;
    }
}

TEST_P(CommandsTest, AFollowUpBillNeedsTheAddRightOfItsOwnCommand) {
    auto w = Sale();
    // Counted before the refused attempt, so the same number serves both halves: unchanged after
    // the refusal, one more after the permitted run.
    const int returns = Bills(42);
    Deny(1086, 2);  // 销售退货单
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrTop_ButtonMenuClick("buildxsthd");
    EXPECT_TRUE(prompts.Asked().back().text.contains(denied));
    EXPECT_EQ(Bills(42), returns);

    // A fresh dictionary drops the denial of 1086. The flag is set by hand again because the new
    // object brings its own default.
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    // A second script takes the new bill's prompts. Four answers are an upper allowance, and no
    // check depends on how many are used.
    Ui::PromptScript lenient;  // the new bill's window may tell what is left to complete
    for (int i = 0; i < 4; ++i) lenient.ThenButton(Ui::Answer::Ok);
    w->tbrTop_ButtonMenuClick("BUILDXSTHD");
    EXPECT_EQ(Bills(42), returns + 1);
    // The return keeps the sale's code in OldCode, which shows that it was generated from this
    // sale and is not just another bill of type 42.
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From JXC_IOCK Where OrderType=42 And OldCode='" + kSale + "'").toInt(), 1);
    CloseBillWindows(w.get());
}

TEST_P(CommandsTest, TheCategoryListsNeedTheirCommandAndBothUserManagementCommands) {
    std::vector<mdlNav::WindowRequest> opened;
    mdlNav::WindowOpenerScope capture([&](const mdlNav::WindowRequest& r) { opened.push_back(r); });
    auto w = Window(41);
    // Each round starts from fresh rights and denies a single command, so every one of the three
    // is shown to be enough by itself to refuse. Without the reset, the denials would pile up and
    // the later rounds would prove nothing.
    for (int command : {1246, 1249, 1073}) {
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        Deny(command, 1);
        prompts.ThenButton(Ui::Answer::Ok);
        Click(*w, "Set");
        EXPECT_TRUE(prompts.Asked().back().text.contains(denied)) << command;
    }
    EXPECT_TRUE(opened.empty());
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    Click(*w, "Set");
    // Asserted rather than expected, because the next lines index into the list. The single entry
    // also confirms that the three refused rounds requested no window.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, "dlgTypeSet");
    EXPECT_EQ(opened[0].Arg("Init", 2).toString(), "Pub_TypeDetail");
    // The layout designer is asked for with the bill type's row.
    Click(*w, "Design");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].window, "dlgDBStyle");
    EXPECT_TRUE(opened[1].modal);
    EXPECT_EQ(opened[1].Arg("Init", 0).toInt(), 41);
    EXPECT_EQ(opened[1].Arg("Init", 2).toString(), "OrderDftRpt");
    EXPECT_TRUE(w->TopBarButton("Set")->isEnabled()) << "enabled again after its command";
}

TEST_P(CommandsTest, PrintingAChangedBillSavesFirstAndAFailedSavePrintsNothing) {
    auto w = Window(41);  // a new bill without lines
    // Marks the bill as changed so that printing has to save first. The bill has no customer, so
    // that save is refused and the print stops with it.
    w->mbChanged = true;
    prompts.ThenButton(Ui::Answer::Ok);
    Click(*w, "PrintPreview");  // no frmPreview is scripted: none may show
    EXPECT_EQ(prompts.Asked().back().text, QStringLiteral("请选择客户！"));  // the save tells why it refused
    // The export asks first; No ends it.
    prompts.ThenButton(Ui::Answer::No);
    Click(*w, "Excel");
    EXPECT_EQ(prompts.Asked().back().text, QStringLiteral("单据已经改变，需先保存修改才能打印，是否保存当前单据?"));
    // No answer is left over, so the export really asked its question and took the No.
    EXPECT_EQ(prompts.Pending(), 0u);
    EXPECT_TRUE(w->TopBarButton("Excel")->isEnabled());
}

TEST_P(CommandsTest, PrintButtonsKeepTheirOptionsAndPrintDirectSkipsThePreview) {
    auto w = Sale();
    w->chkPriintDirect->setChecked(false);
    w->chkMergeCode->setChecked(true);
    modals.On<frmPreview>([](frmPreview& p) {
        EXPECT_EQ(PageTexts(p.Pages()).filter(QStringLiteral("围城")).size(), 1);  // merged: one line per goods
        p.accept();
    });
    Click(*w, "PrintPreview");
    // The two boxes end up in the window's fields as 1 and 0, so the choice made before the click
    // is the one the print used.
    EXPECT_EQ(w->mlngMergeCode, 1);
    EXPECT_EQ(w->mlngPrintDirect, 0);
    // "直接打印" goes to the printer without a preview, whatever the box says;
    // with no printer known on this workstation it asks once through the
    // print dialog, and a cancelled dialog prints nothing and says nothing.
    const size_t asked = prompts.Asked().size();
    modals.Cancel(QString::fromLatin1(Report::kPrintDialogName));
    w->TopMenuItem("PrintDirect")->trigger();
    EXPECT_EQ(prompts.Asked().size(), asked);
}

TEST_P(CommandsTest, AuditFollowsTheCaptionAndDeleteVoidsUnderDelState) {
    auto w = Sale();
    // The sale comes already audited, so the button offers the reverse and the same Audit key
    // takes the audit back. CheckFlag 0 below confirms it in the database.
    ASSERT_EQ(w->TopButton("Audit")->text(), QStringLiteral("反审"));
    prompts.ThenButton(Ui::Answer::Ok);
    Click(*w, "Audit");
    EXPECT_EQ(prompts.Asked().back().text, QStringLiteral("单据反审核成功！"));
    EXPECT_EQ(w->TopButton("Audit")->text(), QStringLiteral("审核"));
    EXPECT_EQ(gDbAdo->Scalar("Select CheckFlag From JXC_IOCK Where Code='" + kSale + "'").toInt(), 0);

    // Set before the second window is made, whose delete button then reads as voiding.
    gDelState = 1;
    auto voiding = Sale();
    ASSERT_EQ(voiding->TopButton("Delete")->text(), QStringLiteral("作废"));
    prompts.ThenButton(Ui::Answer::No);
    Click(*voiding, "Delete");
    // The void path's own refusal: the sale has its receipt.
    EXPECT_TRUE(prompts.Asked().back().text.startsWith(QStringLiteral("该单据已被引用，无法作废！")));
}

TEST_P(CommandsTest, OkSavesAndHidesTheModalWindow) {
    // The second argument makes the window modal, and it must be shown before the OK button can
    // count as visible.
    auto w = Window(41, 1);
    w->show();
    ASSERT_TRUE(w->TopButton("OK")->isVisible());
    // Customer, warehouse and one scanned line give the save what it needs. Without the customer
    // it would be refused, as in the printing test.
    w->mCtrlItems->GetItem("Customer")->SetText(QStringLiteral("文三路小学"));
    w->mCtrlItems->GetItem("OutCK")->SetText(QStringLiteral("门市库"));
    Scan(*w, kWeiCheng);
    Ui::PromptScript lenient;  // the save's own notes
    for (int i = 0; i < 3; ++i) lenient.ThenButton(Ui::Answer::Ok);
    Click(*w, "OK");
    EXPECT_EQ(w->mlngResult, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From JXC_IOCK Where Code='" + w->mOrder->Code + "'").toInt(), 1);
}

TEST_P(CommandsTest, ConfidentialColumnsAreChosenByAnAdministratorAndKeptOnOk) {
    auto w = Window(41);
    const QString code = QStringLiteral("fieldcrypt%1").arg(w->mlngGridTypeC);
    // The stored parameter and the window's own copy start out equal, so a cancelled dialog can be
    // told from one that wrote something.
    mdlSystem::SetParmValue(code, "CostPrice|");
    w->mstrCryptFields = "CostPrice|";
    modals.Cancel("dlgInput");
    w->tbrTop_ButtonMenuClick("SetCryptField");
    EXPECT_EQ(w->mstrCryptFields, "CostPrice|");
    modals.On<dlgInput>([](dlgInput& d) {
        for (int i = 0; i < d.lstBox->count(); ++i) {
            QListWidgetItem* item = d.lstBox->item(i);
            // Each entry begins with its column key and a bar. Matching the bar as well keeps a
            // longer key with the same beginning from being taken. All other entries are cleared,
            // so CostPrice drops out of the list.
            const bool wanted = item->text().startsWith("OriginPrice|") || item->text().startsWith("Remark|");
            item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
            item->setSelected(wanted);
        }
        d.cmdOK->click();
    });
    w->tbrTop_ButtonMenuClick("setcryptfield");
    // The list ends in a bar, as in "CostPrice|", which splits into the key and an empty part.
    // Skipping empty parts leaves just the two keys.
    EXPECT_EQ(w->mstrCryptFields.split('|', Qt::SkipEmptyParts), (QStringList{"OriginPrice", "Remark"}));
    EXPECT_EQ(mdlSystem::GetParmValue(code, {}).toString(), w->mstrCryptFields);
    Deny(1073, 1);
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrTop_ButtonMenuClick("setcryptfield");  // no dialog is scripted: none may show
    EXPECT_TRUE(prompts.Asked().back().text.contains(denied));
}

TEST_P(CommandsTest, TheUnitListIsFilledOnItsFirstFocusOnly) {
    auto w = Window(41);
    ASSERT_EQ(w->cmbUnit->count(), 0);
    QFocusEvent in(QEvent::FocusIn);
    // Sent straight to the box, so the handler runs at once and the window needs neither to be
    // shown nor to have the real focus.
    QCoreApplication::sendEvent(w->cmbUnit, &in);
    const int units = w->cmbUnit->count();
    EXPECT_GT(units, 0);
    // An extra entry reveals a second filling. With 10 units the count must stay at 11; clearing
    // and refilling would give 10, and appending again would give 21.
    w->cmbUnit->addItem(QStringLiteral("自加"));
    QCoreApplication::sendEvent(w->cmbUnit, &in);
    EXPECT_EQ(w->cmbUnit->count(), units + 1);
}

OSTREL_ON_EVERY_ENGINE(CommandsTest);

}  // namespace
