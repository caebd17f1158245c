/*
 * Gives the user tests a database of their own and sets the globals that the permission code
 * reads. A test creates the tables, fills them through Role, User and Grant, and then calls Login,
 * which builds the rights from those rows. The connection and the dictionary are global, so they
 * are set before a test and cleared after it.
 */
#pragma once
// A fresh account set on each engine with the users' tables, wired as the
// open account set, and the run-time globals of an edition-59 login.
#include "support/TestWindows.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QFile>

class UsersDbTest : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb db{GetParam()};

    void SetUp() override {
        gDbAdo = db.Connect();
        ASSERT_TRUE(gDbAdo && gDbAdo->IsOpen());
        gSoftID = 59;
        gDBVer = 15;
        gUsePermGroup = 0;
        // The id of the top node in Sys_Roles; rights are read from the tree below it.
        gRoleStrIndex = QStringLiteral("1");
        gUserID = 0;
        gPermUserID = 0;
        gUserName = QStringLiteral("张三");
        gUserCKList.clear();
        gPermDict = PermDictionary();
    }
    // The global connection is let go here, before the db member is destroyed along with the
    // fixture.
    void TearDown() override {
        gDbAdo.reset();
        gPermDict = PermDictionary();
        gPermUserID = 0;
        gUserCKList.clear();
    }

    // The users' tables of the shipped template, without their rows.
    void CreateUserTables() {
        QFile f(TestDb::SourceDir() + QStringLiteral("/data/tmpqz/030_users.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString script = QString::fromUtf8(f.readAll());
        // Keeps the part before the first insert, so the tables have to be created ahead of any
        // rows in that script.
        script = script.left(script.indexOf(QStringLiteral("Insert Into")));
        ASSERT_TRUE(db->ExecuteScript(script)) << db->LastErrorText().toStdString();
    }
    // A failed ASSERT leaves just this helper. The test is marked as failed but carries on with
    // its next line.
    void Exec(const QString& sql) { ASSERT_TRUE(db->ExecuteSql(sql)) << sql.toStdString() << ": " << db->LastErrorText().toStdString(); }
    // Texts go into the statement as they are, here and in the helpers below, so a quote in them
    // must already be doubled.
    void Role(int id, int parent, const QString& code, const QString& perm) {
        Exec(QStringLiteral("Insert Into Sys_Roles (ID, ParentID, Code, Name, PermString, OrderNo) Values (%1, %2, '%3', '节点', '%4', %1)")
                 .arg(id).arg(parent).arg(code, perm));
    }
    // The owner may be a user or a permission group, since both kinds of rows are found by UserID.
    void Grant(int owner, int roleId, const QString& perm) {
        Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, %2, '%3')")
                 .arg(owner).arg(roleId).arg(perm));
    }
    void User(int id, const QString& name, int permId = 0, int authId = 0, int groupId = 0) {
        Exec(QStringLiteral("Insert Into Sys_Users (ID, Name, Pwd, ParentID, GroupID, PermID, UserAuthID, IsTemp) "
                            "Values (%1, '%2', '', 1, %5, %3, %4, 0)")
                 .arg(id).arg(name).arg(permId).arg(authId).arg(groupId));
    }
    // The id must be set before the reload, which works for the user in gUserID. gUserName is not
    // touched and stays 张三 whoever logs in.
    void Login(int userId) {
        gUserID = userId;
        mdlSystem::ReloadUserPermissions(0);
    }
};

