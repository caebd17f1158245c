/*
 * Copies rows between recordsets and replaces whole tables of the open account database. The
 * public copiers differ only in the rule they pass to copyRows, which decides field by field
 * whether to copy and with what value; fields are matched by name, and refused rows are counted
 * while the copy goes on. The copiers open no transaction themselves, so a caller that needs all
 * or nothing must wrap them, as DBUpdateTableSysToAdo does.
 */
#include "core/DbCopy.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlDocFields.h"
#include "core/mdlFile.h"
#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <functional>
#include <vector>

namespace mdlSystem {
namespace {

// The common text form that typedValue parses again. Null gives a null string, and fractions of a
// second are dropped.
QString valueText(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: case QMetaType::Float: return Vb::NumberText(v.toDouble());
    default: return v.toString();
    }
}

// Text with a time gives a QDateTime, a bare date a QDate, and anything unreadable or empty a
// Null.
QVariant dateFrom(const QString& text) {
    const QString t = text.trimmed();
    for (const QString& f : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                             QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("yyyy/M/d H:mm:ss")}) {
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid()) return dt;
    }
    for (const QString& f : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/M/d")}) {
        const QDate d = QDate::fromString(t, f);
        if (d.isValid()) return d;
    }
    return QVariant();
}

// The value for the target by the class of the source field.
QVariant typedValue(const QVariant& value, int adoType) {
    const QString text = valueText(value);
    switch (mdlDoc::GetFieldTypeClass(adoType)) {
    // Null stays Null here; it does not become 0.
    case 1: return text.isEmpty() ? QVariant() : QVariant(Vb::Val(text));
    case 2: return dateFrom(text);
    case 3: return mdlDoc::StrToBoolSafe(text);
    default: return text.isNull() ? QStringLiteral("") : text;  // an empty text, not Null
    }
}

using FieldRule = std::function<bool(Recordset& source, int field, QVariant& value)>;

// The loop all copiers share. The rule says whether a field is copied and
// with which value; rowId, when given, is assigned to ID of each row.
CopyResult copyRows(const RecordsetPtr& source, const RecordsetPtr& target, const FieldRule& rule, int* rowId) {
    CopyResult result;
    // Ran stays false on this exit, which tells a copy that never started from one that found no
    // rows.
    if (!source || !target || source->RecordCount() < 0) return result;
    result.Ran = true;
    const int total = source->RecordCount();
    Ui::ProgressScope progress(QStringLiteral("开始复制数据"));
    const bool shown = Ui::CurrentProgressDisplay() != nullptr;
    // Each source field's place in the target, found once for all rows (-1: the target lacks it).
    std::vector<int> into(size_t(source->FieldCount()));
    for (int f = 0; f < source->FieldCount(); ++f) into[size_t(f)] = target->FieldIndex(source->Field(f).Name);
    const int idField = target->FieldIndex(QStringLiteral("ID"));
    int n = 1;
    // Starts at the source's current row, not at its first, so a caller that has moved the cursor
    // copies only the rest.
    while (!source->IsEOF()) {
        bool written = false;
        try {
            target->AddNew();
            for (int f = 0; f < source->FieldCount(); ++f) {
                QVariant value;
                // A skipped field is not assigned at all, so it keeps what the new row started
                // with.
                if (into[size_t(f)] < 0 || !rule(*source, f, value)) continue;
                (*target)[into[size_t(f)]] = value;
            }
            if (rowId && idField >= 0) (*target)[idField] = *rowId;
            written = target->Update();
        } catch (const std::exception&) {
            written = false;
        }
        if (written) {
            ++result.Copied;
            // Only a written row uses up a number: starting at 5, with the second of three rows
            // refused, the stored IDs are 5 and 6 and the caller is left with 7.
            if (rowId) ++*rowId;
        } else {
            ++result.Refused;
            // Drops the half-filled new row before the next AddNew. An error from the cancel
            // itself is swallowed so that one bad row can't end the copy.
            try {
                target->CancelUpdate();
            } catch (const std::exception&) {
            }
        }
        // Runs for refused rows too; otherwise the loop would stay on the same row for ever.
        source->MoveNext();
        progress.Set(qMin(n, total), total);
        // The bar repaints; input waits, since the copy may run in a transaction.
        if (shown) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ++n;
    }
    return result;
}

}  // namespace

// Passes values on unconverted, unlike the other copiers; leaveOut names one field to skip in any
// letter case, and when empty skips none.
CopyResult CopyRecordset(const RecordsetPtr& source, const RecordsetPtr& target, const QString& leaveOut) {
    return copyRows(source, target,
                    [&leaveOut](Recordset& src, int f, QVariant& value) {
                        if (!leaveOut.isEmpty() && src.Field(f).Name.compare(leaveOut, Qt::CaseInsensitive) == 0)
                            return false;
                        value = src.Value(f);
                        return true;
                    },
                    nullptr);
}

CopyResult CopyRecordsetTyped(const RecordsetPtr& source, const RecordsetPtr& target) {
    return copyRows(source, target,
                    [](Recordset& src, int f, QVariant& value) {
                        value = typedValue(src.Value(f), src.Field(f).Type);
                        return true;
                    },
                    nullptr);
}

// Leaves out the source's ID and numbers the rows from nextId instead. nextId comes back as the
// next free number, so a further call can carry on from it.
CopyResult CopyRecordsetById(const RecordsetPtr& source, const RecordsetPtr& target, int& nextId) {
    return copyRows(source, target,
                    [](Recordset& src, int f, QVariant& value) {
                        if (src.Field(f).Name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) return false;
                        value = typedValue(src.Value(f), src.Field(f).Type);
                        return true;
                    },
                    &nextId);
}

CopyResult CopyRecordsetShifted(const RecordsetPtr& source, const RecordsetPtr& target, int idShift,
                                const QString& linkField, int linkShift) {
    return copyRows(source, target,
                    [idShift, &linkField, linkShift](Recordset& src, int f, QVariant& value) {
                        value = typedValue(src.Value(f), src.Field(f).Type);
                        const QString& name = src.Field(f).Name;
                        // With idShift 100 and linkShift 50, a row with ID 7 and link 3 is stored
                        // as 107 and 53, so links still meet rows moved by the same amount. If
                        // linkField is ID itself, idShift wins.
                        const int shift = name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 ? idShift
                                          : !linkField.isEmpty() && name.compare(linkField, Qt::CaseInsensitive) == 0
                                              ? linkShift
                                              : 0;
                        // A Null link stays Null instead of turning into the bare shift.
                        if (shift != 0 && !value.isNull()) value = value.toLongLong() + shift;
                        return true;
                    },
                    nullptr);
}

bool DBAdoDelTable(DbLink& db, const QString& table) {
    const QString t = Sql::Name(table);
    // The name is joined straight into the statement, so one that Sql::Name returns empty is
    // refused before any SQL is built.
    if (t.isEmpty()) return false;
    const QString verb = db.DbType == DbEngine::SQLite ? QStringLiteral("Delete * From ") : QStringLiteral("Delete  From ");
    return db.ExecuteSql(verb + t, 600);
}

bool DBUpdateTableSysToAdo(DbLink& source, const QString& table) {
    auto failed = [&](const QString& why) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("DBUpdateTableSysToAdo"), table, why);
        return false;
    };
    const QString t = Sql::Name(table);
    if (t.isEmpty()) return failed(QStringLiteral("表名不合法"));
    if (!gDbAdo || !gDbAdo->IsOpen()) return failed(QStringLiteral("帐套未打开"));
    // Both recordsets are opened before the transaction begins, so a failure up to here has
    // deleted nothing and needs no rollback.
    const RecordsetPtr rows = source.OpenRecordset(QStringLiteral("Select * From ") + t);
    if (!rows) return failed(source.LastErrorText());
    // The condition matches no row: the recordset only supplies the fields and takes the new rows.
    const RecordsetPtr target = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where 1=-1"));
    if (!target) return failed(gDbAdo->LastErrorText());

    if (!gDbAdo->BeginTrans()) return failed(gDbAdo->LastErrorText());
    if (!DBAdoDelTable(*gDbAdo, t)) {
        // Read before the rollback, which is another call on the same link and could replace the
        // error text.
        const QString why = gDbAdo->LastErrorText();
        gDbAdo->RollbackTrans();
        return failed(why);
    }
    Ui::ProgressScope updating(QStringLiteral("开始更新数据库配置"));
    const CopyResult copy = CopyRecordset(rows, target);
    // A copy that is not Ok undoes the delete as well, so the table keeps its old rows instead of
    // ending up with part of the new ones.
    if (!copy.Ok()) {
        gDbAdo->RollbackTrans();
        return failed(QStringLiteral("有 %1 行未能复制").arg(copy.Refused));
    }
    if (!gDbAdo->CommitTrans()) return failed(gDbAdo->LastErrorText());
    return true;
}

}  // namespace mdlSystem
