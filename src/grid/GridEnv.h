#pragma once
// What the grid toolkit takes from layers that are not below it: the
// permission test of the logged-in user and the main window's progress bar.
// The program installs them at start-up; unset, nothing is denied and no
// progress shows. Layouts come from gDbSys, the edition from gSoftID and
// gStrGridListIndex, protected columns from the business parameters
// (core/DbGlobals.h, core/mdlParmSet.h).
#include <QString>
#include <functional>

namespace mdlGridEx {

struct GridEnv {
    // True when the logged-in user is denied the operation of the command.
    std::function<bool(int msgId, int oper)> IsOperDenied;

    std::function<void(const QString& status)> ProgressOn;
    std::function<void(int percent)> ProgressValue;
    std::function<void()> ProgressOff;
};

GridEnv& Env();

bool OperDenied(int msgId, int oper);

// The command and operations of the rights the grids test.
constexpr int kGoodsCommand = 1245;
constexpr int kCostRight = 6;
constexpr int kProtectedRight = 11;

}  // namespace mdlGridEx
