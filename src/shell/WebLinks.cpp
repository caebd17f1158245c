/*
 * Sorts a text into address or document path, hands it to the matching opening call of Os::Shell
 * and logs what was refused or failed. OpenLinkAndSay sits on top of GoWebURL and turns its three
 * results into a status bar text or a message box, so logging happens in the lower function and
 * talking to the user in the upper one.
 */
#include "shell/WebLinks.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/os/Shell.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"

#include <QRegularExpression>
#include <QStatusBar>
#include <QUrl>

namespace mdlSystem {
namespace {

// An address names its scheme ("http:", "mailto:") or starts like a web
// address; anything else is taken as a file path.
bool looksLikeAddress(const QString& text) {
    // Such a text has no scheme, so the colon test below would take it for a path.
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) return true;
    // The index is -1 without a colon, 1 in "C:\a.doc" and 4 in "http:", so only the last goes on
    // to the scheme test.
    const int colon = text.indexOf(u':');
    // "C:" style drive letters are paths; a scheme has two letters or more.
    return colon > 1 && !QUrl(text).scheme().isEmpty();
}

}  // namespace

// The list is built anew on each call, so a folder setting changed while the program runs counts
// from the next link on.
QStringList DocumentFolders() {
    QStringList folders;
    for (const QString& folder : {App::Path(), gDftPathWork, gDftPathPhoto, gDftPathOutput, gDftPathBackup, gDftPathRpt,
                                  gServerSharePath}) {
        if (!folder.trimmed().isEmpty()) folders << folder;
    }
    return folders;
}

Os::Shell::OpenResult GoWebURL(QString& text) {
    text = text.trimmed();
    // Leaves before the logging below, so a blank text is refused without a log entry.
    if (text.isEmpty()) return Os::Shell::OpenResult::Refused;
    const Ui::CursorScope busy(Qt::BusyCursor);
    const Os::Shell::OpenResult result = looksLikeAddress(text) ? Os::Shell::OpenAddress(text)
                                                                : Os::Shell::OpenDocument(text, DocumentFolders());
    if (result == Os::Shell::OpenResult::Refused) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("GoWebURL"), text,
                             QStringLiteral("not a web or mail address, nor a document of the program's folders"));
    } else if (result == Os::Shell::OpenResult::Failed) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("GoWebURL"), text,
                             QStringLiteral("the desktop could not open it"));
    }
    return result;
}

void OpenLinkAndSay(const QString& link, const QString& what) {
    // A copy is needed because GoWebURL trims its argument in place.
    QString text = link;
    // The scheme is cut only for display and for the empty test: a bare "mailto:" counts as not
    // set. GoWebURL gets the text with its scheme, without which a mail address would be taken for
    // a file path.
    const QString address = text.trimmed().remove(QRegularExpression(QStringLiteral("^mailto:"), QRegularExpression::CaseInsensitiveOption));
    if (address.trimmed().isEmpty()) {
        Ui::MsgBox(QStringLiteral("本程序没有设置") + what + QStringLiteral("。"), Ui::Buttons::Ok, Ui::Icon::Information);
        return;
    }
    switch (GoWebURL(text)) {
        case Os::Shell::OpenResult::Opened:
            // With no main window there is nowhere to report success; otherwise the text stays for
            // 10 seconds.
            if (frmMain* main = frmMain::Instance())
                main->statusBar()->showMessage(QStringLiteral("已打开") + what + QStringLiteral("：") + address, 10000);
            return;
        case Os::Shell::OpenResult::Refused:
            Ui::MsgBox(QStringLiteral("没有打开") + what + QStringLiteral("[") + address +
                           QStringLiteral("]：它不是网址或邮件地址。"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        case Os::Shell::OpenResult::Failed:
            Ui::MsgBox(QStringLiteral("这台电脑没有可以打开") + what + QStringLiteral("的程序（浏览器或邮件程序）。\r请直接使用：") +
                           address,
                       Ui::Buttons::Ok, Ui::Icon::Information);
            return;
    }
}

}  // namespace mdlSystem
