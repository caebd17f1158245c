#pragma once
// The main window's progress bar as the grid loaders show it; the main
// window installs the three hooks, and unset ones show nothing. Everything
// else the toolkit reads from the program's globals: layouts from gDbSys,
// the edition from gSoftID and gStrGridListIndex (core/DbGlobals.h),
// protected columns from the business parameters (core/mdlParmSet.h), and
// the rights of the logged-in user (users/mdlPermission.h).
#include <QString>
#include <functional>

namespace mdlGridEx {

struct GridEnv {
    std::function<void(const QString& status)> ProgressOn;
    std::function<void(int percent)> ProgressValue;
    std::function<void()> ProgressOff;
};

GridEnv& Env();

// The command and operations of the rights the grids test.
constexpr int kGoodsCommand = 1245;
constexpr int kCostRight = 6;
constexpr int kProtectedRight = 11;

}  // namespace mdlGridEx
