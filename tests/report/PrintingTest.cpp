// Printing through a print system: a private CUPS (tests/support/private-cups,
// its queues keep each job's PDF and title) with no default printer. The
// report window's 打印 asks through the print dialog, which lists the
// queues, and the job arrives on the chosen one; a template's missing
// printer asks the same; 直接打印 on a known printer asks nothing. The
// job's text holds the bill as stored, with no radical look-alikes.
// Run by the ctest entry report_printing; skipped without the private CUPS.
#include "platform/os/Printers.h"
#include "platform/report/PrintJob.h"
#include "platform/ui/Modal.h"
#include "report/frmPreview.h"
#include "support/DemoShop.h"
#include "support/TestDb.h"

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

class PrintingTest : public DemoShopFixture {
protected:
    void SetUp() override {
        jobs = qEnvironmentVariable("OSTREL_CUPS_JOBS");
        if (jobs.isEmpty()) GTEST_SKIP() << "no private CUPS (the ctest entry report_printing starts one)";
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const QFileInfo& old : QDir(jobs).entryInfoList(QDir::Files)) QFile::remove(old.filePath());
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }

    // The demo shop's sales issue in the report window, to be printed.
    void Prepare(frmPreview& preview) {
        preview.Init(0, TestDb::SourceDir() + "/Report/单据/销售出库单.tab", gDbAdo->ConnectionString(),
                     gDbAdo->OpenRecordset("Select * From JXC_IOCK Where Code='XS20261205001'"),
                     gDbAdo->OpenRecordset("Select * From JXC_IOCKCJB Where BillCode='XS20261205001' Order By OrderNo"));
        preview.SetParms({}, "销售出库单", nullptr);
        preview.SetDocumentName("销售出库单 XS20261205001");
    }

    // Chooses the queue in the print dialog and prints; the queues it listed.
    static QStringList ChooseIn(QDialog& dialog, const QString& queue) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        EXPECT_TRUE(printers) << "the print dialog has no printer list";
        if (!printers) return {};
        QStringList listed;
        for (int i = 0; i < printers->count(); ++i) listed << printers->itemText(i);
        printers->setCurrentIndex(printers->findText(queue));
        dialog.accept();
        return listed;
    }

    // The one job kept so far: its queue's file name stem. The queue hands
    // a job to its printer after lp returns: it is awaited for a while.
    QString OnlyJob() const {
        QStringList found;
        for (QDeadlineTimer deadline(20000); found.isEmpty() && !deadline.hasExpired(); QThread::msleep(20))
            found = QDir(jobs).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(found.size(), 1) << found.join(", ").toStdString();
        return found.isEmpty() ? QString() : QDir(jobs).filePath(found.first().chopped(4));
    }

    static QString Read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static QString PdfText(const QString& pdf) {
        QProcess p;
        p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString jobs;
    Ui::ModalScript modals{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_P(PrintingTest, WithoutADefaultPrinterPrintAsksAndTheJobReachesTheChosenQueue) {
    ASSERT_TRUE(Os::Printers::DefaultName().isEmpty()) << "the private CUPS has no default printer";
    frmPreview preview;
    Prepare(preview);
    QStringList listed;
    modals.Then("frmPreview", [&](QDialog& shown) {
        modals.Then(Report::kPrintDialogName, [&](QDialog& dialog) { listed = ChooseIn(dialog, "Warehouse"); });
        shown.findChild<QAction*>("Print")->trigger();
        shown.accept();
    });
    EXPECT_EQ(preview.Run(), frmPreview::Outcome::Printed);
    for (const char* queue : {"Front-Desk", "Warehouse", "办公室"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(queue))) << queue << " not in " << listed.join(", ").toStdString();
    const QString job = OnlyJob();
    EXPECT_TRUE(QFileInfo(job).fileName().startsWith("Warehouse-")) << job.toStdString();
    EXPECT_EQ(Read(job + ".title"), "销售出库单 XS20261205001");
    EXPECT_TRUE(Os::Printers::DefaultName().isEmpty()) << "the machine's default stays as it was";

    // The paper holds the bill as stored: its number, customer, lines and totals.
    const QString text = PdfText(job + ".pdf");
    RecordsetPtr head = gDbAdo->OpenRecordset("Select Customer From JXC_IOCK Where Code='XS20261205001'");
    ASSERT_TRUE(head && !head->IsEOF());
    QStringList expected{"XS20261205001", head->Value("Customer").toString()};
    double amount = 0, sum = 0;
    RecordsetPtr lines = gDbAdo->OpenRecordset("Select CLCode, CLName, Amount, SumP From JXC_IOCKCJB Where BillCode='XS20261205001'");
    ASSERT_TRUE(lines);
    for (; !lines->IsEOF(); lines->MoveNext()) {
        expected << lines->Value("CLCode").toString() << lines->Value("CLName").toString()
                 << QString::number(lines->Value("SumP").toDouble(), 'f', 2);
        amount += lines->Value("Amount").toDouble();
        sum += lines->Value("SumP").toDouble();
    }
    expected << QString::number(amount, 'g', 15) << QString::number(sum, 'f', 2);
    for (const QString& word : expected) EXPECT_TRUE(text.contains(word)) << word.toStdString() << " not in: " << text.toStdString();
    for (const QChar c : text)
        EXPECT_FALSE((c.unicode() >= 0x2E80 && c.unicode() <= 0x2EFF) || (c.unicode() >= 0x2F00 && c.unicode() <= 0x2FDF))
            << "a radical look-alike U+" << QString::number(c.unicode(), 16).toStdString() << " in the job's text";
}

TEST_P(PrintingTest, ATemplatesMissingPrinterAsksTheSameAndADirectPrintOnAKnownOneAsksNothing) {
    {
        frmPreview preview;
        Prepare(preview);
        preview.SetPrinterName("没有这台打印机");
        modals.Then("frmPreview", [&](QDialog& shown) {
            modals.Then(Report::kPrintDialogName, [&](QDialog& dialog) { ChooseIn(dialog, "办公室"); });
            shown.findChild<QAction*>("Print")->trigger();
            shown.accept();
        });
        EXPECT_EQ(preview.Run(), frmPreview::Outcome::Printed);
        EXPECT_TRUE(QFileInfo(OnlyJob()).fileName().startsWith("办公室-"));
    }
    for (const QFileInfo& old : QDir(jobs).entryInfoList(QDir::Files)) QFile::remove(old.filePath());
    frmPreview direct;
    Prepare(direct);
    direct.SetPrinterName("Front-Desk");
    direct.SetDirectToPrint(1);
    EXPECT_EQ(direct.Run(), frmPreview::Outcome::Printed) << "no dialog: the modal script would have failed the test";
    const QString job = OnlyJob();
    EXPECT_TRUE(QFileInfo(job).fileName().startsWith("Front-Desk-")) << job.toStdString();
    EXPECT_EQ(Read(job + ".title"), "销售出库单 XS20261205001");
    EXPECT_EQ(Os::Printers::LastUsedName(), "Front-Desk") << "the workstation remembers it for the next print";
}

OSTREL_ON_EVERY_ENGINE(PrintingTest);

}  // namespace
