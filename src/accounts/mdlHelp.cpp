#include "accounts/mdlHelp.h"

#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"

#include <QFileInfo>
#include <QWidget>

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

QString HelpPageFor(const QWidget* window) {
    static const std::pair<const char*, const char*> pages[] = {
        {"frmGoods", "goods"},       {"dlgCustomer", "parties"}, {"dlgTypeSet", "parties"},
        {"dlgFindOrder", "reports"}, {"frmPreview", "reports"},  {"frmReport", "reports"},
        {"dlgBackup", "backup"},     {"dlgRestore", "backup"},   {"dlgBackRestore", "backup"},
        {"dlgWzdFile", "login"},     {"frmLogin", "login"},      {"dlgPerm", "login"},
        {"dlgPwd", "login"},
    };
    QString page = QStringLiteral("index");
    if (window) {
        const QString name = window->objectName();
        if (name == QLatin1String("dlgOrder")) page = billPage(window->windowTitle());
        for (const auto& [owner, file] : pages)
            if (name == QLatin1String(owner)) page = QString::fromLatin1(file);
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
    if (Os::Shell::OpenDocument(file, {App::Path()}) != Os::Shell::OpenResult::Opened)
        Ui::MsgBox(QStringLiteral("无法打开帮助文件[") + file + QStringLiteral("]：没有找到可以显示网页的浏览器。"),
                   Ui::Buttons::Ok, Ui::Icon::Information, Ui::AppTitle());
}

void SetCommandBarIconSize(Bars::CommandBars& bars, int sizeCode) {
    Bars::CommandBar* bar = bars.Bar(1);
    gShowIconSize = sizeCode;
    static const int kPixels[] = {16, 24, 32};
    if (bar && sizeCode >= 0 && sizeCode <= 2) bar->SetIconSize(kPixels[sizeCode]);
    mdlReg::SaveRegSetting(QStringLiteral("ShowIconSize"), gShowIconSize);
}

}  // namespace mdlSystem
