/*
 * Runs lp once for each job and blocks until it ends, then reads the job id from its output. An
 * empty result means failure, so a success has to return some text.
 */
#include "platform/os/Spooler.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Os::Spooler {

namespace {

QString Refused(QString* error, const QString& why) {
    if (error) *error = why;
    return {};
}

}  // namespace

QString Submit(const QString& pdfFile, const Ticket& ticket, QString* error) {
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) return Refused(error, QStringLiteral("找不到打印系统的 lp 命令（请安装 CUPS）"));
    // Every value is one argument of its own: a printer's or a document's
    // name reaches lp as it is, never a shell.
    QStringList args{QStringLiteral("-d"), ticket.printer, QStringLiteral("-t"), ticket.title,
                     QStringLiteral("-n"), QString::number(std::max(1, ticket.copies))};
    if (!ticket.media.isEmpty()) args << QStringLiteral("-o") << QStringLiteral("media=") + ticket.media;
    if (ticket.duplex) args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
    // Ends the options, so that a file name beginning with "-" is not read as one.
    args << QStringLiteral("--") << pdfFile;
    QProcess process;
    process.start(lp, args);
    // Also false when lp could not be started. After 60 seconds the process is killed, and the
    // second wait lets it end before the QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return Refused(error, QStringLiteral("打印系统没有应答"));
    }
    const QString said = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return Refused(error, why.isEmpty() ? QStringLiteral("打印系统拒绝了打印任务") : why);
    }
    // "request id is 前台-12 (1 file(s))"
    static const QRegularExpression id(QStringLiteral("request id is (\\S+)"));
    const QRegularExpressionMatch m = id.match(said);
    // lp may succeed with a message in other words; the queue's name then stands in for the id, so
    // that the caller does not see an empty result.
    return m.hasMatch() ? m.captured(1) : ticket.printer;
}

}  // namespace Os::Spooler
