#pragma once
// The groups of tables that the data-clearing window empties: the edition's
// SoftParm.TableList ("caption:table|table;" per group; text after the last
// ";" is not a group), and the clearing of the ticked groups.
#include <QList>
#include <QString>
#include <QStringList>

class DbLink;

namespace DataClear {

struct TableGroup {
    QString Name;        // the caption in the list
    QStringList Tables;  // empty names left out
};

QList<TableGroup> ParseTableList(const QString& text);
// The groups of the edition, read from the system database.
QList<TableGroup> EditionGroups(DbLink& sys, int softId);

// Empties every table of the groups in one transaction: either all of them
// are emptied or none is. The empty text on success, otherwise the table
// that failed and why.
QString ClearGroups(DbLink& link, const QList<TableGroup>& groups);

}  // namespace DataClear
