/*
 * Turns the reminder rows of the system database into captions with live counts. LoadTips reads
 * the rows over one link, fills the placeholders of each row's query, runs it over the account
 * link and takes the first field of the first record as the count. ReplacePlaceholders serves both
 * the query and the command parameter, so the two agree on user, date and day offset.
 */
#include "shell/WorkbenchTips.h"

#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"

namespace mdlTips {

// For a name such as a'b, Sql::Text gives 'a''b'; cutting the first and last character leaves
// a''b.
QString ReplacePlaceholders(QString text, const QString& userName, const QDate& today, int days) {
    // Sql::Text gives 'name' with its quotes doubled; the row supplies the outer quotes.
    const QString quotedName = Sql::Text(userName).mid(1).chopped(1);
    const QString format = QStringLiteral("yyyy-MM-dd");
    // With days = 3, [tipdate] is the date three days after today; a negative number gives an
    // earlier date.
    return text.replace(QStringLiteral("[me]"), quotedName)
        .replace(QStringLiteral("[today]"), today.toString(format))
        .replace(QStringLiteral("[tipdate]"), today.addDays(days).toString(format))
        .replace(QStringLiteral("[tipdays]"), QString::number(days));
}

QList<Tip> LoadTips(DbLink& system, DbLink& account, int softId, const QString& userName, const QDate& today) {
    QList<Tip> tips;
    RecordsetPtr rows = system.OpenRecordset(QStringLiteral("Select * From SysInitInfo Where  IsTip=1 And TypeID In (") +
                                             Sql::Num(softId) + u')');
    if (!rows) return tips;
    for (; !rows->IsEOF(); rows->MoveNext()) {
        const int days = int(Vb::Val(rows->ValueOr(QStringLiteral("TipDays")).toString()));
        QString query =
            ReplacePlaceholders(rows->ValueOr(QStringLiteral("SqlQuery")).toString(), userName, today, days);
        // A row's #[today]# thus reaches engines other than SQLite as a date in single quotes.
        if (account.DbType != DbEngine::SQLite) query.replace(u'#', u'\'');
        QString count;
        // A query without records leaves the count empty, so the caption ends in "[]"; the
        // reminder is still added.
        if (RecordsetPtr rs = account.OpenRecordset(query)) {
            if (!rs->IsEOF() && rs->FieldCount() > 0) count = rs->Value(0).toString();
        } else {
            Ui::MsgBox(QStringLiteral("系统设置错误，详细信息：") + query, Ui::Buttons::Ok, Ui::Icon::None);
        }
        Tip tip;
        tip.caption = rows->ValueOr(QStringLiteral("Caption")).toString() + u'[' + count + u']';
        tip.msgId = int(Vb::Val(rows->ValueOr(QStringLiteral("MsgID")).toString()));
        tip.param = ReplacePlaceholders(rows->ValueOr(QStringLiteral("wParam")).toString(), userName, today, days);
        tips << tip;
    }
    return tips;
}

}  // namespace mdlTips
