/*
 * Carries rows from a source grid into a database table: first checks that write nothing, then one
 * transaction, then a refresh of the opener's list. OpenTarget pairs the table's fields with the
 * grid columns keyed by their names, and the resulting TargetTable is what plans, checks and
 * writes are indexed by. A PlannedRow holds the values of one source row, RowProblems gathers what
 * speaks against it, and ConfirmedRows drops the rows with problems and those the user declines.
 * WriteRows works on gDbAdo and reports through WriteResult, from which ShowWrittenRows tells
 * updated records from new ones.
 */
#include "dataimport/ImportRows.h"
#include "dataimport/ImportNewRows.h"

#include "core/DbGlobals.h"
#include "core/mdlIndex.h"
#include "grid/GridLoad.h"
#include "grid/GridRowOrder.h"
#include "lookups/NumberingLock.h"
#include "platform/db/DbLink.h"
#include "platform/db/DbSchema.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

namespace DataImport {

QVector<int> SourceRows(const ImportRun& run) {
    QVector<int> rows;
    Flex::FlexGrid* grid = run.grdTbl;
    if (!grid) return rows;
    // The mapping row is the first row that is not fixed: with one fixed header row it is row 1,
    // and the data starts at row 2.
    const int mappingRow = grid->FixedRows();
    if (run.options.allRows) {
        for (int r = mappingRow + 1; r < grid->Rows(); ++r) rows << r;
        return rows;
    }
    // The grid hands out its selected rows by position, and a negative answer ends the list. The
    // mapping row may be among them and is passed over.
    for (int i = 0, r; (r = grid->SelectedRow(i)) >= 0; ++i)
        if (r > mappingRow) rows << r;
    return rows;
}

int TargetTable::Field(const QString& fieldName) const {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].Name.compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TargetTable::ColumnOf(const QString& fieldName) const {
    // -1 has two causes here, a field the table lacks and a field that no column feeds. Ask
    // Field() where the difference matters.
    const int f = Field(fieldName);
    return f < 0 ? -1 : column[f];
}

namespace {

FieldRole roleOf(const QString& field) {
    // The names are stored in lower case because the lookup folds the field name first; an entry
    // with a capital letter would never be found.
    static const QHash<QString, FieldRole> roles{{QStringLiteral("id"), FieldRole::Id},
                                                 {QStringLiteral("objid"), FieldRole::ObjId},
                                                 {QStringLiteral("groupid"), FieldRole::GroupId},
                                                 {QStringLiteral("groupname"), FieldRole::GroupName},
                                                 {QStringLiteral("name"), FieldRole::Name},
                                                 {QStringLiteral("code"), FieldRole::Code}};
    return roles.value(field.toLower(), FieldRole::Other);
}

}  // namespace

RecordsetPtr EmptyBuffer(DbLink& db, const QString& table) {
    // The condition is never true, so the engine describes the fields and sends no rows. The table
    // name is joined in as it comes, so pass one that has been through Sql::Name, as OpenTarget
    // does.
    return db.OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1=-1 "));
}

std::optional<TargetTable> OpenTarget(const ImportRun& run) {
    TargetTable target;
    target.name = Sql::Name(run.table);
    if (target.name.isEmpty() || !gDbAdo || !run.grdTbl) {
        // The message shows run.table, since target.name is empty when the name was refused.
        Ui::MsgBox(QStringLiteral("导入的数据表名称不正确：") + run.table, Ui::Buttons::Ok, Ui::Icon::Warning);
        return std::nullopt;
    }
    const RecordsetPtr buffer = EmptyBuffer(*gDbAdo, target.name);
    if (!buffer) {
        Ui::MsgBox(QStringLiteral("无法打开数据表") + target.name + QStringLiteral("：") + gDbAdo->LastErrorText(),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return std::nullopt;
    }
    // The first source column with a field's key feeds it.
    QHash<QString, int> columnOfKey;
    const Flex::FlexGrid& grid = *run.grdTbl;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const QString key = grid.ColKey(c).toLower();
        // Unmapped columns have an empty key and feed nothing. If columns 2 and 5 are both keyed
        // "Code", column 2 stays in the hash and column 5 feeds no field.
        if (!key.isEmpty() && !columnOfKey.contains(key)) columnOfKey.insert(key, c);
    }
    // fields, roles and column grow together, so one field index is good for all three, and for
    // the values and bits of a PlannedRow as well.
    for (int i = 0; i < buffer->FieldCount(); ++i) {
        target.fields << buffer->Field(i);
        target.roles << roleOf(buffer->Field(i).Name);
        target.column << columnOfKey.value(buffer->Field(i).Name.toLower(), -1);
    }
    return target;
}

QString CellText(const ImportRun& run, int row, int col) {
    // Column 0 is the number column and ColumnOf gives -1 for no column, so one comparison covers
    // both.
    return col < 1 || !run.grdTbl ? QString() : run.grdTbl->TextMatrix(row, col);
}

QString ColumnCaption(const ImportRun& run, int col) {
    // Row 0 holds the captions; a column without one is named by its key. Unlike CellText this
    // needs a grid and a real column.
    const QString caption = run.grdTbl->TextMatrix(0, col);
    return u'[' + (caption.isEmpty() ? run.grdTbl->ColKey(col) : caption) + u']';
}

PlannedRow NewPlan(const TargetTable& target, int gridRow) {
    PlannedRow plan;
    plan.gridRow = gridRow;
    // Sized to the table's fields so that Set() can take any index from Field(). The new bits
    // start clear, and a field never passed to Set() stays out of an Update.
    plan.values.resize(target.fields.size());
    plan.set.resize(target.fields.size());
    return plan;
}

void RowProblems::Add(int row, const QString& text) {
    // A row with two problems gives two lines but is held once in the set, so the number of lines
    // can exceed the number of rows left out.
    rows_.insert(row);
    lines_ << QStringLiteral("行号：") + Number(row) + QStringLiteral("，") + text;
}

QString RowProblems::Number(int row) const {
    const QString shown = grid_ ? grid_->TextMatrix(row, 0) : QString();
    return shown.isEmpty() ? QString::number(row) : shown;
}

bool RowProblems::Accepted(QWidget*, int validRows) const {
    if (lines_.isEmpty()) return true;
    // A long list shows its start; every row of it is left out all the same.
    constexpr int kShown = 30;
    QStringList shown = lines_.mid(0, kShown);
    // With 42 problems the user sees 30 lines and then the total of 42; with 30 or fewer no total
    // is added.
    if (lines_.size() > kShown) shown << QStringLiteral("……共%1处").arg(lines_.size());
    const QString list = QStringLiteral("以下行不能导入：\n") + shown.join(u'\n');
    // With no valid row there is nothing to choose, so the user gets a plain message and the
    // answer is no.
    if (validRows < 1) {
        Ui::MsgBox(list + QStringLiteral("\n\n没有可导入的行，未写入任何记录。"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    // arg() applies to the literal alone, before the texts are joined, so a "%1" that came in with
    // a cell's text stays as it is.
    return Ui::MsgBox(list + QStringLiteral("\n\n是否只导入其余的%1行？选择“否”不写入任何记录。").arg(validRows),
                      Ui::Buttons::YesNo, Ui::Icon::Warning) == Ui::Answer::Yes;
}

// Works in two passes, because the first row of a key cannot be known as repeated until a later
// one turns up. With keys "A1" in row 2, "a1" in row 5 and "A1" in row 7, the first pass collects
// 2, 5 and 7 under "a1"; the second reports row 2 as repeating 5 and 7, row 5 as repeating 2 and
// 7, and so on.
void FlagRepeatedKeys(const QVector<QPair<int, QString>>& rowKeys, const QString& what, RowProblems& problems) {
    QHash<QString, int> firstRow;
    QHash<QString, QVector<int>> repeated;  // the rows of each key that stands more than once
    firstRow.reserve(rowKeys.size());
    for (const auto& [row, key] : rowKeys) {
        if (key.isEmpty()) continue;
        const QString folded = key.toLower();
        const auto first = firstRow.constFind(folded);
        if (first == firstRow.cend()) {
            firstRow.insert(folded, row);
            continue;
        }
        QVector<int>& rows = repeated[folded];
        // The first repeat also brings in the row that had the key before it; later repeats add
        // only themselves.
        if (rows.isEmpty()) rows << *first;
        rows << row;
    }
    if (repeated.isEmpty()) return;
    for (const auto& [row, key] : rowKeys) {
        const auto rows = repeated.constFind(key.toLower());
        if (key.isEmpty() || rows == repeated.cend()) continue;
        QStringList others;
        for (int other : *rows)
            if (other != row) others << problems.Number(other);
        // The three texts are filled in by one arg() call, so a percent sign inside a key is not
        // taken for a placeholder.
        problems.Add(row, QStringLiteral("%1[%2]与行号%3重复").arg(what, key, others.join(u'、')));
    }
}

std::optional<QHash<QString, int>> ExistingValues(DbLink& db, const QString& table, const QString& column) {
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select ID, ") + Sql::Name(column) +
                                             QStringLiteral(" From ") + Sql::Name(table));
    // A failed read must stay distinct from an empty table, which gives an empty hash: the one
    // stops the run, the other means that nothing exists yet.
    if (!rs) return std::nullopt;
    QHash<QString, int> values;
    values.reserve(rs->RecordCount());
    for (int r = 0; r < rs->RecordCount(); ++r) {
        // A database null reads as empty text, so records without a value share the key "".
        const QString value = rs->At(r, 1).toString().toLower();
        // The statement sets no order, so among records with the same value the first is whichever
        // the engine returned first.
        if (!values.contains(value)) values.insert(value, rs->At(r, 0).toInt());
    }
    return values;
}

bool HasUniqueIndex(DbLink& db, const QString& table, const QString& column) {
    // An index over several columns does not count, since it lets one column repeat: unique on
    // GroupID and Code together, the same code may stand in two groups.
    for (const DbSchema::Index& index : DbSchema::Indexes(db))
        if (index.Unique && index.Table.compare(table, Qt::CaseInsensitive) == 0 && index.Columns.size() == 1 &&
            index.Columns.first().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<ExistingRecords> ReadExisting(const TargetTable& target, bool names) {
    DbLink& db = *gDbAdo;
    ExistingRecords existing;
    existing.codeUnique = target.Field(QStringLiteral("Code")) >= 0 && HasUniqueIndex(db, target.name, QStringLiteral("Code"));
    for (const auto& [field, into, wanted] :
         {std::tuple{"Code", &existing.codes, true}, std::tuple{"Name", &existing.names, names}}) {
        // Without a source column there is nothing to compare, so the table is not read and the
        // hash stays empty.
        if (!wanted || target.ColumnOf(QLatin1String(field)) < 1) continue;
        const auto values = ExistingValues(db, target.name, QLatin1String(field));
        if (!values) {
            Ui::MsgBox(QStringLiteral("无法读取数据表") + target.name + QStringLiteral("：") + db.LastErrorText(),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return std::nullopt;
        }
        *into = *values;
    }
    return existing;
}

int ValidRows(const QVector<PlannedRow>& plans, const RowProblems& problems) {
    int n = 0;
    for (const PlannedRow& p : plans) n += problems.Has(p.gridRow) ? 0 : 1;
    return n;
}

namespace {

bool continueWithExisting(const QString& shown, bool brackets) {
    const QString text = brackets ? u'[' + shown + u']' : shown;
    // Any answer but Yes, closing the box included, leaves the row out.
    return Ui::MsgBox(QStringLiteral("已经存在记录") + text + QStringLiteral("是否继续导入！"), Ui::Buttons::YesNo,
                      Ui::Icon::Question) == Ui::Answer::Yes;
}

}  // namespace

// existing must have been read with names on when checkName is set; with an empty names hash the
// name question never comes up.
QVector<PlannedRow> ConfirmedRows(const ImportRun& run, const TargetTable& target, QVector<PlannedRow> plans,
                                  const RowProblems& problems, const ExistingRecords& existing, bool brackets) {
    const int nameCol = target.ColumnOf(QStringLiteral("Name")), codeCol = target.ColumnOf(QStringLiteral("Code"));
    // True means the row is dropped. Rows with problems go without a question, and the name is
    // asked before the code: a No to the name spares the code question, while a Yes can still be
    // followed by it.
    const auto declined = [&](const PlannedRow& plan) {
        if (problems.Has(plan.gridRow)) return true;
        const QString name = CellText(run, plan.gridRow, nameCol), code = CellText(run, plan.gridRow, codeCol);
        if (run.options.checkName && nameCol > 0 && existing.names.contains(name.toLower()) &&
            !continueWithExisting(name, brackets))
            return true;
        return run.options.checkCode && codeCol > 0 && existing.codes.contains(code.toLower()) &&
               !continueWithExisting(brackets ? CleanCode(code) : code, brackets);
    };
    // remove_if calls the test once for each row, so no question is put twice for the same row.
    plans.erase(std::remove_if(plans.begin(), plans.end(), declined), plans.end());
    return plans;
}

namespace {

bool updatePlannedRow(DbLink& db, const TargetTable& target, const PlannedRow& row, int id, QString& error) {
    QStringList sets;
    for (int f = 0; f < row.values.size(); ++f)
        if (row.set.testBit(f) && !row.newOnlyFields.contains(f)) sets << Sql::Name(target.fields[f].Name) + u'=' + Sql::Value(row.values[f]);
    // An Update with an empty Set list is not valid SQL. A row with nothing to change counts as
    // done, and WriteRows still lists its ID as updated.
    if (sets.isEmpty()) return true;
    if (db.ExecuteSql(QStringLiteral("Update ") + target.name + QStringLiteral(" Set ") + sets.join(u',') +
                      QStringLiteral(" Where ID=") + Sql::Num(id)))
        return true;
    error = db.LastErrorText();
    return false;
}

}  // namespace

bool WriteRows(const TargetTable& target, const QVector<PlannedRow>& rows, const std::function<bool()>& prepare,
               const std::function<int(const PlannedRow&)>& existing, WriteResult& result, QString& error) {
    DbLink& db = *gDbAdo;
    result = {};
    // No transaction is open yet, so this failure returns directly instead of going through undo.
    if (!db.BeginTrans()) {
        error = db.LastErrorText();
        return false;
    }
    // The reason is passed in as text, read before the rollback runs, so the rollback cannot
    // replace it. A row of 0 means that the failure belongs to no single row.
    const auto undo = [&](const QString& why, int row = 0) {
        error = row > 0 ? QStringLiteral("行号：") + QString::number(row) + QStringLiteral("，") + why : why;
        db.RollbackTrans();
        result = {};
        return false;
    };
    if (!mdlSystem::LockNumbering(db, target.name)) return undo(db.LastErrorText());
    // From the sequence the bill saves draw from on a server, when the table
    // has one: an import into a bill table beside a save meets none of its
    // ids. Rows that update a record leave theirs unused.
    bool ok = false;
    // One id is drawn for each planned row, the most the run can need, because existing() has not
    // yet been asked which rows are updates.
    QList<int> ids = mdlIndex::NewIds(db, target.name, int(rows.size()), false, &ok);
    if (!ok) return undo(db.LastErrorText());
    // An empty run draws no ids, and the least of an empty list must not be read.
    if (!ids.isEmpty()) result.firstId = *std::min_element(ids.cbegin(), ids.cend());
    // prepare() is optional. When it fails the reason is taken from the link, so it should fail
    // through a statement on gDbAdo.
    if (prepare && !prepare()) return undo(db.LastErrorText());
    NewRows added(target);
    if (!added.Ready()) return undo(db.LastErrorText());
    const auto failed = [&] {
        result = {};
        return false;
    };
    Ui::ProgressScope progress(QStringLiteral("正在导入数据！"));
    // Moves on only for inserts, so new rows use the drawn ids from the front. With ids 101, 102
    // and 103 for the rows new, update, new, the new rows get 101 and 102.
    qsizetype nextId = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const PlannedRow& row = rows[i];
        // Without the callback the 0 makes the row an insert.
        const int id = existing ? existing(row) : 0;
        QString why;
        if (id < 0) {
            ++result.skipped;
            continue;
        }
        if (id > 0) {
            if (!updatePlannedRow(db, target, row, id, why)) return undo(why, row.gridRow);
            result.updatedIds << id;
        } else if (!added.Add(row, ids.at(nextId++), error)) {
            return failed();
        }
        // Counts updates and inserts alike; ShowWrittenRows takes the new rows to be what is left
        // over the updated ones.
        ++result.written;
        // Events are handled after rows 256, 512 and so on, and without user input, so no click or
        // key is acted on there while the transaction is open.
        progress.Set(i + 1, rows.size());
        // The bar moves and the window repaints while the run goes on.
        if ((i & 255) == 255) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // New rows go in by blocks, so the last ones may still be waiting here; Finish has to come
    // before the commit.
    if (!added.Finish(error)) return failed();
    if (!db.CommitTrans()) return undo(db.LastErrorText());
    return true;
}

void TellRolledBack(QWidget*, const QString& error) {
    Ui::MsgBox(QStringLiteral("导入失败，已全部撤销，没有写入任何记录：\n") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
}

Flex::FlexGrid* TargetGrid(const ImportRun& run) { return qobject_cast<Flex::FlexGrid*>(run.grdTarget); }

namespace {

// Rewrites the grid's rows of records that the run updated.
void refreshUpdatedRows(Flex::FlexGrid& grid, const TargetTable& target, const QVector<int>& updatedIds) {
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    if (idCol < 0 || updatedIds.isEmpty()) return;
    const QSet<int> updated(updatedIds.cbegin(), updatedIds.cend());
    // One record may stand in several grid rows, so each ID keeps a list of them.
    QHash<int, QVector<int>> rowsOfId;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const int id = grid.TextMatrix(r, idCol).toInt();
        if (updated.contains(id)) rowsOfId[id] << r;
    }
    // Only records the grid shows are read again; the other updated ones need no query.
    if (rowsOfId.isEmpty()) return;
    QStringList ids;
    for (auto it = rowsOfId.cbegin(); it != rowsOfId.cend(); ++it) ids << Sql::Num(it.key());
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + target.name +
                                                  QStringLiteral(" Where ID In (") + ids.join(u',') + u')');
    // Each record finds its rows by ID, so the order of the result does not matter. If the read
    // fails the loop does not run and the rows keep their old texts.
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        for (int r : rowsOfId.value(rs->Value(QStringLiteral("ID")).toInt())) mdlGridEx::RefreshGridRowByRs(&grid, *rs, r);
}

}  // namespace

void ShowWrittenRows(const ImportRun& run, const TargetTable& target, const WriteResult& result, bool insertAfter,
                     const QString& groupTable) {
    Flex::FlexGrid* grid = TargetGrid(run);
    if (!grid || run.treeMode) return;
    refreshUpdatedRows(*grid, target, result.updatedIds);
    // Three rows that all updated records give 3 written and 3 updated, so nothing new is left to
    // load. firstId does not show this, as it is set even when the drawn ids went unused.
    if (result.written <= result.updatedIds.size()) return;
    const QString group = Sql::Name(groupTable);
    // The name is joined in only when the grid has a GroupName column that the table cannot fill
    // itself and there is a GroupID to join on.
    const bool named = !group.isEmpty() && target.Field(QStringLiteral("GroupID")) >= 0 &&
                       target.Field(QStringLiteral("GroupName")) < 0 && grid->ColIndex(QStringLiteral("GroupName")) >= 0;
    // Only the fields the grid shows are read back: a list of many columns
    // shows a few.
    QSet<QString> keys;
    for (int c = grid->FixedCols(); c < grid->Cols(); ++c) keys.insert(grid->ColKey(c).toLower());
    // ID is read whether or not the grid shows it; the loop then skips it so that it is not
    // selected twice.
    QStringList shown{QStringLiteral("T.ID")};
    for (const FieldInfo& field : target.fields)
        if (keys.contains(field.Name.toLower()) && field.Name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
            shown << QStringLiteral("T.") + Sql::Name(field.Name);
    if (named) shown << QStringLiteral("G.Name As GroupName");
    // The fields carry the prefix T because the group table has an ID and a Name too, so the alias
    // is needed even without the join. The left join keeps records whose group is not found.
    const QString from = QStringLiteral("Select ") + shown.join(u',') + QStringLiteral(" From ") + target.name +
                         (named ? QStringLiteral(" T Left Join ") + group + QStringLiteral(" G On T.GroupID = G.ID")
                                : QStringLiteral(" T"));
    const RecordsetPtr added = gDbAdo->OpenRecordset(from + QStringLiteral(" Where T.ID>= ") + Sql::Num(result.firstId) +
                                                     QStringLiteral(" Order By T.ID"));
    if (!added) return;
    // Inserting needs a current row among the data rows; otherwise the new rows are appended.
    const bool insert = insertAfter && grid->Row() >= grid->FixedRows();
    mdlGridEx::LoadGridByRs(*grid, *added, false, 0, false, insert ? 1 : 0);
    // Comes after the load, so that the new rows are in the grid when the places are numbered.
    if (insert) mdlGridEx::RefreshOrderNo(*grid, 0, 0, true, gDbAdo.get(), target.name);
}

}  // namespace DataImport
