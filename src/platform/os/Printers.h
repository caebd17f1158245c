#pragma once
// The printers of this machine as Qt sees them. A job goes to a named
// printer's queue; the machine's default printer is never changed, so no
// other program sees a switch while we print. The program keeps a default
// of its own for its jobs instead (JobDefaultName).
#include <QString>
#include <QStringList>

namespace Os::Printers {

QStringList Names();     // in the order the print system lists them
QString DefaultName();   // the machine's; "" when the machine has no default printer
bool Exists(const QString& name);
// The printer a job given no name goes to: the one this program chose last
// while it is installed, else the machine's default.
QString JobDefaultName();
// The program's choice for its own jobs; "" follows the machine's default again.
void SetJobDefault(const QString& name);
// The printer a job last went to from this workstation (kept in the user's
// settings), and its record after each job.
QString LastUsedName();
void SetLastUsed(const QString& name);
// The printer a job for the wished one goes to: the wished one while it is
// installed, else the one this workstation used last, else JobDefaultName;
// "" when none of them is installed.
QString Preferred(const QString& wished);

// Stands in for the print system for the lifetime of the object (tests):
// the installed printers and the machine's default; the printer used last
// is then kept in memory only.
class PrintersScope {
public:
    PrintersScope(const QStringList& names, const QString& machineDefault);
    ~PrintersScope();
    PrintersScope(const PrintersScope&) = delete;
    PrintersScope& operator=(const PrintersScope&) = delete;
};

}  // namespace Os::Printers
