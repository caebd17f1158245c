/*
 * Builds statement text only; running it is left to the caller, and nothing is kept between calls.
 * The window's lists start from a ListScope and the picker's from a single group id, but both
 * stock-limit lists end in StockJoin and so read the same view. An empty optional means the list
 * is refused, which is not the same as a list without goods.
 */
#include "goods/GoodsQuery.h"

#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace GoodsQuery {

namespace {

// A node with more child groups than this lists all goods only by group.
constexpr int kMostChildrenForAll = 20;

QString StockCondition(const QString& ckList) {
    if (ckList.isEmpty()) return QStringLiteral(" DownAmount<>0 Or UpAmount<>0 ");
    // The brackets are needed because And binds tighter than Or: without them a row with a lower
    // limit would match in any warehouse. ckList is inserted as it stands, so it must already be a
    // list of quoted names.
    return QStringLiteral(" ( DownAmount<>0 Or UpAmount<>0 )  And  CKName In (") + ckList + u')';
}

QString StockJoin(const QString& stock, const QString& goods) {
    return QStringLiteral("SELECT C.ID FROM ") + QLatin1String(kStockLimitSource) +
           QStringLiteral(" AS C INNER JOIN (Select CLCode From JXC_CKCJB  Where ") +
           stock + QStringLiteral(" Group By CLCode ) AS J ON C.Code = J.CLCode Where ") + goods;
}

QString IdList(const QString& ids) {
    QStringList out;
    // Each id passes through IntFrom on its own and empty parts are dropped, so "3, 7,,9" becomes
    // "3,7,9".
    for (const QString& id : ids.split(u',', Qt::SkipEmptyParts)) out << Sql::IntFrom(id.trimmed());
    return out.join(u',');
}

}  // namespace

QString ListSql(const QString& condition, const ListScope& scope) {
    const QString from = QStringLiteral("Select ID From ") + scope.view;
    QString sql;
    // A search condition takes the place of the chosen group: nodeIds counts only when the
    // condition is empty. The group filter is added in every case.
    if (condition.left(3).toLower() == QLatin1String("and")) sql = from + QStringLiteral(" Where 1=1 ") + condition;
    else if (!condition.isEmpty()) sql = from + QStringLiteral(" Where ") + condition;
    else if (!scope.nodeIds.isEmpty()) sql = from + QStringLiteral(" where GroupID In(") + IdList(scope.nodeIds) + u')';
    else sql = from + QStringLiteral(" Where 1=1 ");
    if (!scope.groupFilter.isEmpty()) sql += QStringLiteral(" and ") + scope.groupFilter;
    return sql + scope.sortSql;
}

std::optional<QString> StockLimitSql(const ListScope& scope, int selectedChildren, const QString& ckList,
                                     const QString& orderBy) {
    QString goods;
    if (!scope.nodeIds.isEmpty()) goods = QStringLiteral(" GroupID In(") + IdList(scope.nodeIds) + u')';
    else if (selectedChildren > kMostChildrenForAll) return std::nullopt;
    else goods = QStringLiteral("1=1");
    if (!scope.groupFilter.isEmpty()) goods += QStringLiteral(" and ") + scope.groupFilter;
    return StockJoin(StockCondition(ckList), goods) + orderBy;
}

QString QueryCondition(const QueryBar& bar) {
    const QString key = Sql::Name(bar.key);
    if (key.isEmpty()) return {};
    if (bar.kind == 0) {
        // The end is taken to 23:59:59, so a range from the 1st to the 3rd includes bills or goods
        // dated during the 3rd.
        const QDateTime start(bar.start, QTime(0, 0, 0)), end(bar.end, QTime(23, 59, 59));
        return u' ' + key + QStringLiteral(">= ") + Sql::DateTime(start) + QStringLiteral(" And ") + key +
               QStringLiteral("<=") + Sql::DateTime(end) + u' ';
    }
    if (bar.listShown && bar.text == QStringLiteral("所有")) return {};
    // This field is compared with the number behind the list entry, not with its caption, so it
    // must be handled before the text search below.
    if (bar.listShown && key.toLower() == QLatin1String("memcardtype"))
        return key + u'=' + Sql::IntFrom(bar.itemData.toString());
    if (bar.text.isEmpty()) return {};
    return key + QStringLiteral(" like ") + Sql::LikeText(bar.text);
}

QString PickerListSql(int groupId) {
    const QString from = QStringLiteral("Select ID From Pub_CJB");
    const QString where = groupId > 1 ? QStringLiteral(" where GroupID=") + Sql::Num(groupId) : QStringLiteral(" ");
    return from + where + QStringLiteral(" Order By Code ");
}

std::optional<QString> PickerStockLimitSql(int groupId, int selectedChildren, const QString& ckList) {
    QString goods;
    if (groupId > 1) goods = QStringLiteral(" GroupID=") + Sql::Num(groupId);
    else if (selectedChildren > kMostChildrenForAll) return std::nullopt;
    else goods = QStringLiteral("1=1");
    const QString stock = ckList.isEmpty()
                              ? QStringLiteral(" (DownAmount<>0 Or UpAmount<>0) ")
                              : QStringLiteral(" (DownAmount<>0 Or UpAmount<>0)   And  CKName In (") + ckList + u')';
    return StockJoin(stock, goods) + QStringLiteral(" Order By C.Code");
}

}  // namespace GoodsQuery
