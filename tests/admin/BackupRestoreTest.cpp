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
#include "support/TestProgramFolder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// A restore compares the backup with the template of account sets: the
// program folder here holds the shipped one.
class BackupRestoreTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(program.Bin() + QStringLiteral("/Data")));
        ASSERT_TRUE(QFile::copy(TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")),
                                program.Bin() + QStringLiteral("/Data/tmpqz.sys")));
        App::SetPath(program.Bin());
    }
    void TearDown() override {
        App::SetPath({});
        AdminTest::TearDown();
    }
    // The files beside a SQLite set other than the set itself (copies left behind).
    QStringList filesBesideTheSet() const {
        if (GetParam() != DbEngine::SQLite) return {};
        const QFileInfo live(gDbAdo->DataSource);
        QStringList files = live.dir().entryList(QDir::Files);
        files.removeAll(live.fileName());
        return files;
    }
    TestProgramFolder program;
};

TEST_P(BackupRestoreTest, ABackupRestoresTheSetTableByTable) {
    const auto before = Contents(*gDbAdo);
    ASSERT_FALSE(before.isEmpty());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("demo.bak"));
    ASSERT_EQ(AccountBackup::Backup(*gDbAdo, file), QString());
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Delete From Sys_Info")));
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Update Sys_Users Set Name='改过'")));

    ASSERT_EQ(AccountBackup::Restore(*gDbAdo, file), QString());
    ASSERT_TRUE(gDbAdo->IsOpen() || gDbAdo->Open()) << gDbAdo->LastErrorText().toStdString();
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

// Intact files that are no account set: a goods library (SQLite), a server
// backup of a database with one table. Each is refused with the reason and
// the set stays as it was, with no copy or staged set left behind.
TEST_P(BackupRestoreTest, ABackupThatIsNoAccountSetIsRefused) {
    const auto before = Contents(*gDbAdo);
    const auto systemBefore = Contents(*gDbSys);
    const QStringList besideBefore = filesBesideTheSet();
    const QString file = GetParam() == DbEngine::SQLite
                             ? TestFolders::Shipped(QStringLiteral("Data/qzMtl.mtl"))
                             : TestDb::SourceDir() + QStringLiteral("/tests/accounts/fixtures/not_a_set.bak");
    const QString reason = AccountBackup::Restore(*gDbAdo, file);
    EXPECT_TRUE(reason.contains(QStringLiteral("备份文件不是帐套的备份：没有帐套的版本标记（Sys_DBInfo）")))
        << reason.toStdString();
    if (!gDbAdo->IsOpen()) ASSERT_TRUE(gDbAdo->Open());
    EXPECT_EQ(Contents(*gDbAdo), before);
    EXPECT_EQ(Contents(*gDbSys), systemBefore);
    EXPECT_EQ(filesBesideTheSet(), besideBefore);
    if (GetParam() == DbEngine::PostgreSQL) {
        const QString mine = gDbAdo->DatabaseName.toLower().left(40) + u'_';
        const RecordsetPtr names = gDbAdo->OpenRecordset(QStringLiteral("Select datname From pg_database"));
        ASSERT_TRUE(names);
        for (; !names->IsEOF(); names->MoveNext())
            EXPECT_FALSE(names->Value(0).toString().startsWith(mine)) << names->Value(0).toString().toStdString();
    }
}

// A set that lacks a table of the template is refused too; a successful
// restore opens the restored set and drops the copy of the one it replaced.
TEST_P(BackupRestoreTest, ARestoreOpensTheRestoredSetAndKeepsNoCopy) {
    const QString full = QDir(folder.path()).filePath(QStringLiteral("full.bak"));
    ASSERT_EQ(AccountBackup::Backup(*gDbAdo, full), QString());
    const QStringList besideBefore = filesBesideTheSet();
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Drop Table Sys_Info")));
    const QString partial = QDir(folder.path()).filePath(QStringLiteral("partial.bak"));
    ASSERT_EQ(AccountBackup::Backup(*gDbAdo, partial), QString());
    const QString reason = AccountBackup::Restore(*gDbAdo, partial);
    EXPECT_TRUE(reason.contains(QStringLiteral("缺少数据表 Sys_Info"))) << reason.toStdString();
    if (!gDbAdo->IsOpen()) ASSERT_TRUE(gDbAdo->Open());

    ASSERT_EQ(AccountBackup::Restore(*gDbAdo, full), QString());
    EXPECT_TRUE(gDbAdo->IsOpen());
    EXPECT_TRUE(gDbAdo->TableExists(QStringLiteral("Sys_Info")));
    EXPECT_EQ(filesBesideTheSet(), besideBefore);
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

// The kind of database is the open set's engine, by its name.
TEST_P(BackupRestoreTest, TheDialogNamesTheEngineOfTheSet) {
    dlgBackRestore w;
    w.Init(*gDbAdo, dlgBackRestore::kBackup);
    QStringList names;
    QString chosen;
    for (int i = 0; i < 2; ++i) {
        auto* option = w.findChild<QRadioButton*>(QStringLiteral("optDbType%1").arg(i));
        ASSERT_TRUE(option);
        names << option->text().remove(u'&');
        if (option->isChecked()) chosen = option->text().remove(u'&');
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("1.SQLite"), QStringLiteral("2.PostgreSQL")}));
    EXPECT_EQ(chosen, GetParam() == DbEngine::SQLite ? QStringLiteral("1.SQLite") : QStringLiteral("2.PostgreSQL"));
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

// A child window that notes whether the set was still open when it was asked
// to close (it would save then), and may refuse to close.
class ClosingChild : public QWidget {
public:
    explicit ClosingChild(QList<bool>& asked) : asked_(asked) {}
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        asked_ << (gDbAdo && gDbAdo->IsOpen());
        if (refuse) event->ignore();
        else event->accept();
    }

private:
    QList<bool>& asked_;
};

// The restore entry asks first; on Yes every child window is asked to close
// while the set is still open (each may save), and only then is the set
// closed and the dialog shown. A child that stays open stops the restore; a
// restore that did not happen leaves the set open again.
TEST_P(BackupRestoreTest, ARestoreClosesTheChildWindowsBeforeTheSet) {
    AdminWindows::Register();
    frmMain main;
    QList<bool> askedWhileOpen;
    auto* other = new ClosingChild(askedWhileOpen);
    auto* active = new ClosingChild(askedWhileOpen);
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

    // A window that will not close (its user kept the unsaved work) stops the restore.
    other->refuse = true;
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Yes);
        mdlNav::OpenWindow(restore);  // an unscripted dialog would fail the test
    }
    EXPECT_TRUE(gDbAdo->IsOpen());
    ASSERT_FALSE(otherChild.isNull());

    other->refuse = false;
    bool closedBeforeShowing = false;
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Yes);
        TestModals modals;
        modals.On<dlgBackRestore>([&](dlgBackRestore&) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            closedBeforeShowing = !gDbAdo->IsOpen() && activeChild.isNull() && otherChild.isNull();
        });
        mdlNav::OpenWindow(restore);
    }
    EXPECT_TRUE(closedBeforeShowing);
    EXPECT_TRUE(gDbAdo->IsOpen());
    EXPECT_GE(askedWhileOpen.size(), 3);
    EXPECT_FALSE(askedWhileOpen.contains(false));
}

TEST(BackupFileNameTest, NamesTheSetAndTheTime) {
    EXPECT_EQ(AccountBackup::BackupFileName(QStringLiteral("abc.sys"), QDateTime(QDate(2020, 12, 17), QTime(10, 30, 5))),
              QStringLiteral("abc.sys20201217103005.bak"));
}

OSTREL_ON_EVERY_ENGINE(BackupRestoreTest);

}  // namespace
