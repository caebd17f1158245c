#include "core/mdlStartup.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/clsIniFile.h"
#include "core/LayoutMerge.h"
#include "core/frmSplash.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "core/mdlSoftParm.h"
#include "core/mdlString.h"
#include "core/mdlSysSetting.h"
#include "core/mdlSystemDb.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace mdlSystem {
namespace {

const QString kSysInfo = QStringLiteral("SysInfo");
const QString kDBSet = QStringLiteral("DBSet");

QString programFile(const QString& name) { return App::Path() + u'/' + name; }

// An empty file made writable, as the program keeps its own INI files.
void ensureFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner);
}

QString iniText(const QString& key, const QString& defaultValue) {
    return gIniFile.ReadStringEx(kSysInfo, key, defaultValue).toString();
}

double iniNumber(const QString& key, const QString& defaultValue) { return Vb::Val(iniText(key, defaultValue)); }

int iniWholeNumber(const QString& key, const QString& defaultValue) {
    return Vb::RoundToLong(iniNumber(key, defaultValue));
}

void readSysInfoSection() {
    gTelePhone = iniText(QStringLiteral("TelePhone"), QStringLiteral("400-000-0000"));
    gMobile = iniText(QStringLiteral("Mobile"), QStringLiteral("13800000000"));
    gQQ = iniText(QStringLiteral("QQ"), QStringLiteral("10000"));
    gEmail = QStringLiteral("mailto:") + iniText(QStringLiteral("Email"), QStringLiteral("support@ostrel.example"));
    gURL = iniText(QStringLiteral("URL"), QStringLiteral("https://www.ostrel.example"));
    gURLAdv = iniText(QStringLiteral("URLAdv"), QStringLiteral("https://www.ostrel.example/notice"));
    gRunInfo = iniWholeNumber(QStringLiteral("RunInfo"), QStringLiteral("1"));
    gShowDebug = iniWholeNumber(QStringLiteral("ShowDebug"), QStringLiteral("1"));
    gFirstRun = iniWholeNumber(QStringLiteral("FirstRun"), QStringLiteral("0"));
    gHTProjName = iniWholeNumber(QStringLiteral("HTProjName"), QStringLiteral("0"));
    gAnitCodeMode = iniWholeNumber(QStringLiteral("AnitCodeMode"), QStringLiteral("0"));
    for (size_t i = 0; i < gExternExe.size(); ++i)
        gExternExe[i] = iniText(QStringLiteral("ExternExe") + QString::number(i + 1), QString());
    gLanMul = iniNumber(QStringLiteral("LanMul"), QStringLiteral("0"));
    gLanDebug = iniNumber(QStringLiteral("LanDebug"), QStringLiteral("0"));
    gLanKind = iniNumber(QStringLiteral("LanKind"), QStringLiteral("0"));
}

QString& endNotice() {
    static QString notice;
    return notice;
}

// Runs one step; false when it ended the program.
bool run(const std::function<bool()>& step) { return !step || step(); }
void run(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

StartupSteps StartupSteps::Standard() {
    StartupSteps s;
    s.InitIniInfo = [] { return mdlSystem::InitIniInfo(); };
    s.ReadDbConnSettings = [] { mdlSystem::ReadDbConnSettings(); };
    s.LoadSysSetting = [] { mdlSystem::LoadSysSetting(); };
    s.InitDbSys = [] { return mdlSystem::InitDbSys(); };
    s.SetPosToDB = [] { mdlReg::SetPosToDB(gDbSys.get()); };
    // It ends the program itself when the edition's row cannot be read,
    // with a log line only; the user is told too.
    s.InitSoftParm = [] {
        endNotice() = QStringLiteral("无法读取软件配置信息，程序将退出！");
        mdlSoftParm::InitSoftParm();
        endNotice().clear();
        return true;
    };
    s.DBSysInit = [] { mdlSystem::DBSysInit(); };
    return s;
}

QString StartupEndNotice() { return endNotice(); }

bool InitSysInfo() { return InitSysInfo(StartupSteps::Standard()); }

bool InitSysInfo(const StartupSteps& steps) {
    try {
        gAuditCaption = QStringLiteral("审核");
        gUnAuditCaption = QStringLiteral("反审");
        mdlReg::InitRegPath(QStringLiteral("SOFTWARE\\QzWare\\") + mdlMain::ExeName(), QStringLiteral("Postion"),
                            QStringLiteral("Setting"));
        mdlReg::SetIniFile(programFile(QStringLiteral("Config.ini")));
        if (!run(steps.InitIniInfo)) return false;
        run(steps.ReadDbConnSettings);
        run(steps.LoadSysSetting);
        if (!run(steps.InitDbSys)) return false;
        run(steps.SetPosToDB);
        if (!run(steps.InitSoftParm)) return false;
        run(steps.DBSysInit);
        run(steps.InitGridDispFromDB);
        gLocalIP = mdlMachine::GetLocalIP(QString());
        gComputerName = mdlMachine::GetMachineName();
        gWinUserName = mdlMachine::GetWinUserName();
        gStartTimeText = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("InitSysInfo"), {}, QString(), ErrorInfo::Of(e));
    }
    return true;
}

bool InitIniInfo() {
    const QString path = programFile(QStringLiteral("SysInfo.ini"));
    if (!QFileInfo::exists(path))
        Ui::MsgBox(QStringLiteral("系统文件 SysInfo.ini 丢失,程序将不能正常运行!"), Ui::Buttons::Ok, Ui::Icon::Warning);
    ensureFile(path);
    gIniFile.SpecifyIni(path, true);
    try {
        readSysInfoSection();
    } catch (const std::exception&) {
        RegisterControls();
        EndProgram();
        return false;
    }
    if (gLanMul == 1 && gLanKind == 1) {
        gAuditCaption = QStringLiteral("Audit");
        gUnAuditCaption = QStringLiteral("UnAudit");
    }
    if (gFirstRun == 1) {
        mdlReg::DeleteSettingKey();
        mdlReg::DeletePositionKeys();
        gIniFile.WriteString(kSysInfo, QStringLiteral("FirstRun"), QStringLiteral("0"));
        if (!RegisterControls()) return false;
        Ui::MsgBox(QStringLiteral("系统检测到您这是第一次运行系统，将做一些初始化的操作，请稍后重新启动程序！"),
                   Ui::Buttons::Ok, Ui::Icon::Information);
        EndProgram();
        return false;
    }
    ensureFile(programFile(QStringLiteral("web.ini")));
    return true;
}

void ReadDbConnSettings() {
    gDBSource = gIniFile.ReadStringEx(kDBSet, QStringLiteral("DBSource"), QStringLiteral("127.0.0.1")).toString();
    const auto dbType = Vb::ToLong(gIniFile.ReadStringEx(kDBSet, QStringLiteral("DBType"), 0).toString());
    if (!dbType) throw VbError::TypeMismatch();
    gDBType = *dbType;
    gDBUser = gIniFile.ReadStringEx(kDBSet, QStringLiteral("DBUser"), QStringLiteral("sa")).toString();
    gDBPwd = mdlString::DecodePwd(gIniFile.ReadStringEx(kDBSet, QStringLiteral("DBPwd"), QString()).toString());
    gDBProj = gIniFile.ReadStringEx(kDBSet, QStringLiteral("DBProj"), mdlMain::ExeName() + QStringLiteral("_mgr"))
                  .toString();
}

bool RegisterControls() {
    const int times = gIniFile.ReadInt(kSysInfo, QStringLiteral("RegTimes")) + 1;
    gIniFile.WriteString(kSysInfo, QStringLiteral("RegTimes"), QString::number(times));
    if (times < 2) return true;
    Ui::MsgBox(QStringLiteral("如果您用的是WIN7、WIN8、WIN10操作系统，请鼠标左键选中【强制绿化.bat_64位】，再点击右键【以管理员身份运行】即可!"),
               Ui::Buttons::Ok, Ui::Icon::None);
    EndProgram();
    return false;
}

}  // namespace mdlSystem

namespace mdlMain {

QString ExeName() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QStringLiteral("ostrel") : name;
}

namespace {

// Only blanks: a leading tab still cuts the whole line away.
QString trimBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ') ++from;
    while (to > from && text[to - 1] == u' ') --to;
    return text.mid(from, to - from);
}

}  // namespace

QString GetCmdLineFile(const QString& commandLine) {
    QString text = trimBlanks(commandLine);
    if (const int tab = text.indexOf(u'\t'); tab >= 0) text = text.left(tab);
    if (const int slash = text.indexOf(u'/'); slash >= 0) text = text.left(slash);
    text.remove(u'"');
    return trimBlanks(text);
}

QString GetCmdLineFile() {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) args.removeFirst();
    return GetCmdLineFile(args.join(u' '));
}

Run Start(const StartHooks& hooks) {
    Run run;
    run.Lock = std::make_unique<Os::SingleInstance>(ExeName(), hooks.LockFolder);
    if (!run.Lock->TryLock()) {
        Ui::MsgBox(QStringLiteral("程序") + ExeName() + QStringLiteral(" 已经运行！"), Ui::Buttons::Ok,
                   Ui::Icon::Critical, QStringLiteral("Ostrel图书进销存"));
        run.ExitCode = 1;
        return run;
    }
    if (hooks.InitEditionConstants) hooks.InitEditionConstants();
    auto splash = std::make_unique<frmSplash>();
    splash->show();
    QCoreApplication::processEvents();
    if (!mdlSystem::InitSysInfo(hooks.Steps)) {
        run.ExitCode = 1;
        return run;
    }
    QCoreApplication::processEvents();
    if (hooks.LoadMainWindow) run.MainWindow = hooks.LoadMainWindow();
    splash.reset();
    QCoreApplication::processEvents();
    if (run.MainWindow) run.MainWindow->show();
    QCoreApplication::processEvents();
    if (GetCmdLineFile(hooks.CommandLine).isEmpty() && hooks.ShowWzdFile) hooks.ShowWzdFile();
    return run;
}

namespace {

// The connections are closed before the program ends: left to the static
// destructors, they would outlive the driver registry they belong to.
void releaseConnections() {
    for (auto* link : {&gDbAdo, &gDbMng, &gDbTemp, &gDbLan, &gDbSys}) link->reset();
}

}  // namespace

int SubMain(const StartHooks& hooks) {
    bool endedByUser = false;
    mdlSystem::SetEndProgramHandler([&endedByUser](int exitCode) {
        if (exitCode == 0) {
            // The user ended the program: the run ends the normal way, leaving
            // the event loop when one runs, and releases its lock and connections.
            endedByUser = true;
            QCoreApplication::exit(0);
            return;
        }
        if (const QString notice = mdlSystem::StartupEndNotice(); !notice.isEmpty())
            Ui::MsgBox(notice, Ui::Buttons::Ok, Ui::Icon::Critical);
        releaseConnections();
        std::exit(exitCode);
    });
    Run run = Start(hooks);
    int code = run.ExitCode;
    if (!endedByUser && run.MainWindow) code = QApplication::exec();
    if (endedByUser) code = 0;
    run = {};
    releaseConnections();
    mdlSystem::SetEndProgramHandler({});
    return code;
}

}  // namespace mdlMain
