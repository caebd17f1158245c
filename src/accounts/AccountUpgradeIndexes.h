#pragma once
// Adding the template's indexes that an older account set lacks: without
// them the stock sums, the bill lists and the next record ID read whole
// tables. The indexes a set has are read by DbSchema::Indexes.
#include "platform/db/DbSchema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class DbLink;

namespace AccountUpgrade {

using IndexInfo = DbSchema::Index;
using DbSchema::Indexes;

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
