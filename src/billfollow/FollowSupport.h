#pragma once
// What the bill follow-ups share: one unit of writes on a connection, and
// the end of a step shown on the main window's progress bar.
#include <QString>
#include <functional>

class DbLink;

namespace Flex {
class FlexGrid;
}

namespace BillFollow {

// One unit of writes. Inside a caller's transaction (a bill being saved)
// the unit joins it, so a failure here rolls the whole save back.
// Runs the work between BeginTrans and CommitTrans; the work's false, a
// failed begin or commit, or an exception (rethrown) rolls back. True when
// the unit was committed.
bool InTransaction(DbLink& db, const std::function<bool()>& work);

// Hides the main window's progress bar, when there is one.
void HideProgress();

// The cell of a row in the column with that key; a grid without the column
// is left as it is.
void SetCellByKey(Flex::FlexGrid& grid, int row, const QString& key, const QString& text);

}  // namespace BillFollow
