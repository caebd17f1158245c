/*
 * Reads an .xls file in a bounded child process and brings its cells back to the caller as bytes.
 * In the child, readHere collects the saved formula results, walks the sheets through freexl and
 * fills the gaps with those results; handedBack then packs the workbook, or the reason for
 * refusing it, behind a one-byte mark. In the parent, ReadXls turns each way the child can end
 * into a message or lets takenBack rebuild the workbook. handedBack and takenBack must keep the
 * same order of fields, and the bounds are one shared value that SetXlsBounds swaps.
 */
#include "platform/office/XlsFile.h"
#include "platform/office/XlsFormulas.h"

#include <QDataStream>
#include <QFile>
#include <utility>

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
        // The invalid value means nothing is there: readHere stores no cell for it and may put a
        // formula's result in its place.
        default: return {};
    }
}

// In the reading child: the workbook, or nothing with the reason.
std::optional<Workbook> readHere(const QString& file, QString* error) {
    const auto fail = [&](const QString& why) -> std::optional<Workbook> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The reader gives no value for a formula cell: its saved result is read
    // beside it, first, as that reading also refuses a damaged file's
    // structure before the library meets it.
    QString why;
    const auto formulas = ReadXlsFormulaResults(file, &why);
    if (!formulas) return fail(why);
    XlsHandle xls;
    if (freexl_open(QFile::encodeName(file).constData(), &xls.handle_) != FREEXL_OK)
        return fail(QStringLiteral("不是可读的 .xls 工作簿：") + file);
    unsigned int value = 0;
    if (freexl_get_info(xls.handle_, FREEXL_BIFF_PASSWORD, &value) != FREEXL_OK || value == FREEXL_BIFF_OBFUSCATED)
        return fail(QStringLiteral("工作簿有密码保护，无法读取：") + file);
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle_, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return fail(QStringLiteral("无法读取工作表：") + file);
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
        // A result goes in only inside the dimensions freexl reports and where freexl gave no
        // value. The test against sheet.rows.size() has to come before sheet.rows[f.row], as the
        // rows reach only as far as the last value stored.
        for (const FormulaResult& f : formulas->value(sheet.name))
            if (f.row < int(rows) && f.col < int(cols) && (f.row >= int(sheet.rows.size()) || !sheet.rows[f.row][f.col].value.isValid())) sheet.At(f.row, f.col).value = f.value;
    }
    return book;
}

// What the child hands back: a mark, then the cells or the refusal.
constexpr char kRead = 'R', kRefused = 'X';

QByteArray handedBack(const std::optional<Workbook>& book, const QString& why) {
    if (!book) return QByteArray(1, kRefused) + why.toUtf8();
    QByteArray out(1, kRead);
    // Append starts the stream after the mark; without it the sheet count would be written over
    // the mark.
    QDataStream stream(&out, QIODevice::WriteOnly | QIODevice::Append);
    stream << quint32(book->sheets.size());
    for (const Worksheet& sheet : book->sheets) {
        // Counted ahead, as takenBack must know how many cells to read before the next sheet's
        // name.
        quint32 cells = 0;
        for (const Row& row : sheet.rows) cells += quint32(row.Cells().size());
        stream << sheet.name << cells;
        for (size_t r = 0; r < sheet.rows.size(); ++r)
            for (const auto& [col, cell] : sheet.rows[r].Cells()) stream << qint32(r) << qint32(col) << cell.value;
    }
    return out;
}

std::optional<Workbook> takenBack(const QByteArray& bytes) {
    QDataStream stream(bytes);
    stream.skipRawData(1);
    quint32 sheets = 0;
    stream >> sheets;
    Workbook book;
    // The counts come out of the bytes themselves, so the status is tested at each turn: a stream
    // that ends early stops the loops at once and does not run them up to the count.
    for (quint32 s = 0; s < sheets && stream.status() == QDataStream::Ok; ++s) {
        QString name;
        quint32 cells = 0;
        stream >> name >> cells;
        Worksheet& sheet = book.AddSheet(name);
        for (quint32 c = 0; c < cells && stream.status() == QDataStream::Ok; ++c) {
            qint32 row = 0, col = 0;
            QVariant value;
            stream >> row >> col >> value;
            // Tested before At, which would grow the sheet to whatever row it is given. A read
            // that failed leaves zeros, which pass here; the status test after the loops then
            // refuses the whole workbook.
            if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxColumns) return std::nullopt;
            sheet.At(row, col).value = std::move(value);
        }
    }
    if (stream.status() != QDataStream::Ok) return std::nullopt;
    return book;
}

Os::ChildBounds& bounds() {
    static Os::ChildBounds current;
    return current;
}

}  // namespace

Os::ChildBounds SetXlsBounds(Os::ChildBounds bound) { return std::exchange(bounds(), bound); }

std::optional<Workbook> ReadXls(const QString& file, QString* error) {
    const auto fail = [&](const QString& why) -> std::optional<Workbook> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Taken once, so that the messages below quote the same limits the child ran under.
    const Os::ChildBounds bound = bounds();
    // The caller's error string belongs to this process, so the child fills a why of its own and
    // sends it home in the returned bytes.
    const Os::ChildResult got = Os::RunBounded(bound, [&file] {
        QString why;
        const std::optional<Workbook> book = readHere(file, &why);
        return handedBack(book, why);
    });
    switch (got.end) {
    case Os::ChildEnd::Done: break;
    case Os::ChildEnd::NotStarted: return fail(QStringLiteral("无法读取 .xls 工作簿：不能启动读取进程：") + file);
    case Os::ChildEnd::TooMuchOutput:
        return fail(QStringLiteral(".xls 工作簿的内容超过 %1 MB，不能读取：").arg(bound.outputBytes / (1024 * 1024)) + file);
    case Os::ChildEnd::OutOfTime:
        return fail(QStringLiteral("读取 .xls 工作簿超出了 %1 秒的时间限制，文件可能已损坏：").arg(bound.seconds) + file);
    case Os::ChildEnd::Failed:
        return fail(QStringLiteral("读取 .xls 工作簿失败（超出内存限制或文件已损坏）：") + file);
    }
    // handedBack writes the mark even when nothing follows it, so there is a first byte to look
    // at. After the refusal mark comes the reason in UTF-8, already complete with the file's name.
    if (got.output.front() == kRefused) return fail(QString::fromUtf8(got.output.mid(1)));
    std::optional<Workbook> book = takenBack(got.output);
    if (!book) return fail(QStringLiteral("不是可读的 .xls 工作簿：") + file);
    return book;
}

}  // namespace Office
