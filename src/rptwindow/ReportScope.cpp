/*
 * Works from one table of party columns in three ways: as a condition for SQL that has yet to run,
 * as a filter on rows already read, and as row removal in a filled grid. The condition embeds the
 * query of hidden records as a subselect, while the other two run that query through gDbAdo and
 * compare names in memory, lower-cased on both sides. A separate last step copies a result without
 * its key fields and with its figures rounded. The functions keep no state of their own between
 * calls.
 */
#include "rptwindow/ReportScope.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "grid/GridCells.h"
#include "grid/GridTotals.h"
#include "users/DataScope.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ReportScope {

namespace {

// A column that names a record, the record table and the column it matches there.
struct Party {
    const char* column;
    const char* table;
    const char* key;
};

// A column may name records of two tables (往来单位: a customer or a supplier).
constexpr Party kParties[] = {
    {"Customer", "Pub_Customer", "Name"},     {"Vender", "Pub_Vender", "Name"},
    {"MaxCustomer", "Pub_Customer", "Name"},  {"MinCustomer", "Pub_Customer", "Name"},
    {"MaxVender", "Pub_Vender", "Name"},      {"MinVender", "Pub_Vender", "Name"},
    {"CorpName", "Pub_Customer", "Name"},     {"CorpName", "Pub_Vender", "Name"},
    {"CLCode", "Pub_CJB", "Code"},            {"EmpMan", "RS_Employee", "Name"},
};

// The records of the party's table in groups the user may not see, as a
// query of their key; empty when the user sees every group.
QString hiddenRecords(const Party& party) {
    const QString table = QString::fromLatin1(party.table);
    const QString visible = mdlSystem::GetGroupFilterSql(table, QStringLiteral("P_.GroupID"));
    if (visible.isEmpty()) return {};
    // Null keys are left out because this query ends up inside a Not In list, where a single Null
    // would make the test hold for no row at all.
    const QString key = QStringLiteral("P_.") + QString::fromLatin1(party.key);
    // A record without a group stays visible: Not (Null In (...)) holds for no row.
    return QStringLiteral("Select ") + key + QStringLiteral(" From ") + table + QStringLiteral(" P_ Where ") + key +
           QStringLiteral(" Is Not Null And Not (") + visible + u')';
}

bool hasColumn(const QStringList& columns, const char* column) {
    return columns.contains(QString::fromLatin1(column), Qt::CaseInsensitive);
}

// The hidden keys of the party's table, lower-cased; empty when none is hidden.
QSet<QString> hiddenKeys(const Party& party) {
    QSet<QString> keys;
    const QString query = hiddenRecords(party);
    // An empty query means nothing is hidden, so the database is not asked.
    if (query.isEmpty() || !gDbAdo) return keys;
    const RecordsetPtr hidden = gDbAdo->OpenRecordset(query);
    // A failed read raises instead of returning an empty set, which callers would take to mean
    // that nothing is hidden.
    if (!hidden) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
    for (; !hidden->IsEOF(); hidden->MoveNext()) keys.insert(hidden->Value(0).toString().toLower());
    return keys;
}

// A text as a literal of the recordset's filter.
QString filterText(const QString& value) { return u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\''; }

}  // namespace

// A view with a CorpName column can get two clauses, one per table. Since clauses are joined with
// And, a name hidden in either table drops the row.
QString ColumnsCondition(const QStringList& columns) {
    QStringList parts;
    for (const Party& party : kParties) {
        if (!hasColumn(columns, party.column)) continue;
        const QString hidden = hiddenRecords(party);
        if (hidden.isEmpty()) continue;
        const QString column = QString::fromLatin1(party.column);
        // In SQL, Null Not In (...) is not true, so rows without a party need the Is Null branch
        // to stay. The outer brackets keep that Or from spreading into conditions joined by And.
        parts << u'(' + column + QStringLiteral(" Is Null Or ") + column + QStringLiteral(" Not In (") + hidden + QStringLiteral("))");
    }
    return parts.join(QStringLiteral(" And "));
}

// All clauses are gathered before the filter is set, and one exists only if some row holds a
// hidden name, so true means at least one row matched.
bool LimitResult(Recordset& result) {
    if (!gDbAdo) return false;
    QStringList clauses;
    for (const Party& party : kParties) {
        const int field = result.FieldIndex(QString::fromLatin1(party.column));
        if (field < 0) continue;
        const QSet<QString> names = hiddenKeys(party);
        if (names.isEmpty()) continue;
        // Only the hidden names the result holds go into the filter.
        QSet<QString> found;
        QStringList tests;
        for (result.MoveFirst(); !result.IsEOF(); result.MoveNext()) {
            const QVariant v = result.Value(field);
            if (v.isNull()) continue;
            const QString name = v.toString();
            if (!names.contains(name.toLower()) || found.contains(name.toLower())) continue;
            found.insert(name.toLower());
            // Quotes inside the name are doubled: a hidden O'Neil in Customer gives Customer <>
            // 'O''Neil'.
            tests << QString::fromLatin1(party.column) + QStringLiteral(" <> ") + filterText(name);
        }
        if (tests.isEmpty()) continue;
        const QString column = QString::fromLatin1(party.column);
        clauses << u'(' + column + QStringLiteral(" = Null Or (") + tests.join(QStringLiteral(" And ")) + QStringLiteral("))");
    }
    // The scans above leave the result at its end, so it is put back on its first row before
    // returning.
    if (!result.RecordCount() || clauses.isEmpty()) {
        if (result.RecordCount()) result.MoveFirst();
        return false;
    }
    const QString before = result.Filter();
    const QString limit = clauses.join(QStringLiteral(" And "));
    // The earlier filter is bracketed, as an Or in it would otherwise let rows past the new limit.
    if (!result.SetFilter(before.isEmpty() ? limit : u'(' + before + QStringLiteral(") And ") + limit))
        throw std::runtime_error("报表结果不能按权限筛选");
    if (result.RecordCount()) result.MoveFirst();
    return true;
}

bool LimitGrid(Flex::FlexGrid& grid) {
    // Row numbers are gathered as a set over all party columns, so a row hidden by two of them is
    // removed once.
    QSet<int> dropped;
    for (const Party& party : kParties) {
        const int col = grid.ColIndex(QString::fromLatin1(party.column));
        if (col < 0) continue;
        const QSet<QString> names = hiddenKeys(party);
        if (names.isEmpty()) continue;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (names.contains(grid.TextMatrix(r, col).trimmed().toLower())) dropped.insert(r);
    }
    if (dropped.isEmpty()) return false;
    // The total row sums what stays.
    bool total = false;
    if (const int last = grid.Rows() - 1; last >= grid.FixedRows())
        for (int c = 0; c < grid.Cols() && !total; ++c) total = grid.TextMatrix(last, c) == QStringLiteral("合计：");
    // The old total row goes too, since its sums still include the removed rows.
    if (total) dropped.insert(grid.Rows() - 1);
    QList<int> rows(dropped.cbegin(), dropped.cend());
    // Removal runs from the bottom up, because taking out row 3 first would turn row 5 into row 4.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows) grid.RemoveItem(r);
    // Column 0 is numbered again from 1 before the total is rebuilt.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetTextMatrix(r, 0, QString::number(r - grid.FixedRows() + 1));
    if (total) mdlGridEx::SumGridRow(grid, false);
    return true;
}

// A null result is handed back as it is. Otherwise the rows are always walked in full, because one
// rounded figure is enough to require the copy.
std::shared_ptr<Recordset> Released(const std::shared_ptr<Recordset>& result, const QStringList& keys) {
    if (!result) return result;
    QVector<int> kept;
    QVector<FieldInfo> fields;
    for (int i = 0; i < result->FieldCount(); ++i) {
        if (keys.contains(result->Field(i).Name, Qt::CaseInsensitive)) continue;
        // Holds the original field positions, so values are read by the same list that shaped the
        // new field list and both stay in step.
        kept << i;
        fields << result->Field(i);
    }
    bool changed = kept.size() != result->FieldCount();
    QVector<QVector<QVariant>> rows;
    rows.reserve(result->RecordCount());
    for (result->MoveFirst(); !result->IsEOF(); result->MoveNext()) {
        QVector<QVariant> row;
        row.reserve(kept.size());
        for (int i : kept) {
            QVariant value = result->Value(i);
            // Only doubles are rounded; integers, texts and Nulls pass through unchanged.
            if (value.typeId() == QMetaType::Double && !value.isNull()) {
                const double figure = GridCells::RoundedFigure(value.toDouble());
                if (figure != value.toDouble()) {
                    value = figure;
                    changed = true;
                }
            }
            row << std::move(value);
        }
        rows << std::move(row);
    }
    // Here the caller gets the same object, not a copy, so later changes to it also reach the
    // original holder.
    if (!changed) {
        if (result->RecordCount()) result->MoveFirst();
        return result;
    }
    RecordsetPtr copy = Recordset::FromQuery(nullptr, std::move(fields), std::move(rows), QString(), false);
    if (copy->RecordCount()) copy->MoveFirst();
    return copy;
}

}  // namespace ReportScope
