// The property tabs under the list.
#include "recordlist/dlgCustomer.h"

void dlgCustomer::ProcProp(int, int) {}
void dlgCustomer::PropPropCopy() {}
