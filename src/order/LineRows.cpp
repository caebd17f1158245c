// Empty rows added to the bill window's line grid and selected rows taken
// off it, and the hotel consumption lines' return and gift.
#include "order/dlgOrder.h"
#include "order/OrderPrompts.h"
#include "order/OrderWindowName.h"

#include "accounts/AccountHooks.h"
#include "billstore/BillActions.h"
#include "billstore/OrderInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "dialogs/dlgInput.h"
#include "grid/mdlGridEx.h"
#include "order/FeeRowData.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "users/UserPassword.h"
#include "users/mdlPermission.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

Money billAgio(const clsOrder* order) {
    // A missing order or a zero discount gives the neutral factor 1, so a new line is not priced
    // at nothing.
    return order && !order->Agio.IsZero() ? order->Agio : Money::FromInt(1);
}

// A selected row and its line, kept so that a refused delete can put it back.
struct TakenRow {
    // The shared pointer keeps the line alive after its row has left the grid; row is the index
    // before the delete.
    int row;
    MtlPtr line;
};

}  // namespace

bool dlgOrder::lineChangeRefused() const {
    // A bill with CheckFlag or FlagE at 1 is closed to adding and deleting. Without an order there
    // is nothing to protect, so the change is allowed. The warning is shown here, and callers just
    // return.
    if (!mOrder || (mOrder->CheckFlag != 1 && mOrder->FlagE != 1)) return false;
    OrderPrompts::Warn(QStringLiteral("已经审核或者执行的单据,不能再做增加删除操作!"));
    return true;
}

void dlgOrder::ProcAddDelMtl(int lType) {
    try {
        // Type 9 is a delete too: it is checked against permission 4 and takes the same path.
        const int oper = lType == 9 ? 4 : lType;
        // CheckOperPerm answers true when the operation is refused.
        if (oper >= 1 && mdlSystem::CheckOperPerm(mlngMsgID, oper)) return;
        if (lineChangeRefused()) return;
        if (lType == 2) {
            const int row = mdlGridEx::GridAddRow(grdPage, true);
            auto line = std::make_shared<clsMtl>();
            // The line gets the bill's discount, then the row's cell values, and is attached to
            // the row last, when it is complete.
            line->SetAgio(billAgio(mOrder.get()));
            mdlMtl::UpdateGridRowToMtl(*grdPage, row, *line);
            mdlMtl::SetRowMtl(*grdPage, row, line);
        } else if (oper == 4) {
            deleteGoodsRows();
        }
        mdlGridEx::RenumberGridRows(*grdPage);
        mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAddDelMtl"), {}, e);
    }
}

// The rows leave the grid first and the table second. If the table refuses, the kept lines are put
// back, so the grid never shows a delete that was not stored.
void dlgOrder::deleteGoodsRows() {
    std::vector<TakenRow> taken;
    // Walks the selection from its end, so with rows listed top down the kept entries run from the
    // bottom up: rows 3 and 5 are kept as 5, 3. The way back relies on this order.
    for (int i = grdPage->SelectedRows() - 1; i >= 0; --i) {
        const int row = grdPage->SelectedRow(i);
        const MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
        if (!line) continue;
        // One saved consumption line stops the whole delete before any row is removed; such lines
        // have to be returned instead.
        if (mlngOrderType > 2000 && line->IsSaved) {
            OrderPrompts::Warn(QStringLiteral("已经保存的消费信息不能删除，请选择消费退单！"));
            grdPage->SetIsSelected(row, false);
            return;
        }
        taken.push_back({row, line});
    }
    if (taken.empty()) return;
    if (!mdlGridEx::ConfirmDelRows(*grdPage, {}, 0)) return;
    CalcOrderMtlPrice();
    // A bill that is not stored yet has no lines in the table, so the delete is finished with the
    // grid.
    if (!mOrder || !mdlJxc::IsExistOrder(*mOrder)) return;
    QList<clsMtl*> lines;
    // These are bare pointers into the lines that taken owns, so taken must outlive the call
    // below.
    for (const TakenRow& t : taken) lines << t.line.get();
    QString error;
    const bool stored = mdlJxc::TakeLinesOff(*mOrder, mstrTableProp, lines, &error);
    if (stored) return;
    // Going backwards puts the upper rows in first: 3, then 5, each at its old index. The limits
    // send an index past the end to the last place.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        grdPage->AddItem(QString(), std::min(it->row, grdPage->Rows()));
        mdlMtl::UpdateMtlToGrid(*grdPage, it->line, std::min(it->row, grdPage->Rows() - 1), true);
    }
    CalcOrderMtlPrice();
    OrderPrompts::Warn(QStringLiteral("删除商品行失败，所选行都已保留：") + error);
}

void dlgOrder::ProcAddDelFee(int lType) {
    try {
        if (lineChangeRefused()) return;
        if (lType == 2) {
            const int row = mdlGridEx::GridAddRow(grdPage, true);
            auto fee = std::make_shared<clsFee>();
            // The new fee is filled from the row's cells before it is attached, so row and object
            // start out equal.
            FeeRows::GetFeeFromGridByRow(*grdPage, row, *fee);
            FeeRows::SetRowFee(*grdPage, row, fee);
        } else if (lType == 4) {
            if (mdlSystem::CheckOperPerm(mlngMsgID, 4)) return;
            mdlGridEx::ConfirmDelRows(*grdPage, {}, 0);
            CalcOrderFeePrice({});
        }
        mdlGridEx::RenumberGridRows(*grdPage);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAddDelFee"), {}, e);
    }
}

// The current consumption line that may be returned or given; nullptr after
// the warning that says why not. A room line asks for the reason first.
MtlPtr dlgOrder::consumptionLine(int row, const QString& room, const ConsumptionTexts& texts) {
    if (row < 0) {
        OrderPrompts::Warn(QString::fromUtf8(texts.noRow));
        return nullptr;
    }
    const MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
    if (!line) return nullptr;
    const char* refusal = nullptr;
    // The room the bill was opened on is the line whose code equals the bill's code; without it
    // the bill would lose its room. A negative amount marks the counter line of a return, and
    // TDFlag 1 the line it was returned from.
    if (line->IsRoom != 0 && line->Code == room) refusal = texts.openedRoom;
    else if (line->Amount() < Money() || line->TDFlag == 1) refusal = texts.returned;
    if (refusal) {
        OrderPrompts::Warn(QString::fromUtf8(refusal));
        grdPage->SetIsSelected(row, false);
        return nullptr;
    }
    if (line->IsRoom != 0) {
        Ui::InputBox(QString::fromUtf8(texts.reason), QString::fromUtf8(texts.reasonTitle));
        line->StopJS = 1;
    }
    return line;
}

// A return keeps the original line, marks it as returned and adds a counter line with the negative
// amount: 2 on the original gives -2 on the new row, and together they make 0.
void dlgOrder::ProcXFTD() {
    try {
        const QString room = mOrder ? mOrder->Code : QString();
        if (mdlSystem::CheckOperPerm(mlngMsgID, 2)) return;
        const int row = currentDataRow();
        const MtlPtr line = consumptionLine(row, room, {"请选择消费退单商品！", "已经开单的房间不能删除也不能退单！",
                                                        "消费退单不能重复退单！", "请输入退房原因！", "更换房间"});
        if (!line) return;
        // This flag makes consumptionLine refuse a second return of the same line.
        line->TDFlag = 1;
        line->Remark = QStringLiteral("已退单");
        if (line->MtlType == 1) line->StopJS = 1;
        mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
        const int back = mdlGridEx::GridAddRow(grdPage, true);
        auto returned = std::make_shared<clsMtl>(line->Clone());
        // The clone carries the original's saved state, but the counter line itself has not been
        // stored yet.
        returned->IsSaved = false;
        returned->Remark = QStringLiteral("退单");
        returned->SetAgio(billAgio(mOrder.get()));
        returned->SetAmount(Money() - line->Amount());
        mdlMtl::UpdateMtlToGrid(*grdPage, returned, back, true);
        mdlGridEx::RenumberGridRows(*grdPage);
        mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAddDelMtl"), {}, e);
    }
}

// A gift needs an administrator's confirmation, which is asked before the line is looked at.
// Unlike a return it adds no row: the line keeps its amount and its price becomes zero.
void dlgOrder::ProcXFZD() {
    try {
        const QString room = mOrder ? mOrder->Code : QString();
        dlgInput confirm(mdlSystem::MainWindowOrNull());
        confirm.Init(11, gUserName);
        Ui::ExecModal(confirm);
        if (confirm.mRet != 1) return;
        // The stored hash is checked; the password never leaves the check.
        bool administrator = false;
        // Two conditions must hold: the password fits the chosen user, and that user is an
        // administrator. Otherwise the method ends without a message of its own.
        if (!mdlSystem::CheckUserPassword(confirm.cmbField->currentText(), confirm.txtEdit->text(), 1073, 1,
                                          &administrator) ||
            !administrator)
            return;
        const int row = currentDataRow();
        const MtlPtr line = consumptionLine(row, room, {"请选择消费赠单商品！", "已经开单的房间不能删除也不能赠单！",
                                                        "消费退单不能再赠单！", "请输入赠单原因！", "更换"});
        if (!line) return;
        line->SetCJPrice(Money());
        // The stored line still has the old price, so it counts as unsaved again.
        line->IsSaved = false;
        line->Remark = QStringLiteral("赠");
        mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
        mdlGridEx::RenumberGridRows(*grdPage);
        // The bill's prices are worked out again before the sums grid is filled, so that the
        // totals leave out the given line's price.
        CalcOrderMtlPrice();
        mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcAddDelMtl"), {}, e);
    }
}
