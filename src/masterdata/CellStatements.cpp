/*
 * Builds the SQL for one edited grid cell and helps put the row back when the edit is refused.
 * LiteralFor turns the cell text into a literal, which CellUpdate places into the statement as it
 * stands, with the row's ID from RowId. RowTexts must be taken while the row still shows the
 * stored values, so that RestoreRow can bring them back.
 */
#include "masterdata/CellStatements.h"

#include "core/VbConvert.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QVariant>

namespace mdlTypeEdit {

QString NumberLiteral(const QString& text) { return Sql::Num(Vb::Val(text)); }

// "1" gives true; "0", "-1" and an empty text give false.
QString BoolLiteral(const QString& text) { return Sql::Value(QVariant(Vb::Val(text) == 1.0)); }

// extraWhere goes in unchanged right before the ID test, so it must be trusted SQL ending in its
// own "And ": "Kind=2 And " with row 7 gives "Where Kind=2 And ID=7".
QString CellUpdate(const QString& table, const QString& column, const QString& literal, int rowId,
                   const QString& extraWhere) {
    const QString t = Sql::Name(table), c = Sql::Name(column);
    if (t.isEmpty() || c.isEmpty()) return {};
    return QStringLiteral("Update ") + t + QStringLiteral(" Set ") + c + QStringLiteral(" = ") + literal +
           QStringLiteral(" Where ") + extraWhere + QStringLiteral("ID=") + Sql::Num(rowId);
}

QString LiteralFor(int dataType, const QString& text, const QString& comboValue) {
    switch (dataType) {
    // Only the number types use comboValue; for the others the cell text alone counts.
    case 3: case 4: case 5: case 6: return NumberLiteral(comboValue.isEmpty() ? text : comboValue);
    case 11: return BoolLiteral(text);
    default: return Sql::Text(text);
    }
}

int RowId(const Flex::FlexGrid& grid, int row) {
    const int col = grid.ColIndex(QStringLiteral("ID"));
    return col < 0 || row < grid.FixedRows() || row >= grid.Rows() ? 0 : Vb::RoundToLong(Vb::Val(grid.TextMatrix(row, col)));
}

QStringList RowTexts(const Flex::FlexGrid& grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid.Cols(); ++c) texts << grid.TextMatrix(row, c);
    return texts;
}

void RestoreRow(Flex::FlexGrid& grid, int row, const QStringList& texts) {
    // Cells that already hold the stored text are not written again.
    for (int c = 0; c < grid.Cols() && c < texts.size(); ++c)
        if (grid.TextMatrix(row, c) != texts.at(c)) grid.SetTextMatrix(row, c, texts.at(c));
}

void ReportRefusedEdit(const QString& reason) {
    Ui::MsgBox(QStringLiteral("修改没有保存，单元格恢复为原来的内容。") +
                   (reason.isEmpty() ? QString() : QStringLiteral("\n原因：") + reason),
               Ui::Buttons::Ok, Ui::Icon::Warning);
}

QString SafeFolderName(const QString& text) {
    QString name;
    for (const QChar ch : text.trimmed())
        name += (ch == u'/' || ch == u'\\' || ch == u':' || ch.category() == QChar::Other_Control) ? u'_' : ch;
    // Stays true for an empty name too, so both "" and ".." come out as "_", while "A/B" becomes
    // "A_B".
    bool dotsOnly = true;
    for (const QChar ch : name) dotsOnly = dotsOnly && ch == u'.';
    return dotsOnly ? QStringLiteral("_") : name;
}

}  // namespace mdlTypeEdit
