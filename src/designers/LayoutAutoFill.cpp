#include "designers/LayoutAutoFill.h"

#include "core/VbConvert.h"
#include "forms/FieldNames.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

namespace LayoutAutoFill {
namespace {

// Computed or derived columns that no one types: they never get a cell.
bool excluded(const QString& key) {
    static const QStringList keys{"ID",         "ObjID",       "SumYSFMoney", "SumWSFMoney",
                                  "SumKPMoney", "SumWKPMoney", "SumJSMoney",  "SumWJSMoney",
                                  "PerYSF",     "WorkYears",   "WorkMonths",  "WorkYearMonth"};
    return keys.contains(key);
}

bool isWideText(const QString& base) {
    static const QStringList names{"cont", "contb", "remark", "remark1", "remark2"};
    return names.contains(base);
}

}  // namespace

bool UsableWidth(int w) { return w >= 2 && w % 2 == 0; }

std::vector<LayoutStore::NewCell> Place(int w, const std::vector<Column>& columns,
                                        const std::function<bool(const QString&)>& hasList) {
    std::vector<LayoutStore::NewCell> cells;
    int i = 1, c = 2;
    bool newRow = false;
    for (const Column& column : columns) {
        if (newRow) {
            ++i;
            c = 2;
        }
        const QString key = column.key.trimmed();
        if (excluded(key)) continue;
        LayoutStore::NewCell cell;
        cell.row = i;
        cell.col = c;
        cell.code = column.key;
        cell.title = column.caption;
        cell.field = u'@' + column.caption;
        const QString lower = key.toLower();
        if (key.contains(QLatin1String("Date"))) cell.style = 2;
        if (column.dataType == 7) cell.style = 2;
        const QString base = mdlControl::GetBaseFieldName(lower).toLower();
        if (hasList(base)) cell.style = 1;
        if (lower == QLatin1String("groupid")) cell.style = 11;
        newRow = false;
        if (base == QLatin1String("vender") || base == QLatin1String("customer")) {
            cell.style = 0;
            cell.hasButton = 1;
        } else if (base == QLatin1String("gdflag") || base == QLatin1String("markf") ||
                   base == QLatin1String("flagf")) {
            cell.style = 3;
        } else if (base == QLatin1String("htsftype") || base == QLatin1String("zjmethod")) {
            cell.style = 1;
            cell.dataType = 1;
        } else if (base == QLatin1String("groupid")) {
            cell.style = 11;
        } else if (isWideText(base)) {
            if (c != 2) ++i;
            cell.row = i;
            cell.col = 2;
            cell.rowCount = 3;
            cell.colCount = w / 2;
            c = 2;
            newRow = true;
        }
        cells.push_back(cell);
        if (c == w) {
            ++i;
            c = 2;
        } else {
            c += 2;
        }
    }
    return cells;
}

std::vector<Column> Columns(DbLink& db, int gridType) {
    std::vector<Column> columns;
    const RecordsetPtr rs = db.OpenRecordset(
        QStringLiteral("Select * From GridDisp Where GridType =") + Sql::Num(gridType) +
        QStringLiteral(" And ((IsHidden = False And Caption <>'' And [Key]<> 'GroupName' And [Key]<>'ID') Or "
                       "[Key]='GroupID') Order By OrderNo"));
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        columns.push_back({rs->ValueOr(QStringLiteral("Key")).toString(),
                           rs->ValueOr(QStringLiteral("Caption")).toString(),
                           int(Vb::Val(rs->ValueOr(QStringLiteral("DataType")).toString()))});
    return columns;
}

LayoutStore::Stored Replace(DbLink& db, LayoutStore::Mode mode, int layoutId, int gridType,
                            const std::function<bool(const QString&)>& hasList) {
    const RecordsetPtr list = db.OpenRecordset(QStringLiteral("Select * From ") + LayoutStore::ListTable(mode) +
                                               QStringLiteral(" Where ID = ") + Sql::Num(layoutId));
    if (!list) return {false, 0, db.LastErrorText()};
    if (list->IsEOF()) return {false, 0, QStringLiteral("录入界面[%1]不存在").arg(layoutId)};
    const int w = int(Vb::Val(list->ValueOr(QStringLiteral("Cols")).toString()));
    if (!UsableWidth(w))
        return {false, 0, QStringLiteral("录入界面的列数(Cols)为%1，自动填充需要不小于2的偶数，请先修改列数！").arg(w)};
    const std::vector<LayoutStore::NewCell> cells = Place(w, Columns(db, gridType), hasList);
    return LayoutStore::InTransaction(db, [&]() -> LayoutStore::Stored {
        if (!db.ExecuteSql(QStringLiteral("Delete From ") + LayoutStore::FieldTable(mode) +
                               QStringLiteral(" Where ObjID=") + Sql::Num(layoutId),
                           600))
            return {false, 0, db.LastErrorText()};
        for (const LayoutStore::NewCell& cell : cells)
            if (LayoutStore::Stored one = LayoutStore::InsertCell(db, mode, layoutId, cell); !one.ok) return one;
        return {true, int(cells.size()), {}};
    });
}

}  // namespace LayoutAutoFill
