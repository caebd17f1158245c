/*
 * Replaces the fee or voucher lines of a bill. The old lines are deleted, the new rows are held in
 * an append-only recordset and then written together, each with a fresh id. For fee lines the
 * source bills named by the rows are recomputed afterwards, from what is then stored. The
 * BillStore functions expect a caller's transaction, and the mdlJxc ones open it through
 * InOneTransaction.
 */
#include "billstore/FeeLines.h"

#include "billstore/BillSteps.h"
#include "billstore/SourceBills.h"
#include "core/VbConvert.h"
#include "core/mdlDocFields.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace BillStore {
namespace {

// "yyyy-MM-dd HH:mm:ss", as the grids and the stored dates write it, read
// without the format parser (which costs more than the whole line's write);
// an invalid date or time is none.
QDateTime plainDateTime(const QString& t) {
    static const QString layout = QStringLiteral("0000-00-00 00:00:00");
    if (t.size() != layout.size()) return {};
    // A 0 in the layout stands for any digit and every other character must match exactly; the
    // length test above keeps both indexes in range.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (layout[i] == u'0' ? t[i] < u'0' || t[i] > u'9' : t[i] != layout[i]) return {};
    const auto part = [&t](int from, int length) { return QStringView(t).mid(from, length).toInt(); };
    const QDate date(part(0, 4), part(5, 2), part(8, 2));
    const QTime time(part(11, 2), part(14, 2), part(17, 2));
    // The layout checks digits only, so "2024-02-30 10:00:00" gets this far and is turned down by
    // the date's own check.
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

QVariant cellValue(int adoType, const QString& text) {
    if (mdlDoc::IsNumericFieldType(adoType)) return Vb::Val(text);
    if (mdlDoc::IsDateFieldType(adoType)) {
        const QString t = text.trimmed();
        if (const QDateTime d = plainDateTime(t); d.isValid()) return d;
        // Slower parsing is tried only when the fixed layout fails. A text with a date alone, such
        // as "2024-3-5", is stored at midnight.
        for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d"}) {
            const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(format));
            if (d.isValid()) return d;
        }
        // An empty or unreadable date does not fail the line: it is stored as today at midnight.
        return QDateTime(QDate::currentDate(), QTime());
    }
    return text;
}

void setCells(Recordset& rs, const mdlJxc::GridCells& cells) {
    for (const auto& [key, text] : cells) {
        const int i = rs.FieldIndex(key);
        // A grid key with no column of that name in the line table is skipped, so a grid may carry
        // cells that are not stored.
        if (i >= 0) rs[i] = cellValue(rs.Field(i).Type, text);
    }
}

void setIfPresent(Recordset& rs, const char* column, const QVariant& value) {
    const int i = rs.FieldIndex(QString::fromLatin1(column));
    if (i >= 0) rs[i] = value;
}

RecordsetPtr emptiedLines(const QString& billCode, const QString& table) {
    Exec(QStringLiteral("Delete From ") + table + QStringLiteral(" Where BillCode = ") + Sql::Text(billCode));
    // Opened after the delete, the recordset has the table's columns but no rows, ready for
    // AddNew.
    return Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Where BillCode = ") + Sql::Text(billCode));
}

}  // namespace

void WriteFeeLines(const QString& billCode, const QList<mdlJxc::FeeRow>& rows, int billType, const QString& lineTable) {
    const QString table = TableName(lineTable);
    // The stored lines are replaced as a whole, so an empty list leaves the bill without fee
    // lines.
    Exec(QStringLiteral("Delete From ") + table + QStringLiteral(" Where BillCode = ") + Sql::Text(billCode));
    NewFeeLines(lineTable).Add(billCode, rows, billType);
}

// One id is drawn at first because the number of lines is not known yet; RowIds fetches more as
// Add uses them up.
NewFeeLines::NewFeeLines(const QString& lineTable) : ids_(TableName(lineTable)) {
    rs_ = Open(QStringLiteral("Select * From ") + TableName(lineTable) + QStringLiteral(" Where 1=2"));
    rs_->SetAppendOnly();
    // Held rows stay in memory at Store and reach the table only at WriteHeld, so Add must call it
    // before anything reads the lines.
    rs_->HoldAppendedRows();
}

void NewFeeLines::Add(const QString& billCode, const QList<mdlJxc::FeeRow>& rows, int billType) {
    Recordset& rs = *rs_;
    for (const mdlJxc::FeeRow& row : rows) {
        rs.AddNew();
        // The grid's cells go in first, so the values set below win when the grid has a column of
        // the same name, such as BillCode or ID.
        setCells(rs, row.Cells);
        setIfPresent(rs, "FeeType", row.Fee.FeeType);
        setIfPresent(rs, "FeeName", row.Fee.FeeName);
        setIfPresent(rs, "BillCode", billCode);
        setIfPresent(rs, "ID", ids_.Next());
        setIfPresent(rs, "RelOrderType", row.Fee.RelOrderType);
        Store(rs);
    }
    // Without this write the recomputation below would miss the new lines, since Store has only
    // held them.
    WriteHeld(rs);
    // The sources' paid money is summed from the stored lines, these among them.
    for (const mdlJxc::FeeRow& row : rows) {
        if (row.Fee.RelBillCode.isEmpty()) continue;
        QString why;
        // A refused source update is raised as StoreError, so the lines just written are rolled
        // back with it.
        if (!mdlJxc::UpdateRelOrderByFee(row.Fee.RelBillCode, billType, row.Fee.RelOrderType, row.Fee.Remark, &why))
            throw StoreError(why);
    }
}

void WriteVoucherLines(const QString& billCode, const QList<mdlJxc::GridCells>& rows, const QString& lineTable) {
    const QString table = TableName(lineTable);
    const RecordsetPtr rs = emptiedLines(billCode, table);
    rs->SetAppendOnly();
    rs->HoldAppendedRows();
    // The ids for all lines are drawn at once; for an empty list RowIds still draws one, which
    // goes unused.
    RowIds ids(table, int(rows.size()));
    for (const mdlJxc::GridCells& cells : rows) {
        rs->AddNew();
        setCells(*rs, cells);
        setIfPresent(*rs, "BillCode", billCode);
        setIfPresent(*rs, "ID", ids.Next());
        Store(*rs);
    }
    WriteHeld(*rs);
}

}  // namespace BillStore

namespace mdlJxc {

bool SaveFee(const QString& billCode, const QList<FeeRow>& rows, int billType, const QString& lineTable, QString* error) {
    return BillStore::InOneTransaction("SaveFee", QStringLiteral("cOrder"), [&] {
        BillStore::WriteFeeLines(billCode, rows, billType, lineTable);
        return true;
    }, error);
}

bool SaveCWDetail(const QString& billCode, const QList<GridCells>& rows, const QString& lineTable, QString* error) {
    return BillStore::InOneTransaction("SaveCWDetail", QStringLiteral("cOrder"), [&] {
        BillStore::WriteVoucherLines(billCode, rows, lineTable);
        return true;
    }, error);
}

bool AddFee(const QString& billCode, clsFee& fee, const QString& lineTable, QString* error) {
    const clsFee before = fee;
    const bool ok = BillStore::InOneTransaction("AddFee", QStringLiteral("cOrder"), [&] {
        const QString table = BillStore::TableName(lineTable);
        // Like the other saves this clears the bill's stored lines first, so afterwards the given
        // fee is its only line.
        const RecordsetPtr rs = BillStore::emptiedLines(billCode, table);
        // The number and id are set on the fee itself because Serial copies the fee into the row;
        // they have to be there before that call.
        fee.BillCode = billCode;
        fee.ID = BillStore::NewId(table);
        rs->AddNew();
        fee.Serial(false, *rs);
        BillStore::Store(*rs);
        return true;
    }, error);
    // A rollback does not reach the object, so the caller's fee gets back its former number and
    // id.
    if (!ok) fee = before;
    return ok;
}

}  // namespace mdlJxc
