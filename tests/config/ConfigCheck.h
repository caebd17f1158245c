#pragma once
// The references that cross between the code and the shipped configuration
// rows, and between rows, checked on the open system database (gDbSys) and
// account set (gDbAdo). Each check names every reference that dangles, one
// line each, and returns nothing when all of them hold.
#include "shell/WindowRequest.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace ConfigCheck {

// A command a user reaches, with its caption, and what the dispatcher asked
// of the windows for it.
struct Command {
    int id = 0;
    QString caption;
    QList<mdlNav::WindowRequest> requests;
};
// The workbench's icons (ListViewPos, ListRelViewPos), each run through the
// dispatcher with the windows recorded, not opened.
QList<Command> WorkbenchCommands();
// The entries of the main window's menu bar and toolbar that the dispatcher
// serves, run in the same way.
QList<Command> MenuCommands();

// Commands whose window would be the placeholder; the windows still to come
// (name and reason) are left out.
QStringList PlaceholderWindows(const QList<Command>& commands, const QMap<QString, QString>& toCome);
// The entries of the pop-up menus of the list windows the commands open
// (each opened on the account set) that the window has no action for.
QStringList UnservedPopupEntries(const QList<Command>& commands);
// Catalogue roots and reports the commands open that their catalogue lacks.
QStringList MissingReports(const QList<Command>& commands);
// Category lists ("71K", "Bank") the commands open that the account set's
// Pub_TypeList lacks.
QStringList MissingTypeLists(const QList<Command>& commands);
// Report kinds (grid types) that the code named `who` treats on its own
// (`named` true) while no catalogue row is of that kind.
QStringList MissingKinds(const QString& who, const std::function<bool(int)>& named);
// Catalogue rows whose grid has no columns, and stored reports whose
// DateCode names a column their query does not return.
QStringList CatalogueRowsWithoutTheirParts();
// Stored reports (not computed ones) whose condition fields (SQLFlag) name a
// column their query cannot be narrowed by, and stored reports that list
// bills (their query reads the bill heads or lines) without the bill's number
// and type, by which a double-click opens the bill.
QStringList StoredReportsWithoutTheirColumns();
// Record layouts (DBTblList) whose grid lists another table, and bill kinds
// (OrderList) whose grids list none of the bill's tables.
QStringList GridsOfOtherTables();
// Record layouts without default print templates (DBTblDftRpt) of their
// own or of a layout above them.
QStringList LayoutsWithoutTemplates();

}  // namespace ConfigCheck
