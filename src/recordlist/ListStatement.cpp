#include "recordlist/ListStatement.h"

#include "platform/db/SqlQuote.h"
#include "trees/GroupTreeLoad.h"

#include <QRegularExpression>
#include <algorithm>

namespace ListStatement {
namespace {

// The rows the statement reads from: the source, or the table joined to
// its groups and read as one table M, so that conditions name its fields
// without a prefix (the group table's own Code and Name would make them
// ambiguous). The join goes from the table, so that the engines keep to
// its indexes and its order.
QString from(const Input& in) {
    if (!JoinsGroups(in)) return in.viewName.isEmpty() ? in.tableName : in.viewName;
    const QString names = GroupField(in) == QLatin1String("ObjID")
                              ? QStringLiteral("Select G.Code As ObjCode,G.Name As ObjName, M.* From ")
                              : QStringLiteral("Select G.Code As GroupCode,G.Name As GroupName, M.* From ");
    return QStringLiteral("(") + names + in.tableName + QStringLiteral(" As M Left Join ") + in.tableGroup +
           QStringLiteral(" As G On G.ID=M.") + GroupField(in) + QStringLiteral(" ) As M ");
}

QString head(const Input& in, bool withTop) {
    const bool top = withTop && in.rowLimit > 0 && !JoinsGroups(in);
    return QStringLiteral("Select ") + (top ? QStringLiteral("Top ") + QString::number(in.rowLimit) : QString()) +
           QStringLiteral(" * From ") + from(in);
}

// A condition naming a column only the joined group table gives.
bool namesGroupColumns(const QString& body) {
    static const QRegularExpression names(QStringLiteral("\\b(GroupCode|GroupName|ObjCode|ObjName)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return body.contains(names);
}

// The items of an order part, each a column and its direction.
QStringList sortItems(const QString& order) {
    QString columns = order.trimmed();
    if (columns.startsWith(QLatin1String("Order By"), Qt::CaseInsensitive)) columns = columns.mid(8);
    QStringList items;
    for (const QString& item : columns.split(u',')) items << item.trimmed();
    return items;
}

QString idColumn(const Input& in) {
    return TableAlias(in).isEmpty() ? QStringLiteral("ID") : TableAlias(in) + QStringLiteral(".ID");
}

bool isColumn(const QString& text, const QString& column) { return text.compare(column, Qt::CaseInsensitive) == 0; }

QString orderPart(const Input& in) {
    const QString id = idColumn(in);
    if (in.rowLimit > 0) return QStringLiteral(" Order By ") + id + QStringLiteral(" desc");
    return in.sortSql.isEmpty() ? QStringLiteral(" Order By ") + id : in.sortSql;
}

// What every statement of the window keeps to, after the caller's own body.
QString tail(const Input& in) {
    QString text;
    if (!in.sqlCont.isEmpty()) text += QStringLiteral(" and ") + in.sqlCont;
    if (!in.restriction.isEmpty()) text += QStringLiteral(" and ") + in.restriction;
    return text;
}

bool isSelect(const QString& body) { return body.left(6).toUpper() == QLatin1String("SELECT"); }

}  // namespace

QString Render(const Condition& condition) {
    if (condition.values.isEmpty()) return condition.text;
    QString text;
    text.reserve(condition.text.size() + 16 * condition.values.size());
    qsizetype next = 0;
    bool quoted = false;
    for (const QChar c : condition.text) {
        if (c == u'\'') quoted = !quoted;  // a doubled quote toggles twice
        if (c == u'?' && !quoted && next < condition.values.size()) {
            text += Sql::Value(condition.values.at(next++));
            continue;
        }
        text += c;
    }
    return text;
}

QString GroupField(const Input& in) { return in.tgField.isEmpty() ? in.parentKey : in.tgField; }

bool JoinsGroups(const Input& in) {
    return !in.tableGroup.isEmpty() && in.viewName.isEmpty() && !GroupField(in).isEmpty();
}

QString TableAlias(const Input& in) { return JoinsGroups(in) ? QStringLiteral("M") : QString(); }

QString Body(const Input& in) {
    QString body;
    const QString condition = Render(in.condition).trimmed();
    if (!condition.isEmpty()) {
        body = condition.left(3) == QLatin1String("and") ? QStringLiteral(" 1=1 ") + condition : condition;
        // An "or" of the caller's stays inside: what follows binds every row.
        if (!isSelect(body) && !tail(in).isEmpty()) body = u'(' + body + u')';
    } else if (!in.nodeIndexs.isEmpty()) {
        body = in.parentKey + QStringLiteral(" In (") + mdlIndex::IdListSql(in.nodeIndexs) + QStringLiteral(")");
    } else {
        body = QStringLiteral("1=1");
    }
    if (isSelect(body)) return body;
    return body + tail(in);
}

QString Build(const Input& in) {
    const QString body = Body(in);
    if (isSelect(body)) {
        const QString rest = tail(in);
        if (rest.isEmpty()) return body;
        return QStringLiteral("Select * From (") + body + QStringLiteral(") As Q Where 1=1") + rest;
    }
    return head(in, true) + QStringLiteral(" Where ") + body + orderPart(in);
}

QString CountSql(const Input& in) {
    const QString body = Body(in);
    if (isSelect(body)) return QStringLiteral("Select Count(*) From (") + Build(in) + QStringLiteral(") As C");
    // Each row of the table is one row of the join: without a condition on
    // the group columns the table alone is counted.
    QString source = from(in);
    if (JoinsGroups(in) && !namesGroupColumns(body)) source = in.tableName + QStringLiteral(" As M");
    return QStringLiteral("Select Count(*) From ") + source + QStringLiteral(" Where ") + body;
}

QString PageAfterSql(const Input& in, qlonglong lastId, int count) {
    const QString body = Body(in);
    if (isSelect(body)) return {};
    const QString order = orderPart(in), id = idColumn(in);
    const QStringList items = sortItems(order);
    const QStringList words = items.first().split(u' ', Qt::SkipEmptyParts);
    if (items.size() != 1 || words.isEmpty() || words.size() > 2 || !isColumn(words.first(), id)) return {};
    const bool descending = words.size() == 2 && isColumn(words.last(), QStringLiteral("desc"));
    return head(in, false) + QStringLiteral(" Where (") + body + QStringLiteral(") and ") + id +
           (descending ? QStringLiteral(" < ") : QStringLiteral(" > ")) + QString::number(lastId) + order +
           QStringLiteral(" Limit ") + QString::number(std::max(count, 0));
}

QString PageSql(const Input& in, int offset, int count) {
    const QString limit = QStringLiteral(" Limit ") + QString::number(std::max(count, 0)) + QStringLiteral(" Offset ") +
                          QString::number(std::max(offset, 0));
    const QString body = Body(in);
    if (isSelect(body)) return Build(in) + limit;
    QString order = orderPart(in);
    // Rows of equal sort values keep their places from page to page.
    const QString id = idColumn(in);
    if (!isColumn(sortItems(order).last().section(u' ', 0, 0), id)) order += u',' + id;
    return head(in, false) + QStringLiteral(" Where ") + body + order + limit;
}

}  // namespace ListStatement
