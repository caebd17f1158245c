/*
 * Joins open bills under a main unit, takes units out of their groups, and moves a bill to another
 * unit. The group link (ParentID, ParentCode) is stored twice, on the unit's row and on its bill
 * in Hotel_BKKD, so the writes here change both together. A move takes two calls: CheckUnitChange
 * reads the target and prepares price and question, then ChangeUnit carries it out once the user
 * has agreed. Steps inside a transaction report a failure by throwing StoreError, which ends up as
 * the text in error.
 */
#include "hotel/Moves.h"

#include "billstore/BillSteps.h"
#include "core/DbGlobals.h"
#include "hotel/HotelCommands.h"
#include "hotel/Nights.h"
#include "hotel/RoomBill.h"
#include "hotel/RoomCommands.h"
#include "hotel/Units.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace mdlHotel {

namespace {

QString unknownUnit(const clsHotel& like, const QString& code) {
    return UnitWord(like) + QStringLiteral("号") + code + QStringLiteral(" 不存在，请重新输入！");
}

QString notFree(const clsHotel& like) {
    const QString word = UnitWord(like);
    return QStringLiteral("新") + word + QStringLiteral("是非可供状态，请选择可供的") + word + QStringLiteral("！");
}

// Editions that charge a room by the day show the prices when the type changes.
bool pricedByDay() { return gHotelSoftID == 21 || gHotelSoftID == 29; }

// Reads the State by the unit's code; the record passed in only supplies the table and the code,
// not its own State, which may be out of date.
QString unitOfBill(const clsHotel& unit) {
    return QStringLiteral("Select State From ") + UnitTable(unit) + QStringLiteral(" Where Code=") + Sql::Text(unit.Code);
}

}  // namespace

// The filter wants State 1 and a bill code, so a free unit is refused with the same words as a
// code that does not exist. Refusal may be null here, unlike in CheckUnitChange.
std::unique_ptr<clsHotel> OpenUnitByCode(const clsHotel& like, const QString& code, QString* refusal) {
    std::unique_ptr<clsHotel> unit = GetHotelByCode(
        code, QStringLiteral("Select * From ") + UnitTable(like) + QStringLiteral(" Where State=1 And BillCode<>''"), QStringLiteral("Code"));
    if (!unit && refusal) *refusal = unknownUnit(like, code);
    return unit;
}

// The first code without an open bill throws, which also gives up the units already joined in this
// call.
bool MergeBills(const clsHotel& main, const QStringList& codes, QString* error) {
    const QString table = UnitTable(main);
    return BillStore::InOneTransaction("MergeBills", {}, [&] {
        for (const QString& code : codes) {
            // Looked up again inside the transaction, because the bill may have been settled since
            // the codes were picked.
            std::unique_ptr<clsHotel> unit = GetHotelByCode(code, table, QStringLiteral("Code"));
            if (!unit || unit->State != 1 || unit->BillCode.isEmpty())
                throw BillStore::StoreError(UnitWord(main) + code + QStringLiteral("没有在住的单据"));
            // The main unit gets an empty link, since a head is known by ParentID 0. With main
            // unit 101 (ID 5) and the codes 101 and 102, 101 gets 0 and '', 102 gets 5 and '101'.
            // When the main unit's code is not in the list, its own row is left as it is.
            const bool head = code == main.Code;
            const QString set = head ? QStringLiteral(" Set ParentID=0, ParentCode=''")
                                     : QStringLiteral(" Set ParentID=") + Sql::Num(main.ID) + QStringLiteral(", ParentCode=") +
                                           Sql::Text(main.Code);
            BillStore::Exec(QStringLiteral("Update ") + table + set + QStringLiteral(" Where ID=") + Sql::Num(unit->ID));
            BillStore::Step(QStringLiteral("MergeBills.bill"));
            // The same Set text is used for the bill, so the two copies of the link cannot differ.
            BillStore::Exec(QStringLiteral("Update Hotel_BKKD") + set + QStringLiteral(" Where BillCode=") + Sql::Text(unit->BillCode));
        }
        return true;
    }, error);
}

// Works from the codes in SQL alone, without reading the units or testing their state first.
bool SeparateUnits(const clsHotel& like, const QStringList& codes, QString* error) {
    const QString table = UnitTable(like);
    return BillStore::InOneTransaction("SeparateUnits", {}, [&] {
        for (const QString& code : codes) {
            const QString set = QStringLiteral(" Set ParentID=0, ParentCode=''");
            // The bill is found through the unit's row, which still holds its BillCode here; the
            // second update clears only the link.
            BillStore::Exec(QStringLiteral("Update Hotel_BKKD") + set + QStringLiteral(" Where BillCode In (Select BillCode From ") +
                            table + QStringLiteral(" Where Code=") + Sql::Text(code) + u')');
            BillStore::Exec(QStringLiteral("Update ") + table + set + QStringLiteral(" Where Code=") + Sql::Text(code));
        }
        return true;
    }, error);
}

// Only reads. Change and refusal must both be given: refusal is written on each false return,
// change only after all the refusals are passed, so a refused call leaves it untouched.
bool CheckUnitChange(const clsHotel& old, const QString& code, Money typedPrice, UnitChange* change, QString* refusal) {
    const QString word = UnitWord(old);
    if (code == old.Code) {
        *refusal = QStringLiteral("新") + word + QStringLiteral("号跟原") + word + QStringLiteral("号相同！");
        return false;
    }
    std::unique_ptr<clsHotel> unit = GetHotelByCode(code, UnitTable(old), QStringLiteral("Code"));
    // A unit without a type is refused like an unknown code, because the type decides below which
    // price applies.
    if (!unit || unit->GroupName.isEmpty()) {
        *refusal = unknownUnit(old, code);
        return false;
    }
    // State 0 is the only one a bill can be moved to.
    if (unit->State != 0) {
        *refusal = notFree(old);
        return false;
    }
    change->target = *unit;
    clsHotel& target = change->target;
    change->otherType = target.GroupName != old.GroupName;
    if (change->otherType) {
        // The list price is the day price for editions that charge by the day, the hour price for
        // the others.
        const Money listed = pricedByDay() ? target.PriceDay : target.PriceHour;
        // A typed 0 means that nothing was typed. With a list price of 200, typing 180 gives Price
        // 180 and OriginPrice 200; typing nothing gives 200 for both.
        target.Price = typedPrice.IsZero() ? listed : typedPrice;
        target.OriginPrice = listed;
        target.Agio = Money::FromInt(1);
    } else {
        // The same type keeps the bill's price: a typed one does not count.
        target.Price = old.Price;
        target.OriginPrice = old.OriginPrice;
        target.Agio = old.Agio;
    }
    // Carried over for either type, as it belongs to the stay and not to the new unit.
    target.HourJF = old.HourJF;
    if (!pricedByDay()) change->question = QStringLiteral("确认要换") + word + QStringLiteral("吗？");
    else if (!change->otherType)
        change->question = QStringLiteral("新") + word + QStringLiteral("跟原") + word + QStringLiteral("号类型相同，房价相同，确认要换房吗？");
    else
        change->question = QStringLiteral("原房间号：") + old.Code + QStringLiteral(" 类型：") + old.GroupName + QStringLiteral(" 房价：") +
                           old.Price.ToText() + u'\n' + QStringLiteral("新房间号：") + target.Code + QStringLiteral(" 类型：") +
                           target.GroupName + QStringLiteral(" 房价：") + target.Price.ToText() + u'\n' +
                           QStringLiteral("确认要换房吗？");
    return true;
}

// The order of the steps matters: the bill is moved between the units, the old room's nights are
// charged, the existing lines are stopped, then the new fee line is added, and the totals come
// last.
bool ChangeUnit(const clsHotel& old, UnitChange& change, bool dropOldLines, QString* error) {
    // The work is done on a copy, so that change still holds the checked target when the
    // transaction fails.
    clsHotel target = change.target;
    const QString table = UnitTable(old);
    const bool ok = BillStore::InOneTransaction("ChangeUnit", {}, [&] {
        // Another desk may have taken the target since the window checked it.
        bool read = false;
        // The read flag tells a query that failed from a State of 0, which would otherwise pass as
        // free.
        const QVariant state = BillStore::Ado().Scalar(unitOfBill(target), {}, &read);
        if (!read) throw BillStore::StoreError(BillStore::Ado().LastErrorText());
        if (state.toInt() != 0) throw BillStore::StoreError(notFree(old));
        const QString bill = Sql::Text(old.BillCode);
        // Bill and group link come from the old record in memory, so freeing the old unit next
        // loses nothing.
        BillStore::Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set BillCode=") + bill + QStringLiteral(", State=1, ParentID=") +
                        Sql::Num(old.ParentID) + QStringLiteral(", ParentCode=") + Sql::Text(old.ParentCode) +
                        QStringLiteral(" Where ID=") + Sql::Num(target.ID));
        BillStore::Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set BillCode='', State=0, ParentID=0, ParentCode='' Where ID=") +
                        Sql::Num(old.ID));
        BillStore::Step(QStringLiteral("ChangeUnit.lines"));
        // One moment serves both the end of the old room's nights and the begin of the new line,
        // so no time falls between them or counts twice. ChargeNights has to run before the new
        // line exists, because it takes the last room-fee line for the current one.
        const QDateTime now = QDateTime::currentDateTime();
        // The old room keeps the nights spent in it; the new one's line charges the rest of the stay.
        if (change.otherType && !ChargeNights(old.BillCode, now, true))
            throw BillStore::StoreError(BillStore::Ado().LastErrorText());
        // Stops each line the bill has so far; the new fee line is added later and so is not
        // stopped.
        BillStore::Exec(QStringLiteral("Update Hotel_XFMX Set StopJS=1 Where BillCode=") + bill);
        // Units joined to the old one follow it: with old ID 5 and target ID 9, rows with ParentID
        // 5 now point to 9. Without this they would belong to a unit that is free.
        const QString joined = QStringLiteral(" Set ParentID=") + Sql::Num(target.ID) + QStringLiteral(", ParentCode=") + Sql::Text(target.Code) +
                               QStringLiteral(" Where ParentID=") + Sql::Num(old.ID);
        BillStore::Exec(QStringLiteral("Update ") + table + joined);
        BillStore::Exec(QStringLiteral("Update Hotel_BKKD") + joined);
        // The bill keeps its own copy of the unit's code, name, type and prices, which has to
        // change with the unit.
        QString moved = QStringLiteral("Update Hotel_BKKD Set Code=") + Sql::Text(target.Code) + QStringLiteral(", Name=") +
                        Sql::Text(target.Name) + QStringLiteral(", GroupName=") + Sql::Text(target.GroupName) +
                        QStringLiteral(", ObjID=") + Sql::Num(target.ObjID) + QStringLiteral(", Price=") + target.Price.ToText() +
                        QStringLiteral(", OriginPrice=") + target.OriginPrice.ToText() + QStringLiteral(", Agio=") + target.Agio.ToText();
        BillStore::Exec(moved + QStringLiteral(" Where BillCode=") + bill);
        if (!change.otherType) {
            // Lines are found by unit code and bill code together, as the top-up line in
            // RoomBill.cpp is, so they must take the new code.
            BillStore::Exec(QStringLiteral("Update Hotel_XFMX Set CLCode=") + Sql::Text(target.Code) + QStringLiteral(" Where BillCode=") +
                            bill + QStringLiteral(" And CLCode=") + Sql::Text(old.Code));
        } else {
            // Only lines under the old unit's code go; lines with other codes stay on the bill.
            if (dropOldLines)
                BillStore::Exec(QStringLiteral("Delete From Hotel_XFMX Where BillCode=") + bill + QStringLiteral(" And CLCode=") +
                                Sql::Text(old.Code));
            // The target was read while it was free, so it does not carry the bill yet, and the
            // fee line needs the code.
            target.BillCode = old.BillCode;
            if (!AddRoomFeeLine(target, Sql::DateTime(now), QStringLiteral("房间费")))
                throw BillStore::StoreError(BillStore::Ado().LastErrorText());
        }
        // Comes after the last change to the lines, so that the stored totals include it; there is
        // no open record to refresh, hence nullptr.
        if (!CalcHotel(old.BillCode, nullptr)) throw BillStore::StoreError(QStringLiteral("单据合计无法更新"));
        return true;
    }, error);
    // Only a finished move is shown to the caller: the target then reads as occupied, with the
    // bill and the old unit's place in the group.
    if (ok) {
        target.BillCode = old.BillCode;
        target.State = 1;
        target.ParentID = old.ParentID;
        target.ParentCode = old.ParentCode;
        change.target = target;
    }
    return ok;
}

}  // namespace mdlHotel
