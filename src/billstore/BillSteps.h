#pragma once
// The statements of one bill action (save, delete, void) as one chain on the
// open account set: a statement the database refuses raises StoreError, which
// the action's entry point turns into one rollback and a reported failure, so
// that no step can fail unnoticed and leave the bill half written.
#include "core/Money.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

class DbLink;

namespace BillStore {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& text);
    QString Text() const { return QString::fromUtf8(what()); }
};

// The open account set; StoreError when none is open.
DbLink& Ado();
void Exec(const QString& sql);
RecordsetPtr Open(const QString& sql);
// The first column of the first row read as a number; 0 for no row or Null.
Money Sum(const QString& sql);
// Writes the current added or edited row.
void Store(Recordset& rs);
// Writes the rows a recordset held back (Recordset::HoldAppendedRows).
void WriteHeld(Recordset& rs);
// New row ids of one table for an action, drawn together and more when
// used up: on a server from the table's sequence, which other saves pass
// without waiting (DbLink::NextRowIds); on a file the greatest ID plus one
// and on from there, its one writer holding the file. StoreError when
// they cannot be had.
class RowIds {
public:
    explicit RowIds(const QString& table, int count = 1);
    int Next();

private:
    void draw(int count);
    QString table_;
    QList<int> drawn_;
    int counted_ = 0;  // the next one counted on from the greatest, on a file
};
// One new row id of the table.
int NewId(const QString& table);
// A name that came from a bill type or a grid; StoreError when it is no name.
QString TableName(const QString& table);

// Runs work inside one transaction of the account set: committed when it
// returns true, rolled back when it returns false (a plain refusal, not
// logged) or when anything in it fails. A failure's reason is handed back in
// error (when given) and written to the error log under the procedure.
bool InOneTransaction(const char* procedure, const QString& extra, const std::function<bool()>& work,
                      QString* error = nullptr);

// A point between two steps of an action. Tests install a probe that can
// refuse a named point, to show that an action stopped there leaves the
// database as it was; with none installed every point passes.
using StepProbe = std::function<bool(const QString& step)>;
StepProbe SetStepProbe(StepProbe probe);  // returns the probe it replaces
void Step(const QString& name);
// Whether a probe is installed: an action that would pass its last points
// in one round trip with its commit then takes them one by one.
bool StepsProbed();

}  // namespace BillStore
