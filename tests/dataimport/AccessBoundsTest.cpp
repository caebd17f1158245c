// Damaged Access files made from a real one by a single byte: one crashes
// the library while it reads the catalogue, one gives rows without end.
// Each is refused with its reason, and the program reads on.
#include "dataimport/AccessFile.h"
#include "dataimport/SourceReader.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace DataImport;

namespace {

const QString kSample = QStringLiteral("DateTestDatabase.mdb");

QString sampleFile() {
    return QDir::cleanPath(TestDb::SourceDir() + QStringLiteral("/../shared/data/access/") + kSample);
}

class AccessBoundsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(sampleFile())) << sampleFile().toStdString();
        // Tight bounds keep the test short; the shipped ones only differ in size.
        previous = SetAccessLimits({256LL * 1024 * 1024, 5, 64LL * 1024 * 1024});
    }
    void TearDown() override { SetAccessLimits(previous); }

    // The sample with one byte changed, written into the test's folder.
    QString Damaged(const char* name, qsizetype at, char value) {
        QFile in(sampleFile());
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        EXPECT_GT(bytes.size(), at);
        bytes[at] = value;
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        return path;
    }

    QTemporaryDir dir;
    AccessLimits previous;
};

TEST_F(AccessBoundsTest, AFileThatCrashesTheLibraryIsRefusedAndTheProgramGoesOn) {
    QString why;
    EXPECT_FALSE(OpenSource(SourceKind::Database, Damaged("crash.mdb", 8247, '\x80'), &why));
    EXPECT_TRUE(why.contains("Access 文件[crash.mdb]")) << why.toStdString();
    EXPECT_TRUE(why.contains("文件已损坏")) << why.toStdString();
    // Still here: the sample itself reads.
    auto good = OpenSource(SourceKind::Database, sampleFile(), &why);
    ASSERT_TRUE(good) << why.toStdString();
    EXPECT_TRUE(good->Rows("DateTest", &why)) << why.toStdString();
}

TEST_F(AccessBoundsTest, AFileWithoutEndIsRefusedWithinTheTimeBound) {
    // The library walks this file's pages without end: at its catalogue or at
    // its table, it is refused once the time bound is spent.
    QString why;
    auto source = OpenSource(SourceKind::Database, Damaged("endless.mdb", 150528, '\x80'), &why);
    if (source) EXPECT_FALSE(source->Rows("DateTest", &why));
    EXPECT_TRUE(why.contains("Access 文件[endless.mdb]读取超出了 5 秒的时间限制")) << why.toStdString();
    auto good = OpenSource(SourceKind::Database, sampleFile(), &why);
    ASSERT_TRUE(good) << why.toStdString();
    EXPECT_TRUE(good->Rows("DateTest", &why)) << why.toStdString();
}

}  // namespace
