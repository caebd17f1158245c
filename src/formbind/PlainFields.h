#pragma once
// Dialogs that build plain widgets in place of layout fields (the advanced
// query) reach the shared list loading and the shared click through these:
// their widgets, named by their columns, stand for the fields of that name.
#include <QList>

class QComboBox;
class QWidget;

namespace mdlControl {

// The list's shared loading when its name (alias or base name) has one that
// is not a field list: the regions of a province field. False otherwise.
bool LoadPlainList(QComboBox& list);
// The chosen entry of a plain list as a click of its field over the given
// widgets; refilled lists that choose an entry hand their own click on.
void HandOnPlainClick(QWidget& form, const QList<QWidget*>& fields, QComboBox& chosen);

}  // namespace mdlControl
