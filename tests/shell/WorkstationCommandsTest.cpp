// The external programs of the workstation and the dispatcher's lock command.
#include "ShellTestFolder.h"
#include "core/StartupGlobals.h"
#include "platform/os/Shell.h"
#include "shell/WindowRequest.h"
#include "shell/WorkstationCommands.h"

namespace {

// Records the addresses handed to the shell instead of opening them, so a test can compare what
// would have been opened.
class WorkstationCommandsTest : public ShellTestFolder {
protected:
    void TearDown() override {
        // The table is a global, so entries left in it would reach a later test.
        gExternExe = {};
        ShellTestFolder::TearDown();
    }
    QStringList opened;
    Os::Shell::OpenerScope opener{[this](const QUrl& url) {
        opened << url.toString();
        return true;
    }};
};

TEST_F(WorkstationCommandsTest, AnEntryOpensItsPartBeforeTheBar) {
    gExternExe = {QStringLiteral("https://www.ostrel.example/a|网站"), QStringLiteral("https://www.ostrel.example/b"),
                  QString(), QStringLiteral("/bin/sh|终端"), QString()};
    // Seven ids meet five entries, so some have no entry; these and the empty entries must open
    // nothing.
    for (int id = 1650; id <= 1656; ++id) mdlSystem::OpenExternExe(id);
    EXPECT_EQ(opened, (QStringList{"https://www.ostrel.example/a", "https://www.ostrel.example/b"}));  // no program runs
    EXPECT_TRUE(WorkstationCommands::IsToolCommand(1104));
    EXPECT_FALSE(WorkstationCommands::IsToolCommand(1651));
}

}  // namespace
