#include "grid/WorkbookFiles.h"

#include "platform/flexgrid/GridFile.h"
#include "platform/office/XlsxFile.h"

#include <algorithm>

namespace mdlIO {

namespace {

QString CellText(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

// Written as the grid hands its rows over, each row gone to the file before
// the next is made: a list of any length costs the memory of one row.
bool WriteSheet(const QString& file, const Flex::Sheet& sheet) {
    Office::XlsxSheetStream out(file, sheet.colWidths, sheet.fixedRows);
    std::vector<Flex::SheetCell> line;
    std::vector<Office::Cell> cells;
    for (int r = 0; r < sheet.rowCount; ++r) {
        sheet.row(r, line);
        cells.resize(line.size());
        for (size_t c = 0; c < line.size(); ++c) {
            const Flex::SheetCell& in = line[c];
            Office::Cell& cell = cells[c];
            // Headings and text columns stay texts; a figure in the body becomes a number a spreadsheet sums.
            const auto number = r >= sheet.fixedRows && !in.isText ? Office::PlainNumber(in.text) : std::nullopt;
            cell.value = number ? QVariant(*number) : QVariant(in.text);
            // A date stays a date, for the spreadsheet to sort and reckon with.
            if (in.date.isValid())
                cell.value = in.date.time() == QTime(0, 0) ? QVariant(in.date.date()) : QVariant(in.date);
            cell.bold = in.bold;
            cell.back = in.back;
            cell.fore = in.fore;
        }
        out.WriteRow(r, cells);
    }
    return out.Close();
}

// A table of texts takes every cell of its rectangle: a sheet whose few
// cells lie far apart is refused rather than spread over the memory.
constexpr qint64 kMaxTableCells = 5'000'000;

std::optional<std::vector<QStringList>> ReadSheet(const QString& file, int sheetIndex, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<std::vector<QStringList>> {
        if (error) *error = why;
        return std::nullopt;
    };
    QString why;
    const auto book = Office::ReadXlsx(file, &why);
    if (!book) return fail(why);
    if (sheetIndex < 0 || sheetIndex >= int(book->sheets.size())) return fail(QStringLiteral("工作簿中没有这个工作表"));
    return SheetTexts(book->sheets[sheetIndex], error);
}

}  // namespace

void InstallWorkbookFiles() {
    Flex::SetWorkbookWriter(WriteSheet);
    Flex::SetWorkbookReader([](const QString& file, int sheetIndex) { return ReadSheet(file, sheetIndex, nullptr); });
}

std::optional<std::vector<QStringList>> SheetTexts(const Office::Worksheet& sheet, QString* error) {
    int width = 0;
    for (const Office::Row& row : sheet.rows) width = std::max(width, row.size());
    if (qint64(width) * qint64(sheet.rows.size()) > kMaxTableCells) {
        if (error)
            *error = QStringLiteral("工作表太大：%1 行 × %2 列，最多可读 %3 个单元格")
                         .arg(sheet.rows.size())
                         .arg(width)
                         .arg(kMaxTableCells);
        return std::nullopt;
    }
    std::vector<QStringList> rows;
    rows.reserve(sheet.rows.size());
    for (const Office::Row& row : sheet.rows) {
        QStringList texts(row.size());
        for (const auto& [col, cell] : row.Cells()) texts[col] = CellText(cell.value);
        rows.push_back(texts);
    }
    return rows;
}

std::optional<std::vector<QStringList>> ReadTable(const QString& file, QString* error) {
    if (!file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return ReadSheet(file, 0, error);
    auto rows = Flex::ReadCsv(file);
    if (!rows && error) *error = QStringLiteral("文件无法读取");
    return rows;
}

}  // namespace mdlIO
