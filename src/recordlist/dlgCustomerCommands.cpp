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

#include <cmath>

namespace {

constexpr int kPictureGridType = 1002;
constexpr int kCardChangeLayout = 3008;  // 会员卡换卡
constexpr int kPropSetGridType = 112;

int number(const QString& text) { return int(std::lround(Vb::Val(text))); }

QVariant object(QObject* o) { return QVariant::fromValue(o); }

// A window of another part of the program, by the name its opener is registered under.
void openWindow(const char* window, int msgId, const QString& call, const QVariantList& args) {
    mdlNav::WindowRequest r;
    r.window = QLatin1String(window);
    r.msgId = msgId;
    mdlNav::OpenWindow(r.Call(call, args));
}

}  // namespace

void dlgCustomer::WinCmdMsg(int commandId, const QVariant& wParam) {
    try {
        // Batch edit and import work under the fallback command id when the
        // window has none, and keep it.
        if ((commandId == -2 || commandId == 1076) && mlngMsgID == 0) mlngMsgID = ListCommandRights::kFallbackCommand;
        if (ListCommandRights::Refused(commandId, mlngMsgID, windowTitle())) return;
        runCommand(commandId, wParam);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("WinCmdMsg"), QString::number(commandId), e);
    }
}

void dlgCustomer::runCommand(int commandId, const QVariant& wParam) {
    const std::optional<ListPropTab> tab = CurrentPropTab ? CurrentPropTab() : std::nullopt;
    switch (commandId) {
        // ---- records of the list
        case 1134: ObjectAddDelEx(2, 0); break;
        case 12: ObjectAddDelEx(2, 1); break;
        case 1135: ObjectAddDelEx(8, 0); break;
        case 28: ObjectAddDelEx(8, 1); break;
        case 1136: ObjectAddDelEx(3, 0); break;
        case 1137: deleteRecords(); break;
        case 1138: mdlDoc::ObjectDelNull(mlngMsgID, *grdPage, mstrTableName, QStringLiteral("Name")); break;
        case 1159: mdlDoc::ObjectReCode(*grdPage, mstrTableName, mlngMsgID); break;
        case 1092: mdlSystem::BuildPinyinShortNames(*grdPage, mstrTableName); break;
        case -2:
            mdlGridEx::GridBatchEdit(*grdPage, mstrTableName, mstrTableGroup,
                                     Records::BatchEditDialogFor(this, mlngGridType));
            break;
        case -4: mdlDoc::BatchUpdateDepartment(mlngMsgID, this, mstrTableName); break;
        case 25: mdlDoc::ProcSetParent(1, mstrTableName, *grdPage, mlngGridType, mlngMsgID); break;
        case 26: mdlDoc::ProcSetParent(0, mstrTableName, *grdPage, mlngGridType, mlngMsgID); break;
        case 27: toggleTreeCollapse(); break;
        case 3: mdlGridEx::RefreshOrderNo(*grdPage, 0, 0, true, mDbAdo, mstrTableName); break;
        case 1069: if (mDbAdo) mdlGridEx::GridMarkRow(*grdPage, *mDbAdo, mstrTableName); break;
        case 1068: if (mDbAdo) mdlGridEx::ClearMarks(*grdPage, *mDbAdo, mstrTableName); break;
        case 1066: mdlGridEx::GridFindNextRow(*grdPage, mdlGridEx::MarkPrevious); break;
        case 1067: mdlGridEx::GridFindNextRow(*grdPage, mdlGridEx::MarkNext); break;
        case 13: mdlDraw::OpenAttachFile(*grdPage, gDftPathWork, {}, mstrTableName); break;
        case 0:
        case 1146: FindDuplicateRows(QStringLiteral("Name")); break;
        case 1152: FindDuplicateRows(QStringLiteral("Code")); break;
        case 1147: FindDuplicateRows(QStringLiteral("Mobile")); break;
        case 1148: FindDuplicateRows(QStringLiteral("Email")); break;
        case 1153: FindDuplicateRows(QStringLiteral("CorpName")); break;
        case 9: mdlDoc::ShowDuplicateRows(QStringLiteral("Code"), *grdPage, mstrViewName); break;
        case 11: mdlDoc::ShowDuplicateRows(QStringLiteral("BarCode"), *grdPage, mstrViewName); break;
        case 10: mdlDoc::ShowDuplicateRows(QStringLiteral("Name"), *grdPage, mstrViewName); break;
        case 1080: SendEmail(0); break;
        case 1149: SendEmail(1); break;
        case 1145: ProcSelObj(0); break;
        case 15: ProcSelObj(1); break;
        case 20033:
            mdlDoc::ObjectAddEdit(3, mCurGroupIndex, grdPage, kCardChangeLayout, mstrTableName, GetDetailInfo(), nullptr,
                                  mstrTableGroup, 0, mDbAdo);
            break;
        case 17:
            mdlDoc::ObjectAddEdit(2, 0, nullptr, 6073, QStringLiteral("Equip_IOM"), {}, nullptr, {}, 1813, mDbAdo);
            break;
        case 18:
        case 19:
            mdlDoc::ObjectAddEdit(2, 0, nullptr, 6027, QStringLiteral("Equip_IOM"), {}, nullptr, {}, 1814, mDbAdo);
            break;

        // ---- group tree
        case 1035: if (mDbAdo) mdlIndex::IndexAdd(*treeGroup, *mDbAdo, 0); break;
        case 1036: if (mDbAdo) mdlIndex::IndexAdd(*treeGroup, *mDbAdo, 1); break;
        case 1037: if (mDbAdo) mdlIndex::IndexDelete(*treeGroup, *mDbAdo, mstrTableName, true, false); break;
        case 1038: if (mDbAdo) mdlIndex::IndexReName(*treeGroup, *mDbAdo, QString()); break;
        case 1041: if (mDbAdo) mdlIndex::IndexMoveTo(*treeGroup, *mDbAdo, 0); break;
        case 1042: if (mDbAdo) mdlIndex::IndexMoveTo(*treeGroup, *mDbAdo, 1); break;
        case 1039: mdlIndex::ExpandNode(*treeGroup); break;
        case 1040: mdlIndex::ColapseNode(*treeGroup); break;
        case 1903: SetGroupLayout(0); break;
        case 1904: SetGroupLayout(1); break;
        case 1034: {
            QWidget* main = mdlSystem::MainWindowOrNull();
            OperatorManager::OpenGroupSettings(mstrTableGroup, main ? main : window());
            break;
        }

        // ---- query bar, navigation and list
        case 65532:
            if (FrameSql1->isVisible()) cmbValue->setFocus(Qt::ShortcutFocusReason);
            break;
        case 1144: ProcAdvSearch(0); break;
        case 1123: ProcNavigateSet(); break;
        case 1216:
            if (mDbAdo) ListNavigation::LoadNavigate(*treeNavigate, *mDbAdo, mstrNavIndex);
            LoadMainRSToGrid({}, 0);
            break;

        // ---- layout and settings
        case 1142: openGridSet(grdPage, number(grdPage->Tag()), 0, false); break;
        case 1155: openGridSet(grdPage, mlngGridType, 1, false); break;
        case 1127: if (tab && tab->grdProp) openGridSet(tab->grdProp, number(tab->grdProp->Tag()), 0, true); break;
        case -3: if (tab && tab->grdPropEx) openGridSet(tab->grdPropEx, number(tab->grdPropEx->Tag()), 0, true); break;
        case 7: if (tab && tab->grdPropPic) openGridSet(tab->grdPropPic, kPictureGridType, 0, false); break;
        case 20: if (tab) tabSortOrder(*tab); break;
        case 1158: togglePropArea(); break;
        case 1150:
            openWindow("dlgPropSet", mlngMsgID, QStringLiteral("Init"),
                       {object(this), kPropSetGridType, mlngPropID != 0 ? mlngPropID : mlngSoftID});
            break;

        // ---- property tabs
        case 1124: ProcProp(2, wParam.toInt()); break;
        case 24: ProcProp(2, 1); break;
        case 1125: ProcProp(3, 0); break;
        case 1126: ProcProp(4, 0); break;
        case 14: PropPropCopy(); break;
        case 1044:
            if (tab && mAdoRs) mdlDoc::ObjectAddExec(tab->grdProp, tab->tableName, currentRecordId(), GetDetailInfo());
            break;
        case 1129:
            if (tab) {
                Flex::FlexGrid* grid = tab->controlType == 5 ? tab->grdProp : tab->grdPropPic;
                if (grid) mdlIO::ProcExport(this, *grid, tab->tabCaption);
            }
            break;
        case 1052: if (tab && tab->grdProp) mdlIO::ProcExport(this, *tab->grdProp, tab->tabCaption); break;
        case 1131: if (tab) openTabAttachment(*tab); break;
        case 21: gImgSaveMode = 1; break;
        case 23:
            if (tab && tab->lstProp && mAdoRs && mDbAdo)
                mdlDraw::ListViewSetImgUrl(*tab->lstProp, *mDbAdo, tab->tableName, currentRecordId(), mstrTableName);
            break;
        case 22:
            if (tab && tab->grdPropPic && mAdoRs) mdlDoc::SaveImageUrl(currentRecordId(), *tab->grdPropPic, mstrTableName);
            break;

        // ---- import, export, reports and logs
        case 1075:
        case 1094: mdlIO::ProcExport(this, *grdPage, windowTitle()); break;
        case 2: mdlIO::ProcExportGrid(this, *grdPage, windowTitle()); break;
        case 1076:
            mdlIO::ProcImport(this, mCurGroupIndex, mlngGridType, mstrTableGroup, mstrTableName, grdPage, windowTitle(),
                              mlngMsgID);
            break;
        // ---- member cards and the asset lists' jobs
        case 20031: ProcMemCardLoss(true); break;
        case 20032: ProcMemCardLoss(false); break;
        case 1151: ProcEquipBF(); break;
        case 1467: mdlSystem::EquipAutoBF(); break;
        case 1468: mdlSystem::EquipAutoCalcRent(); break;
        case 1829: mdlSystem::EquipAutoBuildFS(*grdPage, 5120); break;
        case 1515: mdlSystem::RunAutoCalcForTable(mstrTableName, true); break;

        // The report window with its report tree, and the operation log.
        case 1077: openWindow("ShowReport", 1077, QStringLiteral("ShowReport"), {-1, true}); break;
        case 1031: openWindow("dlgSysLog", 1031, QStringLiteral("Init"), {110}); break;
        // Every other id, those of the list with no action among them, does nothing.
        default: break;
    }
}

int dlgCustomer::currentRecordId() const {
    if (!mAdoRs || mAdoRs->IsBOF() || mAdoRs->IsEOF()) return 0;
    return mAdoRs->ValueOr(QStringLiteral("ID"), 0).toInt();
}

// The column settings over a grid: modeless, unless a modal window is open
// (a picker list), which a modeless window could not be used beside.
void dlgCustomer::openGridSet(Flex::FlexGrid* grid, int gridType, int sortFlag, bool modal) {
    const bool overModal = modal || isModal() || QApplication::activeModalWidget();
    dlgGridSet::Open(overModal ? static_cast<QWidget*>(this) : mdlSystem::MainWindowOrNull(), grid, gridType, sortFlag,
                     nullptr, overModal, mlngMsgID);
}

void dlgCustomer::toggleTreeCollapse() {
    mlngGridCollapsed = mlngGridCollapsed == 1 ? 0 : 1;
    mdlReg::SaveRegSetting(QStringLiteral("GridCollapsed") + QString::number(mlngGridType), mlngGridCollapsed);
    mdlGridEx::GridExpandCollapsedGrid(mlngGridCollapsed, *grdPage);
}

void dlgCustomer::togglePropArea() {
    mlngElcState = mlngElcState == 1 ? 0 : 1;
    const QString key = ListModes::PanelKey(*this, QStringLiteral("elcRight"));
    mdlControl::RegSaveElasticPos(key, elcRight, mdlControl::kPanelRowKind, 2, mlngElcState);
    mdlControl::RegLoadSaveElasticPos(key, elcRight, mdlControl::kPanelRowKind, 2, mlngElcState);
}

void dlgCustomer::tabSortOrder(const ListPropTab& tab) {
    if (tab.gridType == 0 || tab.gridType == kPictureGridType) {
        if (tab.grdPropPic) openGridSet(tab.grdPropPic, kPictureGridType, 1, false);
    } else if (tab.grdProp) {
        openGridSet(tab.grdProp, tab.gridType, 1, false);
    }
}

void dlgCustomer::openTabAttachment(const ListPropTab& tab) {
    if (gImgSaveMode == 0) gImgBrowMode = 0;
    if (gImgBrowMode == 2) {
        if (tab.grdPropPic) mdlDoc::OpenAttachmentUrl(*tab.grdPropPic);
        return;
    }
    if ((gImgBrowMode != 0 && gImgBrowMode != 1) || !gDbSys || !tab.grdProp) return;
    RecordsetPtr layout =
        gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblList Where ID=") + Sql::Num(tab.gridType) + u' ');
    if (!layout || layout->RecordCount() == 0) return;
    const QString code = mAdoRs && !mAdoRs->IsEOF() ? mAdoRs->ValueOr(QStringLiteral("Code")).toString() : QString();
    const QString folder = layout->ValueOr(QStringLiteral("ParentPath")).toString() + u'/' + code;
    mdlDraw::OpenAttachFile(*tab.grdProp, gDftPathWork, folder, tab.tableName);
}

// ---- e-mail

void dlgCustomer::SendEmail(int type) {
    try {
        QStringList addresses;
        if (type == 1) {
            const int col = grdPage->ColIndex(QStringLiteral("Email"));
            for (int i = 0; col >= 0 && i < grdPage->SelectedRows(); ++i) {
                const int row = grdPage->SelectedRow(i);
                if (row >= grdPage->FixedRows()) addresses << grdPage->TextMatrix(row, col);
            }
        } else if (mDbAdo) {
            addresses = groupAddresses();
        }
        const ListMail::Recipients to = ListMail::Collect(addresses);
        const QString note = to.leftOut > 0 ? ListMail::LeftOutNote(to.leftOut) : QString();
        if (to.list.isEmpty()) {
            Ui::MsgBox(QStringLiteral("在选定的用户中没有Email，请重新选择！") + (note.isEmpty() ? QString() : u'\n' + note),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        if (!note.isEmpty()) Ui::MsgBox(note, Ui::Buttons::Ok, Ui::Icon::Warning);
        Os::Shell::OpenAddress(ListMail::MailLink(to.list));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("SendEmail"), QString(), e);
    }
}

// The addresses of the records of the selected group and the sub-groups the
// tree shows under it; of every record when the tree's root is selected;
// always only of the records of groups the user may see.
QStringList dlgCustomer::groupAddresses() {
    QString sql = QStringLiteral("Select Email From ") + Sql::Name(mstrTableName) + QStringLiteral(" Where 1=1");
    QStringList ids;
    for (const QString& id : mstrNodeIndexs.split(u',', Qt::SkipEmptyParts)) ids << Sql::Num(number(id));
    if (!ids.isEmpty()) sql += QStringLiteral(" And GroupID In (") + ids.join(u',') + u')';
    const QString rights = ListGroupRights::Restriction(listSource(), mlngAuthState);
    if (!rights.isEmpty()) sql += QStringLiteral(" And ") + rights;
    QStringList addresses;
    RecordsetPtr rs = mDbAdo->OpenRecordset(sql + QStringLiteral(" Order By ID"));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) addresses << rs->ValueOr(QStringLiteral("Email")).toString();
    return addresses;
}
