/*
 * Turns the approval, batch and browse-only fields of a ListState into button visibilities, a
 * command filter and a name for stored panel sizes. Nothing is kept between calls: each function
 * reads the state it is given. ButtonsByMode writes its rules one after another into a single
 * hash, so the order of its blocks decides which mode wins.
 */
#include "recordlist/ListModes.h"

#include "recordlist/ListState.h"

#include <algorithm>
#include <iterator>

namespace ListModes {
namespace {

// Inserting a key that is already present replaces its value, and the precedence of the later
// rules rests on that.
void set(Visibility& v, std::initializer_list<const char*> keys, bool visible) {
    for (const char* key : keys) v.insert(QLatin1String(key), visible);
}

constexpr int kAllowedInReadOnlyLists[] = {1034, 1035, 1036, 1037, 1038, 1040, 1042, 1127, 1142, 1155, 1158};

}  // namespace

Visibility ButtonsByMode(const ListState& st, Bar bar) {
    Visibility v;
    if (st.mlngAuthState == 1) {
        if (bar == Bar::Edit) {
            set(v, {"Add", "AddLike", "Edit", "DelNull", "Delete", "Design", "Import", "Export", "impSep"}, false);
            set(v, {"Audit"}, true);
        }
        if (bar == Bar::Top) set(v, {"ReCode", "SearchOrder", "PrintPreview"}, false);
        if (bar == Bar::Prop) set(v, {"Import", "Export", "Design"}, false);
    } else if (st.mlngAuthState == 2 && bar == Bar::Edit) {
        set(v, {"Audit"}, true);
    }
    if (st.mlngAuthBatch == 1) {
        if (bar == Bar::Edit) set(v, {"Audit", "First", "Pre", "Next", "Last"}, false);
        if (bar == Bar::Top) set(v, {"BatchSubmit"}, true);
    }
    // Tested apart from the approval states, so both can apply. With mlngAuthState 1 and
    // mlngBrowState 1 the editing row first gets Audit shown and Export hidden, then this block
    // turns both round.
    if (st.mlngBrowState == 1) {
        if (bar == Bar::Edit) {
            set(v, {"Add", "AddLike", "Edit", "DelNull", "Audit", "Design", "Import", "impSep"}, false);
            set(v, {"Export"}, true);
        }
        if (bar == Bar::Top) {
            set(v, {"ReCode", "SearchOrder", "BatchSubmit"}, false);
            set(v, {"PrintPreview"}, true);
        }
        if (bar == Bar::Prop) set(v, {"Import", "Export", "Design"}, false);
    }
    return v;
}

bool ShowsTopBar(const ListState& st) { return st.mlngBrowState == 1; }

bool CommandAllowed(const ListState& st, int commandId) {
    // Approval state 2 is not restricted here; only state 1 and browse-only lists go through the
    // table.
    if (st.mlngAuthState != 1 && st.mlngBrowState != 1) return true;
    return std::find(std::begin(kAllowedInReadOnlyLists), std::end(kAllowedInReadOnlyLists), commandId) !=
           std::end(kAllowedInReadOnlyLists);
}

QString PanelKey(const ListState& st, const QString& panel) {
    QString key = QStringLiteral("dlgCustomer") + QString::number(st.mlngGridType) + panel;
    // The letters keep the two numbers apart: 1 and 12 give "1N12S", 11 and 2 give "11N2S".
    if (panel == QLatin1String("elcLeft"))
        key += QString::number(st.mlngNeedAuth) + u'N' + QString::number(st.mlngAuthState) + u'S';
    return key;
}

}  // namespace ListModes
