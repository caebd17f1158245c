#pragma once
// Skins of the program: Qt style sheets laid over the whole application,
// so that every open window is restyled at once. A skin is a folder; each
// of its style sheets, named "<colour scheme>-<font size>.qss", is one of
// its entries. Local skins are the folders under "Skin" in the program
// folder; system skins those under the desktop's shared "ostrel/Skin"
// folders, searched with their sub-folders.
#include <QList>
#include <QString>
#include <QStringList>

class frmMain;

namespace Skins {

struct IniEntry {
    QString colorScheme;
    QString fontSize;
    QString iniFile;  // the style sheet's file name
};

struct Description {
    QString name;
    QString path;
    QList<IniEntry> entries;
};

// Option bits, kept as the settings store has them.
constexpr int kApplyMetrics = 1, kApplyFrameSkin = 2, kApplyColors = 4;

QString LocalFolder();
QStringList SystemFolders();
// In name order; a folder without skins, or missing, gives an empty list.
QList<Description> EnumerateSkinDirectory(const QString& folder, bool subFolders);
QList<Description> Enumerate(int skinType);
// Lays the style sheet over the application; two empty texts remove the
// skin. False (nothing changed) when the file cannot be read.
bool LoadSkin(const QString& path, const QString& iniFile);
// The file of the skin laid over the application, empty for none.
QString LoadedSkin();
int& ApplyOptions();

// Start-up: the saved skin, colour scheme and font size (gSkinType,
// gSkinFile, gSkinColor, gSkinFontSize); no skin when nothing matches.
void InitSkin();

}  // namespace Skins
