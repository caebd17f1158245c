#pragma once
// The list window as the pickers of the other windows open it: a fresh
// window for each pick, set up by the picker, loaded and shown modally over
// its owner. Enter on a row picks it as a double click does.
#include "pickers/ListPicker.h"

#include <memory>

namespace ListPickerWindow {

std::unique_ptr<mdlDoc::ListPicker> New();

}  // namespace ListPickerWindow
