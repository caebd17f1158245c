#include "platform/os/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file is new, in the user's own folder, whatever its name says.
TEST(PrivateFiles, EachContentGetsANewFileInTheUsersOwnFolder) {
    const QString folder = Os::PrivateFiles::Folder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(folder).ownerId(), QFileInfo(QDir::homePath()).ownerId());

    const QString first = Os::PrivateFiles::WriteNew(QStringLiteral("7_合同.txt"), "one");
    const QString second = Os::PrivateFiles::WriteNew(QStringLiteral("7_合同.txt"), "two");
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(Read(first), "one");
    EXPECT_EQ(Read(second), "two");
    EXPECT_TRUE(first.endsWith(QStringLiteral("_7_合同.txt"))) << first.toStdString();
    EXPECT_EQ(QFileInfo(first).permissions() & 0x0077, 0);

    // Folders in the name, the template's placeholder, an empty name.
    for (const QString name : {QStringLiteral("../../etc/x.txt"), QStringLiteral("..\\..\\y.txt"),
                               QStringLiteral("XXXXXX.txt"), QString()}) {
        const QString path = Os::PrivateFiles::WriteNew(name, "z");
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << name.toStdString();
        EXPECT_EQ(Read(path), "z");
    }

    // A folder removed under the running program is made afresh, elsewhere.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const QString again = Os::PrivateFiles::WriteNew(QStringLiteral("a.txt"), "a");
    ASSERT_FALSE(again.isEmpty());
    EXPECT_NE(QFileInfo(again).absolutePath(), folder);
}

}  // namespace
