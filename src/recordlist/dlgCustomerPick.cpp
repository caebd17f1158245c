// Picker answers and the bills a list opens.
#include "recordlist/dlgCustomer.h"

void dlgCustomer::ProcSelObj(int) {}
void dlgCustomer::ProcOpenOrder(int, int, Flex::FlexGrid*) {}
int dlgCustomer::ShowOrderModal(int, Flex::FlexGrid*) { return 0; }
