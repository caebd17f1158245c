/*
 * Carries a print request from the choice of printer to the queue. The choice comes from the
 * request alone or from the dialog, and the chosen pages are then written as a PDF, either to the
 * user's file or to a temporary one that goes to the spooler. Cancelling is an outcome of its own
 * and sets no error text.
 */
#include "platform/report/PrintJob.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"

#include "platform/os/Printers.h"
#include "platform/os/Spooler.h"
#include "platform/ui/Modal.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace Report {

namespace {

struct Choice {
    QString printer, file;  // a file: the dialog's "print to file"
    int copies = 1, from = 0, to = 0;  // pages counted from 1; 0: every page
    bool duplex = false;
};

// The paper by its name where the size is a standard one in either
// orientation ("A4"), so that a printer without custom sizes takes it.
QString MediaOf(const PageSetup& setup) {
    // 210 x 297 and 297 x 210 both give "A4". A size without a standard name, such as 100.5 x 60,
    // gives "Custom.100.5x60mm".
    const QSizeF size(setup.width, setup.height);
    const QPageSize::PageSizeId id = QPageSize::id(size, QPageSize::Millimeter, QPageSize::FuzzyOrientationMatch);
    if (id != QPageSize::Custom) return QPageSize::key(id);
    return QStringLiteral("Custom.%1x%2mm").arg(setup.width, 0, 'g', 6).arg(setup.height, 0, 'g', 6);
}

// The print dialog on the printer found for the wish; nothing when cancelled.
std::optional<Choice> Ask(const QString& wished, const QString& document, int pageCount) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document);
    // With no preferred printer the dialog starts on the one QPrinter chose itself.
    if (const QString start = Os::Printers::Preferred(wished); !start.isEmpty()) printer.setPrinterName(start);
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer);
    dialog.setObjectName(QString::fromLatin1(kPrintDialogName));
    dialog.setWindowTitle(QStringLiteral("打印 - ") + document);
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (Ui::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
    Choice choice;
    // PDF output means the user chose a file, so the printer name stays empty; PrintPages tells
    // the two cases apart by the file.
    choice.file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    choice.printer = choice.file.isEmpty() ? printer.printerName() : QString();
    choice.copies = printer.copyCount();
    // For any other range from and to stay 0, which PrintPages takes as all pages.
    if (printer.printRange() == QPrinter::PageRange) {
        choice.from = printer.fromPage();
        choice.to = printer.toPage();
    }
    choice.duplex = printer.duplex() != QPrinter::DuplexNone;
    return choice;
}

}  // namespace

PrintOutcome PrintPages(const PageSet& pages, const PageSetup& setup, const PrintRequest& request,
                        QString* error) {
    const auto failed = [&](const QString& why) {
        Failed(error, why);
        return PrintOutcome::Failed;
    };
    std::optional<Choice> choice;
    // A wish for a missing printer is not known: it asks, never prints elsewhere unasked.
    const QString known = request.printer.isEmpty() ? Os::Printers::Preferred({})
                                                    : Os::Printers::Exists(request.printer) ? request.printer : QString();
    // The dialog opens when asked for, and also when no usable printer was found. It is given the
    // original wish, not the empty name.
    if (request.ask || known.isEmpty()) {
        choice = Ask(request.printer, request.document, int(pages.size()));
        if (!choice) return PrintOutcome::Cancelled;
    } else {
        // Without the dialog the other fields keep their defaults: one copy, every page, one side.
        choice = Choice{known};
    }
    // Pages count from 1 here but the start given to Part from 0: pages 3 to 5 become Part(2, 5).
    // An end below the start is raised to it, so 3 to 0 becomes Part(2, 3).
    const PageSet chosen = choice->from <= 0 ? pages : pages.Part(choice->from - 1, std::max(choice->from, choice->to));
    if (!choice->file.isEmpty()) return WritePdf(choice->file, chosen, setup, error) ? PrintOutcome::Printed : PrintOutcome::Failed;
    if (!Os::Printers::Exists(choice->printer)) return failed(QStringLiteral("打印机[%1]不存在").arg(choice->printer));
    // The folder is deleted when this function returns. Submit waits for lp to end, so the file is
    // there for as long as lp runs.
    QTemporaryDir spool;
    const QString file = spool.filePath(QStringLiteral("job.pdf"));
    if (!spool.isValid() || !WritePdf(file, chosen, setup, error)) return failed(QStringLiteral("无法生成打印文件"));
    const Os::Spooler::Ticket ticket{choice->printer, request.document, MediaOf(setup), choice->copies, choice->duplex};
    QString why;
    if (Os::Spooler::Submit(file, ticket, &why).isEmpty())
        return failed(QStringLiteral("打印机[%1]没有接受打印任务：%2").arg(choice->printer, why));
    // Reached only once the queue has taken the job, so a failed or cancelled one leaves the
    // remembered printer alone, as does printing to a file.
    Os::Printers::SetLastUsed(choice->printer);
    return PrintOutcome::Printed;
}

}  // namespace Report
