#pragma once
// What the record entry dialog knows of its input layout: the settings of
// the DBTblList row, read column by column as far as the configuration
// version reaches, the presets a grid type brings before its row is read,
// the window caption by mode, and the small text rules the dialog applies
// to its layout (field lists, the audit list, the attachment folder).
#include <QString>
#include <QStringList>

class Recordset;

namespace InputLayout {

// The layout members of the dialog; the defaults are those before the row is read.
struct Settings {
    QString TableName, TableGroup, Caption, ParentPath, RptFileName;
    bool AutoCode = false;
    QString PreCode, DateField, Format;
    int NeedAuth = 0;
    QString RelField;
    QString TableView, TableSub, TableSubView, DateCode, TableRel, TGField;
    int GridTypeC = 0, PropType = 0, MsgID = 0;
    int ShowSelObj = 0, GridTypeG = 0, ShowExec = 0;
    QString TableMain, FieldListCalc, FuncList;
};

// Reads the row into the settings: a column the row lacks leaves its member
// as it was; TableGroup only when not empty, MsgID only above 0; below
// version 6 TableMain is the group table. An AutoCode that is neither a
// Boolean text nor a number leaves AutoCode off and is named in *problem.
void ReadRow(const Recordset& row, int sysVer, Settings& s, QString* problem = nullptr);

// The child set-up and line kind that a grid type brings before its row is read.
struct GridTypePreset {
    int PropType = 0;
    bool HasSub = false;
    QString TableSub;
    int GridTypeC = 0;
    QString TableRel, DateCode;
    int ShowNav = -1;
};
GridTypePreset PresetOf(int gridType);

// The window caption: caption "_" flag when a flag is set, else by mode (2
// and 8 "_增加", 3 "_修改", 5 "_审批"); any other mode keeps current.
QString ModeCaption(const QString& caption, const QString& captionFlag, int operType, const QString& current);

// The names of a field list ("Code|Name|"): every name before the last "|".
QStringList FieldListNames(const QString& list);
// Whether the audit list ("2001,2013,") names the grid type as a whole entry.
bool InCheckList(const QString& checkList, int gridType);
// The caption of the owner picker by the owning table; empty hides it.
QString SelObjCaption(const QString& tableMain);
// The attachment folder of a record below the attachment root: the layout's
// folder, then "\" and the owner's code when an owner row is there; empty
// when the owner's Code cannot be read.
QString RelPath(const QString& parentPath, const Recordset* owner);
// Whether the owner recordset stands on a row.
bool HasRow(const Recordset* owner);

}  // namespace InputLayout
