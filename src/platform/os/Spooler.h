#pragma once
// Hands a finished PDF to the print system's queue (CUPS's lp), so that
// the paper carries the very file the program wrote: the same pages, the
// same text layer as its PDF output. The queue's driver turns it into the
// printer's language.
#include <QString>

namespace Os::Spooler {

struct Ticket {
    QString printer;  // the queue
    QString title;    // the job's name in the queue ("销售出库单 XS20261205001")
    QString media;    // the paper: a size name ("A4") or "Custom.WxHmm"
    int copies = 1;
    bool duplex = false;
};

// The queue's job id ("前台-12"); "" with the reason when the print system
// refused the file or cannot be reached.
QString Submit(const QString& pdfFile, const Ticket& ticket, QString* error = nullptr);

}  // namespace Os::Spooler
