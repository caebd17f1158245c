// The saved sort of a layout reaches every list statement: only a column
// name and its direction pass, when read and when saved, on every engine.
#include "GridFixture.h"
#include "core/DbGlobals.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

using namespace GridTest;

namespace {

// Runs against a new database for the engine number given as the test parameter. SetUp gives grid
// type 98101 a list row but no columns, so a test decides for itself which saved sorts the layout
// holds.
class SortText : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        CreateLayoutTables(db.Link());
        UseSysDb(&db, 59, QStringLiteral("0,59"));
        AddGridList(db.Link(), 98101, 59, 1);
        // The table holds the columns the layouts name, because the tests run the finished sort
        // text in a real Select and do not just compare it.
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Create Table Pub_Sorted (ID Long, Code Text(20), Name Text(50))")));
    }
    // TearDown runs before the fixture's members are destroyed, so the system database is detached
    // while db still exists.
    void TearDown() override { UseSysDb(nullptr); }

    TestDb::FreshDb db{GetParam()};
};

// SortTerm trims the mode and settles its letter case, so ' ASC ' gives Asc, while an empty mode
// leaves the bare name. A refused key or mode empties the whole term: with 'Descending' even the
// valid key Name is dropped. A dot in the key is refused too, so an alias cannot come in that way.
TEST(SortTermTest, OnlyAColumnNameAndItsDirection) {
    const struct {
        const char* key;
        const char* mode;
        const char* term;
    } cases[] = {
        {"Name", "", "Name"},
        {"Name", "desc", "Name Desc"},
        {"Name", " ASC ", "Name Asc"},
        {"书名", "Desc", "书名 Desc"},
        {"Name", "Desc, (Select Count(*) From Sys_Users)", ""},
        {"Name", "Desc; Delete From Pub_Sorted", ""},
        {"Name", "Collate \"C\"", ""},
        {"Name", "Descending", ""},
        {"Name Desc, (Select 1)", "", ""},
        {"A.Name", "Asc", ""},
        {"", "Asc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mdlGridEx::SortTerm(QString::fromUtf8(c.key), QString::fromUtf8(c.mode)), QString::fromUtf8(c.term))
            << c.key << " / " << c.mode;
}

// Crafted rows written around the settings window are skipped; the rest
// still sorts, and the statement runs on the engine.
TEST_P(SortText, ACraftedSavedSortIsSkippedWhenRead) {
    AddGridDisp(db.Link(), {98101, "Code", "编码", 1000, 8, 1, {}, "0", 1, 1, "Desc, (Select Count(*) From Sys_Users)"});
    AddGridDisp(db.Link(), {98101, "Name", "名称", 1000, 8, 1, {}, "0", 2, 2, "desc"});
    // Here the key carries the extra text and no mode is given, so the name check alone has to
    // drop the row. Of the three sort columns just Name is left.
    AddGridDisp(db.Link(), {98101, "ID Desc, (Select 1)", "x", 1000, 8, 1, {}, "0", 3, 3});
    const QString sort = mdlGridEx::GetGridSortSql(98101, true, {});
    EXPECT_EQ(sort, " Order By Name Desc");
    EXPECT_TRUE(db->OpenRecordset(QStringLiteral("Select * From Pub_Sorted") + sort)) << db->LastErrorText().toStdString();

    // Nothing valid left: the default order.
    AddGridList(db.Link(), 98102, 59, 1);
    AddGridDisp(db.Link(), {98102, "Code", "编码", 1000, 8, 1, {}, "0", 1, 1, "Asc; Delete From Pub_Sorted"});
    const QString fallback = mdlGridEx::GetGridSortSql(98102, true, QStringLiteral("T"));
    EXPECT_EQ(fallback, " Order By T.ID");
    EXPECT_TRUE(db->OpenRecordset(QStringLiteral("Select * From Pub_Sorted T") + fallback)) << db->LastErrorText().toStdString();
}

TEST_P(SortText, TheSettingsWindowRefusesACraftedSortAndSavesAValidOne) {
    // The window saves each column row by its ID.
    for (const char* row : {"(90001, 98101, 'Code', '编码', 1, 1, 'Asc')", "(90002, 98101, 'Name', '名称', 2, 0, '')"})
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into GridDisp (ID, GridType, [Key], Caption, OrderNo, SqlNo, SortMode) "
                                                  "Values ") + QString::fromUtf8(row)));
    const auto saveWith = [&](const QString& mode) {
        dlgGridSet settings;
        settings.Init(nullptr, 98101, 1, nullptr);
        settings.show();  // the layout loads as the window shows
        Flex::FlexGrid& g = *settings.grdCols;
        int row = -1;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, g.ColIndex(QStringLiteral("Key"))) == QLatin1String("Code")) row = r;
        EXPECT_GE(row, 0);
        const int col = g.ColIndex(QStringLiteral("SortMode"));
        QString text = mode;
        bool cancel = false;
        // No editor is open, so the signal is sent by hand. Its cancel result is not looked at and
        // the mode goes into the cell regardless, so SaveGridSetting must refuse a bad mode by
        // itself.
        emit g.ValidateEdit(row, col, text, g.TextMatrix(row, col), cancel);
        g.SetTextMatrix(row, col, mode);
        return settings.SaveGridSetting();
    };
    const auto saved = [&] {
        return db->Scalar(QStringLiteral("Select SortMode From GridDisp Where GridType=98101 And [Key]='Code'")).toString();
    };
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    // One answer is scripted, for the refusal's message; the valid save further down has none
    // waiting.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(saveWith(QStringLiteral("Desc, (Select Count(*) From Sys_Users)")));
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("Asc 或 Desc"))) << prompts.AskedTexts()[0].toStdString();
    // The row still holds the Asc it was inserted with, so the refused save left it alone.
    EXPECT_EQ(saved(), QStringLiteral("Asc"));

    EXPECT_TRUE(saveWith(QStringLiteral("Desc")));
    EXPECT_EQ(saved(), QStringLiteral("Desc"));
}

OSTREL_ON_EVERY_ENGINE(SortText);

}  // namespace
