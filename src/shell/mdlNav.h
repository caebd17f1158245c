#pragma once
// Select-all shared by the windows: it acts on the controls only, never on
// the database. (Widening an outline grid's selection is in
// grid/GridNodeSelection.h.)
class QObject;

namespace mdlNav {

// A grid: all data cells (the fixed rows and columns left out), when it has
// data rows. A text box or rich text box: its whole text. Anything else,
// or nothing: no change.
void SelectAllInControl(QObject* control);

}  // namespace mdlNav
