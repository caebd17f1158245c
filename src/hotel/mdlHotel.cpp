#include "hotel/mdlHotel.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "grid/GridTotals.h"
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

namespace mdlHotel {

namespace {

constexpr int kSalesBusiness = 2;

class RoomBillModule : public HotelModule {
public:
    void LoadOrderEx(dlgOrder& window) override {
        if (!window.mHotel || !window.grdPage) return;
        clsHotel& room = *window.mHotel;
        const int command = window.GetMsgID();
        if (IsRoomStep(command)) return LoadRoomStep(window);
        if (command == kOpenBill) {
            // A new stay (a booked room's with its booking's guest): the
            // room's price, its usual deposit, from now.
            LoadOpeningRooms(window);
            room.UpdatePrice();
            if (room.YJMoney.IsZero()) room.YJMoney = room.PriceYJ;
            room.SerialControls(true, window.mCtrlItems.get());
            return;
        }
        if (command != kConsume && command != kCheckout) return;
        window.mlngPropType = 1;
        LoadOpenBill(room);
        if (command == kConsume) {
            window.mlngBusinessType = kSalesBusiness;  // a room's goods go at their sale price
            LoadGoodsTree(window);
            MinConsumeAtEntry(room, gHotelSoftID);
            LoadPropMtlRs(*window.grdPage, window.mstrTableProp, room.BillCode, true);
        } else {
            MinConsumeAtCheckout(room, gHotelSoftID);
            bool ok = false;
            window.grdPage->SetRows(window.grdPage->FixedRows());
            for (const QString& bill : GroupBills(room, &ok)) LoadPropMtlRs(*window.grdPage, QStringLiteral("v_HotelXF"), bill, false);
        }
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
        if (!room.SerialControls(false, window.mCtrlItems.get(), &failed)) {
            Ui::MsgBox(QStringLiteral("保存失败：") + failed + QStringLiteral(" 不是有效的值"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        if (command == kCheckout && !window.IsCanJZ()) return false;
        QString error;
        bool saved = false;
        if (command == kOpenBill) saved = OpenRoomBills(room, UnitCodes(*window.grdPage), &error);
        else if (command == kCheckout) saved = CheckOutRoom(room, &error);
        else {
            const SaveResult lines = SaveXFMX(*window.grdPage, &room);
            saved = lines.ok;
            error = lines.error;
            if (saved) CalcHotel(room.BillCode, &room);
        }
        if (!saved) {
            Ui::MsgBox(QStringLiteral("保存失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        room.SerialControls(true, window.mCtrlItems.get());
        frmHotel::ReloadOpen();
        return true;
    }

    std::unique_ptr<clsHotel> GetHotelByCode(const QString& code, const QString& table, const QString& field) override {
        return mdlHotel::GetHotelByCode(code, table, field);
    }

    void ProcEditStopJS(Flex::FlexGrid& grid, clsHotel&, int value) override { mdlHotel::ProcEditStopJS(grid, value); }
};

}  // namespace

void InstallRoomBillModule() { InstallHotelModule(std::make_unique<RoomBillModule>()); }

}  // namespace mdlHotel
