/*
 * Builds the date-patterned BillCode requests and passes them to the shared order code functions.
 * ProposedNumber only suggests a number, while the two claiming functions work on the BillStore
 * connection and throw when they fail, so they belong inside a running store transaction.
 */
#include "hotel/HotelNumbers.h"

#include "billstore/BillSteps.h"
#include "lookups/OrderCode.h"

namespace mdlHotel {

namespace {

mdlSystem::OrderCodeRequest request(const QString& table, const QString& prefix) {
    mdlSystem::OrderCodeRequest r;
    r.Column = QStringLiteral("BillCode");
    r.Table = table;
    r.Prefix = prefix;
    r.Pattern = QStringLiteral("yyyymmdd");
    return r;
}

}  // namespace

QString ProposedNumber(const QString& table, const QString& prefix) {
    QString date;
    return mdlSystem::GetOrderCode(QStringLiteral("BillCode"), table, {}, 0, prefix, QStringLiteral("yyyymmdd"), date);
}

// The result may differ from the number shown, so the caller must store the returned one.
QString ClaimNumber(const QString& table, const QString& prefix, const QString& shown) {
    mdlSystem::OrderCodeRequest r = request(table, prefix);
    bool claimed = false;
    const QString number = mdlSystem::ClaimOrderCode(BillStore::Ado(), shown, r, &claimed);
    if (!claimed) throw BillStore::StoreError(QStringLiteral("单号无法取得"));
    return number;
}

QStringList ClaimNumbers(const QString& table, const QString& prefix, int count) {
    mdlSystem::OrderCodeRequest r = request(table, prefix);
    bool claimed = false;
    const QStringList numbers = mdlSystem::ClaimOrderCodes(BillStore::Ado(), r, count, &claimed);
    // A short list counts as a failure: 2 numbers for a count of 3 throw, so a caller can rely on
    // having one for each bill.
    if (!claimed || numbers.size() != count) throw BillStore::StoreError(QStringLiteral("单号无法取得"));
    return numbers;
}

}  // namespace mdlHotel
