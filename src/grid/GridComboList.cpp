/*
 * Picks a drop-down text for each non-fixed column from its lower-case key and hands it to the
 * grid. An entry from typeLists takes the place of a built-in list, the goods kinds are fixed, and
 * the keys in LeftAlone are passed over. Before it is set, the text gets a leading bar and, on
 * request, the edit item.
 */
#include "grid/GridComboList.h"

#include "platform/flexgrid/FlexGrid.h"

#include <QHash>

namespace mdlGridEx {

namespace {

const QString kEditItem = QStringLiteral("|      编辑...|");
const QString kGoodsKinds = QStringLiteral("|#0;一般商品类|#1;人工服务类|#2;房间包房类|#3;菜品类(经营性)|#7;费用杂费类");

const QHash<QString, QString>& BuiltInLists() {
    static const QHash<QString, QString> lists{
        {QStringLiteral("sex"), QStringLiteral("男|女")},
        {QStringLiteral("checkflag"), QStringLiteral("#1;已审核|#0;未审核")},
        {QStringLiteral("useflag"), QStringLiteral("可用|不可用")},
        {QStringLiteral("zzstate"), QStringLiteral("#1;离职|#0;在职")},
        {QStringLiteral("ygstyle"), QStringLiteral("#0;临时工|#1;正式员工|#2;离休|#3;退休|")},
        {QStringLiteral("htsftype"), QStringLiteral("#1;收款|#-1;付款")},
        {QStringLiteral("htsftypeex"), QStringLiteral("收款|付款")},
        {QStringLiteral("state"), QStringLiteral("|#0;可供|#1;开单|#2;预订|#3;整理清洁|#4;维修|#5;保留|#6;停用")},
        {QStringLiteral("jhtype"), QStringLiteral("#0;固定时间循环|#1;按运转时间循环|#2;单次计划")},
        {QStringLiteral("jhstate"), QStringLiteral("#0;结束|#1;有效|#2;已过期计划|#3;今日计划|#4;明日计划|"
                                                   "#5;30日内计划|#6;更长时间计划|#7;超过运转小时")},
    };
    return lists;
}

// Several columns share one dictionary list, so both department keys ask for "department"; the
// built-in lists are still searched by the column's own key.
QString LookupKey(const QString& key) {
    if (key == QLatin1String("olddepartment") || key == QLatin1String("newdepartment"))
        return QStringLiteral("department");
    if (key == QLatin1String("idclass")) return QStringLiteral("certtype");
    return key;
}

bool LeftAlone(const QString& key) {
    return key == QLatin1String("clcode") || key == QLatin1String("customer") || key == QLatin1String("vender");
}

}  // namespace

void InitGridComboList(Flex::FlexGrid& grid, int /*gridType*/, bool editItem, const TypeListTexts& typeLists) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const QString key = grid.ColKey(c).toLower();
        if (LeftAlone(key)) continue;
        if (key == QLatin1String("mtltype")) {
            grid.SetColComboList(c, kGoodsKinds);
            continue;
        }
        QString list = BuiltInLists().value(key);
        // An entry with empty text also replaces the built-in list, and the column is then skipped
        // below.
        if (typeLists)
            if (const std::optional<QString> entry = typeLists(LookupKey(key))) list = *entry;
        if (list.isEmpty()) continue;
        if (!list.startsWith(QLatin1Char('|'))) list.prepend(QLatin1Char('|'));
        // A lone bar has no items, so it is emptied; otherwise adding the edit item would give a
        // double bar. "A|B" becomes "|A|B", and with editItem the edit item follows it.
        if (list == QLatin1String("|")) list.clear();
        if (editItem) list += kEditItem;
        grid.SetColComboList(c, list);
    }
}

}  // namespace mdlGridEx
