#pragma once
// The writes of the front desk's room commands, each in one transaction:
// opening a bill on a free or booked room with its room-fee line and its
// deposit, and checking a room's group out, which settles its bills and
// frees its rooms. A failure writes nothing and leaves the room record as
// it was; the reason, for "保存失败：…", in error.
#include "order/clsHotel.h"
#include "stock/GoodsRowData.h"

#include <QString>
#include <vector>

namespace mdlHotel {

// The room's new bill (its guest, stay and deposit as the window holds
// them): the bill row, the room occupied on it, the fee line (主房间费, or
// 钟点房 for a stay by the hour) and the deposit; the room record then holds
// the bill's number and totals. Refused when the room is no longer free.
// The number is the one the window showed while no bill has it, else the
// room's code and the moment.
bool OpenRoomBill(clsHotel& room, QString* error, const QString& shownNumber = {});
// The number an opening of the room now proposes.
QString ProposedOpeningNumber(const clsHotel& room);
// The checkout's receipt number: the one the window showed (kept while it
// is free) in the series of the prefix and pattern; the number taken.
struct CheckoutNumber {
    QString shown, prefix = QStringLiteral("JZ"), pattern = QStringLiteral("yyyymmdd");
    QString taken;
};
// Settles every bill of the room's group by the room's payment and
// settlement kind (JSState): refused when the window's bill (room.BillCode)
// is no longer in house (another desk checked it out, perhaps let the room
// again), or when a card payment exceeds the card's balance read under the
// member's lock. Each stay is first charged its nights up to now. frees their rooms to the state after checkout
// and writes the checkout's receipt (Hotel_SFB) with the group's total, of
// which a stored-value card pays what is due after the deposits (CardMoney)
// from the member's balance; the member's
// totals follow. A cancelled checkout (退单) removes the lines of every bill
// of the group. A bill already settled keeps its date and frees nothing;
// when every bill was, no receipt is written. Lines changed in the window
// (changed) stop timing and keep their new figures, and their bills are
// summed again. With 退押金 (mbTYJ) the deposits of a stay whose deposit
// pays nothing of the bill (on account, free, cancelled) go back to the
// guest as refunds numbered after the receipt.
bool CheckOutRoom(clsHotel& room, QString* error, CheckoutNumber* number = nullptr,
                  const std::vector<MtlPtr>& changed = {});
// A 结账单 (source, as stored) settled again by the window's record: a
// settled one keeps its number and date and takes the corrected total and
// payment; an on-account one is paid under a new number and replaced by it.
// Its room bills follow it (guest, payment, link) and their rooms stay as
// they are; a cancelled one (退单) loses their lines. The number taken is
// left in number.taken and in the record's BillCode. Refused when the
// 结账单 changed since the window read it (a second desk waits for the
// first and is then refused), or when a card pays more than it holds.
bool SettleReceiptAgain(clsHotel& receipt, const clsHotel& source, QString* error, CheckoutNumber* number);
// What a checkout takes from the guest's stored-value card: the amount due
// after the deposits (never below 0) when it is paid by card, else 0.
Money CardPays(clsHotel& room);
// Whether the checkout keeps the room's deposit out of the amount due, so
// that 退押金 pays it back.
bool DepositStaysOut(const clsHotel& room);
// The state a room takes after checkout: cleaning (3) while JFParm8 gives
// it minutes of cleaning, else free (0); units other than rooms are free.
int FreedState(const clsHotel& room);
// The room's fee line on its bill at the room's price, quantity 1, from the
// moment when (an SQL date-time), the remark saying what it charges.
bool AddRoomFeeLine(const clsHotel& room, const QString& when, const QString& remark);

}  // namespace mdlHotel
