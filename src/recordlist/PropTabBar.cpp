/*
 * Works out which buttons the property tab bar shows, its edit caption and whether its row is
 * open. Initial gives the starting State and Arrange changes it in place for each tab, so a button
 * that a control type does not mention keeps what the tab before left.
 */
#include "recordlist/PropTabBar.h"

#include "recordlist/clsProp.h"

namespace PropTabBar {

namespace {

void setShown(State& s, std::initializer_list<const char*> keys, bool on) {
    for (const char* k : keys) s.shown[QLatin1String(k)] = on;
}

}  // namespace

State Initial() {
    State s;
    setShown(s, {"Add", "Edit", "ReName", "Delete", "Find", "Import", "Export", "Design", "chkShowPropSum"}, true);
    setShown(s, {"AddGPY"}, false);
    s.editCaption = QStringLiteral("修改");
    return s;
}

void Arrange(State& s, const clsProp& prop, int imgBrowMode, int runInfo) {
    // Without a tool bar and with runInfo other than 0 the row stays as it was. Types 0 to 4, 7
    // and 9 override this choice below.
    if (prop.HasToolBar) s.row = Row::Shown;
    else if (runInfo == 0) s.row = Row::Collapsed;
    setShown(s, {"ReName", "AddGPY", "Find"}, false);
    // Undoes the caption a type 7 tab may have left.
    s.editCaption = QStringLiteral("修改");
    switch (prop.ControlType) {
        case 0:
        case 1:
        case 2:
        case 3:
            s.row = Row::Shown;
            setShown(s, {"Edit", "Design"}, true);
            setShown(s, {"Add", "Delete", "Export"}, false);
            break;
        case 4:
        case 9: s.row = Row::Collapsed; break;
        case 5:
            setShown(s, {"Add", "Edit", "Delete", "Export", "Design", "chkShowPropSum"}, true);
            // Import is shown for these cases, left untouched for 3004, 3034 and 4006, and hidden
            // for other grid types.
            if (prop.GridType == 4002 || prop.GridType == 4020 || prop.CanImport) setShown(s, {"Import"}, true);
            else if (prop.GridType != 3004 && prop.GridType != 3034 && prop.GridType != 4006) setShown(s, {"Import"}, false);
            break;
        case 6:
            setShown(s, {"Add", "Edit", "Delete", "Find"}, true);
            if (imgBrowMode == 0) setShown(s, {"ReName"}, true);
            setShown(s, {"Import", "Export", "Design", "chkShowPropSum"}, false);
            break;
        case 7:
            s.row = Row::Shown;
            setShown(s, {"Edit"}, true);
            s.editCaption = QStringLiteral("保存修改");
            setShown(s, {"Add", "Delete", "Import", "Export", "Design", "chkShowPropSum"}, false);
            break;
        default: break;
    }
}

}  // namespace PropTabBar
