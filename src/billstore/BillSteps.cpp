/*
 * Turns refused database statements into exceptions and gives a bill action its single
 * transaction. InOneTransaction begins, runs the work and commits or rolls back, while the helpers
 * called inside it throw StoreError to leave the chain at once. They share the one open account
 * set reached through Ado, and the probe behind Step can break the chain at a named point.
 */
#include "billstore/BillSteps.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>

namespace BillStore {
namespace {

StepProbe& probe() {
    // A local static is built on first use, so the probe is ready however early it is asked for.
    static StepProbe p;
    return p;
}

// The user reads why a statement was refused; the statement itself goes to
// the log only.
QString refused(const QString& sql) {
    QString why = gDbAdo ? gDbAdo->LastErrorText() : QString();
    // The fixed text keeps the reason from being empty, since an empty error from InOneTransaction
    // stands for a plain refusal.
    if (why.isEmpty()) why = QStringLiteral("语句执行失败");
    mdlFile::WriteErrLog("mdlJXC", QStringLiteral("BillStore"), sql, why);
    return why;
}

}  // namespace

StoreError::StoreError(const QString& text) : std::runtime_error(text.toStdString()) {}

DbLink& Ado() {
    if (!gDbAdo || !gDbAdo->IsOpen()) throw StoreError(QStringLiteral("帐套未打开"));
    return *gDbAdo;
}

void Exec(const QString& sql) {
    if (!Ado().ExecuteSql(sql)) throw StoreError(refused(sql));
}

RecordsetPtr Open(const QString& sql) {
    RecordsetPtr rs = Ado().OpenRecordset(sql);
    if (!rs) throw StoreError(refused(sql));
    return rs;
}

Money Sum(const QString& sql) {
    const RecordsetPtr rs = Open(sql);
    if (rs->IsEOF() || rs->FieldCount() == 0) return Money();
    const QVariant v = rs->Value(0);
    // An SQL Sum over no rows still returns one row holding Null, so the end-of-rows test alone
    // would not catch that case.
    return v.isNull() ? Money() : Money::FromDouble(Vb::Val(v.toString()));
}

void Store(Recordset& rs) {
    if (!rs.Update()) throw StoreError(rs.LastError());
}

void WriteHeld(Recordset& rs) {
    if (!rs.WriteHeldRows()) throw StoreError(rs.LastError());
}

RowIds::RowIds(const QString& table, int count) : table_(table) { draw(std::max(count, 1)); }

void RowIds::draw(int count) {
    bool ok = false;
    drawn_ = Ado().NextRowIds(table_, count, &ok);
    // Success with an empty list means the ids must be counted on: if the greatest is 41, Next
    // gives 42, 43 and so on, and never draws again.
    if (ok && drawn_.isEmpty()) counted_ = mdlIndex::GetNewID(Ado(), table_, {}, &ok);
    if (!ok) throw StoreError(QStringLiteral("无法取得新编号: ") + table_);
}

int RowIds::Next() {
    if (counted_ > 0) return counted_++;
    // Starting from one drawn id, 20 calls draw 16 more at the 2nd and again at the 18th.
    if (drawn_.isEmpty()) draw(16);
    return drawn_.takeFirst();
}

int NewId(const QString& table) { return RowIds(table).Next(); }

QString TableName(const QString& table) {
    const QString t = Sql::Name(table);
    if (t.isEmpty()) throw StoreError(QStringLiteral("单据类型没有数据表"));
    return t;
}

bool InOneTransaction(const char* procedure, const QString& extra, const std::function<bool()>& work,
                      QString* error) {
    QString why;
    try {
        DbLink& db = Ado();
        if (!db.BeginTrans()) throw StoreError(db.LastErrorText());
        bool done = false;
        // The inner try covers only the work, so a rollback happens while its transaction is open;
        // the rethrow lets the outer handler log and report the reason.
        try {
            done = work();
        } catch (...) {
            db.RollbackTrans();
            throw;
        }
        if (!done) {
            db.RollbackTrans();
            if (error) error->clear();
            return false;
        }
        if (!db.CommitTrans()) throw StoreError(db.LastErrorText());
        return true;
    } catch (const std::exception& e) {
        why = QString::fromUtf8(e.what());
        mdlFile::WriteErrLog("mdlJXC", QString::fromLatin1(procedure), extra, e);
    }
    if (error) *error = why;
    return false;
}

StepProbe SetStepProbe(StepProbe p) {
    StepProbe old = std::move(probe());
    probe() = std::move(p);
    return old;
}

bool StepsProbed() { return bool(probe()); }

void Step(const QString& name) {
    // A refused point throws like a refused statement and so takes the same rollback path.
    if (probe() && !probe()(name)) throw StoreError(QStringLiteral("操作在步骤 ") + name + QStringLiteral(" 中断"));
}

}  // namespace BillStore
