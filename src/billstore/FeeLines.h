#pragma once
// The fee lines of receipt, payment and other money bills, and the lines of
// accounting vouchers, written from the rows of the bill window's line grid.
// Each routine rewrites all lines of the bill in a transaction of its own,
// or inside the caller's; false (with the reason in error) when a statement
// was refused, and then the bill's previous lines stay as they were.
#include "billstore/BillSteps.h"
#include "bills/clsFee.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <utility>

namespace mdlJxc {

// One grid row's cells: the column's identifier (the line-table column it
// fills) and the cell text, in column order.
using GridCells = QList<std::pair<QString, QString>>;

struct FeeRow {
    clsFee Fee;
    GridCells Cells;
};

// Every row becomes one line of the line table: the cells converted by the
// column's type (numbers read from the start of the text, dates that do not
// read as one become today), then FeeType, FeeName and RelOrderType from
// the row's fee, BillCode and the next ID. A row naming a source bill brings
// the source's paid money up to date once the lines are written.
bool SaveFee(const QString& billCode, const QList<FeeRow>& rows, int billType, const QString& lineTable,
             QString* error = nullptr);
// The voucher lines: cells, BillCode and the next ID.
bool SaveCWDetail(const QString& billCode, const QList<GridCells>& rows, const QString& lineTable,
                  QString* error = nullptr);
// The fee as the bill's only line; its BillCode and ID are set here.
bool AddFee(const QString& billCode, clsFee& fee, const QString& lineTable, QString* error = nullptr);

}  // namespace mdlJxc

namespace BillStore {

// The same steps for an action's chain (StoreError on a refusal).
void WriteFeeLines(const QString& billCode, const QList<mdlJxc::FeeRow>& rows, int billType, const QString& lineTable);

// The fee lines of new bills added one after another to one line table
// inside the caller's transaction, a bill's lines in a few multi-row
// inserts, their ids counted on from one draw: the caller holds the table's
// numbering lock. The rows are written as WriteFeeLines writes them, their
// sources' paid money brought up to date after them.
class NewFeeLines {
public:
    explicit NewFeeLines(const QString& lineTable);
    void Add(const QString& billCode, const QList<mdlJxc::FeeRow>& rows, int billType);

private:
    RecordsetPtr rs_;
    RowIds ids_;
};
void WriteVoucherLines(const QString& billCode, const QList<mdlJxc::GridCells>& rows, const QString& lineTable);

}  // namespace BillStore
