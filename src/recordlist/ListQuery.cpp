/*
 * Turns the state of the query bar, a duplicate search or a list of ids into conditions and
 * statements for the list. SqlContent builds a date range or a value comparison and then adds the
 * selected groups. Dates and numbers travel as parameters beside the text, matched to the "?"
 * marks by position, while searched text goes in as a pattern made by Sql::LikeText. Names pass
 * through Sql::Name first, and an empty result ends the building or leaves that part out.
 */
#include "recordlist/ListQuery.h"

#include "core/VbConvert.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexTypes.h"
#include "trees/GroupTreeLoad.h"

#include <QTime>
#include <optional>

namespace ListQuery {
namespace {

bool isNumberType(int type) { return type == Flex::DtLong || type == Flex::DtDouble; }

ListStatement::Condition dateRange(const Bar& bar, const QString& field) {
    QDateTime start = bar.start, end = bar.end;
    // Both ends are included, so whole days need the last second of the end day: a range picked at
    // 14:20 on one day runs from 00:00:00 to 23:59:59 of that day.
    if (!bar.withTime) {
        start = QDateTime(bar.start.date(), QTime(0, 0, 0));
        end = QDateTime(bar.end.date(), QTime(23, 59, 59));
    }
    return {QStringLiteral(" ") + field + QStringLiteral(">= ? And ") + field + QStringLiteral("<= ? "),
            {start, end}};
}

// The value comparison; nothing for "所有" or an empty box, and an unset
// optional when the value cannot be compared (no such column, no entry).
std::optional<ListStatement::Condition> valueComparison(const Bar& bar, const QString& field) {
    // An empty condition and an unset one differ: after an empty one SqlContent still adds the
    // groups, after an unset one it returns nothing at all.
    if (bar.valueText == kAll) return ListStatement::Condition{};
    // Handled before the test for an empty text because it compares the entry's data, not its
    // text. A typed text, with index -1, therefore gives no comparison.
    if (bar.field.toLower() == QLatin1String("memcardtype")) {
        if (bar.valueIndex < 0 || !bar.valueData.isValid()) return std::nullopt;
        return ListStatement::Condition{field + QStringLiteral("=?"), {Vb::Val(bar.valueData.toString())}};
    }
    if (bar.valueText.isEmpty()) return ListStatement::Condition{};
    if (bar.columnType < 0) return std::nullopt;
    if (isNumberType(bar.columnType)) {
        // A typed text (-1) and the first entry (0) are compared by their text, later entries by
        // their item data: typing "12" compares 12, while entry 2 with data 7 compares 7.
        const QString number = bar.valueIndex < 1 ? bar.valueText : bar.valueData.toString();
        return ListStatement::Condition{field + QStringLiteral("=?"), {Vb::Val(number)}};
    }
    // The typed text anywhere in the value, its wildcard characters taken as themselves.
    return ListStatement::Condition{field + QStringLiteral(" like ") + Sql::LikeText(bar.valueText)};
}

}  // namespace

ListStatement::Condition SqlContent(const Bar& bar) {
    const QString field = Sql::Name(bar.field);
    // Without a usable field the groups are left out too.
    if (field.isEmpty()) return {};
    ListStatement::Condition condition;
    if (bar.valueKind == kDateKind) {
        condition = dateRange(bar, field);
    } else {
        const std::optional<ListStatement::Condition> value = valueComparison(bar, field);
        if (!value) return {};
        condition = *value;
    }
    const QString groups = mdlIndex::IdListSql(bar.nodeIndexs);
    const QString parentKey = Sql::Name(bar.parentKey);
    // The flag, at least one group and a valid group field are all needed; if one is missing, the
    // condition goes out without groups.
    if (bar.showSelGroup && !groups.isEmpty() && !parentKey.isEmpty())
        condition.text += QStringLiteral(" and  ") + parentKey + QStringLiteral(" In (") + groups + QStringLiteral(")");
    return condition;
}

QString DuplicateRowsSql(const QString& table, const QString& field, const QString& restriction) {
    const QString t = Sql::Name(table), f = Sql::Name(field);
    if (t.isEmpty() || f.isEmpty()) return {};
    // Only the rows the user may see count as repeats, and only they list.
    const QString where = restriction.isEmpty() ? QString() : QStringLiteral(" Where ") + restriction;
    // The restriction goes in twice, within the count and on the listed rows. If two rows share a
    // value and the user may see only one of them, the count is 1 and neither is listed.
    const QString also = restriction.isEmpty() ? QString() : QStringLiteral(" And ") + restriction;
    return QStringLiteral("SELECT * From ") + t + QStringLiteral(" WHERE (((") + f + QStringLiteral(") In (SELECT [") +
           f + QStringLiteral("] FROM [") + t + QStringLiteral("] As Tmp") + where + QStringLiteral(" GROUP BY [") + f +
           QStringLiteral("] HAVING Count(*)>1 )))") + also + QStringLiteral("  Order By  ") + f;
}

ListStatement::Condition IdsCondition(const QString& ids) {
    const QString list = mdlIndex::IdListSql(ids);
    // Returning early avoids an "In ( )" with nothing inside.
    if (list.isEmpty()) return {};
    return QStringLiteral("ID In (") + list + QStringLiteral(" )");
}

}  // namespace ListQuery
