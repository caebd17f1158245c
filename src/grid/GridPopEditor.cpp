/*
 * Opens the modal editor of a grid cell through a factory kept in one process-wide slot.
 * ShowPopEditor makes the column current, builds an editor, places it, fills it and runs it, in
 * that order.
 */
#include "grid/GridPopEditor.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "grid/GridPopList.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QWidget>

namespace mdlGridEx {

namespace {
PopEditorFactory& factory() {
    // Function-local, so the slot is ready even when another source file's static initialiser
    // installs a factory.
    static PopEditorFactory f;
    return f;
}
}  // namespace

PopEditorFactory SetPopEditorFactory(PopEditorFactory f) {
    PopEditorFactory previous = factory();
    factory() = std::move(f);
    return previous;
}

bool ShowPopEditor(Flex::FlexGrid& grid, const QString& colKey, const QString& caption, QString& text, int kind) {
    try {
        if (!factory()) return false;
        const int col = grid.ColIndex(colKey);
        // MovePopToGridCell goes by the grid's current cell, so the wanted column must be current
        // before the window is placed.
        if (col >= 0) grid.SetCol(col);
        std::unique_ptr<PopEditor> editor = factory()();
        if (!editor) return false;
        MovePopToGridCell(grid, *editor->Window());
        editor->Init(caption, text, kind, gDbAdo.get());
        if (editor->ShowModal() != 1) return false;
        text = editor->ResultText();
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("ShowPopEditor"), {}, e);
        return false;
    }
}

}  // namespace mdlGridEx
