// Every shipped bill template prints what the bill charges: the lines at the
// price they are charged at and the bill's stored total, as a reader takes
// them from the PDF.
#include "PrintFixture.h"
#include "platform/flexgrid/CellText.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString PdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext is missing: run scripts/setup";
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The figure printed after "本单合计" on its line; empty when there is none.
QString PrintedTotal(const QString& text) {
    static const QRegularExpression total(QStringLiteral("本单合计\\s+(-?[0-9.,]+)"));
    return total.match(text).captured(1);
}

class BillTemplateTest : public PrintTest {
protected:
    // The PDF text of the bill printed through a template of the shipped folder.
    QString Printed(dlgOrder& w, const QString& templateName) {
        w.mstrRptFileName = templateName;
        const QString pdf = dir.filePath(QFileInfo(templateName).completeBaseName() + w.mOrder->Code + ".pdf");
        modals.On<frmPreview>([&](frmPreview& p) {
            EXPECT_TRUE(p.SavePdf(pdf));
            p.accept();
        });
        w.ProcPrintPreview(0, 0, 0, 0);
        EXPECT_EQ(modals.Pending(), 0u) << templateName.toStdString();
        return PdfText(pdf);
    }
    QString StoredTotal(const QString& table, const QString& code) {
        return QString::number(
            gDbAdo->Scalar("Select TotalPrice From " + table + " Where Code=" + Sql::Text(code)).toDouble(), 'f', 2);
    }
    static QStringList Templates() {
        return QDir(TestDb::SourceDir() + QStringLiteral("/Report/单据")).entryList({QStringLiteral("*.tab")}, QDir::Files);
    }
};

TEST_P(BillTemplateTest, EveryTemplatePrintsTheStoredTotalOfADiscountedBill) {
    // The sale's lines are discounted (0.8, 0.78) and the bill takes 24.50 off
    // their 1204.50; a receipt with a discount of its own.
    Exec("Update JXC_SFB Set TotalSumHK=500, YHMoney=20, TotalPrice=480 Where Code='SK20261208001'");
    auto sale = Sale();
    auto receipt = Stored(81, QStringLiteral("SK20261208001"), 1084);
    const QStringList templates = Templates();
    ASSERT_GT(templates.size(), 20);
    for (const QString& name : templates) {
        SCOPED_TRACE(name.toStdString());
        QFile file(TestDb::SourceDir() + QStringLiteral("/Report/单据/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const bool goods = !file.readAll().contains("BCSFMoney");
        dlgOrder& w = goods ? *sale : *receipt;
        const QString text = Printed(w, name);
        EXPECT_EQ(PrintedTotal(text), StoredTotal(goods ? "JXC_IOCK" : "JXC_SFB", w.mOrder->Code));
        if (goods) {
            EXPECT_FALSE(text.contains(QStringLiteral("1515.00"))) << "the sum before discount is no total";
            for (const char* figure : {"25.00", "0.80", "20.00", "900.00", "30.45", "304.50", "1204.50"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(figure))) << figure;
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("优惠：20.00")));
        }
    }
}

TEST_P(BillTemplateTest, ABillWithoutLinesPrintsItsStoredTotal) {
    for (const char* code : {"XS20261208L01", "XS20261211L02"}) {
        auto w = Stored(41, QString::fromLatin1(code), 1084);
        EXPECT_EQ(PrintedTotal(Printed(*w, QStringLiteral("销售出库单.tab"))), StoredTotal("JXC_IOCK", code)) << code;
    }
}

// A receipt's dates as the program wrote them on either engine read as the
// shop writes dates, in the window and in its export.
TEST_P(BillTemplateTest, AReceiptShowsItsStampedDatesAsDates) {
    Exec("Update JXC_SFDetail Set RelBillDate='2026-12-16T10:05:07.000' Where BillCode='SK20261208001'");
    auto receipt = Stored(81, QStringLiteral("SK20261208001"), 1084);
    Flex::FlexGrid& lines = *receipt->grdPage;
    const int col = lines.ColIndex(QStringLiteral("RelBillDate"));
    ASSERT_GT(col, 0);
    const int row = lines.FixedRows();
    ASSERT_LT(row, lines.Rows());
    EXPECT_EQ(Flex::DisplayText(lines.TextMatrix(row, col), lines.ColDataType(col), lines.ColFormat(col)),
              QStringLiteral("2026-12-16 10:05:07"));
}

OSTREL_ON_EVERY_ENGINE(BillTemplateTest);

}  // namespace
