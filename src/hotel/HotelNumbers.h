#pragma once
// The numbers of the front desk's bills: a proposal for the window to show
// and, inside the save's transaction, the number claimed (the one shown
// when it is still free); the column is BillCode, the pattern the date.
#include <QString>
#include <QStringList>

namespace mdlHotel {

QString ProposedNumber(const QString& table, const QString& prefix);
// StoreError when no number can be had.
QString ClaimNumber(const QString& table, const QString& prefix, const QString& shown);
QStringList ClaimNumbers(const QString& table, const QString& prefix, int count);

}  // namespace mdlHotel
