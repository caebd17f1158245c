#pragma once
// The state of one list window (dlgCustomer): what its configuration row
// says it lists, the options its caller set, and the page and group it
// shows. A new window starts with every value empty, 0 or false; the
// list's set-up (ListSetup.h) and the window fill it.
#include "platform/db/Recordset.h"
#include "recordlist/ListPages.h"
#include "recordlist/clsProp.h"

#include <QString>

class ControlItems;
class QObject;

struct ListState {
    // Read by other windows.
    int mCurGroupIndex = 0;     // group clicked last; -1 when none
    QString mstrNodeIndexs;     // ids of that group and its loaded sub-groups; empty for all rows
    int mcurPropPage = 0;
    int mcurPropType = 0;
    int mlngElcState = 0;       // saved state of the property area under the list
    RecordsetPtr mAdoRs;        // the current record
    RecordsetPtr mAdoRsPage;    // the rows of the page shown
    ListPages mPages;           // the list statement, counted, read a page at a time
    QString mstrPropIDList;
    QString mstrTableGroup;     // group table of the listed table; empty without groups

    int mlngOrderType = 0;
    int mlngGridTypeDft = 0;    // the configured grid type, kept while a group's layout is shown
    int mlngGridType = 0;
    int mlngGridTypeG = 0;
    int mlngCurObjID = 0;
    int mlngShowSelGroup = 0;
    QObject* mfrmParent = nullptr;
    QString mstrCaption;
    QString mstrTableName;
    QString mstrViewName;
    QString mstrPropTable;
    int mlngSoftID = 0;
    int mlngPropID = 0;
    QString mstrNavIndex;       // Pub_TypeList ids of the navigation lists
    bool mbLoaded = false;
    int mlngShowSum = 0;
    int mlngShowPropSum = 0;
    bool mbShowNav = false;
    bool mbShowProp = false;
    int mlngGridCollapsed = 0;
    QString mstrInitTable;
    QString mstrParentKey;      // field of a row that holds its group id
    int mlngLoadAll = 0;
    int mlngPicGridType = 0;
    QString mstrTGField;
    QString mstrFieldCrypt;     // keys of the masked columns, each followed by "|"
    int mlngMsgID = 0;
    int mlngSqlUnion = 0;       // navigation combined with the group restriction
    int mlngShowTree = 0;
    QString mstrSqlCont;        // fixed condition of every list statement
    int mlngHideToolBar = 0;
    int mlngHideTreeGroup = 0;
    int mlngShowSelObj = 0;
    int mlngAuthState = 0;      // 0 plain list, 1 approval list, 2 reminder list
    int mlngAuthStateZH = 0;
    int mlngBrowState = 0;
    int mlngSelState = 0;
    int mlngNeedAuth = 0;
    int mlngMulInsert = 0;
    int mlngSelType = 0;
    int mlngAuthBatch = 0;
    QString mstrNavNodeText;    // text of the navigation entry clicked last
    QString mstrRptFileName;
    int mlngPageSize = 0;
    int mlngPageCount = 0;
    int mlngPageNo = 0;
    QString mstrListSql;

    // Records of the list: adding, editing and the insert keys.
    ControlItems* mCtrlItems = nullptr;  // the window's input fields; none when it has none
    // The query bar and the list grid's editing.
    int mlngValueKind = 0;      // kind of the chosen query field: 0 date range, 1 value
    QString mstrCtrlField;      // field the last value picker was opened for
    // property tabs (dlgCustomerProps.cpp)
    PropSetPtr mColPropM;       // the main strip's tabs, built once
    int mlngHasTabPropM = 0;    // 1 when the main strip has tabs
    PropSetPtr mColProp;        // the per-object strip's tabs; null while none is built
    PropPtr mcurProp;           // the tab loaded last
    int mcurPropGroupID = 0;    // file group of new pictures
    // picker mode and links to bills (dlgCustomerPick.cpp)
    bool mbPicked = false;       // a picker-mode pick left its record in mAdoRs
    QString mstrPropTabTable;    // table of the current property tab's rows: picked goods lines are stored there
};
