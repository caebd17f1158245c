#pragma once
// The running totals of suppliers, customers and members, recomputed from
// all their stored bills and payments, never moved by a bill's own amount
// (a sale that commits in its stock trip adds to its sums only what other
// saves stored after it read them: CrmTotalsInTrip).
#include "billstore/BillActions.h"
#include "core/Money.h"

#include <QString>
#include <QStringList>

class clsOrder;

namespace mdlJxc {

// The totals of the bill's supplier (31, 33, 71) or customer (41, 42, 48,
// 81) from every bill of that party; other bill types change nothing (true).
// Inside a bill's transaction it joins it. The party's row (on SQLite the
// file) is locked before the sums are read, so that bills of the party saved
// at once on other workstations are counted by whichever writes last. On
// SQLite the sums are read by the statement that stores them, rounded to an
// amount's places. A sum that cannot be read or a refused write leaves the old totals:
// false, logged, the reason in error.
bool UpdateCrmInfoByOrder(clsOrder& order, QString* error = nullptr);
// UpdateCrmInfoByOrder's work for a save that commits in its stock trip
// (BillLines::BeforeStockInTrip): the sums of the party's bills read now,
// outside every lock, with the totals stored, and the statements for the
// trip: the party's row locked without waiting (a row another save holds
// fails the trip, and the save goes on as any other), then the totals set
// to the sums read and what other saves stored since the read, which is
// what reading them under the lock would have counted. Empty for a bill
// without a party or a party without its row.
QStringList CrmTotalsInTrip(const clsOrder& order);
// The party's totals as a goods bill's save takes them before its stock:
// UpdateCrmInfoByOrder, or CrmTotalsInTrip when the save commits in its stock trip.
void PartyTotalsBeforeStock(BillLines& lines, clsOrder& order);
// Inside a bill's transaction on a server: the row of the bill's party (as
// UpdateCrmInfoByOrder locks it), for an action that takes the stock
// balances before it writes the totals: a party comes before the stock in
// every save's order of locks. StoreError when refused.
void LockParty(const clsOrder& order);

// Stored value, points, consumption and grade of the member after rows of
// "mem_pay", "jxc_iock" or "hotel_sfb" (any case) changed, by the one
// account of RefreshMemberAccountOf; any other table text changes nothing
// (false). True when the totals were written, else false and logged.
bool UpdateMemberTotals(const QString& table, int memberId, const QString& memberCode);

// Inside a save's transaction: the member's row (a condition on Member)
// locked first, so that a second save paying from the same card waits here
// and then reads the balance this one left, then the card's state and
// balance; found is false for no such member. StoreError when refused.
struct MemberCard {
    bool found = false;
    QString useFlag;
    Money balance;
};
MemberCard LockMemberCard(const QString& memberRow);

// The member's account after a member payment, a member's bill or a hotel
// receipt was stored ("mem_pay", "jxc_iock", "hotel_sfb", any case; any
// other table changes nothing): paid in, points, spending with every hotel
// receipt of the member's code (its whole stay), the part paid from the
// card (card-paid bills, and the CardMoney of card-paid hotel receipts)
// against the balance, then the grade. A member without a
// code has no hotel receipts. Inside a save it joins its transaction, so a
// refused statement undoes the save: false with the reason in error. A code
// or id of no member writes nothing (true).
bool RefreshMemberAccount(const QString& table, const QString& memberCode, QString* error = nullptr);
bool RefreshMemberAccountOf(const QString& table, int memberId, QString* error = nullptr);

}  // namespace mdlJxc
