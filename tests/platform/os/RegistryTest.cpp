/*
 * Exercises a registry-like store kept in an ini file, where values sit under backslash-separated
 * key paths. gtest builds a new fixture for each test, so each one starts with its own temporary
 * folder and a store object over a path in it. Most checks write through that object and read back
 * through it or through a second object on the same path, which shows that the file carries the
 * data. One test writes raw lines into the file first, and another switches the process-wide user
 * store, so it has to put the environment back when it is done.
 */
#include "platform/os/Registry.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Os;

namespace {

const QString kSetting = QStringLiteral("SOFTWARE\\QzWare\\ostrel\\Setting");
const QString kPostion = QStringLiteral("SOFTWARE\\QzWare\\ostrel\\Postion");

class RegistryTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // dir_ has to be declared before reg_, because this initializer already asks it for a path.
    // The folder "sub" does not exist yet, so the first write also has to create it.
    Registry reg_{dir_.filePath("sub/registry.ini")};
};

TEST_F(RegistryTest, ValuesKeepTheirTypes) {
    ASSERT_TRUE(reg_.SetVariant(kSetting, "SkinColor", QStringLiteral("Blue")));
    ASSERT_TRUE(reg_.SetVariant(kSetting, "ShowIconSize", 5));
    ASSERT_TRUE(reg_.SetVariant(kSetting, "On", true));
    ASSERT_TRUE(reg_.SetVariant(kSetting, "Off", false));
    ASSERT_TRUE(reg_.SetVariant(kSetting, "Ratio", 1.25));
    ASSERT_TRUE(reg_.SetVariant(kSetting, "Day", QDate(2024, 2, 29)));
    ASSERT_TRUE(reg_.SetVariant(kSetting, "Empty", QString()));
    EXPECT_FALSE(reg_.SetVariant(kSetting, "Null", QVariant()));
    // 1 << 40 does not fit into 32 bits, and its low 32 bits are all 0. The call must refuse it,
    // since cutting it down would store 0.
    EXPECT_FALSE(reg_.SetVariant(kSetting, "Huge", qlonglong(1) << 40));

    const Registry again(reg_.FilePath());  // nothing is cached
    EXPECT_EQ(again.Get(kSetting, "SkinColor"), QVariant(QStringLiteral("Blue")));
    EXPECT_EQ(again.Get(kSetting, "ShowIconSize").typeId(), QMetaType::Int);
    EXPECT_EQ(again.Get(kSetting, "ShowIconSize").toInt(), 5);
    // A bool is kept as a dword: true comes back as -1, all 32 bits set, and false as 0.
    EXPECT_EQ(again.GetDword(kSetting, "On"), -1);
    EXPECT_EQ(again.GetDword(kSetting, "Off"), 0);
    // Doubles and dates have no type of their own in the store. They come back as text, 1.25 as
    // "1.25" and the day in ISO form.
    EXPECT_EQ(again.Get(kSetting, "Ratio"), QVariant(QStringLiteral("1.25")));
    EXPECT_EQ(again.Get(kSetting, "Day"), QVariant(QStringLiteral("2024-02-29")));
    // A stored empty text counts as a value, so the default is not used. "Null" was refused above
    // and never stored, so there the default comes back.
    EXPECT_EQ(again.Get(kSetting, "Empty", "dft"), QVariant(QString()));
    EXPECT_EQ(again.Get(kSetting, "Null", "dft"), QVariant("dft"));
    EXPECT_EQ(again.GetDword(kSetting, "SkinColor"), std::nullopt);  // a text is no number
}

TEST_F(RegistryTest, AwkwardNamesAndTextsRoundTrip) {
    // Each of these would suffer in a plain name=value line: outer blanks, line breaks,
    // backslashes, quotes, the signs that open a section or a comment, non-Latin text and a
    // control character.
    const QString texts[] = {"  padded  ", "a\nb\r\nc", "C:\\x\\y", "\"quoted\"", "=[;#", "中文", QString(QChar(7))};
    const QString names[] = {" name ", "a=b", "[sec]", ";c", "#h", "x\\y", "名字"};
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(reg_.SetString(kSetting, names[i], texts[i])) << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(reg_.Get(kSetting, names[i]).toString(), texts[i]) << i;
    QStringList expected(std::begin(names), std::end(names));
    // The comparison is of ordered lists, so the names must also come back in the order they were
    // written.
    EXPECT_EQ(reg_.ValueNames(kSetting), expected);
}

TEST_F(RegistryTest, KeyPathsIgnoreCaseAndStraySeparators) {
    ASSERT_TRUE(reg_.SetDword(kSetting, "N", 1));
    EXPECT_EQ(reg_.GetDword("\\software\\qzware\\\\OSTREL\\setting\\", "n"), 1);
    // The same key and value in other letter case must overwrite the first entry. A second entry
    // would show up as two names in the list below.
    ASSERT_TRUE(reg_.SetDword("SOFTWARE\\QZWARE\\ostrel\\SETTING", "N", 2));
    EXPECT_EQ(reg_.ValueNames(kSetting), QStringList{"N"});
    EXPECT_EQ(reg_.GetDword(kSetting, "N"), 2);
    EXPECT_FALSE(reg_.SetDword("", "N", 1));
    // Keys are written as [path] lines, so a "]" inside a path would end the header early.
    EXPECT_FALSE(reg_.CreateKey("A\\B]C"));
}

TEST_F(RegistryTest, KeysAndSubKeys) {
    ASSERT_TRUE(reg_.CreateKey(kPostion + "\\dlgOrder59"));
    ASSERT_TRUE(reg_.SetDword(kPostion + "\\frmMain", "Left", 1000));
    // This key was never created by itself; it exists because keys below it do.
    EXPECT_TRUE(reg_.KeyExists("SOFTWARE\\QzWare"));
    EXPECT_EQ(reg_.SubKeys(kPostion), (QStringList{"dlgOrder59", "frmMain"}));
    EXPECT_EQ(reg_.SubKeys("SOFTWARE"), QStringList{"QzWare"});
    EXPECT_TRUE(reg_.ValueNames(kPostion + "\\dlgOrder59").isEmpty());
    // Removing the only value leaves the key in place, as the last check of this test shows. The
    // second delete finds nothing and returns false.
    EXPECT_TRUE(reg_.DeleteValue(kPostion + "\\frmMain", "left"));
    EXPECT_FALSE(reg_.DeleteValue(kPostion + "\\frmMain", "left"));
    EXPECT_TRUE(reg_.KeyExists(kPostion + "\\frmMain"));
}

TEST_F(RegistryTest, DeletingAKeyTreeRemovesEveryLevelAndNothingElse) {
    ASSERT_TRUE(reg_.SetString(kSetting, "Keep", "1"));
    ASSERT_TRUE(reg_.SetDword(kPostion + "\\frmMain", "Top", 5));
    ASSERT_TRUE(reg_.SetDword(kPostion + "\\dlgOrder\\grdPage\\Cols", "W", 5));
    ASSERT_TRUE(reg_.CreateKey(kPostion + "\\dlgOrder\\grdPage\\Rows"));
    ASSERT_TRUE(reg_.CreateKey(kPostion + "x"));  // a sibling that shares the prefix

    EXPECT_FALSE(reg_.DeleteKey(kPostion));  // it still has sub-keys
    // The upper-case path must match the whole tree, but not "Postionx": a match by bare prefix,
    // without a separator after it, would take that sibling too.
    EXPECT_TRUE(reg_.DeleteKeyTree(kPostion.toUpper()));
    EXPECT_FALSE(reg_.KeyExists(kPostion));
    EXPECT_FALSE(reg_.KeyExists(kPostion + "\\dlgOrder\\grdPage\\Cols"));
    EXPECT_TRUE(reg_.KeyExists(kPostion + "x"));
    EXPECT_EQ(reg_.Get(kSetting, "Keep"), QVariant("1"));
    EXPECT_FALSE(reg_.DeleteKeyTree(kPostion));  // already gone

    EXPECT_TRUE(reg_.DeleteKey(kSetting));  // values only: a plain delete will do
    EXPECT_FALSE(reg_.KeyExists(kSetting));
    EXPECT_TRUE(reg_.KeyExists("SOFTWARE\\QzWare\\ostrel"));
}

TEST_F(RegistryTest, TheUserStoreCanBePointedElsewhere) {
    const QString fromEnv = dir_.filePath("env.ini");
    const QString fromSetter = dir_.filePath("setter.ini");
    const QByteArray before = qgetenv("OSTREL_REGISTRY_FILE");
    qputenv("OSTREL_REGISTRY_FILE", fromEnv.toUtf8());
    EXPECT_EQ(Registry::User().FilePath(), fromEnv);
    // The variable is still set here, so this shows that a path given to the setter wins over the
    // environment.
    Registry::SetUserFile(fromSetter);
    EXPECT_EQ(Registry::User().FilePath(), fromSetter);
    // An empty path withdraws the setter's choice. Only with the variable gone as well does the
    // built-in location show.
    Registry::SetUserFile({});
    qunsetenv("OSTREL_REGISTRY_FILE");
    EXPECT_TRUE(Registry::User().FilePath().endsWith("/ostrel/registry.ini"));
    // The process-wide variable is put back for the tests that run after this one.
    if (!before.isEmpty()) qputenv("OSTREL_REGISTRY_FILE", before);
}

TEST_F(RegistryTest, HandEditedAndDamagedLines) {
    // QFile creates the file but not its folder, and no store write has made "sub" yet.
    QDir().mkpath(dir_.filePath("sub"));
    QFile f(reg_.FilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Soft\\A]\nbare=  text  \nbad=dword:xyz\nhex=dword:4294967295\n");
    f.close();
    EXPECT_EQ(reg_.Get("soft\\a", "bare"), QVariant("text"));
    EXPECT_EQ(reg_.Get("soft\\a", "bad", 7), QVariant(7));
    // The digits after "dword:" are decimal: 4294967295 is 2^32 - 1, which read as a signed 32-bit
    // number is -1.
    EXPECT_EQ(reg_.GetDword("soft\\a", "hex"), -1);
    EXPECT_TRUE(reg_.KeyExists("Soft"));  // implied by its sub-key
}

}  // namespace
