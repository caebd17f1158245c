#include "shell/WebLinks.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/os/Shell.h"

#include <QApplication>
#include <QUrl>

namespace mdlSystem {
namespace {

// An address names its scheme ("http:", "mailto:") or starts like a web
// address; anything else is taken as a file path.
bool looksLikeAddress(const QString& text) {
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) return true;
    const int colon = text.indexOf(u':');
    // "C:" style drive letters are paths; a scheme has two letters or more.
    return colon > 1 && !QUrl(text).scheme().isEmpty();
}

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

QStringList DocumentFolders() {
    QStringList folders;
    for (const QString& folder : {App::Path(), gDftPathWork, gDftPathPhoto, gDftPathOutput, gDftPathBackup, gDftPathRpt,
                                  gServerSharePath}) {
        if (!folder.trimmed().isEmpty()) folders << folder;
    }
    return folders;
}

void GoWebURL(QString& text) {
    text = text.trimmed();
    if (text.isEmpty()) return;
    const BusyCursor busy;
    const Os::Shell::OpenResult result = looksLikeAddress(text) ? Os::Shell::OpenAddress(text)
                                                                : Os::Shell::OpenDocument(text, DocumentFolders());
    if (result == Os::Shell::OpenResult::Refused) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("GoWebURL"), text,
                             QStringLiteral("not a web or mail address, nor a document of the program's folders"));
    } else if (result == Os::Shell::OpenResult::Failed) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("GoWebURL"), text,
                             QStringLiteral("the desktop could not open it"));
    }
}

}  // namespace mdlSystem
