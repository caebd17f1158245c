/*
 * Writes files with clsBinaryFile and checks them twice, as raw bytes and by reading them back
 * through the same class. The header takes 1024 bytes, the sections' values begin right after it,
 * and a table of 16-byte entries, one for each section, ends the file. A writer opens the file,
 * adds a section and writes its values; the file is complete only once it is closed or the object
 * is destroyed. A reader picks a section by number or name and then reads the values in the order
 * they were written.
 */
#include "dataimport/clsBinaryFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

class BinaryFileTest : public testing::Test {
protected:
    QByteArray Bytes(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Positions count from 1, as those stored in the file do, so position 65 reads the bytes at
    // offsets 64 to 67.
    static qint32 LongAt(const QByteArray& bytes, int position) {
        return qFromLittleEndian<qint32>(bytes.constData() + position - 1);
    }
    QString Path(const char* name) { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(BinaryFileTest, AFileWithoutSectionsIsTheHeaderTheMarkerAndAnEmptyTable) {
    clsBinaryFile file;
    // The open calls return an error code, so 0 is success.
    ASSERT_EQ(file.OpenFileForWrite(Path("empty.dat")), 0);
    EXPECT_TRUE(file.IsOpening());
    file.CloseFile();
    EXPECT_FALSE(file.IsOpening());
    EXPECT_EQ(file.FileName(), "");
    const QByteArray bytes = Bytes(Path("empty.dat"));
    // 1024 bytes of header and 16 of marker; without sections the table adds nothing.
    ASSERT_EQ(bytes.size(), 1040);
    EXPECT_EQ(bytes.left(16), QByteArray("Pelkan DATA\0\0\0\0\0", 16));
    EXPECT_EQ(bytes.mid(1024, 16), QByteArray(16, char(0xFF)));
    EXPECT_EQ(LongAt(bytes, 65), 0);
    // Position 1041 is one past the last byte, where the first table entry would stand.
    EXPECT_EQ(LongAt(bytes, 69), 1041);
    EXPECT_EQ(bytes.at(16), 0);   // an empty file type is one byte 0
    EXPECT_EQ(bytes.at(192), 0);  // and so are the empty passwords
    EXPECT_EQ(bytes.at(193), 0);
}

TEST_F(BinaryFileTest, SectionsAndValuesReadBackInTheirOrder) {
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        clsBinaryFile file;
        ASSERT_EQ(file.OpenFileForWrite(Path("data.dat")), 0);
        ASSERT_TRUE(file.SetFileType(QStringLiteral("客户资料")));
        file.SetVerMajor(2);
        file.SetVerMinor(7);
        ASSERT_TRUE(file.SetPwdAccessAll(QStringLiteral("Abc晨光1")));
        ASSERT_TRUE(file.AddSect(QStringLiteral("客户")));
        file.WriteString(QStringLiteral("晨光"));
        file.WriteLong(-42);
        file.WriteBool(true);
        file.WriteDouble(12.75);
        file.WriteString({});
        ASSERT_TRUE(file.AddSect(QStringLiteral("图片")));
        file.WritePicture(picture);
        file.WriteBinary(QByteArray("\x00\x01\x02", 3));
        // A section name may occur twice. Both sections are kept and count towards the three
        // expected below.
        ASSERT_TRUE(file.AddSect(QStringLiteral("客户")));
        file.WriteLong(99);
    }  // closing finishes the file
    const QByteArray bytes = Bytes(Path("data.dat"));
    EXPECT_EQ(LongAt(bytes, 1025), 4);  // "晨光" is four bytes in the code page
    EXPECT_EQ(bytes.mid(1028, 4), clsBinaryFile::ToAnsi(QStringLiteral("晨光")));
    // The values before it take 4 bytes for the count, 4 for the text, 4 for the long, 2 for the
    // bool and 8 for the double. That is 22 bytes from position 1025 on, so the next value stands
    // at 1047.
    EXPECT_EQ(LongAt(bytes, 1047), 0);  // the empty text: its count and nothing else

    clsBinaryFile file;
    ASSERT_EQ(file.OpenFileForRead(Path("data.dat")), 0);
    EXPECT_TRUE(file.IsLoading());
    EXPECT_EQ(file.FileType(), "客户资料");
    EXPECT_EQ(file.VerMajor(), 2);
    EXPECT_EQ(file.VerMinor(), 7);
    EXPECT_EQ(file.PwdAccessAll(), "Abc晨光1");
    EXPECT_EQ(file.PwdReadOnly(), "");
    ASSERT_EQ(file.SectCount(), 3);
    EXPECT_EQ(file.SectName(2), "图片");
    // Sections are numbered from 1 to 3. A number outside gives an empty name, and IndexBlock
    // refuses 0.
    EXPECT_EQ(file.SectName(4), "");
    EXPECT_FALSE(file.IndexBlock(0));
    // Goes straight to the second section, without reading the values of the first.
    ASSERT_TRUE(file.IndexBlock(2));
    const QImage read = file.ReadPicture();
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), picture.size());
    EXPECT_EQ(read.pixelColor(3, 3), QColor(Qt::red));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(file.ReadBinary(), QByteArray("\x00\x01\x02", 3));
    ASSERT_TRUE(file.GotoSect(QStringLiteral("客户")));  // the first of the two
    EXPECT_EQ(file.ReadString(), "晨光");
    EXPECT_EQ(file.ReadLong(), -42);
    EXPECT_TRUE(file.ReadBool());
    EXPECT_EQ(file.ReadDouble(), 12.75);
    EXPECT_EQ(file.ReadString(), "");
    // Names match as a whole; the beginning of 客户 is not enough.
    EXPECT_FALSE(file.GotoSect(QStringLiteral("客")));
    file.CloseFile();
    EXPECT_EQ(Bytes(Path("data.dat")), bytes);  // reading changes nothing
}

TEST_F(BinaryFileTest, AFileWithoutTheMagicIsRefused) {
    QFile other(Path("other.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // At 2000 bytes the file is longer than a valid empty one, so its size cannot be the reason
    // for the refusal.
    other.write(QByteArray(2000, 'x'));
    other.close();
    clsBinaryFile file;
    EXPECT_EQ(file.OpenFileForRead(Path("other.dat")), clsBinaryFile::ErrFileType);
    EXPECT_EQ(file.LastError(), "文件类型错误");
    EXPECT_FALSE(file.IsOpening());
    EXPECT_NE(file.OpenFileForRead(Path("missing.dat")), 0);
    EXPECT_FALSE(file.IsOpening());
}

TEST_F(BinaryFileTest, ASectionCountTheFileHasNoRoomForIsRefused) {
    {
        clsBinaryFile file;
        ASSERT_EQ(file.OpenFileForWrite(Path("two.dat")), 0);
        ASSERT_TRUE(file.AddSect(QStringLiteral("甲")));
        file.WriteLong(1);
        ASSERT_TRUE(file.AddSect(QStringLiteral("乙")));
        file.WriteLong(2);
    }
    const QByteArray whole = Bytes(Path("two.dat"));
    const qint32 table = LongAt(whole, 69);
    // Two entries of 16 bytes fill the file exactly from the table's position to its end. The
    // claimed counts below rely on this.
    ASSERT_EQ(table - 1 + 2 * 16, whole.size()) << "the table ends the file";
    // Three sections need 48 bytes where 32 remain, and 4194304 would need 64 MB. A table at the
    // file's last byte leaves one byte for an entry of 16, and position 0 lies before the first
    // position, 1. The first row is the true header and must still open.
    const struct {
        qint32 count, table;
        bool read;
    } cases[] = {{2, table, true}, {3, table, false}, {4194304, table, false}, {1, qint32(whole.size()), false}, {1, 0, false}};
    for (const auto& c : cases) {
        QByteArray bytes = whole;
        // Offsets 64 and 68 are positions 65 and 69, the section count and the table's position.
        // The rest of the bytes stay intact, so only these two can cause a refusal.
        qToLittleEndian(c.count, bytes.data() + 64);
        qToLittleEndian(c.table, bytes.data() + 68);
        QFile out(Path("claimed.dat"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        clsBinaryFile file;
        const int result = file.OpenFileForRead(Path("claimed.dat"));
        EXPECT_EQ(result == 0, c.read) << c.count << " sections at " << c.table;
        if (c.read) {
            EXPECT_EQ(file.SectName(2), "乙");
            continue;
        }
        EXPECT_EQ(result, clsBinaryFile::ErrFileType);
        EXPECT_TRUE(file.LastError().contains(QString::number(c.count) + QStringLiteral(" 个节超出了文件的大小"))) << file.LastError().toStdString();
        EXPECT_FALSE(file.IsOpening());
        // After a refusal the claimed count must not remain in the object, or a caller could walk
        // sections that do not exist.
        EXPECT_EQ(file.SectCount(), 0);
    }
}

TEST_F(BinaryFileTest, WritingOverAFileKeepsItAsTheBackup) {
    // The object is destroyed at the end of each round, which completes the file before the next
    // round opens it for writing.
    for (const char* text : {"first", "second", "third"}) {
        clsBinaryFile file;
        ASSERT_EQ(file.OpenFileForWrite(Path("keep.dat")), 0);
        file.AddSect(QStringLiteral("s"));
        file.WriteString(QString::fromLatin1(text));
    }
    const auto read = [](const QString& path) {
        clsBinaryFile file;
        EXPECT_EQ(file.OpenFileForRead(path), 0);
        file.IndexBlock(1);
        return file.ReadString();
    };
    EXPECT_EQ(read(Path("keep.dat")), "third");
    // The backup's name replaces the last letter of the extension with a dollar sign. There is one
    // backup only, so "first" is gone after the third write.
    EXPECT_EQ(read(Path("keep.da$")), "second");  // the older backup replaced
}

TEST_F(BinaryFileTest, TextsLongerThanTheirFieldsAreRefusedNotCut) {
    clsBinaryFile file;
    ASSERT_EQ(file.OpenFileForWrite(Path("long.dat")), 0);
    // Eleven bytes still fit and twelve do not. The limit counts bytes in the code page, so six
    // Chinese characters are already too long.
    EXPECT_TRUE(file.AddSect(QStringLiteral("ABCDEFGHIJK")));
    EXPECT_FALSE(file.AddSect(QStringLiteral("ABCDEFGHIJKL")));
    EXPECT_FALSE(file.AddSect(QStringLiteral("一二三四五六")));  // 12 bytes
    EXPECT_FALSE(file.LastError().isEmpty());
    EXPECT_TRUE(file.SetFileType(QStringLiteral("一二三四五六七")));  // 14 bytes
    EXPECT_FALSE(file.SetFileType(QStringLiteral("0123456789abcdef")));
    EXPECT_FALSE(file.SetPwdReadOnly(QString(256, u'x')));
    // A refused call changes nothing: the one section stays and so does the file type set before.
    EXPECT_EQ(file.SectCount(), 1);
    EXPECT_EQ(file.FileType(), "一二三四五六七");
}

TEST_F(BinaryFileTest, ScramblingTwiceGivesTheTextBack) {
    for (const QString& text : {QString(), QStringLiteral("secret"), QStringLiteral("密码Pwd123456789012"),
                                QStringLiteral("kQ7mX2pL9R")}) {
        const QByteArray ansi = clsBinaryFile::ToAnsi(text);
        // Scramble is its own inverse, so the same call hides and restores, and the length stays
        // the same.
        const QByteArray once = clsBinaryFile::Scramble(ansi);
        EXPECT_EQ(once.size(), ansi.size());
        // An empty text has nothing to change and equals its scrambled form, so the difference is
        // asked only of the others.
        if (!ansi.isEmpty()) {
            EXPECT_NE(once, ansi);
        }
        EXPECT_EQ(clsBinaryFile::Scramble(once), ansi) << text.toStdString();
    }
}

}  // namespace
