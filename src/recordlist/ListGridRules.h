#pragma once
// What the list grid of a list window does with a double-click and what a
// committed edit writes (which cells may be edited at all is the approval
// marks' rule, AuthTicks::EditAllowed): plain rules on the window's modes
// and the cell, for the grid's event handlers.
#include <QString>

struct ListState;

namespace ListGridRules {

// ---- double-click

enum class Open {
    Nothing,
    ReturnRows,    // the caller or picker gets the chosen rows
    Bill,          // the bill of the row, in a list of bill types
    Record,        // the record of the row in its entry dialog
    CombinedAuth,  // the record behind a combined approval row
};

struct DoubleClick {
    Open open = Open::Nothing;
    int operType = 0;         // 3 edit, 5 approval; 1 view for a browse-only combined approval
    bool reloadAfter = false;      // an approval list reloads its page after the record closed
};

// mouseColKey: key of the column under the mouse, overColumn false when
// the mouse is over no column.
DoubleClick RouteDoubleClick(const ListState& state, bool hasCaller, const QString& userName, bool overColumn,
                             const QString& mouseColKey);

// ---- editing in place

// True for the approval columns a row shows only in the grid.
bool IsAuthColumn(const QString& key);

struct CellWrite {
    bool refused = false;  // the edit is not taken (the cell keeps its text)
    QString sql;           // the statement writing it; empty writes nothing
};

// The write of a committed edit of the row id: a date column takes only a
// date, a card-type column the chosen entry's data, an approval column
// writes nothing, any other column its text.
CellWrite WriteOf(const QString& table, const QString& colKey, const QString& editText, const QString& comboData,
                  qlonglong id);
// The write of a date picked in place.
QString DateWriteOf(const QString& table, const QString& colKey, const QDate& date, qlonglong id);

// ---- link columns

// True for the link-like operation columns.
bool IsLinkColumn(const QString& key);
// The tip of a link cell: the text after its second "#", else empty.
QString LinkTip(const QString& cellData);

}  // namespace ListGridRules
