#include "platform/os/Printers.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace Os::Printers {

namespace {

struct StandIn {
    QStringList names;
    QString machineDefault;
};
std::optional<StandIn>& Installed() {
    static std::optional<StandIn> standIn;
    return standIn;
}
QString& JobChoice() {
    static QString choice;
    return choice;
}

}  // namespace

QStringList Names() { return Installed() ? Installed()->names : QPrinterInfo::availablePrinterNames(); }

QString DefaultName() { return Installed() ? Installed()->machineDefault : QPrinterInfo::defaultPrinterName(); }

bool Exists(const QString& name) { return !name.isEmpty() && Names().contains(name); }

QString JobDefaultName() { return Exists(JobChoice()) ? JobChoice() : DefaultName(); }

void SetJobDefault(const QString& name) { JobChoice() = name; }

bool Select(QPrinter& printer, const QString& name) {
    const QString target = name.isEmpty() ? JobDefaultName() : name;
    if (!Exists(target)) return false;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(target);
    return true;
}

PrintersScope::PrintersScope(const QStringList& names, const QString& machineDefault) {
    Installed() = StandIn{names, machineDefault};
    JobChoice().clear();
}

PrintersScope::~PrintersScope() {
    Installed().reset();
    JobChoice().clear();
}

}  // namespace Os::Printers
