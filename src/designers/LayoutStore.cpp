/*
 * Reads and edits layouts held in two tables per mode: one row per layout in the table from
 * ListTable, and its cells in the table from FieldTable, tied to it by ObjID. Readers build SQL
 * text, walk a recordset and return plain values. Writers preset a successful Stored and pass it
 * to run, which overwrites it only when a statement fails, so the outcome is both result and error
 * channel. PlaceField and DeleteLines wrap their statements in InTransaction; the single-statement
 * changes run directly. No state is kept between calls apart from constant name lists, so row ids
 * and positions come from the caller each time.
 */
#include "designers/LayoutStore.h"

#include "core/VbConvert.h"
#include "core/mdlIndex.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <functional>

namespace LayoutStore {
namespace {

// Goes through the column's text, so a number stored in a text column reads like a numeric one; a
// fraction is cut off by the int conversion.
int intOf(const Recordset& rs, const QString& column) {
    return int(Vb::Val(rs.ValueOr(column).toString()));
}

Stored failed(const QString& why) { return {false, 0, why}; }
Stored storedAs(int id) { return {true, id, {}}; }

// Runs the statement; a failure says what the database answered.
bool run(DbLink& db, const QString& sql, Stored& outcome) {
    // On success the outcome is left untouched, so the caller must set the result it wants before
    // the call or build it afterwards, as InsertCell does.
    if (db.ExecuteSql(sql, 600)) return true;
    outcome = failed(db.LastErrorText());
    return false;
}

// Starts with And, so it can only be appended to a statement that already has a Where condition.
// It keeps row and column conditions within one layout; without it the same positions in other
// layouts would change too.
QString where(int layoutId) { return QStringLiteral(" And ObjID=") + Sql::Num(layoutId); }

// Decides in UpdateHeader whether a value is written as quoted text; a text column missing here
// would be parsed as a number and its input refused.
bool isTextHeader(const QString& key) {
    static const QStringList texts{"tblName", "Caption", "PreCode", "DateField", "Format", "ParentPath", "RptFileName"};
    return texts.contains(key, Qt::CaseInsensitive);
}

}  // namespace

// The work reports failure through its outcome, and that outcome is captured before the rollback,
// so the caller gets the first error and not one from the rollback. Functions called inside the
// work, such as InsertCell, open no transaction of their own.
Stored InTransaction(DbLink& db, const std::function<Stored()>& work) {
    if (!db.BeginTrans()) return failed(db.LastErrorText());
    Stored outcome = work();
    if (!outcome.ok) {
        db.RollbackTrans();
        return outcome;
    }
    if (!db.CommitTrans()) return failed(db.LastErrorText());
    return outcome;
}

QString ListTable(Mode mode) { return mode == Mode::Bill ? QStringLiteral("OrderList") : QStringLiteral("DBTblList"); }
// Cells refer to their layout through ObjID, which holds the ID of the ListTable row.
QString FieldTable(Mode mode) { return mode == Mode::Bill ? QStringLiteral("OrderField") : QStringLiteral("DBTblField"); }
int ListGridType(Mode mode) { return mode == Mode::Bill ? 114 : 115; }

// Takes two queries: the layout row gives the declared size, then its cells correct the line
// count. When the layout row cannot be read, the sheet comes back with found false and no cells.
CellSheet ReadCells(DbLink& db, Mode mode, int layoutId) {
    CellSheet sheet;
    const RecordsetPtr list =
        db.OpenRecordset(QStringLiteral("Select * From ") + ListTable(mode) + QStringLiteral(" Where ID=") + Sql::Num(layoutId));
    if (!list || list->IsEOF()) return sheet;
    sheet.found = true;
    // A negative stored size counts as zero, so neither dimension can start below it.
    sheet.lines = std::max(0, intOf(*list, QStringLiteral("Rows")));
    sheet.cols = std::max(0, intOf(*list, QStringLiteral("Cols")));
    sheet.tblName = list->ValueOr(QStringLiteral("tblName")).toString();
    const RecordsetPtr cells = db.OpenRecordset(QStringLiteral("Select * From ") + FieldTable(mode) +
                                                QStringLiteral(" Where ObjID=") + Sql::Num(layoutId) +
                                                QStringLiteral(" Order By [Row],Col"));
    int highest = 0;
    for (; cells && !cells->IsEOF(); cells->MoveNext()) {
        const Cell cell{intOf(*cells, QStringLiteral("ID")), intOf(*cells, QStringLiteral("Row")),
                        intOf(*cells, QStringLiteral("Col")), cells->ValueOr(QStringLiteral("Title")).toString(),
                        cells->ValueOr(QStringLiteral("Field")).toString()};
        // Taken before the filter below, so a cell outside the shown columns still counts towards
        // the highest line.
        highest = std::max(highest, cell.row);
        // Content starts at column 2, so smaller columns are dropped, as are lines before 1 and
        // columns past Cols.
        if (cell.row >= 1 && cell.col >= 2 && cell.col <= sheet.cols) sheet.cells.push_back(cell);
    }
    if (highest > 10) sheet.lines = highest;
    for (const Cell& cell : sheet.cells) sheet.lines = std::max(sheet.lines, cell.row);
    return sheet;
}

// Bill layouts fall back to the TableName column when tblName is blank; record layouts have no
// such fallback. An empty result makes FieldList skip everything it would look up by table.
QString LayoutTable(DbLink& db, Mode mode, int layoutId) {
    const RecordsetPtr list =
        db.OpenRecordset(QStringLiteral("Select * From ") + ListTable(mode) + QStringLiteral(" Where ID=") + Sql::Num(layoutId));
    if (!list || list->IsEOF()) return {};
    const QString table = list->ValueOr(QStringLiteral("tblName")).toString().trimmed();
    return table.isEmpty() && mode == Mode::Bill ? list->ValueOr(QStringLiteral("TableName")).toString().trimmed() : table;
}

bool IsKeyField(const QString& code) { return code.trimmed().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0; }

// Lists the four upper and lower case spellings, so the match does not depend on how the database
// compares case.
bool PlacesKeyField(DbLink& db, Mode mode, int layoutId) {
    return db.Scalar(QStringLiteral("Select Count(*) From ") + FieldTable(mode) + QStringLiteral(" Where ObjID=") +
                     Sql::Num(layoutId) + QStringLiteral(" And Code In ('ID', 'Id', 'iD', 'id')"))
               .toInt() > 0;
}

// Gathers candidates from several sources through one closure, add, which keeps the first
// occurrence of a code. The order of the sources therefore decides which key and caption a field
// gets: the grid type's own columns win over titles taken from layouts.
std::vector<FieldChoice> FieldList(DbLink& db, Mode mode, int layoutId, int gridType, const QStringList& tableColumns) {
    std::vector<FieldChoice> fields;
    QStringList listed;
    // Codes are compared trimmed and without regard to case, so " qty" after "Qty" is dropped. A
    // field without a caption shows its code.
    const auto add = [&](int key, const QString& code, const QString& caption) {
        // The record's key is never typed into a form; every field once.
        if (code.trimmed().isEmpty() || IsKeyField(code) || listed.contains(code.trimmed(), Qt::CaseInsensitive)) return;
        listed << code.trimmed();
        fields.push_back({key, code.trimmed(), caption.isEmpty() ? code.trimmed() : caption});
    };
    // Reads GridDisp rows, whose ID becomes the key of the choice; the takes test lets the caller
    // reject a column before it reaches add.
    const auto addDisp = [&](const QString& sql, const std::function<bool(const QString&)>& takes) {
        const RecordsetPtr rs = db.OpenRecordset(sql);
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            const QString code = rs->ValueOr(QStringLiteral("Key")).toString();
            if (takes(code)) add(intOf(*rs, QStringLiteral("ID")), code, rs->ValueOr(QStringLiteral("Caption")).toString());
        }
    };
    // A list's column the table lacks (a view's, a sum) has no place in a form.
    const auto inTable = [&](const QString& code) {
        // An empty column list means the caller does not know the table's columns, so nothing is
        // filtered out.
        return tableColumns.isEmpty() || tableColumns.contains(code.trimmed(), Qt::CaseInsensitive);
    };
    addDisp(QStringLiteral("Select * From GridDisp Where GridType=") + Sql::Num(gridType) + QStringLiteral(" Order By OrderNo"),
            inTable);
    // Then the fields the shipped layouts over the same table place, with their titles: a
    // bill kind's header fields, a form's own fields, whether or not a list shows them.
    const QString table = LayoutTable(db, mode, layoutId);
    if (!table.isEmpty()) {
        // A bill layout may name its table in either column, matching the fallback in LayoutTable.
        // The Or stays inside the sub-select's parentheses and so cannot widen the outer query.
        const QString sameTable = QStringLiteral(" Where tblName=") + Sql::Text(table) +
                                  (mode == Mode::Bill ? QStringLiteral(" Or TableName=") + Sql::Text(table) : QString());
        const RecordsetPtr cells = db.OpenRecordset(
            QStringLiteral("Select f.ObjID, f.[Row], f.Col, f.Code, f.Title From ") + FieldTable(mode) +
            QStringLiteral(" f Where f.ObjID In (Select ID From ") + ListTable(mode) + sameTable +
            QStringLiteral(") Order By f.ObjID, f.[Row], f.Col"));
        // The rows arrive ordered by ObjID, so another layout may come before this one. Splitting
        // them lets this layout's own titles be added first and win over those of the others.
        std::vector<std::pair<QString, QString>> own, others;
        for (; cells && !cells->IsEOF(); cells->MoveNext()) {
            const QString code = cells->ValueOr(QStringLiteral("Code")).toString();
            // Remark cells carry a code made from their position, not a field of the table; the
            // remark line is offered once at the end instead.
            if (code.startsWith(QLatin1String("rem_ark"), Qt::CaseInsensitive)) continue;
            (intOf(*cells, QStringLiteral("ObjID")) == layoutId ? own : others)
                .emplace_back(code, cells->ValueOr(QStringLiteral("Title")).toString());
        }
        // Layout fields have no GridDisp ID, so they are numbered from 1073741824 (1 << 30)
        // upwards. The counter also advances for a field that add rejects: codes A, A, B give A
        // the first number and B the third. Keys stay distinct but may have gaps, and they depend
        // on the current rows, so they are not lasting ids.
        int next = kLayoutFieldKey;
        for (const auto* from : {&own, &others})
            for (const auto& [code, title] : *from) add(next++, code, title);
        // And the columns the table's lists show, where the table has them.
        if (!tableColumns.isEmpty())
            addDisp(QStringLiteral("Select d.* From GridDisp d Where d.GridType In (Select GridType From GridList Where tblName=") +
                        Sql::Text(table) + QStringLiteral(") Order By d.GridType, d.OrderNo"),
                    inTable);
    }
    // Pushed directly because add refuses an empty code. Key -1 is what IsRemark tests.
    fields.push_back({-1, {}, kRemarkCaption});
    return fields;
}

// Each entry brings its own leading bar: keys 7 and 9 with captions Qty and Price give
// "|#7;@Qty|#9;@Price". No fields give an empty string.
QString FieldComboList(const std::vector<FieldChoice>& fields) {
    QString list;
    for (const FieldChoice& f : fields) list += QStringLiteral("|#") + QString::number(f.key) + QStringLiteral(";@") + f.caption;
    return list;
}

// Uses the same order as FieldComboList but captions only, for example "|Qty|Price".
QString TitleComboList(const std::vector<FieldChoice>& fields) {
    QString list;
    for (const FieldChoice& f : fields) list += u'|' + f.caption;
    return list;
}

// Either updates the row existingId or inserts a new one, and returns the id of the row that now
// holds the cell. The key field is refused before a transaction is opened.
Stored PlaceField(DbLink& db, Mode mode, int layoutId, int row, int col, int existingId, const FieldChoice& field) {
    if (IsKeyField(field.code)) return failed(kKeyFieldMessage);
    const QString table = FieldTable(mode);
    const bool bill = mode == Mode::Bill;
    return InTransaction(db, [&]() -> Stored {
        Stored outcome = storedAs(existingId);
        // Must come before the check for an existing row: when that row stands at this position it
        // is deleted here, so the check finds nothing and a new row with the remark style is
        // inserted.
        if (field.IsRemark() &&
            !run(db, QStringLiteral("Delete From ") + table + QStringLiteral(" Where [Row]=") + Sql::Num(row) +
                         QStringLiteral(" And Col=") + Sql::Num(col) + where(layoutId),
                 outcome))
            return outcome;
        const QString code = field.IsRemark() ? QStringLiteral("rem_ark") + QString::number(row) + QString::number(col)
                                              : field.code;
        // Title gets the plain caption and Field the same text behind an @, as in the entries of
        // FieldComboList: "Qty" and "@Qty".
        const QString shown = u'@' + field.caption;
        // Asks the database instead of relying on the id passed in, since the row may have gone in
        // the delete above or earlier. An id of 0 or less skips the query and leads to an insert.
        const bool kept = existingId > 0 &&
                          db.Scalar(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where ID=") +
                                    Sql::Num(existingId))
                                  .toInt() > 0;
        if (kept) {
            QString sql = QStringLiteral("Update ") + table + QStringLiteral(" Set ObjID=") + Sql::Num(layoutId) +
                          QStringLiteral(", GridType=") + Sql::Num(layoutId) + QStringLiteral(", [Row]=") + Sql::Num(row) +
                          QStringLiteral(", Col=") + Sql::Num(col) + QStringLiteral(", Title=") + Sql::Text(field.caption) +
                          QStringLiteral(", Field=") + Sql::Text(shown) + QStringLiteral(", Code=") + Sql::Text(code);
            // OrderType and Name are written for bill cells only; Name follows the title here and
            // in InsertCell.
            if (bill) sql += QStringLiteral(", OrderType=") + Sql::Num(layoutId) + QStringLiteral(", Name=") + Sql::Text(field.caption);
            // The result of run needs no test, as a failure is already in the outcome and makes
            // InTransaction roll back.
            run(db, sql + QStringLiteral(" Where ID=") + Sql::Num(existingId), outcome);
            return outcome;
        }
        // The values follow the member order of NewCell: row, col, code, title, field, style. The
        // members left out keep their defaults.
        return InsertCell(db, mode, layoutId, {row, col, code, field.caption, shown, field.IsRemark() ? 8 : 0});
    });
}

Stored InsertCell(DbLink& db, Mode mode, int layoutId, const NewCell& cell) {
    const QString table = FieldTable(mode);
    Stored outcome;
    bool ok = false;
    // Success is reported through the flag, not the id, and the database may have no error text
    // when it fails, hence the fixed message as a fallback.
    const int id = mdlIndex::GetNewID(db, table, {}, &ok);
    if (!ok) return failed(db.LastErrorText().isEmpty() ? QStringLiteral("无法取得新的编号") : db.LastErrorText());
    // Columns and values are two parallel lists, so a column added to one needs its value at the
    // same place in the other. The four literal zeros stand for CmbStyle, IsLocked, NotNull and
    // DataFormat. Both ObjID and GridType take the layout's id.
    QString columns = QStringLiteral("ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, Style, "
                                     "HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType");
    QString values = Sql::Num(id) + u',' + Sql::Num(layoutId) + u',' + Sql::Num(layoutId) + u',' + Sql::Num(cell.row) +
                     u',' + Sql::Num(cell.col) + u',' + Sql::Num(cell.rowCount) + u',' + Sql::Num(cell.colCount) + u',' +
                     Sql::Text(cell.title) + u',' + Sql::Text(cell.code) + u',' + Sql::Text(cell.field) + u',' +
                     Sql::Num(cell.style) + u',' + Sql::Num(cell.hasButton) + QStringLiteral(",0,0,0,0,") +
                     Sql::Num(cell.dataType);
    if (mode == Mode::Bill) {
        columns += QStringLiteral(", OrderType, Name");
        values += u',' + Sql::Num(layoutId) + u',' + Sql::Text(cell.title);
    }
    if (!run(db, QStringLiteral("Insert Into ") + table + QStringLiteral(" (") + columns + QStringLiteral(") Values (") +
                     values + u')',
             outcome))
        return outcome;
    // The default outcome has ok false and run does not set it on success, so the result is built
    // here.
    return storedAs(id);
}

// Returns id 0 because no row is left for the cell. An id that matches nothing also succeeds.
Stored ClearField(DbLink& db, Mode mode, int id) {
    Stored outcome = storedAs(0);
    run(db, QStringLiteral("Delete From ") + FieldTable(mode) + QStringLiteral(" Where ID=") + Sql::Num(id), outcome);
    return outcome;
}

Stored StoreTitle(DbLink& db, Mode mode, int id, const QString& title) {
    if (id <= 0) return failed(QStringLiteral("请先在右边的内容格中选择字段，再填写标题"));
    Stored outcome = storedAs(id);
    run(db, QStringLiteral("Update ") + FieldTable(mode) + QStringLiteral(" Set Title=") + Sql::Text(title) +
                QStringLiteral(" Where ID=") + Sql::Num(id),
        outcome);
    // An update that matches no row is not an SQL error, so the count is what shows that the cell
    // was deleted meanwhile. It has to be read before another statement runs on the connection.
    if (outcome.ok && db.RowsAffected() == 0) return failed(QStringLiteral("该字段已不存在"));
    return outcome;
}

Stored InsertLine(DbLink& db, Mode mode, int layoutId, int afterRow) {
    Stored outcome = storedAs(0);
    run(db, QStringLiteral("Update ") + FieldTable(mode) + QStringLiteral(" Set [Row]=[Row]+1 Where [Row]>") +
                Sql::Num(afterRow) + where(layoutId),
        outcome);
    return outcome;
}

Stored DeleteLines(DbLink& db, Mode mode, int layoutId, std::vector<int> rows) {
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // A line named twice would be deleted twice, the second time hitting the line that had just
    // moved up into its place.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const QString table = FieldTable(mode);
    return InTransaction(db, [&]() -> Stored {
        Stored outcome = storedAs(0);
        for (const int row : rows) {
            // The delete must precede the shift, otherwise the line's own cells would move up onto
            // the line above and survive. An empty list runs no statement and succeeds.
            if (!run(db, QStringLiteral("Delete From ") + table + QStringLiteral(" Where [Row]=") + Sql::Num(row) + where(layoutId),
                     outcome) ||
                !run(db, QStringLiteral("Update ") + table + QStringLiteral(" Set [Row]=[Row]-1 Where [Row]>=") + Sql::Num(row) +
                             where(layoutId),
                     outcome))
                return outcome;
        }
        return outcome;
    });
}

// Removes by position, not by id, and moves no other cell; an empty position also gives success.
Stored DeleteCellAt(DbLink& db, Mode mode, int layoutId, int row, int col) {
    Stored outcome = storedAs(0);
    run(db, QStringLiteral("Delete From ") + FieldTable(mode) + QStringLiteral(" Where [Row]=") + Sql::Num(row) +
                QStringLiteral(" And Col=") + Sql::Num(col) + where(layoutId),
        outcome);
    return outcome;
}

QStringList DuplicateLines(DbLink& db, Mode mode, int layoutId) {
    const QString table = FieldTable(mode), id = Sql::Num(layoutId);
    // Both levels are limited to this layout. Without the inner limit, a code used once here and
    // once in another layout would count as repeated; without the outer one, cells of other
    // layouts would be listed. Three cells sharing a code give three lines.
    const RecordsetPtr rs = db.OpenRecordset(
        QStringLiteral("Select * From ") + table + QStringLiteral(" Where ObjID=") + id +
        QStringLiteral(" And Code In (Select Code From ") + table + QStringLiteral(" Where ObjID=") + id +
        QStringLiteral(" Group By Code Having Count(*)>1) Order By [Row],Col"));
    QStringList lines;
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        lines << QStringLiteral(" 在第[") + QString::number(intOf(*rs, QStringLiteral("Row"))) + QStringLiteral("行，第") +
                     QString::number(intOf(*rs, QStringLiteral("Col"))) + QStringLiteral("列]字段[") +
                     rs->ValueOr(QStringLiteral("Code")).toString() + rs->ValueOr(QStringLiteral("Title")).toString() +
                     QStringLiteral("] ！");
    return lines;
}

Stored UpdateHeader(DbLink& db, Mode mode, int layoutId, const QString& key, const QString& text) {
    const QString column = Sql::Name(key);
    // The key becomes part of the SQL as a column name, so it must pass Sql::Name first. Name and
    // ID are refused in any case; the ID links the layout to its cells.
    if (column.isEmpty() || key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 ||
        key.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
        return failed(QStringLiteral("该列不能修改"));
    QString value;
    if (isTextHeader(key)) {
        value = Sql::Text(text);
    } else if (key.compare(QLatin1String("AutoCode"), Qt::CaseInsensitive) == 0) {
        // The text is compared as a number: 1 stores True, while 0 or 2 stores False. Text that is
        // no number is refused and nothing is written.
        const std::optional<double> number = Vb::ToDouble(text);
        if (!number) return failed(QStringLiteral("请输入数字"));
        value = *number == 1 ? QStringLiteral("True") : QStringLiteral("False");
    } else {
        const std::optional<int> number = Vb::ToLong(text);
        if (!number) return failed(QStringLiteral("请输入整数"));
        value = Sql::Num(*number);
    }
    Stored outcome = storedAs(layoutId);
    run(db, QStringLiteral("Update ") + ListTable(mode) + QStringLiteral(" Set [") + column + QStringLiteral("]=") + value +
                QStringLiteral(" Where ID=") + Sql::Num(layoutId),
        outcome);
    return outcome;
}

// The code selects how the value is converted, while column names the field that is written. Codes
// are compared with case, so "Title" would match no list and be passed over as a property that is
// not stored.
Stored UpdateCellProp(DbLink& db, Mode mode, int id, const QString& code, const QString& column, const QString& text,
                      const QString& itemCode) {
    static const QStringList texts{"title", "btncaption"};
    static const QStringList coded{"style", "dataformat", "hasbutton", "datatype", "islocked", "notnull", "ismultiline"};
    static const QStringList numbers{"rowcount", "colcount", "cmbstyle"};
    QString value;
    if (texts.contains(code)) {
        value = Sql::Text(text);
    } else if (coded.contains(code)) {
        // For a property chosen from a list the item's code is the value and the text is only what
        // is displayed; text alone is used when no item code came with it, and must then be a
        // number itself.
        const std::optional<int> number = Vb::ToLong(itemCode.isEmpty() ? text : itemCode);
        if (!number) return failed(QStringLiteral("请从列表中选择"));
        value = Sql::Num(*number);
    } else if (numbers.contains(code)) {
        // A blank count is stored as 0, while other text that is no whole number is refused.
        const std::optional<int> number = text.trimmed().isEmpty() ? std::optional<int>(0) : Vb::ToLong(text);
        if (!number) return failed(QStringLiteral("请输入整数"));
        value = Sql::Num(*number);
    } else {
        // Success with id 0 tells the caller that nothing was written, as a written property
        // returns the cell's id.
        return storedAs(0);
    }
    const QString name = Sql::Name(column);
    if (name.isEmpty()) return failed(QStringLiteral("该属性不能修改"));
    Stored outcome = storedAs(id);
    run(db, QStringLiteral("Update ") + FieldTable(mode) + QStringLiteral(" Set [") + name + QStringLiteral("]=") + value +
                QStringLiteral(" Where ID=") + Sql::Num(id),
        outcome);
    return outcome;
}

}  // namespace LayoutStore
