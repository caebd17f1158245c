#include "accounts/mdlHelp.h"

#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"

#include <QFileInfo>

namespace mdlSystem {

QString HelpFilePath() { return App::Path() + u'/' + App::Title() + QStringLiteral("软件操作手册.CHM"); }

void ShowHelp(QWidget*) {
    const QString file = HelpFilePath();
    if (!QFileInfo::exists(file)) {
        Ui::MsgBox(QStringLiteral("无法显示帮助文件[") + file + QStringLiteral("]，该工程没有相关联的帮助。"), Ui::Buttons::Ok,
                   Ui::Icon::Information, Ui::AppTitle());
        return;
    }
    if (Os::Shell::OpenDocument(file, {App::Path()}) != Os::Shell::OpenResult::Opened)
        Ui::MsgBox(QStringLiteral("无法打开帮助文件[") + file + QStringLiteral("]"), Ui::Buttons::Ok, Ui::Icon::Information,
                   Ui::AppTitle());
}

void SetCommandBarIconSize(Bars::CommandBars& bars, int sizeCode) {
    Bars::CommandBar* bar = bars.Bar(1);
    gShowIconSize = sizeCode;
    static const int kPixels[] = {16, 24, 32};
    if (bar && sizeCode >= 0 && sizeCode <= 2) bar->SetIconSize(kPixels[sizeCode]);
    mdlReg::SaveRegSetting(QStringLiteral("ShowIconSize"), gShowIconSize);
}

}  // namespace mdlSystem
