/*
 * Runs statements on gDbAdo so that a failure is logged and its reason handed back before the
 * caller sees false or nullptr. Exec, Open and InTransaction send their own failures through Fail,
 * and services call Exec inside the work they pass to InTransaction.
 */
#include "equipment/EquipSql.h"

#include "core/DateValue.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"

namespace EquipSql {
namespace {

const char* const kModule = "mdlRpt";

// Callers pass an empty text when gDbAdo is null, so the empty case gets a readable reason.
QString reasonOf(const QString& text) { return text.isEmpty() ? QStringLiteral("没有打开的账套") : text; }

}  // namespace

bool Fail(const char* proc, const QString& extra, const QString& reason, QString* why) {
    mdlFile::WriteErrLog(kModule, QLatin1String(proc), extra, reason);
    if (why) *why = reason;
    return false;
}

bool Exec(const char* proc, const QString& sql, QString* why) {
    if (gDbAdo && gDbAdo->ExecuteSql(sql)) return true;
    return Fail(proc, sql, reasonOf(gDbAdo ? gDbAdo->LastErrorText() : QString()), why);
}

RecordsetPtr Open(const char* proc, const QString& sql, QString* why) {
    RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(sql) : nullptr;
    if (!rs) Fail(proc, sql, reasonOf(gDbAdo ? gDbAdo->LastErrorText() : QString()), why);
    return rs;
}

// A plain false from work is rolled back without a log entry here, so work must have reported its
// reason itself.
bool InTransaction(const char* proc, const std::function<bool()>& work, QString* why) {
    if (!gDbAdo || !gDbAdo->BeginTrans()) return Fail(proc, {}, reasonOf(gDbAdo ? gDbAdo->LastErrorText() : QString()), why);
    bool done = false;
    try {
        done = work();
    } catch (const std::exception& e) {
        // Turning the exception into false lets the rollback below run.
        done = Fail(proc, {}, QString::fromUtf8(e.what()), why);
    }
    if (!done) {
        gDbAdo->RollbackTrans();
        return false;
    }
    return gDbAdo->CommitTrans() || Fail(proc, {}, reasonOf(gDbAdo->LastErrorText()), why);
}

QString DateText(const QVariant& value) {
    const std::optional<QDateTime> d = mdlDoc::ReadDateTime(value);
    if (!d) return value.toString().trimmed();
    // Midnight counts as no time of day: 2024-03-05 00:00:00 gives "2024-03-05".
    return d->time() == QTime(0, 0) ? d->date().toString(QStringLiteral("yyyy-MM-dd"))
                                    : d->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace EquipSql
