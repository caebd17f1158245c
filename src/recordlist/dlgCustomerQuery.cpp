// The query bar and the other producers of a list condition.
#include "recordlist/dlgCustomer.h"

void dlgCustomer::FindDuplicateRows(const QString&) {}
void dlgCustomer::FindByQueryBar() {}
void dlgCustomer::ProcAdvSearch(int) {}
