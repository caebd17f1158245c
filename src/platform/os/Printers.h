#pragma once
// The printers of this machine as Qt sees them. A job goes to a named
// printer by pointing its QPrinter there; the machine's default printer is
// never changed, so no other program sees a switch while we print.
#include <QString>
#include <QStringList>

class QPrinter;

namespace Os::Printers {

QStringList Names();     // in the order the print system lists them
QString DefaultName();   // "" when the machine has no default printer
bool Exists(const QString& name);
// Points the job at the named printer, or at the default one for an empty
// name. False, with the job unchanged, when there is no such printer.
bool Select(QPrinter& printer, const QString& name);

}  // namespace Os::Printers
