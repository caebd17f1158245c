#pragma once
// Key codes as the grid's key events carry them: the virtual-key numbers
// the system's handlers compare with (13 Enter, 8 Backspace, 46 Delete,
// 45 Insert, 37–40 arrows, 65–90 letters, 112–123 F1–F12), and the shift
// state as bits (1 Shift, 2 Ctrl, 4 Alt).
#include <Qt>

class QKeyEvent;

namespace Flex {

enum KeyCode {
    VkBack = 8, VkTab = 9, VkReturn = 13, VkEscape = 27, VkSpace = 32,
    VkPageUp = 33, VkPageDown = 34, VkEnd = 35, VkHome = 36,
    VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40,
    VkInsert = 45, VkDelete = 46, VkF2 = 113,
};

int KeyCodeOf(const QKeyEvent& event);  // 0 for keys without a code
int ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace Flex
