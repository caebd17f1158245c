// The day's sale printed on paper through the print system: 打印 in its
// preview opens the print dialog, which lists the queues of the
// private CUPS that scripts/shop-day starts (no default printer); the job
// arrives on the queue chosen there, under the bill's name, and its text
// holds the bill number.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "platform/report/PrintJob.h"
#include "platform/ui/Modal.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace ShopDay {
namespace {

using namespace UserHands;

// Serves twice: as the entry looked for in the printer list and as the start of the job's file
// name, so the queue and the files it leaves must both carry this name.
const QString kQueue = QStringLiteral("Warehouse");

// The queue chosen in the print dialog's printer list, then 打印.
void printOnTheQueue(QDialog& dialog) {
    auto* printers = Find<QComboBox>(&dialog, QStringLiteral("printers"));
    Require(printers->findText(kQueue) >= 0, QStringLiteral("the print dialog does not list the queue %1").arg(kQueue));
    Choose(printers, kQueue);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    Require(buttons && buttons->button(QDialogButtonBox::Ok), QStringLiteral("the print dialog has no 打印 button"));
    Click(buttons->button(QDialogButtonBox::Ok));
}

void saleOnAPrintQueue(Day& day) {
    // Unset and empty read the same here, and either fails the step before a window is opened.
    const QString jobs = qEnvironmentVariable("OSTREL_CUPS_JOBS");
    Require(!jobs.isEmpty(), QStringLiteral("no private print system: run the day with scripts/shop-day"));
    Require(!day.saleCode.isEmpty(), QStringLiteral("no sale of the day to print"));
    QWidget* finder = nullptr;
    QWidget* bill = OpenSaleFromFinder(day.saleCode, finder);
    InPrintPreview(bill, [&](QDialog& window, Ui::ModalScript& modals) {
        // Queued before 打印 is clicked, because the dialog is answered while that click is still
        // running; the Pending check right after it relies on this.
        modals.Then(QString::fromLatin1(Report::kPrintDialogName), [&day](QDialog& dialog) {
            try {
                Picture(QDir(day.folder).filePath(QStringLiteral("print-dialog.png")));
                printOnTheQueue(dialog);
            } catch (const StepFailure& failure) {
                // The failure is noted, not thrown on through Qt's event loop. Rejecting the
                // dialog lets the click on 打印 return, so the preview can still be left by Exit,
                // and InPrintPreview raises the note at its end.
                NoteFailure(QStringLiteral("the print dialog: ") + failure.what);
                dialog.reject();
            }
        });
        ClickButton(Action(&window, QStringLiteral("Print")));
        Require(modals.Pending() == 0, QStringLiteral("打印 opened no print dialog"));
        ClickButton(Action(&window, QStringLiteral("Exit")));
    });
    QString job;
    // The result of the wait is not used: after 20 seconds without a file, job is still empty and
    // the check below reports it.
    WaitUntil([&] {
        const QStringList kept = QDir(jobs).entryList({kQueue + QStringLiteral("-*.pdf")}, QDir::Files);
        if (!kept.isEmpty()) job = QDir(jobs).filePath(kept.last());
        return !job.isEmpty();
    }, 20000);
    Require(!job.isEmpty(), QStringLiteral("no job arrived on the queue %1").arg(kQueue));
    // The title lies beside the PDF under the same base name: Warehouse-7.pdf loses its last four
    // characters and gives Warehouse-7.title.
    QFile title(job.chopped(4) + QStringLiteral(".title"));
    const QString name = title.open(QIODevice::ReadOnly) ? QString::fromUtf8(title.readAll()) : QString();
    // The space makes the whole bill number match: a title ending in 112 does not pass for bill
    // 12. A title file that cannot be opened leaves the name empty and fails here too.
    Require(name.endsWith(u' ' + day.saleCode), QStringLiteral("the job on %1 is named \"%2\"").arg(kQueue, name));
    Require(PdfText(job).contains(day.saleCode), QStringLiteral("the printed job does not show the bill %1").arg(day.saleCode));
    CloseWindow(bill);
    CloseWindow(finder);
}

}  // namespace

// Runs act inside the open preview and returns once the preview has closed, so act has to close it
// itself. It is handed the same modal script to queue answers for dialogs that the preview opens.
void InPrintPreview(QWidget* bill, const std::function<void(QDialog&, Ui::ModalScript&)>& act) {
    Ui::ModalScript modals(NoteFailure);
    modals.Then(QStringLiteral("frmPreview"), [&](QDialog& window) {
        try {
            act(window, modals);
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("frmPreview: ") + failure.what);
            window.reject();
        }
    });
    ClickButton(Action(bill, QStringLiteral("PrintPreview")));
    Require(modals.Pending() == 0, QStringLiteral("预览 opened no print preview"));
    // Failures noted inside the dialogs surface only here, back in the step's own call, where
    // throwing is possible again.
    ThrowNoted();
}

std::vector<Step> QueueSteps() { return {{QStringLiteral("sale-on-a-print-queue"), saleOnAPrintQueue}}; }

}  // namespace ShopDay
