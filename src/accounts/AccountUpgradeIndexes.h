#pragma once
// The indexes of an account set, and adding the template's indexes that an
// older set lacks: without them the stock sums, the bill lists and the next
// record ID read whole tables.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class DbLink;

namespace AccountUpgrade {

struct IndexInfo {
    QString Name;  // as the engine spells it
    QString Table;
    QStringList Columns;  // in key order
    bool Unique = false;
};

// Every index of the set's own tables, the primary keys' included; ok (when
// given) says whether the list could be read, the reason then in error.
QList<IndexInfo> Indexes(DbLink& set, bool* ok = nullptr, QString* error = nullptr);

// One "Create [Unique] Index name On table (columns)" statement of the
// template's script; nothing for any other statement.
struct IndexStatement {
    QString Name, Table;
    QStringList Columns;
    bool Unique = false;
    QString Sql;
};
std::optional<IndexStatement> ParseIndexStatement(const QString& statement);

// Makes the index. A unique index whose columns already hold the same values
// twice is made as a plain one, so that the set still opens with it (note
// then says so); false, with the engine's reason in error, when the engine
// refuses.
bool AddIndex(DbLink& set, const IndexStatement& index, QString* note, QString* error);

}  // namespace AccountUpgrade
