// The run-time settings and the working folders they make.
#include "core/StartupTestFolder.h"
#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "platform/os/Host.h"

#include <QFileInfo>

namespace {

// Runs LoadSysSetting() against an ini store and a home folder that belong to one test, then looks
// at the globals, the folders on disk and the error log. Values go into the store with
// SaveRegSetting() before the load, which moves them into the globals. Edition number and company
// name are fixed here because setting names and the working folder's path are built from them.
class SysSettingTest : public StartupTestFolder {
protected:
    void SetUp() override {
        StartupTestFolder::SetUp();
        // The base SetUp() resets the store, so its path and ini file have to be set after it.
        mdlReg::InitRegPath(QStringLiteral("SOFTWARE\\QzWare\\ostrel"), QStringLiteral("Postion"),
                            QStringLiteral("Setting"));
        mdlReg::SetIniFile(Bin() + QStringLiteral("/Config.ini"));
        savedEdition_ = {gSoftID, gSoftCorpName};
        gSoftID = 59;
        gSoftCorpName = QStringLiteral("Ostrel软件");
        // A load that finds no stored path keeps the one in this global, so a path left by an
        // earlier test would take the place of the default.
        gDftPathWork.clear();
        gKeyEnter = 0;
    }
    void TearDown() override {
        gSoftID = savedEdition_.first;
        gSoftCorpName = savedEdition_.second;
        StartupTestFolder::TearDown();
    }
    QString Corp() const { return Home() + QStringLiteral("/Ostrel软件"); }
    QString Work() const { return Corp() + u'/' + App::Title(); }
    static bool IsDir(const QString& path) { return QFileInfo(path).isDir(); }

private:
    std::pair<int, QString> savedEdition_;
};

TEST_F(SysSettingTest, AnEmptyStoreGivesTheDefaultsAndMakesTheWorkingFolders) {
    mdlSystem::LoadSysSetting();
    EXPECT_EQ(gRemindMinutes, 10);
    EXPECT_EQ(gShowSysIcon, 1);
    EXPECT_EQ(gSkinType, Os::Host::Is64BitSystem() ? 2 : 0);
    EXPECT_EQ(gSkinColor, QStringLiteral("Blue"));
    EXPECT_EQ(gSysFontSize, QStringLiteral("NormalSize"));
    EXPECT_EQ(gVisualTheme, 2);
    EXPECT_EQ(gShowIconSize, 1);
    EXPECT_EQ(gAutoLog, 1);
    EXPECT_EQ(gAutoCKTip, 1);
    EXPECT_EQ(gImgBrowMode, 1);
    EXPECT_EQ(gDftPathWork, Work());
    EXPECT_EQ(gDftPathPhoto, Work() + QStringLiteral("/Image"));
    EXPECT_EQ(gDftPathLog, Bin() + QStringLiteral("/Log"));
    EXPECT_EQ(gDftPathRpt, Bin() + QStringLiteral("/Report"));
    // The empty entry stands for the working folder itself.
    for (const char* sub : {"", "/Data", "/Image", "/Price", "/Output", "/Backup"})
        EXPECT_TRUE(IsDir(Work() + QString::fromLatin1(sub))) << sub;
    // The load sets the report path but does not make that folder.
    EXPECT_FALSE(IsDir(Bin() + QStringLiteral("/Report")));
    EXPECT_EQ(ErrorLogLines(), 0);
}

TEST_F(SysSettingTest, StrictAndLenientNumbers) {
    // Bad text has three outcomes: KeyEnter keeps the 3 set here, AutoLog becomes 0, and
    // DftPriceType takes the 2 in front of "2abc".
    gKeyEnter = 3;
    mdlReg::SaveRegSetting("KeyEnter", QStringLiteral("x"));
    mdlReg::SaveRegSetting("AutoLog", QStringLiteral("x"));
    mdlReg::SaveRegSetting("DftPriceType", QStringLiteral("2abc"));
    mdlReg::SaveRegSetting("ImgBrowMode", QStringLiteral("y"));  // after the check: never logged
    mdlSystem::LoadSysSetting();
    EXPECT_EQ(gKeyEnter, 3);
    EXPECT_EQ(gAutoLog, 0);
    EXPECT_EQ(gDftPriceType, 2);
    EXPECT_EQ(ErrorLogLines(), 1);
    EXPECT_TRUE(ErrorLog().contains(QStringLiteral("mdlMain.LoadSysSetting() Err(13)"))) << ErrorLog().toStdString();
}

// With gSoftID 59 the load asks for RemindMinutes59 and ShowRemind59; a flag stored under 12 is
// another edition's and has no effect.
TEST_F(SysSettingTest, ReminderNamesCarryTheEditionNumber) {
    mdlReg::SaveRegSetting("RemindMinutes59", 25);
    mdlReg::SaveRegSetting("ShowRemind59", 1);
    mdlReg::SaveRegSetting("ShowRemindMinutesFlag12", 1);
    mdlSystem::LoadSysSetting();
    EXPECT_EQ(gRemindMinutes, 25);
    EXPECT_EQ(gShowRemind, 1);
    EXPECT_EQ(gShowRemindMinutesFlag, 0);
}

TEST_F(SysSettingTest, AWorkingFolderWhoseParentIsMissingMakesNothingAndLogsOnce) {
    const QString work = Home() + QStringLiteral("/missing/work");
    mdlReg::SaveRegSetting("DftPathWork", work);
    mdlSystem::LoadSysSetting();
    EXPECT_EQ(gDftPathWork, work);
    EXPECT_EQ(gDftPathBackup, work + QStringLiteral("/Backup"));
    EXPECT_FALSE(IsDir(Home() + QStringLiteral("/missing")));
    // One line covers the whole set of folders, not one line for each subfolder.
    EXPECT_EQ(ErrorLogLines(), 1);
}

TEST_F(SysSettingTest, AReloadAfterTheCompanyFolderWentKeepsTheWorkingFolder) {
    const QString elsewhere = Home() + QStringLiteral("/shop");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    mdlReg::SaveRegSetting("DftPathWork", elsewhere);
    mdlSystem::LoadSysSetting();
    ASSERT_TRUE(QDir(Corp()).removeRecursively());
    mdlReg::SaveRegSetting("DftPathWork", QString());  // the store lost it meanwhile
    // The path now survives only in gDftPathWork. This load writes it back to the store and makes
    // the company folder again, although the work lies elsewhere.
    mdlSystem::LoadSysSetting();
    EXPECT_EQ(mdlReg::GetRegSetting("DftPathWork", ""), QVariant(elsewhere));
    EXPECT_EQ(gDftPathWork, elsewhere);
    EXPECT_TRUE(IsDir(Corp()));
}

}  // namespace
