#pragma once
// The printers of this machine as Qt sees them. A job goes to a named
// printer by pointing its QPrinter there; the machine's default printer is
// never changed, so no other program sees a switch while we print. The
// program keeps a default of its own for its jobs instead (JobDefaultName).
#include <QString>
#include <QStringList>

class QPrinter;

namespace Os::Printers {

QStringList Names();     // in the order the print system lists them
QString DefaultName();   // the machine's; "" when the machine has no default printer
bool Exists(const QString& name);
// The printer a job given no name goes to: the one this program chose last
// while it is installed, else the machine's default.
QString JobDefaultName();
// The program's choice for its own jobs; "" follows the machine's default again.
void SetJobDefault(const QString& name);
// Points the job at the named printer, or at JobDefaultName for an empty
// name. False, with the job unchanged, when there is no such printer.
bool Select(QPrinter& printer, const QString& name);

// Stands in for the print system for the lifetime of the object (tests):
// the installed printers and the machine's default.
class PrintersScope {
public:
    PrintersScope(const QStringList& names, const QString& machineDefault);
    ~PrintersScope();
    PrintersScope(const PrintersScope&) = delete;
    PrintersScope& operator=(const PrintersScope&) = delete;
};

}  // namespace Os::Printers
