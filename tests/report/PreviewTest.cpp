// The report window without showing itself: export, direct print, and the
// head rows standing in for missing lines.
#include "platform/office/XlsxFile.h"
#include "platform/report/ReportTemplate.h"
#include "platform/os/Printers.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"
#include "support/TestDb.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class PreviewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table H (Code Text(20), Customer Text(50))"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into H (Code, Customer) Values ('XS1', '育才中学')"));
        ASSERT_TRUE(db->ExecuteSql("Create Table L (CLName Text(50), Amount Double, GroupName Text(20))"));
        for (const char* sql : {"Insert Into L Values ('围城', 2, '小说')", "Insert Into L Values ('活着', 3, '小说')"})
            ASSERT_TRUE(db->ExecuteSql(sql));
        QFile f(dir.filePath("bill.tab"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"columns": [40, 30], "bands": [
            {"kind": "header", "rows": [{"cells": [{"col": 0, "text": "[l_corpname] [Code]"}, {"col": 1, "text": "[Customer]"}]}]},
            {"kind": "detail", "rows": [{"cells": [{"col": 0, "text": "[CLName][Code]"}, {"col": 1, "text": "[Amount]"}]}]},
            {"kind": "summary", "rows": [{"cells": [{"col": 1, "text": "[Sum(Amount)]"}]}]}]})");
    }
    frmPreview& Prepared(bool withLines) {
        preview.Init(0, dir.filePath("bill.tab"), "test", db->OpenRecordset("Select * From H"),
                     withLines ? db->OpenRecordset("Select * From L") : nullptr);
        Dictionary<QString> parms;
        parms.Add("l_corpname", "晨光书店");
        preview.SetParms(parms, "销售出库单", nullptr);
        return preview;
    }
    TestDb::FreshDb db{0};
    QTemporaryDir dir;
    frmPreview preview;
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_F(PreviewTest, ExportWritesTheFilledBandsWithoutShowing) {
    const QString file = dir.filePath("out.xlsx");
    Prepared(true).SetExportExcel(1, file);
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Exported);
    const auto book = Office::ReadXlsx(file);
    ASSERT_TRUE(book);
    const Office::Worksheet& s = book->sheets.at(0);
    EXPECT_EQ(s.name, "销售出库单");
    EXPECT_EQ(s.Text(0, 0), "晨光书店 XS1");
    EXPECT_EQ(s.Text(1, 0), "围城XS1") << "a line reads the head's fields it lacks";
    EXPECT_EQ(s.Text(2, 0), "活着XS1");
    EXPECT_DOUBLE_EQ(s.rows[3][1].value.toDouble(), 5);
}

TEST_F(PreviewTest, WithoutLinesTheHeadRowsPrintAsLines) {
    Prepared(false).SetExportExcel(1, dir.filePath("head.xlsx"));
    ASSERT_EQ(preview.Run(), frmPreview::Outcome::Exported);
    EXPECT_EQ(Office::ReadXlsx(dir.filePath("head.xlsx"))->sheets[0].Text(1, 0), "XS1");
}

TEST_F(PreviewTest, FailuresAreToldAndReportedAsFailed) {
    // Direct print to a printer that is not there.
    Prepared(true).SetDirectToPrint(1);
    preview.SetPrinterName("没有这台打印机");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Failed);
    EXPECT_TRUE(prompts.Asked().back().text.contains("没有这台打印机"));
    // A template that is no template.
    QFile f(dir.filePath("bill.tab"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a template");
    f.close();
    Prepared(true);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Failed);
    EXPECT_TRUE(prompts.Asked().back().text.startsWith("报表文件["));
}

TEST_F(PreviewTest, BusyUntilShownAndASavedPdfOrWorkbookSaysWhereItWent) {
    ASSERT_NE(QApplication::overrideCursor(), nullptr) << "no busy cursor while the window is made";
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    const QString pdf = dir.filePath("销售出库单.pdf"), xlsx = dir.filePath("销售出库单.xlsx");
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
    preview.cmbPrinter->showPopup();
    preview.cmbPrinter->hidePopup();
    for (const QString& name : Os::Printers::Names()) EXPECT_GE(preview.cmbPrinter->findText(name), 0) << name.toStdString();
    EXPECT_EQ(preview.cmbPrinter->currentText(), "前台打印机") << "opening the list keeps the chosen printer";
}

TEST_F(PreviewTest, NoBusyCursorOutlivesAFailure) {
    QFile f(dir.filePath("bill.tab"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a template");
    f.close();
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(Prepared(true).Run(), frmPreview::Outcome::Failed);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
