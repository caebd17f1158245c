/*
 * Keeps the two summary rows that make a record in approval visible in lists. AddEditOAAuth writes
 * from a RecordFields copy that the approval action has already brought up to date, while
 * AddEditAuthList reads the live recordset of a record just saved. Both look for an existing row
 * by the record's id and layout, the first also by flow, and add one when none is found. Failures,
 * thrown or returned, come back as false so that the caller can give up its own write.
 */
#include "approval/mdlDocApplications.h"

#include "approval/RecordFields.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "platform/db/DbLink.h"

#include <QDateTime>

namespace mdlDoc {
namespace {

const QString kFinished = QStringLiteral("办理审结");

// A date column cannot hold empty text, so an empty value is turned into the null variant before
// it is stored.
QVariant textOrNull(const QVariant& v) { return v.isNull() || v.toString().isEmpty() ? QVariant() : v; }

}  // namespace

bool AddEditOAAuth(DbLink& db, const RecordFields& record, const QString& caption, int layout, int flowId,
                   const QString& actedUsers) {
    // The id comes from the fields, so the caller must have set "ID" even when the record itself
    // was not found. With the flow in the lookup, a record sent through two flows has two
    // application rows.
    const qlonglong recordId = record.Value(QStringLiteral("ID")).toLongLong();
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From OA_FlowAuthList Where ObjID=") + Sql::Num(recordId) +
                                       QStringLiteral("  And DBID=") + Sql::Num(layout) + QStringLiteral("  And FlowID=") +
                                       Sql::Num(flowId));
    if (!rs) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("AddEditOAAuth"), {}, db.LastErrorText());
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    try {
        if (rs->IsEOF()) {
            bool ok = false;
            const int id = mdlIndex::GetNewID(db, QStringLiteral("OA_FlowAuthList"), {}, &ok);
            // Leaves before AddNew, so no half-filled row is pending when no id could be had.
            if (!ok) return false;
            rs->AddNew();
            rs->SetValue(QStringLiteral("ID"), id);
            rs->SetValue(QStringLiteral("ObjID"), recordId);
            rs->SetValue(QStringLiteral("DBID"), layout);
            rs->SetValue(QStringLiteral("FlowID"), flowId);
            rs->SetValue(QStringLiteral("FlowSDate"), now);
        }
        // A record with both keeps its bill number and its title.
        for (const char* code : {"Code", "BillCode"})
            if (record.Has(QLatin1String(code))) rs->SetValue(QStringLiteral("Code"), record.Text(QLatin1String(code)));
        for (const char* name : {"Name", "Title"})
            if (record.Has(QLatin1String(name))) rs->SetValue(QStringLiteral("Name"), record.Text(QLatin1String(name)));
        rs->SetValue(QStringLiteral("OrderCaption"), caption);
        // A column the record lacks is skipped, not emptied, so an existing application keeps its
        // earlier value there.
        for (const char* column : {"AuthStepName", "BillMan", "AuthMan", "AuthResult", "AuthNote", "AuthStatus",
                                   "NextAuthMan"}) {
            const QString name = QLatin1String(column);
            if (record.Has(name)) rs->SetValue(name, record.Text(name));
        }
        if (record.Has(QStringLiteral("AuthStepNo")))
            rs->SetValue(QStringLiteral("AuthStepNo"), record.Value(QStringLiteral("AuthStepNo")).toInt());
        for (const char* column : {"BillDate", "AuthTime"}) {
            const QString name = QLatin1String(column);
            if (record.Has(name)) rs->SetValue(name, textOrNull(record.Value(name)));
        }
        // Taken from the parameter because the record's own AuthEdManList was read before the
        // current action and lacks its effect.
        rs->SetValue(QStringLiteral("AuthEdManList"), actedUsers);
        // Rewritten on each call: finishing the last step stamps the time, and submitting the
        // finished record again, which sets it back to waiting, clears it.
        rs->SetValue(QStringLiteral("FlowEDate"),
                     record.Text(QStringLiteral("AuthStatus")) == kFinished ? QVariant(now) : QVariant());
        if (rs->Update()) return true;
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("AddEditOAAuth"), {}, rs->LastError());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("AddEditOAAuth"), {}, e);
    }
    return false;
}

bool AddEditAuthList(DbLink& db, int layout, const QString& caption, const QString& table, Recordset& record,
                     QString* why) {
    // Kept in lower case because the loop below lowers each column name before comparing.
    static const QStringList copied = {QStringLiteral("cont"),     QStringLiteral("billman"),  QStringLiteral("htcode"),
                                       QStringLiteral("projname"), QStringLiteral("billcode"), QStringLiteral("filename"),
                                       QStringLiteral("relpath"),  QStringLiteral("filepath"), QStringLiteral("fileext")};
    // Logs, fills why when the caller gave one, and returns false, so each error path can be a
    // single return.
    const auto fail = [why](const QString& column, const QString& reason) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("AddEditAuthList"), column, reason);
        if (why) *why = QStringLiteral("审批列表无法写入：") + reason;
        return false;
    };
    const qlonglong recordId = record.ValueOr(QStringLiteral("ID")).toLongLong();
    RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From HT_Auth Where  OrderID=") + Sql::Num(recordId) +
                                       QStringLiteral(" And OrderType=") + Sql::Num(layout));
    if (!rs) return fail({}, db.LastErrorText());
    // Holds the column being copied, so that an exception thrown by a value names its column in
    // the log.
    QString column;
    try {
        if (rs->IsEOF()) rs->AddNew();
        bool ok = false;
        const int id = mdlIndex::GetNewID(db, QStringLiteral("HT_Auth"), {}, &ok);
        if (!ok) return fail({}, db.LastErrorText());
        rs->SetValue(QStringLiteral("ID"), id);
        rs->SetValue(QStringLiteral("OrderType"), layout);
        rs->SetValue(QStringLiteral("OrderCaption"), caption);
        rs->SetValue(QStringLiteral("TableName"), table);
        // Example: BillCode is copied as text, ObjID as a number, ID goes to OrderID, and an empty
        // BillDate becomes the current time. Columns not named here are ignored.
        for (int i = 0; i < record.FieldCount(); ++i) {
            column = record.Field(i).Name.toLower();
            const QVariant v = record.Value(i);
            if (copied.contains(column)) rs->SetValue(column, v.toString());
            else if (column == QLatin1String("billdate"))
                rs->SetValue(column, v.toString().isEmpty() ? QVariant(QDateTime::currentDateTime()) : v);
            else if (column == QLatin1String("id")) rs->SetValue(QStringLiteral("OrderID"), recordId);
            else if (column == QLatin1String("objid") || column == QLatin1String("filelength"))
                rs->SetValue(column, v.toDouble());
        }
        // The copying is over; an error thrown by Update must not be blamed on the last column
        // read.
        column.clear();
        if (!rs->Update()) return fail({}, rs->LastError());
    } catch (const std::exception& e) {
        return fail(column, QString::fromUtf8(e.what()));
    }
    return true;
}

}  // namespace mdlDoc
