/*
 * Translates Qt's key numbers and modifier flags into the numbering that the grid's handlers
 * expect. Letters, digits and function keys are handled by range, the others one by one, and the
 * keypad flag separates keys that Qt reports under one number.
 */
#include "platform/flexgrid/KeyCodes.h"

#include <QKeyEvent>

namespace Flex {

int KeyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;  // same numbers as the virtual keys
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (event.modifiers() & Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    // F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VkBack;
    // Qt reports Shift+Tab as Backtab; the shift itself shows in ShiftStateOf.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VkReturn;
    case Qt::Key_Escape: return VkEscape;
    case Qt::Key_Space: return VkSpace;
    case Qt::Key_PageUp: return VkPageUp;
    case Qt::Key_PageDown: return VkPageDown;
    case Qt::Key_End: return VkEnd;
    case Qt::Key_Home: return VkHome;
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    case Qt::Key_Insert: return VkInsert;
    case Qt::Key_Delete: return VkDelete;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return (event.modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Period: return (event.modifiers() & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Comma: return 188;
    default: return 0;
    }
}

// The bits add up, so Shift with Ctrl gives 3; other modifiers, such as the keypad flag, are
// ignored.
int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

}  // namespace Flex
