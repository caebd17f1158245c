#include "platform/db/DbLink.h"
#include "platform/db/SqliteFile.h"
#include "support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A statement on a foreign file ends at the time limit, even one through the
// file's own endless view; the connection goes on working afterwards.
TEST(SqliteFile, AStatementOnAForeignFileEndsAtItsTimeLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crafted.mtl"));
    ASSERT_TRUE(QFile::copy(TestDb::SourceDir() + QStringLiteral("/tests/core/fixtures/crafted_library.mtl"), path));
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    DbLink file;
    file.DataSource = path;
    ASSERT_TRUE(SqliteFile::OpenForeign(file, 200)) << file.LastErrorText().toStdString();
    bool ok = true;
    file.Scalar(QStringLiteral("Select Count(*) From v_Pub_CJB"), {}, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(file.LastErrorText().isEmpty());
    EXPECT_EQ(file.Scalar(QStringLiteral("Select Count(*) From Pub_CJB"), {}, &ok).toInt(), 2);
    EXPECT_TRUE(ok);
    EXPECT_NE(SqliteFile::Handle(file), nullptr);
    file.Close();
    EXPECT_EQ(SqliteFile::Handle(file), nullptr);
}

// A table copied between two files: the target's columns the source has,
// each value as stored (a number stays a number, a text in a number column a
// text), over more rows than one read takes, a clashing row refused and
// counted, a column only the source has left behind.
TEST(SqliteFile, CopyTableTakesTheSharedColumnsRowByRowInPieces) {
    QTemporaryDir dir;
    DbLink from, into;
    from.DataSource = dir.filePath(QStringLiteral("from.mtl"));
    into.DataSource = dir.filePath(QStringLiteral("into.sys"));
    from.CreateIfMissing = into.CreateIfMissing = true;
    ASSERT_TRUE(from.Open());
    ASSERT_TRUE(into.Open());
    ASSERT_TRUE(from.ExecuteSql(QStringLiteral("Create Table Goods (ID Integer, Code Text, Price Double, Secret Text)")));
    ASSERT_TRUE(into.ExecuteSql(QStringLiteral("Create Table Goods (ID Integer, Code Text Unique, Price Double, Unit Text Default '本')")));
    const int rows = 20000 * 2 + 7;
    from.BeginTrans();
    for (int i = 1; i <= rows; ++i)
        ASSERT_TRUE(from.ExecuteSql(QStringLiteral("Insert Into Goods Values (%1, 'G%2', %3, 'x')")
                                        .arg(i)
                                        .arg(i == rows ? 1 : i)  // the last one's code is taken
                                        .arg(i == 2 ? QStringLiteral("'abc'") : QString::number(i * 0.5))));
    from.CommitTrans();
    from.Close();
    ASSERT_TRUE(SqliteFile::OpenForeign(from));  // as a library someone sent
    int heard = 0, total = 0;
    into.BeginTrans();
    const SqliteFile::TableCopy copy = SqliteFile::CopyTable(from, into, QStringLiteral("Goods"), [&](int done, int of) {
        heard = done;
        total = of;
    });
    into.CommitTrans();
    ASSERT_TRUE(copy.ran) << copy.error.toStdString();
    EXPECT_EQ(copy.copied, rows - 1);
    EXPECT_EQ(copy.refused, 1);
    EXPECT_EQ(heard, rows);
    EXPECT_EQ(total, rows);
    EXPECT_EQ(into.Scalar(QStringLiteral("Select Count(*) From Goods")).toInt(), rows - 1);
    EXPECT_EQ(into.Scalar(QStringLiteral("Select Price From Goods Where ID=40001")).toDouble(), 20000.5);
    EXPECT_EQ(into.Scalar(QStringLiteral("Select typeof(Price) || Price From Goods Where ID=2")).toString(), "textabc");
    EXPECT_EQ(into.Scalar(QStringLiteral("Select Unit From Goods Where ID=7")).toString(), QStringLiteral("本"));

    const SqliteFile::TableCopy none = SqliteFile::CopyTable(from, into, QStringLiteral("Missing"));
    EXPECT_FALSE(none.ran);
    EXPECT_FALSE(none.error.isEmpty());
}

}  // namespace
