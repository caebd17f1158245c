/*
 * Reads a bill type's settings from the system database and finds stored bills by their number
 * through gDbAdo. The settings go column by column into the caller's struct, so what was read
 * before a bad value stays. Both bill look-ups take their table from the bill type and run their
 * query through one helper, which logs a closed database or a refused statement and hands back
 * null; the callers turn that into false.
 */
#include "billstore/OrderInfo.h"

#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <optional>

namespace mdlJxc {
namespace {

// The column's value as text: Null gives the empty text, a missing column nothing.
std::optional<QString> text(Recordset& rs, const char* column) {
    const int i = rs.FieldIndex(QString::fromLatin1(column));
    // No value, unlike an empty text, makes the caller's test fail, so the field keeps what it
    // had.
    if (i < 0) return std::nullopt;
    return rs.Value(i).toString();
}

// A whole number read from text, as the row's numeric columns must hold one.
int wholeNumber(const QString& value, const char* column) {
    const std::optional<double> d = Vb::ToDouble(value);
    // The exception carries the column name into the log and stops InitOrderInfo at this column.
    // The empty text of a Null is meant to end here too, not to count as 0.
    if (!d) throw std::runtime_error(std::string(column) + " is not a number");
    return Vb::RoundToLong(*d);
}

RecordsetPtr openBill(const QString& where, const char* procedure, const QString& extra) {
    if (!gDbAdo) {
        mdlFile::WriteErrLog("mdlJXC", QString::fromLatin1(procedure), extra, QStringLiteral("帐套未打开"));
        return nullptr;
    }
    RecordsetPtr rs = gDbAdo->OpenRecordset(where);
    if (!rs) mdlFile::WriteErrLog("mdlJXC", QString::fromLatin1(procedure), extra, gDbAdo->LastErrorText());
    return rs;
}

}  // namespace

QString InitOrderInfo(int id, OrderInfo& info) {
    if (!gDbSys) return {};
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderList Where ID =") + Sql::Num(id));
    if (!rs) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("InitOrderInfo"), {}, gDbSys->LastErrorText());
        return {};
    }
    if (rs->IsEOF()) return {};
    try {
        if (auto v = text(*rs, "ChildGridType")) info.ChildGridType = wholeNumber(*v, "ChildGridType");
        if (auto v = text(*rs, "Caption")) info.Caption = *v;
        if (auto v = text(*rs, "SoftID")) info.SoftID = wholeNumber(*v, "SoftID");
        if (auto v = text(*rs, "InOutType")) info.InOutType = wholeNumber(*v, "InOutType");
        // Read by Vb::Val, so this column does not pass the check in wholeNumber that ends the
        // filling.
        if (auto v = text(*rs, "RelGridType")) info.RelGridType = Vb::Val(*v);
        if (auto v = text(*rs, "PreCode")) info.PreCode = *v;
        if (auto v = text(*rs, "RptFileName")) info.RptFileName = *v;
        if (auto v = text(*rs, "ParentPath")) info.ParentPath = *v;
        if (auto v = text(*rs, "Format")) info.Format = *v;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("InitOrderInfo"), {}, e);
    }
    return {};
}

bool GetOrderInfo(clsOrder& bill, int orderType, RecordsetPtr& rs) {
    const QString table = Sql::Name(GetOrderTableName(orderType));
    if (table.isEmpty()) return false;
    // rs is the caller's own variable: null after a failed open, an open recordset without rows
    // when no bill matches.
    rs = openBill(QStringLiteral("Select * From ") + table + QStringLiteral(" where OrderType =") + Sql::Num(orderType) +
                      QStringLiteral(" And Code =") + Sql::Text(bill.Code),
                  "GetOrderInfo", {});
    if (!rs || rs->IsEOF()) return false;
    bill.Serial(true, *rs);
    return true;
}

bool IsExistOrder(const clsOrder& bill) {
    const QString table = Sql::Name(GetOrderTableName(bill.OrderType()));
    if (bill.Code.isEmpty() || table.isEmpty()) return false;
    const RecordsetPtr rs = openBill(QStringLiteral("Select ID From ") + table + QStringLiteral(" Where Code =") +
                                         Sql::Text(bill.Code),
                                     "IsExistOrder", bill.Code);
    // False stands for a failed query as well as for a free number; only the log tells them apart.
    return rs && !rs->IsEOF();
}

}  // namespace mdlJxc
