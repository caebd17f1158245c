/*
 * Keeps the approval ticks of a list grid consistent after an edit and decides which cells may be
 * edited. AfterTick works on the cell text already in the grid, so it must run once the edit has
 * been stored; EditAllowed is asked before the edit starts.
 */
#include "approval/AuthTicks.h"

#include "core/mdlDocFields.h"
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexGrid.h"

namespace AuthTicks {

namespace {

const QString kPass = QStringLiteral("@AuthPass"), kRefuse = QStringLiteral("@AuthNoPass"),
              kSubmit = QStringLiteral("@AuthSubmit"), kLock = QStringLiteral("@IsLock");

// A column the grid lacks (index -1) reads as not ticked, so without a lock column each row counts
// as unlocked.
bool ticked(const Flex::FlexGrid& grid, int row, int col) {
    return col >= 0 && mdlDoc::StrToBoolSafe(grid.TextMatrix(row, col));
}

QString tickText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

void AfterTick(Flex::FlexGrid& grid, const QString& key, int row) {
    const QString lower = key.toLower();
    const int pass = grid.ColIndex(kPass), refuse = grid.ColIndex(kRefuse), submit = grid.ColIndex(kSubmit);
    const int lock = grid.ColIndex(kLock);
    const int col = lower == kPass.toLower() ? pass : lower == kRefuse.toLower() ? refuse
                    : lower == kSubmit.toLower()   ? submit
                                                   : -1;
    if (col < 0 || row < grid.FixedRows() || row >= grid.Rows()) return;
    const bool on = ticked(grid, row, col);
    // Approve and reject exclude each other; clearing a tick changes nothing else.
    const auto exclude = [&](int r) {
        if (on && col == pass && refuse >= 0) grid.SetTextMatrix(r, refuse, tickText(false));
        if (on && col == refuse && pass >= 0) grid.SetTextMatrix(r, pass, tickText(false));
    };
    if (row != grid.FixedRows()) {
        exclude(row);
        return;
    }
    // Example: approve ticked in select-all row 1, row 3 locked: rows 1 and 2 get approve "True"
    // and reject "False", row 3 stays. Clearing the tick is copied down as well.
    for (int r = row; r < grid.Rows(); ++r) {
        if (r != row && ticked(grid, r, lock)) continue;  // a saved row keeps its ticks
        grid.SetTextMatrix(r, col, tickText(on));
        exclude(r);
    }
}

bool EditAllowed(const QString& colKey, const QString& lockText) {
    static const QStringList editable = {kPass, kRefuse, QStringLiteral("@AuthNote"), kSubmit};
    return editable.contains(colKey) && !Flex::TextIsTrue(lockText.trimmed());
}

}  // namespace AuthTicks
