#pragma once
// Executing a recurring equipment plan: an inspection plan (Equip_DJJH,
// list grid type 6045) or a maintenance plan (Equip_BYJH, 6042) gets one
// execution record with one detail row per covered equipment, and its
// dates move on: DateL becomes the time of the execution and a fixed-time
// inspection plan gets its next date one period later.
#include <QDateTime>
#include <QString>
#include <QVariant>

class DbLink;
namespace Flex { class FlexGrid; }

namespace mdlDoc {

inline constexpr int kInspectionPlanList = 6045, kMaintenancePlanList = 6042;

// Executes plan planId of the list's grid type on the connection; with a
// command id, the right to execute it (operation 6) is asked first. The
// record, its detail rows and the plan's dates are written in one
// transaction: true when all were written ("执行成功!" shown), otherwise
// nothing is kept and the reason is shown. The grid is not used.
bool ExecPlanRecord(Flex::FlexGrid* grid, DbLink& db, int gridType, int planId, int lMsgID = 0);

}  // namespace mdlDoc
