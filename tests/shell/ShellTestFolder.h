#pragma once
// A program folder of its own for each shell test: App::Path (with its Log
// folder) and the user's hive point into a temporary folder, and the globals
// that the main window reads start from their values before start-up.
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "platform/os/Registry.h"
#include "platform/ui/Prompt.h"
#include "shell/ShellGlobals.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

class ShellTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.IsValid());
        App::SetPath(Bin());
        App::SetTitle(QStringLiteral("Ostrel图书销售管理"));
        App::SetVersion({3, 7, 2});
        Os::Registry::SetUserFile(folder_.Path(QStringLiteral("registry.ini")));
        mdlReg::ResetStore();
        mdlReg::InitRegPath(QStringLiteral("SOFTWARE\\QzWare\\ostrel"), QStringLiteral("Postion"),
                            QStringLiteral("Setting"));
        gExternExe = {};
        gLanDebug = gLanKind = 0;
        gDBType = 0;
        gShowDebug = 0;
        gSoftID = 59;
        gAppExiting = false;
        gUserName.clear();
        gTelePhone = gQQ = gMobile = gURL = QString();
        gDbAdo.reset();
    }
    void TearDown() override {
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
        App::SetPath({});
    }

    QString Bin() const { return folder_.Bin(); }
    QString ErrorLog() const {
        QFile f(Bin() + QStringLiteral("/Log/ErrorOper.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    int ErrorLogLines() const { return int(ErrorLog().count(u'\n')); }
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        const QString path = Bin() + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    // Unexpected prompts fail the test instead of blocking it.
    Ui::PromptScript prompts{[](const QString& text) { ADD_FAILURE() << "unexpected prompt: " << text.toStdString(); }};

private:
    TestProgramFolder folder_;
};
