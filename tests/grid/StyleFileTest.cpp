/*
 * Exports the layout of grid type 529 to a style file, damages the layout in the database and
 * imports it back, then tries files that lack the layout and users without the design right. The
 * fixture gives a test its own database and a temporary program folder with a copy of the shipped
 * template. Layout() turns the stored layout into one text, so a test takes it before and after a
 * call and compares the two. The file question and the message boxes are answered by a prompt
 * script, which must be set up before the call.
 */
#include "GridFixture.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "grid/GridStyleFile.h"
#include "platform/ui/Prompt.h"
#include "support/TestProgramFolder.h"
#include "support/TestRights.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A window's grid layout through a style file and back.
class StyleFileTest : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb db{GetParam()};
    QTemporaryDir folder;
    void SetUp() override {
        GridTest::CreateLayoutTables(db.Link());
        GridTest::UseSysDb(&db);
        const QString shipped = TestFolders::Shipped(QStringLiteral("Data/style.grd"));
        App::SetPath(folder.path());
        // QFile::copy creates no folders, so Data must exist before the template is copied.
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        ASSERT_TRUE(QFile::copy(shipped, mdlGridEx::StyleTemplatePath()));
    }
    void TearDown() override {
        GridTest::UseSysDb(nullptr);
        App::SetPath({});
    }
    // The layout of grid type 529 as text, ids of its columns left out.
    QString Layout() {
        // A recordset that cannot be opened adds nothing to the text, so a failed query looks like
        // an empty layout. Columns are read by OrderNo, which makes equal layouts give equal
        // texts.
        QString text;
        const RecordsetPtr head = db->OpenRecordset("Select GridType, Name, tblName, FixRows, RowHeight From GridList Where GridType=529");
        for (; head && !head->IsEOF(); head->MoveNext())
            for (int f = 0; f < head->FieldCount(); ++f) text += head->Value(f).toString() + u'|';
        const RecordsetPtr cols = db->OpenRecordset(
            "Select [Key], Caption, Width, DataType, Alignment, IsHidden, OrderNo From GridDisp Where GridType=529 Order By OrderNo");
        for (; cols && !cols->IsEOF(); cols->MoveNext())
            for (int f = 0; f < cols->FieldCount(); ++f) text += cols->Value(f).toString() + u'|';
        return text;
    }
};

TEST_P(StyleFileTest, ExportAndImportLeaveTheLayoutUnchanged) {
    Flex::FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 529, true, 0);
    const QString file = folder.filePath("单位资料.grd");
    {
        Ui::PromptScript prompts;
        prompts.ThenText(file).ThenButton(Ui::Answer::Ok);
        // The first argument picks the direction: -1 exports, 1 imports. The script answers the
        // file question first and the closing message second, in the order they are asked.
        mdlGridEx::GridDispImpExp(-1, &grid, 529, 0, 0);
        ASSERT_EQ(prompts.AskedTexts().size(), 2);
        EXPECT_EQ(prompts.Asked()[1].text, "成功导出！");
    }
    const QString exported = Layout();
    // Without this check two empty texts would count as an unchanged layout below.
    ASSERT_FALSE(exported.isEmpty());
    // Both tables are changed, so the import has to bring back deleted columns as well as the
    // overwritten name.
    ASSERT_TRUE(db->ExecuteSql("Delete From GridDisp Where GridType=529 And OrderNo>2"));
    ASSERT_TRUE(db->ExecuteSql("Update GridList Set Name='改过' Where GridType=529"));
    {
        Ui::PromptScript prompts;
        prompts.ThenText(file).ThenButton(Ui::Answer::Ok);
        mdlGridEx::GridDispImpExp(1, &grid, 529, 0, 0);
        EXPECT_EQ(prompts.Asked()[1].text, "成功导入");
    }
    EXPECT_EQ(Layout(), exported);
    EXPECT_EQ(db->Scalar("Select Count(*) From GridList Where GridType=529").toInt(), 1);
}

TEST_P(StyleFileTest, ImportSaysWhenTheFileLacksTheLayout) {
    const QString empty = folder.filePath("empty.grd");
    ASSERT_TRUE(QFile::copy(mdlGridEx::StyleTemplatePath(), empty));
    QFile(empty).setPermissions(QFile(empty).permissions() | QFileDevice::WriteUser);
    const QString before = Layout();
    Flex::FlexGrid grid;
    Ui::PromptScript prompts;
    prompts.ThenText(empty).ThenButton(Ui::Answer::Ok);
    mdlGridEx::GridDispImpExp(1, &grid, 529, 0, 0);
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_TRUE(prompts.Asked()[1].text.contains("表格样式 529"));
    EXPECT_EQ(Layout(), before);
}

// A crafted style file whose layout lists are endless views: nothing is read
// through them, the user is told, and the shared layout stays as it was.
TEST_P(StyleFileTest, ACraftedStyleFileIsReadThroughItsTablesOnly) {
    const QString crafted = folder.filePath("crafted.grd");
    ASSERT_TRUE(QFile::copy(TestDb::SourceDir() + "/tests/core/fixtures/crafted_style.grd", crafted));
    const QString before = Layout();
    Flex::FlexGrid grid;
    {
        Ui::PromptScript prompts;
        prompts.ThenText(crafted).ThenButton(Ui::Answer::Ok);
        // Grid type 529 and bill type 31 are asked for together, and one message names both as not
        // imported.
        mdlGridEx::GridDispImpExp(1, &grid, 529, 31, 0);
        ASSERT_EQ(prompts.Asked().size(), 2u);
        EXPECT_EQ(prompts.Asked()[1].text, "样式文件中没有以下样式或无法读取，未导入：\n表格样式 529\n单据样式 31");
    }
    {
        Ui::PromptScript prompts;
        prompts.ThenText(crafted).ThenButton(Ui::Answer::Ok);
        mdlGridEx::GridDispImpExpList(1, {});
        ASSERT_EQ(prompts.Asked().size(), 2u);
        EXPECT_EQ(prompts.Asked()[1].text, "不是设计样式文件：" + crafted);
    }
    EXPECT_EQ(Layout(), before);
}

// The shared layouts are the design right's: without it an import is refused
// before any file is asked for, and an export writes the file but leaves the
// widths on screen out of the shared layout.
TEST_P(StyleFileTest, ImportAndTheExportsWidthsNeedTheDesignRight) {
    const QString before = Layout();
    Flex::FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 529, true, 0);
    // The width changes on screen only, so Layout() would differ later if the export saved it.
    grid.SetColWidth(1, grid.ColWidth(1) + 600);
    // The two rights are denied one at a time, since lacking either one has to be enough.
    for (const auto& [msgId, oper] : {std::pair{1073, 1}, std::pair{1249, 1}}) {
        SCOPED_TRACE(msgId);
        gPermDict = PermDictionary{};
        TestRights::Deny(msgId, oper);
        for (const auto& import : std::vector<std::function<void()>>{[&] { mdlGridEx::GridDispImpExp(1, &grid, 529, 0, 0); },
                                                                     [] { mdlGridEx::GridDispImpExpList(1, {}); }}) {
            Ui::PromptScript prompts;
            // No file name is scripted: one prompt in total shows that the refusal came before the
            // file question.
            prompts.ThenButton(Ui::Answer::Ok);
            import();
            ASSERT_EQ(prompts.Asked().size(), 1u);
            EXPECT_TRUE(prompts.Asked()[0].text.startsWith("您没有权限执行此项操作，只有管理员才有此权限！"));
        }
        // A file name per round keeps the exists check from being met by the file of the round
        // before.
        const QString file = folder.filePath(QString::number(msgId) + ".grd");
        Ui::PromptScript prompts;
        prompts.ThenText(file).ThenButton(Ui::Answer::Ok);
        mdlGridEx::GridDispImpExp(-1, &grid, 529, 0, 0);
        EXPECT_EQ(prompts.Asked().back().text, "成功导出！");
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(Layout(), before);
    }
    // The dictionary is global, so the last denial is cleared before other tests run.
    gPermDict = PermDictionary{};
}

OSTREL_ON_EVERY_ENGINE(StyleFileTest);

}  // namespace
