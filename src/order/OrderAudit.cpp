// The state changes of a stored bill made without editing it (audit,
// execution, the reference mark), review opinions and approval steps.
// Each state change writes its own columns of the stored header and no
// other: what is on screen and not saved stays unsaved.
#include "order/dlgOrder.h"
#include "order/OrderPrompts.h"
#include "order/OrderWindowName.h"

#include "approval/mdlDocAuthAction.h"
#include "approval/mdlDocFlow.h"
#include "billfollow/Prepayment.h"
#include "billstore/BillLog.h"
#include "billstore/BillSteps.h"
#include "billstore/BillVersion.h"
#include "billstore/OrderInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlSysSetting.h"
#include "dialogs/dlgInput.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>

using namespace BillStore;

namespace {

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

// The stored header's row of the bill: exactly one, or the change fails.
void updateHeader(const QString& table, int id, const QString& assignments) {
    Exec(QStringLiteral("Update ") + TableName(table) + QStringLiteral(" Set ") + assignments + QStringLiteral(" Where ID=") +
         Sql::Num(id));
    if (Ado().RowsAffected() != 1) throw StoreError(QStringLiteral("单据不存在"));
}

// The opinion dialog (mode 16, or the flow choice 21); false when cancelled.
bool askInput(QWidget* parent, int mode, int gridType, QString& text, QVariant& data) {
    dlgInput dlg(parent);
    dlg.SetGridType(gridType);
    dlg.Init(mode, QString());
    Ui::ExecModal(dlg);
    if (dlg.mRet != 1) return false;
    text = dlg.cmbEdit->currentText();
    data = dlg.cmbEdit->currentIndex() >= 0 ? dlg.cmbEdit->currentData() : QVariant();
    return true;
}

}  // namespace

bool dlgOrder::writeFlag(const QString& column, int value, QString* why) {
    clsOrder written = *mOrder;
    const bool ok = InOneTransaction("ProcAudit", QStringLiteral("cOrder"), [&] {
        LockAsLoaded(written);
        updateHeader(mstrTableName, mOrder->ID, Sql::Name(column) + QStringLiteral("=") + Sql::Num(value));
        RaiseEditNo(written);
        LogAction(mOrder->Code, mstrCaption, QStringLiteral("修改操作"));
        return true;
    }, why);
    if (ok) mOrder->EditNo = written.EditNo, mOrder->EditMan = written.EditMan;
    return ok;
}

void dlgOrder::ProcAudit(int lngFlag) {
    try {
        if (mdlSystem::CheckOperPerm(mlngMsgID, 5) || !mOrder) return;
        if (lngFlag == 1 && mOrder->CheckFlag == 1) return OrderPrompts::Warn(QStringLiteral("已经审核不能再审核！"));
        if (mOrder->ID == 0) return OrderPrompts::Warn(QStringLiteral("还未选择单据！请选择单据！或先保存当前单据！"));
        const QString auditor = mOrder->AuthMan;
        if (lngFlag != 1 && gAuditSame == 1 && gUserName != auditor)
            return OrderPrompts::Inform(QStringLiteral("系统设置了单据审核和反审核必须是同一个人！该单据被[") + auditor +
                          QStringLiteral("]审核，请联系[") + auditor + QStringLiteral("反审]"));
        const QString man = lngFlag == 1 ? gUserName : QString();
        const QString date = lngFlag == 1 ? today() : QString();
        // The prepayment follows the stored order, not figures edited on screen.
        clsOrder stored = mOrder->Clone();
        RecordsetPtr rs;
        const bool order = mlngOrderType <= 9 && mdlJxc::GetOrderInfo(stored, mlngOrderType, rs);
        bool prepaid = false;
        // Under the bill's lock, against the stored bill: a copy loaded before
        // another window's write is refused.
        clsOrder touched = *mOrder;
        QString why;
        const bool written = InOneTransaction("ProcAudit", QStringLiteral("cOrder"), [&] {
            LockAsLoaded(touched);
            updateHeader(mstrTableName, mOrder->ID,
                         QStringLiteral("CheckFlag=") + Sql::Num(lngFlag) + QStringLiteral(", AuthMan=") + Sql::Text(man) +
                             QStringLiteral(", AuthDate=") + (date.isEmpty() ? QStringLiteral("Null") : Sql::Text(date)));
            RaiseEditNo(touched);
            LogAction(mOrder->Code, mstrCaption, QStringLiteral("修改操作"));
            if (order && lngFlag == 1 && stored.YUSFK > Money()) {
                stored.CheckFlag = 1;
                prepaid = mdlJxc::SaveOrderPrepayment(stored, dtpDate->dateTime().toString(QStringLiteral("yyyy-MM-dd")));
                if (!prepaid) throw StoreError(QStringLiteral("预收付款单保存失败"));
            }
            if (order && lngFlag != 1 && !mdlJxc::RemoveOrderPrepayment(stored))
                throw StoreError(QStringLiteral("预收付款单删除失败"));
            return true;
        }, &why);
        if (!written) {
            OrderPrompts::WarnFailed(why);
        } else {
            mOrder->EditNo = touched.EditNo;
            mOrder->EditMan = touched.EditMan;
            mOrder->CheckFlag = lngFlag;
            mOrder->AuthMan = man;
            mOrder->AuthDate = date;
            if (lngFlag == 1) {
                lblFlag->setText(QStringLiteral("已审核"));
                if (mlngOrderType >= 10) OrderPrompts::Inform(QStringLiteral("单据审核成功！"));
                else if (prepaid) OrderPrompts::Warn(QStringLiteral("单据审核成功,自动产生了一张预收付款单，请注意查看！"));
                LockOrderControls(true);
            } else {
                LockOrderControls(false);
                lblFlag->setText(QStringLiteral("未审核"));
                OrderPrompts::Inform(QStringLiteral("单据反审核成功！"));
            }
        }
        if (QAction* audit = TopButton(QStringLiteral("Audit")))
            audit->setText(mOrder->CheckFlag != 0 ? gUnAuditCaption : gAuditCaption);
        ShowOrderFlags();
        txtAuthMan->setText(mOrder->AuthMan);
        txtAuthDate->setText(mOrder->AuthDate);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAudit"), QStringLiteral("cOrder"), e);
    }
}

void dlgOrder::ProcExecute(int lngFlag) {
    try {
        if (mdlSystem::CheckOperPerm(mlngMsgID, 6) || !mOrder) return;
        if (lngFlag == 1 && mOrder->FlagE == 1) return OrderPrompts::Warn(QStringLiteral("已经执行不能再执行！"));
        if (mOrder->ID == 0) return OrderPrompts::WarnNotSaved();
        // The execution flag shares its column with the void mark: changing it would bring a voided bill back.
        if (mOrder->FlagE == -1) return OrderPrompts::Warn(QStringLiteral("单据已经作废，无法执行或反执行！"));
        QString why;
        if (!writeFlag(QStringLiteral("FlagE"), lngFlag, &why)) {
            OrderPrompts::WarnFailed(why);
        } else {
            mOrder->FlagE = lngFlag;
            if (lngFlag == 1) {
                OrderPrompts::Inform(QStringLiteral("单据执行成功！"));
                LockOrderControls(true);
            } else {
                OrderPrompts::Inform(QStringLiteral("单据反执行成功！"));
            }
        }
        ShowOrderFlags();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAudit"), QStringLiteral("cOrder"), e);
    }
}

void dlgOrder::ProcReference(int lngFlag) {
    try {
        if (mdlSystem::CheckOperPerm(mlngMsgID, 6) || !mOrder) return;
        if (lngFlag == 1 && mOrder->FlagF == 1) return OrderPrompts::Warn(QStringLiteral("已经引用不能再引用！"));
        if (mOrder->ID == 0) return OrderPrompts::WarnNotSaved();
        QString why;
        if (!writeFlag(QStringLiteral("FlagF"), lngFlag, &why)) return OrderPrompts::WarnFailed(why);
        mOrder->FlagF = lngFlag;
        if (lngFlag == 1) {
            OrderPrompts::Inform(QStringLiteral("单据引用成功！"));
            LockOrderControls(true);
            lblFlagF->setText(QStringLiteral("已被引用"));
        } else {
            OrderPrompts::Inform(QStringLiteral("单据反引用成功！"));
            lblFlagF->setText(QStringLiteral("未引用"));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAudit"), QStringLiteral("cOrder"), e);
    }
}

// ---- review opinions and approval steps ----

void dlgOrder::ProcAuth(int lngMode) {
    try {
        if (mdlSystem::CheckOperPerm(mlngMsgID, 5) || !grdDetail) return;
        if (!mOrder || !mdlJxc::IsExistOrder(*mOrder)) return OrderPrompts::Warn(QStringLiteral("还未选择单据，不能评审！"));
        const auto col = [this](const char* key) { return grdDetail->ColIndex(QString::fromLatin1(key)); };
        const auto setCell = [&](int row, const char* key, const QString& text) {
            if (col(key) >= 0) grdDetail->SetTextMatrix(row, col(key), text);
        };
        QString opinion;
        QVariant unused;
        if (lngMode == 2) {
            if (!askInput(this, 16, 0, opinion, unused)) return;
            int id = 0;
            const bool stored = InOneTransaction("ProcAuth", QStringLiteral("cOrder"), [&] {
                id = NewId(QStringLiteral("JXC_OrderAuth"));
                const RecordsetPtr rs = Open(QStringLiteral("Select * From JXC_OrderAuth Where 1=-1"));
                rs->AddNew();
                (*rs)[QStringLiteral("ID")] = id;
                (*rs)[QStringLiteral("BillCode")] = mOrder->Code;
                (*rs)[QStringLiteral("AuthMan")] = gUserName;
                (*rs)[QStringLiteral("AuthDate")] = today();
                (*rs)[QStringLiteral("AuthCont")] = opinion;
                Store(*rs);
                return true;
            });
            // Only a stored opinion is shown: the grid never claims one the bill lacks.
            if (!stored) return OrderPrompts::Warn(QStringLiteral("评审意见保存失败！"));
            const int row = grdDetail->Rows();
            grdDetail->SetRows(row + 1);
            setCell(row, "ID", QString::number(id));
            setCell(row, "AuthMan", gUserName);
            setCell(row, "AuthDate", today());
            setCell(row, "AuthCont", opinion);
        } else {
            const int row = grdDetail->Row();
            if (row < grdDetail->FixedRows() || row >= grdDetail->Rows() || col("AuthMan") < 0) return;
            if (grdDetail->TextMatrix(row, col("AuthMan")) != gUserName)
                return OrderPrompts::Warn(QStringLiteral("系统评审只能修改自己的评审意见，不能修改其他人评审意见！"));
            const int id = col("ID") >= 0 ? grdDetail->TextMatrix(row, col("ID")).toInt() : 0;
            if (!askInput(this, 16, 0, opinion, unused)) return;
            const bool changed = InOneTransaction("ProcAuth", QStringLiteral("cOrder"), [&] {
                // Only the user's own opinion: the row's author is checked again in the database.
                Exec(QStringLiteral("Update JXC_OrderAuth Set AuthCont=") + Sql::Text(opinion) + QStringLiteral(", AuthDate=") +
                     Sql::Text(today()) + QStringLiteral(" Where ID=") + Sql::Num(id) + QStringLiteral(" And AuthMan=") +
                     Sql::Text(gUserName));
                return Ado().RowsAffected() == 1;
            });
            if (!changed) return;
            setCell(row, "AuthMan", gUserName);
            setCell(row, "AuthDate", today());
            setCell(row, "AuthCont", opinion);
        }
        txtAuthMan->setText(mOrder->AuthMan);
        txtAuthDate->setText(mOrder->AuthDate);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAuth"), QStringLiteral("cOrder"), e);
    }
}

void dlgOrder::rememberShownAuthStep() {
    mShownAuthStep = {};
    if (mlngOpenForAuth != 1 || !mOrder || mOrder->ID == 0 || !gDbAdo) return;
    const mdlDoc::LastAuthStep last = mdlDoc::GetLastAuthStep(*gDbAdo, mOrder->ID, mlngGridType, mOrder->FlowID);
    if (last.ok) mShownAuthStep = {mOrder->ID, mOrder->FlowID, last.stepNo};
}

// The step shown with this bill in its flow; an unknown one is read now.
int dlgOrder::shownAuthStep() const {
    if (!gDbAdo) return -1;
    if (mShownAuthStep.billId == mOrder->ID && mShownAuthStep.flowId == mOrder->FlowID) return mShownAuthStep.step;
    const mdlDoc::LastAuthStep last = mdlDoc::GetLastAuthStep(*gDbAdo, mOrder->ID, mlngGridType, mOrder->FlowID);
    return last.ok ? last.stepNo : -1;
}

// The approval command of the top toolbar: always on a bill of type 9;
// on another bill when it was opened for approval, or when its layout has
// a flow the user may start, so that the maker sends it in (送审).
void dlgOrder::showApprovalButton() {
    QAction* auth = TopButton(QStringLiteral("Auth"));
    const bool forApproval = mlngOpenForAuth == 1;
    if (!mbHotel && mlngGridTypeC != 0 &&
        (forApproval || (gDbAdo && mdlDoc::GetUserFlowList(*gDbAdo, gUserName, mlngGridType) > 0)))
        auth->setVisible(true);
    auth->setText(forApproval ? QStringLiteral("审批") : QStringLiteral("送审"));
    auth->setToolTip(forApproval ? QStringLiteral("通过或退回这张单据") : QStringLiteral("提交到审批流程"));
}

void dlgOrder::SaveAuthInfo() {
    try {
        if (!mOrder) return;
        // Sending a bill in writes it, so the maker needs the right to save it;
        // recording a step needs the audit right. Who may start a flow or act
        // on a step is the flow's own list, checked with the action.
        const int right = mlngOpenForAuth == 1 ? 5 : mOrder->ID == 0 ? 2 : 3;
        if (mdlSystem::CheckOperPerm(mlngMsgID, right)) return;
        QString result;
        QVariant flow;
        if (mlngOpenForAuth == 0) {
            if (mlngNeedAuth == 1 && gDbAdo && !mdlDoc::CheckFlowAlreadyPassed(*gDbAdo, mOrder->ID, mlngGridType)) return;
            QString name;
            if (!askInput(this, 21, mlngGridType, name, flow)) return;
            if (!flow.isValid() || flow.toInt() <= 0) return OrderPrompts::Warn(QStringLiteral("还未选定审核流程!"));
            mOrder->FlowID = flow.toInt();
        } else if (mlngOpenForAuth == 1) {
            if (!askInput(this, 16, 0, result, flow)) return;
        }
        // An audited bill keeps its lines: only its flow is written.
        if (mOrder->CheckFlag == 1 && mOrder->ID != 0) {
            if (!writeFlag(QStringLiteral("FlowID"), mOrder->FlowID)) return OrderPrompts::Warn(QStringLiteral("无法完成此操作"));
        } else if (!writeBill()) {
            return;
        }
        mbChanged = false;
        const mdlDoc::AuthAction action{mstrCaption, mOrder->FlowID, mlngGridType, mstrTableName, mOrder->ID, result,
                                        {}, {}, mlngOpenForAuth == 1 ? shownAuthStep() : -1};
        const mdlDoc::AuthOutcome outcome =
            gDbAdo ? mdlDoc::RecordAuthAction(*gDbAdo, gUserName, action) : mdlDoc::AuthOutcome::Failed;
        const QString told = mdlDoc::AuthOutcomeText(outcome, gUserName, action);
        if (outcome != mdlDoc::AuthOutcome::Recorded) {
            // The window stays on the bill: the user sees why, and may try again.
            if (!told.isEmpty()) OrderPrompts::Warn(told);
            return;
        }
        if (OrderPeers::OrderListReceiver* list = OrderPeers::ListReceiverOf(mfrmOpener))
            list->LoadOrderToGridByRow(*mOrder, mlngMsgID);
        OrderPrompts::Inform(told);
        close();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("SaveAuthInfo"), QStringLiteral("cOrder"), e);
    }
}
