#pragma once
// A program folder of its own for start-up tests: App::Path, the user's
// hive file and the home folder point into a temporary folder, the store is
// back in its state before start-up, and ending the program is recorded.
#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "core/mdlSystemDb.h"
#include "platform/os/Registry.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

class StartupTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.IsValid());
        QDir().mkpath(Home());
        App::SetPath(Bin());
        Os::Registry::SetUserFile(folder_.Path(QStringLiteral("registry.ini")));
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", Home().toUtf8());
        mdlReg::ResetStore();
        mdlSystem::SetEndProgramHandler([this](int) { ++ends_; });
    }
    void TearDown() override {
        mdlSystem::SetEndProgramHandler({});
        mdlReg::ResetStore();
        qputenv("HOME", oldHome_);
        Os::Registry::SetUserFile({});
        App::SetPath({});
    }

    QString Bin() const { return folder_.Bin(); }
    QString Home() const { return folder_.Path(QStringLiteral("home")); }
    Os::Registry Hive() const { return Os::Registry::User(); }
    QString ErrorLog() const {
        QFile f(Bin() + QStringLiteral("/Log/ErrorOper.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    int ErrorLogLines() const { return int(ErrorLog().count(QStringLiteral("\r\n"))); }
    void WriteFile(const QString& name, const QByteArray& text) const {
        QFile f(Bin() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    int Ends() const { return ends_; }

private:
    TestProgramFolder folder_;
    QByteArray oldHome_;
    int ends_ = 0;
};
