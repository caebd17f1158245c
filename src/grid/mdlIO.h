#pragma once
// Writing what a window shows to a file: its grid as a workbook (.xlsx) or
// comma-separated text (.csv), a list's table with its groups and tab tables
// as a database file (.sys, an account-set file), labels spread over a
// sheet; copying a table between two databases; and the save dialog of the
// program, chosen by the file's extension.
#include <QString>
#include <QList>
#include <QStringList>

class DbLink;
class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlIO {

// The export types of the wizard, as its list's item data.
enum ExportType { kExportWorkbook = 0, kExportDatabase = 1, kExportCsv = 2 };

// The file an export writes: the folder joined with the file part of the
// typed name less its last extension, and the type's extension
// ("销售.2024" as a workbook gives 销售.xlsx).
QString ExportFileName(const QString& folder, const QString& typedName, int exportType);

// The export wizard, then the grid as a workbook or a text file, or, from
// the list window or a document window, the list's tables into a new
// database file. The caption proposes the file name. True when a file was
// written; a failure is told to the user and logged for the window.
bool ProcExport(QWidget* window, Flex::FlexGrid& grid, const QString& caption);

// The grid as a workbook through the save dialog, its fill colours cleared
// and every row given the height of the first data row.
bool ProcExportExcel(QWidget* window, Flex::FlexGrid& grid);

// Labels: one column of the grid, chosen in the input dialog with the count
// per sheet row, written into a copy of "Temp.xlsx" of the program folder
// (a blank workbook where the shop keeps none), one blank column between
// labels; the text type writes the whole grid.
bool ProcExportGrid(QWidget* window, Flex::FlexGrid& grid, const QString& caption);

// Turns an older workbook (.xls) into the newer format: the file beside it
// of the same base name and the extension "xlsx", replacing one there, with
// every sheet's cells (the older file's looks, sizes and names stay behind).
// Only "xlsx" is a format it writes; another, or a file that cannot be read
// or written, is told to the user. True when the converted file was written.
bool ConvertExcelFile(const QString& file, const QString& format);

// Copy modes of ProcCopyTable.
enum CopyMode { kCopyReplace = -1, kCopyPlain = 0, kCopyAppend = 1 };

// What a copy did; a failed copy names the table and the reason.
struct CopyOutcome {
    bool ok = true;
    int rows = 0;             // rows written, dependent tables included
    QString error;
    QStringList leftOut;      // tables the source has and the destination lacks
};

// A table holding rows of the main table's records, and its field naming
// the record's ID (ObjID for a tab's rows, PID for a record's contacts).
struct OwnedTable {
    QString name;
    QString link;
};

// The tables of a "|"-separated list of tab tables that hold rows of the
// table's records through ObjID, or else through PID: each once, not the
// table itself, and no bill table (a tab showing the party's bills lists
// bills, it owns none). A table the source lacks stays in, without a link.
QList<OwnedTable> OwnedTables(DbLink& source, const QString& table, const QString& list);

// Every row of the table, then of each table of OwnedTables, from the source
// to the destination. Replace empties each destination table first; append
// gives the rows ids above the destination's largest, the dependent rows'
// link field following their main rows, and leaves the source as it was. A
// table the source lacks is passed over. The caller holds the destination's
// transaction; the copy stops at the first failing statement.
CopyOutcome ProcCopyTable(int mode, DbLink& source, DbLink& destination, const QString& table, const QString& list);

// Imports a list's table (and, given a group table, its groups, replacing
// the account set's own) from a database file the user chooses, in one
// transaction on the open account set. True when rows came in.
bool ProcImportTable(const QString& tableGroup, const QString& table, const QString& list);

// The save dialog for a file of the extension ("xlsx", "mtl", ...), with its
// filter, titled "另存为..." when no title is given. The path proposes a
// folder (ending in "/") or a file; without a folder the dialog starts in the
// extension's folder setting. A name typed without an extension gets the
// extension as the caller spelled it. A chosen file that is read-only is
// overwritten only when the user says so, and then made writable. The
// chosen path; empty when cancelled.
QString ShowFileDialogByExt(const QString& path, const QString& ext, const QString& title = {});

}  // namespace mdlIO
