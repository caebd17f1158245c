// Damaged Access files made from real ones: a single byte that crashes the
// library while it reads the catalogue, one that gives rows without end, and
// a data page overwritten, which reads as empty rows or none. Each is refused
// with its reason, and the program reads on.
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
const QString kAssets = QStringLiteral("ASampleDatabase.accdb");

QString sampleFile(const QString& name = kSample) {
    return QDir::cleanPath(TestDb::SourceDir() + QStringLiteral("/../shared/data/access/") + name);
}

class AccessBoundsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(sampleFile())) << sampleFile().toStdString();
        // Tight bounds keep the test short; the shipped ones only differ in size.
        previous = SetAccessLimits({256LL * 1024 * 1024, 5, 64LL * 1024 * 1024});
    }
    void TearDown() override { SetAccessLimits(previous); }

    // A sample with bytes from at on overwritten, written into the test's folder.
    QString Damaged(const char* name, qsizetype at, char value, qsizetype count = 1, const QString& sample = kSample) {
        QFile in(sampleFile(sample));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        EXPECT_GT(bytes.size(), at + count);
        for (qsizetype i = at; i < at + count; ++i) bytes[i] = value;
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

TEST_F(AccessBoundsTest, AFileWithoutEndIsRefusedWithinItsBounds) {
    // The library walks this file's pages without end, at its catalogue or at
    // its table, growing as it goes: it is refused once the time bound is
    // spent, or sooner on a fast machine once the memory bound is.
    QString why;
    auto source = OpenSource(SourceKind::Database, Damaged("endless.mdb", 150528, '\x80'), &why);
    if (source) EXPECT_FALSE(source->Rows("DateTest", &why));
    EXPECT_TRUE(why.contains("Access 文件[endless.mdb]读取超出了 5 秒的时间限制") ||
                why.contains("Access 文件[endless.mdb]读取失败（超出内存限制或文件已损坏）"))
        << why.toStdString();
    auto good = OpenSource(SourceKind::Database, sampleFile(), &why);
    ASSERT_TRUE(good) << why.toStdString();
    EXPECT_TRUE(good->Rows("DateTest", &why)) << why.toStdString();
}

TEST_F(AccessBoundsTest, ATableWhoseDataPageIsDamagedIsRefusedNotReadAsEmptyRows) {
    // Page 44 holds rows of the table: its row offsets overwritten read as
    // empty rows besides the real ones, the page cleared loses its rows.
    constexpr qsizetype kPage = 44 * 4096;
    struct Case {
        const char* file;
        qsizetype at, count;
        char value;
    };
    for (const Case& c : {Case{"blank.accdb", kPage + 8, 32, '\xff'}, Case{"lost.accdb", kPage + 16, 4096 - 16, '\0'}}) {
        QString why;
        auto source = OpenSource(SourceKind::Database, Damaged(c.file, c.at, c.value, c.count, kAssets), &why);
        ASSERT_TRUE(source) << why.toStdString();
        EXPECT_FALSE(source->Rows(QStringLiteral("Asset Items"), &why)) << c.file;
        EXPECT_TRUE(why.contains(QStringLiteral("Access 文件[%1]").arg(QLatin1String(c.file))) &&
                    why.contains(QStringLiteral("表[Asset Items]已损坏：文件记有 65 行")))
            << why.toStdString();
    }
    QString why;
    auto good = OpenSource(SourceKind::Database, sampleFile(kAssets), &why);
    ASSERT_TRUE(good) << why.toStdString();
    const auto rows = good->Rows(QStringLiteral("Asset Items"), &why);
    ASSERT_TRUE(rows) << why.toStdString();
    EXPECT_EQ(rows->size(), 66u);
}

}  // namespace
