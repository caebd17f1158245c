/*
 * Fills and saves the bill window for opening a room, entering consumption and checking out, and
 * hands the room steps to LoadRoomStep and SaveRoomStep. LoadOrderEx and SaveOrderEx both branch
 * on the window's message id and work on the one record in window.mHotel. Loading completes the
 * record and then copies it to the controls; saving reads the controls back first, writes, shows
 * the result and reloads the board. Most other overrides pass straight on to functions of the same
 * namespace.
 */
#include "hotel/mdlHotel.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "grid/GridTotals.h"
#include "core/mdlReg.h"
#include "hotel/Checkout.h"
#include "hotel/Consumption.h"
#include "hotel/HotelCommands.h"
#include "hotel/RoomCommands.h"
#include "hotel/frmHotel.h"
#include "hotel/RoomBill.h"
#include "hotel/Bookings.h"
#include "hotel/RoomSteps.h"
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolBar>

namespace mdlHotel {

namespace {

constexpr int kSalesBusiness = 2;

// The editions whose opening may go straight on to the consumption entry
// (a restaurant's table, a leisure guest's tag); a hotel room's stay does not.
bool goesOnToConsumption() {
    for (int edition : {22, 24, 26, 27, 29})
        if (gHotelSoftID == edition) return true;
    return false;
}

// The option to print the bill after the command, remembered per bill type.
void showPrintOption(dlgOrder& window, const QString& caption) {
    if (!window.chkPrintOrder) return;
    window.chkPrintOrder->setText(caption);
    window.chkPrintOrder->setChecked(
        mdlReg::GetRegSetting(PrintOrderSetting(window.mlngID), 0).toInt() != 0);
    // Taken from the box, so the window's flag starts out equal to what the clerk sees.
    window.mlngPrintOrder = window.chkPrintOrder->isChecked() ? 1 : 0;
    window.chkPrintOrder->show();
}

// Has no fields of its own: what lasts from load to save is kept in the window and its record.
class RoomBillModule : public HotelModule {
public:
    void LoadOrderEx(dlgOrder& window) override {
        if (!window.mHotel || !window.grdPage) return;
        clsHotel& room = *window.mHotel;
        const int command = window.GetMsgID();
        if (IsRoomStep(command)) return LoadRoomStep(window);
        ShowRoomFlag(window, room);
        if (command == kOpenBill) {
            // A new stay (a booked room's with its booking's guest): the
            // room's price, its usual deposit, from now.
            LoadOpeningRooms(window);
            room.UpdatePrice();
            // Only a zero deposit is filled in: with a PriceYJ of 200, a deposit of 0 becomes 200,
            // while one of 50 already on the record stays 50.
            if (room.YJMoney.IsZero()) room.YJMoney = room.PriceYJ;
            // With true the record goes to the controls, with false it is read back from them. It
            // therefore follows the defaults above, or the clerk would not see them.
            room.SerialControls(true, window.mCtrlItems.get());
            // The number is only a proposal at this point; after saving, the head is shown again
            // with the one on the record.
            ShowBillHead(window, ProposedOpeningNumber(room), RowValues::NowText());
            showPrintOption(window, QStringLiteral("开单后立即打印单据"));
            if (goesOnToConsumption()) {
                window.chkRelOper->setText(QStringLiteral("开单后立即增加消费"));
                // Ticked unless the clerk switched it off before, the stored default being 1,
                // while the print option defaults to 0.
                window.chkRelOper->setChecked(mdlReg::GetRegSetting(RelOperSetting(kOpenBill), 1).toInt() != 0);
                window.mlngRelOper = window.chkRelOper->isChecked() ? 1 : 0;
                window.chkRelOper->show();
            }
            return;
        }
        if (command == kCheckout) {
            window.mlngPropType = 1;
            LoadOpenBill(room);
            LoadCheckout(window);
            // Sums the grid, so it has to follow the loading of the lines.
            if (window.grdSum) mdlGridEx::SumOrderGrid(*window.grdPage, *window.grdSum);
            room.SerialControls(true, window.mCtrlItems.get());
            return;
        }
        // Any other command gets only the room flag shown, and SaveOrderEx refuses it.
        if (command != kConsume) return;
        window.mlngPropType = 1;
        // Comes before the head and the lines, which take BillCode and BillDate from the record.
        LoadOpenBill(room);
        ShowBillHead(window, room.BillCode, room.BillDate);
        window.mlngBusinessType = kSalesBusiness;  // a room's goods go at their sale price
        LoadGoodsTree(window);
        MinConsumeAtEntry(room, gHotelSoftID);
        LoadPropMtlRs(*window.grdPage, window.mstrTableProp, room.BillCode, true);
        window.grdPage->SetEditable(Flex::EditKeyboardMouse);  // the quantities typed in
        showPrintOption(window, QStringLiteral("消费后立即打印单据"));
        ShowConsumptionButtons(window, false);
        if (window.grdLeft) window.grdLeft->hide();
        if (window.grdSum) mdlGridEx::SumOrderGrid(*window.grdPage, *window.grdSum);
        room.SerialControls(true, window.mCtrlItems.get());
    }

    bool SaveOrderEx(dlgOrder& window) override {
        if (!window.mHotel || !window.grdPage) return false;
        clsHotel& room = *window.mHotel;
        const int command = window.GetMsgID();
        if (IsRoomStep(command)) return SaveRoomStep(window);
        if (command != kOpenBill && command != kConsume && command != kCheckout) {
            Ui::MsgBox(QStringLiteral("保存失败：本版本还不能保存这项客房操作"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        QString failed;
        // Reads the clerk's entries before anything is written; a value that does not convert ends
        // the save, and failed names it for the message.
        if (!room.SerialControls(false, window.mCtrlItems.get(), &failed)) {
            Ui::MsgBox(QStringLiteral("保存失败：") + failed + QStringLiteral(" 不是有效的值"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        QString error;
        bool saved = false;
        if (command == kOpenBill) {
            // The grid gives the units to open, and the number goes along as it stands in the box,
            // typed over or not.
            saved = OpenRoomBills(room, UnitCodes(*window.grdPage), &error, window.txtCode ? window.txtCode->text() : QString());
            if (saved) ShowBillHead(window, room.BillCode, room.BillDate);
            // The choice is remembered only after a successful opening, and only in the editions
            // that show the box.
            if (saved && goesOnToConsumption())
                mdlReg::SaveRegSetting(RelOperSetting(kOpenBill), window.chkRelOper->isChecked() ? 1 : 0);
        }
        else if (command == kCheckout) {
            saved = SaveCheckout(window, &error);
            if (!saved && error.isEmpty()) return false;  // refused by a check, the user told
        } else {
            const SaveResult lines = SaveXFMX(*window.grdPage, &room);
            saved = lines.ok;
            error = lines.error;
            // The bill is recalculated only once its lines are stored.
            if (saved) CalcHotel(room.BillCode, &room);
        }
        if (!saved) {
            Ui::MsgBox(QStringLiteral("保存失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        // A hidden box was not offered for this command, so its state must not overwrite the
        // remembered setting.
        if (window.chkPrintOrder && !window.chkPrintOrder->isHidden())
            mdlReg::SaveRegSetting(PrintOrderSetting(window.mlngID), window.chkPrintOrder->isChecked() ? 1 : 0);
        // Saving can change the record, so the controls are filled from it once more.
        room.SerialControls(true, window.mCtrlItems.get());
        frmHotel::ReloadOpen();
        return true;
    }

    std::unique_ptr<clsHotel> GetHotelByCode(const QString& code, const QString& table, const QString& field) override {
        // The namespace is needed: the bare name would find this override and recurse without end.
        // The same holds for the next two methods.
        return mdlHotel::GetHotelByCode(code, table, field);
    }

    void ProcEditStopJS(Flex::FlexGrid& grid, clsHotel&, int value) override { mdlHotel::ProcEditStopJS(grid, value); }
    bool ChooseByRota(Flex::FlexGrid& grid) override { return mdlHotel::ChooseByRota(grid); }

    void OpenNextStep(int msgId, const clsHotel& room) override { OpenHotelOrder(msgId, &room); }

    void LinesChanged(dlgOrder& window) override {
        if (window.GetMsgID() == kCheckout && window.mlngJZMode == 1) CheckoutLinesChanged(window);
    }
};

}  // namespace

// The installed module passes into the ownership of InstallHotelModule.
void InstallRoomBillModule() { InstallHotelModule(std::make_unique<RoomBillModule>()); }

}  // namespace mdlHotel
