// The query bar and the other producers of a list condition.
#include "recordlist/dlgCustomer.h"

void dlgCustomer::FindDuplicateRows(const QString&) {}
