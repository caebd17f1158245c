// Starts the real program offscreen as a user would, from a copy of the
// program folder with a home and a run-time folder of its own: the chooser
// opens the demo account set, the administrator logs in, and the main window
// is pictured.
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Smoke, ProgramStartsAndShowsItsWindow) {
    const TestProgramFolder folder(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(folder.IsValid());
    const QString bin = folder.Bin();
    const QString home = folder.Path(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    // Kept beside the build's program folder, where a developer looks for it.
    const QString shot = QFileInfo(qEnvironmentVariable("OSTREL_BIN_DIR")).absolutePath() + QStringLiteral("/smoke.png");
    QFile::remove(shot);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), shot);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.Root());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("OSTREL_REGISTRY_FILE"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(bin);
    p.start(bin + QStringLiteral("/ostrel"), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForFinished(120000)) << "the program did not finish its smoke run";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Ostrel图书销售管理"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("晨光书店"))) << "the demo account set was not opened: " << out.toStdString();
    QImage img(shot);
    ASSERT_FALSE(img.isNull()) << "no screenshot at " << shot.toStdString();
    EXPECT_GT(img.width(), 200);
}
