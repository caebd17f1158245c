#pragma once

class QAction;
class QMenu;

namespace Ui {

// How a toolbar button's drop-down opens. Both open on one click: a button
// that also acts by itself (打印预览, 设计) gets an arrow of its own; a
// button that only holds its menu (常规操作) opens it anywhere.
enum class MenuOpens { ByArrow, ByButton };

// Gives the button its drop-down and makes every tool button that shows the
// action open it on a click. Qt gives an arrow only to a button whose action
// had its menu before it came on the bar, so a menu set later needs this; a
// bar that takes the action afterwards gives it the arrow by itself (for
// ByButton the action goes on its bar first).
void SetButtonMenu(QAction* button, QMenu* menu, MenuOpens opens = MenuOpens::ByArrow);

}  // namespace Ui
