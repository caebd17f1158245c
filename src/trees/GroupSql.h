#pragma once
// Statements of the group commands: run together or not at all.
#include <QString>
#include <QStringList>
#include <stdexcept>

class DbLink;

namespace mdlIndex {

// A statement of a group command failed; the text is the database's.
class GroupSqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest ID of the table plus one (1 for an empty table), drawn inside
// the caller's open transaction. On a server the table stays locked against
// other writers until that transaction ends, so that two workstations adding
// at once cannot draw the same ID. Throws GroupSqlError on a failure.
int NextGroupId(DbLink& db, const QString& table);

// Runs the statements in one transaction; on a failure rolls back and
// throws GroupSqlError.
void RunStatements(DbLink& db, const QStringList& statements);

}  // namespace mdlIndex
