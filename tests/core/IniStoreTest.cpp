// The INI reader and the settings store in its two forms.
#include "core/StartupTestFolder.h"
#include "core/clsIniFile.h"
#include "core/mdlReg.h"
#include "platform/os/Profile.h"

namespace {

// Exercises the INI reader alone, then the settings store, which keeps the same named settings
// either in an INI file or in the registry hive. Store tests use the hive unless they call UseIni
// before the first save. The INI form holds only text, so types are lost and an empty value reads
// as missing; the hive form gives whole numbers back as numbers and keeps an empty text. Calls
// with the force flag go to the hive in both forms.
const QString kStoreRoot = QStringLiteral("SOFTWARE\\QzWare\\ostrel");
// Must match the root and the "Setting" name given to InitRegPath; the INI form uses this same
// path as its section name.
const QString kStoreSetting = kStoreRoot + QStringLiteral("\\Setting");

class IniFileTest : public StartupTestFolder {
protected:
    QString Ini() const { return Bin() + QStringLiteral("/Test.ini"); }
};

TEST_F(IniFileTest, WithoutAFileNothingIsWrittenAndReadsAreEmpty) {
    clsIniFile ini;
    EXPECT_FALSE(ini.WriteString("S", "K", "v"));
    EXPECT_EQ(ini.ErrorMsg, QStringLiteral("没有指定 INI 文件"));
    EXPECT_EQ(ini.ReadString("S", "K"), QString());
    // Without a file the default is not returned.
    EXPECT_EQ(ini.ReadStringEx("S", "K", 7), QVariant(QString()));
    // Cleared so that the message checked next can only come from ReadInt.
    ini.ErrorMsg.clear();
    EXPECT_EQ(ini.ReadInt("S", "K"), 0);
    EXPECT_EQ(ini.ErrorMsg, QStringLiteral("不能读取"));
}

TEST_F(IniFileTest, ForcedWriteWithoutAFileReportsTheFailedWrite) {
    clsIniFile ini;
    // With true as second argument the write is attempted even though the path is blank, so the
    // error is a failed write and not the message about a file not specified.
    ini.SpecifyIni(QStringLiteral("   "), true);
    EXPECT_FALSE(ini.WriteString("S", "K", "v"));
    EXPECT_EQ(ini.ErrorMsg, QStringLiteral("写入失败"));
}

TEST_F(IniFileTest, ReadLimitsTrimmingAndDefaults) {
    // Long has 600 characters, more than either reader returns: ReadString stops at 255 and
    // ReadStringEx at 511.
    WriteFile("Test.ini", "[S]\nPadded=  a b  \nEmpty=\nZero=0\nLong=" + QByteArray(600, 'x') + "\n");
    clsIniFile ini;
    ini.SpecifyIni(QStringLiteral("  ") + Ini() + QStringLiteral(" "));
    EXPECT_EQ(ini.FilePath(), Ini());
    EXPECT_EQ(ini.ReadString("s", "long").size(), 255);  // section and key without regard to case
    EXPECT_EQ(ini.ReadStringEx("S", "Long").toString().size(), 511);
    EXPECT_EQ(ini.ReadStringEx("S", "Padded", "d"), QVariant(QStringLiteral("a b")));
    EXPECT_EQ(ini.ReadStringEx("S", "Empty", 5), QVariant(5));  // empty counts as missing, default kept as given
    EXPECT_EQ(ini.ReadStringEx("S", "Missing", "d"), QVariant(QStringLiteral("d")));
    // A marker text: a successful ReadInt leaves ErrorMsg alone. Since a stored 0 and a missing
    // key both return 0, ErrorMsg is what tells them apart, and a caller has to clear it first.
    ini.ErrorMsg = QStringLiteral("before");
    EXPECT_EQ(ini.ReadInt("S", "Zero"), 0);
    EXPECT_EQ(ini.ErrorMsg, QStringLiteral("before"));
    EXPECT_EQ(ini.ReadInt("S", "Missing"), 0);
    EXPECT_EQ(ini.ErrorMsg, QStringLiteral("不能读取"));
}

TEST_F(IniFileTest, WriteCreatesFileAndReplacesTheValue) {
    clsIniFile ini;
    ini.SpecifyIni(Ini());
    EXPECT_TRUE(ini.WriteString("S", "K", "one"));
    EXPECT_TRUE(ini.WriteString("S", "K", "two"));
    EXPECT_TRUE(ini.ErrorMsg.isEmpty());
    EXPECT_EQ(ini.ReadString("S", "K"), QStringLiteral("two"));
    // The key list shows that the second write replaced the line; ReadString alone would not
    // reveal a duplicate K.
    EXPECT_EQ(Os::Profile::Keys(Ini(), "S"), QStringList{"K"});
}

// The same calls, once with named settings in "Config.ini" and once in the hive.
class StoreTest : public StartupTestFolder {
protected:
    void UseIni() { mdlReg::SetIniFile(Bin() + QStringLiteral("/Config.ini")); }
    // The paths are set for both forms, since each of them builds its place for a setting from the
    // root and the names given here.
    void SetUp() override {
        StartupTestFolder::SetUp();
        mdlReg::InitRegPath(kStoreRoot, QStringLiteral("Postion"), QStringLiteral("Setting"));
    }
};

TEST_F(StoreTest, IniFormHoldsTextAndTreatsEmptyAsMissing) {
    UseIni();
    mdlReg::SaveRegSetting("Empty", QString());
    mdlReg::SaveRegSetting("Five", 5);
    mdlReg::SaveRegSetting("Flag", true);
    mdlReg::SaveRegSetting("Padded", QStringLiteral("  x  "));
    mdlReg::SaveRegSetting("Long", QString(600, u'y'));
    // The empty value was saved, yet the default comes back: in this form a saved empty text
    // cannot be told from no setting.
    EXPECT_EQ(mdlReg::GetRegSetting("Empty", "dft"), QVariant(QStringLiteral("dft")));
    EXPECT_EQ(mdlReg::GetRegSetting("Five", 0), QVariant(QStringLiteral("5")));
    // A flag comes back as the word "True" here but as -1 from the hive, so a caller that supports
    // both forms must accept either.
    EXPECT_EQ(mdlReg::GetRegSetting("Flag", 0), QVariant(QStringLiteral("True")));
    EXPECT_EQ(mdlReg::GetRegSetting("Padded", ""), QVariant(QStringLiteral("x")));
    // The same limit of 511 characters as ReadStringEx.
    EXPECT_EQ(mdlReg::GetRegSetting("Long", "").toString().size(), 511);
    EXPECT_EQ(mdlReg::GetRegSetting("Missing", 10), QVariant(QStringLiteral("10")));  // the default as text
    // One section named by the key path; nothing in the hive.
    EXPECT_EQ(Os::Profile::Sections(Bin() + QStringLiteral("/Config.ini")), QStringList{kStoreSetting});
    EXPECT_FALSE(Hive().KeyExists(kStoreSetting));
}

TEST_F(StoreTest, HiveFormKeepsTypes) {
    mdlReg::SaveRegSetting("Empty", QString());
    mdlReg::SaveRegSetting("Five", 5);
    mdlReg::SaveRegSetting("Flag", true);
    mdlReg::SaveRegSetting("Off", false);
    // A fraction is not kept as a number even in the hive: 2.5 comes back as the text "2.5", while
    // 5 stays a number.
    mdlReg::SaveRegSetting("Rate", 2.5);
    EXPECT_EQ(mdlReg::GetRegSetting("Empty", "dft"), QVariant(QString()));
    EXPECT_EQ(mdlReg::GetRegSetting("Five", 0), QVariant(5));
    EXPECT_EQ(mdlReg::GetRegSetting("Flag", 0), QVariant(-1));
    // The default is 1, so the 0 can only be the stored false.
    EXPECT_EQ(mdlReg::GetRegSetting("Off", 1), QVariant(0));
    EXPECT_EQ(mdlReg::GetRegSetting("Rate", 0), QVariant(QStringLiteral("2.5")));
    // The default keeps its own type here, where the INI form turns 10 into "10".
    EXPECT_EQ(mdlReg::GetRegSetting("Missing", 10), QVariant(10));
    EXPECT_FALSE(QFile::exists(Bin() + QStringLiteral("/Config.ini")));
}

TEST_F(StoreTest, ForcedCallsUseTheHiveInTheIniForm) {
    UseIni();
    Os::Registry hive = Hive();
    // The last argument forces the hive although UseIni is in effect; the read below needs it too,
    // or it would look in the INI file.
    mdlReg::RegSetValue(hive, kStoreRoot + QStringLiteral("\\Postion\\frmX"), "cmbA", 3, true);
    EXPECT_EQ(mdlReg::RegGetValue(hive, kStoreRoot + QStringLiteral("\\Postion\\frmX"), "cmbA", 0, true), QVariant(3));
    // RegGetDword takes no force flag and still finds the value in the hive.
    EXPECT_EQ(mdlReg::RegGetDword(hive, kStoreRoot + QStringLiteral("\\Postion\\frmX"), "cmbA", 9), 3);
    mdlReg::RegSetValue(hive, kStoreRoot + QStringLiteral("\\Postion\\frmX"), "txt", QStringLiteral("a"), true);
    EXPECT_EQ(mdlReg::RegGetDword(hive, kStoreRoot + QStringLiteral("\\Postion\\frmX"), "txt", 9), 9);  // not a number
}

TEST_F(StoreTest, KeyTreeDeletionAndFirstRunCleanUp) {
    Os::Registry hive = Hive();
    // Deleting a key that does not exist reports false.
    EXPECT_FALSE(mdlReg::RegDeleteKeyTree(hive, kStoreRoot + QStringLiteral("\\Nothing")));
    // Two levels below frmA, so the deletion has to go down the whole tree and not just remove
    // direct children.
    const QString deep = kStoreRoot + QStringLiteral("\\Postion\\frmA\\Inner\\Deeper");
    ASSERT_TRUE(hive.SetDword(deep, "Left", 1));
    ASSERT_TRUE(hive.SetDword(kStoreRoot + QStringLiteral("\\Postion\\frmB"), "Left", 2));
    mdlReg::SaveRegSetting("KeyEnter", 2);
    // A neighbour under the same root: the clean-up may remove Setting and Postion but must not
    // touch the root's other keys.
    ASSERT_TRUE(hive.SetDword(kStoreRoot + QStringLiteral("\\Other"), "Keep", 1));
    // Neither call takes a path; both work on the keys named in InitRegPath, so that has to run
    // before them.
    mdlReg::DeleteSettingKey();
    mdlReg::DeletePositionKeys();
    EXPECT_FALSE(hive.KeyExists(kStoreSetting));
    EXPECT_FALSE(hive.KeyExists(kStoreRoot + QStringLiteral("\\Postion")));
    EXPECT_FALSE(hive.KeyExists(deep));
    EXPECT_TRUE(hive.KeyExists(kStoreRoot + QStringLiteral("\\Other")));
}

}  // namespace
