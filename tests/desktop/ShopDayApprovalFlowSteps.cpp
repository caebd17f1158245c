// The approval flows from the workbench: 审批流程 lists the shop's flows and
// the administrator adds a two-step flow for the sales orders, each step
// with its approvers typed into the steps grid; the counter clerk's sales
// order is sent into it with 送审; 审批中心 then lists the orders that wait
// for the administrator's approval, hers among them, and the
// administrator's 通过 hands it on to the second step.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPushButton>

namespace ShopDay {
namespace ApprovalFlowArea {

using namespace UserHands;

// Three steps carry one sales order through a new approval flow, working the windows with
// UserHands and then checking the stored result through gDbAdo. They must run in the order
// ApprovalFlowSteps lists them: the first stores the flow under kFlow, the second picks it by that
// name and leaves the order's code in clerkOrder, and the third looks that code up. Failed checks
// go through Require, while unexpected windows and messages are noted by the scripts' callback.
const QString kFlow = QStringLiteral("销售订单审批");

// Serves as the callback of the prompt and modal scripts. It just records the failure; ThrowNoted
// raises it later, in the step's own code or in runStep.
void noted(const QString& what) { NoteFailure(what); }

// F2 opens the cell's editor, into which Chinese text is typed as into any field.
void typeCell(Flex::FlexGrid* grid, int row, const QString& key, const QString& text) {
    // The click makes this the current cell, so the keys that follow go to it.
    ClickCell(grid, row, grid->ColIndex(key));
    Press(Qt::Key_F2);
    Type(text);
    Press(Qt::Key_Return);
    // Reading the cell back after Return catches an entry the grid refused or changed, before the
    // form is saved with it.
    Require(grid->TextMatrix(row, grid->ColIndex(key)) == text,
            QStringLiteral("the step's %1 shows \"%2\" after typing %3").arg(key, grid->TextMatrix(row, grid->ColIndex(key)), text));
}

void closeWith(QWidget* list, const QString& button) {
    const QString name = list->objectName();  // the window may be gone once closed
    // QPointer turns null when the widget is destroyed, so the wait accepts both a window that is
    // hidden and one that is deleted. The caller must not use the list pointer afterwards.
    const QPointer<QWidget> open(list);
    ClickButton(Action(list, button));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), name + QStringLiteral(" stayed open after ") + button);
}

void flowForSalesOrders(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("审批流程"), QStringLiteral("dlgCustomer"));
    auto* flows = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    Require(RowOf(*flows, QStringLiteral("Name"), QStringLiteral("采购订单审批")) >= 0,
            QStringLiteral("审批流程 does not list the shop's 采购订单审批"));
    {
        // Both scripts stand before 增加 is clicked, since the form opens and is answered within
        // that click. The block ends them before the database checks.
        Ui::PromptScript prompts(noted);
        Ui::ModalScript modals(noted);
        modals.Then(QStringLiteral("dlgInputEx"), Guarded([&day](QDialog& form) {
                        // Each field name is completed to its frame's name, so Code fills
                        // frameParentCode. DBID 3002 is what the later queries find the flow and
                        // its applications by, and StepS must agree with the number of rows typed
                        // into the grid below.
                        for (const auto& [field, text] :
                             {std::pair{QStringLiteral("Code"), QStringLiteral("XD")}, {QStringLiteral("Name"), kFlow},
                              {QStringLiteral("DBID"), QStringLiteral("3002")}, {QStringLiteral("TblName"), QStringLiteral("JXC_Order")},
                              {QStringLiteral("UserListPerm"), QStringLiteral("[所有人]")}, {QStringLiteral("StepS"), QStringLiteral("2")}})
                            Fill(Find(&form, QStringLiteral("frameParent") + field), text);
                        auto* steps = Find<Flex::FlexGrid>(&form, QStringLiteral("grdPage"));
                        // Admin is among the first step's approvers, so the administrator can pass
                        // the order in the last step; 周明 stands alone in the second, which is whom
                        // the order must wait for afterwards.
                        for (const auto& [no, name, approvers] :
                             {std::tuple{QStringLiteral("1"), QStringLiteral("店长审核"), QStringLiteral("林晓月,Admin")},
                              std::tuple{QStringLiteral("2"), QStringLiteral("财务审核"), QStringLiteral("周明")}}) {
                            ClickButton(Action(&form, QStringLiteral("Add")));
                            // The new row is expected last. With one heading row and nothing
                            // added, Rows() is 1 and row is 0, below FixedRows(), and the step
                            // fails here instead of typing into the heading.
                            const int row = steps->Rows() - 1;
                            Require(row >= steps->FixedRows(), QStringLiteral("增加 gave the steps grid no row"));
                            typeCell(steps, row, QStringLiteral("StepNo"), no);
                            typeCell(steps, row, QStringLiteral("Name"), name);
                            typeCell(steps, row, QStringLiteral("AuthManList"), approvers);
                        }
                        Picture(QDir(day.folder).filePath(QStringLiteral("approval-flow-form.png")));
                        ClickButton(Action(&form, QStringLiteral("OK")));
                        Require(!form.isVisible(), QStringLiteral("the flow's form stayed open after 确定"));
                    }));
        ClickButton(Action(list, QStringLiteral("Add")));
        // A form still pending was never opened, and then none of the checks inside its script
        // have run.
        Require(modals.Pending() == 0, QStringLiteral("增加 opened no flow form"));
        ThrowNoted();
        Require(prompts.AskedTexts().isEmpty(), QStringLiteral("adding the flow said ") + prompts.AskedTexts().join(u'|'));
    }
    // No matching flow reads as 0, which the next check rejects.
    const int flow = gDbAdo->Scalar(QStringLiteral("Select ID From v_OA_FlowList Where DBID=3002")).toInt();
    Require(flow > 0, QStringLiteral("the new flow was not stored"));
    // Each condition ties a step number to its own approvers, so swapped or cut-off lists are not
    // counted: one wrong step gives 1 and the message tells how many were right.
    const QString steps = gDbAdo
                              ->Scalar(QStringLiteral("Select Count(*) From OA_FlowStep Where ObjID=") + QString::number(flow) +
                                       QStringLiteral(" And ((StepNo=1 And AuthManList='林晓月,Admin') Or (StepNo=2 And AuthManList='周明'))"))
                              .toString();
    Require(steps == QStringLiteral("2"), QStringLiteral("the flow stored %1 of its two steps with their approvers").arg(steps));
    closeWith(list, QStringLiteral("Exit"));
}

// The clerk's order for a reading club of her retail customers: made,
// saved, and sent with 送审 into the new flow, which she may start as
// everyone may; the window closes once it is sent.
QString clerkOrder;
const QString kReadingClub = QStringLiteral("求是读书会");

// The column name goes into the SQL as it stands, so pass literals only; the code is quoted by
// Sql::Text. clerkOrder must be filled first.
QString orderColumn(const QString& column) {
    return gDbAdo->Scalar(QStringLiteral("Select ") + column + QStringLiteral(" From JXC_Order Where Code=") + Sql::Text(clerkOrder))
        .toString();
}
// Where the order's run stands is kept with its application.
QString runColumn(const QString& column) {
    // ObjID is matched to the order's ID, and DBID=3002 keeps out applications of other kinds of
    // document that have the same ID.
    return gDbAdo
        ->Scalar(QStringLiteral("Select A.") + column +
                 QStringLiteral(" From OA_FlowAuthList A Inner Join JXC_Order O On O.ID=A.ObjID Where A.DBID=3002 And O.Code=") +
                 Sql::Text(clerkOrder))
        .toString();
}

void clerkSendsHerOrder(Day& day) {
    AsTheClerk(day, [&day] {
        QWidget* bill = OpenFromWorkbench(QStringLiteral("销售订单"), QStringLiteral("dlgOrder"));
        Fill(Find(bill, QStringLiteral("frameLineCustomer")), kReadingClub);
        Press(Qt::Key_Return);
        ScanIntoBill(bill, kHuoZhe, 3);
        // value(0) is an empty text when no message came, so a silent save fails the comparison
        // below with a readable report.
        const QString saved = ClickAnswered(bill, QStringLiteral("Save")).value(0);
        Require(saved == QStringLiteral("已经成功保存到数据库中!"), QStringLiteral("saving the clerk's order said ") + saved);
        // The code is read while the bill is still open, because sending the order closes the
        // window.
        clerkOrder = TextOf(Find(bill, QStringLiteral("txtCode")));
        Picture(QDir(day.folder).filePath(QStringLiteral("approval-send.png")));
        Ui::ModalScript modals(noted);
        modals.Then(QStringLiteral("dlgInput"), Guarded([](QDialog& choice) {
                        Require(choice.windowTitle() == QStringLiteral("请选择审核流程"),
                                QStringLiteral("送审 asked \"%1\"").arg(choice.windowTitle()));
                        Choose(Find<QComboBox>(&choice, QStringLiteral("cmbEdit")), kFlow);
                        Click(Find<QPushButton>(&choice, QStringLiteral("cmdOK")));
                    }));
        // Taken before the click, since the bill may be destroyed during it.
        const QPointer<QWidget> open(bill);
        const QString said = ClickAnswered(bill, QStringLiteral("送审")).value(0);
        Require(modals.Pending() == 0, QStringLiteral("送审 asked for no flow"));
        Require(said == QStringLiteral("已经成功提交审批！"), QStringLiteral("送审 said ") + said);
        Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("the order stayed open after 送审"));
    });
    // Checked in the stored order after AsTheClerk has returned, so it does not rest on what the
    // clerk's window showed.
    Require(orderColumn(QStringLiteral("AuthStatus")) == QStringLiteral("等待办理"),
            QStringLiteral("the sent order is \"%1\", not waiting").arg(orderColumn(QStringLiteral("AuthStatus"))));
    Require(orderColumn(QStringLiteral("BillMan")) == QStringLiteral("吴佳琪"), QStringLiteral("the order is not the clerk's"));
}

void ordersWaitInTheCentre(Day& day) {
    QWidget* centre = OpenFromWorkbench(QStringLiteral("审批中心"), QStringLiteral("frmAuthList"));
    auto* waiting = Find<Flex::FlexGrid>(centre, QStringLiteral("grdPage"));
    // The two purchase orders are not made by these steps; finding them beside the clerk's order
    // shows that the list covers more than one kind of bill.
    for (const QString& code : {QStringLiteral("CG20260302-001"), QStringLiteral("CG20260303-002"), clerkOrder})
        Require(RowOf(*waiting, QStringLiteral("Code"), code) >= 0, QStringLiteral("审批中心 does not list %1, waiting for Admin").arg(code));
    Picture(QDir(day.folder).filePath(QStringLiteral("approval-centre.png")));
    // A double-click on the clerk's order shows the bill itself, offered to 审批.
    DoubleClickCell(waiting, RowOf(*waiting, QStringLiteral("Code"), clerkOrder), waiting->ColIndex(QStringLiteral("Code")));
    QWidget* bill = AwaitWindow(QStringLiteral("dlgOrder"), QStringLiteral("a double-click on the order in 审批中心"));
    AwaitShown(bill);
    Require(TextOf(Find(bill, QStringLiteral("txtCode"))) == clerkOrder,
            QStringLiteral("the double-click opened %1").arg(TextOf(Find(bill, QStringLiteral("txtCode")))));
    QAction* approve = Action(bill, QStringLiteral("审批"));
    Require(approve && approve->isVisible() && approve->isEnabled(), QStringLiteral("the order opened from 审批中心 offers no 审批"));
    Picture(QDir(day.folder).filePath(QStringLiteral("approval-centre-bill.png")));
    // The bill is closed without using its 审批, so that the order is still waiting when it is
    // ticked and submitted from the list.
    CloseWindow(bill);
    // 通过 ticked on the clerk's order, then 批量提交.
    ClickCell(waiting, RowOf(*waiting, QStringLiteral("Code"), clerkOrder), waiting->ColIndex(QStringLiteral("@AuthPass")));
    // One row is ticked, so the answer must count exactly one record.
    const QString said = ClickAnswered(centre, QStringLiteral("批量提交")).value(0);
    Require(said == QStringLiteral("已经提交[1]条记录"), QStringLiteral("批量提交 said ") + said);
    // The step number is 1 once the first step is passed. Empty parts are skipped, so a list
    // stored as ",周明," still compares equal to the single name.
    Require(runColumn(QStringLiteral("AuthStepNo")) == QStringLiteral("1") &&
                runColumn(QStringLiteral("NextAuthMan")).split(u',', Qt::SkipEmptyParts) == QStringList{QStringLiteral("周明")},
            QStringLiteral("after 通过 the order waits at step %1 for %2")
                .arg(runColumn(QStringLiteral("AuthStepNo")), runColumn(QStringLiteral("NextAuthMan"))));
    // One step is still open, so the order's own status must not change yet.
    Require(orderColumn(QStringLiteral("AuthStatus")) == QStringLiteral("等待办理"), QStringLiteral("after 通过 the order is not waiting"));
    // A negative row means not found: the order now waits for 周明, not for Admin.
    Require(RowOf(*waiting, QStringLiteral("Code"), clerkOrder) < 0, QStringLiteral("审批中心 still lists the order Admin passed"));
    closeWith(centre, QStringLiteral("关闭"));
}

}  // namespace ApprovalFlowArea

// The names also appear in the run's output and in the picture files, so each should stay unique
// and fit for a file name.
std::vector<Step> ApprovalFlowSteps() {
    return {{QStringLiteral("approval-flow-sales-orders"), ApprovalFlowArea::flowForSalesOrders},
            {QStringLiteral("approval-send-sales-order"), ApprovalFlowArea::clerkSendsHerOrder},
            {QStringLiteral("approval-centre"), ApprovalFlowArea::ordersWaitInTheCentre}};
}

}  // namespace ShopDay
