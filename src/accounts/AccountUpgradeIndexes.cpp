/*
 * Splits a Create Index statement into its parts and runs it on an account set. For a unique
 * index, the parsed table and columns first feed a duplicate query, whose answer decides between
 * the statement as written and a plain one rebuilt from the parts.
 */
#include "accounts/AccountUpgradeIndexes.h"

#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QRegularExpression>
#include <QVariant>

namespace AccountUpgrade {

std::optional<IndexStatement> ParseIndexStatement(const QString& statement) {
    // The column list ends at the first closing parenthesis and nothing but spaces may follow, so
    // a trailing Where clause or an expression such as lower(a) makes the whole statement fail to
    // match.
    static const QRegularExpression index(
        QStringLiteral("^Create\\s+(Unique\\s+)?Index\\s+\\[?(\\w+)\\]?\\s+On\\s+\\[?(\\w+)\\]?\\s*\\(([^)]*)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = index.match(statement.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    IndexStatement s{m.captured(2), m.captured(3), {}, m.capturedLength(1) > 0, statement.trimmed()};
    for (const QString& c : m.captured(4).split(u',', Qt::SkipEmptyParts)) {
        const QString name = Sql::Name(c.trimmed().remove(u'[').remove(u']'));
        if (name.isEmpty()) return std::nullopt;
        s.Columns << name;
    }
    if (s.Columns.isEmpty()) return std::nullopt;
    return s;
}

namespace {

// Whether two rows share the same values in every one of the columns (rows
// with an empty value in them do not count: a unique index allows those).
std::optional<bool> holdsDuplicates(DbLink& set, const IndexStatement& index) {
    // A row is left out as soon as one of its columns is null: of (1,2), (1,2), (1,null), (1,null)
    // only the first pair counts as a duplicate.
    QStringList present;
    for (const QString& c : index.Columns) present << c + QStringLiteral(" Is Not Null");
    bool ok = false;
    // Counts groups, not rows: the values 5, 5, 5, 7, 7, 8 give 2.
    const QVariant n = set.Scalar(QStringLiteral("Select Count(*) From (Select 1 As X From ") + index.Table +
                                      QStringLiteral(" Where ") + present.join(QStringLiteral(" And ")) +
                                      QStringLiteral(" Group By ") + index.Columns.join(u',') +
                                      QStringLiteral(" Having Count(*) > 1) D"),
                                  0, &ok);
    // A failed query must not pass for a count of 0, which would mean no duplicates.
    if (!ok) return std::nullopt;
    return n.toInt() > 0;
}

}  // namespace

bool AddIndex(DbLink& set, const IndexStatement& index, QString* note, QString* error) {
    if (note) note->clear();
    QString sql = index.Sql;
    if (index.Unique) {
        const std::optional<bool> duplicates = holdsDuplicates(set, index);
        if (!duplicates) {
            if (error) *error = set.LastErrorText();
            return false;
        }
        if (*duplicates) {
            // The statement as written carries the word Unique, so it is put together anew under
            // the same name.
            sql = QStringLiteral("Create Index ") + index.Name + QStringLiteral(" On ") + index.Table + QStringLiteral(" (") +
                  index.Columns.join(QStringLiteral(", ")) + u')';
            if (note) *note = QStringLiteral("已有重复值，建为普通索引");
        }
    }
    if (set.ExecuteSql(sql)) return true;
    if (error) *error = set.LastErrorText();
    return false;
}

}  // namespace AccountUpgrade
