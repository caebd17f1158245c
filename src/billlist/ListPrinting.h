#pragma once
// Printing from the bill list: which listed bills may go into a template
// print, the statement of their goods lines, the template's path, and the
// door through which the report layer prints them.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ListPrinting {

struct ListedBill {
    QString code;
    int flagE = 0;  // above 0: printed before
};
struct Choice {
    QStringList codes;    // in the order chosen
    QStringList refused;  // printed before, and the shop prints a bill once
};
// printOnce: the shop prints each bill once and the user is no administrator.
Choice Choose(const QList<ListedBill>& bills, bool printOnce);

// The goods lines of the chosen bills, bill after bill, each in its line order.
QString LinesSql(const QStringList& codes);
// root/parentPath/<template's base name>.tab
QString TemplatePath(const QString& root, const QString& parentPath, const QString& templateFile);
// The template that prints a list as it is shown, one row per bill.
QString ListTemplatePath(const QString& root);

// What the report layer is handed: template prints of bills, or the list.
struct Job {
    enum Kind { Bills, List, Design } kind = Bills;
    QString templatePath;
    QString linesSql;  // Bills: LinesSql; List: the list's last statement
    QString title;
    QStringList codes;  // Bills: printed one after another, in this order
    int orderType = 0;
};
using Printer = std::function<void(const Job&)>;
// Installed by the report layer; returns the one before.
Printer SetPrinter(Printer printer);
// False when no report layer is installed.
bool Print(const Job& job);

}  // namespace ListPrinting
