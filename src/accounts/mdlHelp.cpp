#include "accounts/mdlHelp.h"

#include "accounts/HelpWindow.h"

#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/ui/Prompt.h"

#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace mdlSystem {
namespace {

QString helpFolder() { return App::Path() + QStringLiteral("/Help"); }

// A bill window's page follows the kind of bill its caption names.
QString billPage(const QString& caption) {
    static const std::pair<const char16_t*, const char*> kinds[] = {
        {u"收款", "receipts"}, {u"付款", "receipts"}, {u"费用", "receipts"}, {u"收入", "receipts"},
        {u"存取款", "receipts"}, {u"资金", "receipts"}, {u"采购", "purchase"}, {u"进货", "purchase"},
        {u"估计入库", "purchase"}, {u"销售", "sale"},    {u"代销", "sale"},     {u"报价", "sale"},
        {u"预订", "sale"},
    };
    for (const auto& [word, page] : kinds)
        if (caption.contains(QString::fromUtf16(word))) return QString::fromLatin1(page);
    return QStringLiteral("stock");
}

}  // namespace

QString HelpFilePath() { return helpFolder() + QStringLiteral("/index.html"); }

const std::vector<std::pair<QString, QString>>& HelpPages() {
    // Every window the dispatcher, the main window, the till and the report
    // window open, by object name, beside the manual page of its family.
    static const std::vector<std::pair<QString, QString>> pages = [] {
        static const std::pair<const char*, const char*> table[] = {
            {"frmHelp", "index"},             {"frmMain", "workbench"},         {"frmDocument", "workbench"},     {"frmAbout", "workbench"},
            {"frmSplash", "workbench"},       {"frmPlaceholder", "workbench"},  {"dlgPlaceholder", "workbench"},
            {"ToggleSystemLock", "workbench"}, {"OpenExternExe", "workbench"},  {"ShowRemind", "workbench"},
            {"frmLogin", "login"},            {"frmLoginDB", "login"},          {"dlgWzdFile", "login"},
            {"dlgInputDB", "login"},          {"dlgServerWait", "server"},      {"dlgOrder", "bills"},
            {"dlgPrice", "bills"},            {"frmAuthList", "bills"},         {"dlgCustomer", "parties"},
            {"ObjectAddEdit", "parties"},     {"dlgTypeSet", "parties"},        {"dlgTypeSetEx", "parties"},
            {"dlgExec", "parties"},           {"dlgReCode", "parties"},         {"frmGoods", "goods"},
            {"dlgFindOrder", "billlist"},     {"dlgAdvSql", "billlist"},        {"frmReport", "reports"},
            {"ShowReport", "reports"},        {"frmPreview", "printing"},       {"frmPrintPreview", "printing"},
            {"dlgPageSetup", "printing"},     {"dlgDesignChoice", "printing"},  {"dlgQRCode", "barcodes"},
            {"dlgImpData", "importexport"},   {"dlgExport", "importexport"},    {"dlgPosMain", "pos"},    {"frmHotel", "hotel"},
            {"frmHotelReceipts", "hotel"},     {"CompanionProgram", "workbench"},
            {"dlgPosEdit", "pos"},            {"dlgPosFind", "pos"},            {"dlgPosJZ", "pos"},
            {"dlgPosSelMem", "pos"},          {"dlgDBStyle", "layout"},         {"dlgGridSet", "layout"},
            {"dlgStyle", "layout"},           {"dlgPropSet", "layout"},         {"dlgPerm", "operators"},
            {"dlgPwd", "operators"},          {"dlgAddUser", "operators"},      {"dlgPickTemplate", "operators"},
            {"dlgSysLog", "operators"},       {"dlgSysSet", "options"},         {"frmOption", "options"},
            {"dlgSysInfo", "options"},        {"dlgBackup", "backup"},          {"dlgRestore", "backup"},
            {"dlgBackRestore", "backup"},     {"dlgDBClear", "backup"},         {"CompactDatabase", "backup"},
            {"dlgWzdGZ", "payroll"},          {"dlgImpSet", "payroll"},
        };
        std::vector<std::pair<QString, QString>> list;
        for (const auto& [window, page] : table) list.emplace_back(QLatin1String(window), QLatin1String(page));
        return list;
    }();
    return pages;
}

QString HelpPageFor(const QWidget* window) {
    QString page = QStringLiteral("index");
    // A window without a page of its own (a small picker, a prompt) takes
    // the page of the nearest window it was opened over.
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name == QLatin1String("dlgOrder")) {
            page = billPage(w->windowTitle());
            break;
        }
        const auto& pages = HelpPages();
        const auto found = std::find_if(pages.begin(), pages.end(), [&name](const auto& p) { return p.first == name; });
        if (found != pages.end()) {
            page = found->second;
            break;
        }
    }
    return helpFolder() + u'/' + page + QStringLiteral(".html");
}

void ShowHelp(QWidget* window) {
    QString file = HelpPageFor(window);
    if (!QFileInfo::exists(file)) file = HelpFilePath();
    if (!QFileInfo::exists(file)) {
        Ui::MsgBox(QStringLiteral("帮助文件[") + file + QStringLiteral("]不在程序文件夹中，请重新安装程序。"), Ui::Buttons::Ok,
                   Ui::Icon::Information, Ui::AppTitle());
        return;
    }
    HelpWindow::Show(file, window);
}

void SetCommandBarIconSize(Bars::CommandBars& bars, int sizeCode) {
    Bars::CommandBar* bar = bars.Bar(1);
    gShowIconSize = sizeCode;
    static const int kPixels[] = {16, 24, 32};
    if (bar && sizeCode >= 0 && sizeCode <= 2) bar->SetIconSize(kPixels[sizeCode]);
    mdlReg::SaveRegSetting(QStringLiteral("ShowIconSize"), gShowIconSize);
}

}  // namespace mdlSystem
