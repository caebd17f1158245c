// The report window: set-up and its flags, the open, the export with its
// question, the direct print that closes once, the design tab and its
// changes, and the demo shop's sales issue previewed with its padding.
#include "platform/office/XlsxFile.h"
#include "platform/os/Printers.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRender.h"
#include "platform/report/ReportSheet.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "report/PrintOrder.h"
#include "report/frmPreview.h"
#include "bills/clsOrder.h"
#include "core/AppInfo.h"
#include "support/DemoShop.h"
#include "support/TestDb.h"
#include "support/TestModals.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>

namespace {

// A header, a detail and a summary band over two columns. With the rows from SetUp it fills to
// four rows: "晨光书店 XS1" and "育才中学", then 围城XS1 with 2, 活着XS1 with 3, and the sum 5. Keep the exact
// spelling of "userValue": 1, since a later test replaces those bytes to try another mark.
const char* kBillForm = R"({"columns": [40, 30], "bands": [
    {"kind": "header", "rows": [{"cells": [{"col": 0, "text": "[l_corpname] [Code]", "userValue": 1}, {"col": 1, "text": "[Customer]"}]}]},
    {"kind": "detail", "rows": [{"cells": [{"col": 0, "text": "[CLName][Code]"}, {"col": 1, "text": "[Amount]"}]}]},
    {"kind": "summary", "rows": [{"cells": [{"col": 1, "text": "[Sum(Amount)]"}]}]}]})";

// Flattens the cells of every page into one list, page by page. Empty cells come along as empty
// strings, so a caller that compares each text has to skip them.
QStringList PreviewTexts(const Report::PageSet& pages) {
    QStringList out;
    for (const Report::Page& page : pages)
        for (const Report::PlacedCell& cell : page.cells) out << cell.text;
    return out;
}

class PreviewTest : public testing::Test {
protected:
    // L has no Code column on purpose: the detail cell [CLName][Code] can then show that a line
    // falls back on the head's field. The amounts 2 and 3 give the summary its 5.
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table H (Code Text(20), Customer Text(50))"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into H (Code, Customer) Values ('XS1', '育才中学')"));
        ASSERT_TRUE(db->ExecuteSql("Create Table L (CLName Text(50), Amount Double, GroupName Text(20))"));
        for (const char* sql : {"Insert Into L Values ('围城', 2, '小说')", "Insert Into L Values ('活着', 3, '小说')"})
            ASSERT_TRUE(db->ExecuteSql(sql));
        Write(kBillForm);
    }
    // Opening with WriteOnly truncates, so the text replaces the whole former template. The file
    // is flushed and closed when f goes out of scope, before a window reads it. The assertion
    // leaves this helper on failure, not the test that called it.
    void Write(const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // An unreadable file comes back as an empty array, so a comparison with the form fails instead
    // of passing by accident.
    QByteArray Stored() {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Init clears the print, export and picture flags, so they have to be set after it: tests
    // chain their Set calls on the reference returned here. A view type of 0 opens on the preview
    // and 1 on the design tab. Without lines the sub recordset is null.
    frmPreview& Prepared(bool withLines, int viewType = 0) {
        preview.Init(viewType, path, "test", db->OpenRecordset("Select * From H"),
                     withLines ? db->OpenRecordset("Select * From L") : nullptr);
        Dictionary<QString> parms;
        parms.Add("l_corpname", "晨光书店");
        preview.SetParms(parms, "销售出库单", nullptr);
        return preview;
    }
    TestDb::FreshDb db{0};
    QTemporaryDir dir;
    // Built from dir, so it must be declared after it. The window comes later still and is
    // therefore destroyed before the folder and the database it works on.
    const QString path = dir.filePath("bill.tab");
    frmPreview preview;
    // Turns what the script complains of into a test failure. Answers are queued before the step
    // that asks, because the question comes up inside a blocking call such as Run.
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_F(PreviewTest, ExportWritesTheFilledBandsAndAsksWhetherToOpenThem) {
    const QString file = dir.filePath("out.xlsx");
    Prepared(true).SetExportExcel(1, file);
    // The answer No also keeps the test from starting a program on the exported workbook.
    prompts.ThenButton(Ui::Answer::No);
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Exported);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"已成功导出,是否打开相应的文件? 单击是打开相应的文件！"});
    EXPECT_FALSE(preview.isVisible());
    const auto book = Office::ReadXlsx(file);
    ASSERT_TRUE(book);
    const Office::Worksheet& s = book->sheets.at(0);
    EXPECT_EQ(s.name, "销售出库单");
    EXPECT_EQ(s.Text(0, 0), "晨光书店 XS1");
    EXPECT_EQ(s.Text(1, 0), "围城XS1") << "a line reads the head's fields it lacks";
    EXPECT_EQ(s.Text(2, 0), "活着XS1");
    // Row and column count from 0: the header is row 0, the two lines are rows 1 and 2, so the
    // summary lands in row 3 with 2 + 3 = 5.
    EXPECT_DOUBLE_EQ(s.rows[3][1].value.toDouble(), 5);
    EXPECT_EQ(Stored(), QByteArray(kBillForm)) << "opening never rewrites the template";
}

// With a null sub recordset the detail band runs over H instead. H has no CLName, which reads as
// empty, so [CLName][Code] leaves just "XS1" in the row below the header.
TEST_F(PreviewTest, WithoutLinesTheHeadRowsPrintAsLines) {
    Prepared(false).SetExportExcel(1, dir.filePath("head.xlsx"));
    prompts.ThenButton(Ui::Answer::No);
    ASSERT_EQ(preview.Run(), frmPreview::Outcome::Exported);
    EXPECT_EQ(Office::ReadXlsx(dir.filePath("head.xlsx"))->sheets[0].Text(1, 0), "XS1");
}

TEST_F(PreviewTest, ADirectPrintClosesTheWindowOnceASecondLater) {
    Prepared(true).SetDirectToPrint(1);
    preview.SetPrinterName("没有这台打印机");
    // A printer it does not know: the print dialog asks, and is cancelled.
    Ui::ModalScript modals([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    modals.ThenCancel(Report::kPrintDialogName);
    int closed = 0;
    // Counts the finished signals rather than testing visibility, since a window closed twice
    // would look the same as one closed once.
    QObject::connect(&preview, &QDialog::finished, [&closed] { ++closed; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Failed) << "the print did not go through";
    // The bound sits a little below the full second to leave room for a coarse timer, yet a window
    // that closes at once still fails.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(modals.Pending(), 0u) << "the print dialog was not shown";
    // Delivers the events still waiting after Run has returned, so a second close queued behind
    // the first would raise the count to 2.
    QApplication::processEvents();
    EXPECT_EQ(closed, 1) << "the timer stopped with the window";
}

TEST_F(PreviewTest, InitClearsItsFlagsOnlyAndKeysDifferingInCaseAreOneValue) {
    // Handed over before any Init, this extra recordset has to survive both the one inside
    // Prepared and the one further down. Its two rows are what Sub2_Count reports at the end.
    preview.SetDataRSSub(db->OpenRecordset("Select * From L"), nullptr);
    Prepared(true).SetDirectToPrint(1);
    preview.SetExportExcel(1, dir.filePath("x.xlsx"));
    preview.SetPrintPicture(QImage(4, 4, QImage::Format_RGB32));
    preview.AddParm("Title", "一");
    // Same key as the line before but for its case: the later value replaces the earlier one, and
    // the count grows by one, not two.
    preview.AddParm("TITLE", "二");
    EXPECT_EQ(preview.Parms().Count(), 2);  // l_corpname and title
    EXPECT_EQ(*preview.Parms().Find("title"), "二");
    // The next print: the flags are gone, the values and the title stay.
    preview.Init(0, path, "test", db->OpenRecordset("Select * From H"), db->OpenRecordset("Select * From L"));
    Ui::ModalScript modals([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    modals.Then("frmPreview", [&](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "销售出库单");
        // Run blocks while the window is shown, so the handler has to close it. Reaching this
        // handler already shows that the direct print flag is gone.
        shown.findChild<QAction*>("Exit")->trigger();
    });
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Previewed) << "no print, no export, no picture";
    EXPECT_TRUE(PreviewTexts(preview.Pages()).contains("晨光书店 XS1"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.xlsx")));
    // The default of -1 tells a missing variable from a part that has no rows; the 2 comes from
    // the rows of L.
    EXPECT_EQ(preview.ExcelRpt->sheet().Data().Lookup("Sub2_Count", -1).toInt(), 2) << "the extra part stays";
}

TEST_F(PreviewTest, OpeningTellsAMissingOrBadFileAndShowsTheMainSubFlag) {
    preview.Init(0, dir.filePath("没有.tab"), "test", nullptr, nullptr);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Failed);
    EXPECT_EQ(prompts.Asked().back().text,
              "报表文件" + dir.filePath("没有.tab") + "不存在!\r请拷贝相应的文件拷贝到报表格式目录下");
    // Overwrites the good template, so the file now exists but cannot be read as one. That takes
    // the second failure path, with its own message.
    Write("not a template");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(Prepared(true).Run(), frmPreview::Outcome::Failed);
    EXPECT_TRUE(prompts.Asked().back().text.startsWith("打开报表文件出错!"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no busy cursor outlives a failure";
    // Capital letters in the extension; the main and sub mark checked, a grid mark not.
    for (const auto& [mark, checked] : {std::pair{1, true}, {1000, false}}) {
        QByteArray text(kBillForm);
        // Mark 1 leaves the template as it was, while mark 1000 turns the header cell's entry into
        // "userValue": 1000. The number is also part of the file name, so the rounds don't share a
        // file.
        text.replace("\"userValue\": 1", "\"userValue\": " + QByteArray::number(mark));
        const QString upper = dir.filePath(QString("BILL%1.TAB").arg(mark));
        QFile f(upper);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // f lives until the end of the loop round, so it is closed by hand: the window must find
        // the text on disk, not in the buffer.
        f.close();
        frmPreview window;
        // Opens on the design tab with no recordsets at all; the mark is read from the template
        // and needs no data.
        window.Init(1, upper, "test", nullptr, nullptr);
        TestModals modals;
        modals.On<frmPreview>([&](frmPreview& shown) {
            EXPECT_EQ(shown.chkMainSub->isChecked(), checked) << mark;
            // Rejecting the window still counts as Previewed, because the outcome tells what was
            // done and not how the dialog was left.
            shown.reject();
        });
        EXPECT_EQ(window.Run(), frmPreview::Outcome::Previewed) << mark;
    }
}

TEST_F(PreviewTest, TheDesignTabEditsTheTemplateAndAsksBeforeChangesAreLost) {
    TestModals modals;
    modals.On<frmPreview>([&](frmPreview& shown) {
        EXPECT_EQ(shown.windowTitle(), "报表设计");
        EXPECT_FALSE(shown.tbToolBar->isHidden());
        QTableWidget& cells = *shown.ExcelRpt->designer;
        // The toolbar acts on the current cell, so one has to be chosen before Bold is triggered.
        cells.setCurrentCell(0, 1);
        shown.findChild<QAction*>("Bold")->trigger();
        EXPECT_TRUE(shown.findChild<QAction*>("Bold")->isChecked()) << "the toolbar mirrors the cell";
        cells.item(0, 1)->setText("[Customer]先生");
        // To the preview: the change is dropped, the template stays.
        prompts.ThenButton(Ui::Answer::No);
        // Leaving the design tab with changes brings up the question. The queued No drops both the
        // bold and the new text, so the preview shows 育才中学 without 先生.
        shown.tabRpt->setCurrentIndex(0);
        EXPECT_EQ(shown.windowTitle(), "销售出库单");
        EXPECT_TRUE(PreviewTexts(shown.Pages()).contains("育才中学"));
        // Back, changed again, and closed: saved when the user says so.
        shown.tabRpt->setCurrentIndex(1);
        // Passing through another cell makes the next call a real change of the current cell. Qt
        // signals nothing when a cell that is already current is set again.
        shown.ExcelRpt->designer->setCurrentCell(0, 0);
        shown.ExcelRpt->designer->setCurrentCell(0, 1);
        shown.ExcelRpt->designer->item(0, 1)->setText("[Customer]先生");
        prompts.ThenButton(Ui::Answer::Yes);
        shown.reject();
    });
    EXPECT_EQ(Prepared(true, 1).Run(), frmPreview::Outcome::Previewed);
    // Two equal entries, one for the tab change and one for the close. A question too many or too
    // few changes the list.
    EXPECT_EQ(prompts.AskedTexts(), QStringList(2, "报表已经修改,是否保存更改?"));
    Report::Sheet saved;
    ASSERT_TRUE(saved.OpenFile(path));
    // The designer table counts from 0 and the sheet from 1, so the cell edited at (0, 1) is read
    // back at (1, 2).
    EXPECT_EQ(saved.GetCellText(1, 2), "[Customer]先生");
    EXPECT_FALSE(saved.Cell(1, 2)->bold) << "the dropped change stayed dropped";
}

TEST_F(PreviewTest, APicturePrintShowsThePictureInsteadOfTheData) {
    // Points the output folder at the test's own directory, which makes the later search for stray
    // PNG files meaningful.
    gDftPathOutput = dir.path();
    QImage chart(200, 100, QImage::Format_RGB32);
    chart.fill(Qt::darkBlue);
    Prepared(true).SetPrintPicture(chart);
    TestModals modals;
    modals.On<frmPreview>([](frmPreview& shown) { shown.accept(); });
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Previewed);
    int pictures = 0;
    for (const auto& cell : preview.Pages().front().cells) pictures += cell.style.picture.isEmpty() ? 0 : 1;
    EXPECT_EQ(pictures, 1);
    EXPECT_FALSE(PreviewTexts(preview.Pages()).contains("晨光书店 XS1")) << "no data beside the picture";
    const QImage page = Report::PageImage(preview.Pages().front(), preview.ExcelRpt->sheet().PageSettings());
    // Samples every fourth pixel both ways, one in sixteen, so 100 hits stand for about 1,600
    // pixels of the page. The colour must match exactly; blended edge pixels don't count.
    int blue = 0;
    for (int y = 0; y < page.height(); y += 4)
        for (int x = 0; x < page.width(); x += 4) blue += page.pixelColor(x, y) == QColor(Qt::darkBlue) ? 1 : 0;
    EXPECT_GT(blue, 100) << "the picture is drawn on the page";
    // The picture's file is one of the temp folder, nothing is left in the output folder.
    QString file;
    for (const auto& cell : preview.Pages().front().cells)
        if (!cell.style.picture.isEmpty()) file = cell.style.picture;
    // Both sides go through QFileInfo so that they are compared as absolute paths in the same
    // form.
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.png"}, QDir::Files).isEmpty()) << "a picture left in the output folder";
    // A second picture print replaces the first file.
    Prepared(true).SetPrintPicture(chart);
    modals.On<frmPreview>([](frmPreview& shown) { shown.accept(); });
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Previewed);
    // file still holds the path from the first run. A second picture written under that same name
    // would exist here and fail the check.
    EXPECT_FALSE(QFileInfo::exists(file)) << "the first chart's file stayed";
}

TEST_F(PreviewTest, BusyUntilShownAndASavedPdfOrWorkbookSaysWhereItWent) {
    // Nothing has been prepared or run yet: the busy cursor comes from constructing the window,
    // which is a member of the fixture.
    ASSERT_NE(QApplication::overrideCursor(), nullptr) << "no busy cursor while the window is made";
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    const QString pdf = dir.filePath("销售出库单.pdf"), xlsx = dir.filePath("销售出库单.xlsx");
    // The answers are used up in the order given, so the PDF path must come first, as its action
    // is triggered first below.
    prompts.ThenText(pdf).ThenText(xlsx);
    Ui::ModalScript modals([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    modals.Then("frmPreview", [&](QDialog& shown) {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "still busy once the pages show";
        const QLabel& status = *shown.findChild<QLabel*>("lblStatus");
        shown.findChild<QAction*>("Pdf")->trigger();
        EXPECT_EQ(status.text(), "PDF已保存到：" + QDir::toNativeSeparators(pdf));
        shown.findChild<QAction*>("Excel")->trigger();
        EXPECT_EQ(status.text(), "Excel文件已保存到：" + QDir::toNativeSeparators(xlsx));
        shown.findChild<QAction*>("Exit")->trigger();
    });
    EXPECT_EQ(Prepared(true).Run(), frmPreview::Outcome::Previewed);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_GT(QFileInfo(xlsx).size(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PreviewTest, ThePrintersAreAskedForOnlyWhenTheListOpens) {
    // The empty entry prints on the default printer; nothing else is known yet.
    EXPECT_EQ(preview.cmbPrinter->count(), 1);
    EXPECT_TRUE(preview.cmbPrinter->currentText().isEmpty());
    preview.SetPrinterName("前台打印机");
    EXPECT_EQ(preview.cmbPrinter->currentText(), "前台打印机");
    // Opening the popup is what fills the list with the system's printers. On a machine without
    // printers the loop below has nothing to check, and the test still covers the chosen name.
    preview.cmbPrinter->showPopup();
    preview.cmbPrinter->hidePopup();
    for (const QString& name : Os::Printers::Names()) EXPECT_GE(preview.cmbPrinter->findText(name), 0) << name.toStdString();
    EXPECT_EQ(preview.cmbPrinter->currentText(), "前台打印机") << "opening the list keeps the chosen printer";
}

// The demo shop's sales issue XS20261205001: two lines on a form of ten.
class DemoSaleTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        // A fatal assertion in the base returns from the base's function alone, so this one has to
        // ask whether it happened before going on.
        if (HasFatalFailure()) return;
        gDftPathOutput = dir.path();
    }
    // Lets go of the global connections after each test, so the next engine's run starts without
    // the handles of the last.
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    const QString kTemplate = TestDb::SourceDir() + "/Report/单据/销售出库单.tab";
    QTemporaryDir dir;
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_P(DemoSaleTest, TheSalesIssueIsPreviewedWithItsPaddingAsPdfPicturesAndWorkbook) {
    RecordsetPtr head = gDbAdo->OpenRecordset("Select * From JXC_IOCK Where Code='XS20261205001'");
    RecordsetPtr lines = gDbAdo->OpenRecordset("Select * From JXC_IOCKCJB Where BillCode='XS20261205001' Order By OrderNo");
    ASSERT_TRUE(head && lines);
    frmPreview preview;
    preview.Init(0, kTemplate, gDbAdo->ConnectionString(), head, lines);
    Dictionary<QString> parms;
    parms.Add("l_corpname", "晨光书店");
    preview.SetParms(parms, "销售出库单", nullptr);
    const QString stem = dir.filePath("sale");
    TestModals modals;
    modals.On<frmPreview>([&](frmPreview& shown) {
        shown.resize(1000, 800);
        shown.grab().save(QDir::temp().filePath("ostrel-frmPreview.png"));  // the manual's picture
        // The three exports run while the window is open, on the pages it is showing. Pictures get
        // the page number added to the stem, so page one is sale-1.png.
        EXPECT_TRUE(shown.SavePdf(stem + ".pdf"));
        EXPECT_TRUE(shown.SavePictures(stem));
        EXPECT_TRUE(shown.SaveWorkbook(stem + ".xlsx"));
        shown.accept();
    });
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Previewed);
    // The padding to ten lines goes into the report's data, not into the recordset, which still
    // counts the bill's own two.
    EXPECT_EQ(lines->RecordCount(), 2) << "the bill's lines keep their rows";
    const QStringList texts = PreviewTexts(preview.Pages());
    for (const char* text : {"XS20261205001", "文三路小学", "小猪唏哩呼噜", "围城"})
        EXPECT_FALSE(texts.filter(QString::fromUtf8(text)).isEmpty()) << text;
    EXPECT_GT(QFileInfo(stem + ".pdf").size(), 0);
    EXPECT_FALSE(QImage(stem + "-1.png").isNull());
    EXPECT_EQ(preview.ExcelRpt->sheet().Data().LineCount(), 10) << "two lines padded to the form's ten";
    // A spreadsheet program's reader finds the preview's texts in the workbook's cells.
    QProcess python;
    // Empty cells are left out and numbers are printed with up to 15 significant digits, so 0.7808
    // arrives as "0.7808". Everything reaches the test as a string.
    python.start("/usr/bin/python3", {"-c", R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([c.value if isinstance(c.value, str) else '%.15g' % c.value
                  for row in sheet.iter_rows() for c in row if c.value is not None]))
)", stem + ".xlsx"});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QStringList cells;
    for (const QJsonValue& v : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) cells << v.toString();
    // A figure the page rounds is in the workbook whole: it reads as shown once rounded so.
    const auto shownAs = [&cells](const QString& text) {
        const qsizetype point = text.indexOf(u'.');
        const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
        for (const QString& cell : cells) {
            bool number = false;
            const double v = cell.toDouble(&number);
            if (number && (QString::number(v, 'f', decimals) == text || QString::number(v, 'g', 6) == text)) return true;
        }
        return false;
    };
    for (const QString& text : texts) {
        if (text.isEmpty()) continue;
        bool number = false;
        text.toDouble(&number);
        // Words must match a cell exactly; the rounding is allowed for texts that read as a
        // number.
        EXPECT_TRUE(cells.contains(text) || (number && shownAs(text)))
            << text.toStdString() << " not in " << cells.join('|').toStdString();
    }
    // The form's merged cells stay merged, and a rounded figure keeps its whole value with the rounding as its format.
    QProcess looks;
    // Collects floats whose format is not General, so whole numbers and unformatted figures don't
    // appear in the list.
    looks.start("/usr/bin/python3", {"-c", R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
numbers = [[c.value, c.number_format] for row in sheet.iter_rows() for c in row
           if isinstance(c.value, float) and c.number_format != 'General']
print(json.dumps({"merges": sorted(str(m) for m in sheet.merged_cells.ranges), "numbers": numbers,
                  "title": sheet["A1"].value}))
)", stem + ".xlsx"});
    ASSERT_TRUE(looks.waitForFinished(60000));
    ASSERT_EQ(looks.exitCode(), 0) << looks.readAllStandardError().toStdString();
    const QJsonObject read = QJsonDocument::fromJson(looks.readAllStandardOutput()).object();
    QStringList merges;
    for (const QJsonValue& v : read["merges"].toArray()) merges << v.toString();
    for (const char* block : {"A1:I1", "A2:I2", "A3:D3", "E3:I3"})
        EXPECT_TRUE(merges.contains(block)) << block << " not in " << merges.join(' ').toStdString();
    EXPECT_EQ(read["title"].toString(), "晨光书店");
    // Stays false when the cell holds the rounded 0.78, which is 0.0008 away and far outside the
    // tolerance of 1e-9. The loop alone would pass without finding anything.
    bool discount = false;
    for (const QJsonValue& v : read["numbers"].toArray())
        if (std::abs(v[0].toDouble() - 0.7808) < 1e-9) {
            discount = true;
            EXPECT_EQ(v[1].toString(), "0.00") << "shown as on paper";
        }
    EXPECT_TRUE(discount) << "围城's discount 0.7808 is kept whole";
}

TEST_P(DemoSaleTest, PrintOrderFillsTheBillAndTellsWhatStopsIt) {
    clsOrder bill;
    bill.Code = "XS20261205001";
    bill.SetOrderType(41);
    Report::Sheet sheet;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlRpt::PrintOrder(bill, sheet, dir.filePath("没有.tab")));
    EXPECT_TRUE(prompts.Asked().back().text.startsWith("报表文件[")) << "an unreadable template is told";
    Ui::ModalScript modals([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    // One cancel for each of the two prints below that name an unknown printer. The single one
    // left after the first print shows that it asked exactly once.
    modals.ThenCancel(Report::kPrintDialogName).ThenCancel(Report::kPrintDialogName);
    EXPECT_FALSE(mdlRpt::PrintOrder(bill, sheet, kTemplate, "没有这台打印机")) << "a printer it does not know asks";
    EXPECT_EQ(modals.Pending(), 1u);
    // The sheet is filled before the printer is asked for, so its pages can be read even though
    // the print was cancelled.
    const QStringList texts = PreviewTexts(sheet.Pages());
    EXPECT_TRUE(texts.filter("XS20261205001").size() > 0) << "the head is bound";
    EXPECT_TRUE(texts.contains("围城"));
    EXPECT_EQ(sheet.Data().LineCount(), 2) << "no padding on this road";
    // A code with a quote reads no bill and breaks no statement.
    bill.Code = "X' Or '1'='1";
    EXPECT_FALSE(mdlRpt::PrintOrder(bill, sheet, kTemplate, "没有这台打印机"));
    // The same sheet held two lines from the print before; 0 shows that each call fills it anew.
    EXPECT_EQ(sheet.Data().LineCount(), 0);
}

TEST_P(DemoSaleTest, CompanyVariablesAreKeyedByTheirLowerCasedCode) {
    frmPreview preview;
    preview.InitSys_Info();
    const RecordsetPtr rs = gDbAdo->OpenRecordset("Select Code, Name From Sys_Info Where Code='CorpName'");
    ASSERT_TRUE(rs && !rs->IsEOF());
    // The key is the stored code in lower case behind "l_": CorpName becomes l_corpname, the name
    // that the templates use in brackets.
    const QString* name = preview.SysInfo().Find("l_corpname");
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, rs->Value("Name").toString());
    // 无 stands before the first bar and each entry adds one bar, so two entries make two bars.
    EXPECT_EQ(preview.SysInfoList().count('|'), preview.SysInfo().Count());
    EXPECT_TRUE(preview.SysInfoList().startsWith("无|"));
    preview.InitSys_Info();
    EXPECT_EQ(preview.SysInfoList().count('|'), preview.SysInfo().Count()) << "built anew, not added to";
    // Lower-cased, this code gives l_corpname a second time. Unlike AddParm, where the later value
    // wins, the clash is thrown. The row stays in the table, so this step comes last.
    Exec("Insert Into Sys_Info (Code, Name) Values ('CORPNAME', '重复')");
    EXPECT_THROW(preview.InitSys_Info(), std::exception) << "a code twice in other letter case goes to the caller";
}

OSTREL_ON_EVERY_ENGINE(DemoSaleTest);

}  // namespace
