#include "recordlist/ListStatement.h"

#include "platform/db/SqlQuote.h"
#include "trees/GroupTreeLoad.h"

namespace ListStatement {
namespace {

QString head(const Input& in) {
    const QString field = GroupField(in);
    const QString source = in.viewName.isEmpty() ? in.tableName : in.viewName;
    if (!JoinsGroups(in)) {
        const QString top = in.rowLimit > 0 ? QStringLiteral("Top ") + QString::number(in.rowLimit) : QString();
        return QStringLiteral("Select ") + top + QStringLiteral(" *") + QStringLiteral(" From ") + source;
    }
    const QString names = field == QLatin1String("ObjID")
                              ? QStringLiteral("Select G.Code As ObjCode,G.Name As ObjName, M.* From ")
                              : QStringLiteral("Select G.Code As GroupCode,G.Name As GroupName, M.* From ");
    // The join is read as one table M, so that conditions name its fields
    // without a prefix: the group table's own Code and Name would make them
    // ambiguous.
    return QStringLiteral("Select * From (") + names + in.tableGroup + QStringLiteral("  As G RIGHT Join   ") +
           in.tableName + QStringLiteral(" As M On G.ID=M.") + field + QStringLiteral(" ) As M ");
}

QString orderPart(const Input& in) {
    const QString alias = TableAlias(in);
    const QString id = alias.isEmpty() ? QStringLiteral("ID") : alias + QStringLiteral(".ID");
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
    return head(in) + QStringLiteral(" Where ") + body + orderPart(in);
}

}  // namespace ListStatement
