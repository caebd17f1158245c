#include "dataimport/ImportNewRows.h"

#include "core/DbGlobals.h"
#include "platform/db/CopyRows.h"
#include "platform/db/DbLink.h"


namespace DataImport {
namespace {

// A block is one statement for many rows, where a server would answer each
// row alone.
constexpr int kBlock = 4096;

bool insertPlannedRow(Recordset& buffer, const PlannedRow& row, int id, QString& error) {
    buffer.AddNew();
    for (int f = 0; f < row.values.size(); ++f)
        if (row.set.testBit(f)) buffer[f] = row.values[f];
    for (int f : row.idFields) buffer[f] = id;
    if (buffer.Update()) return true;
    error = buffer.LastError();
    buffer.CancelUpdate();
    return false;
}

// The fields a row writes: those it sets and those that take its id.
QBitArray writtenFields(const PlannedRow& row) {
    QBitArray fields = row.set;
    for (int f : row.idFields) fields.setBit(f);
    return fields;
}

}  // namespace

NewRows::NewRows(const TargetTable& target) : target_(target), copying_(CopyRows::Takes(*gDbAdo)) {
    block_.reserve(kBlock);
    if (copying_) return;
    buffer_ = EmptyBuffer(*gDbAdo, target_.name);
    if (!buffer_) return;
    buffer_->SetAppendOnly();
    buffer_->HoldAppendedRows();
}

bool NewRows::Ready() const { return copying_ || buffer_; }

bool NewRows::Add(const PlannedRow& row, int id, QString& error) {
    if (!copying_) {
        QString why;
        if (!insertPlannedRow(*buffer_, row, id, why)) {
            error = QStringLiteral("行号：") + QString::number(row.gridRow) + QStringLiteral("，") + why;
            gDbAdo->RollbackTrans();
            return false;
        }
    }
    block_.append({&row, id});
    return block_.size() < kBlock || writeBlock(error);
}

bool NewRows::Finish(QString& error) { return block_.isEmpty() || writeBlock(error); }

// Rows that write the same fields share one COPY, each kind in the order it
// first came.
bool NewRows::copyBlock() {
    QVector<QBitArray> kinds;
    QVector<QVector<qsizetype>> rowsOf;
    for (qsizetype i = 0; i < block_.size(); ++i) {
        const QBitArray fields = writtenFields(*block_[i].first);
        qsizetype at = kinds.indexOf(fields);
        if (at < 0) {
            at = kinds.size();
            kinds << fields;
            rowsOf.push_back({});
        }
        rowsOf[at] << i;
    }
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        QStringList columns;
        QVector<int> fields;
        for (int f = 0; f < target_.fields.size(); ++f)
            if (kinds[k].testBit(f)) {
                fields << f;
                columns << target_.fields[f].Name;
            }
        const QVector<qsizetype>& rows = rowsOf[k];
        const auto cell = [&](qsizetype r, qsizetype c) {
            const auto& [row, id] = block_[rows[r]];
            return row->idFields.contains(fields[c]) ? QVariant(id) : row->values[fields[c]];
        };
        if (!CopyRows::Append(*gDbAdo, target_.name, columns, rows.size(), cell)) return false;
    }
    return true;
}

bool NewRows::writeBlock(QString& error) {
    if (copying_ ? copyBlock() : buffer_->WriteHeldRows()) {
        block_.clear();
        return true;
    }
    nameFailedRow(error);
    block_.clear();
    return false;
}

// Everything is undone; the block's rows are written again one by one in a
// transaction of their own, undone too, to name the row that fails.
void NewRows::nameFailedRow(QString& error) {
    DbLink& db = *gDbAdo;
    const QString why = copying_ ? db.LastErrorText() : buffer_->LastError();
    db.RollbackTrans();
    error = QStringLiteral("行号：%1至%2之间，").arg(block_.first().first->gridRow).arg(block_.last().first->gridRow) + why;
    if (!db.BeginTrans()) return;
    const RecordsetPtr single = EmptyBuffer(db, target_.name);
    if (single) single->SetAppendOnly();
    for (const auto& [row, id] : block_) {
        QString failed;
        if (single && !insertPlannedRow(*single, *row, id, failed)) {
            error = QStringLiteral("行号：") + QString::number(row->gridRow) + QStringLiteral("，") + failed;
            break;
        }
    }
    db.RollbackTrans();
}

}  // namespace DataImport
