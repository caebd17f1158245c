#pragma once
// Edit commands and input helpers shared by the windows: cut, copy and paste
// on the focused control (a grid cell or its open editor, a text box or a
// rich text box; any other control is left alone), emptying a window's
// inputs, and the short list of recent entries at the top of a drop-down.
class QComboBox;
class QObject;
class QString;
class QWidget;

namespace mdlControl {

// A grid with only its fixed rows: cut and copy still empty the clipboard,
// paste changes nothing. A read-only text box: cut and paste do nothing,
// copy works.
void EditCut(QObject* control);
void EditCopy(QObject* control);
void EditPaste(QObject* control);

// Text boxes of the window become empty and date pickers show the present
// moment; drop-downs and the editors inside drop-downs, spin boxes and grids
// keep theirs.
void ResetFormInputs(QWidget* window);

// The index of the text in the box: an entry equal to it without regard to
// case where it stands, else the text put first; the box keeps at most 8.
int AddToComboBoxList(QComboBox* box, const QString& text);

}  // namespace mdlControl
