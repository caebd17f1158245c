/*
 * Turns checked-out bills into stays with a revenue and adds stays up into lets, money and room
 * nights. CheckedOutStays reads twice, first the bills of the period and then the receipts they
 * point to, and shares what each receipt took among its bills in proportion to their lines.
 * StayTotals::Add gathers the results and gets the nights within the asked days from Stay::Nights.
 * Both the first and the last day of a period count.
 */
#include "hotel/StayFigures.h"

#include "analysis/AnalysisFrame.h"
#include "core/DateValue.h"
#include "hotel/HotelAnalyses.h"
#include "platform/db/SqlQuote.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace mdlRpt {

namespace {

constexpr int kWalkInType = 2209;

// A value that cannot be read gives an invalid date, for which Nights returns an empty set.
QDate dayOf(const QVariant& value) {
    const auto at = mdlDoc::ReadDateTime(value);
    return at ? at->date() : QDate();
}

double cents(double value) { return std::round(value * 100) / 100; }

struct Bill {
    Stay stay;
    QString receipt;
    double lines = 0;
};

}  // namespace

QSet<qint64> Stay::Nights(const QDate& first, const QDate& last) const {
    QSet<qint64> nights;
    if (!from.isValid() || !to.isValid()) return nights;
    // The night of the day it left belongs to the next guest.
    const QDate end = to > from ? to.addDays(-1) : from;
    // A stay from 3 to 6 May holds the nights of the 3rd, 4th and 5th; asked from the 5th on, only
    // that one remains. For a stay wholly outside the days the loop does not run.
    for (QDate d = std::max(from, first); d <= std::min(end, last); d = d.addDays(1)) nights.insert(d.toJulianDay());
    return nights;
}

void StayTotals::Add(const Stay& stay, const QDate& first, const QDate& last) {
    // Added before the test of let, so that a sale without a room counts as revenue but not as a
    // let.
    revenue = cents(revenue + stay.revenue);
    if (!stay.let) return;
    ++lets;
    for (const qint64 night : stay.Nights(first, last)) nights.insert(stay.room + u'|' + QString::number(night));
}

double StayTotals::Occupancy(int rooms, const QDate& first, const QDate& last) const {
    // From the 1st to the 30th makes 30 days. With 10 rooms that is 300 nights, so 150 nights let
    // come to 50 percent.
    const qint64 days = first.daysTo(last) + 1;
    if (rooms <= 0 || days <= 0) return 0;
    // A type that lost its rooms counts as one room: never more than every night.
    return std::min(100.0, nights.size() * 100.0 / (double(rooms) * double(days)));
}

QList<Stay> CheckedOutStays(AnalysisRun& run, const QDate& first, const QDate& last, const QString& kept) {
    const HotelPeriod period{first, last};
    QList<Bill> bills;
    QSet<QString> receipts;
    const auto text = [](const QSqlQuery& q, const char* column) { return q.value(QLatin1String(column)).toString(); };
    run.Read(QStringLiteral("Select BillCode, RelBillCode, CusSource, GroupName, Code, OrderType, BeginDate, BillDate, EndDate, "
                            "(Select Sum(SumP) From Hotel_XFMX Where Hotel_XFMX.BillCode = Hotel_BKKD.BillCode) As LineSum "
                            "From Hotel_BKKD Where ") +
                 CheckedOut(QStringLiteral("RZState")) + QStringLiteral(" And ") + period.Within(QStringLiteral("EndDate")) +
                 QStringLiteral(" And Coalesce(JSState,'')<>'退单'") + kept,
             [&](const QSqlQuery& q) {
                 Bill bill;
                 bill.stay.source = text(q, "CusSource");
                 bill.stay.group = text(q, "GroupName");
                 bill.stay.room = text(q, "Code");
                 bill.stay.let = !bill.stay.room.isEmpty() && q.value(QStringLiteral("OrderType")).toInt() != kWalkInType;
                 const QDate began = dayOf(q.value(QStringLiteral("BeginDate")));
                 bill.stay.from = began.isValid() ? began : dayOf(q.value(QStringLiteral("BillDate")));
                 bill.stay.to = dayOf(q.value(QStringLiteral("EndDate")));
                 bill.lines = q.value(QStringLiteral("LineSum")).toDouble();
                 // A walk-in's receipt carries the bill's own number.
                 bill.receipt = text(q, "RelBillCode");
                 if (bill.receipt.isEmpty()) bill.receipt = text(q, "BillCode");
                 receipts.insert(bill.receipt);
                 bills << bill;
             });
    // What each receipt took against the lines of all its bills.
    struct Taken {
        // The lines cover all bills of the receipt, including those outside the period, so a
        // bill's share stays right when the others were not read.
        double paid = 0, lines = 0;
    };
    QHash<QString, Taken> taken;
    if (!receipts.isEmpty()) {
        QStringList codes;
        for (const QString& code : receipts) codes << Sql::Text(code);
        run.Read(QStringLiteral("Select S.BillCode, S.TotalPrice, (Select Sum(X.SumP) From Hotel_XFMX X Inner Join Hotel_BKKD B "
                                "On B.BillCode = X.BillCode Where B.RelBillCode = S.BillCode Or B.BillCode = S.BillCode) As LineSum "
                                "From Hotel_SFB S Where S.OrderCaption In ('结账单','散客结账') And Coalesce(S.JSState,'')<>'退单' "
                                "And S.BillCode In (") +
                     codes.join(u',') + u')',
                 [&](const QSqlQuery& q) {
                     // A stay paid in parts has a receipt row for each.
                     Taken& t = taken[q.value(0).toString()];
                     // The payments of several rows add up, but the line sum is the receipt's
                     // whole sum in each row and is therefore assigned; adding it would count it
                     // twice.
                     t.paid += q.value(1).toDouble();
                     t.lines = q.value(2).toDouble();
                 });
    }
    QList<Stay> stays;
    for (Bill& bill : bills) {
        // A bill with lines of 300, on a receipt that took 450 for lines of 500, gets 300 * 450 /
        // 500 = 270. A receipt whose lines come to nothing gives 0, which avoids a division by
        // zero.
        const auto receipt = taken.constFind(bill.receipt);
        // A bill without a receipt (settled before receipts were kept) counts its lines.
        bill.stay.revenue = receipt == taken.cend() ? bill.lines
                            : std::abs(receipt->lines) < 0.005 ? 0
                                                                : cents(bill.lines * receipt->paid / receipt->lines);
        stays << bill.stay;
    }
    return stays;
}

}  // namespace mdlRpt
