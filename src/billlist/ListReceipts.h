#pragma once
// Receipts (from the receivables list) and payments (from the payables list)
// built from the amounts marked against the listed bills: one new bill per
// run of rows of the same party, one line per marked source bill.
#include "core/Money.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace Flex { class FlexGrid; }

namespace ListReceipts {

struct Kind {
    QString word;      // "收款" or "付款"
    QString partyKey;  // the list's party column
    int sourceType;    // 41 or 31
    int newType;       // 81 or 71
};
// By the list's command id: 1404 receipts, any other payments.
Kind KindOf(int msgId);

struct ListRow {
    QString party, code, customerCode;
    Money total, paid, open, now;  // TotalPrice, YSFMoney, WSFMoney, BCSFMoney
};
struct Group {
    QString party;
    QList<ListRow> lines;
    Money Total() const;  // the sum of the lines' amounts
};

// The list grid's data rows.
QList<ListRow> RowsFromGrid(const Flex::FlexGrid& grid, const QString& partyKey);
// A new group at each row with a positive amount whose party differs from
// the last such row's; a row without an amount neither ends a group nor
// gets a line, a negative amount of the group's party gets a line.
QList<Group> Plan(const QList<ListRow>& rows);
Money GrandTotal(const QList<Group>& groups);

// What a run wrote: the numbers of the new bills in order, the source bills
// left out because another workstation paid them meanwhile, and why nothing
// was written (empty when the run was stored).
struct Written {
    QStringList codes;
    QStringList settled;
    QString error;
};
// Writes each group as a new bill of the kind (the header copied from the
// group's first source bill, unaudited and open) with its lines, the source
// bills' paid money and the party's totals, all in one transaction. Each
// source bill's open amount is read again inside it: a line pays at most
// that, and a bill paid in full meanwhile gets no line.
Written Write(const Kind& kind, const QList<Group>& groups);

// The check of an amount typed into the list: the warning, or "" when it is taken.
QString CheckAmount(Money open, Money typed);

}  // namespace ListReceipts
