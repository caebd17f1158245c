#include "grid/WorkbookFiles.h"

#include "platform/flexgrid/GridFile.h"
#include "platform/office/XlsxFile.h"

namespace mdlIO {

namespace {

QString CellText(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

bool WriteSheet(const QString& file, const Flex::Sheet& sheet) {
    Office::Workbook book;
    Office::Worksheet& out = book.AddSheet(QStringLiteral("Sheet1"));
    out.colWidthsTwips = sheet.colWidths;
    out.frozenRows = sheet.fixedRows;
    for (size_t r = 0; r < sheet.rows.size(); ++r)
        for (size_t c = 0; c < sheet.rows[r].size(); ++c) {
            const Flex::SheetCell& in = sheet.rows[r][c];
            Office::Cell& cell = out.At(int(r), int(c));
            // Headings stay texts; a figure in the body becomes a number a spreadsheet sums.
            const auto number = int(r) >= sheet.fixedRows ? Office::PlainNumber(in.text) : std::nullopt;
            cell.value = number ? QVariant(*number) : QVariant(in.text);
            cell.bold = in.bold;
            cell.back = in.back;
            cell.fore = in.fore;
        }
    return Office::WriteXlsx(file, book);
}

std::optional<std::vector<QStringList>> ReadSheet(const QString& file, int sheetIndex) {
    const auto book = Office::ReadXlsx(file);
    if (!book || sheetIndex < 0 || sheetIndex >= int(book->sheets.size())) return std::nullopt;
    std::vector<QStringList> rows;
    for (const auto& row : book->sheets[sheetIndex].rows) {
        QStringList texts;
        for (const Office::Cell& cell : row) texts << CellText(cell.value);
        rows.push_back(texts);
    }
    return rows;
}

}  // namespace

void InstallWorkbookFiles() {
    Flex::SetWorkbookWriter(WriteSheet);
    Flex::SetWorkbookReader(ReadSheet);
}

std::optional<std::vector<QStringList>> ReadTable(const QString& file) {
    if (file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return Flex::ReadCsv(file);
    return ReadSheet(file, 0);
}

}  // namespace mdlIO
