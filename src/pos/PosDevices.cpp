/*
 * Keeps one unowned process-wide pointer to the counter's devices: while it is null,
 * CurrentDevices falls back to the static logging object, and SetDevices hands back the old
 * pointer so that a caller can restore it.
 */
#include "pos/PosDevices.h"

#include "core/mdlFile.h"

namespace Pos {
namespace {

class LoggedDevices : public Devices {
public:
    void OpenDrawer() override {
        mdlFile::WriteInfoLog(QStringLiteral("PosDevices"), QStringLiteral("OpenDrawer"), {}, QStringLiteral("钱箱"));
    }
    void ShowTotal(Money amount) override {
        mdlFile::WriteInfoLog(QStringLiteral("PosDevices"), QStringLiteral("ShowTotal"), {}, amount.ToText());
    }
};

LoggedDevices logged;
Devices* installed = nullptr;

}  // namespace

Devices& CurrentDevices() { return installed ? *installed : logged; }

Devices* SetDevices(Devices* devices) {
    Devices* previous = installed;
    installed = devices;
    return previous;
}

}  // namespace Pos
