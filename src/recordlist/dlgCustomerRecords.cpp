// Adding, copying and editing the records of the list.
#include "recordlist/dlgCustomer.h"

void dlgCustomer::ObjectAddDelEx(int, int) {}
QString dlgCustomer::GetDetailInfo() { return {}; }
