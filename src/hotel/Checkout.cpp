/*
 * Prepares the bill window for settling a room group, keeps the totals in step with edited lines
 * and saves the settlement. LoadCheckout tells a first checkout from a stored receipt being
 * settled again and fills window.mHotelSrc only for the latter; SaveCheckout branches on that
 * pointer, so the window must be loaded before it is saved. Both grids are shared state: grdLeft
 * lists the room bills, and grdPage holds the lines of all of them. CheckoutLinesChanged sums
 * those lines into window.mHotel, and SaveCheckout lets CheckoutAllowed judge that header before
 * anything is settled.
 */
#include "hotel/Checkout.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/GridTotals.h"
#include "hotel/HotelCommands.h"
#include "hotel/Nights.h"
#include "hotel/RoomBill.h"
#include "hotel/RoomCommands.h"
#include "lookups/OrderCode.h"
#include "order/dlgOrder.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsRowData.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mdlHotel {

namespace {

const QString kSettled = QStringLiteral("已结账"), kOnAccount = QStringLiteral("挂账");

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

// The group's rooms beside the lines: the main room, then the rooms joined
// to it; the room alone when its main room is not open. Only rooms of the
// groups the user may see.
void loadGroup(dlgOrder& window, const clsHotel& room) {
    Flex::FlexGrid& grid = *window.grdLeft;
    grid.SetRows(grid.FixedRows());
    const QString visible = VisibleRoomRows();
    const auto load = [&](int main) {
        const QString id = QString::number(main);
        LoadHotelInfo(grid, *gDbAdo, QStringLiteral("Select * From ") + Sql::Name(window.mstrTableGroupEx) +
                                         QStringLiteral(" Where State=1 And (ID=") + id + QStringLiteral(" Or ParentID=") + id +
                                         QStringLiteral(") And ") + visible + QStringLiteral(" Order By ParentID, ObjID, OrderNo"));
    };
    // A room with ID 12 and ParentID 7 loads the rows whose ID or ParentID is 7; a room with
    // ParentID 0 loads by its own ID.
    load(room.ParentID != 0 ? room.ParentID : room.ID);
    // No row came back for the main room's group, so the list falls back to the room's own ID.
    if (grid.Rows() == grid.FixedRows() && room.ParentID != 0) load(room.ID);
    // Indents the rows after the first. This relies on the order by ParentID, which puts the main
    // room with its 0 ahead of the rooms joined to it.
    for (int r = grid.FixedRows() + 1; r < grid.Rows(); ++r) grid.SetRowOutlineLevel(r, 1);
    grid.show();
}

// The room bills a 结账单 settled, of the groups the user may see.
void loadSettledBills(dlgOrder& window, const QString& receipt) {
    Flex::FlexGrid& grid = *window.grdLeft;
    grid.SetRows(grid.FixedRows());
    LoadHotelInfo(grid, *gDbAdo, QStringLiteral("Select * From Hotel_BKKD Where RelBillCode=") + Sql::Text(receipt) +
                                     QStringLiteral(" And ") + VisibleRoomRows() + QStringLiteral(" Order By Code"));
    grid.show();
}

}  // namespace

// The text is the stored key, so changing it loses the remembered choice. The number keeps
// commands apart: 5 gives chkRelOper5.
QString RelOperSetting(int msgId) { return QStringLiteral("chkRelOper") + QString::number(msgId); }

QString PrintOrderSetting(int billType) { return QStringLiteral("dlgOrderchkPrintOrder") + QString::number(billType); }

void LoadCheckout(dlgOrder& window) {
    clsHotel& room = *window.mHotel;
    window.mlngJZMode = 1;
    window.chkRelOper->setText(QStringLiteral("结帐后立刻打印账单"));
    window.chkRelOper->setChecked(mdlReg::GetRegSetting(RelOperSetting(kCheckout), 0).toInt() != 0);
    window.mlngRelOper = window.chkRelOper->isChecked() ? 1 : 0;
    window.chkRelOper->show();
    window.frameFkType->show();
    for (QPushButton* move : window.cmdSelect)
        if (move) move->hide();
    if (window.treeNavigate) window.treeNavigate->hide();  // nothing is picked at a checkout
    if (QAction* ok = window.TopBarButton(QStringLiteral("OK"))) ok->setText(QStringLiteral("结账"));
    // An empty JSState means a first checkout (FlagF 0), a settled one gives 3, and other states
    // leave FlagF as it came. The test below takes a receipt as settled again when FlagF is 3 or
    // it is on account.
    if (room.JSState.isEmpty()) room.FlagF = 0;
    else if (room.JSState == kSettled) room.FlagF = 3;
    const bool again = room.FlagF == 3 || room.JSState == kOnAccount;
    // Dropped on every load, or the source of an earlier receipt would make SaveCheckout treat a
    // first checkout as a repeated one.
    window.mHotelSrc.reset();
    if (again) {
        // Cloned before the amounts and the state are changed below, because SettleReceiptAgain is
        // handed the receipt as it was loaded.
        window.mHotelSrc = std::make_unique<clsHotel>(room.Clone());
        loadSettledBills(window, room.BillCode);
        window.chkFkType[1]->setEnabled(false);  // it is on account already, or was paid
        window.lblFlag->setText(QStringLiteral("结账单号：") + room.BillCode);
        // What was paid at the first checkout counts as paid: what stayed owed is due now.
        if (room.JSState == kOnAccount)
            room.YJMoney = room.TotalPrice - RowValues::Number(RowValues::Text(gDbAdo->Scalar(
                                                 QStringLiteral("Select GZMoney From Hotel_SFB Where BillCode=") + Sql::Text(room.BillCode))));
        else  // a settled one's deposits still pay their part of its corrected total
            room.YJMoney = RowValues::Number(RowValues::Text(gDbAdo->Scalar(
                QStringLiteral("Select Sum(YJMoney) From Hotel_BKKD Where RelBillCode=") + Sql::Text(room.BillCode))));
        // Cleared only now, since JSState chose the branch above. On account, a total of 500 with
        // 200 still owed gives YJMoney 300, which leaves 200 to pay.
        room.GZMoney = Money();
        room.JSState.clear();
    } else {
        // Must come first: the loop below takes the bill numbers to charge from grdLeft.
        loadGroup(window, room);
        // The nights run up to now are on the fee lines before the window sums them.
        const int billCol = window.grdLeft->ColIndex(QStringLiteral("BillCode"));
        // Read once, so that all rooms of the group are charged up to the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        for (int r = window.grdLeft->FixedRows(); billCol >= 0 && r < window.grdLeft->Rows(); ++r)
            ChargeNights(window.grdLeft->TextMatrix(r, billCol), now);
        // Runs after the nights are charged, since those fee lines count towards the consumption
        // it compares with the minimum.
        MinConsumeAtCheckout(room, gHotelSoftID);
        window.lblFlag->setText(QStringLiteral("消费金额：") + room.TotalSumHK.RoundHalfEven(2).ToText());
    }
    Flex::FlexGrid& lines = *window.grdPage;
    // At the first checkout a quantity, discount or remark may still be put
    // right; a settled stay's lines are history, only its total may be.
    lines.SetEditable(again ? Flex::EditNone : Flex::EditKeyboardMouse);
    // Emptied once, ahead of the loop, because the lines of all bills in grdLeft belong together
    // in this grid.
    lines.SetRows(lines.FixedRows());
    const int billCol = window.grdLeft->ColIndex(QStringLiteral("BillCode"));
    // Serves both cases, as grdLeft holds either the open group or the bills the receipt settled.
    // A missing BillCode column gives a negative index and no pass.
    for (int r = window.grdLeft->FixedRows(); billCol >= 0 && r < window.grdLeft->Rows(); ++r)
        LoadPropMtlRs(lines, QStringLiteral("v_HotelXF"), window.grdLeft->TextMatrix(r, billCol), false);
    // Only a settled receipt ends here with its old number. One on account goes on and is proposed
    // a new number like a first checkout.
    if (room.FlagF == 3) {
        window.txtCode->setText(room.BillCode);
        if (ControlItem* total = window.mCtrlItems ? window.mCtrlItems->GetItem(QStringLiteral("TotalPrice")) : nullptr)
            total->SetEnabled(true);
        return;
    }
    // The checkout is a bill of its own: its number proposed now, claimed at the save.
    QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString code = mdlSystem::GetOrderCode(QStringLiteral("BillCode"), QStringLiteral("Hotel_SFB"), {}, 0,
                                                 window.mstrPreCode, window.mstrFormat, date);
    window.txtCode->setText(code);
    window.lblFlag->setToolTip(QStringLiteral("结账单号：") + code);
}

void CheckoutLinesChanged(dlgOrder& window) {
    if (!window.mHotel || !window.grdPage) return;
    clsHotel& room = *window.mHotel;
    // Two sums run side by side: total after discount, which is what the group owes, and before
    // without it.
    Money total, before;
    for (int r = window.grdPage->FixedRows(); r < window.grdPage->Rows(); ++r) {
        const MtlPtr line = mdlMtl::RowMtl(*window.grdPage, r);
        // A stored top-up is left out because it is worked out again below; counting it would hide
        // how far the other lines fall short.
        if (!line || line->Name == kMinConsumeLine) continue;  // the top-up follows the other lines
        total += line->SumP();
        before += line->SumBeforeDiscount();
    }
    if (KeepsTopUpRule(gHotelSoftID, true) && total < room.MinConsume) {
        // before must grow while total still holds the plain sum. With a minimum of 300, lines of
        // 250 and 280 before discount, before becomes 330 and total 300; in the other order the
        // difference would be 0.
        before += room.MinConsume - total;
        total = room.MinConsume;
    }
    room.TotalPrice = total;
    room.TotalSumHK = before;
    window.lblFlag->setText(QStringLiteral("消费金额：") + total.RoundHalfEven(2).ToText());
    room.SerialControls(true, window.mCtrlItems.get());
    window.ShowHotelMoney();
}

// Not a pure check: it fills SKMode and GZMoney in room on the way, and what it set stays when a
// later check refuses.
bool CheckoutAllowed(clsHotel& room, Money onAccount) {
    if (room.TotalPrice < room.MinConsume &&
        Ui::MsgBox(QStringLiteral("当前消费小于最低消费[") + room.MinConsume.ToText() + QStringLiteral("]，是否确定结账？"),
                   Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return false;
    const bool freeOrCancelled = room.JSState == QStringLiteral("退单") || room.JSState == QStringLiteral("免费");
    if (freeOrCancelled && room.Remark.trimmed().isEmpty()) {
        warn(QStringLiteral("请在备注处输入免费或退单的原因!"));
        return false;
    }
    // A free or cancelled bill takes its kind as payment method, replacing any chosen one.
    // Otherwise an empty method becomes cash, except on account, where SKMode is left alone.
    if (freeOrCancelled) room.SKMode = room.JSState;
    else if (room.JSState != QStringLiteral("挂账") && room.SKMode.isEmpty()) room.SKMode = QStringLiteral("现金");
    if (room.JSState == QStringLiteral("挂账")) {
        if (onAccount <= Money()) {
            warn(QStringLiteral("挂账金额必须大于0，否则没必要挂账操作!"));
            return false;
        }
        room.GZMoney = onAccount;
    }
    // With a total of 500, YJMoney 200 and DJQMoney 50, at most 250 may be signed. The upper limit
    // applies only above zero: a deposit larger than the total makes the amount due negative, and
    // an unsigned bill must still pass.
    if (room.QDMoney < Money() || (room.QDMoney > Money() && room.QDMoney > room.TotalPrice - room.YJMoney - room.DJQMoney)) {
        warn(QStringLiteral("签单金额不能小于0，也不能大于应收金额!"));
        return false;
    }
    // A negative GetZLMoney is a shortfall that the amount on account may cover: -120 with 120 on
    // account passes, with 100 it is refused.
    if (onAccount + room.GetZLMoney() < Money()) {
        warn(QStringLiteral("付款金额不足!"));
        return false;
    }
    return true;
}

bool SaveCheckout(dlgOrder& window, QString* error) {
    clsHotel& room = *window.mHotel;
    room.EndDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    window.mlngRelOper = window.chkRelOper->isChecked() ? 1 : 0;
    // Remembered before the checks, so the choice is kept even when the checkout is refused.
    mdlReg::SaveRegSetting(RelOperSetting(kCheckout), window.mlngRelOper);
    const Money onAccount = RowValues::Number(window.txtGZMoney->text().trimmed());
    // Must precede CheckoutAllowed, which checks QDMoney. Without the tick the box is not read and
    // QDMoney keeps its value.
    if (window.chkFkType[0]->isChecked()) room.QDMoney = RowValues::Number(window.txtQDMoney->text().trimmed());
    // Returns without filling error; CheckoutAllowed has already told the user, or had a No from
    // him.
    if (!CheckoutAllowed(room, onAccount) || !window.IsCanJZ()) return false;
    // Lines whose quantity, price or discount the clerk changed here.
    std::vector<MtlPtr> changed;
    for (int r = window.grdPage->FixedRows(); r < window.grdPage->Rows(); ++r)
        if (MtlPtr line = mdlMtl::RowMtl(*window.grdPage, r); line && !line->IsSaved) changed.push_back(std::move(line));
    CheckoutNumber number;
    // The number shown is a wish; number.taken, read back after the save, is the one used. Prefix
    // and pattern keep the defaults of CheckoutNumber when the window has none.
    number.shown = window.txtCode->text();
    if (!window.mstrPreCode.isEmpty()) number.prefix = window.mstrPreCode;
    if (!window.mstrFormat.isEmpty()) number.pattern = window.mstrFormat;
    if (window.mHotelSrc) {
        // The changed lines are not passed on here, because LoadCheckout makes the grid read-only
        // for a stored receipt.
        if (!SettleReceiptAgain(room, *window.mHotelSrc, error, &number)) return false;
        window.txtCode->setText(number.taken);
        *window.mHotelSrc = room.Clone();  // a second save settles what is stored now
        return true;
    }
    if (!CheckOutRoom(room, error, &number, changed)) return false;
    // These are the grid's own line objects. They are marked only after success, so a retry after
    // a failure collects the same lines again.
    for (const MtlPtr& line : changed) line->IsSaved = true;
    window.txtCode->setText(number.taken);
    return true;
}

}  // namespace mdlHotel
