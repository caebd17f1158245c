// Starts the real program offscreen as a user would: the chooser opens the
// demo account set, the administrator logs in, and the main window is pictured.
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Smoke, ProgramStartsAndShowsItsWindow) {
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    ASSERT_FALSE(bin.isEmpty());
    const QString shot = QFileInfo(bin).absolutePath() + QStringLiteral("/smoke.png");
    QFile::remove(shot);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("OSTREL_SMOKE_SCREENSHOT"), shot);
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
