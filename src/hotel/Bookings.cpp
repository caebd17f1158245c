/*
 * Books or opens several rooms for one guest, giving each room a row and a number of its own.
 * stayOn builds each further room by laying the guest and stay of one clsHotel over the unit read
 * by unitOf. BookRooms and OpenRoomBills do their writing inside a BillStore::InOneTransaction
 * lambda, where returning true asks for the commit, while LoadBooking only reads. A unit's State
 * and BillCode together lead to its booking row, so both must be read before anything overwrites
 * them.
 */
#include "hotel/Bookings.h"

#include "billstore/BillSteps.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "hotel/HotelCommands.h"
#include "hotel/RoomCommands.h"
#include "hotel/HotelNumbers.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace mdlHotel {

namespace {

constexpr int kBookingType = 2101;

// Throws instead of returning an empty room, so a caller inside a transaction lambda leaves it
// before it can return true.
clsHotel unitOf(const QString& code) {
    std::unique_ptr<clsHotel> unit = GetHotelByCode(code, QStringLiteral("Hotel"), QStringLiteral("Code"));
    if (!unit) throw BillStore::StoreError(QStringLiteral("房间") + code + QStringLiteral(" 不存在"));
    return *unit;
}

// The guest and the stay of the main room on another room.
clsHotel stayOn(const clsHotel& main, const clsHotel& unit) {
    // Starts from a full copy of main, so a field not reset below carries the main room's value. A
    // new field on clsHotel that belongs to the unit must be added to this list.
    clsHotel room = main;
    room.ID = unit.ID;
    room.ObjID = unit.ObjID;
    room.OrderNo = unit.OrderNo;
    room.Code = unit.Code;
    room.Name = unit.Name;
    room.GroupName = unit.GroupName;
    room.State = unit.State;
    room.MinConsume = unit.MinConsume;
    room.PriceDay = unit.PriceDay;
    room.PriceHalf = unit.PriceHalf;
    room.PriceHour = unit.PriceHour;
    room.PriceYJ = unit.PriceYJ;
    room.CanHourJF = unit.CanHourJF;
    room.IsHotel = unit.IsHotel;
    // The result is unjoined, without number, deposit or totals; callers set what they need
    // afterwards.
    room.ParentID = 0;
    room.ParentCode.clear();
    room.BillCode.clear();
    room.YJMoney = Money();
    room.TotalPrice = Money();
    room.TotalSumHK = Money();
    return room;
}

// A booked room's booking is taken up by the stay that opens on it.
void takeUpBooking(const clsHotel& unit) {
    if (unit.State != 2 || unit.BillCode.isEmpty()) return;
    // Matches the number as well as the room, so bookings of the same room under other numbers
    // stay.
    BillStore::Exec(QStringLiteral("Delete From Hotel_YDGL Where Code=") + Sql::Text(unit.Code) + QStringLiteral(" And BillCode=") +
                    Sql::Text(unit.BillCode));
}

}  // namespace

bool LoadBooking(clsHotel& room) {
    if (room.State != 2 || room.BillCode.isEmpty() || !gDbAdo) return false;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_YDGL Where Code=") + Sql::Text(room.Code) +
                                                  QStringLiteral(" And BillCode=") + Sql::Text(room.BillCode));
    if (!rs || rs->IsEOF()) return false;
    // Serial loads the booking row over room, so the unit is copied first and stayOn can then put
    // its own fields back.
    const clsHotel unit = room;
    room.Serial(true, *rs);
    room = stayOn(room, unit);
    // Number and deposit are set after stayOn because it clears both.
    room.BillCode = unit.BillCode;
    room.YJMoney = RowValues::Number(RowValues::Text(rs->Value(QStringLiteral("YJMoney"))));
    return true;
}

bool BookRooms(const clsHotel& booking, const QStringList& rooms, QStringList* numbers, QString* error) {
    QStringList drawn;
    const bool ok = BillStore::InOneTransaction("BookRooms", {}, [&] {
        // One number per room, paired by position: drawn[i] belongs to rooms[i].
        drawn = ClaimNumbers(QStringLiteral("Hotel_YDGL"), QStringLiteral("YD"), int(rooms.size()));
        const QDateTime now = QDateTime::currentDateTime();
        // The condition is never true: the recordset comes back empty and serves only for adding
        // rows.
        const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select * From Hotel_YDGL Where 1=-1"));
        BillStore::RowIds ids(QStringLiteral("Hotel_YDGL"), int(rooms.size()));
        for (int i = 0; i < rooms.size(); ++i) {
            clsHotel row = stayOn(booking, unitOf(rooms[i]));
            row.BillCode = drawn[i];
            row.BillMan = gUserName;
            row.BillDate = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            row.OrderType = kBookingType;
            row.YJMoney = booking.YJMoney;
            rs->AddNew();
            row.Serial(false, *rs);
            // ID and State are set after Serial so that they stand whatever Serial wrote from the
            // unit.
            rs->SetValue(QStringLiteral("ID"), ids.Next());
            rs->SetValue(QStringLiteral("State"), 2);
            BillStore::Store(*rs);
            BillStore::Step(QStringLiteral("BookRooms.row"));
            // Only a free room shows the booking; an occupied one is booked for later.
            BillStore::Exec(QStringLiteral("Update Hotel Set BillCode=") + Sql::Text(drawn[i]) +
                            QStringLiteral(", State=2 Where Code=") + Sql::Text(rooms[i]) + QStringLiteral(" And State=0"));
        }
        return true;
    }, error);
    // The caller's list is touched only on success.
    if (ok && numbers) *numbers = drawn;
    return ok;
}

bool OpenRoomBills(clsHotel& main, const QStringList& others, QString* error, const QString& shownNumber) {
    // Kept for two uses: the booking is looked up by the old State and BillCode, and a failure
    // restores main, which a database rollback does not reach.
    const clsHotel before = main;
    // A room's refusal is kept apart from the transaction's own failure,
    // which a refusal clears.
    QString why, failure;
    const bool ok = BillStore::InOneTransaction("OpenRoomBills", {}, [&] {
        takeUpBooking(before);
        if (!OpenRoomBill(main, &why, shownNumber)) return false;
        for (const QString& code : others) {
            // The main room may also be in the list; without this it would be opened twice.
            if (code == main.Code) continue;
            const clsHotel unit = unitOf(code);
            // Uses unit, not room, since stayOn clears the booking's number.
            takeUpBooking(unit);
            clsHotel room = stayOn(main, unit);
            if (!OpenRoomBill(room, &why)) return false;
            BillStore::Step(QStringLiteral("OpenRoomBills.join"));
            // The join is written after OpenRoomBill because the second update finds the bill by
            // room.BillCode, which stayOn had left empty.
            const QString joined = QStringLiteral(" Set ParentID=") + Sql::Num(main.ID) + QStringLiteral(", ParentCode=") +
                                   Sql::Text(main.Code);
            BillStore::Exec(QStringLiteral("Update Hotel") + joined + QStringLiteral(" Where ID=") + Sql::Num(room.ID));
            BillStore::Exec(QStringLiteral("Update Hotel_BKKD") + joined + QStringLiteral(" Where BillCode=") + Sql::Text(room.BillCode));
        }
        return true;
    }, &failure);
    if (!ok) {
        main = before;
        // The transaction's own failure comes first, then the room's refusal, then a general text.
        if (failure.isEmpty()) failure = why;
        if (error) *error = failure.isEmpty() ? QStringLiteral("数据库没有完成写入") : failure;
    }
    return ok;
}

}  // namespace mdlHotel
