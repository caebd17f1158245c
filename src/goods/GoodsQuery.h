#pragma once
// The statements behind the goods lists: the goods of a group or of a
// search condition, the goods with stock limits, and the query bar's
// condition. Each list statement selects the goods' ids in list order (the
// rows are filled from their records, see mdlMtl::LoadGoodsRsToGrid).
// Everything a user typed reaches the text only quoted.
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace GoodsQuery {

// What a list load is limited by besides its condition.
struct ListScope {
    QString view;         // the goods view listed
    QString nodeIds;      // the chosen group and those below it; empty: all
    QString groupFilter;  // the user's visible groups ("GroupID In (...,0)"), or empty
    QString sortSql;      // " Order By ..."
};

// The goods list: condition is the search condition (already trimmed); one
// that starts with "and" follows "1=1 ".
QString ListSql(const QString& condition, const ListScope& scope);

// Goods with a lower or upper stock limit in a warehouse of ckList (any
// warehouse when empty). Without a chosen group a node with more than 20
// child groups is refused (nothing). The user's group filter still applies.
std::optional<QString> StockLimitSql(const ListScope& scope, int selectedChildren, const QString& ckList,
                                     const QString& orderBy);

// The query bar's state when "查询" runs.
struct QueryBar {
    int kind = 1;           // 0 date field, 1 any other
    QString key;            // the field's column key
    QDate start, end;       // the date range of a date field
    bool listShown = true;  // the value list shows (else the value box)
    QString text;           // the list's or the box's text
    QVariant itemData;      // the chosen list entry's data
};
// The condition of the bar, or empty for none ("所有", an empty value, no key).
QString QueryCondition(const QueryBar& bar);

// The goods of one group (0 and 1: every goods) for the pop-up picker.
QString PickerListSql(int groupId);
// The table the picker's rows are filled from, and the view of the goods
// with stock limits (of the window and the picker).
inline constexpr char kPickerSource[] = "Pub_CJB";
inline constexpr char kStockLimitSource[] = "v_PubCJB";
// Its stock-limit list; nothing when all goods are asked for and the node
// has more than 20 child groups.
std::optional<QString> PickerStockLimitSql(int groupId, int selectedChildren, const QString& ckList);

}  // namespace GoodsQuery
