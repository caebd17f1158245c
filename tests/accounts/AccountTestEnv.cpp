/*
 * Sets up and takes down the global state that the account-set code runs on: paths, registry file,
 * ini file, the system and manager databases and the login values. The constructor goes from
 * folders to shipped files to connections, each stage using the one before. The destructor closes
 * the global links first, then drops the server databases and clears the redirections. Since this
 * state is global, two environments must not be alive at once. Setup problems are recorded with
 * ADD_FAILURE and do not stop the constructor, so later failures in a test may stem from an
 * earlier one.
 */
#include "AccountTestEnv.h"

#include "accounts/AccountSets.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/clsIniFile.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "core/mdlSystemDb.h"
#include "platform/os/Registry.h"
#include "support/TestProgramFolder.h"
#include "users/UserGlobals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUuid>

AccountTestEnv::AccountTestEnv(int dbType)
    : dbType_(dbType), suffix_(QStringLiteral("_") + QUuid::createUuid().toString(QUuid::Id128).left(8)) {
    QDir root(dir_.path());
    for (const char* folder : {"Bin/Data", "Bin/Log", "work/Data"}) root.mkpath(QString::fromLatin1(folder));
    App::SetPath(Bin());
    App::SetTitle(QStringLiteral("Ostrel图书销售管理"));
    // The registry is redirected before its paths are set up, so that settings land in the test's
    // folder and not in the user's own.
    Os::Registry::SetUserFile(dir_.filePath(QStringLiteral("registry.ini")));
    mdlReg::ResetStore();
    mdlReg::InitRegPath(QStringLiteral("SOFTWARE\\QzWare\\ostrel"), QStringLiteral("Postion"), QStringLiteral("Setting"));
    // Counts the request and keeps the exit code in place of ending the test process. The handler
    // holds this, so the destructor has to remove it.
    mdlSystem::SetEndProgramHandler([this](int exitCode) {
        ++ends_;
        endCode_ = exitCode;
    });
    gIniFile.SpecifyIni(Bin() + QStringLiteral("/SysInfo.ini"), true);

    for (const char* file : {"tmpqz.sys", "tmpqz.sql", "dbmng.sys", "dbmng.sql", "demo.sys", "demo.sql", "dftcfg59.sys"}) {
        const QString name = QString::fromLatin1(file);
        const QString shipped = TestFolders::Shipped(QStringLiteral("Data/") + name);
        if (!QFile::copy(shipped, DataFile(name)))
            ADD_FAILURE() << "shipped file missing (build ostrel_data): " << shipped.toStdString();
        // QFile::copy takes over the permissions of the source, and a read-only shipped file would
        // give a database that cannot be written.
        QFile::setPermissions(DataFile(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The edition's default layouts hold the chooser's grid.
    gDbSys = std::make_unique<DbLink>();
    gDbSys->DataSource = DataFile(QStringLiteral("dftcfg59.sys"));
    if (!gDbSys->Open()) ADD_FAILURE() << gDbSys->LastErrorText().toStdString();

    gRunInfo = 0;
    // Matches the number in dftcfg59.sys opened above.
    gSoftID = 59;
    gDBVer = 15;
    gDftPathWork = Work();
    gWinUserName = QStringLiteral("tester");
    gLocalIP = QStringLiteral("192.0.2.10");
    gStartTimeText = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // An earlier test in the same process may have left a chosen set or a login in these globals.
    gDBName.clear();
    gCurCorpName.clear();
    gUserName.clear();
    gUserPwd.clear();
    gUserID = 0;
    gDBType = dbType;
    if (dbType == DbEngine::PostgreSQL) {
        serverMng_ = std::make_unique<TestDb::FreshDb>(dbType);
        if (serverMng_->Link().IsOpen()) TestDb::LoadData(serverMng_->Link(), QStringLiteral("dbmng"));
        gDbMng = serverMng_->Connect();
        // Not opened: it only receives the server settings, which are then copied to the globals.
        DbLink probe;
        TestDb::ApplyServer(probe, {});
        gDBSource = probe.DataSource;
        gDBUser = probe.UserName;
        gDBPwd = probe.Password;
        const QString templateDb =
            QStringLiteral("ostrel_t_tpl_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        AccountSets::SetServerTemplateName(templateDb);
        // Registered before the database exists; the drop uses IF EXISTS, so a test that makes no
        // template does no harm.
        WillDrop(templateDb);
    } else {
        // The manager database is a second copy in the working folder, which leaves the one in the
        // program's Data folder unchanged.
        const QString mng = Work() + QStringLiteral("/Data/dbmng.sys");
        QFile::copy(DataFile(QStringLiteral("dbmng.sys")), mng);
        gDbMng = std::make_unique<DbLink>();
        gDbMng->DataSource = mng;
        if (!gDbMng->Open()) ADD_FAILURE() << gDbMng->LastErrorText().toStdString();
        gDBSource.clear();
        gDBUser = QStringLiteral("sa");
        gDBPwd.clear();
    }
}

AccountTestEnv::~AccountTestEnv() {
    // The links are closed here because the temporary folder is removed after this body, and an
    // open file can resist deletion on Windows.
    gDbAdo.reset();
    gDbMng.reset();
    gDbSys.reset();
    if (dbType_ == DbEngine::PostgreSQL && TestDb::ServerProblem().isEmpty()) {
        // The drops need a connection of their own, since PostgreSQL cannot drop the database a
        // session is connected to. Sets the test already dropped are passed over by IF EXISTS, and
        // FORCE ends sessions still open.
        DbLink admin;
        TestDb::ApplyServer(admin, QStringLiteral("master"));
        if (admin.Open())
            for (const QString& db : drops_)
                admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + db + QStringLiteral(" WITH (FORCE)"));
    }
    // Follows the reset of gDbMng, which was connected to this same database.
    serverMng_.reset();
    AccountSets::SetServerTemplateName({});
    mdlSystem::SetEndProgramHandler({});
    gIniFile.SpecifyIni(QString());
    mdlReg::ResetStore();
    Os::Registry::SetUserFile({});
    App::SetPath({});
}

QString AccountTestEnv::Bin() const { return dir_.filePath(QStringLiteral("Bin")); }
QString AccountTestEnv::Work() const { return dir_.filePath(QStringLiteral("work")); }
QString AccountTestEnv::DataFile(const QString& name) const { return Bin() + QStringLiteral("/Data/") + name; }

std::unique_ptr<DbLink> AccountTestEnv::Manager() const {
    auto link = std::make_unique<DbLink>();
    // On PostgreSQL the fresh database supplies the connection and the link made above is
    // discarded; serverMng_ is null on SQLite.
    if (dbType_ == DbEngine::PostgreSQL) return serverMng_->Connect();
    link->DataSource = Work() + QStringLiteral("/Data/dbmng.sys");
    link->Open();
    return link;
}

// Expects the full code as returned by Code(), because no suffix is added here. A failed Open is
// not reported, so the caller checks IsOpen().
std::unique_ptr<DbLink> AccountTestEnv::AccountSet(const QString& code) const {
    auto link = std::make_unique<DbLink>();
    if (dbType_ == DbEngine::PostgreSQL)
        TestDb::ApplyServer(*link, code);
    else
        link->DataSource = AccountSets::FilePath(code);
    link->Open();
    return link;
}
