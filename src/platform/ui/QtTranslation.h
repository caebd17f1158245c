#pragma once
// Qt's own texts (the standard buttons of message boxes and dialogs, the
// file and colour choosers) in Chinese, from the translation Qt ships.

namespace Ui {

// Installs Qt's Chinese translation on the application once; later calls
// only report it. False when the translation file cannot be loaded (the
// standard texts then stay in English).
bool InstallQtTranslation();

}  // namespace Ui
