#pragma once
// Brings an account set made by an earlier build up to the current template:
// every table, column and index of the template that the set lacks is added,
// in one transaction, and nothing is dropped, retyped or rewritten; then, in
// a second one, each template view whose definition differs is made again. The template's
// schema is read from the shipped template file (tmpqz.sys); a table is made
// with its statement of the shipped script (tmpqz.sql), so that it takes the
// engine's own types, and gets the script's rows of it (the demo shop's
// script for the demo: a shop's own set gets no demo rows). The set records the schema it was brought up to in
// Sys_SchemaMark, so that opening an up-to-date set compares nothing.
#include <QString>
#include <QStringList>

class DbLink;

namespace AccountUpgrade {

enum class Outcome {
    Current,   // the recorded mark matched (or there is no template to compare with)
    Upgraded,  // compared and brought up to date (possibly nothing to add)
    Failed     // rolled back; the set is as it was
};

struct Result {
    Outcome outcome = Outcome::Current;
    QStringList added;  // "Table", "Table.Column" or "Table.Index", in the order added
    QStringList dropped;  // "Table.Index" of an older template's indexes taken away
    QString error;
    QStringList remadeViews;  // in the order made
    // Why the views could not be made again (the set keeps its old ones and
    // stays unmarked, so that its next opening tries again); empty otherwise.
    QString viewsError;
};

// The mark of the template's schema: a hash of its tables, columns, indexes and views.
// Empty when the template file cannot be read.
QString TemplateMark(const QString& templateFile);
// The mark recorded in the set; empty when it has none.
QString RecordedMark(DbLink& set);

// scriptFile makes the tables the set lacks; a table made gets the rows that
// rowsFile (scriptFile when empty) inserts into it, and its updates of them:
// the template's system rows, or with the demo's script the demo shop's.
Result Run(DbLink& set, const QString& templateFile, const QString& scriptFile, const QString& rowsFile = {});

// The set is the demo shop: it bears the shop name of the shipped demo file.
bool IsDemoShop(DbLink& set, const QString& demoFile);

// Run on the shipped template of the program folder; on failure tells the
// user and writes the error log; views that could not be made again are only
// logged. The set opens either way.
Result UpgradeOpenedSet(DbLink& set);

}  // namespace AccountUpgrade
