/*
 * Turns filled search fields into SQL terms and joins them in field order. Build checks the column
 * name, then picks a term builder by role; a field that sets no condition yields an empty string,
 * so it simply drops out.
 */
#include "dialogs/SearchCondition.h"

#include "core/VbConvert.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace SearchCondition {
namespace {

// Tries each format as date with time, then as plain date. "2024-03-05 14:20:00" matches the last
// one and gives 2024-03-05; the time is dropped.
std::optional<QDate> dateOf(const QString& text) {
    const QString t = text.trimmed();
    for (const char* format : {"yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d", "yyyy-MM-dd HH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(format));
        if (dt.isValid()) return dt.date();
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

QString rangeTerm(const Field& field, const QString& column) {
    // Both bounds are inclusive.
    const QString op = field.role == Role::End ? QStringLiteral("<=") : QStringLiteral(">=");
    if (field.kind == Kind::Date) {
        const std::optional<QDate> date = dateOf(field.text);
        return date ? QStringLiteral(" and ") + column + op + Sql::Date(*date) : QString();
    }
    if (field.text.isEmpty()) return {};
    return QStringLiteral(" and ") + column + op + Sql::Num(Vb::Val(field.text));
}

QString listTerm(const Field& field, const QString& column, int fuzzy) {
    if (field.text == kAll) return {};
    switch (field.kind) {
    case Kind::Date: return {};
    case Kind::Number:
        // A number list compares the chosen entry's item data, not its text, so typed text without
        // a matching entry adds no term.
        if (!field.chosenData.isValid()) return {};
        return QStringLiteral(" and ") + column + u'=' + Sql::Num(Vb::Val(field.chosenData.toString()));
    case Kind::Text:
        if (field.text.isEmpty()) return {};
        if (fuzzy == 1) return QStringLiteral(" and ") + column + QStringLiteral(" like ") + Sql::LikeText(field.text);
        return QStringLiteral(" and ") + column + u'=' + Sql::Text(field.text);
    }
    return {};
}

QString groupTerm(const Field& field, const QString& column) {
    // An empty "In ()" would be invalid SQL. Ids 4 and 7 give a list of the form (4,7).
    if (field.groupIds.isEmpty()) return {};
    QStringList ids;
    for (int id : field.groupIds) ids << Sql::Num(id);
    return QStringLiteral(" and ") + column + QStringLiteral(" In (") + ids.join(u',') + u')';
}

}  // namespace

QString Build(const QList<Field>& fields, int fuzzy) {
    QString condition;
    for (const Field& field : fields) {
        const QString column = Sql::Name(field.column);
        // A name that the check turns into nothing loses its whole term.
        if (column.isEmpty()) continue;
        switch (field.role) {
        case Role::Start:
        case Role::End: condition += rangeTerm(field, column); break;
        case Role::Group: condition += groupTerm(field, column); break;
        case Role::List: condition += listTerm(field, column, fuzzy); break;
        }
    }
    return condition;
}

}  // namespace SearchCondition
