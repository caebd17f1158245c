/*
 * Turns a command number into a request for a window or action, mostly by way of constant tables.
 * WinCmdMsg tests the open right, turns both parameters into text and hands them to runCommand,
 * which searches the tables in a fixed order and calls the opener of the first match. The openers
 * queue set-up calls in the order in which the window is to receive them and pass the request to
 * OpenWindow. CommandGroup and CommandIds read the same tables, so a new table has to be entered
 * in runCommand and in both of them.
 */
#include "shell/mdlNavCommands.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"
#include "shell/TypedRequests.h"
#include "shell/frmMain.h"
#include "users/mdlPermission.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace mdlNav {
namespace {

// ---- the command table, one small table per group

struct BillRow {
    int id, billType;
};
// Several commands may open the same bill type, and BillCommandId returns the first row that
// matches. Type 31 stands under 1056 and 1381, so 1056 must stay ahead to remain the answer for
// that type.
constexpr BillRow kBills[] = {
    {1047, 52},  {1049, 54},  {1051, 55},  {1056, 31},  {1063, 61},  {1064, 62},   {1079, 35},
    {1080, 33},  {1081, 36},  {1082, 71},  {1083, 2},   {1084, 41},  {1085, 81},   {1086, 42},
    {1087, 43},  {1088, 45},  {1089, 44},  {1090, 51},  {1091, 53},  {1092, 58},   {1094, 57},
    {1095, 63},  {1221, 1},   {1268, 64},  {1381, 31},  {1382, 56},  {1400, 4881}, {1401, 4871},
    {1402, 4841}, {1403, 4831}, {1474, 7}, {1475, 8},   {1485, 6},   {1601, 2453}, {1602, 2451},
    {1603, 5},   {1604, 3},   {1605, 4},   {1611, 9},   {1612, 101}, {1613, 10},
};

// Bill starts the finder on the row's billType and Auth on the approvals; with None the request
// carries neither.
enum class FindInit { None, Bill, Auth };
// alsoTested is a second command whose open right is needed, 0 for none: 1607 lists bills of type
// 7 and names 1474, the command that opens such bills. setMsgId passes the row's own id on as the
// message id, and saveIndex stores billType in the registry setting OrderListIndex.
struct FindRow {
    int id, alsoTested;
    FindInit init;
    int billType;
    bool setMsgId, saveIndex;
    const char* caption;  // the finder's caption when it opens on these bills; null: its own
};
constexpr FindRow kFinds[] = {
    {1076, 0, FindInit::None, 0, false, false, "业务查找"},
    {1404, 0, FindInit::Bill, 41, true, false, nullptr},
    {1405, 0, FindInit::Bill, 31, true, false, nullptr},
    {1473, 0, FindInit::Auth, 0, true, false, "单据审批"},
    {1606, 0, FindInit::Bill, 9, false, true, "采购申请查询"},
    {1607, 1474, FindInit::Bill, 7, false, true, "补货计划查询"},
    {1608, 1605, FindInit::Bill, 4, false, true, "物资申请查询"},
    {1609, 1221, FindInit::Bill, 1, false, true, "采购订单查询"},
};

// Group C on an edition entry; 1242 and 1243 (new windows) are written out below.
constexpr int kEditionIds[] = {1242, 1243, 1244, 1312, 1491, 1714};

// row is the entry given to InitEx. byId only picks the route in runCommand, through
// OpenTypeListWindow or directly; both end in openTypeList with the same row.
struct TypeListRow {
    int id, row;
    bool byId, showProp;
    int msgId;  // 0: the command's own
};
constexpr TypeListRow kTypeLists[] = {
    {1206, 610, true, true, 0},    {1316, 71, false, false, 0},  {1470, 402, false, false, 1476},
    {1476, 402, false, false, 0},  {1477, 401, false, false, 0}, {1479, 404, false, false, 0},
    {1493, 406, false, false, 0},  {1495, 403, false, false, 0}, {1497, 414, true, false, 0},
    {1503, 407, true, false, 0},   {1504, 408, true, false, 0},  {1506, 409, true, false, 0},
    {1507, 410, true, false, 0},   {1508, 404, true, false, 0},  {1509, 411, true, false, 0},
    {1510, 412, true, false, 0},   {1511, 413, true, false, 0},  {1513, 416, true, false, 0},
    {1514, 417, true, false, 0},   {1610, 78, true, false, 0},   {1806, 415, true, false, 0},
    {8111, 8111, false, false, 0},
};

// needs1246 asks for the open right of 1246 on top of the command's own. A false showNav queues no
// call, which leaves the window's own default in force.
struct TableListRow {
    int id, row;
    bool needs1246, showNav;
};
constexpr TableListRow kTableLists[] = {
    {1054, 122, true, false},   {1220, 4139, false, true}, {1310, 7016, false, false}, {1311, 7020, false, false},
    {1313, 7019, false, false}, {1314, 7021, false, false}, {1315, 7018, false, false},
    {1209, 6001, false, true},  // 设备档案, the equipment register
    {1211, 6027, false, false},  // 设备出库单, the asset issues and their lines
};

// 1433 is not one of these: it counts the waiting approvals and is handled by runOther, which
// leads on to 1431.
constexpr int kOwnRecordIds[] = {1431, 1432, 1434, 1435};

// key and field are alternatives: a row with a field has its key looked up by KeyOfField, as 1516
// does for Custom1. needs1246 asks for the open right of 1246 as well as that of the row.
struct TypeSetRow {
    int id;
    const char* key;    // empty: the key of the field name
    const char* field;  // the field whose drop-down list is shown
    const char* table;
    bool showNav, modal, needs1246;
};
constexpr TypeSetRow kTypeSets[] = {
    {1067, "82K", "", "Pub_TypeDetail", false, false, false},  {1071, "Bank", "", "Pub_TypeDetail", true, false, false},
    {1246, "", "", "Pub_TypeDetail", true, false, false},      {1295, "71K", "", "Pub_TypeDetail", true, false, true},
    {1296, "72K", "", "Pub_TypeDetail", true, false, true},    {1297, "83K", "", "Pub_TypeDetail", true, false, false},
    {1298, "81K", "", "Pub_TypeDetail", true, false, false},   {1317, "131K", "", "GZ_GZSZ", false, false, false},
    // 仓库资料 lists the warehouses, as 1295 does; 地区设置 is the shop's
    // category list of areas.
    {1704, "71K", "", "Pub_TypeDetail", true, false, true},    {1357, "25K", "", "Pub_TypeDetail", false, false, false},
    {1406, "82K", "", "Pub_TypeDetail", false, false, false},  {1409, "141K", "", "Pub_TypeDetail", false, false, false},
    {1410, "142K", "", "Pub_TypeDetail", false, false, false}, {1416, "123K", "", "Pub_TypeDetail", false, false, false},
    {1417, "124K", "", "Pub_TypeDetail", false, false, false}, {1500, "197K", "", "Pub_TypeDetail", false, true, false},
    {1516, "", "Custom1", "Pub_TypeDetail", false, false, false},
    {1517, "", "Custom2", "Pub_TypeDetail", false, false, false},
    {1518, "", "Custom3", "Pub_TypeDetail", false, false, false},
};

struct TypeSetExRow {
    int id, typeId;
    bool systemDb;
};
// 帐套设置 (1199): the payroll schemes and their items; 图书装帧 (1218):
// the binding kinds and their bindings.
constexpr TypeSetExRow kTypeSetExs[] = {{1199, 261, false}, {1218, 79, false}, {1303, 21, false}, {1355, 27, false}};

// root is the report number in the named catalogue. reportIds and debugParm do not hold values
// themselves; they decide whether gRptStrIndex and gShowDebug, as they stand when the command
// runs, go into the request.
struct ReportRow {
    int id, root;
    const char* catalogue;
    bool reportIds, showNav, debugParm;
};
constexpr ReportRow kReports[] = {
    {1237, 1, "AnlyListEx", true, true, false}, {1238, 2, "AnlyListEx", true, true, false},
    {1239, 3, "AnlyListEx", true, true, false}, {1240, 5, "AnlyListEx", true, true, false},
    {1309, 2, "AnlyList", true, true, false},   {1418, 74, "AnlyList", true, false, false},
    {1656, 315, "AnlyList", false, false, true},
};
constexpr int kShowReportId = 1077;
// 维修计划 and 检验计划: the plan report, its states first brought to today.
struct PlanReportRow {
    int id, report;
    const char* table;
};
constexpr PlanReportRow kPlanReports[] = {{1203, 6032, "Equip_WXJH"}, {1204, 6036, "Equip_JYJH"}};

// gridType is the DBTblList ID of the entry layout, and addRecord refuses the command when that
// row is absent. testedId names another command, 0 for none, and is handed on to ObjectAddEdit;
// 1478, for example, passes 1507, which is a list command in kTypeLists. Two rows may share layout
// and table and differ in parentId alone, as 1499 (0) and 1505 (-1) do.
struct NewRecordRow {
    int id, gridType;
    const char* table;
    const char* group;
    int testedId, parentId;
};
constexpr NewRecordRow kNewRecords[] = {
    {1478, 4088, "HT_SJSQD", "", 1507, 0},    {1486, 4072, "HT_FJ_ANLY", "HTB", 1504, 0},
    {1487, 4074, "HT_FJ_GQX", "HTB", 1511, 0}, {1488, 4076, "HT_FJ_SGFA", "HTB", 1509, 0},
    {1492, 4073, "HT_FJ_GXB", "HTB", 1510, 0}, {1494, 4078, "HT_FJ_DSQD", "HTB", 0, 0},
    {1498, 4080, "HT_FJ_GCZJ", "HTB", 1513, 0}, {1499, 4081, "HT_FJ_GSHY", "HTB", 1506, 0},
    {1501, 4048, "HTB", "HT_Group", 1491, 0},  {1502, 4087, "HT_FBJH", "HTB", 1503, 0},
    {1505, 4081, "HT_FJ_GSHY", "HTB", 1506, -1}, {1512, 4104, "HTB", "HTB", 1491, -3},
    {1804, 6027, "Equip_IOM", "", 0, 0},       {1805, 6073, "Equip_IOM", "", 0, 0},
};

// 1175 opens the goods window, as the main window's own 1175 does; 1195 the
// hotel editions' room board, 1196 their list of rooms.
constexpr int kOtherIds[] = {2,    3,    1031, 1073, 1175, 1186, 1187, 1245, 1247, 1248, 1249,
                             1195, 1196, 1266, 1292, 1293, 1294, 1305, 1308, 1419, 1433, 1626, 1711, 1712, 1713, 1906};

// These ids belong to the command table, so CommandGroup answers 'L' and CommandIds lists them,
// yet running one opens nothing.
constexpr int kNoActionIds[] = {1219, 1540, 1541, 1542, 1543, 1544, 1545, 1546, 1547, 1548,
                                1549, 1550, 1619, 1623, 1625, 1811, 1812, 1813, 1814, 1815, 1816, 1817,
                                1818, 1819, 1820, 1821, 1822, 1823, 1824, 1825, 1826, 1827, 1828, 1830,
                                1831, 1832, 1833, 1841, 1842, 1851, 1852, 1853, 1854, 1855};

// Works on any row type with an id member. The result points into the table itself, so it stays
// valid for as long as the table does; nullptr means that no row has the id.
template <class Row, size_t N>
const Row* findRow(const Row (&rows)[N], int id) {
    const auto it = std::find_if(std::begin(rows), std::end(rows), [id](const Row& r) { return r.id == id; });
    return it == std::end(rows) ? nullptr : it;
}

// The counterpart of findRow for groups whose ids need no further data.
template <size_t N>
bool listed(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// ---- set-up of the windows

QString paramText(const QVariant& param) { return param.isValid() && !param.isNull() ? param.toString() : QString(); }

// The shared list window dlgCustomer.
WindowRequest listWindow(int msgId, bool newInstance = false) {
    // The id set here is the command of the request. The message id that the window works with is
    // queued separately through SetMsgID and may differ, as it does for 1470 and 1432.
    WindowRequest r{QStringLiteral("dlgCustomer"), msgId};
    r.newInstance = newInstance;
    return r;
}

// Only 1242 and 1243 ask for a new instance. The parameters matter to three commands: 1242 reads
// first, 1243 reads both, and 1491 reads second as its condition.
void openEditionList(int msgId, const QString& first, const QString& second) {
    WindowRequest r = listWindow(msgId, msgId == 1242 || msgId == 1243);
    // Captures the request by reference, so each call is appended to r at the point where init is
    // used and keeps its place among the other calls.
    const auto init = [&r](int entry) { r.Call(QStringLiteral("Init"), {entry}); };
    switch (msgId) {
        case 1242:
            init(2);
            if (first == QLatin1String("HideProp")) r.Call(QStringLiteral("SetShowProp"), {false});
            r.Call(QStringLiteral("SetMsgID"), {msgId}).Call(QStringLiteral("SetPropID"), {2});
            break;
        case 1243:
            init(1);
            r.Call(QStringLiteral("SetPropID"), {1});
            if (first == QLatin1String("HideProp")) r.Call(QStringLiteral("SetShowProp"), {false});
            // A reminder sends HideNav together with a condition: the navigation is then hidden
            // and the condition goes to SetSqlCont below. Since first holds one word, HideProp and
            // HideNav cannot both apply.
            if (first == QLatin1String("HideNav")) r.Call(QStringLiteral("SetShowNav"), {false});
            r.Call(QStringLiteral("SetMsgID"), {msgId}).Call(QStringLiteral("SetSqlCont"), {second});
            break;
        case 1244:
        case 1312:
            init(7);
            // Both commands show entry 7; the property pane is what separates them, false for 1244
            // and true for 1312.
            r.Call(QStringLiteral("SetMsgID"), {msgId}).Call(QStringLiteral("SetShowProp"), {msgId == 1312});
            break;
        case 1491:
            init(82);
            r.Call(QStringLiteral("SetShowProp"), {true})
                .Call(QStringLiteral("SetMsgID"), {msgId})
                .Call(QStringLiteral("SetSqlCont"), {second});
            break;
        case 1711:  // the fallback of the missing companion program
            init(34);
            r.Call(QStringLiteral("SetAuthState"), {2}).Call(QStringLiteral("SetMsgID"), {msgId});
            break;
        default:  // 1704, 1714
            init(msgId == 1704 ? 3 : 5);
            r.Call(QStringLiteral("SetMsgID"), {msgId});
    }
    OpenWindow(r);
}

// The request keeps the command that was given, while the window may be told another one: 1470
// opens entry 402 under message id 1476, the same pair that 1476 itself uses.
void openTypeList(const TypeListRow& row, int msgId) {
    WindowRequest r = listWindow(msgId);
    r.Call(QStringLiteral("InitEx"), {row.row, QString()});
    if (row.showProp) r.Call(QStringLiteral("SetShowProp"), {true});
    if (row.msgId) r.Call(QStringLiteral("SetMsgID"), {row.msgId});
    else r.Call(QStringLiteral("SetMsgID"), {msgId});
    OpenWindow(r);
}

void openTableList(const TableListRow& row) {
    // CheckOperPerm returns true when the right is refused, so the command ends here before any
    // request is built.
    if (row.needs1246 && mdlSystem::CheckOperPerm(1246, 1)) return;
    WindowRequest r = listWindow(row.id);
    r.Call(QStringLiteral("InitEx"), {row.row, QStringLiteral("DBTblList")}).Call(QStringLiteral("SetMsgID"), {row.id});
    if (row.showNav) r.Call(QStringLiteral("SetShowNav"), {true});
    OpenWindow(r);
}

// The records of the logged-in user; the user's name reaches the condition quoted.
void openOwnRecords(int msgId) {
    WindowRequest r = listWindow(msgId, true);
    // 1432 uses a list entry of its own and works under message id 1711. It returns early because
    // the name conditions and approval settings below are meant for 1431, 1434 and 1435.
    if (msgId == 1432) {
        r.Call(QStringLiteral("InitEx"), {8164, QStringLiteral("DBTblList")})
            .Call(QStringLiteral("SetMsgID"), {1711})
            .Call(QStringLiteral("SetShowProp"), {true})
            .Call(QStringLiteral("SetShowNav"), {true});
        OpenWindow(r);
        return;
    }
    r.Call(QStringLiteral("SetShowNav"), {false})
        .Call(QStringLiteral("SetShowProp"), {false})
        .Call(QStringLiteral("SetShowTree"), {1});
    // 1431 lists what waits for the user's approval (state 1); 1434, the user's own bills, and
    // 1435, those the user has approved, use state 0.
    const int authState = msgId == 1431 ? 1 : 0;
    r.Call(QStringLiteral("InitEx"), {4213, QStringLiteral("DBTblList")});
    QString condition;
    if (authState == 1) {
        // Together with the ParentID=0 added below, this is the same test that remindApprovals
        // counts with. Change both together, or the number announced will not match the condition
        // of the list that it offers to open.
        condition = QStringLiteral("nextauthman like ") + Sql::LikeText(gUserName);
    } else {
        condition = QStringLiteral("BillMan=") + Sql::Text(gUserName);
        // Queued for 1434 and 1435 alike, and taken back for 1435 just below. As the calls run in
        // order the last one counts: 1435 queues SetShowNav with false, true, false and ends up
        // hidden.
        r.Call(QStringLiteral("SetShowNav"), {true});
        if (msgId == 1435) {
            // Replaces the BillMan condition rather than adding to it, so 1435 is not limited to
            // bills that the user made.
            condition = QStringLiteral(" AuthEdManList like ") + Sql::LikeText(gUserName);
            r.Call(QStringLiteral("SetBrowState"), {1}).Call(QStringLiteral("SetShowNav"), {false});
        }
    }
    // Joined on with And, so the condition must already hold a test by now; each of the three
    // branches above supplies one.
    condition += QStringLiteral(" And ParentID=0");
    r.Call(QStringLiteral("SetSqlCont"), {condition})
        .Call(QStringLiteral("SetAuthState"), {authState})
        .Call(QStringLiteral("SetAuthAuthBatch"), {1})
        .Call(QStringLiteral("SetShowProp"), {true});
    OpenWindow(r);
}

void openFindOrder(const FindRow& row) {
    // Tested before the finder is unloaded, so that a refusal leaves a finder that is already open
    // as it was.
    if (row.alsoTested && mdlSystem::CheckOperPerm(row.alsoTested, 1)) return;
    if (frmMain* main = frmMain::Instance()) main->UnloadDlg(QStringLiteral("dlgFindOrder"));
    BillListRequest list;
    list.command = row.id;
    if (row.init == FindInit::Bill) list.billType = row.billType;
    list.approval = row.init == FindInit::Auth;
    if (row.setMsgId) list.msgId = row.id;
    // Stores the bill type, not the command: 1606 writes 9.
    if (row.saveIndex) mdlReg::SaveRegSetting(QStringLiteral("OrderListIndex"), QString::number(row.billType));
    if (row.caption) list.caption = QString::fromUtf8(row.caption);
    OpenWindow(list.Make());
}

// The first parameter counts only for 1246. WinCmdMsg(1246, "Custom1") queues KeyOfField with
// Custom1 and then Init with showNav false, whereas 1246 without a parameter queues Init alone and
// keeps the row's showNav of true.
void openTypeSet(const TypeSetRow& row, const QString& first) {
    if (row.needs1246 && mdlSystem::CheckOperPerm(1246, 1)) return;
    WindowRequest r{QStringLiteral("dlgTypeSet"), row.id};
    r.modal = row.modal;
    QString field = QString::fromLatin1(row.field);
    bool showNav = row.showNav;
    if (row.id == 1246 && !first.isEmpty()) {
        field = first;
        showNav = false;
    }
    // The key of a field's list is the id of its Pub_TypeList row, which the
    // category window's own folder looks up (and may offer to add).
    if (!field.isEmpty()) r.Call(QStringLiteral("KeyOfField"), {field});
    // Init follows KeyOfField because a row with a field brings no key of its own. The message id
    // is 1246 for every row, whichever command opened the window, while the request still carries
    // row.id.
    r.Call(QStringLiteral("Init"), {QString::fromLatin1(row.key), QStringLiteral("gDbAdo"),
                                    QString::fromLatin1(row.table), showNav})
        .Call(QStringLiteral("SetMsgID"), {1246});
    OpenWindow(r);
}

// typeId picks the list. The database name is passed as text and left blank unless the row belongs
// to the system database, which also gets the extra SetParm call.
void openTypeSetEx(const TypeSetExRow& row) {
    WindowRequest r{QStringLiteral("dlgTypeSetEx"), row.id};
    r.Call(QStringLiteral("Init"), {row.typeId, row.systemDb ? QStringLiteral("gDbSys") : QString(), 0});
    if (row.systemDb) r.Call(QStringLiteral("SetParm"), {1});
    OpenWindow(r);
}

void openReport(const ReportRow& row) {
    ReportWindowRequest report;
    report.command = row.id;
    report.report = row.root;
    report.catalogue = QString::fromLatin1(row.catalogue);
    // Read at the moment of the command, so a later change of gRptStrIndex does not reach this
    // request.
    if (row.reportIds) report.reportIds = gRptStrIndex;
    report.showNav = row.showNav;
    if (row.debugParm) report.parm = gShowDebug;
    OpenWindow(report.Make());
}

// Differs from openReport in naming planTable, the table whose plan states are brought up to date,
// and in using a fixed report id list instead of gRptStrIndex.
void openPlanReport(const PlanReportRow& row) {
    ReportWindowRequest report;
    report.command = row.id;
    report.planTable = QString::fromLatin1(row.table);
    report.report = row.report;
    report.reportIds = QStringLiteral("38");
    report.showNav = true;
    report.clickSql = true;
    OpenWindow(report.Make());
}

// 1077: the report of the first parameter, or the catalogue root with its tree.
void showReport(const QString& first) {
    // The parameter arrives as text, and an empty one reads as 0, which leads to the catalogue
    // branch.
    const double value = Vb::Val(first);
    WindowRequest r{QStringLiteral("ShowReport"), kShowReportId};
    // With the default rounding mode nearbyint takes halves to the even neighbour, as Visual Basic
    // does: "2.5" opens report 2 and "3.5" report 4. The flag is false for a single report and
    // true for the catalogue with its tree.
    if (value > 0) r.Call(QStringLiteral("ShowReport"), {int(std::nearbyint(value)), false});
    else r.Call(QStringLiteral("ShowReport"), {-1, true});
    OpenWindow(r);
}

// Each check counts against the command only when its database is open. With a database missing or
// closed that check is passed over, and the request goes on to OpenWindow.
void addRecord(const NewRecordRow& row) {
    // The contract and equipment records live in tables that not every
    // account set installs, and not every edition ships their entry layout;
    // without either the entry window has nothing to open.
    const bool noTable = gDbAdo && gDbAdo->IsOpen() && !gDbAdo->TableExists(QString::fromLatin1(row.table));
    // The count is 0 when the layout has no row in DBTblList. An invalid result also converts to
    // 0, so it is treated as a missing layout too.
    const bool noLayout =
        gDbSys && gDbSys->IsOpen() &&
        gDbSys->Scalar(QStringLiteral("Select Count(*) From DBTblList Where ID=") + Sql::Num(row.gridType)).toInt() == 0;
    if (noTable || noLayout) {
        Ui::MsgBox(QStringLiteral("本帐套没有这项资料的数据表，本版本不包含这项功能。"), Ui::Buttons::Ok,
                   Ui::Icon::Information);
        return;
    }
    WindowRequest r{QStringLiteral("ObjectAddEdit"), row.id};
    r.Call(QStringLiteral("ObjectAddEdit"), {2, row.parentId, row.gridType, QString::fromLatin1(row.table),
                                             QString::fromLatin1(row.group), row.testedId});
    OpenWindow(r);
}

// The operator manager asks for both rights of an administrator, whichever
// of its two commands opens it.
void openOperatorManager(int msgId) {
    // WinCmdMsg has tested only the command's own right, so both are asked for here: a user with
    // 1249 but not 1073 is turned away from either command. IsOperDenied gives just the answer,
    // and the one message below serves both cases.
    if (mdlSystem::IsOperDenied(1073, 1) || mdlSystem::IsOperDenied(1249, 1)) {
        Ui::MsgBox(mdlSystem::OperDeniedMessage(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    WindowRequest r{QStringLiteral("dlgPerm"), msgId};
    // The same window blocks the rest of the program when opened by 1073 but not when opened by
    // 1249.
    r.modal = msgId == 1073;
    OpenWindow(r);
}

void openSharedFolder() {
    // Trimming makes a setting of blanks count as no folder at all, which gets the hint on where
    // to set one instead of an error naming an empty path.
    const QString folder = gServerSharePath.trimmed();
    const QString where = QStringLiteral("可在【工具】-【系统选项】-【文件设置】中设置共享文件夹。");
    if (folder.isEmpty()) {
        Ui::MsgBox(QStringLiteral("还没有设置共享文件夹。\r") + where, Ui::Buttons::Ok, Ui::Icon::Information);
        return;
    }
    // The existence test comes first, so a missing folder is never handed to the shell. A missing
    // folder and a failed opening fall through to the same warning.
    if (QDir(folder).exists() && Os::Shell::OpenDocument(folder, {folder}) == Os::Shell::OpenResult::Opened) return;
    Ui::MsgBox(QStringLiteral("无法打开共享文件夹[") + folder + QStringLiteral("]，请确认它存在并且可以访问。\r") + where,
               Ui::Buttons::Ok, Ui::Icon::Warning);
}

// The approvals waiting for the user, with the way to them.
void remindApprovals() {
    // Without an open account set there is nothing to count, and the command ends without a
    // message.
    if (!gDbAdo || !gDbAdo->IsOpen()) return;
    const int waiting = gDbAdo->Scalar(QStringLiteral("Select Count(*) From OA_FlowAuthList Where NextAuthMan Like ") +
                                       Sql::LikeText(gUserName) + QStringLiteral(" And ParentID=0"))
                            .toInt();
    if (waiting == 0) {
        Ui::MsgBox(QStringLiteral("目前没有等待您审批的单据或资料。"), Ui::Buttons::Ok, Ui::Icon::Information);
        return;
    }
    if (Ui::MsgBox(QStringLiteral("有 %1 项单据或资料等待您审批，现在打开「待我审批」吗？").arg(waiting), Ui::Buttons::YesNo,
                   Ui::Icon::Question) == Ui::Answer::Yes)
        WinCmdMsg(1431);
}

constexpr int kRoomList = 21;  // the list entry of the hotel's rooms

void runOther(int msgId, const QString& first, const QString& second) {
    // Builds and opens a request under the current command. Calls run in the order of the list,
    // and a window is not modal unless the third argument says so, which here only 1292 does.
    const auto open = [msgId](const char* window, QList<SetupCall> calls = {}, bool modal = false) {
        WindowRequest r{QString::fromLatin1(window), msgId, modal};
        r.calls = std::move(calls);
        OpenWindow(r);
    };
    switch (msgId) {
        case 2:
        case 3:  // no companion programs are shipped or started
            open("CompanionProgram");
            break;
        case 1031:
        case 1293: open("dlgSysLog", {{QStringLiteral("Init"), {110}}}); break;
        case 1073:
        case 1249: openOperatorManager(msgId); break;
        case 1186:
        // Backup and restore share one preparatory call; its first argument tells them apart, 0
        // for backup and 1 for restore.
        case 1247: open("dlgBackup", {{QStringLiteral("ConfirmRestoreCloseWindows"), {0, 0}}}); break;
        case 1187:
        case 1248: open("dlgRestore", {{QStringLiteral("ConfirmRestoreCloseWindows"), {1, 0}}}); break;
        case 1175:
        case 1245:
            open("frmGoods", {{QStringLiteral("Init"), {0}}, {QStringLiteral("SetMsgID"), {msgId}}});
            break;
        case 1266: open("dlgSysSet", {{QStringLiteral("Init"), {QStringLiteral("01K")}}}); break;
        case 1292:
            open("dlgPwd", {{QStringLiteral("Init"), {QStringLiteral("gDbAdo"), gUserName, 0}}}, true);
            break;
        case 1294: open("dlgSysInfo", {{QStringLiteral("SetMsgID"), {1294}}}); break;
        case 1305: open("dlgWzdGZ", {{QStringLiteral("Init"), {0}}}); break;  // 工资表: a month opened or added
        case 1308: open("dlgWzdGZ", {{QStringLiteral("Init"), {1}}}); break;
        case 1419: openSharedFolder(); break;
        case 1433: remindApprovals(); break;
        case 1626: open("dlgPosMain"); break;  // the till, one per workstation
        case 1195: open("frmHotel"); break;
        case 1196: open("dlgCustomer", {{QStringLiteral("Init"), {kRoomList}}, {QStringLiteral("SetMsgID"), {msgId}}}); break;
        // The group table lists 1711 here and not in kEditionIds, but its window is set up with
        // the edition lists.
        case 1711: openEditionList(msgId, first, second); break;  // its companion program is never present
        case 1906: open("ToggleSystemLock"); break;
        default: break;  // 1712, 1713: their companion programs are never present
    }
}

// The first match ends the search, so an id placed in two tables would run only the earlier one.
// Keep the order in step with CommandGroup, or an id might report one group and run another. An id
// found nowhere falls through without effect.
void runCommand(int msgId, const QString& first, const QString& second) {
    if (const BillRow* bill = findRow(kBills, msgId)) return OpenBillWindow(bill->billType, msgId);
    if (const FindRow* find = findRow(kFinds, msgId)) return openFindOrder(*find);
    if (listed(kEditionIds, msgId)) return openEditionList(msgId, first, second);
    if (const TypeListRow* row = findRow(kTypeLists, msgId)) return row->byId ? OpenTypeListWindow(msgId) : openTypeList(*row, msgId);
    if (const TableListRow* row = findRow(kTableLists, msgId)) return openTableList(*row);
    if (listed(kOwnRecordIds, msgId)) return openOwnRecords(msgId);
    if (const TypeSetRow* row = findRow(kTypeSets, msgId)) return openTypeSet(*row, first);
    if (const TypeSetExRow* row = findRow(kTypeSetExs, msgId)) return openTypeSetEx(*row);
    if (const ReportRow* row = findRow(kReports, msgId)) return openReport(*row);
    if (msgId == kShowReportId) return showReport(first);
    if (const PlanReportRow* row = findRow(kPlanReports, msgId)) return openPlanReport(*row);
    if (const NewRecordRow* row = findRow(kNewRecords, msgId)) return addRecord(*row);
    if (listed(kOtherIds, msgId)) return runOther(msgId, first, second);
    // The one no-action id that is passed to the stub; the stub is empty, so the outcome is the
    // same as for the rest.
    if (msgId == 1826) EmptyCommandStub(18, QStringLiteral("物资管理"));
}

}  // namespace

// The right is tested before the id is looked up, so an id outside the tables is tested too.
// Exceptions derived from std::exception are logged and end here: the caller gets no result and
// cannot tell a failed command from a finished one.
void WinCmdMsg(int msgId, const QVariant& wParam, const QVariant& lParam) {
    try {
        if (mdlSystem::CheckOperPerm(msgId, 1)) return;
        runCommand(msgId, paramText(wParam), paramText(lParam));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlNav", QStringLiteral("WinCmdMsg"), {}, e);
    }
}

int BillCommandId(int billType) {
    for (const BillRow& row : kBills)
        if (row.billType == billType) return row.id;
    return 0;
}

// Tests the right itself because it can be called without WinCmdMsg. For a command that came
// through WinCmdMsg this is a second test of the same id.
void OpenBillWindow(int billType, int msgId) {
    if (mdlSystem::CheckOperPerm(msgId, 1)) return;
    BillWindowRequest bill;
    bill.billType = billType;
    bill.msgId = msgId;
    OpenWindow(bill.Make());
}

// An id without a row in kTypeLists is ignored, so list commands of the other groups, such as
// 1242, do nothing here.
void OpenTypeListWindow(int msgId) {
    const TypeListRow* row = findRow(kTypeLists, msgId);
    if (row) openTypeList(*row, msgId);
}

void EmptyCommandStub(int, const QString&) {}

// The letters follow the order of the tests in runCommand, with the reports, the plan reports and
// 1077 sharing 'I'. The 0 for an unknown id is the null character, not the digit, so the result
// can be used directly as a condition.
char CommandGroup(int msgId) {
    if (findRow(kBills, msgId)) return 'A';
    if (findRow(kFinds, msgId)) return 'B';
    if (listed(kEditionIds, msgId)) return 'C';
    if (findRow(kTypeLists, msgId)) return 'D';
    if (findRow(kTableLists, msgId)) return 'E';
    if (listed(kOwnRecordIds, msgId)) return 'F';
    if (findRow(kTypeSets, msgId)) return 'G';
    if (findRow(kTypeSetExs, msgId)) return 'H';
    if (findRow(kReports, msgId) || findRow(kPlanReports, msgId) || msgId == kShowReportId) return 'I';
    if (findRow(kNewRecords, msgId)) return 'J';
    if (listed(kOtherIds, msgId)) return 'K';
    if (listed(kNoActionIds, msgId)) return 'L';
    return 0;
}

QList<int> CommandIds() {
    QList<int> ids;
    // Generic over the row type, as findRow is; the plain id arrays have no id member and are
    // added by the loops further down.
    const auto add = [&ids](const auto& rows) {
        for (const auto& row : rows) ids << row.id;
    };
    add(kBills);
    add(kFinds);
    add(kTypeLists);
    add(kTableLists);
    add(kTypeSets);
    add(kTypeSetExs);
    add(kReports);
    add(kPlanReports);
    add(kNewRecords);
    for (int id : kEditionIds) ids << id;
    for (int id : kOwnRecordIds) ids << id;
    for (int id : kOtherIds) ids << id;
    for (int id : kNoActionIds) ids << id;
    ids << kShowReportId;
    // Sorting mixes the groups into one ascending list but removes no duplicates: an id entered in
    // two tables would appear twice.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace mdlNav
