// A file's bytes into a record's binary field, written back and read again
// on every engine.
#include "ShellTestFolder.h"
#include "shell/PictureField.h"
#include "support/TestDb.h"

namespace {

// Runs each test against a fresh database holding Pub_Attach with one row, ID 1, whose ContB
// starts as Null. The base SetUp must come first, because it creates the program folder that
// WriteFile and the error log use.
class PictureFieldTest : public ShellTestFolder, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(db->Link().ExecuteSql(
            QStringLiteral("Create Table Pub_Attach (ID Integer Primary Key, FileName VarChar(100), ContB Image)")))
            << db->Link().LastErrorText().toStdString();
        ASSERT_TRUE(db->Link().ExecuteSql(QStringLiteral("Insert Into Pub_Attach (ID, FileName) Values (1, 'old')")));
    }
    RecordsetPtr Row() { return db->Link().OpenRecordset(QStringLiteral("Select * From Pub_Attach Where ID=1")); }
    // Since 7 and 256 share no factor, the pattern runs through all 256 byte values before
    // repeating: 3, 10, 17 and so on, with a zero at i = 219. Data cut at a zero byte would
    // therefore show in the longer files.
    static QByteArray Bytes(int n) {
        QByteArray b(n, '\0');
        for (int i = 0; i < n; ++i) b[i] = char((i * 7 + 3) % 256);
        return b;
    }
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(PictureFieldTest, TheFieldHoldsExactlyTheFilesBytes) {
    // 2048 is a multiple of 1024, 1000 falls short of one and 1025 is one byte past. The shorter
    // file after the longest also shows up any bytes left over in the row.
    for (int size : {2048, 1000, 1025}) {
        const QByteArray bytes = Bytes(size);
        const QString path = WriteFile(QStringLiteral("pic.jpg"), bytes);
        RecordsetPtr rs = Row();
        ASSERT_TRUE(rs);
        EXPECT_TRUE(mdlSystem::SavePicToField(*rs, QStringLiteral("ContB"), path));
        ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
        // A second recordset reads the row again, so the comparison sees what the database stored,
        // not what rs still holds.
        EXPECT_EQ(Row()->Value(QStringLiteral("ContB")).toByteArray(), bytes) << size;
    }
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_P(PictureFieldTest, AnEmptyFileIsReportedAndLeavesTheField) {
    const QByteArray before = Bytes(10);
    {
        RecordsetPtr rs = Row();
        rs->SetValue(QStringLiteral("ContB"), before);
        ASSERT_TRUE(rs->Update());
    }
    const QString path = WriteFile(QStringLiteral("empty.png"), {});
    RecordsetPtr rs = Row();
    // The answer has to be queued before the call, as an unexpected prompt fails the test.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(mdlSystem::SavePicToField(*rs, QStringLiteral("ContB"), path));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, path + QStringLiteral(" 无 内 容 或 不 存 在 !"));
    EXPECT_EQ(prompts.Asked()[0].buttons, Ui::Buttons::Ok);
    // An empty file returns true like a success, so only the prompt and the untouched recordset
    // tell the two apart.
    EXPECT_FALSE(rs->IsEditing());
    EXPECT_EQ(rs->Value(QStringLiteral("ContB")).toByteArray(), before);
}

TEST_P(PictureFieldTest, FailuresAreLoggedAndLeaveTheField) {
    RecordsetPtr rs = Row();
    EXPECT_FALSE(mdlSystem::SavePicToField(*rs, QStringLiteral("ContB"), Bin() + QStringLiteral("/missing.jpg")));
    EXPECT_EQ(ErrorLogLines(), 1);
    EXPECT_TRUE(ErrorLog().contains(QStringLiteral("SavePicToField")));

    const QString path = WriteFile(QStringLiteral("pic.jpg"), Bytes(50));
    // The file is readable this time, which leaves the field name as the only cause of the second
    // log line.
    EXPECT_FALSE(mdlSystem::SavePicToField(*rs, QStringLiteral("NoSuchField"), path));
    EXPECT_EQ(ErrorLogLines(), 2);
    EXPECT_FALSE(rs->IsEditing());
    EXPECT_TRUE(prompts.Asked().empty());
}

OSTREL_ON_EVERY_ENGINE(PictureFieldTest);

}  // namespace
