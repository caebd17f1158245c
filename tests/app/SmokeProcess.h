#pragma once
// Runs the smoke run of the scripted user's program (ostrel_desktop, named by
// OSTREL_DESKTOP) offscreen on a test's own copy of the program folder, with a home of its own and the folder's root as its
// run-time folder (where the single-instance lock lies), so that nothing a
// user's program reads is touched.
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

struct SmokeResult {
    int exitCode = -1;
    QString out, err;
};

inline SmokeResult RunSmoke(const TestProgramFolder& folder, const QProcessEnvironment& extra) {
    const QString bin = folder.Bin();
    const QString home = folder.Path(QStringLiteral("home"));
    QDir().mkpath(home);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.Root());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("OSTREL_REGISTRY_FILE"));
    env.insert(QStringLiteral("OSTREL_BIN_DIR"), bin);
    env.insert(extra);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(bin);
    p.start(qEnvironmentVariable("OSTREL_DESKTOP"), {});
    SmokeResult run;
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

// Where a test keeps its pictures: beside the build's program folder, where a
// developer looks for them.
inline QString SmokePictureFolder() { return QFileInfo(qEnvironmentVariable("OSTREL_BIN_DIR")).absolutePath(); }
