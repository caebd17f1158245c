// The shipped sample of twenty customers imported into their groups, then
// shown in the customer list.
#include "ListFixture.h"
#include "dataimport/ImportRun.h"
#include "lookups/ListHelpers.h"
#include "platform/office/XlsxFile.h"
#include "platform/treeview/TreeView.h"
#include "support/TestDb.h"

namespace {

// Runs the import without its window and then looks at the outcome in the table and in the list.
// LoadSample builds the grid that the run reads, ProcInsDataEx imports it with autoGroup on, and
// the list is loaded only afterwards, so that it reads the new rows from the database.
class ImportedCustomersTest : public ListFixture {
protected:
    // The sheet in the source grid as the import window lays it out, each
    // column keyed by the field whose caption heads it.
    void LoadSample(Flex::FlexGrid& grid) {
        const std::optional<Office::Workbook> book =
            Office::ReadXlsx(TestDb::SourceDir() + QStringLiteral("/data/Samples/客户导入示例.xlsx"));
        ASSERT_TRUE(book);
        const Office::Worksheet& sheet = book->sheets.front();
        CalcParmDict fields;
        mdlSystem::GetGridDispList(2013, fields, QStringLiteral("Caption"));
        const int cols = sheet.rows.front().size();
        // One column more than the sheet, since column 0 is fixed: sheet column c goes to grid
        // column c + 1.
        grid.SetCols(cols + 1);
        grid.SetFixedCols(1);
        // One row more than the sheet, since the captions are written twice, to rows 0 and 1.
        // Sheet row r from 1 on goes to grid row r + 1, so 21 sheet rows make 22.
        grid.SetRows(int(sheet.rows.size()) + 1);
        grid.SetFixedRows(1);
        for (int c = 0; c < cols; ++c) {
            const QString caption = sheet.Text(0, c);
            grid.SetTextMatrix(0, c + 1, caption);
            grid.SetTextMatrix(1, c + 1, caption);
            grid.SetColKey(c + 1, mdlSystem::GetCalcParmKeyByName(fields, caption));
        }
        for (int r = 1; r < int(sheet.rows.size()); ++r)
            for (int c = 0; c < cols; ++c) grid.SetTextMatrix(r + 1, c + 1, sheet.Text(r, c));
    }
};

TEST_P(ImportedCustomersTest, PictureOfTheCustomerListAfterImportingTheSampleIntoItsGroups) {
    Flex::FlexGrid source;
    LoadSample(source);
    // An ASSERT inside LoadSample leaves only that method; this check stops the test when the
    // sheet was not loaded.
    ASSERT_EQ(source.Rows(), 22);
    EXPECT_EQ(source.ColKey(3), "GroupName");
    DataImport::ImportRun run;
    // The run keeps a plain pointer, so the grid has to outlive it; being declared first, it is
    // destroyed last.
    run.grdTbl = &source;
    run.table = QStringLiteral("Pub_Customer");
    run.tableGroup = QStringLiteral("Pub_CusGroup");
    run.options.autoGroup = true;
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    ASSERT_TRUE(DataImport::ProcInsDataEx(run));
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入20记录！");
    const struct {
        int group, count;
    } groups[] = {{1, 5}, {3, 6}, {4, 4}, {5, 5}};
    // The four counts add up to 20, so each imported customer is accounted for in one of these
    // groups.
    for (const auto& g : groups)
        EXPECT_EQ(Count(QStringLiteral("Select Count(*) From Pub_Customer Where Code Like 'C1%' And GroupID=%1").arg(g.group)),
                  g.count)
            << g.group;
    // Checks three fields of one customer together, which fails if a column went to the wrong
    // field.
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where Code='C115' And Area='萧山区' And LinkMan='梁馆长'"), 1);

    // The list of the group 中小学 shows its six new schools beside the demo's.
    dlgCustomer& w = Loaded(2);
    w.resize(1200, 700);
    w.show();
    TreeNode* schools = w.treeGroup->Find(QStringLiteral("2K"));
    ASSERT_NE(schools, nullptr);
    // Expanding comes before the search for 3K, because a group's sub-groups are loaded when it is
    // opened.
    schools->SetExpanded(true);
    TreeNode* primary = w.treeGroup->Find(QStringLiteral("3K"));
    ASSERT_NE(primary, nullptr);
    w.treeGroup->SetSelectedItem(primary);
    w.treeGroup_NodeClick(primary);
    QCoreApplication::processEvents();
    const QStringList codes = Column(QStringLiteral("Code"));
    for (const char* code : {"C101", "C102", "C103", "C104", "C105", "C106"})
        EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
    // The seventh code must be absent, which shows that the list keeps to the clicked group.
    EXPECT_FALSE(codes.contains(QStringLiteral("C107")));
    EXPECT_TRUE(Picture(QStringLiteral("imported-customers")));
}

OSTREL_ON_EVERY_ENGINE(ImportedCustomersTest);

}  // namespace
