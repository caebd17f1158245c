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

}  // namespace
