#include "platform/os/Printers.h"

#include "platform/os/Registry.h"

#include <QPrinterInfo>
#include <optional>

namespace Os::Printers {

namespace {

struct StandIn {
    QStringList names;
    QString machineDefault;
    QString lastUsed;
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

namespace {
const QString kPrintKey = QStringLiteral("SOFTWARE\\QzWare\\ostrel\\Print");
const QString kLastPrinter = QStringLiteral("LastPrinter");
}  // namespace

QString LastUsedName() {
    if (Installed()) return Installed()->lastUsed;
    return Registry::User().Get(kPrintKey, kLastPrinter).toString();
}

void SetLastUsed(const QString& name) {
    if (name.isEmpty() || name == LastUsedName()) return;
    if (Installed()) Installed()->lastUsed = name;
    else Registry::User().SetString(kPrintKey, kLastPrinter, name);
}

QString Preferred(const QString& wished) {
    if (Exists(wished)) return wished;
    if (const QString last = LastUsedName(); Exists(last)) return last;
    const QString fallback = JobDefaultName();
    return Exists(fallback) ? fallback : QString();
}

PrintersScope::PrintersScope(const QStringList& names, const QString& machineDefault) {
    Installed() = StandIn{names, machineDefault, {}};
    JobChoice().clear();
}

PrintersScope::~PrintersScope() {
    Installed().reset();
    JobChoice().clear();
}

}  // namespace Os::Printers
