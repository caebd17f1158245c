#pragma once
// The navigation lists of a list window: one top-level node per drop-down
// list of the account set (Pub_TypeList, key ID "K", tag the list's field),
// its values below it (key list key, value ID and "C"), and the condition
// a click on a node gives the list.
#include <QString>

class DbLink;
class TreeView;

namespace ListNavigation {

// The lists of the comma list navIndex, in their order, each with its
// values: from Pub_TypeDetail, or from the list's own table (tblName), which
// must be a table of the account set; a list whose source cannot be read
// shows no values. An empty navIndex, or a failing read of the lists,
// leaves the tree as it was. Failures go to the error log.
void LoadNavigate(TreeView& tree, DbLink& db, const QString& navIndex);

struct Click {
    QString nodeKey;      // the clicked node's key
    QString listField;    // for a value: its list node's tag
    QString nodeText;
    QString tableName;    // the window's table
    int sqlUnion = 0;     // 1: keep the group restriction of the group tree
    QString parentKey;    // the group field of the rows
    QString nodeIndexs;   // the selected groups; empty for all
};
// A value: its field equal to the value's text (the department field of
// equipment and employees is their UseDepartMent and NewDepartMent); a
// list: "1=1"; anything else: empty. With sqlUnion 1 and a group
// restriction, the groups follow after "  And ". Values are quoted and
// field names checked, so a text with an apostrophe stays one value.
QString Condition(const Click& click);

}  // namespace ListNavigation
