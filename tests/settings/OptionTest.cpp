// The appearance options and the start-up skin: the shipped skins listed,
// the theme applied on opening, Apply restyling the open windows and
// writing the appearance settings, Cancel keeping them.
#include "../shell/ShellTestFolder.h"
#include "core/mdlSysSetting.h"
#include "settings/SkinFramework.h"
#include "settings/frmOption.h"
#include "shell/frmMain.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The texts in list order, so a comparison checks the order as well as the content.
QStringList Items(const QComboBox& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
    return out;
}

// Gives each test a program folder with the shipped skins in it and a frame for the dialog to
// restyle.
class OptionTest : public ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        // The shipped skins, into this test's program folder.
        const QString source = TestDb::SourceDir() + QStringLiteral("/Skin");
        // The path below the source folder is kept, as the skin's name is its subfolder:
        // Ostrel/Silver-NormalSize.qss lands in Bin()/Skin/Ostrel. QFile::copy creates no folders,
        // hence the mkpath before it.
        for (QDirIterator it(source, {QStringLiteral("*.qss")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            const QString target = Bin() + QStringLiteral("/Skin/") + QDir(source).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).path());
            ASSERT_TRUE(QFile::copy(file, target));
        }
        mdlSystem::LoadSysSetting();
    }
    // A skin is a style sheet of the application, which outlives the fixture. Left loaded, it
    // would colour the windows of the next test.
    void TearDown() override {
        Skins::LoadSkin({}, {});
        ShellTestFolder::TearDown();
    }
    // Finds a control by its object name and type; findChild gives null when either does not
    // match.
    template <class W>
    static W* Get(QWidget& w, const char* name) { return w.findChild<W*>(QString::fromLatin1(name)); }
    // Taking QAbstractButton lets one helper press radio buttons and push buttons alike. click()
    // runs the connected slots before it returns, so the result can be checked on the next line.
    static void Click(QWidget& w, const char* name) { Get<QAbstractButton>(w, name)->click(); }
    // "none" marks a setting that was never written, which an empty text or "0" would not.
    QString Setting(const char* name) {
        return mdlReg::GetRegSetting(QString::fromLatin1(name), QStringLiteral("none")).toString();
    }
    frmMain main;
};

TEST_F(OptionTest, OpensOnTheSavedChoicesAndAppliesTheSavedThemeAtOnce) {
    mdlReg::SaveRegSetting(QStringLiteral("SkinType"), 0);
    mdlReg::SaveRegSetting(QStringLiteral("SkinFile"), 1);
    mdlReg::SaveRegSetting(QStringLiteral("VisualTheme"), 4);
    mdlReg::SaveRegSetting(QStringLiteral("SysFontSize"), QStringLiteral("Huge"));
    // SetUp loaded the settings before these four were saved, so they are loaded once more for the
    // dialog to open on them.
    mdlSystem::LoadSysSetting();
    frmOption dlg(&main);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("界面方案"));
    EXPECT_EQ(main.CmdBars().VisualTheme(), Bars::Theme::Whidbey);
    EXPECT_TRUE(Get<QRadioButton>(dlg, "optLocalSkins")->isChecked());
    auto* skins = Get<QListWidget>(dlg, "lstSkins");
    ASSERT_EQ(skins->count(), 2);
    EXPECT_EQ(skins->item(1)->text(), QStringLiteral("Ostrel"));
    EXPECT_EQ(skins->currentRow(), 1);
    // Both lists belong to the selected skin: Ostrel comes in two colours and one font size.
    EXPECT_EQ(Items(*Get<QComboBox>(dlg, "cboColorScheme")), QStringList({"Blue", "Silver"}));
    EXPECT_EQ(Items(*Get<QComboBox>(dlg, "cboFontSize")), QStringList({"NormalSize"}));
    // This is the program's own font size, not the skin's in cboFontSize. The saved "Huge" is not
    // in its list, so no entry is selected.
    EXPECT_EQ(Get<QComboBox>(dlg, "cmbFontSize")->currentIndex(), -1);
    Click(dlg, "cmdCancel");
    // Cancel does not take back a theme that was already applied.
    EXPECT_EQ(main.CmdBars().VisualTheme(), Bars::Theme::Whidbey);
    EXPECT_TRUE(Skins::LoadedSkin().isEmpty());  // choosing alone changes nothing on screen
}

TEST_F(OptionTest, ApplyRestylesTheOpenWindowsAndWritesTheSettings) {
    QWidget open;
    open.resize(80, 40);
    open.show();
    // The middle of an 80 x 40 window that has nothing to do with the dialog, taken again after
    // Apply to see the skin reach it.
    const QColor before = open.grab().toImage().pixelColor(40, 20);
    frmOption dlg(&main);
    Click(dlg, "optLocalSkins");
    Get<QListWidget>(dlg, "lstSkins")->setCurrentRow(1);
    // Index 1 of Blue and Silver. Together with the only font size it makes the file name
    // Silver-NormalSize.qss expected below.
    Get<QComboBox>(dlg, "cboColorScheme")->setCurrentIndex(1);
    Get<QComboBox>(dlg, "cmbFontSize")->setCurrentIndex(2);
    Click(dlg, "optCommandBarTheme_1");
    EXPECT_EQ(main.CmdBars().VisualTheme(), Bars::Theme::OfficeXP);  // themes act on click
    Click(dlg, "cmdApply");
    EXPECT_TRUE(Skins::LoadedSkin().endsWith(QStringLiteral("Ostrel/Silver-NormalSize.qss")));
    // Lets the pending style and paint events run before the second picture is taken.
    QCoreApplication::processEvents();
    EXPECT_EQ(open.grab().toImage().pixelColor(40, 20), QColor(0xe9, 0xea, 0xec));
    // Without this the colour check above would also pass for a window that had the skin's colour
    // from the start.
    EXPECT_NE(before, QColor(0xe9, 0xea, 0xec));
    const std::pair<const char*, const char*> saved[] = {
        {"SkinType", "0"},        {"SkinFile", "1"},    {"SkinColor", "Silver"},     {"SkinFontSize", "NormalSize"},
        {"SysFontSize", "LargeSize"}, {"SkinOption0", "1"}, {"SkinSaveToolBar", "0"}, {"VisualTheme", "1"},
    };
    for (auto [name, value] : saved) EXPECT_EQ(Setting(name), QString::fromLatin1(value)) << name;
    EXPECT_EQ(gSkinColor, QStringLiteral("Silver"));
    // No skin: OK removes it and keeps the choice for the next start.
    Click(dlg, "optSkinType");
    // OK saves as Apply does. The type it writes, 2, is the one that loads nothing in the start-up
    // cases below.
    Click(dlg, "cmdOK");
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(Setting("SkinType"), QStringLiteral("2"));
}

TEST_F(OptionTest, CancelKeepsTheSettings) {
    frmOption dlg(&main);
    Click(dlg, "optLocalSkins");
    Get<QListWidget>(dlg, "lstSkins")->setCurrentRow(0);
    Click(dlg, "cmdCancel");
    // All of them still "none" means that nothing was written, not merely that the old values were
    // written back.
    for (const char* name : {"SkinType", "SkinFile", "SkinColor", "SysFontSize", "VisualTheme"})
        EXPECT_EQ(Setting(name), QStringLiteral("none")) << name;
    EXPECT_TRUE(Skins::LoadedSkin().isEmpty());
}

TEST_F(OptionTest, StartUpLoadsTheSavedEntryOrNone) {
    // Type 0 takes a local skin, file is its place in the list (0 Classic, 1 Ostrel), and colour
    // and size form the file name. An empty last column means no skin is loaded.
    const struct {
        int type, file;
        const char* color;
        const char* size;
        const char* loaded;
    } cases[] = {
        {0, 1, "Blue", "NormalSize", "Ostrel/Blue-NormalSize.qss"},
        {0, 1, "Blue", "LargeSize", ""},  // no entry of that font size
        {0, 0, "Green", "NormalSize", "Classic/Green-NormalSize.qss"},
        {0, 1, "blue", "NormalSize", ""},  // names compare exactly
        {0, 5, "Blue", "NormalSize", ""},  // beyond the list
        {2, 1, "Blue", "NormalSize", ""},
    };
    // The order matters: a row that loads nothing follows one that loaded a skin, so InitSkin must
    // also remove the earlier style sheet.
    for (const auto& c : cases) {
        gSkinType = c.type;
        gSkinFile = c.file;
        gSkinColor = QString::fromLatin1(c.color);
        gSkinFontSize = QString::fromLatin1(c.size);
        Skins::InitSkin();
        const QString loaded = Skins::LoadedSkin();
        if (*c.loaded) EXPECT_TRUE(loaded.endsWith(QString::fromLatin1(c.loaded))) << loaded.toStdString();
        else EXPECT_TRUE(loaded.isEmpty() && qApp->styleSheet().isEmpty()) << loaded.toStdString();
    }
    // An empty skin folder lists nothing.
    QDir(Bin() + QStringLiteral("/Skin")).removeRecursively();
    // The whole folder is gone here, and the list is still just empty.
    EXPECT_TRUE(Skins::Enumerate(0).isEmpty());
}

TEST_F(OptionTest, Picture) {
    // The globals are set directly, without saved settings, so that the picture shows the dialog
    // with a local skin selected.
    gSkinType = 0;
    gSkinFile = 1;
    frmOption dlg(&main);
    dlg.show();
    QCoreApplication::processEvents();
    const QImage shot = dlg.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmOption.png")));
}

}  // namespace
