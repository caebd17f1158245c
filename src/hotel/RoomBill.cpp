/*
 * Keeps the totals stored on hotel bills in step with their lines, and looks after the line that
 * tops a stay up to its minimum consumption. Lines are summed from v_HotelXF and the sums stored
 * on Hotel_BKKD, for one bill by CalcHotel and for a room's whole group by CalcHotels. The two
 * MinConsume functions add or remove the top-up line around those sums, depending on the edition.
 * Failures come back as false and no transaction is opened here, so a caller that needs all or
 * nothing must hold one.
 */
#include "hotel/RoomBill.h"

#include "bills/RowValues.h"
#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlMachine.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <QStringList>

namespace mdlHotel {

// The name is how a top-up line is found and deleted again, so changing the text would leave lines
// already stored under the old one behind.
const QString kMinConsumeLine = QStringLiteral("最低消费补差价");

namespace {

const QString kBillModule = QStringLiteral("mdlHotel");

Money moneyOf(const Recordset& rs, const QString& field) {
    return RowValues::Number(RowValues::Text(rs.ValueOr(field)));
}

// After is the sum of the lines as charged and is stored as TotalPrice; before is amount times
// original price and is stored as TotalSumHK.
struct Totals {
    Money after, before;
};

// The totals of the bills from their lines, by bill code; false when the lines cannot be read.
bool lineTotals(const QStringList& bills, QHash<QString, Totals>& totals) {
    QStringList quoted;
    for (const QString& bill : bills) quoted << Sql::Text(bill);
    // The list must not be empty, as "In ()" is not valid SQL; CalcHotels tests for that before it
    // calls.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select BillCode, Sum(SumP) As SumPrice, Sum(Amount*OriginPrice) As SumHK From v_HotelXF "
                       "Where BillCode In (") +
        quoted.join(u',') + QStringLiteral(") Group By BillCode"));
    if (!rs) return false;
    for (; !rs->IsEOF(); rs->MoveNext())
        totals.insert(RowValues::Text(rs->Value(QStringLiteral("BillCode"))),
                      {moneyOf(*rs, QStringLiteral("SumPrice")), moneyOf(*rs, QStringLiteral("SumHK"))});
    return true;
}

bool writeTotals(const QString& bill, const Totals& t) {
    return gDbAdo->ExecuteSql(QStringLiteral("Update Hotel_BKKD Set TotalSumHK=") + t.before.ToText() +
                              QStringLiteral(", TotalPrice=") + t.after.ToText() + QStringLiteral(" Where BillCode=") +
                              Sql::Text(bill));
}

}  // namespace

// Edition 29 follows the rule only at checkout; the other three follow it at entry as well.
bool KeepsTopUpRule(int edition, bool checkout) {
    return edition == 21 || edition == 22 || edition == 24 || (checkout && edition == 29);
}

// Sums this one bill only, whatever group the room is in. The room may be null; otherwise it is
// changed only after the totals have been stored.
bool CalcHotel(const QString& billCode, clsHotel* room) {
    if (!gDbAdo) return false;
    QHash<QString, Totals> totals;
    if (!lineTotals({billCode}, totals)) return false;
    // A bill without lines has no entry, and value() then gives zero totals, so its stored sums
    // are reset and do not keep old figures.
    const Totals t = totals.value(billCode);
    if (!writeTotals(billCode, t)) return false;
    if (room) {
        room->TotalPrice = t.after;
        room->TotalSumHK = t.before;
    }
    return true;
}

// An empty list can mean no open bills or a failed read; ok tells the two apart. A bill appears
// once for each row of the view, so it can be listed twice.
QStringList GroupBills(const clsHotel& room, bool* ok) {
    *ok = false;
    if (!gDbAdo) return {};
    const QString id = QString::number(room.ID), parent = QString::number(room.ParentID);
    QString where = QStringLiteral("ParentID=") + id + QStringLiteral(" Or ID=") + id;
    // For ID 7 under parent 5 this adds the parent and its other units to 7 and the units below
    // it. A ParentID of 0 must stay out, or each unit without a group would match.
    if (room.ParentID != 0) where += QStringLiteral(" Or ParentID=") + parent + QStringLiteral(" Or ID=") + parent;
    const RecordsetPtr group = gDbAdo->OpenRecordset(QStringLiteral("Select BillCode From v_YL_SP Where State=1 And (") +
                                                     where + QStringLiteral(") Order By ObjID, OrderNo"));
    if (!group) return {};
    QStringList bills;
    for (; !group->IsEOF(); group->MoveNext()) bills << RowValues::Text(group->Value(QStringLiteral("BillCode")));
    *ok = true;
    return bills;
}

// Leaves the group's sums on the room, not those of its own bill. With recompute the bills are
// first summed from their lines and stored; without it the stored totals are taken as they are.
bool CalcHotels(clsHotel& room, bool recompute) {
    bool ok = false;
    const QStringList bills = GroupBills(room, &ok);
    if (!ok) return false;
    Totals sums;
    Money deposits;
    if (!bills.isEmpty()) {
        QHash<QString, Totals> fresh;
        if (recompute) {
            if (!lineTotals(bills, fresh)) return false;
            for (const QString& bill : bills)
                if (!writeTotals(bill, fresh.value(bill))) return false;
        }
        QStringList quoted;
        for (const QString& bill : bills) quoted << Sql::Text(bill);
        const RecordsetPtr rs = gDbAdo->OpenRecordset(
            QStringLiteral("Select BillCode, YJMoney, TotalPrice, TotalSumHK From Hotel_BKKD Where BillCode In (") +
            quoted.join(u',') + u')');
        if (!rs) return false;
        // A bill of the group counts once, from its first row.
        QHash<QString, bool> seen;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const QString bill = RowValues::Text(rs->Value(QStringLiteral("BillCode")));
            if (seen.contains(bill)) continue;
            seen.insert(bill, true);
            const int rooms = int(bills.count(bill));  // two rooms on one bill count it twice, as the group lists them
            for (int i = 0; i < rooms; ++i) {
                deposits += moneyOf(*rs, QStringLiteral("YJMoney"));
                sums.after += moneyOf(*rs, QStringLiteral("TotalPrice"));
                sums.before += moneyOf(*rs, QStringLiteral("TotalSumHK"));
            }
        }
    }
    // Only the price to pay is rounded to cents, and once at the end, so the rounding of single
    // bills does not add up. Halves go to the even digit: 10.125 becomes 10.12.
    room.TotalPrice = sums.after.RoundHalfEven(2);
    room.YJMoney = deposits;
    room.TotalSumHK = sums.before;
    return true;
}

// TotalPrice must be freshly summed before the call, as the gap is worked out from it. The stored
// totals do not include the new line until they are summed again.
bool AddMinConsumeLine(clsHotel& room) {
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select * From Hotel_XFMX Where CLCode=") + Sql::Text(room.Code) + QStringLiteral(" And BillCode=") +
        Sql::Text(room.BillCode) + QStringLiteral(" And CLName=") + Sql::Text(kMinConsumeLine));
    if (!rs) return false;
    // A top-up there already is part of the total it must make up to the minimum.
    Money there;
    // A bill keeps one top-up per unit: an existing row is filled again and its sum remembered.
    if (rs->RecordCount() == 0) rs->AddNew();
    else there = moneyOf(*rs, QStringLiteral("SumP"));
    bool ok = false;
    clsMtl line;
    line.ID = mdlIndex::GetNewID(*gDbAdo, QStringLiteral("Hotel_XFMX"), {}, &ok);
    if (!ok) return false;
    // With a minimum of 100 and a total of 70 the gap is 30. With an old top-up of 20 inside a
    // total of 90 it is 100 - (90 - 20), again 30.
    const Money gap = room.MinConsume - (room.TotalPrice - there);
    line.Code = room.Code;
    line.Name = kMinConsumeLine;
    line.BillCode = room.BillCode;
    line.BillMan = gUserName;
    // Listed after the bill's own lines.
    line.OrderNo = NextLineNo(room.BillCode);
    // Both prices take the gap with an amount of 1, so the total at original prices rises by the
    // gap too.
    line.SetOriginPrice(gap);
    line.SetCJPrice(gap);
    line.SetAmount(Money::FromInt(1));
    // Serial gives back an error text; only an empty one lets the row be written.
    return line.Serial(false, *rs).isEmpty() && rs->Update();
}

// A bill without lines has no maximum, so the default 0 makes its first line number 1.
int NextLineNo(const QString& billCode) {
    return gDbAdo->Scalar(QStringLiteral("Select Max(OrderNo) From Hotel_XFMX Where BillCode=") + Sql::Text(billCode), 0).toInt() + 1;
}

// Deletes only the line; the totals still include it until the next sum.
bool DelMinConsumeLine(const clsHotel& room) {
    return gDbAdo->ExecuteSql(QStringLiteral("Delete From Hotel_XFMX Where CLCode=") + Sql::Text(room.Code) +
                              QStringLiteral(" And BillCode=") + Sql::Text(room.BillCode) +
                              QStringLiteral(" And IsRoom=0 And CLName=") + Sql::Text(kMinConsumeLine));
}

bool MinConsumeAtEntry(clsHotel& room, int edition) {
    // The old top-up goes before the sum, so that the total at entry shows what was really
    // consumed.
    if (KeepsTopUpRule(edition, false) && !DelMinConsumeLine(room)) return false;
    return CalcHotel(room.BillCode, &room);
}

// The total of the whole group is held against this one room's minimum. Editions without the rule
// return at once and leave the totals unsummed.
bool MinConsumeAtCheckout(clsHotel& room, int edition) {
    if (!KeepsTopUpRule(edition, true)) return true;
    if (!CalcHotels(room, true)) return false;
    // A top-up no longer needed goes; the total shown stays until the next sum.
    if (room.TotalPrice > room.MinConsume && !DelMinConsumeLine(room)) return false;
    // The second sum brings the new line into the stored totals and onto the room. A total equal
    // to the minimum needs neither step.
    if (room.TotalPrice < room.MinConsume) return AddMinConsumeLine(room) && CalcHotels(room, true);
    return true;
}

// Without clear the lines are added below the rows already in the grid. When an exception breaks
// off the load, the rows added so far stay.
bool LoadPropMtlRs(Flex::FlexGrid& grid, const QString& table, const QString& billCode, bool clear) {
    try {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(table) +
                                                      QStringLiteral(" Where BillCode=") + Sql::Text(billCode) +
                                                      QStringLiteral(" Order By OrderNo"));
        if (!rs) return false;
        // Cutting back to the fixed rows removes the lines and keeps the headings.
        if (clear) grid.SetRows(grid.FixedRows());
        const bool view = table == QLatin1String("v_HotelXF");
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            auto line = std::make_shared<clsMtl>();
            line->Serial(true, *rs);
            // Only the view's rows take their remark from XFRemark, and only when they have a
            // date; the others keep what Serial read.
            if (view && !RowValues::Text(rs->ValueOr(QStringLiteral("XFDate"))).isEmpty())
                line->Remark = RowValues::Text(rs->ValueOr(QStringLiteral("XFRemark")));
            // Marks the line as one that is already stored, since it was just read from the table.
            line->IsSaved = true;
            mdlMtl::UpdateMtlToGrid(grid, line, row, true);
        }
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kBillModule, QStringLiteral("LoadPropMtlRs"), {}, e);
        return false;
    }
}

}  // namespace mdlHotel
