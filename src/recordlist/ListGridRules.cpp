/*
 * Decides what the list grid does without touching the grid or the database. RouteDoubleClick
 * turns the window's modes into a target and an operation, and the write functions return SQL text
 * for the caller to run. All statements are built by update(), which addresses one row by its ID.
 */
#include "recordlist/ListGridRules.h"

#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/CellText.h"
#include "recordlist/ListState.h"

#include <QStringList>
#include <optional>

namespace ListGridRules {
namespace {

// Keys of the grid-only approval columns, in lower case.
bool isTickColumn(const QString& lowerKey) {
    static const QStringList ticks = {QStringLiteral("@authpass"), QStringLiteral("@authnopass"),
                                      QStringLiteral("@authsubmit"), QStringLiteral("@islock")};
    return ticks.contains(lowerKey);
}

// The value is pasted in as it stands, so callers pass it already formatted by a Sql function. A
// table or column name that Sql::Name turns away gives an empty statement, which writes nothing.
QString update(const QString& table, const QString& column, const QString& value, qlonglong id) {
    const QString t = Sql::Name(table), c = Sql::Name(column);
    if (t.isEmpty() || c.isEmpty()) return {};
    return QStringLiteral("Update ") + t + QStringLiteral(" Set ") + c + QStringLiteral("=") + value +
           QStringLiteral(" Where ID =") + Sql::Num(id);
}

}  // namespace

// The tests run from strongest to weakest, and the first that applies decides. A list that returns
// rows does so even in browse or approval mode.
DoubleClick RouteDoubleClick(const ListState& s, bool hasCaller, const QString& userName, bool overColumn,
                             const QString& mouseColKey) {
    DoubleClick d;
    if (hasCaller || s.mlngSelState == 1) {
        d.open = Open::ReturnRows;
        return d;
    }
    const bool browseOnly = s.mlngBrowState == 1;
    // A browse-only list ignores the double-click, except grid type 5114 for the user admin in any
    // letter case.
    if (browseOnly && !(s.mlngGridType == 5114 && userName.toLower() == QLatin1String("admin"))) return d;
    if (s.mlngAuthBatch == 1 && (!overColumn || isTickColumn(mouseColKey.toLower()))) return d;
    d.operType = s.mlngAuthState == 1 ? 5 : 3;
    const Open record = s.mstrInitTable == QLatin1String("OrderList") ? Open::Bill : Open::Record;
    // With the navigation shown the row's own record opens even in a combined approval list, and
    // reloadAfter stays false.
    if (s.mbShowNav) {
        d.open = record;
        return d;
    }
    // Combined approval opens for approval (5); the browse-only exception from above arrives here
    // too and gets view (1).
    if (s.mlngAuthStateZH == 1 || browseOnly) {
        d.open = Open::CombinedAuth;
        d.operType = s.mlngAuthStateZH == 1 ? 5 : 1;
        return d;
    }
    d.open = record;
    d.reloadAfter = s.mlngAuthState == 1;
    return d;
}

// "@AuthPass" and "@authnote" are approval columns; "@islock" is a tick column but not one of
// them.
bool IsAuthColumn(const QString& key) {
    const QString k = key.toLower();
    return k == QLatin1String("@authnote") || (k != QLatin1String("@islock") && isTickColumn(k));
}

// Keys are matched in lower case, but the statement uses colKey as given. A refused result differs
// from an empty sql: the first rejects the edit, the second accepts it and writes nothing.
CellWrite WriteOf(const QString& table, const QString& colKey, const QString& editText, const QString& comboData,
                  qlonglong id) {
    const QString key = colKey.toLower();
    if (IsAuthColumn(key)) return {};
    if (key == QLatin1String("birthday") || key == QLatin1String("comday")) {
        const std::optional<QDateTime> date = Flex::TextAsDate(editText.trimmed());
        if (!date) return {true, {}};
        return {false, update(table, colKey, Sql::DateTime(*date), id)};
    }
    if (key == QLatin1String("memcardtype") || key == QLatin1String("yhtype")) {
        // The entry's data is the id of the card type.
        if (comboData.trimmed().isEmpty()) return {true, {}};
        return {false, update(table, colKey, Sql::IntFrom(comboData.trimmed()), id)};
    }
    return {false, update(table, colKey, Sql::Text(editText), id)};
}

QString DateWriteOf(const QString& table, const QString& colKey, const QDate& date, qlonglong id) {
    return update(table, colKey, Sql::Date(date), id);
}

// The key is compared as given, so only the lower-case spelling matches.
bool IsLinkColumn(const QString& key) {
    static const QStringList links = {QStringLiteral("operpass"), QStringLiteral("opernopass"),
                                      QStringLiteral("operexec"), QStringLiteral("opergcjd")};
    return links.contains(key);
}

// Later "#" signs belong to the tip: "1#2#a#b" gives "a#b", while "1#2" has too few parts and
// gives nothing.
QString LinkTip(const QString& cellData) {
    const QStringList parts = cellData.split(u'#');
    if (parts.size() < 3) return {};
    return parts.mid(2).join(u'#');
}

}  // namespace ListGridRules
