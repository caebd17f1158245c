/*
 * Connects the program's modules before start-up by filling two kinds of hooks. Some are returned
 * to the caller for the start-up sequence, while others are set directly in the modules that call
 * them, such as the database restore and the field functions of the advanced query dialog. The
 * window modules are then registered one after another. The main window is not created here: its
 * hook only holds the code that builds it, which runs when start-up calls that hook.
 */
#include "Wiring.h"

#include "accounts/AccountHooks.h"
#include "accounts/MainWindowOpen.h"
#include "accounts/ServerRestore.h"
#include "accounts/mdlAccountOpen.h"
#include "admin/AdminWindows.h"
#include "approval/ApprovalWindows.h"
#include "designers/dlgPropSet.h"
#include "designers/dlgStyle.h"
#include "designers/LayoutDesignerWindows.h"
#include "printing/barcodes/BarcodeWindows.h"
#include "core/DbGlobals.h"
#include "dataimport/dlgImpData.h"
#include "dialogs/dlgAdvSql.h"
#include "editions/AfterSaveRows.h"
#include "editions/EditionAnalyses.h"
#include "editions/EquipAnalyses.h"
#include "formbind/PlainFields.h"
#include "grid/GridStyle.h"
#include "grid/WorkbookFiles.h"
#include "platform/ui/QtTranslation.h"
#include "settings/MainWindowCommands.h"
#include "settings/SettingsWindows.h"
#include "settings/SkinFramework.h"
#include "shell/MainCommandRoute.h"
#include "masterdata/TypeWindows.h"
#include "payroll/PayrollWindows.h"
#include "goods/GoodsWindows.h"
#include "hotel/HotelAnalyses.h"
#include "hotel/frmHotel.h"
#include "hotel/frmHotelReceipts.h"
#include "hotel/mdlHotel.h"
#include "order/OrderWindows.h"
#include "pos/PosWindows.h"
#include "billlist/dlgFindOrder.h"
#include "recordlist/RecordListWindows.h"
#include "rptwindow/ReportWindows.h"
#include "records/FieldButtons.h"
#include "records/RecordOpen.h"
#include "usermgr/OperatorManager.h"
#include "shell/WorkstationCommands.h"
#include "analysis/StockAnalyses.h"
#include "shell/frmMain.h"
#include "stock/GoodsLines.h"

#include <QApplication>

namespace Wiring {

mdlMain::StartHooks InstallAll() {
    QApplication::setApplicationName(QStringLiteral("ostrel"));
    Ui::InstallQtTranslation();
    SettingsWindows::Register();
    mdlMain::StartHooks hooks;
    // Wrapped in a lambda, so the grid layouts are read when the start-up step runs and not during
    // the wiring.
    hooks.Steps.InitGridDispFromDB = [] { mdlGridEx::InitGridDispFromDB(); };
    hooks.LoadMainWindow = [] {
        // The skin is set up before the window is constructed, so it is already in place when the
        // window's widgets are created.
        Skins::InitSkin();
        auto main = std::make_unique<frmMain>();
        mdlSystem::ConnectMainWindow(*main);
        // The handler needs a plain pointer because ownership leaves this function with the return
        // below. Moving the unique_ptr does not move the window itself, so the pointer stays valid
        // for as long as the window lives.
        frmMain* frame = main.get();
        main->SetCommandHandler([frame](int id, const QString& caption) { MainWindowCommands::Run(*frame, id, caption); });
        MainWindowCommands::InstallHelpKey(*frame);
        return std::unique_ptr<QWidget>(std::move(main));
    };
    hooks.ShowWzdFile = [] { mdlSystem::ShowWzdFile(); };
    mdlSystem::Hooks().RestoreDatabase = [](const QString& file, const QString& database) {
        // The connection is tested at each call, not at wiring time, so a connection made later is
        // used; without one the caller gets a message text instead of a restore.
        return gDbMng ? AccountSets::RestoreServerBackup(*gDbMng, file, database) : QStringLiteral("未连接帐套管理库");
    };
    AdminWindows::Register();
    ApprovalWindows::Register();
    RecordListWindows::Register();
    OperatorManager::Register();
    mdlTypeWindows::Register();
    PayrollWindows::Register();
    WorkstationCommands::Register();
    mdlDoc::RegisterOpeners();
    FieldButtons::Install();
    // Hands the dialog its two field functions, filling the list and passing on a click, so that
    // it can call them through this shared pair.
    dlgAdvSql::SharedFields() = {mdlControl::LoadPlainList, mdlControl::HandOnPlainClick};
    GoodsLines::Register();
    mdlIO::InstallWorkbookFiles();
    DataImportWindows::Register();
    LayoutDesignerWindows::Register();
    OrderWindows::Register();
    mdlHotel::InstallRoomBillModule();
    mdlHotel::RegisterRoomBoard();
    mdlHotel::RegisterReceiptList();
    GoodsWindows::Register();
    BillListWindows::Register();
    PosWindows::Register();
    BarcodeWindows::Register();
    dlgPropSet::Register();
    dlgStyle::Register();
    ReportWindows::Register();
    mdlRpt::RegisterStockAnalyses();
    mdlRpt::RegisterEditionAnalyses();
    mdlRpt::RegisterHotelAnalyses();
    Editions::RegisterEquipAnalyses();
    Recalc::RegisterAfterSave();
    // Read during the wiring and carried in the hooks, so the start-up sequence receives the
    // command line's file together with its callbacks.
    hooks.CommandLine = mdlMain::GetCmdLineFile();
    return hooks;
}

}  // namespace Wiring
