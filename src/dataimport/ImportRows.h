#pragma once
// What both row writers share: the rows and columns of the source grid, the
// target table's fields, the check of every row before anything is written
// (its problems listed by row number), the questions about records that
// exist, and the one transaction in which the rows are written with ids
// drawn under the table's numbering lock.
#include "dataimport/ImportCells.h"
#include "dataimport/ImportRun.h"
#include "platform/db/Recordset.h"

#include <QBitArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class DbLink;

namespace DataImport {

// The data rows to import: every row below the mapping row, or the selected
// ones without it.
QVector<int> SourceRows(const ImportRun& run);

// The fields the writers fill by their names (letter case aside).
enum class FieldRole { Other, Id, ObjId, GroupId, GroupName, Name, Code };

// The target table: its fields in table order, the role of each, and the
// source column keyed with each field's name (letter case aside), -1 when none.
struct TargetTable {
    QString name;  // checked for SQL
    QVector<FieldInfo> fields;
    QVector<FieldRole> roles;
    QVector<int> column;
    int Field(const QString& name) const;         // -1 when the table has no such field
    int ColumnOf(const QString& field) const;     // the source column of the field, -1 when none
};
// Nothing (and the user told) when the table name is unfit or the table
// cannot be read.
std::optional<TargetTable> OpenTarget(const ImportRun& run);

// The table's fields and no row: the buffer new rows are added through.
RecordsetPtr EmptyBuffer(DbLink& db, const QString& table);

// The text of a cell; "" for the number column or no column.
QString CellText(const ImportRun& run, int row, int col);
// The caption heading a source column, in brackets: how a problem names it.
QString ColumnCaption(const ImportRun& run, int col);

// One source row as it will be written: the values of the fields it sets,
// the fields that take its new id, those it sets only when it is new, and
// the key of an existing row it updates instead (empty: always a new row).
struct PlannedRow {
    int gridRow = 0;
    QVector<QVariant> values;
    QBitArray set;
    QVector<int> idFields;
    QVector<int> newOnlyFields;
    QString existingKey;
    void Set(int field, const QVariant& value) {
        values[field] = value;
        set.setBit(field);
    }
};
PlannedRow NewPlan(const TargetTable& target, int gridRow);

// The problems of the checked rows, by grid row, each told by the row's
// number in the file (the source grid's number column).
class RowProblems {
public:
    explicit RowProblems(const Flex::FlexGrid* grid = nullptr) : grid_(grid) {}
    void Add(int row, const QString& text);
    // The number the grid row shows; the grid row itself where it shows none.
    QString Number(int row) const;
    bool Has(int row) const { return rows_.contains(row); }
    bool IsEmpty() const { return lines_.isEmpty(); }
    // True when there are none, or the user takes the valid rows (there are
    // some); the list is shown either way.
    bool Accepted(QWidget* window, int validRows) const;

private:
    const Flex::FlexGrid* grid_;
    QSet<int> rows_;
    QStringList lines_;
};

// Flags as problems the rows whose key another row of the file has too
// (both rows), keys compared without regard to case; empty keys pass.
void FlagRepeatedKeys(const QVector<QPair<int, QString>>& rowKeys, const QString& what, RowProblems& problems);

// The values of a column of the table, in lower case (the engines compare
// texts so), each with the ID of its first row; nothing when it cannot be read.
std::optional<QHash<QString, int>> ExistingValues(DbLink& db, const QString& table, const QString& column);

// Whether the table has a unique index on the column alone.
bool HasUniqueIndex(DbLink& db, const QString& table, const QString& column);

// What the checks and questions compare with: the stored codes when a
// column feeds Code, the stored names when a column feeds Name and names
// are checked, and whether Code is unique in the table. Nothing (the user
// told) when the table cannot be read.
struct ExistingRecords {
    QHash<QString, int> codes, names;
    bool codeUnique = false;
};
std::optional<ExistingRecords> ReadExisting(const TargetTable& target, bool names);

// How many of the rows have no problem.
int ValidRows(const QVector<PlannedRow>& plans, const RowProblems& problems);

// The rows without problems that the user goes on with after "已经存在记录"
// + name or code + "是否继续导入！", asked for a name (checkName) or code
// (checkCode) that a record has: with brackets the text is bracketed and
// the code shown cleaned.
QVector<PlannedRow> ConfirmedRows(const ImportRun& run, const TargetTable& target, QVector<PlannedRow> plans,
                                  const RowProblems& problems, const ExistingRecords& existing, bool brackets);

// The rows written in one transaction on gDbAdo: the numbering lock of the
// table, the new ids drawn after it (mdlIndex::NewIds), then each row
// updated (the ID existing() gives, when above 0), left out (below 0) or
// inserted with the next new id, the new rows a block at a time
// (ImportNewRows.h). The
// whole run is undone when one write fails: false, the reason in error,
// led by the row that failed. existing() is asked inside the
// transaction; prepare() runs before the first row, after the lock.
struct WriteResult {
    int firstId = 0;  // the least new id
    int written = 0;
    QVector<int> updatedIds;
    int skipped = 0;  // rows the existing callback left out (-1)
};
bool WriteRows(const TargetTable& target, const QVector<PlannedRow>& rows, const std::function<bool()>& prepare,
               const std::function<int(const PlannedRow&)>& existing, WriteResult& result, QString& error);

// Tells the user that nothing was written, and why.
void TellRolledBack(QWidget* window, const QString& error);

// The opener's list grid, when it is a grid.
Flex::FlexGrid* TargetGrid(const ImportRun& run);

// The written rows shown in the opener's grid: the updated rows it shows
// rewritten, the new ones (ID from firstId on) appended or, with
// insertAfter, inserted after its current row and every row's place
// written into OrderNo. With the table's group table the new rows show
// their group's name in GroupName, as the list shows its own.
void ShowWrittenRows(const ImportRun& run, const TargetTable& target, const WriteResult& result, bool insertAfter,
                     const QString& groupTable = {});

}  // namespace DataImport
