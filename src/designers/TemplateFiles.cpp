/*
 * Takes a chosen template through a chain of tests and then copies it under the report folder.
 * PlaceTemplate tests the file's type, its name and the layout folder in that order, and the first
 * test that fails warns through refused and ends the call. The folder is judged twice, as text and
 * by its real place on disk, because a link can lead elsewhere although its path looks right. The
 * copy itself comes last, in replaceWith.
 */
#include "designers/TemplateFiles.h"

#include "platform/ui/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TemplateFiles {
namespace {

// Gives back a default Placed, so ok is false and name is empty, and a caller can warn and leave
// in one statement.
Placed refused(const QString& text) {
    Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning);
    return {};
}

// Canonical paths see through links, but a missing file's canonical path is empty, so two missing
// files would seem to be the same one. Unless both exist, the cleaned absolute paths are compared.
bool samePlace(const QString& a, const QString& b) {
    const QFileInfo x(a), y(b);
    if (x.exists() && y.exists()) return x.canonicalFilePath() == y.canonicalFilePath();
    return QDir::cleanPath(x.absoluteFilePath()) == QDir::cleanPath(y.absoluteFilePath());
}

// The folder, once its links are resolved, is root or lies inside it; a
// folder not made yet is judged by the nearest one that exists.
bool resolvedInside(const QString& folder, const QString& root) {
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    // With an empty realRoot the prefix tested below would be a bare "/", which every absolute
    // Unix path begins with.
    if (realRoot.isEmpty()) return false;
    QString existing = folder;
    while (!QFileInfo::exists(existing) && existing != QDir(existing).absoluteFilePath(QStringLiteral("..")))
        existing = QDir::cleanPath(existing + QStringLiteral("/.."));
    const QString real = QFileInfo(existing).canonicalFilePath();
    // The slash keeps a neighbour out: "/data/rpt2" begins with "/data/rpt" but not with
    // "/data/rpt/".
    return real == realRoot || real.startsWith(realRoot + u'/');
}

// Through a copy beside the target, so that a failed copy keeps the old file.
bool replaceWith(const QString& source, const QString& target) {
    const QString part = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a ".part" left behind would make this copy fail.
    QFile::remove(part);
    if (!QFile::copy(source, part)) return false;
    // QFile::rename does not overwrite either, so the target has to go before the part file can
    // take its name.
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(part);
        return false;
    }
    return QFile::rename(part, target);
}

}  // namespace

Placed PlaceTemplate(const QString& chosenPath, const QString& reportFolder, const QString& parentPath) {
    const QFileInfo chosen(chosenPath);
    if (chosen.suffix().compare(QLatin1String("rpt"), Qt::CaseInsensitive) == 0)
        return refused(QStringLiteral("[") + chosen.fileName() +
                       QStringLiteral("]是旧格式的报表文件(.rpt)，本系统的报表模板是 .tab 文件，请选择 .tab 文件！"));
    const QString name = chosen.completeBaseName();
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")))
        return refused(QStringLiteral("报表名称[") + name + QStringLiteral("]不能含有“/”、“\\”或“..”！"));
    const QString root = QDir::cleanPath(QDir(reportFolder).absolutePath());
    // An empty parentPath cleans to the root itself, which the next test accepts; a ".." is folded
    // here, so "a/../../b" ends up beside the root and fails it.
    const QString folder = QDir::cleanPath(root + u'/' + QString(parentPath).replace(u'\\', u'/'));
    const auto outside = [&] {
        return refused(QStringLiteral("报表路径[") + parentPath + QStringLiteral("]不在报表文件夹内！"));
    };
    if (folder != root && !folder.startsWith(root + u'/')) return outside();
    // Nor may a layout folder that is a link carry the template out of the report folder.
    if (!QDir().mkpath(root) || !resolvedInside(folder, root)) return outside();
    if (!QDir().mkpath(folder)) return refused(QStringLiteral("无法创建文件夹[") + folder + QStringLiteral("]！"));
    // Now the folder itself exists and is resolved, not just its nearest existing parent.
    if (!resolvedInside(folder, root)) return outside();
    const QString target = folder + u'/' + name + QStringLiteral(".tab");
    if (samePlace(chosenPath, target)) return {true, name};
    // Cancelling returns a plain empty result without a warning, since the user made that choice.
    if (QFileInfo::exists(target) &&
        Ui::MsgBox(QStringLiteral("[") + folder + QStringLiteral("]路径下已经存在文件[") + name +
                       QStringLiteral("],新的文件将会替换原来的文件"),
                   Ui::Buttons::OkCancel, Ui::Icon::Information) != Ui::Answer::Ok)
        return {};
    if (!replaceWith(chosenPath, target))
        return refused(QStringLiteral("复制报表文件[") + chosenPath + QStringLiteral("]到[") + target +
                       QStringLiteral("]失败！"));
    return {true, name};
}

}  // namespace TemplateFiles
