/*
 * Translates command ids into bill types, reads rooms from queries and opens bill windows for
 * them. OpenHotelOrder closes the old window and passes the following command to OpenRoomCommand,
 * which asks GetHotelOrderID for the type before it creates anything. Rooms from the database are
 * filled by clsHotel's Serial, and the room and group conditions both rest on the user's rights to
 * Hotel_Group.
 */
#include "hotel/HotelCommands.h"

#include "accounts/AccountHooks.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "order/dlgOrder.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/frmMain.h"
#include "users/DataScope.h"

namespace mdlHotel {

namespace {

struct CommandTypes {
    int msgId, hotel, dining, leisure, other;  // editions 21, 22, 24, any other
};

// One row per command, read by edition: kDeposit gives 2104 in edition 21 and 2204 in 22. A
// command without a row here, such as kRoomBoard, has no bill type.
constexpr CommandTypes kCommandTypes[] = {
    {kOpenBill, 2102, 2202, 2402, 2602},   {kBook, 2101, 2201, 2401, 2601},      {kConsume, 2103, 2203, 2403, 2603},
    {kDeposit, 2104, 2204, 2404, 2604},    {kCheckout, 2105, 2205, 2405, 2605},  {kMerge, 2106, 2206, 2406, 2606},
    {kSeparate, 2107, 2207, 2407, 2607},   {kChangeRoom, 2110, 2210, 2410, 2610}, {kEditBill, 2108, 2208, 2408, 2608},
    {kWalkIn, 2209, 2209, 2209, 2609},     {kExpense, 2113, 2213, 2413, 2613},
};

}  // namespace

int GetHotelOrderID(int msgId, int roomFlag) {
    // The room flag outranks the edition: in edition 22 kConsume gives 2103 with the flag set and
    // 2203 without it.
    const int edition = roomFlag != 0 ? 21 : gSoftID;
    for (const CommandTypes& row : kCommandTypes) {
        if (row.msgId != msgId) continue;
        switch (edition) {
            case 21: return row.hotel;
            case 22: return row.dining;
            case 24: return row.leisure;
            default: return row.other;
        }
    }
    return 0;
}

std::unique_ptr<clsHotel> GetHotelByCode(const QString& value, const QString& tableOrQuery, const QString& field) {
    try {
        if (!gDbAdo) return nullptr;
        const QString where = Sql::Name(field) + QStringLiteral(" = ") + Sql::Text(value);
        // The word select anywhere in the text, in either case, marks it as a whole query, so a
        // table or view name must not contain it. Such a query needs a Where clause already, since
        // only an And is added.
        const QString sql = tableOrQuery.contains(QStringLiteral("select"), Qt::CaseInsensitive)
                                ? tableOrQuery + QStringLiteral(" And ") + where
                                : QStringLiteral("Select * From ") + Sql::Name(tableOrQuery) + QStringLiteral(" Where ") + where;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        if (!rs || rs->IsEOF()) return nullptr;
        auto room = std::make_unique<clsHotel>();
        room->Serial(true, *rs);
        return room;
    } catch (const std::exception& e) {
        // A failed query and a missing room look the same to the caller; only the log tells them
        // apart.
        mdlFile::WriteErrLog(QStringLiteral("mdlHotel"), QStringLiteral("GetHotelByCode"), {}, e);
        return nullptr;
    }
}

QString VisibleRoomRows() { return mdlSystem::VisibleGroupRows(QStringLiteral("Hotel_Group"), QStringLiteral("ObjID")); }

QString VisibleRoomGroupIds() {
    QStringList ids;
    const RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("Select ID From Hotel_Group Where ") +
                                                           mdlSystem::VisibleGroupRows(QStringLiteral("Hotel_Group")))
                                   : nullptr;
    for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << QString::number(rs->Value(QStringLiteral("ID")).toInt());
    // An empty list would make an invalid In () condition. The 0 is also the answer when there is
    // no database connection.
    return ids.isEmpty() ? QStringLiteral("0") : ids.join(u',');
}

void LoadHotelInfo(Flex::FlexGrid& grid, DbLink& db, const QString& sql) {
    try {
        const RecordsetPtr rs = db.OpenRecordset(sql);
        if (!rs) return;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            // The old row count is the index of the new row: a grid of 5 rows grows to 6 and the
            // room goes into row 5. UpdatePrice has to run before SerialGridRow, or the row would
            // be written without the updated prices.
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            clsHotel room;
            room.Serial(true, *rs);
            room.UpdatePrice();
            room.SerialGridRow(true, grid, row);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(QStringLiteral("mdlHotel"), QStringLiteral("LoadHotelInfo"), {}, e);
    }
}

dlgOrder* OpenRoomCommand(const clsHotel& room, int msgId, int modal) {
    const int billType = GetHotelOrderID(msgId, room.IsHotel);
    if (billType == 0) return nullptr;
    auto* window = new dlgOrder(mdlSystem::MainWindowOrNull());
    // Qt deletes the window once it is closed, so a caller must not keep the returned pointer
    // beyond that. A window refused by InitEx was never shown or closed and is therefore deleted
    // by hand.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->InitEx(room, billType, modal, room.ID, {})) {
        delete window;
        return nullptr;
    }
    window->SetMsgID(msgId);
    window->Form_Load();
    window->show();
    window->raise();
    return window;
}

void OpenHotelOrder(int msgId, const clsHotel* room) {
    // The window goes even when no room is given. The room is read after that, so it must not
    // belong to the window being closed.
    if (frmMain* main = frmMain::Instance()) main->UnloadDlg(QStringLiteral("dlgOrder"));
    if (!room) return;
    if (msgId == kOpenBill) OpenRoomCommand(*room, kConsume, 1);
    else if (msgId == kConsume) OpenRoomCommand(*room, kCheckout, 1);
}

}  // namespace mdlHotel
