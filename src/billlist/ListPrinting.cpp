/*
 * Sorts listed bills into printable and refused ones, builds the lines statement and template
 * paths, and hands finished jobs to an installed function. That function is the only link to the
 * report layer, so SetPrinter must have run before Print can succeed.
 */
#include "billlist/ListPrinting.h"

#include "platform/db/SqlQuote.h"

#include <QFileInfo>

namespace ListPrinting {

namespace {
// Built at the first call, so SetPrinter may be called even while other static objects are being
// set up.
Printer& installed() {
    static Printer printer;
    return printer;
}
}  // namespace

Choice Choose(const QList<ListedBill>& bills, bool printOnce) {
    Choice choice;
    for (const ListedBill& bill : bills) {
        if (printOnce && bill.flagE > 0) choice.refused << bill.code;
        else choice.codes << bill.code;
    }
    return choice;
}

QString LinesSql(const QStringList& codes) {
    QStringList quoted;
    for (const QString& code : codes) quoted << Sql::Text(code);
    return QStringLiteral("Select * From v_cjio Where BillCode In (") + quoted.join(u',') +
           QStringLiteral(") Order By BillCode,ID");
}

QString TemplatePath(const QString& root, const QString& parentPath, const QString& templateFile) {
    QString file = templateFile;
    // Outside Windows QFileInfo splits at "/" only. With this step "x\A5.rpt" gives the base name
    // A5, and the path ends in "/A5.tab".
    file.replace(u'\\', u'/');
    QString path = root;
    if (!parentPath.isEmpty()) path += u'/' + parentPath;
    return path + u'/' + QFileInfo(file).completeBaseName() + QStringLiteral(".tab");
}

QString ListTemplatePath(const QString& root) { return root + QStringLiteral("/单据列表/单据列表.tab"); }

Printer SetPrinter(Printer printer) { return std::exchange(installed(), std::move(printer)); }

bool Print(const Job& job) {
    if (!installed()) return false;
    installed()(job);
    return true;
}

}  // namespace ListPrinting
