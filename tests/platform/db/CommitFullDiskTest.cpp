// A commit that meets a full disk: the file's writes at the commit (the
// rows are kept in memory until then) go to a disk that is full, made here
// by a file system of SQLite's that passes every call on to the ordinary
// one but refuses writes once filled. The commit is refused in the
// program's words and nothing of the transaction stays.
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

namespace fillingdisk {

std::atomic<bool> diskFull{false};
sqlite3_vfs* ordinary = nullptr;
const sqlite3_io_methods* ordinaryFile = nullptr;
sqlite3_io_methods fillingFile;

// A file of the ordinary system, its calls passed on, its writes refused when full.
struct FillingFile {
    sqlite3_file base;  // the methods of this file system
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

int refusedWhenFull(sqlite3_file* f, const void* data, int amount, sqlite3_int64 at) {
    if (diskFull) return SQLITE_FULL;
    sqlite3_file* real = reinterpret_cast<FillingFile*>(f)->real();
    return real->pMethods->xWrite(real, data, amount, at);
}

int openFilling(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    sqlite3_file* real = reinterpret_cast<FillingFile*>(f)->real();
    const int rc = ordinary->xOpen(ordinary, name, real, flags, outFlags);
    if (rc != SQLITE_OK || !real->pMethods) {
        f->pMethods = nullptr;
        return rc;
    }
    if (!ordinaryFile) {
        ordinaryFile = real->pMethods;
        fillingFile = *real->pMethods;
        fillingFile.iVersion = 1;  // no shared-memory calls passed through: the file uses no write-ahead log
        // Every other call goes to the real file behind this one.
#define PASS(method, ...) [](sqlite3_file* file, auto... args) { \
        sqlite3_file* r = reinterpret_cast<FillingFile*>(file)->real(); return r->pMethods->method(r, args...); }
        fillingFile.xClose = [](sqlite3_file* file) {
            sqlite3_file* r = reinterpret_cast<FillingFile*>(file)->real();
            return r->pMethods->xClose(r);
        };
        fillingFile.xRead = PASS(xRead);
        fillingFile.xWrite = &refusedWhenFull;
        fillingFile.xTruncate = PASS(xTruncate);
        fillingFile.xSync = PASS(xSync);
        fillingFile.xFileSize = PASS(xFileSize);
        fillingFile.xLock = PASS(xLock);
        fillingFile.xUnlock = PASS(xUnlock);
        fillingFile.xCheckReservedLock = PASS(xCheckReservedLock);
        fillingFile.xFileControl = PASS(xFileControl);
        fillingFile.xSectorSize = PASS(xSectorSize);
        fillingFile.xDeviceCharacteristics = PASS(xDeviceCharacteristics);
#undef PASS
    }
    f->pMethods = &fillingFile;
    return SQLITE_OK;
}

// The filling file system as the default one while it lives.
struct FillingDisk {
    sqlite3_vfs vfs{};
    FillingDisk() {
        ordinary = sqlite3_vfs_find(nullptr);
        vfs = *ordinary;
        vfs.zName = "filling";
        vfs.szOsFile = int(sizeof(FillingFile)) + ordinary->szOsFile;
        vfs.xOpen = &openFilling;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FillingDisk() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(ordinary, 1);
        diskFull = false;
    }
};

TEST(CommitFullDisk, ACommitOnAFullDiskSaysSoAndKeepsNothing) {
    const FillingDisk disk;
    TestDb::FreshDb db{0};
    ASSERT_TRUE(db->ExecuteSql("Create Table bills (ID Long Primary Key, code Text(20))"));
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->ExecuteSql("Insert Into bills (ID, code) Values (1, 'lost')")) << db->LastErrorText().toStdString();
    diskFull = true;
    EXPECT_FALSE(db->CommitTrans());
    EXPECT_EQ(db->LastErrorText(), "磁盘已满，本次保存已全部撤销");
    diskFull = false;
    EXPECT_EQ(db->Scalar("Select Count(*) From bills").toInt(), 0);
}

}  // namespace fillingdisk
