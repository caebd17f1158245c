// The command handler of the list window: every numeric command of its
// menus, bars and keys, and the e-mail to chosen records.
#include "recordlist/dlgCustomer.h"

#include "accounts/AccountHooks.h"
#include "attach/mdlDraw.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/PanelSizes.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "grid/GridBatchEdit.h"
#include "grid/GridMarks.h"
#include "grid/GridRowOrder.h"
#include "grid/GridTree.h"
#include "grid/dlgGridSet.h"
#include "grid/mdlIO.h"
#include "lookups/ShortNames.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Shell.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "recordlist/ListCommandRights.h"
#include "recordlist/ListGroupRights.h"
#include "recordlist/ListMail.h"
#include "recordlist/ListModes.h"
#include "recordlist/ListNavigation.h"
#include "records/AutoJobs.h"
#include "records/BatchChanges.h"
#include "records/BatchEditDialog.h"
#include "records/ReCode.h"
#include "records/RecordDelete.h"
#include "records/RecordDetail.h"
#include "records/RecordOpen.h"
#include "shell/ImportOpeners.h"
#include "shell/WindowRequest.h"
#include "trees/GroupTreeEdit.h"
#include "trees/GroupTreeMove.h"
#include "trees/GroupTreeNav.h"
#include "usermgr/OperatorManager.h"

#include <QApplication>
#include <QComboBox>
#include <QSplitter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Picture grids are opened in the column settings under this type. tabSortOrder also uses it for
// tabs whose own grid type is 0.
constexpr int kPictureGridType = 1002;
constexpr int kCardChangeLayout = 3008;  // 会员卡换卡
constexpr int kPropSetGridType = 112;

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 where a plain cast would
// give 2. It reads grid tags and the ids of tree groups.
int number(const QString& text) { return int(std::lround(Vb::Val(text))); }

// The variant holds the pointer as QObject*, whatever the real class, so the receiver has to take
// it out as QObject* and cast from there.
QVariant object(QObject* o) { return QVariant::fromValue(o); }

// A window of another part of the program, by the name its opener is registered under.
void openWindow(const char* window, int msgId, const QString& call, const QVariantList& args) {
    // The request carries only names and variants, so the target window's class need not be known
    // here.
    mdlNav::WindowRequest r;
    r.window = QLatin1String(window);
    r.msgId = msgId;
    mdlNav::OpenWindow(r.Call(call, args));
}

}  // namespace

// Commands enter here in a fixed order: fallback id, rights check, then runCommand, which checks
// no rights of its own. Code that calls runCommand directly bypasses both earlier steps.
void dlgCustomer::WinCmdMsg(int commandId, const QVariant& wParam) {
    try {
        // Batch edit and import work under the fallback command id when the
        // window has none, and keep it.
        if ((commandId == -2 || commandId == 1076) && mlngMsgID == 0) mlngMsgID = ListCommandRights::kFallbackCommand;
        // Must follow the fallback above, since the check is given mlngMsgID. In the other order a
        // batch edit in a window without an id would be judged under 0.
        if (ListCommandRights::Refused(commandId, mlngMsgID, windowTitle())) return;
        runCommand(commandId, wParam);
    } catch (const std::exception& e) {
        // A failed command ends here with a log entry naming its id, and the window stays open.
        // Only exceptions derived from std::exception are caught.
        mdlFile::WriteErrLog(this, QStringLiteral("WinCmdMsg"), QString::number(commandId), e);
    }
}

// The window's commands, each with its ids, run with the property tab in use
// and the command's parameter as they were when the table was made.
std::vector<dlgCustomer::Command> dlgCustomer::commands(const std::optional<ListPropTab>& tab, const QVariant& wParam) {
    // Each row pairs ids with a lambda holding its own copies of tab and wParam but a bare this,
    // so a table must not outlive the window. Members such as mlngMsgID are read when the lambda
    // runs, not when the table is made. The first row with a matching id wins, so an id entered a
    // second time further down would never run. Rows that need a tab, a grid or the database test
    // for it themselves and do nothing without it.
    return {
        // ---- records of the list
        {{1134}, [=, this] { ObjectAddDelEx(2, 0); }},
        {{12}, [=, this] { ObjectAddDelEx(2, 1); }},
        {{1135}, [=, this] { ObjectAddDelEx(8, 0); }},
        {{28}, [=, this] { ObjectAddDelEx(8, 1); }},
        {{1136}, [=, this] { ObjectAddDelEx(3, 0); }},
        {{1137}, [=, this] { deleteRecords(); }},
        {{1138}, [=, this] { mdlDoc::ObjectDelNull(mlngMsgID, *grdPage, mstrTableName, QStringLiteral("Name")); }},
        {{1159}, [=, this] { mdlDoc::ObjectReCode(*grdPage, mstrTableName, mlngMsgID); }},
        {{1092}, [=, this] { mdlSystem::BuildPinyinShortNames(*grdPage, mstrTableName); }},
        {{-2}, [=, this] {
            mdlGridEx::GridBatchEdit(*grdPage, mstrTableName, mstrTableGroup,
                                     Records::BatchEditDialogFor(this, mlngGridType));
        }},
        {{-4}, [=, this] { mdlDoc::BatchUpdateDepartment(mlngMsgID, this, mstrTableName); }},
        {{25}, [=, this] { mdlDoc::ProcSetParent(1, mstrTableName, *grdPage, mlngGridType, mlngMsgID); }},
        {{26}, [=, this] { mdlDoc::ProcSetParent(0, mstrTableName, *grdPage, mlngGridType, mlngMsgID); }},
        {{27}, [=, this] { toggleTreeCollapse(); }},
        {{3}, [=, this] { mdlGridEx::RefreshOrderNo(*grdPage, 0, 0, true, mDbAdo, mstrTableName); }},
        {{1069}, [=, this] { if (mDbAdo) mdlGridEx::GridMarkRow(*grdPage, *mDbAdo, mstrTableName); }},
        {{1068}, [=, this] { if (mDbAdo) mdlGridEx::ClearMarks(*grdPage, *mDbAdo, mstrTableName); }},
        {{1066}, [=, this] { mdlGridEx::GridFindNextRow(*grdPage, mdlGridEx::MarkPrevious); }},
        {{1067}, [=, this] { mdlGridEx::GridFindNextRow(*grdPage, mdlGridEx::MarkNext); }},
        {{13}, [=, this] { mdlDraw::OpenAttachFile(*grdPage, gDftPathWork, {}, mstrTableName); }},
        {{0, 1146}, [=, this] { FindDuplicateRows(QStringLiteral("Name")); }},
        {{1152}, [=, this] { FindDuplicateRows(QStringLiteral("Code")); }},
        {{1147}, [=, this] { FindDuplicateRows(QStringLiteral("Mobile")); }},
        {{1148}, [=, this] { FindDuplicateRows(QStringLiteral("Email")); }},
        {{1153}, [=, this] { FindDuplicateRows(QStringLiteral("CorpName")); }},
        {{9}, [=, this] { mdlDoc::ShowDuplicateRows(QStringLiteral("Code"), *grdPage, mstrViewName); }},
        {{11}, [=, this] { mdlDoc::ShowDuplicateRows(QStringLiteral("BarCode"), *grdPage, mstrViewName); }},
        {{10}, [=, this] { mdlDoc::ShowDuplicateRows(QStringLiteral("Name"), *grdPage, mstrViewName); }},
        {{1080}, [=, this] { SendEmail(0); }},
        {{1149}, [=, this] { SendEmail(1); }},
        {{1145}, [=, this] { ProcSelObj(0); }},
        {{15}, [=, this] { ProcSelObj(1); }},
        {{20033}, [=, this] {
            // Uses the same edit form call as ProcEquipBF, but without a callback, so nothing is
            // copied to another table on saving.
            mdlDoc::ObjectAddEdit(3, mCurGroupIndex, grdPage, kCardChangeLayout, mstrTableName, GetDetailInfo(), nullptr,
                                  mstrTableGroup, 0, mDbAdo);
        }},
        {{17}, [=, this] { mdlDoc::ObjectAddEdit(2, 0, nullptr, 6073, QStringLiteral("Equip_IOM"), {}, nullptr, {}, 1813, mDbAdo); }},
        {{18, 19}, [=, this] { mdlDoc::ObjectAddEdit(2, 0, nullptr, 6027, QStringLiteral("Equip_IOM"), {}, nullptr, {}, 1814, mDbAdo); }},

        // ---- group tree
        {{1035}, [=, this] { if (mDbAdo) mdlIndex::IndexAdd(*treeGroup, *mDbAdo, 0); }},
        {{1036}, [=, this] { if (mDbAdo) mdlIndex::IndexAdd(*treeGroup, *mDbAdo, 1); }},
        {{1037}, [=, this] { if (mDbAdo) mdlIndex::IndexDelete(*treeGroup, *mDbAdo, mstrTableName, true, false); }},
        {{1038}, [=, this] { if (mDbAdo) mdlIndex::IndexReName(*treeGroup, *mDbAdo, QString()); }},
        {{1041}, [=, this] { if (mDbAdo) mdlIndex::IndexMoveTo(*treeGroup, *mDbAdo, 0); }},
        {{1042}, [=, this] { if (mDbAdo) mdlIndex::IndexMoveTo(*treeGroup, *mDbAdo, 1); }},
        {{1039}, [=, this] { mdlIndex::ExpandNode(*treeGroup); }},
        {{1040}, [=, this] { mdlIndex::ColapseNode(*treeGroup); }},
        {{1903}, [=, this] { SetGroupLayout(0); }},
        {{1904}, [=, this] { SetGroupLayout(1); }},
        {{1034}, [=, this] {
            // The settings belong to the main window; where there is none, the top-level window
            // holding this list takes its place.
            QWidget* main = mdlSystem::MainWindowOrNull();
            OperatorManager::OpenGroupSettings(mstrTableGroup, main ? main : window());
        }},

        // ---- query bar, navigation and list
        {{65532}, [=, this] { if (FrameSql1->isVisible()) cmbValue->setFocus(Qt::ShortcutFocusReason); }},
        {{1144}, [=, this] { ProcAdvSearch(0); }},
        {{1123}, [=, this] { ProcNavigateSet(); }},
        {{1216}, [=, this] {
            // Without a database the tree is left as it is, but the list is loaded again in either
            // case.
            if (mDbAdo) ListNavigation::LoadNavigate(*treeNavigate, *mDbAdo, mstrNavIndex);
            LoadMainRSToGrid({}, 0);
        }},

        // ---- layout and settings
        {{1142}, [=, this] { openGridSet(grdPage, number(grdPage->Tag()), 0, false); }},
        {{1155}, [=, this] { openGridSet(grdPage, mlngGridType, 1, false); }},
        {{1127}, [=, this] { if (tab && tab->grdProp) openGridSet(tab->grdProp, number(tab->grdProp->Tag()), 0, true); }},
        {{-3}, [=, this] { if (tab && tab->grdPropEx) openGridSet(tab->grdPropEx, number(tab->grdPropEx->Tag()), 0, true); }},
        {{7}, [=, this] { if (tab && tab->grdPropPic) openGridSet(tab->grdPropPic, kPictureGridType, 0, false); }},
        {{20}, [=, this] { if (tab) tabSortOrder(*tab); }},
        {{1158}, [=, this] { togglePropArea(); }},
        {{1156}, [=, this] { openWindow("ShowRemind", 1156, QStringLiteral("Asked"), {}); }},
        {{1150}, [=, this] {
            // The property id wins when it is set: with mlngPropID 7 and mlngSoftID 3 the window
            // gets 7, with mlngPropID 0 it gets 3.
            openWindow("dlgPropSet", mlngMsgID, QStringLiteral("Init"),
                       {object(this), kPropSetGridType, mlngPropID != 0 ? mlngPropID : mlngSoftID});
        }},

        // ---- property tabs
        {{1124}, [=, this] { ProcProp(2, wParam.toInt()); }},
        {{24}, [=, this] { ProcProp(2, 1); }},
        {{1125}, [=, this] { ProcProp(3, 0); }},
        {{1126}, [=, this] { ProcProp(4, 0); }},
        {{14}, [=, this] { PropPropCopy(); }},
        {{1044}, [=, this] { if (tab && mAdoRs) mdlDoc::ObjectAddExec(tab->grdProp, tab->tableName, currentRecordId(), GetDetailInfo()); }},
        {{1129}, [=, this] {
            // Control type 5 exports grdProp and every other type grdPropPic. Command 1052 below
            // takes grdProp whatever the control type.
            if (tab) {
                Flex::FlexGrid* grid = tab->controlType == 5 ? tab->grdProp : tab->grdPropPic;
                if (grid) mdlIO::ProcExport(this, *grid, tab->tabCaption);
            }
        }},
        {{1052}, [=, this] { if (tab && tab->grdProp) mdlIO::ProcExport(this, *tab->grdProp, tab->tabCaption); }},
        {{1131}, [=, this] { if (tab) openTabAttachment(*tab); }},
        {{21}, [=, this] { gImgSaveMode = 1; }},
        {{23}, [=, this] {
            // The pointer tests only show that the objects exist. Whether a record is current is
            // answered by currentRecordId, which gives 0 if not.
            if (tab && tab->lstProp && mAdoRs && mDbAdo)
                mdlDraw::ListViewSetImgUrl(*tab->lstProp, *mDbAdo, tab->tableName, currentRecordId(), mstrTableName);
        }},
        {{22}, [=, this] { if (tab && tab->grdPropPic && mAdoRs) mdlDoc::SaveImageUrl(currentRecordId(), *tab->grdPropPic, mstrTableName); }},

        // ---- import, export, reports and logs
        {{1075, 1094}, [=, this] { mdlIO::ProcExport(this, *grdPage, windowTitle()); }},
        {{2}, [=, this] { mdlIO::ProcExportGrid(this, *grdPage, windowTitle()); }},
        {{1076}, [=, this] {
            // WinCmdMsg has already replaced an mlngMsgID of 0 by the fallback command, so the
            // import works under the same id that the rights check saw.
            mdlIO::ProcImport(this, mCurGroupIndex, mlngGridType, mstrTableGroup, mstrTableName, grdPage, windowTitle(),
                              mlngMsgID);
        }},
        // ---- member cards and the asset lists' jobs
        {{20031}, [=, this] { ProcMemCardLoss(true); }},
        {{20032}, [=, this] { ProcMemCardLoss(false); }},
        {{1151}, [=, this] { ProcEquipBF(); }},
        {{1467}, [=, this] { mdlSystem::EquipAutoBF(); }},
        {{1468}, [=, this] { mdlSystem::EquipAutoCalcRent(); }},
        {{1829}, [=, this] { mdlSystem::EquipAutoBuildFS(*grdPage, 5120); }},
        {{1515}, [=, this] { mdlSystem::RunAutoCalcForTable(mstrTableName, true); }},

        // The report window with its report tree, and the operation log.
        {{1077}, [=, this] { openWindow("ShowReport", 1077, QStringLiteral("ShowReport"), {-1, true}); }},
        {{1031}, [=, this] { openWindow("dlgSysLog", 1031, QStringLiteral("Init"), {110}); }},
    };
}

// The whole table is built anew for each command, so the lambdas see the property tab in use at
// this moment. CurrentPropTab may be unset; the rows then get no tab. The table lives until run()
// returns, which keeps the copied tab valid throughout the command.
void dlgCustomer::runCommand(int commandId, const QVariant& wParam) {
    // Every other id, those of the list with no action among them, does nothing.
    for (const Command& c : commands(CurrentPropTab ? CurrentPropTab() : std::nullopt, wParam))
        if (std::find(c.ids.begin(), c.ids.end(), commandId) != c.ids.end()) return c.run();
}

// Looks in the same table that runCommand uses, so a command added there is served without a
// second list to maintain. No lambda is run and no rights are checked. True only means that the id
// is listed: 1127 is served even when no tab is open and running it would do nothing.
bool dlgCustomer::Serves(int commandId) {
    for (const Command& c : commands(std::nullopt, {}))
        if (std::find(c.ids.begin(), c.ids.end(), commandId) != c.ids.end()) return true;
    return false;
}

// An id of 0 stands for no record: no recordset, or one standing before its first or after its
// last row. Callers can therefore ask without testing the position themselves.
int dlgCustomer::currentRecordId() const {
    if (!mAdoRs || mAdoRs->IsBOF() || mAdoRs->IsEOF()) return 0;
    return mAdoRs->ValueOr(QStringLiteral("ID"), 0).toInt();
}

// The column settings over a grid: modeless, unless a modal window is open
// (a picker list), which a modeless window could not be used beside.
void dlgCustomer::openGridSet(Flex::FlexGrid* grid, int gridType, int sortFlag, bool modal) {
    // One flag decides both parent and mode, so the two cannot disagree. For example, command 1142
    // passes modal as false, but with a picker list open activeModalWidget() is set, and the
    // settings open modal with this window as parent. Otherwise the main window is the parent,
    // which may be null.
    const bool overModal = modal || isModal() || QApplication::activeModalWidget();
    dlgGridSet::Open(overModal ? static_cast<QWidget*>(this) : mdlSystem::MainWindowOrNull(), grid, gridType, sortFlag,
                     nullptr, overModal, mlngMsgID);
}

void dlgCustomer::toggleTreeCollapse() {
    // Any value other than 1 counts as not collapsed and turns into 1, so an unset state becomes
    // collapsed on the first call.
    mlngGridCollapsed = mlngGridCollapsed == 1 ? 0 : 1;
    // The key ends in the grid type, so type 112 is kept as GridCollapsed112 and all lists of one
    // type share a single state.
    mdlReg::SaveRegSetting(QStringLiteral("GridCollapsed") + QString::number(mlngGridType), mlngGridCollapsed);
    mdlGridEx::GridExpandCollapsedGrid(mlngGridCollapsed, *grdPage);
}

void dlgCustomer::togglePropArea() {
    // The state is flipped before either call below, because both are given the new value. They
    // must also keep the same key, panel, row kind and index, or the second would work on another
    // entry than the one just saved.
    mlngElcState = mlngElcState == 1 ? 0 : 1;
    const QString key = ListModes::PanelKey(*this, QStringLiteral("elcRight"));
    mdlControl::RegSaveElasticPos(key, elcRight, mdlControl::kPanelRowKind, 2, mlngElcState);
    mdlControl::RegLoadSaveElasticPos(key, elcRight, mdlControl::kPanelRowKind, 2, mlngElcState);
}

void dlgCustomer::tabSortOrder(const ListPropTab& tab) {
    // Type 0 is treated as a picture tab and opened under kPictureGridType instead of its own
    // number; type 112 would open grdProp under 112. The inner test is kept apart from the else so
    // that a picture tab without a picture grid does nothing instead of falling through to
    // grdProp. Sort flag 1 is what sets this command apart from 1127 and 7, which pass 0.
    if (tab.gridType == 0 || tab.gridType == kPictureGridType) {
        if (tab.grdPropPic) openGridSet(tab.grdPropPic, kPictureGridType, 1, false);
    } else if (tab.grdProp) {
        openGridSet(tab.grdProp, tab.gridType, 1, false);
    }
}

void dlgCustomer::openTabAttachment(const ListPropTab& tab) {
    // This resets a global, so the browse mode stays 0 for later callers too. Mode 2 below can
    // therefore only be reached while gImgSaveMode is not 0; command 21 sets it to 1.
    if (gImgSaveMode == 0) gImgBrowMode = 0;
    // This mode needs only the picture grid, so it is handled before the tests for the system
    // database and grdProp.
    if (gImgBrowMode == 2) {
        if (tab.grdPropPic) mdlDoc::OpenAttachmentUrl(*tab.grdPropPic);
        return;
    }
    // Only modes 0 and 1 go on to the folder; any other value does nothing.
    if ((gImgBrowMode != 0 && gImgBrowMode != 1) || !gDbSys || !tab.grdProp) return;
    // The layout row comes from the system database gDbSys, not from mDbAdo, which holds the
    // list's records.
    RecordsetPtr layout =
        gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblList Where ID=") + Sql::Num(tab.gridType) + u' ');
    // Without a layout row there is no ParentPath to build the folder from, so nothing is opened.
    if (!layout || layout->RecordCount() == 0) return;
    // A list without a current record gives an empty code, not an error. With ParentPath Docs and
    // code A01 the folder is Docs/A01; without a record it is Docs/ alone.
    const QString code = mAdoRs && !mAdoRs->IsEOF() ? mAdoRs->ValueOr(QStringLiteral("Code")).toString() : QString();
    const QString folder = layout->ValueOr(QStringLiteral("ParentPath")).toString() + u'/' + code;
    mdlDraw::OpenAttachFile(*tab.grdProp, gDftPathWork, folder, tab.tableName);
}

// ---- e-mail

void dlgCustomer::SendEmail(int type) {
    // Type 1 takes the addresses from the selected grid rows, any other type reads them from the
    // database through groupAddresses. Both end in the same filter and a single mail link.
    try {
        QStringList addresses;
        if (type == 1) {
            // Without an Email column the index is negative and the loop never starts, so the user
            // gets the message about missing addresses.
            const int col = grdPage->ColIndex(QStringLiteral("Email"));
            for (int i = 0; col >= 0 && i < grdPage->SelectedRows(); ++i) {
                const int row = grdPage->SelectedRow(i);
                // The selection can include header rows, whose cell would otherwise add the column
                // title as an address.
                if (row >= grdPage->FixedRows()) addresses << grdPage->TextMatrix(row, col);
            }
        } else if (mDbAdo) {
            addresses = groupAddresses();
        }
        // From here on only the collected list counts; leftOut tells how many entries did not make
        // it in.
        const ListMail::Recipients to = ListMail::Collect(addresses);
        const QString note = to.leftOut > 0 ? ListMail::LeftOutNote(to.leftOut) : QString();
        // When nobody is left, the note joins this message so that only one box appears. Otherwise
        // it is shown on its own below, and the mail still opens for the remaining recipients.
        if (to.list.isEmpty()) {
            Ui::MsgBox(QStringLiteral("在选定的用户中没有Email，请重新选择！") + (note.isEmpty() ? QString() : u'\n' + note),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        if (!note.isEmpty()) Ui::MsgBox(note, Ui::Buttons::Ok, Ui::Icon::Warning);
        Os::Shell::OpenAddress(ListMail::MailLink(to.list));
    } catch (const std::exception& e) {
        // Errors of the query or the mail link are logged here under SendEmail and do not reach
        // the handler in WinCmdMsg.
        mdlFile::WriteErrLog(this, QStringLiteral("SendEmail"), QString(), e);
    }
}

// The addresses of the records of the selected group and the sub-groups the
// tree shows under it; of every record when the tree's root is selected;
// always only of the records of groups the user may see.
QStringList dlgCustomer::groupAddresses() {
    // The condition that is always true lets each later one be added with And, whether or not
    // another came before it.
    QString sql = QStringLiteral("Select Email From ") + Sql::Name(mstrTableName) + QStringLiteral(" Where 1=1");
    QStringList ids;
    // Each piece is turned into a number before it enters the SQL, and empty pieces are dropped.
    // The text 12,,15 thus gives And GroupID In (12,15), and an empty text adds no group condition
    // at all.
    for (const QString& id : mstrNodeIndexs.split(u',', Qt::SkipEmptyParts)) ids << Sql::Num(number(id));
    if (!ids.isEmpty()) sql += QStringLiteral(" And GroupID In (") + ids.join(u',') + u')';
    // Added separately from the group ids, so the restriction also holds when the root is selected
    // and no ids narrow the query. An empty text means there is nothing to restrict.
    const QString rights = ListGroupRights::Restriction(listSource(), mlngAuthState);
    if (!rights.isEmpty()) sql += QStringLiteral(" And ") + rights;
    QStringList addresses;
    RecordsetPtr rs = mDbAdo->OpenRecordset(sql + QStringLiteral(" Order By ID"));
    // A query that fails to open gives a null recordset and so an empty list, which SendEmail
    // reports like a group without addresses. Empty Email fields are passed on too; sorting them
    // out is left to ListMail::Collect.
    for (; rs && !rs->IsEOF(); rs->MoveNext()) addresses << rs->ValueOr(QStringLiteral("Email")).toString();
    return addresses;
}
