/*
 * Tries the object against each supported control type with qobject_cast, which yields null for a
 * null object, so nothing happens then.
 */
#include "shell/mdlNav.h"

#include "platform/flexgrid/FlexGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace mdlNav {

void SelectAllInControl(QObject* control) {
    if (auto* grid = qobject_cast<Flex::FlexGrid*>(control)) {
        // With only fixed rows or columns the start cell would lie beyond the last one.
        if (grid->Rows() > grid->FixedRows() && grid->Cols() > grid->FixedCols())
            grid->Select(grid->FixedRows(), grid->FixedCols(), grid->Rows() - 1, grid->Cols() - 1);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->selectAll();
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        text->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->selectAll();
    }
}

}  // namespace mdlNav
