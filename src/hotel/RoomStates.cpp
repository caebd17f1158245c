/*
 * Moves a unit's row from one state to another with a single conditional Update. Both public
 * functions hand changeState the states they accept and the one to set, and a statement that
 * matched no row comes back as false with a message.
 */
#include "hotel/RoomStates.h"

#include "core/DbGlobals.h"
#include "hotel/Units.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

namespace mdlHotel {

namespace {

QString stateName(int state) {
    static const char* const kNames[] = {"可供", "开单", "预订", "清洁", "维修", "保留", "停用"};
    // A number outside 0 to 6 is shown as itself, so 7 reads "7".
    return state >= 0 && state < 7 ? QString::fromUtf8(kNames[state]) : QString::number(state);
}

// One statement that changes the row only while it holds one of the states
// the board showed; no row changed means another desk was first.
bool changeState(const clsHotel& room, const QString& from, int to, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!gDbAdo) return fail(QStringLiteral("没有打开帐套"));
    // The BillCode test keeps a room that is tied to a bill from being switched by hand; Coalesce
    // lets a null count as empty.
    if (!gDbAdo->ExecuteSql(QStringLiteral("Update ") + UnitTable(room) + QStringLiteral(" Set State=") + Sql::Num(to) +
                            QStringLiteral(" Where ID=") + Sql::Num(room.ID) + QStringLiteral(" And State In (") + from +
                            QStringLiteral(") And Coalesce(BillCode,'')=''")))
        return fail(gDbAdo->LastErrorText());
    if (gDbAdo->RowsAffected() == 0)
        return fail(UnitWord(room) + room.Code + QStringLiteral("的状态已经改变，不能设为") + stateName(to));
    return true;
}

}  // namespace

bool SetRoomFree(const clsHotel& room, QString* error) {
    return changeState(room, QStringLiteral("3,4"), kFree, error);
}

bool SetRoomUnderRepair(const clsHotel& room, QString* error) {
    return changeState(room, QStringLiteral("0"), kRepair, error);
}

}  // namespace mdlHotel
