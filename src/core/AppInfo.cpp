/*
 * Keeps the program's identity and working folders as process-wide values: the title is handed on
 * to the prompts, while version and path live in function statics built on first use.
 */
#include "core/AppInfo.h"

#include "platform/ui/Prompt.h"

#include <QCoreApplication>

int gShowDebug = 0;
QString gDftPathWork;
QString gDftPathPhoto;
QString gDftPathMtl;
QString gDftPathOutput;
QString gDftPathBackup;
QString gDftPathLog;
QString gDftPathRpt;

namespace App {
namespace {

Version& versionStore() {
    static Version version;
    return version;
}

QString& pathStore() {
    static QString path;
    return path;
}

}  // namespace

QString Title() { return Ui::AppTitle(); }
void SetTitle(const QString& title) { Ui::SetAppTitle(title); }

Version CurrentVersion() { return versionStore(); }
void SetVersion(const Version& version) { versionStore() = version; }

QString Path() {
    const QString& chosen = pathStore();
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
}

void SetPath(const QString& folder) {
    // "/opt/app//" becomes "/opt/app"; the length test keeps a lone "/", which would otherwise
    // turn empty and mean the default folder.
    QString path = folder;
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    pathStore() = path;
}

}  // namespace App
