/*
 * Works out folders and file names for attachments as text with "/" as the separator, and goes to
 * the disk only to find an unused name or to write a new file. The roots are read from the global
 * settings at each call, so a changed setting counts from the next call on. A stored folder is
 * cleaned by RelFolder, placed under a root by Join, given an unused name by FreePath and filled
 * by WriteNew.
 */
#include "attach/AttachFiles.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace AttachFiles {

namespace {

QString withoutTrailingSeparator(QString folder) {
    // "D:\Pic\" becomes "D:/Pic", while a lone "/" keeps its one character.
    folder.replace(u'\\', u'/');
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    return folder;
}

}  // namespace

QString PictureRoot() {
    return withoutTrailingSeparator(gDftPathPhoto.trimmed().isEmpty() ? App::Path() + QStringLiteral("/Image")
                                                                      : gDftPathPhoto.trimmed());
}

QString SharedRoot() {
    if (Vb::Val(gUseServerShare) != 1) return {};
    return gServerSharePath.trimmed().isEmpty() ? QString() : withoutTrailingSeparator(gServerSharePath.trimmed());
}

QStringList OpenRoots(const QString& root) {
    QStringList roots;
    for (const QString& r : {root, PictureRoot(), SharedRoot()})
        if (!r.trimmed().isEmpty() && !roots.contains(r)) roots << r;
    return roots;
}

std::optional<QString> RelFolder(const QString& rel) {
    QString folder = rel;
    folder.remove(u'\r').remove(u'\n').replace(u'\\', u'/');
    folder = folder.trimmed();
    // "C:/x" and "/x" name places of their own, not folders below a root.
    if (folder.startsWith(u'/') || (folder.size() > 1 && folder[1] == u':')) return std::nullopt;
    QStringList parts;
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        // ".." is refused wherever it stands, even in "a/../b", which would end up inside the
        // root. "a//./b" gives "a/b", and an empty text gives an empty folder, meaning the root
        // itself.
        if (part == QLatin1String("..")) return std::nullopt;
        if (part != QLatin1String(".")) parts << part;
    }
    return parts.join(u'/');
}

QString Join(const QString& folder, const QString& rest) {
    const QString f = withoutTrailingSeparator(folder);
    QString r = QString(rest).replace(u'\\', u'/');
    while (r.startsWith(u'/')) r.remove(0, 1);
    if (r.isEmpty()) return f;
    return f.endsWith(u'/') ? f + r : f + u'/' + r;
}

QString FileNameOf(const QString& stored) { return QFileInfo(QString(stored).replace(u'\\', u'/')).fileName(); }

QString FreePath(const QString& folder, const QString& fileName) {
    const QFileInfo info(fileName);
    // Only the last extension counts as the suffix: a second "a.tar.gz" becomes "a.tar_1.gz".
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString path = Join(folder, info.fileName());
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = Join(folder, info.completeBaseName() + u'_' + QString::number(n) + suffix);
    return path;
}

bool WriteNew(const QString& path, const QByteArray& content) {
    // A file already there counts as success without its content being compared. A caller that
    // needs exactly this content on disk has to pass an unused path.
    if (QFileInfo::exists(path)) return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QFile file(path);
    // NewOnly makes the open fail when the file has appeared since the check above, so it is not
    // overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    if (file.write(content) != content.size()) {
        // A partly written file left here would be taken for the complete one by the next call.
        file.remove();
        return false;
    }
    return true;
}

}  // namespace AttachFiles
