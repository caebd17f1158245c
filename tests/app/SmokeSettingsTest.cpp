// The system options dialog through the dispatcher's command in a smoke
// run on the demo account set.
#include "SmokeProcess.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

// Starts the scripted user's program with the single command 1266 and checks that it exits
// normally, reports dlgSysSet as the window opened and leaves a picture of it.
TEST(Smoke, SystemOptionsOpenFromTheDispatcher) {
    const TestProgramFolder program(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(program.IsValid());
    const QString folder = SmokePictureFolder() + QStringLiteral("/smoke-settings");
    // A picture from an earlier run would otherwise satisfy the last check.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcessEnvironment env;
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), folder + QStringLiteral("/main.png"));
    env.insert(QStringLiteral("OSTREL_SMOKE_COMMANDS"), QStringLiteral("1266"));
    const SmokeResult run = RunSmoke(program, env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts).mid(1), QStringList({"1266 dlgSysSet"}));
    // A missing or unreadable picture loads as a null image of width 0, so it fails here too.
    EXPECT_GT(QImage(folder + QStringLiteral("/1266.png")).width(), 100);
}
