// 导入 of the demo customer list opens the import window for the list's
// table and groups; a workbook of 20 customers shows at once, its columns
// matched to the list's fields by their captions, and once imported the
// list numbers and counts them among its records.
#include "ListFixture.h"
#include "dataimport/dlgImpData.h"
#include "platform/office/XlsxFile.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Takes one import from the list's command to the finished rows: command 1076 opens the import
// window, a workbook written by the test is picked through a scripted prompt, and StartImport puts
// its rows into Pub_Customer. The counts of the grid, the table and the page label are taken just
// before the import and compared after it, so the checks do not depend on how many customers the
// demo holds.
class CustomerImportWindowTest : public ListFixture {};

TEST_P(CustomerImportWindowTest, AWorkbookOfCustomersIsMappedToTheListsFields) {
    DataImportWindows::Register();
    Ui::PromptScript prompts = StrictPrompts();
    dlgCustomer& list = Loaded(2);
    list.resize(1000, 600);
    list.show();
    list.WinCmdMsg(1076);
    dlgImpData* imp = DataImportWindows::OpenWindow();
    ASSERT_TRUE(imp);
    // The test owns the window from here on, so it is deleted even when an ASSERT leaves the test
    // early.
    std::unique_ptr<dlgImpData> closing(imp);
    EXPECT_EQ(imp->windowTitle(), QStringLiteral("导入记录[%1]").arg(list.windowTitle()));
    EXPECT_EQ(imp->mstrTable, "Pub_Customer");
    EXPECT_EQ(imp->mlImpType, 0);
    EXPECT_EQ(imp->cmbGroup->count(), Count("Select Count(*) From Pub_CusGroup"));

    Office::Workbook book;
    Office::Worksheet& sheet = book.AddSheet(QStringLiteral("客户"));
    const QStringList header = {"客户编号", "客户名称", "电话", "地区", "说明"};
    for (int c = 0; c < header.size(); ++c) sheet.At(0, c).value = header[c];
    for (int r = 1; r <= 20; ++r) {
        sheet.At(r, 0).value = QStringLiteral("K%1").arg(r, 3, 10, QLatin1Char('0'));
        sheet.At(r, 1).value = QStringLiteral("新客户%1书店").arg(r);
        sheet.At(r, 2).value = QStringLiteral("0571-8800%1").arg(r, 4, 10, QLatin1Char('0'));
        sheet.At(r, 3).value = r % 2 ? QStringLiteral("西湖区") : QStringLiteral("拱墅区");
        // Only customers 5, 10, 15 and 20 get a fifth cell; the other rows end at the fourth.
        if (r % 5 == 0) sheet.At(r, 4).value = QStringLiteral("开学季");
    }
    const QString path = home.filePath(QStringLiteral("新客户.xlsx"));
    ASSERT_TRUE(Office::WriteXlsx(path, book));
    imp->optDbType[0]->setChecked(true);
    // The reply is queued before the click, because the click itself asks for the path and loads
    // the file.
    prompts.Then(Ui::Reply::Text(path));
    imp->cmdBrow->click();
    // Two caption rows stand above the 20 customers. Sheet cell (r, c) therefore lands in grid
    // cell (r + 1, c + 1): the name in (1, 1) is read at (2, 2) below.
    ASSERT_EQ(imp->grdTbl->Rows(), 22);
    QStringList keys;
    for (int c = 1; c < imp->grdTbl->Cols(); ++c) keys << imp->grdTbl->ColKey(c);
    // 说明 matches no caption of the list's fields, so its column keeps an empty key.
    EXPECT_EQ(keys, (QStringList{"Code", "Name", "Phone", "Area", ""}));
    EXPECT_EQ(imp->grdTbl->TextMatrix(2, 2), "新客户1书店");
    EXPECT_EQ(imp->grdTbl->TextMatrix(21, 1), "K020");
    EXPECT_TRUE(imp->ImportEnabled());
    imp->resize(960, 520);
    EXPECT_TRUE(Picture(*imp, QStringLiteral("import")));

    const int rows = list.grdPage->Rows() - list.grdPage->FixedRows();
    const auto listed = [&list] {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("共\\[(\\d+)\\]条记录$")).match(list.lblPageInfo->text());
        // A label without the count gives -1, which the ASSERT_GT below turns into a failure
        // before anything is imported.
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const int records = listed(), stored = Count("Select Count(*) From Pub_Customer");
    ASSERT_GT(records, 0) << list.lblPageInfo->text().toStdString();
    prompts.ThenButton(Ui::Answer::Ok);
    imp->StartImport();
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入20记录！");
    ASSERT_EQ(list.grdPage->Rows() - list.grdPage->FixedRows(), rows + 20);
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer"), stored + 20);
    EXPECT_EQ(listed(), records + 20) << list.lblPageInfo->text().toStdString();
    for (int r = list.grdPage->FixedRows(); r < list.grdPage->Rows(); ++r)
        EXPECT_EQ(list.grdPage->TextMatrix(r, 0), QString::number(r - list.grdPage->FixedRows() + 1)) << r;
    EXPECT_EQ(list.grdPage->TextMatrix(list.grdPage->Rows() - 1, list.grdPage->ColIndex("Code")), "K020");
}

// Gives the TEST_P above its engines; without parameters it would not run.
OSTREL_ON_EVERY_ENGINE(CustomerImportWindowTest);

}  // namespace
