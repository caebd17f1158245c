#pragma once
// Which buttons of the property toolbar (tbrPropEx) a tab shows, and the
// toolbar's row: the tab's kind decides some buttons and leaves the others
// as the previous tab left them.
#include <QMap>
#include <QString>

struct clsProp;

namespace PropTabBar {

enum class Row { Unchanged, Shown, Collapsed };

struct State {
    // Button keys (Add, AddGPY, Edit, ReName, Delete, Find, Import, Export,
    // Design) and "chkShowPropSum".
    QMap<QString, bool> shown;
    QString editCaption;
    Row row = Row::Unchanged;
};

// The toolbar as designed: every button but AddGPY shown.
State Initial();
// The toolbar for the tab, from the state the previous tab left.
void Arrange(State& state, const clsProp& prop, int imgBrowMode, int runInfo);

}  // namespace PropTabBar
