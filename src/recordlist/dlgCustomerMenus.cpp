// The pop-up menus of the list window's panes.
#include "recordlist/dlgCustomer.h"

void dlgCustomer::ShowPopupMenu(int) {}
