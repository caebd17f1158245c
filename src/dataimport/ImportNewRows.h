#pragma once
// The new rows of an import, written a block at a time in the run's
// transaction: on a server through COPY (the server reads the rows as
// data, not as the bound values of statements), on a file in multi-row
// inserts. A block that fails undoes the whole run; its rows are then
// written again one by one, in a transaction undone too, to name the row
// that fails.
#include "dataimport/ImportRows.h"

#include <QVector>
#include <utility>

namespace DataImport {

class NewRows {
public:
    explicit NewRows(const TargetTable& target);
    // False when the table cannot take rows (the connection says why).
    bool Ready() const;
    // The row kept with its new id; the block is written once full. False
    // when a block failed: the transaction is undone and error names the row.
    bool Add(const PlannedRow& row, int id, QString& error);
    // The rows kept written; false as Add.
    bool Finish(QString& error);

private:
    bool copyBlock();
    bool writeBlock(QString& error);
    void nameFailedRow(QString& error);

    const TargetTable& target_;
    const bool copying_;
    RecordsetPtr buffer_;  // on a file: the inserts' rows, held
    QVector<std::pair<const PlannedRow*, int>> block_;  // the rows kept, with their ids
};

}  // namespace DataImport
