// The start of the program: command line, the order of the start-up steps
// and where they end the program, "SysInfo.ini" and the first run.
#include "core/StartupTestFolder.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/clsIniFile.h"
#include "core/frmSplash.h"
#include "core/mdlSoftParm.h"
#include "core/VbError.h"
#include "core/mdlStartup.h"
#include "core/mdlString.h"
#include "platform/os/Profile.h"
#include "platform/ui/Prompt.h"

#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <utility>

namespace {

// Whichever of tab and slash comes first ends the name, so "a<tab>b/c" and "a/b<tab>c" both give
// "a". Quotes and the blanks around them go, while the blank inside "my set.sys" stays. A line
// that begins with a separator names no file.
TEST(CmdLineFile, CutsAtTabOrSlashAndDropsQuotes) {
    const struct {
        const char* line;
        const char* file;
    } cases[] = {
        {"", ""},
        {"/x", ""},
        {"\tabc", ""},
        {"\"\"", ""},
        {"abc /x", "abc"},
        {"  \"my set.sys\"  ", "my set.sys"},
        {"a\tb/c", "a"},
        {"a/b\tc", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mdlMain::GetCmdLineFile(QString::fromUtf8(c.line)), QString::fromUtf8(c.file)) << c.line;
}

// Tests write a SysInfo.ini into Bin(), call one start-up step or the whole of InitSysInfo(), and
// then look at the globals, the prompts, the log and the file. The two texts are cleared first
// because they are globals: a value from an earlier test would pass for one set by this start.
// Ending the program only raises the counter behind Ends(), so a test can go on after it.
class StartupTest : public StartupTestFolder {
protected:
    void SetUp() override {
        StartupTestFolder::SetUp();
        gAuditCaption.clear();
        gStartTimeText.clear();
    }
    QString SysInfo() const { return Bin() + QStringLiteral("/SysInfo.ini"); }
    // Asks the file through Os::Profile and not the start-up globals, so a check sees what a step
    // wrote back.
    QString Read(const QString& section, const QString& key) const {
        return Os::Profile::ReadString(SysInfo(), section, key);
    }
    // Lives as long as the fixture, so the list of prompts covers the whole test and a size of 1
    // means one prompt in all.
    Ui::PromptScript prompts{[](const QString&) {}};
};

// Every step records itself; one of them fails as the case says.
struct StepCase {
    // The empty name matches no step, so every step succeeds.
    const char* failing;
    bool throws;  // a step that raises instead of ending the program
    // InitSysInfo() is expected to return false. A step that throws is not such a case: the error
    // is logged and the result is still true.
    bool ends;
    const char* ran;
};

class StartupOrderTest : public StartupTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StartupOrderTest, StepsRunInOrderAndStopWhereOneFails) {
    const StepCase& c = GetParam();
    QStringList ran;
    // Makes a step that notes its name before it decides to fail, so the failing step is itself
    // part of the list. The name is captured by value because the parameter is gone once the step
    // has been made; the list and the case outlive the steps and are held by reference.
    auto step = [&](const char* name) {
        return [&ran, &c, name] {
            ran << QString::fromLatin1(name);
            if (qstrcmp(c.failing, name) != 0) return true;
            if (c.throws) throw VbError::TypeMismatch();
            return false;
        };
    };
    // The result is dropped here, so a step of this kind can stop the start only by throwing. That
    // is why the cases for ReadDbConnSettings and DBSysInit set throws.
    auto voidStep = [&](const char* name) { return [s = step(name)] { s(); }; };
    mdlSystem::StartupSteps steps;
    steps.InitIniInfo = step("InitIniInfo");
    steps.ReadDbConnSettings = voidStep("ReadDbConnSettings");
    steps.LoadSysSetting = voidStep("LoadSysSetting");
    steps.InitDbSys = step("InitDbSys");
    steps.SetPosToDB = voidStep("SetPosToDB");
    steps.InitSoftParm = step("InitSoftParm");
    steps.DBSysInit = voidStep("DBSysInit");
    steps.InitGridDispFromDB = voidStep("InitGridDispFromDB");

    EXPECT_EQ(mdlSystem::InitSysInfo(steps), !c.ends);
    EXPECT_EQ(ran.join(u' '), QString::fromLatin1(c.ran));
    // This and the two store checks hold in every case, also when InitIniInfo fails first, so they
    // must not depend on a step having succeeded.
    EXPECT_EQ(gAuditCaption, QStringLiteral("审核"));
    EXPECT_EQ(mdlReg::SettingPath(), QStringLiteral("SOFTWARE\\QzWare\\") + mdlMain::ExeName() + QStringLiteral("\\Setting"));
    EXPECT_TRUE(mdlReg::UsesIni());
    // The start time is written only when all steps have run; an ended or broken start leaves the
    // text empty.
    const bool finished = !c.ends && !c.throws;
    EXPECT_EQ(!gStartTimeText.isEmpty(), finished);
    if (c.throws) {
        EXPECT_EQ(ErrorLogLines(), 1);
        EXPECT_TRUE(ErrorLog().contains(QStringLiteral(" mdlSystemInitSysInfo() Err(13): : "))) << ErrorLog().toStdString();
    } else {
        EXPECT_EQ(ErrorLogLines(), 0);
    }
}

const char* const kAll =
    "InitIniInfo ReadDbConnSettings LoadSysSetting InitDbSys SetPosToDB InitSoftParm DBSysInit InitGridDispFromDB";

// Each step that returns a bool has a case in which it ends the start. Two of the void steps have
// one in which they throw, and the list then stops at the thrower.
INSTANTIATE_TEST_SUITE_P(
    Steps, StartupOrderTest,
    ::testing::Values(StepCase{"", false, false, kAll},
                      StepCase{"InitIniInfo", false, true, "InitIniInfo"},
                      StepCase{"InitDbSys", false, true, "InitIniInfo ReadDbConnSettings LoadSysSetting InitDbSys"},
                      StepCase{"InitSoftParm", false, true,
                               "InitIniInfo ReadDbConnSettings LoadSysSetting InitDbSys SetPosToDB InitSoftParm"},
                      StepCase{"ReadDbConnSettings", true, false, "InitIniInfo ReadDbConnSettings"},
                      StepCase{"DBSysInit", true, false,
                               "InitIniInfo ReadDbConnSettings LoadSysSetting InitDbSys SetPosToDB InitSoftParm "
                               "DBSysInit"}));

TEST_F(StartupTest, StartTimeTextHasLeadingZerosAndA24HourClock) {
    // With no step filled in the start still runs through to the point where the time text is set.
    mdlSystem::InitSysInfo(mdlSystem::StartupSteps{});
    // The pattern wants two digits for month, day and hour, so nine o'clock has to appear as 09,
    // and it leaves no room for a morning or afternoon mark.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")).match(gStartTimeText).hasMatch())
        << gStartTimeText.toStdString();
    EXPECT_FALSE(gComputerName.isEmpty());
}

// No SysInfo.ini is written beforehand. InitIniInfo() warns, creates the file and still returns
// true, so the start goes on with the defaults checked below.
TEST_F(StartupTest, AMissingSysInfoWarnsOnceAndRunsOnEveryDefault) {
    ASSERT_TRUE(mdlSystem::InitIniInfo());
    mdlSystem::ReadDbConnSettings();
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("系统文件 SysInfo.ini 丢失,程序将不能正常运行!")});
    EXPECT_EQ(prompts.Asked().at(0).icon, Ui::Icon::Warning);
    EXPECT_TRUE(QFile::exists(SysInfo()));
    EXPECT_TRUE(QFile::exists(Bin() + QStringLiteral("/web.ini")));
    EXPECT_EQ(gRunInfo, 1);
    EXPECT_EQ(gShowDebug, 1);
    EXPECT_EQ(gDBType, 0);
    EXPECT_EQ(gDBSource, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(gDBUser, QStringLiteral("sa"));
    EXPECT_EQ(gDBPwd, QString());
    // The default database name is made from the program's own name, so it changes with the
    // executable.
    EXPECT_EQ(gDBProj, mdlMain::ExeName() + QStringLiteral("_mgr"));
    EXPECT_TRUE(gEmail.startsWith(QStringLiteral("mailto:")));
    EXPECT_EQ(Ends(), 0);
}

// A key that is present but holds no number is not treated as missing: ShowDebug=x gives 0, where
// an absent key gives 1. RunInfo drops the words after its 0.
TEST_F(StartupTest, SysInfoKeysTakeTheirLeadingNumber) {
    WriteFile("SysInfo.ini", "[SysInfo]\nRunInfo=0 (beside the program)\nShowDebug=x\nExternExe2=calc\n"
                             "Email=help@shop.example\n[DBSet]\nDBType=1\nDBPwd=" +
                                 mdlString::EncodePwd(QStringLiteral("秘密")).toUtf8() + "\nDBProj=shop_mgr\n");
    ASSERT_TRUE(mdlSystem::InitIniInfo());
    mdlSystem::ReadDbConnSettings();
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(gRunInfo, 0);
    EXPECT_EQ(gShowDebug, 0);
    // Key names count from 1 and the array from 0, so ExternExe2 lands in element 1.
    EXPECT_EQ(gExternExe[1], QStringLiteral("calc"));
    EXPECT_EQ(gEmail, QStringLiteral("mailto:help@shop.example"));
    EXPECT_EQ(gDBType, 1);
    // The file holds the output of EncodePwd(); the global holds the plain text again.
    EXPECT_EQ(gDBPwd, QStringLiteral("秘密"));
    EXPECT_EQ(gDBProj, QStringLiteral("shop_mgr"));
}

TEST_F(StartupTest, AuditWordsFollowBothLanguageSwitches) {
    const struct {
        const char* ini;
        const char* audit;
    } cases[] = {{"LanMul=1\nLanKind=0\n", "审核"}, {"LanMul=0\nLanKind=1\n", "审核"}, {"LanMul=1\nLanKind=1\n", "Audit"}};
    // The English words need both switches at 1. The last round follows one with LanMul=0, so
    // "Audit" shows that the words are chosen after InitIniInfo() has read the new file.
    for (const auto& c : cases) {
        WriteFile("SysInfo.ini", QByteArray("[SysInfo]\n") + c.ini);
        mdlSystem::StartupSteps steps;
        steps.InitIniInfo = [] { return mdlSystem::InitIniInfo(); };
        mdlSystem::InitSysInfo(steps);
        EXPECT_EQ(gAuditCaption, QString::fromUtf8(c.audit)) << c.ini;
        EXPECT_EQ(gUnAuditCaption, QString::fromUtf8(c.audit) == QStringLiteral("Audit") ? QStringLiteral("UnAudit")
                                                                                      : QStringLiteral("反审"));
    }
}

// DBType is strict where ShowDebug is lenient: text raises an error in ReadDbConnSettings(), which
// InitSysInfo() logs. The two steps after it are replaced by flags to show that neither is
// reached.
TEST_F(StartupTest, ADbTypeThatIsNoNumberStopsStartUpWithOneLogLine) {
    WriteFile("SysInfo.ini", "[SysInfo]\nRunInfo=0\n[DBSet]\nDBType=abc\n");
    bool loaded = false, opened = false;
    mdlSystem::StartupSteps steps = mdlSystem::StartupSteps::Standard();
    steps.LoadSysSetting = [&] { loaded = true; };
    steps.InitDbSys = [&] { return opened = true; };
    EXPECT_TRUE(mdlSystem::InitSysInfo(steps));  // the main window still loads
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(opened);
    EXPECT_EQ(ErrorLogLines(), 1);
    EXPECT_TRUE(ErrorLog().contains(QStringLiteral("mdlSystemInitSysInfo()")));
    EXPECT_EQ(Ends(), 0);
}

TEST_F(StartupTest, FirstRunClearsTheHiveResetsTheSwitchAndEnds) {
    WriteFile("SysInfo.ini", "[SysInfo]\nFirstRun=1\n");
    // InitIniInfo() is called directly here, without InitSysInfo(), which otherwise sets the path.
    // SettingPath() and PostionPath() below need it.
    mdlReg::InitRegPath(QStringLiteral("SOFTWARE\\QzWare\\ostrel"), QStringLiteral("Postion"), QStringLiteral("Setting"));
    Os::Registry hive = Hive();
    // Both keys get a value first, since a key that never existed would also pass the checks for a
    // cleared hive. The second value sits in a subkey, so clearing has to reach below the top
    // level.
    hive.SetDword(mdlReg::SettingPath(), "KeyEnter", 2);
    hive.SetDword(mdlReg::PostionPath() + QStringLiteral("\\frmMain"), "Left", 1);
    EXPECT_FALSE(mdlSystem::InitIniInfo());
    EXPECT_EQ(Ends(), 1);
    EXPECT_FALSE(hive.KeyExists(mdlReg::SettingPath()));
    EXPECT_FALSE(hive.KeyExists(mdlReg::PostionPath()));
    EXPECT_EQ(Read("SysInfo", "FirstRun"), QStringLiteral("0"));
    EXPECT_EQ(Read("SysInfo", "RegTimes"), QStringLiteral("1"));
    EXPECT_EQ(prompts.AskedTexts(),
              QStringList{QStringLiteral("系统检测到您这是第一次运行系统，将做一些初始化的操作，请稍后重新启动程序！")});
    // A start with a missing SysInfo.ini does make web.ini; the first run ends before that point.
    EXPECT_FALSE(QFile::exists(Bin() + QStringLiteral("/web.ini")));
}

// RegTimes=1 means one registration has already been counted. The count goes to 2, the switch is
// still reset, and the other message takes the place of the first-run text.
TEST_F(StartupTest, ASecondRegistrationEndsBeforeTheFirstRunMessage) {
    WriteFile("SysInfo.ini", "[SysInfo]\nFirstRun=1\nRegTimes=1\n");
    EXPECT_FALSE(mdlSystem::InitIniInfo());
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(Read("SysInfo", "FirstRun"), QStringLiteral("0"));
    EXPECT_EQ(Read("SysInfo", "RegTimes"), QStringLiteral("2"));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith(QStringLiteral("如果您用的是WIN7")));
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::None);
}

TEST_F(StartupTest, AnUnreadableSysInfoRunsTheRegistrationAndEndsWithoutALogLine) {
    WriteFile("SysInfo.ini", "[SysInfo]\nRunInfo=1E+20\nRegTimes=0\n");  // beyond a whole number
    // The value that does not fit is dealt with inside InitIniInfo(): it comes back as false and
    // not as an exception, so InitSysInfo() would have nothing to log.
    EXPECT_FALSE(mdlSystem::InitIniInfo());
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(Read("SysInfo", "RegTimes"), QStringLiteral("1"));
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(ErrorLogLines(), 0);
}

TEST_F(StartupTest, AMissingEditionRowEndsWithANoticeForTheUser) {
    // Without a system database the edition's row cannot be read.
    gDbSys.reset();
    const int edition = std::exchange(gSoftID, 59);
    QString notice;
    // Replaces the counting handler of the base class. The notice has to be fetched inside the
    // handler, because it is empty again once the end has been handled, as the last check shows.
    mdlSystem::SetEndProgramHandler([&](int) { notice = mdlSystem::StartupEndNotice(); });
    mdlSystem::StartupSteps::Standard().InitSoftParm();
    EXPECT_EQ(notice, QStringLiteral("无法读取软件配置信息，程序将退出！"));
    EXPECT_EQ(ErrorLogLines(), 1);
    EXPECT_TRUE(mdlSystem::StartupEndNotice().isEmpty());
    // This fixture does not restore the edition number. The checks above are EXPECTs, which do not
    // leave the test, so this line is reached even when one fails.
    gSoftID = edition;
}

TEST(Splash, ShowsTitleStatusAndVersionAndBreaksAWideTitle) {
    mdlSoftParm::InitEditionConstants();
    App::SetVersion({2, 3, 4});
    frmSplash splash;
    // The sizes are whole-number divisions: 8616 / 15 gives 574 and 5616 / 15 gives 374.
    EXPECT_EQ(splash.size(), QSize(8616 / 15, 5616 / 15));
    EXPECT_EQ(splash.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("版本：2.3.4"));
    EXPECT_EQ(splash.findChild<QLabel*>("lblStatus")->text(), QStringLiteral("系统正在初始化，请稍候..."));
    // The version belongs to the program and not to the splash window, so it is put back for later
    // tests.
    App::SetVersion({});

    // Sizes in pixels keep the measured widths apart from the screen's resolution. At 4 pixels the
    // title fits and gets 24 points; at 30 it is too wide and drops to 16.
    QFont small;
    small.setPixelSize(4);
    const auto narrow = frmSplash::LayoutTitle(QFontMetrics(small));
    EXPECT_EQ(narrow.Text, App::Title());
    EXPECT_EQ(narrow.PointSize, 24);
    QFont big;
    big.setPixelSize(30);
    const QFontMetrics bigMetrics(big);
    const auto wide = frmSplash::LayoutTitle(bigMetrics);
    EXPECT_EQ(wide.PointSize, 16);
    // The company name is narrower than the edition's title: a negative
    // number of blanks keeps the one-line title.
    ASSERT_LT(bigMetrics.horizontalAdvance(gSoftCorpName), bigMetrics.horizontalAdvance(gSoftTitle));
    EXPECT_EQ(wide.Text, App::Title());
}

// The entry procedure up to the shown main window.
class EntryTest : public StartupTest {
protected:
    // Gives a start with the lock in the test's own folder, no start-up steps and a plain widget
    // as main window. Each test changes just the hook it is about. The lambdas count in members of
    // the fixture, so they stay valid after this method returns.
    mdlMain::StartHooks Hooks() {
        mdlMain::StartHooks h;
        h.LockFolder = Bin();
        h.Steps = mdlSystem::StartupSteps{};
        h.LoadMainWindow = [this] {
            ++windows;
            auto w = std::make_unique<QWidget>();
            w->setObjectName(QStringLiteral("frmMain"));
            return w;
        };
        h.ShowWzdFile = [this] { ++choosers; };
        return h;
    }
    int windows = 0, choosers = 0;
};

TEST_F(EntryTest, ASecondInstanceIsRefused) {
    // Same name and folder as in Hooks(), so this object holds the very lock that Start() asks
    // for.
    Os::SingleInstance first(mdlMain::ExeName(), Bin());
    ASSERT_TRUE(first.TryLock());
    mdlMain::StartHooks hooks = Hooks();
    int editions = 0;
    hooks.InitEditionConstants = [&] { ++editions; };
    mdlMain::Run run = mdlMain::Start(hooks);
    EXPECT_FALSE(run.MainWindow);
    EXPECT_NE(run.ExitCode, 0);
    // The refusal comes before the edition constants are set.
    EXPECT_EQ(editions, 0);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, QStringLiteral("程序") + mdlMain::ExeName() + QStringLiteral(" 已经运行！"));
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Ostrel图书进销存"));
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Critical);
}

TEST_F(EntryTest, TheChooserOpensOnlyForAnEmptyCommandLine) {
    mdlMain::StartHooks hooks = Hooks();
    hooks.CommandLine = QStringLiteral("abc /x");
    mdlMain::Run run = mdlMain::Start(hooks);
    ASSERT_TRUE(run.MainWindow);
    EXPECT_TRUE(run.MainWindow->isVisible());
    EXPECT_EQ(choosers, 0);
    // Gives up the first run's window and lock; the second start needs the same lock.
    run = {};
    // What counts is the file name and not the whole line: "/quiet" is cut at its leading slash,
    // nothing is left, and the chooser opens.
    hooks.CommandLine = QStringLiteral("/quiet");
    run = mdlMain::Start(hooks);
    EXPECT_EQ(choosers, 1);
    EXPECT_TRUE(run.Lock->IsLocked());
}

TEST_F(EntryTest, ClosingTheChooserEndsTheRunNormallyAndReleasesTheLock) {
    mdlMain::StartHooks hooks = Hooks();
    hooks.ShowWzdFile = [this] {
        ++choosers;
        mdlSystem::EndProgram(0);
    };
    // SubMain() has to return by itself here, with the code given to EndProgram(), although nobody
    // closes the main window.
    EXPECT_EQ(mdlMain::SubMain(hooks), 0);
    EXPECT_EQ(choosers, 1);
    EXPECT_FALSE(QFileInfo::exists(Bin() + u'/' + mdlMain::ExeName() + QStringLiteral(".lock")));
    Os::SingleInstance next(mdlMain::ExeName(), Bin());
    EXPECT_TRUE(next.TryLock());
}

TEST_F(EntryTest, AStepThatEndsTheProgramLeavesNoMainWindow) {
    mdlMain::StartHooks hooks = Hooks();
    // A step that returns false keeps LoadMainWindow from being called at all; after a step that
    // throws, the main window is still loaded.
    hooks.Steps.InitDbSys = [] { return false; };
    mdlMain::Run run = mdlMain::Start(hooks);
    EXPECT_FALSE(run.MainWindow);
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(choosers, 0);
}

}  // namespace
