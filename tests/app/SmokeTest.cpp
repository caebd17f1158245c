// Starts the real program offscreen as a user would: the chooser opens the
// demo account set, the administrator logs in, and the main window is
// pictured; or the chooser is cancelled, which ends the program normally.
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

// Runs the program in its folder with the smoke driver and a runtime folder
// of its own (where the single-instance lock lies).
ProgramRun RunProgram(const QString& shot, const QString& runtimeFolder, bool cancelChooser) {
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), shot);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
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
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    ASSERT_FALSE(bin.isEmpty());
    const QString shot = QFileInfo(bin).absolutePath() + QStringLiteral("/smoke.png");
    QFile::remove(shot);
    QTemporaryDir runtime;
    const ProgramRun run = RunProgram(shot, runtime.path(), false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Ostrel图书销售管理"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("晨光书店"))) << "the demo account set was not opened: " << run.out.toStdString();
    QImage img(shot);
    ASSERT_FALSE(img.isNull()) << "no screenshot at " << shot.toStdString();
    EXPECT_GT(img.width(), 200);
    EXPECT_FALSE(QFileInfo::exists(runtime.filePath(QStringLiteral("ostrel.lock"))));
}

TEST(Smoke, CancellingTheChooserEndsTheProgramAndReleasesItsLock) {
    ASSERT_FALSE(qEnvironmentVariable("OSTREL_BIN_DIR").isEmpty());
    QTemporaryDir runtime;
    const ProgramRun run = RunProgram(runtime.filePath(QStringLiteral("unused.png")), runtime.path(), true);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("smoke run:"))) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(runtime.filePath(QStringLiteral("ostrel.lock"))))
        << "the single-instance lock was left behind";
}
