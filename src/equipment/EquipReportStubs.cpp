/*
 * Gives these hooks empty bodies: each ignores its arguments and leaves recordset and grid
 * untouched.
 */
#include "equipment/EquipReportStubs.h"

namespace mdlRpt {

void AnlyEquipStub1(RecordsetPtr&, Flex::FlexGrid*, const QString&, const QString&, const QString&, int, int) {}

void AnlyEquipStub2(RecordsetPtr&, Flex::FlexGrid*, const QString&, int) {}

void NoOpCustomerProc(const QString&, const QString&) {}

}  // namespace mdlRpt
