#include "platform/office/XlsFile.h"
#include "platform/office/XlsFormulas.h"

#include <QFile>

#include <freexl.h>

namespace Office {
namespace {

// Closes the reader's handle however the reading ends.
class XlsHandle {
public:
    ~XlsHandle() {
        if (handle_) freexl_close(handle_);
    }
    const void* handle_ = nullptr;
};

QVariant cellValue(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT: return double(cell.value.int_value);
        case FREEXL_CELL_DOUBLE: return cell.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
        default: return {};
    }
}

}  // namespace

std::optional<Workbook> ReadXls(const QString& file, QString* error) {
    const auto fail = [&](const QString& why) -> std::optional<Workbook> {
        if (error) *error = why;
        return std::nullopt;
    };
    XlsHandle xls;
    if (freexl_open(QFile::encodeName(file).constData(), &xls.handle_) != FREEXL_OK)
        return fail(QStringLiteral("不是可读的 .xls 工作簿：") + file);
    unsigned int value = 0;
    if (freexl_get_info(xls.handle_, FREEXL_BIFF_PASSWORD, &value) != FREEXL_OK || value == FREEXL_BIFF_OBFUSCATED)
        return fail(QStringLiteral("工作簿有密码保护，无法读取：") + file);
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle_, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return fail(QStringLiteral("无法读取工作表：") + file);
    // The reader gives no value for a formula cell: its saved result is read beside it.
    QString why;
    const auto formulas = ReadXlsFormulaResults(file, &why);
    if (!formulas) return fail(why);
    Workbook book;
    for (unsigned short s = 0; s < sheets; ++s) {
        const char* name = nullptr;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_get_worksheet_name(xls.handle_, s, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(xls.handle_, s) != FREEXL_OK ||
            freexl_worksheet_dimensions(xls.handle_, &rows, &cols) != FREEXL_OK)
            return fail(QStringLiteral("无法读取第 %1 个工作表：").arg(s + 1) + file);
        Worksheet& sheet = book.AddSheet(name ? QString::fromUtf8(name) : QStringLiteral("Sheet%1").arg(s + 1));
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(xls.handle_, r, c, &cell) != FREEXL_OK)
                    return fail(QStringLiteral("无法读取单元格 %1%2：").arg(ColumnName(c)).arg(r + 1) + file);
                QVariant v = cellValue(cell);
                if (v.isValid()) sheet.At(int(r), int(c)).value = std::move(v);
            }
        }
        for (const FormulaResult& f : formulas->value(sheet.name))
            if (f.row < int(rows) && f.col < int(cols) && (f.row >= int(sheet.rows.size()) || !sheet.rows[f.row][f.col].value.isValid())) sheet.At(f.row, f.col).value = f.value;
    }
    return book;
}

}  // namespace Office
