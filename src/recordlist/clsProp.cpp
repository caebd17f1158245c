/*
 * Reads configuration rows into tab descriptors and writes the queries that fetch those rows.
 * ReadProps walks the recordset and calls ReadProp for each row, which fills one field at a time
 * through the typed readers; all of them go through propColumn, so a missing column and a Null are
 * told apart in one place. The remaining functions only read a finished set.
 */
#include "recordlist/clsProp.h"

#include "core/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QStringList>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace PropTabs {

namespace {

// The column's value, or nothing when the table lacks it; a Null throws.
std::optional<QVariant> propColumn(const Recordset& row, const char* name) {
    const QString field = QString::fromLatin1(name);
    if (!row.HasField(field)) return std::nullopt;
    QVariant v = row.Value(field);
    if (v.isNull()) throw std::runtime_error("Null in column " + std::string(name));
    return v;
}

void readPropInt(const Recordset& row, const char* name, int& target) {
    // Text is parsed and then rounded to the nearest whole number, so "2.5" is stored as 3 and not
    // cut to 2.
    if (auto v = propColumn(row, name)) target = int(std::lround(Vb::Val(v->toString())));
}
void readPropFlag(const Recordset& row, const char* name, bool& target) {
    if (auto v = propColumn(row, name)) {
        const QString text = v->toString().trimmed();
        // A true Boolean, the word true in any case, and any number but 0 count as set, so -1 is
        // true and an empty text false.
        target = v->typeId() == QMetaType::Bool ? v->toBool()
                                                : text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                                                      Vb::Val(text) != 0;
    }
}
void readPropText(const Recordset& row, const char* name, QString& target) {
    if (auto v = propColumn(row, name)) target = v->toString();
}

}  // namespace

PropPtr ReadProp(const Recordset& row, RowKind kind, int tabIndex) {
    auto p = std::make_shared<clsProp>();
    p->TabIndex = tabIndex;
    readPropInt(row, "ID", p->ID);
    // DBTblList names its columns differently, for example GridTypeC for GridChild. It sets no
    // OrderType, which stays 0 and makes PropTabQuery::ChildSql treat the tab as a plain table.
    if (kind == RowKind::DBTblList) {
        readPropInt(row, "GridType", p->GridType);
        readPropInt(row, "GridTypeC", p->GridChild);
        readPropFlag(row, "HasToolBar", p->HasToolBar);
        readPropText(row, "Caption", p->TabCaption);
        readPropText(row, "tblName", p->TableName);
        readPropText(row, "TableSub", p->ChildTableName);
        readPropText(row, "TableSubView", p->TableSubView);
        readPropText(row, "TableView", p->ViewName);
        readPropInt(row, "ControlType", p->ControlType);
        // The field starts as false, so without this line these tabs would count as hidden in
        // SavedTab.
        p->TabVisible = true;
        return p;
    }
    readPropInt(row, "TabData", p->TabData);
    readPropInt(row, "GridType", p->GridType);
    readPropInt(row, "GridChild", p->GridChild);
    readPropFlag(row, "HasToolBar", p->HasToolBar);
    readPropFlag(row, "TabVisible", p->TabVisible);
    readPropText(row, "TabCaption", p->TabCaption);
    readPropText(row, "TableName", p->TableName);
    readPropText(row, "ChildTableName", p->ChildTableName);
    readPropText(row, "ViewName", p->ViewName);
    readPropInt(row, "GridChildWidth", p->GridChildWidth);
    readPropInt(row, "ControlType", p->ControlType);
    readPropInt(row, "OrderType", p->OrderType);
    readPropFlag(row, "CanImport", p->CanImport);
    return p;
}

PropSetPtr ReadProps(Recordset& rows, RowKind kind, QString* error) {
    auto set = std::make_shared<PropSet>();
    try {
        // The index is the size before the push, so the keys run 0K, 1K, 2K without gaps.
        for (; !rows.IsEOF(); rows.MoveNext()) set->push_back(ReadProp(rows, kind, int(set->size())));
    } catch (const std::exception& e) {
        if (error) *error = QString::fromStdString(e.what());
    }
    return set;
}

QString CaptionList(const PropSet& props) {
    QStringList captions;
    for (const PropPtr& p : props) captions << p->TabCaption;
    return captions.join(u'|');
}

PropPtr Find(const PropSet* props, int tabIndex) {
    // The range is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!props || tabIndex < 0 || tabIndex >= int(props->size())) return nullptr;
    return (*props)[size_t(tabIndex)];
}

int SavedTab(int saved, const PropSet& props) {
    const PropPtr p = Find(&props, saved);
    // A saved index without a tab comes back unchanged; with tab 1 hidden, a saved 1 becomes 2.
    return p && !p->TabVisible ? saved + 1 : saved;
}

QString TablePropList(const PropSet* props) {
    if (!props) throw std::runtime_error("no property tabs built");
    QStringList tables;
    for (const PropPtr& p : *props) tables << p->TableName;
    return tables.join(u'|');
}

QString MainStripSql(int propId) {
    return QStringLiteral("Select * From TabPropM  Where SoftID= ") + Sql::Num(propId) +
           QStringLiteral(" Order By  OrderNo");
}

QString ObjectStripSql(const QString& propTable, int propId, int objId, const QString& propIdList) {
    if (propId == -1) {
        // Only whole numbers of the list reach the statement.
        QStringList ids;
        // "12, 15," becomes 12,15: the blank is trimmed and the empty part after the last comma
        // skipped.
        for (const QString& id : propIdList.split(u',', Qt::SkipEmptyParts)) ids << Sql::IntFrom(id.trimmed());
        return QStringLiteral("Select * From DBTblList  Where ID IN ( ") + ids.join(u',') +
               QStringLiteral(") Order By  ID");
    }
    QString sql = QStringLiteral("Select * From ") + Sql::Name(propTable) + QStringLiteral("  Where ");
    // With objId 5 and propId 3 the condition reads ObjID=5 And  SoftID= 3; an objId of 0 leaves
    // only the SoftID part.
    if (objId >= 1) sql += QStringLiteral("ObjID=") + Sql::Num(objId) + QStringLiteral(" And ");
    return sql + QStringLiteral(" SoftID= ") + Sql::Num(propId) + QStringLiteral(" Order By  OrderNo");
}

}  // namespace PropTabs
