#include "AdminFixture.h"

#include "accounts/AccountHooks.h"
#include "admin/AccountBackup.h"
#include "admin/AdminWindows.h"
#include "admin/dlgBackRestore.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "support/TestModals.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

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

// The saved folders come back with the saved choice: an index at or past
// the end chooses the last folder; -1 the first, after the default backup
// folder has been put on top. Closing keeps the list and the choice.
TEST_P(BackupRestoreTest, TheBackupFoldersComeBackWithTheSavedChoice) {
    const QStringList saved = {QStringLiteral("/srv/a"), QStringLiteral("/srv/b"), QStringLiteral("/srv/c")};
    const struct {
        int index;
        QStringList list;
        QString chosen;
    } cases[] = {{5, saved, saved[2]}, {3, saved, saved[2]}, {1, saved, saved[1]},
                 {-1, QStringList{gDftPathBackup} + saved, gDftPathBackup}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        {
            dlgBackRestore w;
            auto* list = w.findChild<QComboBox*>(QStringLiteral("cmbFilePath"));
            list->addItems(saved);
            mdlReg::SaveComboList(&w, list);
        }
        mdlReg::SaveRegSetting(QStringLiteral("BackFilePathIndex"), c.index);
        dlgBackRestore w;
        w.Init(*gDbAdo, dlgBackRestore::kBackup);
        auto* list = w.findChild<QComboBox*>(QStringLiteral("cmbFilePath"));
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        EXPECT_EQ(shown, c.list);
        EXPECT_EQ(list->currentText(), c.chosen);
    }

    // A browsed folder goes on top and is chosen; the ninth drops off.
    dlgBackRestore w;
    w.Init(*gDbAdo, dlgBackRestore::kBackup);
    auto* list = w.findChild<QComboBox*>(QStringLiteral("cmbFilePath"));
    Ui::PromptScript prompts;
    for (int i = 0; i < 5; ++i) prompts.ThenText(QStringLiteral("/srv/n%1").arg(i));
    prompts.ThenText(QStringLiteral("/SRV/B"));  // listed already, letter case aside
    for (int i = 0; i < 6; ++i) w.findChild<QToolButton*>(QStringLiteral("cmbBrowFilePath"))->click();
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->itemText(0), QStringLiteral("/srv/n4"));
    EXPECT_EQ(list->itemText(7), QStringLiteral("/srv/b"));  // "/srv/c" dropped off
    EXPECT_EQ(list->currentText(), QStringLiteral("/srv/b"));
    w.reject();
    EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("BackFilePathIndex"), -9).toInt(), list->currentIndex());
    dlgBackRestore again;
    again.Init(*gDbAdo, dlgBackRestore::kBackup);
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("cmbFilePath"))->currentText(), QStringLiteral("/srv/b"));
}

// The restore entry asks first; on Yes the set is closed and the active
// child window unloaded before the dialog shows; a restore that did not
// happen leaves the set open again.
TEST_P(BackupRestoreTest, ARestoreUnloadsTheActiveChildWindowFirst) {
    AdminWindows::Register();
    frmMain main;
    auto* other = new QWidget;
    auto* active = new QWidget;
    main.ShowChild(other);
    main.ShowChild(active);
    const QPointer<QWidget> otherChild(other), activeChild(active);
    mdlNav::WindowRequest restore;
    restore.window = QStringLiteral("dlgRestore");
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::No);
        mdlNav::OpenWindow(restore);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("恢复必须关掉当前窗口,是否继续恢复？")});
    }
    EXPECT_TRUE(gDbAdo->IsOpen());
    EXPECT_EQ(main.ActiveChild(), active);

    bool closedBeforeShowing = false;
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Yes);
        TestModals modals;
        modals.On<dlgBackRestore>([&](dlgBackRestore&) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            closedBeforeShowing = !gDbAdo->IsOpen() && activeChild.isNull();
        });
        mdlNav::OpenWindow(restore);
    }
    EXPECT_TRUE(closedBeforeShowing);
    EXPECT_FALSE(otherChild.isNull());
    EXPECT_TRUE(gDbAdo->IsOpen());
}

TEST(BackupFileNameTest, NamesTheSetAndTheTime) {
    EXPECT_EQ(AccountBackup::BackupFileName(QStringLiteral("abc.sys"), QDateTime(QDate(2020, 12, 17), QTime(10, 30, 5))),
              QStringLiteral("abc.sys20201217103005.bak"));
}

OSTREL_ON_EVERY_ENGINE(BackupRestoreTest);

}  // namespace
