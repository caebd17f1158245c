/*
 * Takes stored bills through their states in dlgOrder: showing, moving between them, auditing,
 * executing, reviewing and approving. A test usually puts flags or rows straight into the tables,
 * opens the bill with Stored, calls one Proc method and compares the window, the last prompt and
 * the table. Prompts must have their answers queued with Ok or ThenButton before the call that
 * raises them, and input dialogs are answered through TestModals. The signed-in user, the rights
 * in gPermDict and the settings are globals, so each change to them holds for the calls that
 * follow it. The last test saves, audits and reopens a bill as a user would.
 */
#include "StoredBillFixture.h"
#include "approval/frmAuthList.h"
#include "approval/mdlDocAuthAction.h"
#include "dialogs/dlgInput.h"
#include "support/TestModals.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

// Showing, moving between, auditing and reviewing the shop's stored bills.
class OrderStateTest : public StoredBillTest {
protected:
    // Denies the command's operations from the given one on.
    void Deny(int msgId, int from) {
        clsPerm p;
        p.UserID = gPermUserID;
        p.MsgID = msgId;
        // The string has 11 places, from - 1 granted ones and then dashes. Deny(id, 5) gives four
        // A and seven dashes, Deny(id, 3) two A and nine dashes; from must lie between 1 and 12,
        // or a count turns negative.
        p.PermString = QString(from - 1, u'A') + QString(12 - from, u'-');
        gPermDict.Put(p);
    }
    // Takes the Remark box as the sample for the header fields. If the layout has no such line
    // edit, the lines grid alone decides.
    static bool HeaderLocked(const dlgOrder& w) {
        ControlItem* remark = w.mCtrlItems->GetItem(QStringLiteral("Remark"));
        const auto* box = remark ? qobject_cast<QLineEdit*>(remark->mCtrl) : nullptr;
        return w.grdPage->Editable() == 0 && (!box || box->isReadOnly());
    }
};

// The caption joins two flags, but the lock does not follow from execution alone: a bill executed
// without audit opens unlocked, while an audited or a voided one, with FlagE at -1, opens locked.
TEST_P(OrderStateTest, AStoredBillShowsItsStateAndLockFromItsFlags) {
    struct Case {
        int check, flagE;
        const char* caption;
        bool locked;
    } cases[] = {
        {0, 0, "未审核", false},       {1, 0, "已审核", true},           {1, 1, "已审核[已执行]", true},
        {0, 1, "未审核[已执行]", false}, {0, -1, "作废", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The flags are written before the window opens, because the check is on what loading
        // makes of them.
        Exec(QStringLiteral("Update JXC_IOCK Set CheckFlag=%1, FlagE=%2 Where Code='RK20261202001'").arg(c.check).arg(c.flagE));
        auto w = Stored(31, QStringLiteral("RK20261202001"));
        EXPECT_EQ(w->lblFlag->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(HeaderLocked(*w), c.locked);
        EXPECT_EQ(w->TopButton(QStringLiteral("Audit"))->text(), c.check ? gUnAuditCaption : gAuditCaption);
        EXPECT_EQ(Lines(*w), Text("Select Count(*) From JXC_IOCKCJB Where BillCode='RK20261202001'").toInt());
        // Row 1 is the first line under the heading. Lines read from the table must count as
        // saved, which the line commands depend on.
        EXPECT_TRUE(mdlMtl::RowMtl(*w->grdPage, 1)->IsSaved);
    }
    // View mode is locked even when asked to unlock.
    Exec("Update JXC_IOCK Set CheckFlag=0, FlagE=0 Where Code='RK20261202001'");
    auto view = Stored(31, QStringLiteral("RK20261202001"), 1);
    view->LockOrderControls(false);
    EXPECT_TRUE(HeaderLocked(*view));
}

TEST_P(OrderStateTest, TheUnpaidAmountOfAReceiptAndTheRowsOfATransfer) {
    // With nothing paid, the whole total is open: 150.456 is shown rounded to two places as
    // 150.46.
    Exec("Update JXC_IOCK Set TotalPrice=150.456, YSFMoney=0, YTMoney=0, YUSFK=0 Where Code='RK20261202001'");
    auto unpaid = Stored(31, QStringLiteral("RK20261202001"));
    EXPECT_EQ(unpaid->lblSFK->text(), "未收付款：150.46");
    EXPECT_TRUE(unpaid->lblSFK->styleSheet().contains("red"));
    // The payment equals the unrounded total. Paying the displayed 150.46 would be another case,
    // since the stored amounts differ by 0.004.
    Exec("Update JXC_IOCK Set YSFMoney=150.456 Where Code='RK20261202001'");
    auto paid = Stored(31, QStringLiteral("RK20261202001"));
    EXPECT_EQ(paid->lblSFK->text(), "无欠款");
    // A transfer stores each line out and in; it shows each once.
    auto transfer = Stored(57, QStringLiteral("DB20261203001"));
    EXPECT_EQ(Lines(*transfer), Text("Select Count(*) From JXC_IOCKCJB Where BillCode='DB20261203001' And IOType<0").toInt());
    EXPECT_GT(Lines(*transfer), 0);
}

// Direction by what the window shows; the shop's sales deliveries by id:
// XS20261205001 (1), XS20260920001 (5), XS20261025001 (7), XS20261122001 (9).
TEST_P(OrderStateTest, MovingStepsThroughTheBillsOfTheTypeByRowId) {
    // Direction 0 is first, 1 previous, 2 next and 3 last. A new bill counts as standing behind
    // the last one, so previous leads to the last bill and next goes nowhere. Without a bill, next
    // leads to the first one. The ids, not the codes, give the order: from XS20261205001 (1) next
    // is XS20260920001 (5), although its code sorts earlier.
    struct Case {
        const char* from;  // "" a new bill, "-" no bill
        int direction;
        const char* to;    // the bill shown after
        const char* warning;
    } cases[] = {
        {"", 1, "XS20261213L03", ""},           {"", 2, "", ""},
        {"", 0, "XS20261205001", ""},           {"", 3, "XS20261213L03", ""},
        {"-", 2, "XS20261205001", ""},          {"-", 1, "XS20261213L03", ""},
        {"XS20261205001", 1, "XS20261205001", "已经是最前项了"},
        {"XS20261205001", 2, "XS20260920001", ""},
        {"XS20261025001", 1, "XS20260920001", ""},
        {"XS20261122001", 2, "XS20261208L01", ""},
        {"XS20261213L03", 2, "XS20261213L03", "已经是最后项了"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.direction);
        // Both "" and "-" open a new bill; for "-" the order is dropped again below, after its
        // code has been read.
        auto w = *c.from && *c.from != '-' ? Stored(41, QString::fromUtf8(c.from)) : Window(41);
        const QString newCode = w->mOrder->Code;
        if (*c.from == '-') w->mOrder.reset();
        // An answer is queued only for the rows that expect a warning, at either end of the bills.
        if (*c.warning) Ok();
        w->FindOrder(c.direction);
        if (*c.to) {
            ASSERT_TRUE(w->mOrder);
            EXPECT_EQ(w->mOrder->Code, QString::fromUtf8(c.to));
            EXPECT_EQ(w->txtCode->text(), QString::fromUtf8(c.to));
            EXPECT_EQ(w->mlngOperType, 3);
        } else {
            // Next from a new bill must leave the same drawn number on screen.
            EXPECT_EQ(w->mOrder->Code, newCode);
        }
        if (*c.warning) EXPECT_EQ(prompts.AskedTexts().last(), QString::fromUtf8(c.warning));
    }
    // This type has no stored bills, so first and last each raise the same message; two answers
    // are queued for the two moves.
    auto empty = Window(55);
    Ok(2);
    empty->FindOrder(0);
    empty->FindOrder(3);
    EXPECT_EQ(prompts.AskedTexts().mid(prompts.AskedTexts().size() - 2),
              QStringList({"数据库中不存在记录！", "数据库中不存在记录！"}));
}

TEST_P(OrderStateTest, MovingKeepsTheMakerFilterBesideTheWarehouseFilter) {
    // Two of the sales deliveries become the user's own, and one of these is moved to another
    // warehouse. Only id 7 then passes both filters: id 1 fails on the maker and id 5 on the
    // warehouse.
    Exec("Update JXC_IOCK Set BillMan='张三' Where Code In ('XS20260920001', 'XS20261025001')");
    Exec("Update JXC_IOCK Set OutCK='总仓' Where Code='XS20260920001'");
    gOnlySeeMe = 1;
    // The warehouse names carry their own quotes, as in an SQL list.
    gUserCKList = QStringLiteral("'门市库'");
    auto w = Window(41);
    // The window is opened first because the denial is stored under its mlngMsgID. Places from the
    // fifth on are denied, the audit right among them.
    Deny(w->mlngMsgID, 5);
    w->FindOrder(0);
    ASSERT_TRUE(w->mOrder);
    EXPECT_EQ(w->mOrder->Code, "XS20261025001");  // his own, in his warehouse
    // There is no further bill that passes both filters, so moving on raises a message and stays.
    Ok();
    w->FindOrder(2);
    EXPECT_EQ(w->mOrder->Code, "XS20261025001");
    // With the audit right he sees every maker's bills of his warehouse.
    gPermDict = PermDictionary{};
    // The emptied dictionary holds no denial any more, so id 1 is found again. The warehouse
    // filter is still on.
    w->FindOrder(0);
    EXPECT_EQ(w->mOrder->Code, "XS20261205001");
}

TEST_P(OrderStateTest, AChangedBillIsOfferedForSavingAndARefusedSaveKeepsItOnScreen) {
    auto w = Window(41);
    const QString code = w->mOrder->Code;
    // Set by hand, so that the window asks about saving although no field was edited.
    w->mbChanged = true;
    // The answers are used in this order: Yes to the question about saving, then Ok to the
    // refusal. Moving on after a refused save would lose what the user typed, so both the bill and
    // its changed mark must remain.
    prompts.ThenButton(Ui::Answer::Yes);
    Ok();  // the customer is missing: the save is refused
    w->FindOrder(1);
    EXPECT_EQ(w->mOrder->Code, code);
    EXPECT_TRUE(w->mbChanged);
    // No gives up the changes: the move goes through and the mark is cleared.
    prompts.ThenButton(Ui::Answer::No);
    w->FindOrder(1);
    EXPECT_EQ(w->mOrder->Code, "XS20261213L03");
    EXPECT_FALSE(w->mbChanged);
}

TEST_P(OrderStateTest, AuditWritesOnlyTheAuditColumnsAndLocksTheBill) {
    auto fresh = Window(41);
    Ok();
    // A new bill that has not been stored has no row to audit, so its flag stays 0 in memory too.
    fresh->ProcAudit(1);
    EXPECT_EQ(prompts.AskedTexts().last(), "还未选择单据！请选择单据！或先保存当前单据！");
    EXPECT_EQ(fresh->mOrder->CheckFlag, 0);

    auto w = Stored(41, QStringLiteral("XS20261122001"));
    ASSERT_FALSE(HeaderLocked(*w));
    // A change made only in memory. If the audit stored the whole order, this text would replace
    // the remark in the table, which is checked below to be the old one.
    w->mOrder->Remark = QStringLiteral("未保存的修改");
    Ok();
    w->ProcAudit(1);
    EXPECT_EQ(prompts.AskedTexts().last(), "单据审核成功！");
    EXPECT_EQ(Text("Select CheckFlag From JXC_IOCK Where Code='XS20261122001'"), "1");
    EXPECT_EQ(Text("Select AuthMan From JXC_IOCK Where Code='XS20261122001'"), "张三");
    EXPECT_EQ(Text("Select Remark From JXC_IOCK Where Code='XS20261122001'"), "门市零售");
    EXPECT_TRUE(HeaderLocked(*w));
    EXPECT_EQ(w->TopButton(QStringLiteral("Audit"))->text(), gUnAuditCaption);
    EXPECT_EQ(w->txtAuthMan->text(), "张三");
    // Auditing twice is refused with a message; it does not toggle the flag.
    Ok();
    w->ProcAudit(1);
    EXPECT_EQ(prompts.AskedTexts().last(), "已经审核不能再审核！");

    // Only the auditor may reverse it while the same-person rule is on.
    gAuditSame = 1;
    // A different user is signed in now, while AuthMan on the bill still names the first one. The
    // refusal must leave CheckFlag at 1.
    gUserName = QStringLiteral("李四");
    Ok();
    w->ProcAudit(0);
    EXPECT_EQ(prompts.AskedTexts().last(),
              "系统设置了单据审核和反审核必须是同一个人！该单据被[张三]审核，请联系[张三反审]");
    EXPECT_EQ(Text("Select CheckFlag From JXC_IOCK Where Code='XS20261122001'"), "1");
    // Back to the auditor, for whom the same call succeeds. It also clears AuthMan and unlocks the
    // bill.
    gUserName = QStringLiteral("张三");
    Ok();
    w->ProcAudit(0);
    EXPECT_EQ(prompts.AskedTexts().last(), "单据反审核成功！");
    EXPECT_EQ(Text("Select CheckFlag From JXC_IOCK Where Code='XS20261122001'"), "0");
    EXPECT_EQ(Text("Select AuthMan From JXC_IOCK Where Code='XS20261122001'"), "");
    EXPECT_FALSE(HeaderLocked(*w));
    // Without the audit right nothing is written.
    Deny(w->mlngMsgID, 5);
    // The denial takes effect in the window that is already open: the right is checked at the
    // call, and CheckFlag stays 0.
    Ok();
    w->ProcAudit(1);
    EXPECT_EQ(Text("Select CheckFlag From JXC_IOCK Where Code='XS20261122001'"), "0");
}

TEST_P(OrderStateTest, OnlyAnAuditedOrderWithAPrepaymentMakesAPrepaymentBill) {
    // Three bills separate the two conditions: this order has a prepayment of 10, the next order
    // has 0, and the receipt has 10 but is not an order. Only the first may produce a row in
    // JXC_SFB.
    Exec("Insert Into JXC_Order (ID, Code, OrderType, InOutType, Vender, InCK, TotalPrice, YUSFK, BillDate, BillMan) "
         "Values (50, 'CG20261210001', 1, 1, '人民文学出版社', '总仓', 100, 10, '2026-12-10', 'Admin')");
    Exec("Insert Into JXC_Order (ID, Code, OrderType, InOutType, Vender, InCK, TotalPrice, YUSFK, BillDate, BillMan) "
         "Values (51, 'CG20261210002', 1, 1, '人民文学出版社', '总仓', 100, 0, '2026-12-10', 'Admin')");
    Exec("Update JXC_IOCK Set YUSFK=10 Where Code='RK20261109001'");
    // The start of a query, completed by appending the bill's code in quotes.
    const QString made = "Select Count(*) From JXC_SFB Where OldCode=";
    auto prepaid = Stored(1, QStringLiteral("CG20261210001"));
    Ok();
    prepaid->ProcAudit(1);
    EXPECT_EQ(prompts.AskedTexts().last(), "单据审核成功,自动产生了一张预收付款单，请注意查看！");
    EXPECT_EQ(Text(made + "'CG20261210001'"), "1");
    // No answer is queued for the next audit, and the number of prompts must not grow. Comparing
    // just the last text would miss a repeated message.
    const size_t asked = prompts.AskedTexts().size();
    auto plain = Stored(1, QStringLiteral("CG20261210002"));
    plain->ProcAudit(1);
    EXPECT_EQ(prompts.AskedTexts().size(), asked);  // an order without prepayment: no message at all
    EXPECT_EQ(Text(made + "'CG20261210002'"), "0");
    auto receipt = Stored(31, QStringLiteral("RK20261109001"));
    Ok();
    receipt->ProcAudit(1);
    EXPECT_EQ(prompts.AskedTexts().last(), "单据审核成功！");
    EXPECT_EQ(Text(made + "'RK20261109001'"), "0");
}

TEST_P(OrderStateTest, ExecutionAndTheReferenceMarkWriteTheirFlagsAlone) {
    auto w = Stored(41, QStringLiteral("XS20261122001"));
    Ok();
    // Execution writes FlagE and leaves the audit state alone, hence the caption of an unaudited
    // but executed bill. It locks the open window, whereas the same flags read on loading do not.
    w->ProcExecute(1);
    EXPECT_EQ(prompts.AskedTexts().last(), "单据执行成功！");
    EXPECT_EQ(Text("Select FlagE From JXC_IOCK Where Code='XS20261122001'"), "1");
    EXPECT_EQ(w->lblFlag->text(), "未审核[已执行]");
    EXPECT_TRUE(HeaderLocked(*w));
    Ok();
    w->ProcExecute(0);
    EXPECT_EQ(prompts.AskedTexts().last(), "单据反执行成功！");
    EXPECT_TRUE(HeaderLocked(*w));  // reversing leaves the lock
    Ok();
    // The reference mark has a flag and a label of its own, FlagF and lblFlagF, beside the
    // execution state.
    w->ProcReference(1);
    EXPECT_EQ(Text("Select FlagF From JXC_IOCK Where Code='XS20261122001'"), "1");
    EXPECT_EQ(w->lblFlagF->text(), "已被引用");
    // A voided bill is neither executed nor un-executed: its flag would come back.
    Exec("Update JXC_IOCK Set FlagE=-1 Where Code='XS20261025001'");
    auto voided = Stored(41, QStringLiteral("XS20261025001"));
    // Both directions are tried because either would overwrite the -1 that marks the bill as
    // voided, with 0 or with 1.
    for (const int wanted : {0, 1}) {
        Ok();
        voided->ProcExecute(wanted);
        EXPECT_EQ(Text("Select FlagE From JXC_IOCK Where Code='XS20261025001'"), "-1");
    }
}

TEST_P(OrderStateTest, ReviewOpinionsAreAddedAndChangedOnlyByTheirAuthor) {
    Exec("Insert Into JXC_Order (ID, Code, OrderType, InOutType, InCK, TotalPrice, BillDate, BillMan) "
         "Values (60, 'SQ20261210001', 9, 1, '总仓', 0, '2026-12-10', 'Admin')");
    auto fresh = Window(9);
    Ok();
    // ProcAuth(2) adds an opinion and ProcAuth(3) changes the current one. An opinion needs a
    // stored bill to belong to, so a new one is refused.
    fresh->ProcAuth(2);
    EXPECT_EQ(prompts.AskedTexts().last(), "还未选择单据，不能评审！");

    auto w = Stored(9, QStringLiteral("SQ20261210001"));
    ASSERT_TRUE(w->grdDetail);
    const int fixed = w->grdDetail->FixedRows();
    const int rows = w->grdDetail->Rows();
    {
        // The handler is registered before the call, since ProcAuth opens the dialog and waits for
        // it. The block limits the handler to this one dialog.
        TestModals modals;
        modals.On<dlgInput>([](dlgInput& d) {
            d.cmbEdit->setCurrentText(QStringLiteral("再议"));
            d.cmdOK->click();
        });
        w->ProcAuth(2);
    }
    ASSERT_EQ(w->grdDetail->Rows(), rows + 1);
    // Rows count from 0, so the appended row's index is the old row count: with 4 rows before, the
    // new one is row 4.
    const int row = rows;
    // The grid must carry the id of the inserted record, because later changes and the checks here
    // find the opinion by it.
    const QString id = w->grdDetail->TextMatrix(row, w->grdDetail->ColIndex(QStringLiteral("ID")));
    EXPECT_EQ(Text("Select AuthCont From JXC_OrderAuth Where ID=" + id), "再议");
    EXPECT_EQ(Text("Select AuthMan From JXC_OrderAuth Where ID=" + id), "张三");
    // Another user may not change it.
    gUserName = QStringLiteral("李四");
    // ProcAuth(3) works on the current row, so the opinion of the first user is selected before
    // the second one tries to change it.
    w->grdDetail->SetRow(row);
    Ok();
    w->ProcAuth(3);
    EXPECT_EQ(prompts.AskedTexts().last(), "系统评审只能修改自己的评审意见，不能修改其他人评审意见！");
    gUserName = QStringLiteral("张三");
    {
        TestModals modals;
        modals.On<dlgInput>([](dlgInput& d) {
            d.cmbEdit->setCurrentText(QStringLiteral("同意"));
            d.cmdOK->click();
        });
        w->ProcAuth(3);
    }
    // The same id now holds the new text: the record was changed in place and not added again.
    EXPECT_EQ(Text("Select AuthCont From JXC_OrderAuth Where ID=" + id), "同意");
    EXPECT_GE(row, fixed);
}

TEST_P(OrderStateTest, AnApprovalStepNeedsTheAuditRightAndKeepsAnAuditedBillsLines) {
    Exec("Insert Into JXC_Order (ID, Code, OrderType, InOutType, InCK, TotalPrice, BillDate, BillMan, CheckFlag) "
         "Values (61, 'SQ20261210002', 9, 1, '总仓', 0, '2026-12-10', 'Admin', 1)");
    Exec("Insert Into JXC_OrderCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, Unit, Amount, Price) "
         "Values (1, 700, 'SQ20261210002', '" + kWeiCheng + "', '" + kWeiCheng + "', '围城', '围城', '本', 3, 23.4)");
    // Reads the id along with the amount, so that lines deleted and inserted again under new ids
    // would show as a difference.
    const auto lines = [&] { return Text("Select ID || '/' || Amount From JXC_OrderCJB Where BillCode='SQ20261210002'"); };
    const QString before = lines();
    auto w = Stored(9, QStringLiteral("SQ20261210002"));
    // Puts the open window into approval mode, as Init does for an order with OperType 5.
    w->mlngOpenForAuth = 1;
    Deny(w->mlngMsgID, 5);
    Ok();
    w->SaveAuthInfo();
    EXPECT_TRUE(prompts.AskedTexts().last().contains("没有对该操作的权限"));
    gPermDict = PermDictionary{};
    // Set in memory only. The table holds 7 at the end, so the header was stored although the
    // approval step itself was refused.
    w->mOrder->FlowID = 7;
    {
        TestModals modals;
        modals.On<dlgInput>([](dlgInput& d) {
            d.cmbEdit->setCurrentText(QStringLiteral("通过"));
            d.cmdOK->click();
        });
        Ok();  // flow 7 names no approver: the refusal is told
        w->SaveAuthInfo();
    }
    EXPECT_EQ(prompts.AskedTexts().last(), "张三无审批该流程权限,请联系管理员开通此审批流程权限！");
    // An audited bill's lines must come through the approval untouched, with the same id and
    // amount as before.
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(Text("Select FlowID From JXC_Order Where Code='SQ20261210002'"), "7");
}

TEST_P(OrderStateTest, AnApprovalActsOnTheStepShownAndSaysWhatHappened) {
    const QString code = QStringLiteral("CG20261201001");
    // A flow is tied to a bill's layout through DBID, so the layout number is read from a real
    // window and used for the flow below.
    const int layout = Stored(1, code)->mlngGridType;
    Exec(QStringLiteral("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values "
                        "(90, '采购审批', %1, 'JXC_Order', '[所有人]', 9)").arg(layout));
    Exec("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (90, 90, 1, '店长审核', '张三,李四')");
    Exec("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (91, 90, 2, '财务审核', '张三,李四')");
    Exec("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (92, 90, 3, '总经理审核', '张三')");
    Exec("Update JXC_Order Set FlowID=90 Where Code='" + code + "'");
    const qlonglong id = Text("Select ID From JXC_Order Where Code='" + code + "'").toLongLong();
    // Records a step directly, without a window, as another user working elsewhere would. An empty
    // action is the submission.
    const auto act = [&](const QString& user, const QString& action) {
        return mdlDoc::RecordAuthAction(*gDbAdo, user, {QStringLiteral("采购订单"), 90, layout, "JXC_Order", id, action, {}, {}});
    };
    // Opens the bill as the approval list would, with OperType 5. The order given to Init lives
    // only in this lambda, so the window is loaded before it returns.
    const auto forApproval = [&] {
        auto w = std::make_unique<dlgOrder>();
        clsOrder given;
        given.Code = code;
        given.SetOrderType(1);
        given.OperType = 5;
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // lambda that returns the window.
        EXPECT_TRUE(w->Init(&given, 1, 0, 0, {}));
        w->Form_Load();
        return w;
    };
    const auto pass = [](dlgOrder& w) {
        TestModals modals;
        modals.On<dlgInput>([](dlgInput& d) {
            d.cmbEdit->setCurrentText(QStringLiteral("通过"));
            d.cmdOK->click();
        });
        w.SaveAuthInfo();
    };
    const auto steps = [&] { return Count("OA_AuthStep Where ObjID=" + QString::number(id) + " And FlowID=90"); };
    ASSERT_EQ(act(QStringLiteral("张三"), {}), mdlDoc::AuthOutcome::Recorded);  // submitted: step 0

    // The window remembers the step it was opened on. The other user then passes step 1, so a pass
    // given here would land on step 2, which this user has not seen.
    auto seen = forApproval();  // shows the bill at step 0
    ASSERT_EQ(act(QStringLiteral("李四"), mdlDoc::kAuthPass), mdlDoc::AuthOutcome::Recorded);  // step 1, unseen
    const int recorded = steps();
    Ok();
    pass(*seen);
    EXPECT_EQ(prompts.AskedTexts().last(),
              "该单据的审批已被他人办理到其他步骤，本次审批没有保存，请重新打开单据后再审批！");
    // The refusal must add no step: the count is still the one taken after the other user's pass.
    EXPECT_EQ(steps(), recorded);
    ASSERT_TRUE(seen->mOrder);  // the window stays on the bill

    // A window opened now knows of step 1, so its pass is accepted as step 2: one more record, and
    // a highest step number of 2.
    auto fresh = forApproval();  // shows step 1
    Ok();
    pass(*fresh);
    EXPECT_EQ(prompts.AskedTexts().last(), "审批已通过！");
    EXPECT_EQ(steps(), recorded + 1);
    EXPECT_EQ(Text("Select Max(StepNo) From OA_AuthStep Where ObjID=" + QString::number(id) + " And FlowID=90"), "2");
}

// 送审 from the bill window: shown where the user may start a flow of the
// bill's layout, refused without the right to save the bill, open to a
// maker without the audit right; the order then waits in the approval
// centre for its first step's approver, who passes it on to the second.
TEST_P(OrderStateTest, ASalesOrderIsSentIntoItsFlowAndWaitsForItsApprover) {
    const QString code = QStringLiteral("XD20261210001");
    Exec("Insert Into JXC_Order (ID, Code, OrderType, InOutType, Customer, TotalPrice, BillDate, BillMan, CheckFlag) "
         "Values (63, '" + code + "', 2, -1, '文三路小学', 70.2, '2026-12-10', '张三', 0)");
    Exec("Insert Into JXC_OrderCJB (OrderNo, ID, BillCode, Code, CLCode, Name, CLName, Unit, Amount, Price) "
         "Values (1, 701, '" + code + "', '" + kWeiCheng + "', '" + kWeiCheng + "', '围城', '围城', '本', 2, 35.1)");
    const auto sendButton = [](dlgOrder& w) { return w.TopButton(QStringLiteral("Auth")); };
    int layout = 0;
    {
        // This flow belongs to another layout number, so it must not make the button appear on a
        // sales order.
        Exec("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values "
             "(91, '采购审批', 4201, 'JXC_Order', '[所有人]', 1)");
        auto w = Stored(2, code);
        EXPECT_FALSE(sendButton(*w)->isVisible()) << "the sales layout has no flow yet";
        // Kept for the rest of the test, where the flows and the run's record are looked up by
        // this layout.
        layout = w->mlngGridType;
    }
    // The flow now fits the layout, but its user list leaves out the signed-in user, so the button
    // stays hidden.
    Exec(QStringLiteral("Update OA_FlowList Set DBID=%1, UserListPerm='李四' Where ID=91").arg(layout));
    EXPECT_FALSE(sendButton(*Stored(2, code))->isVisible()) << "张三 may start no flow of the layout";
    // Open to everyone, with two steps by two different approvers. It is the first flow that meets
    // both conditions.
    Exec(QStringLiteral("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values "
                        "(92, '销售订单审批', %1, 'JXC_Order', '[所有人]', 2)").arg(layout));
    Exec("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (93, 92, 1, '店长审核', '李四')");
    Exec("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (94, 92, 2, '财务审核', '王五')");
    const auto column = [&](const char* name) {
        return Text(QStringLiteral("Select ") + QLatin1String(name) + QStringLiteral(" From JXC_Order Where Code='") + code + u'\'');
    };
    // The bill keeps its state and flow; where its run stands is kept with its application.
    const auto run = [&](const char* name) {
        return Text(QStringLiteral("Select %1 From OA_FlowAuthList Where ObjID=63 And DBID=%2").arg(QLatin1String(name)).arg(layout));
    };
    // Picks the flow by its name from the list in the dialog, so the choice does not depend on its
    // position.
    const auto chooseFlow = [](TestModals& modals) {
        modals.On<dlgInput>([](dlgInput& d) {
            d.cmbEdit->setCurrentIndex(d.cmbEdit->findText(QStringLiteral("销售订单审批")));
            d.cmdOK->click();
        });
    };

    auto w = Stored(2, code);
    QAction* send = sendButton(*w);
    ASSERT_TRUE(send->isVisible());
    EXPECT_EQ(send->text(), QStringLiteral("送审"));
    // Denied from the third place on, which takes away the right to save. Nothing may be written,
    // so FlowID stays 0.
    Deny(w->mlngMsgID, 3);
    Ok();
    w->SaveAuthInfo();
    EXPECT_TRUE(prompts.AskedTexts().last().contains("没有对该操作的权限"));
    EXPECT_EQ(column("FlowID"), "0");
    // Gives back the third and fourth places and denies the rest. This second entry for the same
    // user and window takes the place of the first.
    Deny(w->mlngMsgID, 5);  // a maker without the audit right sends her bill all the same
    {
        TestModals modals;
        chooseFlow(modals);
        Ok();
        w->SaveAuthInfo();
    }
    EXPECT_EQ(column("FlowID"), "92");
    EXPECT_EQ(column("AuthStatus"), mdlDoc::kStateWaiting);
    // Empty parts are skipped, so leading or trailing commas in the stored list make no
    // difference.
    EXPECT_EQ(run("NextAuthMan").split(u',', Qt::SkipEmptyParts), QStringList{"李四"});

    // Loads the approval centre for the given user and returns the row showing this bill, or -1 if
    // that user is not to act on it.
    const auto centreRow = [&](frmAuthList& centre, const QString& user) {
        centre.Init(1711, gDbAdo.get(), user);
        const Flex::FlexGrid& g = *centre.grdPage;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, g.ColIndex(QStringLiteral("Code"))) == code) return r;
        return -1;
    };
    frmAuthList centre;
    EXPECT_LT(centreRow(centre, QStringLiteral("王五")), 0) << "the second step's approver waits his turn";
    // The centre's grid now belongs to the first approver. BatchSubmit works on what is loaded, so
    // no other user may be looked up between here and that call.
    const int row = centreRow(centre, QStringLiteral("李四"));
    ASSERT_GE(row, 0);
    gUserName = QStringLiteral("李四");
    // Ticks the pass box of the row, which marks it for the batch.
    centre.grdPage->SetTextMatrix(row, centre.grdPage->ColIndex(QStringLiteral("@AuthPass")), QStringLiteral("True"));
    Ok();
    centre.BatchSubmit();
    gUserName = QStringLiteral("张三");
    // The first prompt was the refused right to save and is skipped. What remains is one message
    // for sending the bill and one for the batch of one record.
    EXPECT_EQ(prompts.AskedTexts().mid(1), (QStringList{"已经成功提交审批！", "已经提交[1]条记录"}));
    // The first step is done, yet the bill is still waiting: the run moves to the second approver,
    // and the bill changes places between the two users' lists.
    EXPECT_EQ(run("AuthStepNo"), "1");
    EXPECT_EQ(column("AuthStatus"), mdlDoc::kStateWaiting);
    EXPECT_EQ(run("NextAuthMan").split(u',', Qt::SkipEmptyParts), QStringList{"王五"});
    EXPECT_LT(centreRow(centre, QStringLiteral("李四")), 0);
    EXPECT_GE(centreRow(centre, QStringLiteral("王五")), 0);
}

TEST_P(OrderStateTest, AReviewOpinionThatWasNotStoredIsNotShown) {
    Exec("Insert Into JXC_Order (ID, Code, OrderType, InOutType, InCK, TotalPrice, BillDate, BillMan) "
         "Values (60, 'SQ20261210001', 9, 1, '总仓', 0, '2026-12-10', 'Admin')");
    auto w = Stored(9, QStringLiteral("SQ20261210001"));
    ASSERT_TRUE(w->grdDetail);
    const int rows = w->grdDetail->Rows();
    // Without its table the opinion cannot be stored, which forces the failure after the dialog
    // has been confirmed.
    Exec("Drop Table JXC_OrderAuth");
    {
        TestModals modals;
        modals.On<dlgInput>([](dlgInput& d) {
            d.cmbEdit->setCurrentText(QStringLiteral("再议"));
            d.cmdOK->click();
        });
        Ok();
        w->ProcAuth(2);
    }
    EXPECT_EQ(prompts.AskedTexts().last(), "评审意见保存失败！");
    // A row left in the grid would show an opinion that is gone on the next opening.
    EXPECT_EQ(w->grdDetail->Rows(), rows);
}

TEST_P(OrderStateTest, ShowsADemoReceiptSavedAuditedAndReopenedLocked) {
    auto w = Window(31);
    Field(*w, "Vender", QStringLiteral("人民文学出版社"));
    Field(*w, "InCK", QStringLiteral("门市库"));
    for (const QString& code : {kWeiCheng, kPingFan, kHuoZhe}) Add(*w, code, "10");
    // One answer for the message after saving and one for the message after the audit.
    Ok(2);
    ASSERT_TRUE(w->ProcSaveOrder(false));
    w->ProcAudit(1);
    // Read before the window closes; the bill is then opened again by this code, so the checks see
    // what was stored.
    const QString code = w->mOrder->Code;
    w->close();
    auto shown = Stored(31, code);
    shown->resize(1100, 640);
    shown->show();
    EXPECT_EQ(shown->lblFlag->text(), "已审核");
    EXPECT_TRUE(HeaderLocked(*shown));
    EXPECT_EQ(Lines(*shown), 3);
    EXPECT_EQ(mdlMtl::RowMtl(*shown->grdPage, 1)->Amount(), M("10"));
    EXPECT_EQ(shown->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), "1152");
    // grab renders the widget into a pixmap. The picture is left in the temp folder for looking
    // at, and a later run overwrites it.
    const QImage shot = shown->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgOrder-audited.png"))));
    shown->close();
}

OSTREL_ON_EVERY_ENGINE(OrderStateTest);

}  // namespace
