/*
 * Points the program's global links and settings at the fixture's own databases and folder before
 * each test, and lets them go afterwards. Contents turns a whole database into comparable texts,
 * so a test can take it before and after an action and find any changed row. DrawnPixels shows a
 * window and measures its picture.
 */
#include "support/TestWindows.h"
#include "AdminFixture.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlParmSet.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "grid/GridDispList.h"
#include "platform/os/Registry.h"
#include "users/UserGlobals.h"

#include <QDir>

void AdminTest::SetUp() {
    ASSERT_TRUE(sys->IsOpen() && set->IsOpen());
    gDbSys = sys.Connect();
    gDbAdo = set.Connect();
    gSoftID = 59;
    gStrGridListIndex = QStringLiteral("0,59");
    gSysVer = 6;
    gGridDispList.Clear();
    mdlSystem::ParmSetCache().clear();
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    gDftPathBackup = folder.path();
    gAutoLog = 0;
    // Placements, saved lists and settings go into a hive of the test's own.
    Os::Registry::SetUserFile(QDir(folder.path()).filePath(QStringLiteral("registry.ini")));
    mdlReg::ResetStore();
    mdlReg::InitRegPath(QStringLiteral("SOFTWARE\\QzWare\\ostrel"), QStringLiteral("Postion"), QStringLiteral("Setting"));
}

void AdminTest::TearDown() {
    mdlReg::ResetStore();
    Os::Registry::SetUserFile({});
    // The globals drop their links here, before the fixture's own databases are destroyed along
    // with its members.
    gDbAdo.reset();
    gDbSys.reset();
}

QMap<QString, QStringList> AdminTest::Contents(DbLink& link) {
    QMap<QString, QStringList> tables;
    for (const QString& table : link.TableNames()) {
        QStringList rows;
        RecordsetPtr rs = link.OpenRecordset(QStringLiteral("Select * From ") + table);
        EXPECT_TRUE(rs) << table.toStdString() << ": " << link.LastErrorText().toStdString();
        if (!rs) continue;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->FieldCount(); ++i) fields << rs->Value(i).toString();
            rows << fields.join(u'\t');
        }
        // The query gives no order, so the rows are sorted to make two readings comparable. Table
        // names are lower-cased for the same reason; callers must look them up as "mem_grade", not
        // "Mem_Grade".
        rows.sort();
        tables.insert(table.toLower(), rows);
    }
    return tables;
}

int AdminTest::DrawnPixels(QWidget& window) {
    window.show();
    // The leading :: reaches the free function; without it the name would find this member.
    return ::DrawnPixels(window.grab().toImage());
}
