#pragma once
// The counter's devices, behind a seam: the cash drawer opened after a paid
// sale and the customer display showing the amount. Linux drives neither, so
// the shipped devices write one line to LogInfo.log; a test installs its own.
#include "core/Money.h"

namespace Pos {

class Devices {
public:
    virtual ~Devices() = default;
    virtual void OpenDrawer() = 0;
    virtual void ShowTotal(Money amount) = 0;
};

// The devices in use; the logging ones unless a test installed others.
Devices& CurrentDevices();
// Installs devices (null: the logging ones again); returns the previous ones.
Devices* SetDevices(Devices* devices);

}  // namespace Pos
