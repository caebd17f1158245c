/*
 * Fills the caller's record inside one transaction and appends it as a row through addRow, so each
 * row mirrors the record as it stands at that moment. Both functions claim the number first,
 * because the rows, the lines and the later update all carry it. A thrown StoreError ends the
 * transaction, and the record is then put back from a copy.
 */
#include "hotel/Expenses.h"

#include "billstore/BillSteps.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "hotel/Consumption.h"
#include "hotel/RoomBill.h"
#include "hotel/HotelNumbers.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace mdlHotel {

namespace {

constexpr int kExpenseType = 2113, kWalkInType = 2209;

// The condition 1=-1 matches no row, so the query only supplies the table's columns for AddNew.
// The ID is set after Serial so that the new one stands, whatever Serial has written there.
void addRow(clsHotel& bill, const QString& table) {
    const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1=-1"));
    rs->AddNew();
    bill.Serial(false, *rs);
    rs->SetValue(QStringLiteral("ID"), BillStore::NewId(table));
    BillStore::Store(*rs);
}

QString money(const Money& value) { return RowValues::Text(RowValues::NumberColumn(value)); }

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

bool SaveExpense(clsHotel& bill, const QList<mdlJxc::FeeRow>& lines, QString* error) {
    // The steps below change the caller's record directly and a rollback does not reach it.
    // Without this copy a failed save would leave the claimed number and the new totals in the
    // window's record.
    const clsHotel before = bill;
    const bool ok = BillStore::InOneTransaction("SaveExpense", {}, [&] {
        bill.BillCode = ClaimNumber(QStringLiteral("Hotel_SFB"), QStringLiteral("TD"), bill.BillCode);
        bill.OrderCaption = QStringLiteral("费用开支");
        bill.OrderType = kExpenseType;
        bill.BillMan = gUserName;
        bill.BillDate = now();
        if (!lines.isEmpty()) {
            // The lines outrank a total already in the record: SumP cells of 30 and 12.5 make both
            // totals 42.5. Cells of other columns are passed over.
            Money sum;
            for (const mdlJxc::FeeRow& line : lines)
                for (const auto& [key, text] : line.Cells)
                    if (key.compare(QStringLiteral("SumP"), Qt::CaseInsensitive) == 0) sum += RowValues::Number(text);
            bill.TotalPrice = sum;
            bill.TotalSumHK = sum;
        }
        // Tested after the sum, so it covers a total from the lines as well as one passed in;
        // lines of 50 and -50 are refused too.
        if (bill.TotalPrice <= Money()) throw BillStore::StoreError(QStringLiteral("费用金额必须大于0"));
        addRow(bill, QStringLiteral("Hotel_SFB"));
        QString why;
        if (!lines.isEmpty() && !mdlJxc::SaveFee(bill.BillCode, lines, kExpenseType, QStringLiteral("Hotel_XFMX"), &why))
            throw BillStore::StoreError(why);
        return true;
    }, error);
    if (!ok) bill = before;
    return ok;
}

bool SettleWalkIn(clsHotel& bill, Flex::FlexGrid& lines, QString* error) {
    const clsHotel before = bill;
    const bool ok = BillStore::InOneTransaction("SettleWalkIn", {}, [&] {
        bill.BillCode = ClaimNumber(QStringLiteral("Hotel_BKKD"), QStringLiteral("SK"), bill.BillCode);
        bill.OrderType = kWalkInType;
        bill.BillMan = gUserName;
        bill.BillDate = now();
        // A start already recorded is kept; otherwise the bill begins and ends at the same moment.
        if (bill.BeginDate.isEmpty()) bill.BeginDate = bill.BillDate;
        bill.EndDate = bill.BillDate;
        bill.JSState = QStringLiteral("已结账");
        bill.RZState = QStringLiteral("离店");
        if (bill.SKMode.isEmpty()) bill.SKMode = QStringLiteral("现金");
        addRow(bill, QStringLiteral("Hotel_BKKD"));
        BillStore::Step(QStringLiteral("SettleWalkIn.lines"));
        const SaveResult saved = SaveXFMX(lines, &bill);
        if (!saved.ok) throw BillStore::StoreError(saved.error);
        // The totals come after the row and its lines are stored, and before GetZLMoney is asked
        // for the change. A negative change means too little was paid, and the throw takes back
        // the rows written above.
        if (!CalcHotel(bill.BillCode, &bill)) throw BillStore::StoreError(QStringLiteral("单据合计无法更新"));
        if (bill.GetZLMoney() < Money()) throw BillStore::StoreError(QStringLiteral("付款金额不足!"));
        // What the guest handed over and got back, as the checkout stores them.
        BillStore::Exec(QStringLiteral("Update Hotel_BKKD Set SSMoney=") + money(bill.SSMoney()) + QStringLiteral(", BKZFMoney=") +
                        money(bill.BKZFMoney) + QStringLiteral(", ZLMoney=") + money(bill.GetZLMoney()) +
                        QStringLiteral(" Where BillCode=") + Sql::Text(bill.BillCode));
        // Changed only now, so the caption goes into the receipt and not into the Hotel_BKKD row.
        // The receipt shares that row's BillCode.
        bill.OrderCaption = QStringLiteral("散客结账");
        addRow(bill, QStringLiteral("Hotel_SFB"));
        return true;
    }, error);
    if (!ok) bill = before;
    return ok;
}

}  // namespace mdlHotel
