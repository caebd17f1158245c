/*
 * Tests formula entries against a real record by running them in a transaction that is rolled
 * back. GridFuncProblems splits the list at semicolons, turns each entry into a Select or an
 * Update for one ID, and checks its field names before TryRolledBack lets the database judge it.
 * An entry with problems doesn't stop the ones after it. CheckGridFunc joins all findings into one
 * message.
 */
#include "grid/GridFormulaCheck.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"

#include <QRegularExpression>
#include <QSet>

namespace mdlControl {
namespace {

// The fields an entry names: every name in square brackets, and the target
// before the first "=" of an update.
QStringList NamedFields(const QString& entry, const QString& target) {
    static const QRegularExpression bracketed(QStringLiteral("\\[([^\\]]+)\\]"));
    QStringList names;
    if (!target.isEmpty()) names << target;
    for (auto it = bracketed.globalMatch(entry); it.hasNext();) {
        const QString name = it.next().captured(1).trimmed();
        // Compared without letter case, so a field used twice is reported once.
        if (!names.contains(name, Qt::CaseInsensitive)) names << name;
    }
    return names;
}

// The statement an entry stands for, restricted to the record.
QString EntryStatement(const QString& entry, const QString& table, int id, QString* target) {
    // Matches whole words only: a name such as "Somewhere" doesn't cut the entry.
    static const QRegularExpression where(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
    const QString restrict = QStringLiteral("ID=") + Sql::Num(id);
    const QRegularExpressionMatch cut = where.match(entry);
    const QString assignment = cut.hasMatch() ? entry.left(cut.capturedStart()).trimmed() : entry;
    // No equals sign means an expression to select; target then stays empty, which later tells
    // GridFuncProblems to run it as a query.
    const int equals = assignment.indexOf(u'=');
    if (equals < 0)
        return QStringLiteral("Select ") + entry + QStringLiteral(" From ") + table + QStringLiteral(" Where ") + restrict;
    *target = assignment.left(equals).trimmed().remove(u'[').remove(u']').trimmed();
    QString sql = QStringLiteral("Update ") + table + QStringLiteral(" Set ") + assignment;
    // The entry's own condition is put in parentheses, or an Or in it would reach records with
    // other IDs. For id 7, "[A]=[B]*2 where [C]>0" ends as "Set [A]=[B]*2 Where ([C]>0) And ID=7".
    if (cut.hasMatch())
        return sql + QStringLiteral(" Where (") + entry.mid(cut.capturedEnd()).trimmed() + QStringLiteral(") And ") + restrict;
    return sql + QStringLiteral(" Where ") + restrict;
}

// The database's answer to the statement, which never stays: empty when it ran.
QString TryRolledBack(DbLink& db, const QString& sql, bool query) {
    if (!db.BeginTrans()) return db.LastErrorText();
    const bool ran = query ? db.OpenRecordset(sql) != nullptr : db.ExecuteSql(sql, 600);
    // Read before the rollback, which is a database call itself and might change the last error.
    const QString error = ran ? QString() : db.LastErrorText();
    db.RollbackTrans();
    // A failure without error text returns the statement, since an empty result means success.
    return ran ? QString() : (error.isEmpty() ? sql : error);
}

}  // namespace

QStringList GridFuncProblems(DbLink& db, const QString& table, int id, const QString& funcList) {
    QStringList problems;
    const QString safeTable = Sql::Name(table);
    QSet<QString> fields;
    // If the table can't be opened, the set stays empty and each field name is reported.
    if (const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + safeTable + QStringLiteral(" Where 1=-1")))
        for (const QString& name : rs->FieldNames()) fields.insert(name.toLower());
    for (QString entry : funcList.split(u';')) {
        entry = entry.remove(u'\r').remove(u'\n').trimmed();
        if (entry.isEmpty()) continue;
        QString target;
        // Fills target, so it has to run before NamedFields.
        const QString sql = EntryStatement(entry, safeTable, id, &target);
        bool named = true;
        for (const QString& name : NamedFields(entry, target)) {
            if (fields.contains(name.toLower())) continue;
            problems << QStringLiteral("字段") + name + QStringLiteral("没有指定");
            named = false;
        }
        if (!named) continue;  // the database would only say the same
        const QString error = TryRolledBack(db, sql, target.isEmpty());
        if (!error.isEmpty()) problems << error;
    }
    return problems;
}

bool CheckGridFunc(const QString& table, int lID, const QString& sFuncList) {
    const QStringList problems = gDbAdo ? GridFuncProblems(*gDbAdo, table, lID, sFuncList) : QStringList();
    if (problems.isEmpty()) {
        Ui::MsgBox(QStringLiteral("公式完全正确"), Ui::Buttons::Ok, Ui::Icon::Information);
        return true;
    }
    Ui::MsgBox(QStringLiteral("公式有错误：请仔细检查") + u'\n' + problems.join(u'\n'), Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

}  // namespace mdlControl
