// Starts the real program offscreen as a user would, from a copy of the
// program folder with a home and a run-time folder of its own: the chooser
// opens the demo account set, the administrator logs in, and the main window
// is pictured; or the chooser is cancelled, which ends the program normally.
#include "SmokeProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

SmokeResult RunProgram(const TestProgramFolder& folder, const QString& shot, bool cancelChooser) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), shot);
    if (cancelChooser) env.insert(QStringLiteral("OSTREL_SMOKE_CANCEL"), QStringLiteral("1"));
    return RunSmoke(folder, env);
}

}  // namespace

TEST(Smoke, ProgramStartsAndShowsItsWindow) {
    const TestProgramFolder folder(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(folder.IsValid());
    const QString shot = SmokePictureFolder() + QStringLiteral("/smoke.png");
    QFile::remove(shot);
    const SmokeResult run = RunProgram(folder, shot, false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Ostrel图书销售管理"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("晨光书店"))) << "the demo account set was not opened: " << run.out.toStdString();
    QImage img(shot);
    ASSERT_FALSE(img.isNull()) << "no screenshot at " << shot.toStdString();
    EXPECT_GT(img.width(), 200);
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("ostrel_desktop.lock"))));
}

TEST(Smoke, CancellingTheChooserEndsTheProgramAndReleasesItsLock) {
    const TestProgramFolder folder(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(folder.IsValid());
    const SmokeResult run = RunProgram(folder, folder.Path(QStringLiteral("unused.png")), true);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("smoke run:"))) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("ostrel_desktop.lock"))))
        << "the single-instance lock was left behind";
}
