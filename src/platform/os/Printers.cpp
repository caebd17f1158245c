#include "platform/os/Printers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace Os::Printers {

QStringList Names() { return QPrinterInfo::availablePrinterNames(); }

QString DefaultName() { return QPrinterInfo::defaultPrinterName(); }

bool Exists(const QString& name) { return !name.isEmpty() && Names().contains(name); }

bool Select(QPrinter& printer, const QString& name) {
    const QString target = name.isEmpty() ? DefaultName() : name;
    if (!Exists(target)) return false;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(target);
    return true;
}

}  // namespace Os::Printers
