#pragma once
// One property tab under the list window, as its configuration row
// (TabPropM, TabPropInfo or DBTblList) describes it, and the strip of
// such tabs the window shows: the tab at index i is the descriptor keyed
// "iK". SqlFieldList is worked out by the first load of the tab.
#include <QString>
#include <memory>
#include <vector>

class Recordset;

struct clsProp {
    int ID = 0;
    int TabIndex = 0;
    QString TabCaption;
    int TabData = 0;
    bool TabVisible = false;
    int GridType = 0;
    bool HasToolBar = false;
    int GridChild = 0;
    QString TableName;
    QString ChildTableName;
    QString TableSubView;
    QString ViewName;
    int GridChildWidth = 0;
    int ControlType = 0;
    int OrderType = 0;
    bool CanImport = false;  // the tab's rows are imported under the record (a member's payments, consumption)
    QString SqlFieldList;

    QString Key() const { return QString::number(TabIndex) + u'K'; }
};

using PropPtr = std::shared_ptr<clsProp>;
// The descriptors of one strip in tab order; a null set is "no set built".
using PropSet = std::vector<PropPtr>;
using PropSetPtr = std::shared_ptr<PropSet>;

namespace PropTabs {

// Panel sizes are kept in twips, as the layouts store them.
constexpr int kTwipsPerPixel = 15;

enum class RowKind { TabProp, DBTblList };

// The descriptor of the record's current row. A column the table lacks
// keeps the field's initial value; a Null in a column it has throws, which
// ends the building of the strip there.
PropPtr ReadProp(const Recordset& row, RowKind kind, int tabIndex);
// Every row from the current one on, in order; stops at the first row that
// throws and hands back what was read (error receives its text).
PropSetPtr ReadProps(Recordset& rows, RowKind kind, QString* error);

// The captions joined by "|": the caption text of a strip.
QString CaptionList(const PropSet& props);
// The descriptor under "iK", or null.
PropPtr Find(const PropSet* props, int tabIndex);
// The saved tab, raised by one (once) when its tab is hidden.
int SavedTab(int saved, const PropSet& props);
// The tables of the tabs joined by "|"; throws while no set is built.
QString TablePropList(const PropSet* props);

// The query of a main strip and of a per-object strip (set objId below 1:
// every tab of the configuration number; propId -1: the DBTblList rows of
// the id list).
QString MainStripSql(int propId);
QString ObjectStripSql(const QString& propTable, int propId, int objId, const QString& propIdList);

}  // namespace PropTabs
