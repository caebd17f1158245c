#pragma once
// One import run as the import window hands it to a row writer: the target,
// the options the user set and the source grid, whose columns are keyed by
// the target fields the user mapped them to ("" for a column not mapped).
#include <QString>

class QObject;
class QWidget;
namespace Flex { class FlexGrid; }

namespace DataImport {

struct ImportOptions {
    bool checkCode = false;              // ask when the code exists
    bool checkName = false;              // ask when the name exists
    bool mergeByCode = false;            // update the row of the same code
    bool insertAfterCurrentRow = false;  // new rows after the target grid's current row
    bool autoGroup = false;              // groups matched by the name in the GroupName column
    bool defaultDateToday = false;       // an empty or unreadable date becomes today
    bool allRows = true;                 // all data rows, else the selected ones
};

struct ImportRun {
    QWidget* window = nullptr;           // parent of the questions and messages
    Flex::FlexGrid* grdTbl = nullptr;    // row 0 header, row 1 mapping, data from row 2
    QObject* grdTarget = nullptr;        // the opener's list grid, none in tree mode
    QString table;                       // the table the rows go into
    QString tableGroup;                  // its group table, or the owners' table in property mode
    int groupId = 0;                     // the group chosen in the window's group box
    int parentId = 0;                    // the owner selected in the opener
    bool treeMode = false;
    ImportOptions options;
};

// Plain table and tree mode: rows into run.table, new or merged by code.
// True when the run wrote its rows (or there was nothing to write).
bool ProcInsDataEx(const ImportRun& run);
// Property mode: rows into run.table under their owners in run.tableGroup,
// the owners' totals recomputed afterwards.
bool ProcImpProp(const ImportRun& run);

}  // namespace DataImport
