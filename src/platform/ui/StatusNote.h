#pragma once
// A passing word for the user where a modal message would break the typing
// under way: it shows in the status bar of the application's main window
// (a visible top-level QMainWindow first) for a few seconds and asks nothing.
// Without a main window the word goes nowhere.
#include <QString>

namespace Ui {

void ShowStatusNote(const QString& text);

}  // namespace Ui
