// Short names from the pinyin initials of the names a list grid shows.
#include "core/DbGlobals.h"
#include "lookups/ShortNames.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"

namespace {

// Runs the short-name builder on a small grid and checks both places it writes: the SName column
// of the table and the matching grid column. Each test fills the grid through Rows, queues the
// answers to the expected messages, calls the builder and compares. The answers must be queued
// before the call that shows the message. The database is reached through the global gDbAdo, which
// SetUp sets and TearDown releases.
class ShortNames : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        gDbAdo = db.Connect();
        ASSERT_TRUE(gDbAdo->ExecuteScript(
            "Create Table Pub_CJB (ID Long, Name Text(50), SName Text(50));\n"
            "Insert Into Pub_CJB (ID, Name, SName) Values (1, '图书A1', 'x');\n"
            "Insert Into Pub_CJB (ID, Name, SName) Values (2, 'Books', 'x');\n"
            "Insert Into Pub_CJB (ID, Name, SName) Values (3, '新华书店', 'x');\n"
            "Insert Into Pub_CJB (ID, Name, SName) Values (4, '不在表格', 'x')"))
            << gDbAdo->LastErrorText().toStdString();
        grid.SetCols(4);
        grid.SetFixedRows(1);
        grid.SetFixedCols(0);
        // The keys tie grid columns to field names. SName is column 2, which the tests read back,
        // and row 0 is the heading, so data starts at row 1.
        const char* keys[] = {"ID", "Name", "SName", "Memo"};
        for (int c = 0; c < 4; ++c) grid.SetColKey(c, QString::fromLatin1(keys[c]));
    }
    // Runs before the members are destroyed, so the global connection is let go while db still
    // exists.
    void TearDown() override { gDbAdo.reset(); }
    void Rows(std::initializer_list<std::pair<const char*, const char*>> rows) {
        // Cutting back to one row drops the earlier data but keeps the heading. Each added item
        // fills only ID and Name, so SName starts empty.
        grid.SetRows(1);
        for (const auto& [id, name] : rows) grid.AddItem(QString::fromUtf8(id) + u'\t' + QString::fromUtf8(name));
    }
    QString Stored(int id) {
        return gDbAdo->Scalar(QStringLiteral("Select SName From Pub_CJB Where ID=%1").arg(id)).toString();
    }
    TestDb::FreshDb db{GetParam()};
    Flex::FlexGrid grid;
};

TEST_P(ShortNames, TableAndGridGetTheInitials) {
    Rows({{"1", "图书A1"}, {"2", "Books"}, {"3", "新华书店"}});
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    mdlSystem::BuildPinyinShortNames(grid, QStringLiteral("Pub_CJB"));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"拼音码生成成功！"});
    // In "图书A1" the two characters give T and S, the letter A stays and the digit becomes an
    // asterisk; a plain Latin name is kept whole.
    const char* expected[] = {"TSA*", "Books", "XHSD"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Stored(i + 1), QString::fromLatin1(expected[i]));
        EXPECT_EQ(grid.TextMatrix(i + 1, 2), QString::fromLatin1(expected[i]));
    }
    // Record 4 is in the table but not in the grid, so it must keep its old value.
    EXPECT_EQ(Stored(4), "x");
}

TEST_P(ShortNames, ATotalRowReachesNoRecordAndAHeadingOnlyGridDoesNothing) {
    // Neither "合计" nor "2.5" is a whole-number ID. Carrying over the last ID would overwrite
    // record 3, and rounding 2.5 could hit record 2.
    Rows({{"3", "新华书店"}, {"合计", "图书A1"}, {"2.5", "Books"}});
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    mdlSystem::BuildPinyinShortNames(grid, QStringLiteral("Pub_CJB"));
    EXPECT_EQ(Stored(3), "XHSD");
    EXPECT_EQ(Stored(2), "x");  // neither the previous record nor a rounded id
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    Rows({});
    mdlSystem::BuildPinyinShortNames(grid, QStringLiteral("Pub_CJB"));  // no message: the script has none left
    EXPECT_EQ(prompts.Asked().size(), 1u);
}

// A refused update undoes the ones before it and names the record; no success is said.
TEST_P(ShortNames, AFailureKeepsEveryRecordAndNamesWhatFailed) {
    // The short names must differ before the unique index is made, since all four records start as
    // 'x'.
    for (int id = 1; id <= 4; ++id)
        ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Update Pub_CJB Set SName='s%1' Where ID=%1").arg(id)));
    ASSERT_TRUE(gDbAdo->ExecuteSql("Create Unique Index ux_cjb_sname On Pub_CJB (SName)"));
    // Rows 2 and 3 both produce "Books", so the index refuses the third update after two were
    // accepted. All three records must then be back at their old values.
    Rows({{"1", "图书A1"}, {"2", "Books"}, {"3", "Books"}});
    // A marker in the grid shows that a failed run leaves the displayed short names alone too.
    grid.SetTextMatrix(1, 2, "shown");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    mdlSystem::BuildPinyinShortNames(grid, QStringLiteral("Pub_CJB"));
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("拼音码生成失败：[Books]")) << prompts.AskedTexts()[0].toStdString();
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Stored(id), QStringLiteral("s%1").arg(id));
    EXPECT_EQ(grid.TextMatrix(1, 2), "shown");

    // The first answer is used up, so the second failure message needs its own.
    prompts.ThenButton(Ui::Answer::Ok);
    mdlSystem::BuildPinyinShortNames(grid, QStringLiteral("No_Such_Table"));
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("拼音码生成失败："));
}

OSTREL_ON_EVERY_ENGINE(ShortNames);

}  // namespace
