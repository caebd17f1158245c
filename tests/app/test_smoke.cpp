// Starts the real program offscreen and keeps a picture of its window.
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

// The program under test runs as a child process, so the test can judge it only by its exit code
// and the picture it leaves.
TEST(Smoke, ProgramStartsAndShowsItsWindow) {
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    ASSERT_FALSE(bin.isEmpty());
    const QString shot = QFileInfo(bin).absolutePath() + QStringLiteral("/smoke.png");
    // A picture left by an earlier run would satisfy the checks below even if this run saved none.
    QFile::remove(shot);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), shot);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(bin);
    p.start(bin + QStringLiteral("/ostrel"), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // The exit code means something only once the process has ended, so a timeout stops the test
    // here.
    ASSERT_TRUE(p.waitForFinished(60000)) << "the program did not finish its smoke run";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QImage img(shot);
    ASSERT_FALSE(img.isNull()) << "no screenshot at " << shot.toStdString();
    EXPECT_GT(img.width(), 200);
}
