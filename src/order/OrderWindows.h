#pragma once
// How the command dispatcher opens the bill window: a window of its own for
// each bill command, owned by the main window.
class dlgOrder;
class clsOrder;
class QWidget;

namespace OrderWindows {

// A bill window set up for the bill type and the command, loaded and shown
// modeless; nullptr (nothing shown) when the bill type is refused.
dlgOrder* OpenBill(int orderListId, int msgId, const clsOrder* order = nullptr, int seeMode = 0,
                   QWidget* owner = nullptr);

// Lets the dispatcher open the bill window ("dlgOrder" requests).
void Register();

}  // namespace OrderWindows
