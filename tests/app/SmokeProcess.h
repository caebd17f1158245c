#pragma once
// Runs the program's smoke run offscreen from its program folder with the
// extra variables; the finished process for the test to read.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <memory>

inline std::unique_ptr<QProcess> RunSmoke(const QString& bin, const QProcessEnvironment& extra) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(extra);
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(bin);
    p->start(bin + QStringLiteral("/ostrel"), {});
    EXPECT_TRUE(p->waitForStarted(10000));
    EXPECT_TRUE(p->waitForFinished(120000)) << "the program did not finish its smoke run";
    return p;
}
