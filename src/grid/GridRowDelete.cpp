/*
 * Asks before deleting, then deletes the selected rows' records in one transaction and afterwards
 * their grid rows. Both entry points describe their variant in a DeleteCommand and pass through
 * ConfirmAndDelete to DeleteRows. The grid is left alone until the commit has succeeded, so a
 * rollback needs no repair there. A complete run ends with RefreshOrderNo, which works in a
 * transaction of its own.
 */
#include "grid/GridRowDelete.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "grid/GridRowOrder.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <optional>

using Flex::FlexGrid;

namespace mdlGridEx {

namespace {

constexpr int kListedRows = 8;
constexpr int kLastListedCol = 10;
const QString kSystemRowText = QStringLiteral("不能删除系统初始化数据！");

// One line of the question: the visible data columns up to column 10, each led by a blank.
QString RowLine(const FlexGrid& grid, int r) {
    QString line;
    const int last = std::min(kLastListedCol, grid.Cols() - 1);
    for (int c = grid.FixedCols(); c <= last; ++c)
        if (!grid.ColHidden(c)) line += QLatin1Char(' ') + grid.TextMatrix(r, c);
    return line + QLatin1Char('\r');
}

// "True" in any letter case, or a number other than 0.
bool ReadsTrue(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    const QString text = value.toString().trimmed();
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || Vb::Val(text) != 0;
}

// All that differs between the two delete operations. The entry points fill it by position, so a
// change in the order of the fields must be carried over to both.
struct DeleteCommand {
    QString procName;
    QString table;
    QString childTable;  // empty: no child records
    bool checkSystemRows = true;
    bool wholeNumberIds = false;  // the "ID" text must be a whole number
};

void LogFailure(const DeleteCommand& command, const QString& message) {
    mdlFile::WriteErrLog("mdlGridEx", command.procName, QStringLiteral("strTablName:=") + command.table, message);
}

// Runs the command over the confirmed rows, last first. Rows whose records
// went are removed from the grid once the transaction has committed.
void DeleteRows(FlexGrid& grid, DbLink& link, const std::vector<int>& rows, const DeleteCommand& command) {
    const QString table = Sql::Name(command.table), childTable = Sql::Name(command.childTable);
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    if (idCol < 0 || table.isEmpty()) {
        LogFailure(command, QStringLiteral("没有 ID 列或表名无效"));
        return;
    }
    // Asked once before the loop; a table without an IsSys field is deleted from without the
    // system-row test.
    const bool systemRows = command.checkSystemRows && link.ColumnExists(table, QStringLiteral("IsSys"));

    // SystemRow and BadId end the loop but let the deletes done so far be committed; Failed rolls
    // everything back.
    enum class Stop { None, SystemRow, BadId, Failed } stop = Stop::None;
    QString failure;
    std::vector<int> removed;
    link.BeginTrans();
    for (auto it = rows.rbegin(); it != rows.rend() && stop == Stop::None; ++it) {
        const QString idText = grid.TextMatrix(*it, idCol);
        // The lenient reading rounds: "12.6" gives 13, and text without a number gives 0. The
        // strict one below leaves id empty instead, which stops the run as BadId.
        std::optional<qlonglong> id = qlonglong(Vb::Round(Vb::Val(idText)));
        if (command.wholeNumberIds) id = Vb::ToLong(idText);
        if (!id) {
            stop = Stop::BadId;
            failure = QStringLiteral("ID 不是数字：") + idText;
            break;
        }
        const QString where = QStringLiteral(" Where ID =") + Sql::Num(*id);
        if (systemRows) {
            bool ok = false;
            const QVariant isSys = link.Scalar(QStringLiteral("Select IsSys From ") + table + where, {}, &ok);
            if (!ok) {
                stop = Stop::Failed;
                failure = link.LastErrorText();
                break;
            }
            if (ReadsTrue(isSys)) {
                stop = Stop::SystemRow;
                break;
            }
        }
        // The child records are deleted after their parent in the same transaction, so a failure
        // of the second statement brings the parent back too.
        if (!link.ExecuteSql(QStringLiteral("Delete From ") + table + where) ||
            (!childTable.isEmpty() &&
             !link.ExecuteSql(QStringLiteral("Delete From ") + childTable + QStringLiteral(" Where ObjID =") +
                              Sql::Num(*id)))) {
            stop = Stop::Failed;
            failure = link.LastErrorText();
            break;
        }
        // Just noted here: removing the row now would lose it from the grid if a later record
        // failed.
        removed.push_back(*it);
    }
    // The order of the test matters: after Failed no commit is tried, while after SystemRow or
    // BadId the commit keeps the rows already handled.
    if (stop == Stop::Failed || !link.CommitTrans()) {
        // The text of a failed commit is taken before RollbackTrans can replace it; after Failed
        // the loop has already stored it.
        if (stop != Stop::Failed) failure = link.LastErrorText();
        link.RollbackTrans();
        LogFailure(command, failure);
        Ui::MsgBox(QStringLiteral("删除失败，数据没有改变：") + failure, Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    grid.RemoveRows(removed);
    if (stop == Stop::SystemRow) Ui::MsgBox(kSystemRowText, Ui::Buttons::Ok, Ui::Icon::Warning);
    if (stop == Stop::BadId) LogFailure(command, failure);
    // After an early stop the remaining rows keep their old numbers.
    if (stop != Stop::None) return;
    // The two zeros stand for all data rows. The deletes are committed by now, so a failure to
    // store the new numbers does not bring records back.
    RefreshOrderNo(grid, 0, 0, true, &link, command.table);
}

void ConfirmAndDelete(FlexGrid& grid, DbLink& link, const DeleteCommand& command) {
    QString message;
    std::vector<int> rows;
    if (ShowDelMsg(grid, message, rows)) DeleteRows(grid, link, rows, command);
}

}  // namespace

bool ShowDelMsg(FlexGrid& grid, QString& message, std::vector<int>& selectedRows) {
    const int count = grid.SelectedRows();
    // No selection ends silently, whereas a selection in a grid without data rows gets a message.
    if (count < 1) return false;
    if (grid.Rows() <= grid.FixedRows()) {
        Ui::MsgBox(QStringLiteral("没有选中行，无法删除!"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    QString list;
    // The question is cut to eight lines, but the answer covers the whole selection: with 12 rows
    // selected 8 are listed and, on Yes, 12 are returned.
    for (int i = 0; i < std::min(count, kListedRows); ++i) list += RowLine(grid, grid.SelectedRow(i));
    // The head must be built before message is overwritten with the list, since message is both
    // the caller's question and the result.
    const QString head = message.isEmpty()
                             ? QStringLiteral("是否删除下列行？删除后数据将不可恢复：") + QString(25, QLatin1Char(' '))
                             : message + QString(9, QLatin1Char(' '));
    message = list;
    if (Ui::MsgBox(head + QStringLiteral("\r\r") + list, Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return false;
    // On No the caller's list is left as it was.
    selectedRows.clear();
    for (int i = 0; i < count; ++i) selectedRows.push_back(grid.SelectedRow(i));
    return true;
}

void GridDelFromDB(FlexGrid& grid, DbLink& link, const QString& table, bool skipSysCheck) {
    ConfirmAndDelete(grid, link, {QStringLiteral("GridDelFromDB"), table, {}, !skipSysCheck, false});
}

void GridDelFromDBEx(FlexGrid& grid, DbLink& link, const QString& table, const QString& childTable) {
    ConfirmAndDelete(grid, link, {QStringLiteral("GridDelFromDBEx"), table, childTable, true, true});
}

}  // namespace mdlGridEx
