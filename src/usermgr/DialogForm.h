#pragma once
// The small user dialogs' shared form: labelled password boxes in a grid
// and the OK and Cancel buttons below it.
#include <QString>

class QDialog;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace DialogForm {

// A box in the next row of the grid, with its label; hidden characters for passwords.
QLineEdit* AddBox(QDialog& dlg, QGridLayout& grid, const char* objectName, const char* label, bool password);
// Lays the grid and the two buttons (OK the default) out in the dialog.
void Finish(QDialog& dlg, QGridLayout* grid, QPushButton*& ok, QPushButton*& cancel);

}  // namespace DialogForm
