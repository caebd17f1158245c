/*
 * Turns one dialog answer into the same change on every selected row. GridBatchEdit builds the
 * start of an Update statement once, completes it with each row's ID, and touches a cell only
 * after the database accepted that row. GridBatchEditMtl runs no SQL: it writes the cell and then
 * has the installed goods port read the row. Both start in Ask, which offers the non-fixed columns
 * as "key|caption" items, and both return without a change when it yields no answer.
 */
#include "grid/GridBatchEdit.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlDocFields.h"
#include "core/mdlFile.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDate>

using Flex::FlexGrid;

namespace mdlGridEx {

namespace {

const QString kPrompt = QStringLiteral("请选择对应的字段信息进行批量修改");

bool IsIdColumn(const QString& key) {
    static const QStringList ids{"htsftype", "groupid", "objid", "mtltype", "colorgroupid", "sizegroupid", "permid",
                                 "zjtype"};
    return ids.contains(key.toLower());
}

// The user's answer, or nothing when the dialog was cancelled.
std::optional<BatchEditAnswer> Ask(FlexGrid& grid, int rememberAs, const QString& groupTable,
                                   const BatchEditDialog& dialog) {
    if (!dialog) return std::nullopt;
    BatchEditRequest request{kPrompt, {}, rememberAs, groupTable};
    const int captionRow = std::max(grid.FixedRows() - 1, 0);
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        request.columns << grid.ColKey(c) + QLatin1Char('|') + grid.TextMatrix(captionRow, c);
    return dialog(request);
}

// Cuts at the first bar, so "GroupID|Group" gives "GroupID" and a bar inside the caption is
// ignored.
QString ChosenKey(const BatchEditAnswer& answer) { return answer.columnItem.section(QLatin1Char('|'), 0, 0); }

// The first format that gives a real calendar day wins; "2023-2-30" passes none of them and yields
// nothing.
std::optional<QDate> DateOf(const QString& text) {
    for (const char* format : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "yyyyMMdd"}) {
        const QDate date = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (date.isValid()) return date;
    }
    return std::nullopt;
}

// The literal of the value for a field of the ADO type.
QString ValueLiteral(int adoType, const QString& value, const QString& valueText) {
    switch (mdlDoc::GetFieldTypeClass(adoType)) {
    case 1:
        return Sql::Num(Vb::Val(value));
    case 2: {
        // Text that DateOf can't read becomes null, so the update empties the field.
        const std::optional<QDate> date = DateOf(valueText);
        return date ? Sql::Date(*date) : QStringLiteral("null");
    }
    default:
        return Sql::Text(valueText);
    }
}

void LogEdit(const QString& extra, const QString& message) {
    mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridBatchEdit"), extra, message);
}

}  // namespace

void GridBatchEdit(FlexGrid& grid, const QString& table, const QString& groupTable, const BatchEditDialog& dialog) {
    const std::optional<BatchEditAnswer> answer = Ask(grid, grid.Tag().toInt(), groupTable, dialog);
    if (!answer || !gDbAdo) return;
    const QString key = ChosenKey(*answer);
    // For an id column the number behind the picked item is stored; text typed without picking an
    // item is used as it stands.
    const QString value = IsIdColumn(key) && answer->itemId ? QString::number(*answer->itemId) : answer->valueText;
    const QString safeTable = Sql::Name(table);
    // The condition is never true, so no rows come back, only the field names and types needed
    // below to choose the literal.
    RecordsetPtr shape = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + safeTable + QStringLiteral(" Where 1=-1"));
    if (!shape) {
        LogEdit({}, gDbAdo->LastErrorText());
        return;
    }
    const int field = shape->FieldIndex(key);
    const int idCol = grid.ColIndex(QStringLiteral("ID")), col = grid.ColIndex(key);
    if (field < 0 || idCol < 0) {
        LogEdit({}, QStringLiteral("没有字段 ") + key);
        return;
    }
    const QString setPart = QStringLiteral("Update ") + safeTable + QStringLiteral(" Set ") +
                            Sql::Name(shape->Field(field).Name) + QStringLiteral(" = ") +
                            ValueLiteral(shape->Field(field).Type, value, answer->valueText) +
                            QStringLiteral(" Where ID=");
    int failed = 0;
    QString failure;
    for (const int r : GridCells::SelectedRowList(grid)) {
        const QString sql = setPart + Sql::Num(qlonglong(Vb::Round(Vb::Val(grid.TextMatrix(r, idCol)))));
        if (!gDbAdo->ExecuteSql(sql)) {
            ++failed;
            failure = gDbAdo->LastErrorText();
            LogEdit(sql, failure);
            continue;
        }
        // Reached only after a successful update. The cell takes the shown text even where an id
        // was stored: picking group "A" with id 5 writes 5 to the table and "A" to the grid.
        grid.SetTextMatrix(r, col, answer->valueText);
    }
    // The message shows just the last error, while the log has one entry per failed row.
    if (failed > 0)
        Ui::MsgBox(QStringLiteral("有%1行没有修改成功：").arg(failed) + failure, Ui::Buttons::Ok, Ui::Icon::Warning);
}

void GridBatchEditMtl(FlexGrid& grid, int gridType, const BatchEditDialog& dialog) {
    const std::optional<BatchEditAnswer> answer = Ask(grid, gridType, {}, dialog);
    if (!answer) return;
    const int col = grid.ColIndex(ChosenKey(*answer));
    if (col < 0) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridBatchEditMtl"), {},
                             QStringLiteral("没有列 ") + ChosenKey(*answer));
        return;
    }
    GoodsLinePort* goods = CurrentGoodsLinePort();
    for (const int r : GridCells::SelectedRowList(grid)) {
        grid.SetTextMatrix(r, col, answer->valueText);
        // The cell must be set first, because the port reads the new value from the row.
        if (goods) goods->RowToLine(grid, r);
    }
}

}  // namespace mdlGridEx
