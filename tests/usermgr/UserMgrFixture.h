/*
 * Prepares the global state that the operator manager and its dialogs work on, and offers short
 * helpers to change and read it. SetUp opens both databases, hands their connections to the
 * globals, writes users and rights, and logs in last, because the login loads the rights from the
 * rows already stored. TearDown clears those globals again, so that one test's login does not
 * reach the next. The helpers use plain SQL, independent of the windows under test.
 */
#pragma once
// The demo book shop as the open account set on each engine, a system
// database with a small report catalogue, the hive for window placements,
// Admin logged in with the rights of an administrator, and the users 张三 (3) and 李四 (4) in the folder 所有用户.
#include "support/TestWindows.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "platform/os/Registry.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"
#include "support/TestModals.h"
#include "users/PasswordHash.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

// The test parameter is the engine number for the shop database.
class UserMgrTest : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb db{GetParam(), TestDb::DemoShopData()};
    // Engine 0 whatever the parameter is, so just the shop database varies.
    TestDb::FreshDb sys{0};
    QTemporaryDir home;

    void SetUp() override {
        Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
        mdlReg::ResetStore();
        ASSERT_TRUE(db->IsOpen());
        gDbAdo = db.Connect();
        gDbSys = sys.Connect();
        ASSERT_TRUE(sys->ExecuteSql("Create Table AnlyList (ID Long, ParentID Long, OrderNo Long, Code Text(50), "
                                    "Name Text(100), RelKey Text(250), IsHide Long Default 0)"));
        // Report 1 is the parent of 2 and 3, while 12 has no children. Expected strings such as
        // |1|2|3|12| rest on these ids.
        const char* reports[] = {"(1, 0, 1, '01', '销售报表')", "(2, 1, 1, '0101', '销售日报')",
                                 "(3, 1, 2, '0102', '销售月报')", "(12, 0, 2, '02', '库存报表')"};
        for (const char* r : reports)
            ASSERT_TRUE(sys->ExecuteSql(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Code, Name) Values ") +
                                        QString::fromLatin1(r)));
        gSoftID = 59;
        gDBVer = 15;
        gUsePermGroup = 0;
        gRoleStrIndex = QStringLiteral("1");
        gRptStrIndex.clear();
        Exec(QStringLiteral("Insert Into Sys_Users (ID, Name, Pwd, ParentID) Values (3, '张三', '%1', 1)").arg(Hash("123")));
        Exec(QStringLiteral("Insert Into Sys_Users (ID, Name, Pwd, ParentID) Values (4, '李四', '%1', 1)").arg(Hash("456")));
        Grant(2, 191, "AAAAAAAAAAAAAAA");  // the operator manager (1073) and the rights (1249)
        Grant(2, 192, "AAAAAAAAAAAAAAA");
        LoginAs(2, "Admin");
    }
    void TearDown() override {
        // The connections are let go here, before the databases are destroyed as members.
        gDbAdo.reset();
        gDbSys.reset();
        gPermDict = PermDictionary();
        gPermUserID = 0;
        gUsePermGroup = 0;
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
    }

    static QString Hash(const char* password) {
        return PasswordHash::MakeWithSalt(QString::fromUtf8(password), "fixed-salt", 1000);
    }
    // Returns void because ASSERT_TRUE requires it. A failure leaves this helper, and the calling
    // test goes on.
    void Exec(const QString& sql) {
        ASSERT_TRUE(db->ExecuteSql(sql)) << sql.toStdString() << ": " << db->LastErrorText().toStdString();
    }
    QVariant Scalar(const QString& sql) { return db->Scalar(sql); }
    void Grant(int owner, int roleId, const QString& perm) {
        Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, %2, '%3')")
                 .arg(owner).arg(roleId).arg(perm));
    }
    QString Stored(int owner, int roleId) {
        return Scalar(QStringLiteral("Select PermString From Sys_Permission Where UserID=%1 And RoleID=%2").arg(owner).arg(roleId))
            .toString();
    }
    int RightsRows(int owner) {
        return Scalar(QStringLiteral("Select Count(*) From Sys_Permission Where UserID=%1").arg(owner)).toInt();
    }
    // No password is checked. The id must be set before the reload, which loads the rights for the
    // user in the globals.
    void LoginAs(int id, const char* name) {
        gUserID = id;
        gUserName = QString::fromUtf8(name);
        mdlSystem::ReloadUserPermissions(0);
    }
};

// The offscreen picture of a shown window: its drawn pixels.
inline int DrawnPixels(QWidget& window) {
    window.show();
    // The argument is a QImage, so this calls the other overload and does not recurse.
    return DrawnPixels(window.grab().toImage());
}
