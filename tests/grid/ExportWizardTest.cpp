// The export wizard: its default name, remembered type and folders, the
// checks of OK; the file names of the export types; and the label export
// spread over a sheet.
#include "core/AppInfo.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "dialogs/dlgInput.h"
#include "grid/WorkbookFiles.h"
#include "grid/dlgExport.h"
#include "grid/mdlIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/office/XlsxFile.h"
#include "platform/os/Registry.h"
#include "platform/ui/Prompt.h"
#include "support/DrawnPixels.h"
#include "support/TestDb.h"
#include "support/TestModals.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives a test its own settings file and output folder inside a temporary directory and puts the
// globals back afterwards. TearDown runs before the members are destroyed, so the registry has let
// go of registry.ini by the time home removes the folder. A complaint of the prompt script becomes
// a test failure through the callback given to prompts.
class ExportWizard : public testing::Test {
protected:
    void SetUp() override {
        // The user file moves into the temporary folder before the store is reset and the path is
        // set, so what a test saves lands there and not in the settings of whoever runs it.
        Os::Registry::SetUserFile(home.filePath("registry.ini"));
        mdlReg::ResetStore();
        mdlReg::InitRegPath("Software/OstrelTest", "Postion", "Setting");
        savedOutput = gDftPathOutput;
        // This global outlives the fixture, hence the copy in savedOutput that TearDown writes
        // back; otherwise it would go on naming a deleted folder.
        gDftPathOutput = home.filePath("out");
        QDir().mkpath(gDftPathOutput);
    }
    void TearDown() override {
        gDftPathOutput = savedOutput;
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
    }
    QStringList Folders(const dlgExport& d) const {
        QStringList out;
        for (int i = 0; i < d.cmbFilePath->count(); ++i) out << d.cmbFilePath->itemText(i);
        return out;
    }
    QTemporaryDir home;
    QString savedOutput;
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

}  // namespace

TEST_F(ExportWizard, TheDefaultNameIsTheCaptionAndTheDayWithoutBars) {
    const QDate day(2024, 1, 31);
    EXPECT_EQ(dlgExport::DefaultFileName("客户资料", day), "客户资料20240131");
    // Bars are dropped wherever they stand, and an empty caption is replaced by 导出文件 so that the
    // date does not stand alone.
    EXPECT_EQ(dlgExport::DefaultFileName("客户|资料|", day), "客户资料20240131");
    EXPECT_EQ(dlgExport::DefaultFileName("", day), "导出文件20240131");
    dlgExport d;
    d.Init(1, nullptr, "客户资料");
    EXPECT_EQ(d.txtFileName->text(), "客户资料" + QDate::currentDate().toString("yyyyMMdd"));
    EXPECT_EQ(d.windowTitle(), "导出向导");
    EXPECT_EQ(Folders(d), QStringList{gDftPathOutput});
}

TEST_F(ExportWizard, TheSavedTypeIsSelectedAndOneBeyondTheListIsTheWorkbook) {
    // A tuple holds the saved number, the selected row and the resulting type. The list has rows 0
    // to 2, so 3 is the first number beyond it and falls back to row 0 just as 7 does.
    for (const auto& [saved, row, type] : {std::tuple{2, 2, 2}, {1, 1, 1}, {3, 0, 0}, {7, 0, 0}}) {
        SCOPED_TRACE(saved);
        mdlReg::SaveRegSetting("ExportType", saved);
        dlgExport d;
        d.Init(1, nullptr, "x");
        EXPECT_EQ(d.lstType->currentRow(), row);
        EXPECT_EQ(d.mlngExportType, type);
        // The dialog is not shown here, so isVisible would be false whatever the type; isVisibleTo
        // tells whether the box would appear together with the dialog.
        EXPECT_EQ(d.chkExcelType->isVisibleTo(&d), type == 0);
    }
    dlgExport d;
    // The loop left 7 saved, so this wizard opens on row 0 and the selection of row 1 below is a
    // real change.
    d.Init(1, nullptr, "x");
    EXPECT_EQ(d.lstType->item(0)->text(), "Excel文件");
    EXPECT_EQ(d.lstType->item(1)->text(), "导出到数据库文件 (.sys)");
    EXPECT_EQ(d.lstType->item(2)->text(), "导出到 CSV 文件");
    d.lstType->setCurrentRow(1);
    EXPECT_EQ(d.lblNote->text(), "导出为本系统的数据库文件 (.sys)，可在列表中导入");
    // Selecting the row is enough to save the type; OK has not been pressed.
    EXPECT_EQ(mdlReg::GetRegSetting("ExportType", 0).toInt(), 1);
    // A change of type keeps the typed name.
    d.txtFileName->setText("报表");
    d.lstType->setCurrentRow(2);
    EXPECT_EQ(d.txtFileName->text(), "报表");
    EXPECT_EQ(d.lblNote->text(), "");
}

TEST_F(ExportWizard, TheFolderListKeepsEightAndAFolderInAnotherCaseOnce) {
    {
        dlgExport d;
        d.Init(1, nullptr, "x");
        // The answers are queued first, since a click asks for the folder and takes the next
        // answer before it returns. Seven new folders and the output folder make the full eight.
        for (int i = 1; i <= 7; ++i) prompts.ThenText(home.filePath("d" + QString::number(i)));
        for (int i = 1; i <= 7; ++i) d.cmbBrowFilePath_Click();
        EXPECT_EQ(Folders(d).size(), 8);
        EXPECT_EQ(Folders(d).last(), gDftPathOutput);
        // A ninth drops the last; one already listed keeps the order.
        prompts.ThenText(home.filePath("d8")).ThenText(home.filePath("d3"));
        d.cmbBrowFilePath_Click();
        // The list ran from d7 down to d1 with the output folder last. d8 goes on top and pushes
        // the output folder out, which leaves d8 down to d1.
        EXPECT_EQ(Folders(d).first(), home.filePath("d8"));
        EXPECT_EQ(Folders(d).last(), home.filePath("d1"));
        const QStringList before = Folders(d);
        // This click takes the queued d3, which sits at index 5 and is selected where it stands
        // rather than moved to the top.
        d.cmbBrowFilePath_Click();
        EXPECT_EQ(Folders(d), before);
        EXPECT_EQ(d.cmbFilePath->currentText(), home.filePath("d3"));
        d.cmdOk_Click();
        EXPECT_EQ(d.mRet, 1);
        EXPECT_EQ(d.mstrPath, home.filePath("d3"));
    }
    // The next wizard heads the saved list with the output folder again.
    dlgExport d;
    d.Init(1, nullptr, "x");
    // The saved list had lost the output folder, so putting it back on top costs one saved folder
    // and the size stays at eight.
    EXPECT_EQ(Folders(d).first(), gDftPathOutput);
    EXPECT_EQ(Folders(d).size(), 8);
    // The choice is remembered as a position in the list, not as a folder.
    EXPECT_EQ(d.cmbFilePath->currentIndex(), mdlReg::GetRegSetting("ImpExpcmbFilePath", 0).toInt());
    // Saved in another case, the output folder is not added twice.
    mdlReg::SaveRegSetting("ImpExpcmbFilePath", 0);
    d.cmbFilePath->clear();
    d.cmbFilePath->addItem(gDftPathOutput.toUpper());
    d.cmbFilePath->addItem(home.filePath("d1"));
    // Writes the list directly, with no OK pressed, so the next wizard starts from these two
    // entries.
    mdlReg::SaveComboList(&d, d.cmbFilePath);
    dlgExport again;
    again.Init(1, nullptr, "x");
    EXPECT_EQ(Folders(again), QStringList({gDftPathOutput.toUpper(), home.filePath("d1")}));
    // An index beyond the list leaves the first entry.
    mdlReg::SaveRegSetting("ImpExpcmbFilePath", 5);
    dlgExport beyond;
    beyond.Init(1, nullptr, "x");
    EXPECT_EQ(beyond.cmbFilePath->currentIndex(), 0);
}

TEST_F(ExportWizard, OkChecksTheNameAndAsksBeforeAFileIsReplaced) {
    dlgExport d;
    d.Init(1, nullptr, "x");
    d.lstType->setCurrentRow(2);
    d.txtFileName->clear();
    // The answer has to be queued before the click, because the message is raised inside
    // cmdOk_Click. A failed check leaves mRet at 0.
    prompts.ThenButton(Ui::Answer::Ok);
    d.cmdOk_Click();
    EXPECT_EQ(prompts.Asked().back().text, "文件名不能为空！请重新输入！");
    EXPECT_EQ(d.mRet, 0);
    // 报表.txt as text checks and writes 报表.csv.
    const QString csv = QDir(gDftPathOutput).filePath("报表.csv");
    // An empty file is enough to bring up the question about replacing it.
    QFile existing(csv);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    d.txtFileName->setText("报表.txt");
    // One answer for each of the two clicks on OK below: Cancel leaves mRet at 0 and the dialog
    // ready for another try, Ok accepts the same name.
    prompts.ThenButton(Ui::Answer::Cancel).ThenButton(Ui::Answer::Ok);
    d.cmdOk_Click();
    EXPECT_EQ(prompts.Asked().back().text, "文件" + csv + "已经存在！确实要覆盖吗？");
    EXPECT_EQ(prompts.Asked().back().buttons, Ui::Buttons::OkCancel);
    EXPECT_EQ(d.mRet, 0);
    d.cmdOk_Click();
    EXPECT_EQ(d.mRet, 1);
    EXPECT_EQ(d.mlngExportType, mdlIO::kExportCsv);
    // The path and name handed over must lead to the very file the question was about; otherwise
    // the export could replace another one unasked.
    EXPECT_EQ(mdlIO::ExportFileName(d.mstrPath, d.mstrFileName, d.mlngExportType), csv);
    dlgExport cancelled;
    cancelled.Init(1, nullptr, "x");
    cancelled.cmdCancel_Click();
    // A cancel gives 2, while closing the window below leaves the initial 0, so a caller can tell
    // both from the 1 of an accepted OK.
    EXPECT_EQ(cancelled.mRet, 2);
    dlgExport closed;
    closed.Init(1, nullptr, "x");
    closed.show();
    closed.close();
    EXPECT_EQ(closed.mRet, 0);
}

TEST(ExportFileName, TheLastExtensionGivesWayToTheTypes) {
    // What follows the last dot counts as the extension even when it belongs to the name: 销售.2024
    // loses its year, and a.b.c loses just the c.
    EXPECT_EQ(mdlIO::ExportFileName("/o", "销售.2024", mdlIO::kExportWorkbook), "/o/销售.xlsx");
    EXPECT_EQ(mdlIO::ExportFileName("/o/", "报表.txt", mdlIO::kExportCsv), "/o/报表.csv");
    EXPECT_EQ(mdlIO::ExportFileName("/o", "a.b.c", mdlIO::kExportDatabase), "/o/a.b.sys");
    EXPECT_EQ(mdlIO::ExportFileName("/o", "客户资料", mdlIO::kExportWorkbook), "/o/客户资料.xlsx");
    // Folders inside the name are cut off, so ../x/名单 still ends up in /o.
    EXPECT_EQ(mdlIO::ExportFileName("/o", "../x/名单", mdlIO::kExportCsv), "/o/名单.csv");
}

namespace {

// A grid of a name column under the fixed rows, the values n1, n2, ...
void NameGrid(Flex::FlexGrid& grid, int fixedRows, int values) {
    grid.SetCols(2);
    grid.SetRows(fixedRows + values);
    grid.SetFixedRows(fixedRows);
    grid.SetFixedCols(0);
    grid.SetColKey(0, "Code");
    grid.SetColKey(1, "Name");
    // The captions go into the last fixed row: with two fixed rows that is row 1, and row 0 stays
    // blank. The Code cells of the data rows stay empty, so labels taken from the wrong column
    // would show as blanks.
    grid.SetTextMatrix(fixedRows - 1, 0, "编码");
    grid.SetTextMatrix(fixedRows - 1, 1, "名称");
    for (int i = 0; i < values; ++i) grid.SetTextMatrix(fixedRows + i, 1, "n" + QString::number(i + 1));
}

// The sheet's rows as texts, columns A to F.
std::vector<QStringList> SheetRows(const QString& file) {
    std::vector<QStringList> out;
    const auto book = Office::ReadXlsx(file);
    // A workbook that cannot be read gives no rows, so the caller's comparison fails and sheets[0]
    // is not touched.
    if (!book) return out;
    for (size_t r = 0; r < book->sheets[0].rows.size(); ++r) {
        QStringList row;
        for (int c = 0; c < 6; ++c) row << book->sheets[0].Text(int(r), c);
        out.push_back(row);
    }
    return out;
}

}  // namespace

TEST_F(ExportWizard, LabelsSpreadOverTheSheetByTheGridRowNumber) {
    // A line of the sheet ends after a grid row whose number divides by three. With one fixed row
    // the names stand in grid rows 1 to 5 and split into 1-3 and 4-5; with two they stand in rows
    // 2 to 6 and split into 2-3 and 4-6, so the first line holds two labels.
    const struct {
        int fixedRows;
        std::vector<QStringList> rows;
    } cases[] = {
        {1, {{"n1", "", "n2", "", "n3", ""}, {"n4", "", "n5", "", "", ""}}},
        {2, {{"n1", "", "n2", "", "", ""}, {"n3", "", "n4", "", "n5", ""}}},
    };
    App::SetPath(home.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixedRows);
        Flex::FlexGrid grid;
        grid.SetTag("2101");
        NameGrid(grid, c.fixedRows, 5);
        TestModals modals;
        // The handlers are registered before ProcExportGrid runs, because it opens both dialogs
        // itself and they are answered from within that call.
        modals.On<dlgInput>([](dlgInput& input) {
                  EXPECT_EQ(input.lblInput->text(), "请选择要导出的字段,在下面输入每行的列数");
                  QStringList shown;
                  for (int i = 0; i < input.cmbField->count(); ++i) shown << input.cmbField->itemText(i);
                  EXPECT_EQ(shown, QStringList({"编码", "名称"})) << "captions, no developer keys";
                  input.cmbField->setCurrentIndex(input.cmbField->findText("名称"));
                  // The offered count of three is accepted unchanged, and the expected rows depend
                  // on it.
                  EXPECT_EQ(input.txtEdit->text(), "3");
                  input.cmdOK->click();
              })
            .On<dlgExport>([](dlgExport& d) {
                d.lstType->setCurrentRow(0);
                d.txtFileName->setText("标签");
                d.cmdOk->click();
            });
        const QString file = QDir(gDftPathOutput).filePath("标签.xlsx");
        // Both cases write 标签.xlsx, so the second is asked about replacing it and the first is
        // not. The Ok is queued just for that case, as a spare one would answer the question about
        // opening the file.
        if (QFile::exists(file)) prompts.ThenButton(Ui::Answer::Ok);
        prompts.ThenButton(Ui::Answer::No);
        ASSERT_TRUE(mdlIO::ProcExportGrid(nullptr, grid, "标签"));
        EXPECT_EQ(prompts.Asked().back().text, "已成功导出,是否打开相应的文件? 单击是打开相应的文件！");
        EXPECT_EQ(SheetRows(file), c.rows);
    }
    App::SetPath({});
}

TEST_F(ExportWizard, LabelsFillTheShippedSheetWithItsWideLabelColumns) {
    // The program folder as shipped: data/ holds the Temp.xlsx the build puts beside the program.
    const QString shipped = TestDb::SourceDir() + "/data";
    ASSERT_TRUE(QFile::exists(shipped + "/Temp.xlsx"));
    App::SetPath(shipped);
    Flex::FlexGrid grid;
    NameGrid(grid, 1, 4);
    TestModals modals;
    modals.On<dlgInput>([](dlgInput& input) {
              // The count per line is left as offered, so the four names in grid rows 1 to 4 split
              // into three and one.
              input.cmbField->setCurrentIndex(input.cmbField->findText("名称"));
              input.cmdOK->click();
          })
        .On<dlgExport>([](dlgExport& d) {
            d.lstType->setCurrentRow(0);
            d.txtFileName->setText("标签模板");
            d.cmdOk->click();
        });
    prompts.ThenButton(Ui::Answer::No);
    ASSERT_TRUE(mdlIO::ProcExportGrid(nullptr, grid, "标签"));
    App::SetPath({});
    const QString file = QDir(gDftPathOutput).filePath("标签模板.xlsx");
    EXPECT_EQ(SheetRows(file), (std::vector<QStringList>{{"n1", "", "n2", "", "n3", ""}, {"n4", "", "", "", "", ""}}));
    const auto book = Office::ReadXlsx(file);
    ASSERT_TRUE(book);
    const std::vector<int>& widths = book->sheets[0].colWidthsTwips;
    ASSERT_GE(widths.size(), 3u);
    EXPECT_GT(widths[0], 4 * widths[1]) << "a label column is wide, the gap between labels narrow";
    // Columns A and C both hold labels; B is the gap between them.
    EXPECT_EQ(widths[0], widths[2]);
}

TEST_F(ExportWizard, TheDatabaseTypeIsRefusedOutsideTheListWindow) {
    QWidget other;
    other.setObjectName("frmGoods");
    Flex::FlexGrid grid;
    NameGrid(grid, 1, 2);
    TestModals modals;
    modals.On<dlgExport>([](dlgExport& d) {
        d.lstType->setCurrentRow(1);
        d.txtFileName->setText("商品");
        d.cmdOk->click();
    });
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlIO::ProcExport(&other, grid, "商品"));
    // The whole list of questions is compared, so this also shows that no question about replacing
    // or opening a file came up.
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"当前窗体的内容不支持导出到数据库文件！"});
    EXPECT_FALSE(QFile::exists(QDir(gDftPathOutput).filePath("商品.sys")));
}

TEST_F(ExportWizard, TheWizardShowsItsTypesNameAndFolder) {
    dlgExport d;
    d.Init(1, nullptr, "客户资料");
    d.show();
    // Pending events settle the layout of the shown window, and the positions checked next depend
    // on it.
    QApplication::processEvents();
    // A widget's position is relative to its parent, hence mapTo before the comparison with the
    // dialog's own rectangle. A control cut off at an edge is reported by its object name.
    for (QWidget* w : std::initializer_list<QWidget*>{d.lstType, d.lblNote, d.txtFileName, d.cmbFilePath, d.cmdOk, d.cmdCancel})
        EXPECT_TRUE(d.rect().contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
    const QImage shot = d.grab().toImage();
    EXPECT_GT(DrawnPixels(shot, 4), 2000);
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    // Without OSTREL_BIN_DIR the picture goes to the temporary folder. Saving an image creates no
    // folders, so mkpath comes first.
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + "/../screenshots";
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + "/dlgExport.png"));
}
