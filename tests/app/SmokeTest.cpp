// Starts the real program offscreen as a user would, from a copy of the
// program folder with a home and a run-time folder of its own: the chooser
// opens the demo account set, the administrator logs in, and the main window
// is pictured; or the chooser is cancelled, which ends the program normally.
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

// Runs the program from the folder's copy of the program folder with the
// smoke driver, a home of its own and the folder's root as its run-time
// folder (where the single-instance lock lies).
ProgramRun RunProgram(const TestProgramFolder& folder, const QString& shot, bool cancelChooser) {
    const QString bin = folder.Bin();
    const QString home = folder.Path(QStringLiteral("home"));
    QDir().mkpath(home);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), shot);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.Root());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("OSTREL_REGISTRY_FILE"));
    if (cancelChooser) env.insert(QStringLiteral("OSTREL_SMOKE_CANCEL"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(bin);
    p.start(bin + QStringLiteral("/ostrel"), {});
    ProgramRun run;
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << "the program did not start";
        return run;
    }
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "the program did not finish its smoke run";
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

}  // namespace

TEST(Smoke, ProgramStartsAndShowsItsWindow) {
    const TestProgramFolder folder(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(folder.IsValid());
    // Kept beside the build's program folder, where a developer looks for it.
    const QString shot = QFileInfo(qEnvironmentVariable("OSTREL_BIN_DIR")).absolutePath() + QStringLiteral("/smoke.png");
    QFile::remove(shot);
    const ProgramRun run = RunProgram(folder, shot, false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Ostrel图书销售管理"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("晨光书店"))) << "the demo account set was not opened: " << run.out.toStdString();
    QImage img(shot);
    ASSERT_FALSE(img.isNull()) << "no screenshot at " << shot.toStdString();
    EXPECT_GT(img.width(), 200);
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("ostrel.lock"))));
}

TEST(Smoke, CancellingTheChooserEndsTheProgramAndReleasesItsLock) {
    const TestProgramFolder folder(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(folder.IsValid());
    const ProgramRun run = RunProgram(folder, folder.Path(QStringLiteral("unused.png")), true);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("smoke run:"))) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("ostrel.lock"))))
        << "the single-instance lock was left behind";
}
