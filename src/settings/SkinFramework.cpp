/*
 * Finds skin folders and applies one of their .qss files as the style sheet of the whole
 * application. Enumerate lists the folders, InitSkin picks one by its index in that list and a
 * file in it by colour and font size, and LoadSkin applies the file and remembers its path.
 */
#include "settings/SkinFramework.h"

#include "core/AppInfo.h"
#include "core/mdlSysSetting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace Skins {

namespace {

QString& loaded() {
    static QString file;
    return file;
}

Description Describe(const QDir& folder) {
    Description d{folder.dirName(), folder.absolutePath(), {}};
    for (const QString& file : folder.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name)) {
        const QString stem = file.chopped(4);
        // The last dash splits the name: "Dark-Blue-Normal.qss" gives colour "Dark-Blue" and size
        // "Normal". A name with no dash, or with its only dash in front, is skipped.
        const qsizetype dash = stem.lastIndexOf(u'-');
        if (dash <= 0) continue;
        d.entries << IniEntry{stem.left(dash), stem.mid(dash + 1), file};
    }
    return d;
}

void Collect(const QDir& folder, bool subFolders, QList<Description>& out) {
    // Sorting by name keeps the list order steady, which matters because gSkinFile is an index
    // into it. Folders without a usable file take up no index.
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir skin(folder.filePath(name));
        Description d = Describe(skin);
        if (!d.entries.isEmpty()) out << d;
        if (subFolders) Collect(skin, true, out);
    }
}

}  // namespace

QString LocalFolder() { return App::Path() + QStringLiteral("/Skin"); }

QStringList SystemFolders() {
    QStringList out;
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        out << base + QStringLiteral("/ostrel/Skin");
    return out;
}

QList<Description> EnumerateSkinDirectory(const QString& folder, bool subFolders) {
    QList<Description> out;
    // The empty test comes first because QDir takes an empty path as the current directory.
    if (!folder.isEmpty() && QDir(folder).exists()) Collect(QDir(folder), subFolders, out);
    return out;
}

QList<Description> Enumerate(int skinType) {
    if (skinType == 0) return EnumerateSkinDirectory(LocalFolder(), false);
    QList<Description> out;
    if (skinType == 1)
        for (const QString& folder : SystemFolders()) out << EnumerateSkinDirectory(folder, true);
    return out;
}

bool LoadSkin(const QString& path, const QString& iniFile) {
    if (path.isEmpty() && iniFile.isEmpty()) {
        qApp->setStyleSheet(QString());
        loaded().clear();
        return true;
    }
    QFile file(path + u'/' + iniFile);
    // A file that cannot be opened leaves the present style sheet and the remembered path as they
    // were.
    if (!file.open(QIODevice::ReadOnly)) return false;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    loaded() = file.fileName();
    return true;
}

QString LoadedSkin() { return loaded(); }

int& ApplyOptions() {
    static int options = kApplyMetrics | kApplyFrameSkin | kApplyColors;
    return options;
}

void InitSkin() {
    if (gSkinType != 0 && gSkinType != 1) {
        gSkinType = 2;
        LoadSkin({}, {});
        return;
    }
    const QList<Description> skins = Enumerate(gSkinType);
    bool matched = false;
    // The stored index may no longer fit the folders found now; it is then treated as no match.
    if (gSkinFile >= 0 && gSkinFile < skins.size()) {
        const Description& d = skins[gSkinFile];
        // LoadSkin stands before matched so that it runs for each fitting entry; with two of them,
        // the last that loads stays.
        for (const IniEntry& e : d.entries)
            if (e.colorScheme == gSkinColor && e.fontSize == gSkinFontSize) matched = LoadSkin(d.path, e.iniFile) || matched;
    }
    ApplyOptions() |= kApplyMetrics;
    if (!matched) LoadSkin({}, {});
}

}  // namespace Skins
