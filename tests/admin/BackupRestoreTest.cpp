#include "AdminFixture.h"

#include "accounts/AccountHooks.h"
#include "admin/AccountBackup.h"
#include "admin/AdminWindows.h"
#include "admin/dlgBackRestore.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "support/TestModals.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

class BackupRestoreTest : public AdminTest {};

TEST_P(BackupRestoreTest, ABackupRestoresTheSetTableByTable) {
    const auto before = Contents(*gDbAdo);
    ASSERT_FALSE(before.isEmpty());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("demo.bak"));
    ASSERT_EQ(AccountBackup::Backup(*gDbAdo, file), QString());
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Delete From Sys_Info")));
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Update Sys_Users Set Name='改过'")));

    ASSERT_EQ(AccountBackup::Restore(*gDbAdo, file), QString());
    ASSERT_TRUE(gDbAdo->Open()) << gDbAdo->LastErrorText().toStdString();
    const auto after = Contents(*gDbAdo);
    EXPECT_EQ(after.keys(), before.keys());
    for (const QString& table : before.keys()) EXPECT_EQ(after.value(table), before.value(table)) << table.toStdString();
}

TEST_P(BackupRestoreTest, ADamagedBackupLeavesTheLiveSetUntouched) {
    const auto before = Contents(*gDbAdo);
    const QString good = QDir(folder.path()).filePath(QStringLiteral("good.bak"));
    ASSERT_EQ(AccountBackup::Backup(*gDbAdo, good), QString());
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray half = f.read(f.size() / 2);
    f.close();
    half.replace(100, 200, QByteArray(200, '\x5a'));
    const QString damaged = QDir(folder.path()).filePath(QStringLiteral("damaged.bak"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(half);
    out.close();

    for (const QString& file : {damaged, QDir(folder.path()).filePath(QStringLiteral("missing.bak"))}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_NE(AccountBackup::Restore(*gDbAdo, file), QString());
        if (!gDbAdo->IsOpen()) ASSERT_TRUE(gDbAdo->Open());
        EXPECT_EQ(Contents(*gDbAdo), before);
    }
}

TEST_P(BackupRestoreTest, CompactingReportsItsOutcome) {
    EXPECT_EQ(AccountBackup::Compact(*gDbAdo), QString());
    DbLink closed;
    closed.DbType = GetParam();
    closed.DataSource = QDir(folder.path()).filePath(QStringLiteral("none.sys"));
    closed.DatabaseName = QStringLiteral("no_such_set");
    EXPECT_NE(AccountBackup::Compact(closed), QString());
}

// The chooser's deletion offers the backup through the hook; the dialog
// proposes the set's file name with the time and writes it into the folder.
TEST_P(BackupRestoreTest, TheOfferedBackupLeavesABackupFile) {
    AdminWindows::Register();
    ASSERT_TRUE(mdlSystem::Hooks().OfferBackup);
    TestModals modals;
    QImage shot;
    int drawn = 0;
    modals.On<dlgBackRestore>([&](dlgBackRestore& w) {
        drawn = DrawnPixels(w);
        w.findChild<QPushButton*>(QStringLiteral("cmdBackup"))->click();
    });
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    mdlSystem::Hooks().OfferBackup();
    EXPECT_GT(drawn, 500);
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].endsWith(QStringLiteral("备份成功！"))) << prompts.AskedTexts()[0].toStdString();
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.bak")});
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(AccountBackup::SetName(*gDbAdo))) << files[0].toStdString();
    mdlSystem::Hooks().OfferBackup = nullptr;
}

TEST(BackupFileNameTest, NamesTheSetAndTheTime) {
    EXPECT_EQ(AccountBackup::BackupFileName(QStringLiteral("abc.sys"), QDateTime(QDate(2020, 12, 17), QTime(10, 30, 5))),
              QStringLiteral("abc.sys20201217103005.bak"));
}

OSTREL_ON_EVERY_ENGINE(BackupRestoreTest);

}  // namespace
