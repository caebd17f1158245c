#include "admin/DataClear.h"

#include "platform/db/DbLink.h"

namespace DataClear {

QList<TableGroup> ParseTableList(const QString& text) {
    QList<TableGroup> groups;
    QStringList entries = text.split(u';');
    entries.removeLast();  // what follows the last ";" is not an entry
    for (const QString& entry : entries) {
        const int colon = entry.indexOf(u':');
        TableGroup g;
        g.Name = colon < 0 ? entry : entry.left(colon);
        if (colon >= 0) g.Tables = entry.mid(colon + 1).split(u'|', Qt::SkipEmptyParts);
        groups << g;
    }
    return groups;
}

QList<TableGroup> EditionGroups(DbLink& sys, int softId) {
    if (!sys.ColumnExists(QStringLiteral("SoftParm"), QStringLiteral("TableList"))) return {};
    return ParseTableList(
        sys.Scalar(QStringLiteral("Select TableList From SoftParm Where SoftID=") + Sql::Num(softId)).toString());
}

QString ClearGroups(DbLink& link, const QList<TableGroup>& groups) {
    if (!link.BeginTrans()) return link.LastErrorText();
    for (const TableGroup& g : groups) {
        for (const QString& table : g.Tables) {
            if (!link.TableExists(table.trimmed())) continue;  // a table this set has not made yet holds nothing
            if (!link.ClearTable(table.trimmed())) {
                const QString reason = table + QStringLiteral("：") + link.LastErrorText();
                link.RollbackTrans();
                return reason;
            }
        }
    }
    return link.CommitTrans() ? QString() : link.LastErrorText();
}

}  // namespace DataClear
