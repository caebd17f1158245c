// The smoke run's commands: each id goes through the dispatcher on the demo
// account set, its window is pictured beside the main picture and closed,
// and a line names the window it opened.
#include "SmokeProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

TEST(Smoke, CommandsOpenTheirWindowsOneAfterAnother) {
    const TestProgramFolder program(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(program.IsValid());
    const QString folder = SmokePictureFolder() + QStringLiteral("/smoke-commands");
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcessEnvironment env;
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), folder + QStringLiteral("/main.png"));
    // A bill, a modal window, a message only, a command without action, and
    // the bill again: the first window was closed, so it opens anew.
    env.insert(QStringLiteral("OSTREL_SMOKE_COMMANDS"), QStringLiteral("1221,1292,1419,1826,1084"));
    const SmokeResult run = RunSmoke(program, env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts).mid(1);
    EXPECT_EQ(lines, QStringList({"1221 dlgOrder", "1292 dlgPwd", "1419 message", "1826 none",
                                  "1084 dlgOrder"}));
    for (const char* id : {"1221", "1292", "1084"}) {
        const QImage shot(folder + u'/' + QString::fromLatin1(id) + QStringLiteral(".png"));
        EXPECT_FALSE(shot.isNull()) << id;
        EXPECT_GT(shot.width(), 100) << id;
    }
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/1826.png")));
}

// The windows of the folders above the dispatcher open through it by their
// commands, not as placeholders.
TEST(Smoke, CommandsReachTheRegisteredWindows) {
    const TestProgramFolder program(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(program.IsValid());
    QProcessEnvironment env;
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), program.Path(QStringLiteral("main.png")));
    env.insert(QStringLiteral("OSTREL_SMOKE_COMMANDS"), QStringLiteral("1246,1303,1249,1293,1294,1247,1266,1077"));
    const SmokeResult run = RunSmoke(program, env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts).mid(1),
              QStringList({"1246 dlgTypeSet", "1303 dlgTypeSetEx", "1249 dlgPerm", "1293 dlgSysLog", "1294 dlgSysInfo",
                           "1247 dlgBackRestore", "1266 dlgSysSet", "1077 frmReport"}));
}
