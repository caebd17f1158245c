/*
 * Tests reading and writing of ini files through Profile, which is given the path on every call. A
 * test puts raw bytes into a file in its own temporary folder, calls Profile, and then compares
 * the returned value or the bytes of the whole file. Comparing bytes is what shows that a write
 * leaves the other lines, their line ends and the encoding alone.
 */
#include "platform/os/IniDocument.h"
#include "platform/os/Profile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Os;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    QString Path(const QString& name = QStringLiteral("Config.ini")) const { return dir_.filePath(name); }
    // The file is closed when f goes out of scope, so the bytes are on disk before Profile opens
    // it.
    void WriteBytes(const QByteArray& bytes, const QString& name = QStringLiteral("Config.ini")) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Bytes(const QString& name = QStringLiteral("Config.ini")) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // gtest builds a new fixture for each test, so every test starts with an empty folder and no
    // Config.ini.
    QTemporaryDir dir_;
};

TEST_F(ProfileTest, MissingFileSectionOrKeyGiveTheDefaultWithoutTrailingBlanks) {
    // Nothing has been written yet, so this is the case of the missing file. The default loses its
    // trailing blanks too.
    EXPECT_EQ(Profile::ReadString(Path(), "S", "K", "dft  "), "dft");
    WriteBytes("[S]\nK=\nOther=1\n");
    EXPECT_EQ(Profile::ReadString(Path(), "S", "K", "dft"), "");  // empty value is a value
    EXPECT_EQ(Profile::ReadString(Path(), "S", "Missing", "dft"), "dft");
    EXPECT_EQ(Profile::ReadString(Path(), "T", "K", "dft"), "dft");
    EXPECT_EQ(Profile::ReadString(QString(), "S", "K", "dft"), "dft");
}

TEST_F(ProfileTest, ValuesLoseSurroundingBlanksAndOnePairOfQuotes) {
    // Blanks are trimmed first and then one matching pair of quotes is removed, so blanks inside
    // the quotes stay. Doubled quotes lose only the outer pair, and unmatched ones are kept. Only
    // the first equals sign separates key from value.
    WriteBytes("[S]\n"
               "plain =  a b  \t\n"
               "dq=\"  in quotes  \"\n"
               "sq='x'\n"
               "twice=\"\"x\"\"\n"
               "mixed=\"x'\n"
               "half=\"x\n"
               "eq=a=b\n");
    const struct { const char* key; QString expected; } cases[] = {
        {"plain", "a b"}, {"dq", "  in quotes  "}, {"sq", "x"}, {"twice", "\"x\""},
        {"mixed", "\"x'"}, {"half", "\"x"}, {"eq", "a=b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Profile::ReadString(Path(), "S", c.key), c.expected) << c.key;
}

TEST_F(ProfileTest, ReadsAreCutToTheLimit) {
    const QString longValue(600, u'x');
    ASSERT_TRUE(Profile::WriteString(Path(), "S", "K", longValue));
    EXPECT_EQ(Profile::ReadString(Path(), "S", "K", {}, 511).size(), 511);
    // Without a limit given, a read stops at 255 characters. A default is cut to the limit just as
    // a stored value is.
    EXPECT_EQ(Profile::ReadString(Path(), "S", "K").size(), 255);
    EXPECT_EQ(Profile::ReadString(Path(), "S", "Missing", QString(600, u'd'), 511).size(), 511);
}

TEST_F(ProfileTest, LookupIgnoresLetterCaseAndTheFirstDuplicateWins) {
    WriteBytes("[SysInfo]\nDBType=1\ndbtype=2\n[sysinfo]\nDBType=3\n");
    EXPECT_EQ(Profile::ReadString(Path(), "SYSINFO", "dbTYPE"), "1");
    // The write must change the line a read would find, the first match in the first matching
    // section. The spelling in the file stays DBType, whatever case the caller used.
    ASSERT_TRUE(Profile::WriteString(Path(), "sysinfo", "DBTYPE", "0"));
    EXPECT_EQ(Bytes(), "[SysInfo]\nDBType=0\ndbtype=2\n[sysinfo]\nDBType=3\n");
}

TEST_F(ProfileTest, WritesKeepCommentsOrderAndLineEndsOfUntouchedLines) {
    WriteBytes("; settings of the workstation\r\n"
               "[SysInfo]\r\n"
               "RunInfo = 0   ; shipped\r\n"
               "Title=书店\r\n"
               "\r\n"
               "; the next section\r\n"
               "[Web]\r\n"
               "URL=http://a\r\n");
    // Everything up to the equals sign is kept, including the blank before it, and everything
    // after it is replaced. The comment behind the old value therefore goes with it.
    ASSERT_TRUE(Profile::WriteString(Path(), "SysInfo", "RunInfo", "1"));
    // A new key goes after the last key of its section, before the blank line, so the comment
    // above [Web] stays with [Web]. A new section goes at the end after a blank line, and both
    // take the file's CRLF line ends.
    ASSERT_TRUE(Profile::WriteString(Path(), "SysInfo", "LanKind", "2"));
    ASSERT_TRUE(Profile::WriteString(Path(), "New", "Key", "值"));
    EXPECT_EQ(QString::fromUtf8(Bytes()),
              "; settings of the workstation\r\n"
              "[SysInfo]\r\n"
              "RunInfo =1\r\n"
              "Title=书店\r\n"
              "LanKind=2\r\n"
              "\r\n"
              "; the next section\r\n"
              "[Web]\r\n"
              "URL=http://a\r\n"
              "\r\n"
              "[New]\r\n"
              "Key=值\r\n");
}

TEST_F(ProfileTest, AWrittenFileIsTheOwnersAlone) {
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    WriteBytes("[DBSet]\nDBUser=sa\n", "SysInfo.ini");
    // One file starts out readable by others and the other does not exist yet: a write must narrow
    // the first and create the second narrow.
    ASSERT_TRUE(QFile::setPermissions(Path("SysInfo.ini"), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(Profile::WriteString(Path("SysInfo.ini"), "DBSet", "DBPwd", "x"));
    ASSERT_TRUE(Profile::WriteString(Path("Config.ini"), "Setting", "IsSave", "1"));
    for (const char* name : {"SysInfo.ini", "Config.ini"}) {
        // Qt also reports what the current user may do, in separate User bits. They are masked out
        // so that only the owner, group and other bits are compared.
        const auto mode = QFile::permissions(Path(name)) &
                          ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        EXPECT_EQ(mode, ownerOnly) << name;
    }
}

TEST_F(ProfileTest, DeletingKeysAndSectionsLeavesTheRest) {
    WriteBytes("[A]\nx=1\ny=2\n\n; about B\n[B]\nz=3\n");
    ASSERT_TRUE(Profile::DeleteKey(Path(), "a", "X"));
    ASSERT_TRUE(Profile::DeleteKey(Path(), "A", "nothing"));  // already absent
    EXPECT_EQ(Profile::Keys(Path(), "A"), QStringList{"y"});
    ASSERT_TRUE(Profile::DeleteSection(Path(), "A"));
    // The section's header and keys are gone, but the blank line and the comment before [B]
    // remain.
    EXPECT_EQ(Bytes(), "\n; about B\n[B]\nz=3\n");
    EXPECT_EQ(Profile::Sections(Path()), QStringList{"B"});
    EXPECT_TRUE(Profile::Keys(Path(), "A").isEmpty());
}

TEST_F(ProfileTest, WritesThatWouldBreakTheLayoutAreRefused) {
    WriteBytes("[SysInfo]\nDBType=0\n");
    // Written as it is, this value would add a second [SysInfo] with a DBType of its own. A
    // bracket in a section name or an equals sign in a key would likewise be read back as
    // something else.
    EXPECT_FALSE(Profile::WriteString(Path(), "SysInfo", "UserName", "x\n[SysInfo]\nDBType=1"));
    EXPECT_FALSE(Profile::WriteString(Path(), "Sys]Info", "K", "v"));
    EXPECT_FALSE(Profile::WriteString(Path(), "SysInfo", "K=1", "v"));
    EXPECT_FALSE(Profile::WriteString(Path(), "SysInfo", "", "v"));
    EXPECT_FALSE(Profile::WriteString(QString(), "SysInfo", "K", "v"));
    EXPECT_FALSE(Profile::WriteString(dir_.filePath("no/such/folder/x.ini"), "S", "K", "v"));
    // The refused writes have not changed a single byte.
    EXPECT_EQ(Bytes(), "[SysInfo]\nDBType=0\n");
}

TEST_F(ProfileTest, ReadIntTellsAMissingKeyFromZero) {
    // Reading skips leading blanks and stops at the first character that is not a digit, so "
    // -12abc" gives -12 and "abc" gives 0. 99999999999 is held at the largest 32-bit value instead
    // of wrapping. Only an absent key gives no value.
    WriteBytes("[S]\nzero=0\nneg= -12abc\ntext=abc\nbig=99999999999\nq=\"7\"\n");
    EXPECT_EQ(Profile::ReadInt(Path(), "S", "zero"), 0);
    EXPECT_EQ(Profile::ReadInt(Path(), "S", "neg"), -12);
    EXPECT_EQ(Profile::ReadInt(Path(), "S", "text"), 0);
    EXPECT_EQ(Profile::ReadInt(Path(), "S", "big"), INT32_MAX);
    EXPECT_EQ(Profile::ReadInt(Path(), "S", "q"), 7);
    EXPECT_EQ(Profile::ReadInt(Path(), "S", "missing"), std::nullopt);
}

TEST_F(ProfileTest, ChineseAnsiFilesAreReadAndKeepTheirEncoding) {
    QStringEncoder gb("GB18030");
    ASSERT_TRUE(gb.isValid());
    const QByteArray original = gb(QStringLiteral("[公司]\n名称=新华书店\n"));
    WriteBytes(original);
    EXPECT_EQ(Profile::ReadString(Path(), "公司", "名称"), "新华书店");
    ASSERT_TRUE(Profile::WriteString(Path(), "公司", "电话", "123"));
    // The old bytes are unchanged and the added line is in GB18030 as well; a line in UTF-8 would
    // leave two encodings in one file.
    EXPECT_EQ(Bytes(), original + gb(QStringLiteral("电话=123\n")));
}

TEST_F(ProfileTest, ByteOrderMarkIsKept) {
    // The mark stands directly before the bracket, so it must be skipped for [S] to be recognised,
    // and put back on writing.
    WriteBytes("\xEF\xBB\xBF[S]\nK=1\n");
    EXPECT_EQ(Profile::ReadString(Path(), "S", "K"), "1");
    ASSERT_TRUE(Profile::WriteString(Path(), "S", "K", "2"));
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF[S]\nK=2\n");
}

}  // namespace
