#pragma once
// A program folder of its own for tests of the shipped databases: App/Bin
// with its Data and Log folders, the settings hive in the same temporary
// folder, the database globals emptied before and after, and the end of the
// program recorded instead of carried out.
#include "support/TestDb.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlSystemDb.h"
#include "platform/os/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace SysDbTest {

inline void ResetDbGlobals() {
    gDbSys.reset();
    gDbLan.reset();
    gDbTemp.reset();
    gDbAdo.reset();
    gDbMng.reset();
    gRunInfo = 0;
    gDBSysVer = gSysVer = gDBVer = gUsePermGroup = 0;
}

// The files of data/<name>/ in build order: the folders and files its BASE
// names first, then its own *.sql files by name.
inline QStringList DataFiles(const QString& name) {
    const QString root = TestDb::SourceDir() + QStringLiteral("/data/");
    QStringList files;
    QFile base(root + name + QStringLiteral("/BASE"));
    if (base.open(QIODevice::ReadOnly)) {
        for (QString line : QString::fromUtf8(base.readAll()).split(u'\n')) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            if (line.endsWith(QLatin1String(".sql")))
                files << root + line;
            else
                files << DataFiles(line);
        }
    }
    QDir dir(root + name);
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) files << dir.filePath(f);
    return files;
}

// The joined script of a data folder, as the build ships it.
inline QString DataScript(const QString& name) {
    QString text;
    for (const QString& path : DataFiles(name)) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        text += QString::fromUtf8(f.readAll()) + QStringLiteral("\n;\n");
    }
    return text;
}

inline bool LoadFolder(DbLink& link, const QString& name) {
    const bool ok = link.BeginTrans() && link.ExecuteScript(DataScript(name)) && link.CommitTrans();
    if (!ok && link.InTransaction()) link.RollbackTrans();
    EXPECT_TRUE(ok) << name.toStdString() << ": " << link.LastErrorText().toStdString();
    return ok;
}

class ProgramFolder {
public:
    ProgramFolder() {
        ResetDbGlobals();
        QDir(dir_.path()).mkpath(QStringLiteral("App/Bin/Data"));
        QDir(dir_.path()).mkpath(QStringLiteral("App/Bin/Log"));
        QDir(dir_.path()).mkpath(QStringLiteral("App/Data"));
        App::SetPath(Bin());
        Os::Registry::SetUserFile(dir_.filePath(QStringLiteral("registry.ini")));
        mdlSystem::SetEndProgramHandler([this](int) { ++ended_; });
    }
    ~ProgramFolder() {
        ResetDbGlobals();
        App::SetPath({});
        Os::Registry::SetUserFile({});
        mdlSystem::SetEndProgramHandler([](int) { ADD_FAILURE() << "the program was ended outside a test folder"; });
    }
    QString Bin() const { return dir_.filePath(QStringLiteral("App/Bin")); }
    QString BinData(const QString& file) const { return Bin() + QStringLiteral("/Data/") + file; }
    QString ParentData(const QString& file) const { return dir_.filePath(QStringLiteral("App/Data/")) + file; }
    int Ended() const { return ended_; }

    // A database file built from data folders, in order.
    static bool Build(const QString& path, const QStringList& folders) {
        DbLink link;
        link.DataSource = path;
        link.CreateIfMissing = true;
        if (!link.Open()) return false;
        for (const QString& f : folders)
            if (!LoadFolder(link, f)) return false;
        link.Close();
        return true;
    }
    static std::unique_ptr<DbLink> OpenFile(const QString& path) {
        auto link = std::make_unique<DbLink>();
        link->DataSource = path;
        link->Open();
        return link;
    }
    QString ErrorLog() const {
        QFile f(Bin() + QStringLiteral("/Log/ErrorOper.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
    int ended_ = 0;
};

}  // namespace SysDbTest
