#pragma once
// A search panel built from the searchable columns of a grid type (GridDisp
// rows with SQLFlag 1): per column a caption label and, by the column's data
// type, a drop-down starting with "所有", a from-to pair of text boxes
// (numbers), a preset drop-down with a from-to pair of date pickers (dates)
// or, for a group field (IsGroupField), a tree of groups. Field codes are
// the column key, key + "start" and key + "end"; the from and to controls
// carry the key in their Tag. GetSearchSql turns the filled panel into a
// condition. Sizes are in twips inside the frame, starting 120 from its edges.
#include <QString>
#include <QVariant>
#include <vector>

class ControlItems;
class Recordset;
class QWidget;

namespace mdlControl {

// The first entry of a list field: no condition.
inline const QString kAllEntry = QStringLiteral("所有");

// Mode 2 lays the fields out in three fixed columns (the report window's
// condition frame); any other mode in two columns sized by the grid type's
// DBTblList row.
enum SearchPanelMode { AdvancedQuery = 0, ReportConditions = 2 };

struct SearchColumn {
    QString Key, Caption;
    int DataType = 0;
};

struct SearchLayout {
    int lblWidth = 0, ColWidth = 0, RowHeight = 0, SpaceColWidth = 0, SpaceRowHeight = 0;
    int ButtonReserve = 0;
    int LineCapacity = 4;  // in half columns
};

// One control of the panel, with the arguments AddCtrl takes and the
// settings made on it once it exists.
struct SearchControl {
    int Type = 0;
    QString Code, Caption;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int DataType = 0, NotNull = 0;
    QString Tag;
    QVariant Text;    // the text or date it starts with; nothing for none
    bool AllEntry = false;  // "所有" as the first list entry
};

// The fixed sizes of mode 2.
SearchLayout ReportConditionLayout();
// Where every control of the columns goes, in their order.
std::vector<SearchControl> PlanSearchPanel(const SearchLayout& layout, const std::vector<SearchColumn>& columns);

// Lays the columns of the recordset (on its first row, read to its end) out
// in the mode's arrangement. A missing column or a date picker that was not
// made ends the layout with a log line; what was made stays.
void InitControlsEx(ControlItems& items, Recordset& rs, int mode);
// Builds the panel of the grid type from the system database into a new,
// empty collection on the window's frame; nothing, and no window given to
// the collection, when the grid type has no searchable columns (in mode 0
// also when it has no DBTblList row).
void InitDynamicControlSql(ControlItems* items, QWidget* frm, QWidget* frame, int gridType, int mode);

// The group table of a grid type, "" when it has none.
QString GetGroupTable(const QVariant& gridType);
// Whether the key names a group field: "GroupID" (the groups of the grid
// type's records) or the groups of a line's customer or supplier
// ("CusGroupID", "VenGroupID"). A group field is a tree, and its condition
// takes the chosen group with the groups below it.
bool IsGroupField(const QString& key);
// 1 when the field name (in any case) earns a "..." picker button, else 0.
int IsPickerField(const QString& fieldName);

}  // namespace mdlControl
