// The shop day's discounted sale on paper: the customer chosen once through
// the list behind "…", a book scanned with its quantity after a Tab, and the
// printed total read back from the PDF against the saved bill's.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <cstdio>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kWeiChengCode = QStringLiteral("9787020024759");  // 围城, 定价 39

void noteStepFailure(const QString& what) { NoteFailure(what); }

// The school from the customer list behind "…": its group, a click on its
// row and Enter.
void chooseSchool(QDialog& list) {
    ClickGroup(&list, SchoolGroup());
    auto* grid = Find<Flex::FlexGrid>(&list, QStringLiteral("grdPage"));
    const int row = RowOf(*grid, QStringLiteral("Name"), kSchool);
    Require(row >= 0, QStringLiteral("the customer list does not show %1").arg(kSchool));
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    const QPointer<QDialog> open(&list);
    Press(Qt::Key_Return);
    Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("the list stayed open after Enter"));
}

// The text a reader takes from the PDF after "本单合计".
QString printedTotal(const QString& pdfText) {
    static const QRegularExpression total(QStringLiteral("本单合计\\s+(-?[0-9.,]+)"));
    return total.match(pdfText).captured(1);
}

void discountedSaleOnPaper(Day& day) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    PickCustomerFromList(bill, chooseSchool);
    const QString customer = TextOf(Find(bill, QStringLiteral("frameLineCustomer")));
    Require(customer == kSchool, QStringLiteral("the header shows \"%1\" as the customer").arg(customer));
    const QString agio = TextOf(Find(bill, QStringLiteral("frameLineAgio")));
    Require(agio == QStringLiteral("0.9"), QStringLiteral("picked from the list %1 has 整单折扣 \"%2\", not 0.9").arg(kSchool, agio));
    Fill(Find(bill, QStringLiteral("frameLineOutCK")), QStringLiteral("门市库"));
    Press(Qt::Key_Return);

    // The code, Tab, the quantity, Enter: one line of three.
    Press(Qt::Key_F3);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    Require(box && bill->isAncestorOf(box), QStringLiteral("F3 did not put the cursor into the barcode box"));
    Type(kWeiChengCode);
    Press(Qt::Key_Tab);
    Require(QApplication::focusWidget() == box, QStringLiteral("Tab left the barcode box"));
    Type(QStringLiteral("3"));
    Press(Qt::Key_Return);
    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    const int line = RowOf(*lines, QStringLiteral("BarCode"), kWeiChengCode);
    Require(line >= 0 && lines->Rows() - lines->FixedRows() == 1, QStringLiteral("the scan with its quantity made no single line"));
    const QString amount = lines->TextMatrix(line, lines->ColIndex(QStringLiteral("Amount")));
    Require(Money::FromText(amount).value_or(Money()) == Money::FromInt(3),
            QStringLiteral("the line counts \"%1\" after code, Tab, 3").arg(amount));
    Require(box->text().isEmpty(), QStringLiteral("the barcode box keeps \"%1\" after the scan").arg(box->text()));
    {
        Ui::PromptScript prompts(noteStepFailure);
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(bill, QStringLiteral("Save")));
        ThrowNoted();
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("已经成功保存到数据库中!")},
                QStringLiteral("保存 said [%1]").arg(prompts.AskedTexts().join(u'|')));
    }
    const QString code = TextOf(Find(bill, QStringLiteral("txtCode")));
    const QString stored = QString::number(
        gDbAdo->Scalar(QStringLiteral("Select TotalPrice From JXC_IOCK Where Code=") + Sql::Text(code)).toDouble(), 'f', 2);
    Require(stored == QStringLiteral("105.30"), QStringLiteral("the sale of 3 围城 at 0.9 is stored at %1").arg(stored));

    const QString pdf = QDir(day.folder).filePath(QStringLiteral("discounted-sale.pdf"));
    {
        Ui::PromptScript prompts(noteStepFailure);
        prompts.ThenText(pdf);
        Ui::ModalScript modals(noteStepFailure);
        // From 预览 to the written file, as the clerk waits for it (the
        // picture of the preview is left out); told, not judged: speed is
        // the benchmarks' to measure.
        QElapsedTimer clock;
        modals.Then(QStringLiteral("frmPreview"), [&](QDialog& window) {
            try {
                ClickButton(Action(&window, QStringLiteral("Pdf")));
                std::printf("shop day: the sale from 预览 to its PDF took %lld ms\n", static_cast<long long>(clock.elapsed()));
                std::fflush(stdout);
                Picture(QDir(day.folder).filePath(QStringLiteral("discounted-sale-preview.png")));
                ClickButton(Action(&window, QStringLiteral("Exit")));
            } catch (const StepFailure& failure) {
                NoteFailure(QStringLiteral("frmPreview: ") + failure.what);
            }
        });
        clock.start();
        ClickButton(Action(bill, QStringLiteral("PrintPreview")));
        Require(modals.Pending() == 0, QStringLiteral("预览 opened no print preview"));
        ThrowNoted();
    }
    Require(QFileInfo(pdf).size() > 0, QStringLiteral("no PDF at %1").arg(pdf));
    const QString printed = printedTotal(PdfText(pdf));
    Require(printed == stored, QStringLiteral("the printed sale totals \"%1\", the bill %2").arg(printed, stored));
    CloseWindow(bill);
}

}  // namespace

std::vector<Step> PrintSteps() { return {{QStringLiteral("discounted-sale-on-paper"), discountedSaleOnPaper}}; }

}  // namespace ShopDay
