// Deleting an account set from the chooser: the backup that the chooser
// offers is made, and holds the set, before the set goes.
#include "../accounts/AccountTestEnv.h"

#include "accounts/AccountHooks.h"
#include "accounts/AccountSets.h"
#include "accounts/ServerRestore.h"
#include "accounts/dlgWzdFile.h"
#include "admin/AdminWindows.h"
#include "admin/dlgBackRestore.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/TestModals.h"
#include "users/PasswordHash.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QUuid>

namespace {

class ChooserBackupTest : public testing::TestWithParam<int> {
protected:
    // Register sets this hook for the whole process, so it is cleared lest a later test be offered
    // a backup.
    void TearDown() override { mdlSystem::Hooks().OfferBackup = nullptr; }

    // The company name kept in the backup file.
    QString CorpNameIn(const QString& backupFile) {
        // A PostgreSQL backup has to be restored into a database before it can be read, while a
        // SQLite backup is itself a database file and is opened directly.
        DbLink link;
        if (GetParam() == DbEngine::PostgreSQL) {
            const QString restored = QStringLiteral("ostrel_t_bak_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
            // The random name keeps parallel runs apart. It is noted for dropping before the
            // restore starts, so a failure further on cannot skip that.
            env.WillDrop(restored);
            TestDb::ApplyServer(link, restored);
            const QString reason = AccountSets::RestoreServerBackup(link, backupFile, restored);
            EXPECT_EQ(reason, QString());
        } else {
            link.DataSource = backupFile;
        }
        // The error text is returned in place of the name, so the caller's comparison fails and
        // shows why the backup would not open.
        if (!link.Open()) return link.LastErrorText();
        return link.Scalar(QStringLiteral("Select Cont From Sys_Info Where Code='CorpName'")).toString();
    }

    AccountTestEnv env{GetParam()};
    QTemporaryDir backups;
};

TEST_P(ChooserBackupTest, DeletingASetBacksItUpFirst) {
    const QString code = env.Code(QStringLiteral("shop_bak"));
    ASSERT_TRUE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, code));
    env.WillDrop(code);
    // The list row of a server set holds the server's address, that of a SQLite set the path of
    // its file.
    const QString source = GetParam() == DbEngine::PostgreSQL ? gDbMng->DataSource : AccountSets::FilePath(code);
    ASSERT_TRUE(AccountSets::AddListRow(*gDbMng, code, QStringLiteral("待删"), source, QDateTime::currentDateTime()));
    {
        // The block ends this link before the chooser deletes the set. The password set here is
        // the one typed into frmLogin later, and the company name is the mark looked for in the
        // backup.
        auto set = env.AccountSet(code);
        ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Update Sys_Users Set Pwd=") +
                                    Sql::Text(PasswordHash::Make(QStringLiteral("管理员1"), 1000)) +
                                    QStringLiteral(" Where Name='Admin'")));
        ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Update Sys_Info Set Cont='待删书店' Where Code='CorpName'")));
    }
    gDftPathBackup = backups.path();
    AdminWindows::Register();

    dlgWzdFile chooser;
    chooser.show();
    auto& grid = *chooser.findChild<Flex::FlexGrid*>(QStringLiteral("grdPage"));
    // The row is looked up by code, since the list may hold other sets; Delete acts on the chosen
    // row.
    grid.SetRow(grid.FindRow(code, grid.FixedRows(), grid.ColIndex(QStringLiteral("DBName"))));
    // The answers are used up in the order asked. The backup dialog comes between the first and
    // the second, the login before the deletion is carried out; Pending at 0 shows that no
    // expected question was left out.
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok)    // back up first
        .ThenButton(Ui::Answer::Ok)       // the backup's success
        .ThenButton(Ui::Answer::Yes)      // delete, after a login
        .ThenButton(Ui::Answer::Yes);     // the rows to delete
    TestModals modals;
    modals.On<dlgBackRestore>([](dlgBackRestore& w) { w.findChild<QPushButton*>(QStringLiteral("cmdBackup"))->click(); });
    modals.Then(QStringLiteral("frmLogin"), TypeLogin(QStringLiteral("Admin"), QStringLiteral("管理员1")));
    chooser.findChild<QAction*>(QStringLiteral("Delete"))->trigger();

    EXPECT_EQ(prompts.Pending(), 0u);
    // Index 1 is the second question, the message after the backup.
    EXPECT_TRUE(prompts.AskedTexts().value(1).endsWith(QStringLiteral("备份成功！"))) << prompts.AskedTexts().join(u'|').toStdString();
    // The list row and the stored database are separate things, and both must be gone.
    EXPECT_FALSE(AccountSets::IsListed(*gDbMng, code));
    EXPECT_FALSE(AccountSets::StorageExists(*gDbMng, gDBType, code));
    const QStringList files = QDir(backups.path()).entryList({QStringLiteral("*.bak")});
    ASSERT_EQ(files.size(), 1);
    // The backup is read only after the set has gone, so the name can come from nowhere but the
    // file. Finding the changed name shows that the backup was taken from this set as it last
    // stood.
    EXPECT_EQ(CorpNameIn(QDir(backups.path()).filePath(files[0])), QStringLiteral("待删书店"));
}

OSTREL_ON_EVERY_ENGINE(ChooserBackupTest);

}  // namespace
