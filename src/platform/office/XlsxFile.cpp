/*
 * Writes workbooks into .xlsx packages through the xlsxwriter library and reads such packages back
 * into the model. Both writers, the whole-book one and the row-by-row stream, share the format
 * cache and cell writer, fill a temporary file beside the target and end in one step that patches
 * in margins and shapes and then renames. Reading goes the other way: shared texts and style looks
 * are gathered first, because the cells of a sheet refer to both by number, then the sheets are
 * read in workbook order, and defined names last, since they need the sheet list. Rows and columns
 * count from 0 in the model and from 1 in the file. Failures come back as a reason text, with
 * limits on text length, cell count and position enforced while reading.
 */
#include "platform/office/XlsxFile.h"
#include "platform/office/XlsxDrawing.h"
#include "platform/office/ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <xlsxwriter.h>

namespace Office {

namespace {

// Excel's column unit is about 7 pixels of the default font; a twip is 1/15
// pixel. Row heights are in points, 20 twips each. The writer library takes
// a width as the characters a column shows, and adds 5 pixels of padding
// to columns of one character or more (12 pixels make a character below).
double ColumnChars(int twips) {
    // The two branches meet at 12 pixels, where both give 1 character. With the library's padding
    // the width survives a round trip: 1050 twips are 70 pixels, passed on as 65/7 characters,
    // stored as 70/7 = 10, and ColumnTwips(10) is 1050 again.
    const double pixels = twips / 15.0;
    return pixels <= 12 ? pixels / 12.0 : (pixels - 5) / 7.0;
}
// The file's width already includes the padding, so this is not the inverse of ColumnChars alone
// but of ColumnChars plus what the library adds. The 0.5 rounds to the nearest twip.
int ColumnTwips(double chars) { return int(chars * 7.0 * 15.0 + 0.5); }
double RowPoints(int twips) { return twips / 20.0; }
int RowTwips(double points) { return int(points * 20.0 + 0.5); }

// A defined name's reference: 'Sheet'!$C$4, 'Sheet'!$C$4:$E$9 or 'Sheet'!$C:$C.
QString NameReference(const QString& sheet, const DefinedName& n) {
    // An apostrophe inside a quoted sheet name is doubled, so Bob's becomes 'Bob''s'!.
    // ParseReference undoes this.
    const QString quoted = u'\'' + QString(sheet).replace(u'\'', QStringLiteral("''")) + QStringLiteral("'!");
    const auto col = [](int c) { return u'$' + ColumnName(c); };
    // A block that runs from the first row to the last is written as whole columns, without row
    // numbers. Columns 2 to 3 over all rows give $C:$D.
    if (n.firstRow == 0 && n.lastRow >= kMaxRows - 1) return quoted + col(n.firstCol) + u':' + col(n.lastCol);
    const auto cell = [&](int r, int c) { return col(c) + u'$' + QString::number(r + 1); };
    QString ref = quoted + cell(n.firstRow, n.firstCol);
    // A single cell is written once, without a colon; ParseReference copies the first corner to
    // the last in that case.
    if (n.lastRow != n.firstRow || n.lastCol != n.firstCol) ref += u':' + cell(n.lastRow, n.lastCol);
    return ref;
}

// The sheet and block of a reference as NameReference writes it; nothing for any other.
std::optional<DefinedName> ParseReference(const QString& name, QString ref, const QStringList& sheets) {
    // The last exclamation mark is the separator, because a sheet name may itself contain one.
    const int bang = int(ref.lastIndexOf(u'!'));
    if (bang < 0) return std::nullopt;
    QString sheet = ref.left(bang);
    if (sheet.startsWith(u'\'') && sheet.endsWith(u'\'')) sheet = sheet.mid(1, sheet.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    const int index = int(sheets.indexOf(sheet));
    // The position in the list becomes the name's sheet index, so the list has to be in the same
    // order as the workbook's sheets.
    if (index < 0) return std::nullopt;
    // The row part is optional, which lets $C stand for a whole column. Relative references
    // without dollar signs match as well.
    static const QRegularExpression part(QStringLiteral("^\\$?([A-Za-z]{1,3})(?:\\$?(\\d{1,7}))?$"));
    const QStringList ends = ref.mid(bang + 1).split(u':');
    if (ends.size() > 2) return std::nullopt;
    DefinedName n{name, index};
    for (int i = 0; i < ends.size(); ++i) {
        const QRegularExpressionMatch m = part.match(ends[i]);
        if (!m.hasMatch()) return std::nullopt;
        const int col = ColumnIndex(m.captured(1));
        // A missing row stands for the first row at the first end and for the last row at the
        // second, so $C:$D covers rows 0 to kMaxRows - 1. A written row loses one: $C$4 is row 3.
        const int row = m.captured(2).isEmpty() ? (i == 0 ? 0 : kMaxRows - 1) : m.captured(2).toInt() - 1;
        // The pattern alone lets too much through: three letters reach past the last column, seven
        // digits past the last row, and row 0 would become -1.
        if (col >= kMaxColumns || row < 0 || row >= kMaxRows) return std::nullopt;
        (i == 0 ? n.firstCol : n.lastCol) = col;
        (i == 0 ? n.firstRow : n.lastRow) = row;
    }
    // With one end the loop has filled only the first corner. $C$4 becomes a block of one cell,
    // while $C, having no digit, extends down to the last row.
    if (ends.size() == 1) {
        n.lastCol = n.firstCol;
        n.lastRow = ends[0].contains(QRegularExpression(QStringLiteral("\\d"))) ? n.firstRow : kMaxRows - 1;
    }
    return n;
}

// Drops the alpha byte, as the library takes colours as plain 0xRRGGBB.
lxw_color_t Rgb(const QColor& c) { return lxw_color_t(c.rgb() & 0xFFFFFF); }

// Makes a name the format accepts: forbidden characters become underscores and the length is held
// to 31. Trimming comes after the cut, since the cut may leave a blank at the end. A name with
// nothing left is numbered from its position, so index 0 gives Sheet1. Uniqueness is the caller's
// task.
QString SafeSheetName(QString name, int index) {
    static const QString bad = QStringLiteral("[]:*?/\\");
    for (QChar& c : name)
        if (bad.contains(c)) c = u'_';
    name = name.left(31).trimmed();
    return name.isEmpty() ? QStringLiteral("Sheet%1").arg(index + 1) : name;
}

// The format code a cell is written with: its own, or a date's default.
QString FormatCode(const Cell& cell) {
    // An explicit format wins over the type's default. A date needs some format, as it is stored
    // as a bare serial number and would otherwise show as one, and read back as one too.
    if (!cell.numberFormat.isEmpty()) return cell.numberFormat;
    if (cell.value.typeId() == QMetaType::QDate) return QStringLiteral("yyyy-mm-dd");
    // A date-time at exactly midnight is shown as a date alone; the stored serial number is the
    // same either way.
    if (cell.value.typeId() == QMetaType::QDateTime)
        return cell.value.toDateTime().time() == QTime(0, 0) ? QStringLiteral("yyyy-mm-dd") : QStringLiteral("yyyy-mm-dd hh:mm:ss");
    return {};
}

// Formats are shared per look, as the writer wants few of them.
class Formats {
public:
    // Keeps the workbook without owning it. The formats handed out belong to that workbook and are
    // gone once it is closed, so this cache must not be used after that.
    explicit Formats(lxw_workbook* book) : book_(book) {}
    // Gives the library format for a cell's look, creating it at first use. A null result means
    // the cell needs no format, and the library's write calls accept null for that.
    lxw_format* Of(const Cell& cell) {
        const QString code = FormatCode(cell);
        if (!cell.bold && !cell.back.isValid() && !cell.fore.isValid() && code.isEmpty() && cell.borders == 0 &&
            cell.align == Align::General && !cell.middle && !cell.wrap)
            return nullptr;
        // The key has to contain each property applied below; one left out would let two different
        // looks share the first one's format. An invalid colour counts as 0, which stays apart
        // from opaque black because rgb() includes the alpha byte (0xFF000000).
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9").arg(cell.bold).arg(cell.back.isValid() ? cell.back.rgb() : 0).arg(
            cell.fore.isValid() ? cell.fore.rgb() : 0).arg(code).arg(cell.borders).arg(int(cell.borderLine)).arg(int(cell.align)).arg(
            cell.middle).arg(cell.wrap);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it.value();
        lxw_format* f = workbook_add_format(book_);
        if (cell.bold) format_set_bold(f);
        // The fill needs both calls, as a background colour without a pattern would not show. For
        // a solid fill the library stores this colour as the foreground of the pattern, which is
        // where CellLooks looks for it.
        if (cell.back.isValid()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, Rgb(cell.back));
        }
        if (cell.fore.isValid()) format_set_font_color(f, Rgb(cell.fore));
        if (!code.isEmpty()) format_set_num_format(f, code.toUtf8().constData());
        // Indexed by the numeric value of borderLine, so the order of the entries has to follow
        // that enum. The clamp keeps a value outside 0 to 6 within the table.
        static const uint8_t kLines[] = {LXW_BORDER_THIN,   LXW_BORDER_MEDIUM,   LXW_BORDER_THICK,       LXW_BORDER_DOTTED,
                                         LXW_BORDER_DASHED, LXW_BORDER_DASH_DOT, LXW_BORDER_DASH_DOT_DOT};
        const uint8_t line = kLines[std::clamp(int(cell.borderLine), 0, 6)];
        if (cell.borders & kBorderTop) format_set_top(f, line);
        if (cell.borders & kBorderBottom) format_set_bottom(f, line);
        if (cell.borders & kBorderLeft) format_set_left(f, line);
        if (cell.borders & kBorderRight) format_set_right(f, line);
        // Indexed by the numeric value of Align, so a new alignment needs an entry here in the
        // same position.
        static const uint8_t kAligns[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
        if (cell.align != Align::General) format_set_align(f, kAligns[int(cell.align)]);
        // The library keeps horizontal and vertical alignment apart, so this second call does not
        // undo the one above.
        if (cell.middle) format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (cell.wrap) format_set_text_wrap(f);
        cache_.insert(key, f);
        return f;
    }
private:
    lxw_workbook* book_;
    QHash<QString, lxw_format*> cache_;
};

// Spreadsheets count days from 1899-12-30 (so that 1900-03-01 is 61, past the leap day 1900 never had).
const QDate kSerialEpoch(1899, 12, 30);

// Turns a date or date-time into its serial number, with the time as a fraction of the day.
double DateSerial(const QVariant& value) {
    const QDateTime at = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
    const qint64 days = kSerialEpoch.daysTo(at.date());
    // Days before 1900-03-01 are one lower than the plain distance from the epoch, because the
    // format counts a 29 February 1900. So 1900-01-01 is 2 days away and gets 1, 1900-02-28 is 60
    // away and gets 59, and 1900-03-01 keeps 61. Noon adds 0.5.
    return double(days < 61 ? days - 1 : days) + at.time().msecsSinceStartOfDay() / 86400000.0;
}

// The date of a serial day number; a time of day when it has one.
QVariant SerialDate(double serial) {
    // Splitting with floor keeps the fraction between 0 and 1.
    const qint64 days = qint64(std::floor(serial));
    // Undoes the shift made by DateSerial: 59 becomes 1900-02-28. Serial 60, the day that never
    // existed, lands on 1900-03-01, as 61 does.
    const QDate date = days < 61 ? kSerialEpoch.addDays(days + 1) : kSerialEpoch.addDays(days);
    // Rounding to whole milliseconds absorbs the noise of binary fractions; 0.75 gives 64,800,000
    // ms, or 18:00.
    const qint64 msecs = qint64(std::llround((serial - double(days)) * 86400000.0));
    if (msecs == 0) return date;
    // A fraction just under 1 can round up to a full day, which QTime cannot hold, so it becomes
    // midnight of the next day and is returned as a plain date.
    if (msecs >= 86400000) return date.addDays(1);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

// True for a format code that shows a date or a time: a day, month or year,
// or hours with seconds, outside quoted texts, escapes and [colour] parts.
bool IsDateFormat(const QString& code) {
    // Collects in lower case just the characters that act as format codes. A backslash, an
    // underscore or an asterisk takes the next character with it, so an escaped d does not count
    // as a day. [Red]0.00 leaves 0.00.
    QString bare;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == u'\\' || c == u'_' || c == u'*') ++i;
        else if (c == u'[') ++bracket;
        else if (c == u']') bracket = std::max(0, bracket - 1);
        else if (bracket == 0) bare += c.toLower();
    }
    // Either letter settles it, as neither occurs in a number format once quoted and escaped text
    // is gone. General contains none of the letters tested here or below and is no date.
    if (bare.contains(u'y') || bare.contains(u'd')) return true;
    // Hours or seconds alone are enough, so h:mm counts. [h]:mm:ss does too, through its seconds,
    // as the bracketed h has been dropped.
    if (bare.contains(u'h') || bare.contains(u's')) return true;
    // An m by itself is a month, as in mmm, unless digit placeholders show that the code formats a
    // number.
    return bare.contains(u'm') && !bare.contains(u'0') && !bare.contains(u'#');
}

// The built-in number formats a file may name by number alone.
QString BuiltInFormat(int id) {
    // Codes by the format's fixed ids, consulted by CellLooks when the file declares no code of
    // its own for an id. Id 0 and ids not listed give the empty text, which means no special
    // format and leaves the cell a plain number. Ids 14 and 22 are written year first, like the
    // defaults of FormatCode.
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 14: return QStringLiteral("yyyy-mm-dd");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("yyyy-mm-dd h:mm");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mm:ss.0");
    case 49: return QStringLiteral("@");
    default:
        // The East Asian built-in dates and times.
        if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return QStringLiteral("yyyy-mm-dd");
        return {};
    }
}

// Returns false in every case so that a caller can report and leave in one statement. A null error
// means the caller does not want the reason.
bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// No cell of a spreadsheet program holds more than 32,767 characters; a
// longer text is a crafted file, refused before it fills memory.
constexpr qsizetype kMaxTextChars = 64 * 1024;

// The text of the element just started, up to its end; nothing when it
// passes room characters.
std::optional<QString> ElementText(QXmlStreamReader& xml, qsizetype room = kMaxTextChars) {
    QString text;
    // The start tag has already been read, so depth begins at 1, and the loop stops having
    // consumed the matching end tag. Text of nested elements is included. If the input ends early,
    // what was gathered so far is returned.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) ++depth;
        else if (token == QXmlStreamReader::EndElement) --depth;
        else if (token == QXmlStreamReader::Characters) {
            // Checked before appending, so the text never grows past room; a text of exactly room
            // characters still passes.
            if (text.size() + xml.text().size() > room) return std::nullopt;
            text += xml.text();
        }
    }
    return text;
}

// The text of an <si> or <is> element: its <t> parts joined, phonetic runs
// left out; nothing when it is longer than kMaxTextChars.
std::optional<QString> ReadStringItem(QXmlStreamReader& xml) {
    QString text;
    // Counts open elements from the item itself. The <t> and <rPh> branches consume their own end
    // tags and so leave depth alone; other elements, such as a formatted run, are entered and
    // counted.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("t")) {
                // The room shrinks with each part, so the limit holds for the whole item and not
                // per run: after 60,000 characters the next part may have 5,536.
                const std::optional<QString> part = ElementText(xml, kMaxTextChars - text.size());
                if (!part) return std::nullopt;
                text += *part;
            } else if (xml.name() == QLatin1String("rPh")) {
                xml.skipCurrentElement();
            } else {
                ++depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return text;
}

QString textTooLong() { return QStringLiteral("单元格的文本超过 %1 个字符，拒绝读取").arg(kMaxTextChars); }

// The cells a sheet may hold, and so the texts the shared list may: a sheet
// of 100,000 rows by 20 columns and more, within a bounded memory.
constexpr qint64 kMaxSheetCells = 5'000'000;

// The argument names what was counted, as the same limit serves the shared texts and the cells of
// a sheet.
QString tooManyCells(const QString& what) {
    return QStringLiteral("%1超过 %2 个，拒绝读取").arg(what).arg(kMaxSheetCells);
}

// The shared texts, or why they cannot be read.
QString SharedStrings(QIODevice* part, QStringList& out) {
    // A workbook without texts may have no such part; that is no error and leaves the list empty.
    if (!part) return {};
    QXmlStreamReader xml(part);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si")) {
            // Tested before the item is read, so the list stops at the limit.
            if (out.size() >= kMaxSheetCells) return tooManyCells(QStringLiteral("共享文本"));
            const std::optional<QString> text = ReadStringItem(xml);
            if (!text) return textTooLong();
            // Cells refer to these texts by position, so an empty item is added too; skipping one
            // would shift all that follow.
            out << *text;
        }
    return {};
}

// A row number as the file gives it (1-based), checked against the format's limit.
std::optional<int> rowNumber(QStringView text) {
    bool ok = false;
    const qlonglong r = text.toLongLong(&ok);
    // The result still counts from 1; ReadSheet subtracts one for the model's row. Text that is no
    // number is refused like a number out of range.
    if (!ok || r < 1 || r > kMaxRows) return std::nullopt;
    return int(r);
}

QString beyondLimits(QStringView where) {
    return QStringLiteral("单元格 %1 超出了工作表的范围（最多 %2 行，列到 XFD）").arg(where.toString()).arg(kMaxRows);
}

// The look of a cell style: bold, fill and font colour, alignment, as WriteXlsx writes them, and its number format.
struct CellLook {
    // Also serves CellLooks as a half-filled record: an entry of its font list carries just bold
    // and fore, one of its fill list just back.
    bool bold = false;
    QColor back, fore;
    QString numberFormat;
    // Not part of the look. It tells ReadSheet to turn a number into a date, and is worked out
    // once per style instead of once per cell.
    bool date = false;
    Align align = Align::General;
    bool middle = false, wrap = false;

    bool Plain() const {
        // The date flag can be left out, as it is set only along with a non-empty number format.
        return !bold && !back.isValid() && !fore.isValid() && numberFormat.isEmpty() && align == Align::General && !middle && !wrap;
    }
    void ApplyTo(Cell& cell) const {
        // Overwrites these properties as a group and leaves the cell's value and borders as they
        // are.
        cell.bold = bold;
        cell.back = back;
        cell.fore = fore;
        cell.numberFormat = numberFormat;
        cell.align = align;
        cell.middle = middle;
        cell.wrap = wrap;
    }
};

Align AlignOf(QStringView horizontal) {
    // Alignments the model has no value for, and a missing attribute, end up as General.
    if (horizontal == QLatin1String("left")) return Align::Left;
    if (horizontal == QLatin1String("center") || horizontal == QLatin1String("centerContinuous")) return Align::Centre;
    if (horizontal == QLatin1String("right")) return Align::Right;
    return Align::General;
}

QColor RgbColor(const QXmlStreamAttributes& a) {
    // The file writes eight hex digits with alpha first, so FFFF0000 becomes #FF0000. A colour
    // given by theme or index has no such attribute and yields an invalid colour, which the model
    // takes as none.
    const QString rgb = a.value(QLatin1String("rgb")).toString();
    return rgb.size() == 8 ? QColor(QStringLiteral("#") + rgb.mid(2)) : QColor();
}

// The looks of the styles part, by style number (the "s" of a cell).
std::vector<CellLook> CellLooks(const QByteArray& bytes) {
    // Fonts and fills are numbered by their order in the part, and each xf of cellXfs refers to
    // them by that number. The lists come before cellXfs in the part, so one pass is enough. An
    // entry is added even when it holds nothing of interest, since a gap would shift the numbers.
    std::vector<CellLook> fonts, fills, looks;
    QHash<int, QString> codes;
    QXmlStreamReader xml(bytes);
    QString list;  // the list being read: fonts, fills or cellXfs
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Leaving a list has to be noticed, because fonts, fills and xf elements also occur
        // elsewhere in the part, for instance in the differential formats and in cellStyleXfs.
        // Counting those would shift the numbers that cells refer to.
        if (token == QXmlStreamReader::EndElement && xml.name() == list) list.clear();
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("fonts") || name == QLatin1String("fills") || name == QLatin1String("cellXfs")) list = name.toString();
        else if (name == QLatin1String("numFmt"))
            codes.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                         xml.attributes().value(QLatin1String("formatCode")).toString());
        else if (list == QLatin1String("fonts") && name == QLatin1String("font")) fonts.emplace_back();
        else if (list == QLatin1String("fonts") && name == QLatin1String("b") && !fonts.empty()) fonts.back().bold = true;
        else if (list == QLatin1String("fonts") && name == QLatin1String("color") && !fonts.empty()) fonts.back().fore = RgbColor(xml.attributes());
        else if (list == QLatin1String("fills") && name == QLatin1String("fill")) fills.emplace_back();
        else if (list == QLatin1String("fills") && name == QLatin1String("fgColor") && !fills.empty()) fills.back().back = RgbColor(xml.attributes());
        else if (list == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
            // Follows an index attribute into a list. A missing attribute reads as 0, the first
            // entry; an index outside the list gives an empty look.
            const auto pick = [&xml](const std::vector<CellLook>& from, const char* key) {
                const int i = xml.attributes().value(QLatin1String(key)).toInt();
                return i >= 0 && i < int(from.size()) ? from[i] : CellLook{};
            };
            const CellLook font = pick(fonts, "fontId"), fill = pick(fills, "fillId");
            const int format = xml.attributes().value(QLatin1String("numFmtId")).toInt();
            // A code declared in the file goes before the built-in one for the same id.
            const QString code = codes.contains(format) ? codes.value(format) : BuiltInFormat(format);
            // The values follow the field order of CellLook up to date, so a field inserted there
            // has to be added here. Alignment keeps its defaults until the nested element, if
            // there is one, arrives.
            looks.push_back({font.bold, fill.back, font.fore, code, !code.isEmpty() && IsDateFormat(code)});
        } else if (list == QLatin1String("cellXfs") && name == QLatin1String("alignment") && !looks.empty()) {
            // This element sits inside its xf, so the look to complete is the one added last.
            const QXmlStreamAttributes a = xml.attributes();
            looks.back().align = AlignOf(a.value(QLatin1String("horizontal")));
            looks.back().middle = a.value(QLatin1String("vertical")) == QLatin1String("center");
            looks.back().wrap = a.value(QLatin1String("wrapText")) == QLatin1String("1") || a.value(QLatin1String("wrapText")) == QLatin1String("true");
        }
    }
    return looks;
}

// A block "B2:D3" (or one cell "B2") of a merge; nothing for any other text.
std::optional<Worksheet::Merge> ParseBlock(const QString& ref) {
    static const QRegularExpression block(QStringLiteral("^([A-Za-z]{1,3})(\\d{1,7})(?::([A-Za-z]{1,3})(\\d{1,7}))?$"));
    const QRegularExpressionMatch m = block.match(ref);
    if (!m.hasMatch()) return std::nullopt;
    // B2:D3 becomes rows 1 to 2 and columns 1 to 3; a lone B2 takes its first corner as its last.
    Worksheet::Merge merge{m.captured(2).toInt() - 1, ColumnIndex(m.captured(1)), 0, 0};
    merge.lastRow = m.captured(4).isEmpty() ? merge.firstRow : m.captured(4).toInt() - 1;
    merge.lastCol = m.captured(3).isEmpty() ? merge.firstCol : ColumnIndex(m.captured(3));
    // Row 0 would give -1 and is refused, as is a block whose corners are reversed. With the order
    // checked, testing the last corner against the limits covers the first one too.
    if (merge.firstRow < 0 || merge.lastRow >= kMaxRows || merge.lastCol >= kMaxColumns || merge.lastRow < merge.firstRow ||
        merge.lastCol < merge.firstCol)
        return std::nullopt;
    return merge;
}

// The file keeps margins in inches, the model in points.
constexpr double kPointsPerInch = 72.0;

void ReadMargins(const QXmlStreamAttributes& a, PageMargins& margins) {
    // A missing, unreadable or negative margin leaves the model's present value, so a sheet keeps
    // its default there. An inch value of 0.75 becomes 54 points.
    const auto read = [&a](const char* name, double& into) {
        bool ok = false;
        const double inches = a.value(QLatin1String(name)).toDouble(&ok);
        if (ok && inches >= 0) into = inches * kPointsPerInch;
    };
    read("header", margins.header);
    read("footer", margins.footer);
    read("top", margins.top);
    read("bottom", margins.bottom);
    read("left", margins.left);
    read("right", margins.right);
}

// The empty text, or why the sheet cannot be read.
QString ReadSheet(QIODevice* part, const QStringList& shared, const std::vector<CellLook>& looks, Worksheet& sheet) {
    // One forward pass over the part, filling the sheet as elements arrive. An error found midway
    // leaves the sheet partly filled, which is why ReadXlsx gives up the whole book on a non-empty
    // result.
    QXmlStreamReader xml(part);
    // Row and cell positions are optional in the file. One without a position follows its
    // predecessor, so both counters are kept up even when positions are given.
    int nextRow = 0;
    qint64 cells = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("col")) {
            const int first = xml.attributes().value(QLatin1String("min")).toInt() - 1;
            // The file's min and max count from 1 and include both ends: 3 and 5 are columns 2 to
            // 4. A range past the last column is cut there.
            const int last = std::min(xml.attributes().value(QLatin1String("max")).toInt() - 1, kMaxColumns - 1);
            const double width = xml.attributes().value(QLatin1String("width")).toDouble();
            // A range spanning more than 1024 columns is passed over, so a width set across the
            // rest of the sheet does not blow up the list; those columns keep the default width.
            if (first >= 0 && width > 0 && last - first < 1024) {
                // Columns skipped by the resize get 0, which SetColumns takes as no width set.
                if (int(sheet.colWidthsTwips.size()) <= last) sheet.colWidthsTwips.resize(last + 1);
                for (int c = first; c <= last; ++c) sheet.colWidthsTwips[c] = ColumnTwips(width);
            }
        }
        if (xml.name() == QLatin1String("pageMargins")) {
            ReadMargins(xml.attributes(), sheet.margins);
            continue;
        }
        if (xml.name() == QLatin1String("mergeCell")) {
            if (const auto merge = ParseBlock(xml.attributes().value(QLatin1String("ref")).toString())) sheet.merges.push_back(*merge);
            continue;
        }
        if (xml.name() == QLatin1String("row")) {
            const QString r = xml.attributes().value(QLatin1String("r")).toString();
            if (!r.isEmpty()) {
                const auto number = rowNumber(r);
                // The number comes from the file and may be of any length, so no more than 20
                // characters go into the message.
                if (!number) return beyondLimits(QStringLiteral("第 ") + r.left(20) + QStringLiteral(" 行"));
                nextRow = *number - 1;
            }
            // Needed besides the check above, because a row without a number may follow the last
            // row the format allows.
            if (nextRow >= kMaxRows) return beyondLimits(QStringLiteral("第 %1 行").arg(qlonglong(nextRow) + 1));
            if (const QStringView hidden = xml.attributes().value(QLatin1String("hidden")); hidden == QLatin1String("1") || hidden == QLatin1String("true"))
                sheet.hiddenRows.insert(nextRow);
            if (const double ht = xml.attributes().value(QLatin1String("ht")).toDouble(); ht > 0) {
                // As with columns, rows skipped by the resize get 0, meaning no height of their
                // own.
                if (int(sheet.rowHeightsTwips.size()) <= nextRow) sheet.rowHeightsTwips.resize(nextRow + 1);
                sheet.rowHeightsTwips[nextRow] = RowTwips(ht);
            }
            int nextCol = 0;
            // This loop stops at the end of the row, which works as long as each child is consumed
            // completely, hence the skip for anything but a cell.
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("c")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const QString ref = xml.attributes().value(QLatin1String("r")).toString();
                const QString type = xml.attributes().value(QLatin1String("t")).toString();
                const int style = xml.attributes().value(QLatin1String("s")).toInt();
                // Style 0, a missing style and a number beyond the list give the plain look.
                const CellLook look = style > 0 && style < int(looks.size()) ? looks[style] : CellLook{};
                const int col = ref.isEmpty() ? nextCol : ColumnIndex(ref);
                if (col >= kMaxColumns) return beyondLimits(ref.isEmpty() ? ColumnName(col) : ref.left(20));
                QString raw;
                bool has = false;
                // The value or inline text is kept and the rest skipped. For a formula cell that
                // means its stored result is read and the formula itself is not.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("v")) {
                        const std::optional<QString> text = ElementText(xml);
                        if (!text) return textTooLong();
                        raw = *text;
                        has = true;
                    } else if (xml.name() == QLatin1String("is")) {
                        const std::optional<QString> text = ReadStringItem(xml);
                        if (!text) return textTooLong();
                        raw = *text;
                        has = true;
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                nextCol = col + 1;
                // Comes after the loop over the children, so that the reader already stands at the
                // end of the cell when it is passed over.
                if (col < 0) continue;
                if (++cells > kMaxSheetCells) return tooManyCells(QStringLiteral("工作表的单元格"));
                // Before the test for a value, so that a blank cell with a colour or format keeps
                // its look.
                if (!look.Plain()) look.ApplyTo(sheet.At(nextRow, col));
                if (!has) continue;
                QVariant value;
                // A number beyond the shared list gives an empty text, as QStringList::value does
                // for a missing position.
                if (type == QLatin1String("s")) value = shared.value(raw.toInt());
                else if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("e"))
                    value = raw;
                else if (type == QLatin1String("b")) value = raw == QLatin1String("1");
                else {
                    // What is left is a number. With a date look, 45292 becomes 2024-01-01 and
                    // 45292.5 the same day at noon; without one it stays a double. Text that does
                    // not parse as a number is kept as text.
                    bool ok = false;
                    const double d = raw.toDouble(&ok);
                    // A number shown as a date is a date: its serial number means nothing to a shop.
                    value = !ok ? QVariant(raw) : look.date && d >= 0 && d < 2958466 ? SerialDate(d) : QVariant(d);
                }
                sheet.At(nextRow, col).value = value;
            }
            ++nextRow;
        }
    }
    // A part that breaks off early is no error here; the rows read up to that point stand. A
    // stream cut short on purpose is told apart by ReadXlsx, which asks it for its reason.
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return QStringLiteral("工作表无法读取：") + xml.errorString();
    return {};
}

// The sheets of the workbook part in their order, with the part each one lives in.
std::vector<std::pair<QString, QString>> SheetParts(const QByteArray& workbook, const QByteArray& rels) {
    // Maps relationship ids to part names, since the workbook names its sheets by id and the rels
    // part says where each one lives.
    QHash<QString, QString> targets;
    QXmlStreamReader r(rels);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("Relationship")) {
            // A target with a leading slash counts from the package root, any other from the
            // folder of the workbook part: worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml.
            QString target = r.attributes().value(QLatin1String("Target")).toString();
            if (target.startsWith(u'/')) target = target.mid(1);
            else target.prepend(QStringLiteral("xl/"));
            targets.insert(r.attributes().value(QLatin1String("Id")).toString(), target);
        }
    std::vector<std::pair<QString, QString>> sheets;
    QXmlStreamReader w(workbook);
    while (!w.atEnd())
        if (w.readNext() == QXmlStreamReader::StartElement && w.name() == QLatin1String("sheet")) {
            QString id;
            // The id attribute carries a namespace prefix, so it is found by its local name,
            // whatever the prefix is.
            for (const auto& a : w.attributes())
                if (a.name() == QLatin1String("id")) id = a.value().toString();
            sheets.emplace_back(w.attributes().value(QLatin1String("name")).toString(), targets.value(id));
        }
    return sheets;
}

// The shapes of the drawing part a sheet part refers to; none when it refers to none.
std::vector<Shape> SheetShapes(ZipPackage& zip, const QString& sheetPart) {
    // The relations of a part sit in a _rels folder beside it: xl/worksheets/sheet1.xml has
    // xl/worksheets/_rels/sheet1.xml.rels.
    const QFileInfo part(sheetPart);
    const QString folder = part.path();
    const PartRead rels = zip.Part(folder + QStringLiteral("/_rels/") + part.fileName() + QStringLiteral(".rels"));
    if (!rels.bytes) return {};
    QXmlStreamReader xml(*rels.bytes);
    // The slash in the tested ending keeps out related types such as vmlDrawing. The first drawing
    // relation found is the one used.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship") &&
            xml.attributes().value(QLatin1String("Type")).endsWith(QLatin1String("/drawing"))) {
            const QString target = xml.attributes().value(QLatin1String("Target")).toString();
            // A relative target counts from the sheet's folder, so ../drawings/drawing1.xml is
            // cleaned to xl/drawings/drawing1.xml.
            const QString drawing = target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath(folder + u'/' + target);
            const PartRead bytes = zip.Part(drawing);
            // A drawing that cannot be read leaves the sheet without shapes and does not fail the
            // workbook.
            return bytes.bytes ? ReadDrawing(*bytes.bytes) : std::vector<Shape>{};
        }
    return {};
}

// The names of the workbook part that name a block of one of its sheets.
std::vector<DefinedName> DefinedNames(const QByteArray& workbook, const QStringList& sheets) {
    std::vector<DefinedName> names;
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("definedName")) {
            // Fetched before the element's text, because reading that moves the reader on and the
            // attributes are lost.
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            // Names starting with an underscore, such as the format's own _xlnm.Print_Area, are
            // left out, as are names for constants or formulas, which ParseReference does not
            // match.
            if (const auto n = ParseReference(name, xml.readElementText().trimmed(), sheets); n && !name.startsWith(u'_'))
                names.push_back(*n);
        }
    return names;
}

}  // namespace

namespace {

void WriteCell(lxw_worksheet* ws, int r, int c, const Cell& cell, Formats& formats) {
    // Null for a plain cell; for an empty one that decides below whether anything is written. An
    // empty cell with a look is written so that its fill or borders show.
    lxw_format* f = formats.Of(cell);
    const QMetaType::Type t = QMetaType::Type(cell.value.typeId());
    const bool number = t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double ||
                        t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::Float;
    // An invalid date is not written as a number, since it has no serial; it falls through to the
    // text branch.
    const bool date = (t == QMetaType::QDate && cell.value.toDate().isValid()) ||
                      (t == QMetaType::QDateTime && cell.value.toDateTime().isValid());
    if (number) worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), cell.value.toDouble(), f);
    else if (date) worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), DateSerial(cell.value), f);
    else if (!cell.value.toString().isEmpty() || f)
        worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), cell.value.toString().toUtf8().constData(), f);
}

void SetColumns(lxw_worksheet* ws, const std::vector<int>& widthsTwips) {
    // A width of 0 or less means none was set, and the column keeps the library's default.
    for (size_t c = 0; c < widthsTwips.size(); ++c)
        if (widthsTwips[c] > 0) worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), ColumnChars(widthsTwips[c]), nullptr);
}

void SetRows(lxw_worksheet* ws, const Worksheet& sheet) {
    // Gives -1 for a row without a height of its own, including rows past the end of the list, as
    // hidden rows may lie beyond it.
    const auto height = [&sheet](int r) {
        return r < int(sheet.rowHeightsTwips.size()) && sheet.rowHeightsTwips[r] > 0 ? RowPoints(sheet.rowHeightsTwips[r]) : -1.0;
    };
    // Hidden rows are left to the second loop, which sets height and hidden state in one call.
    for (size_t r = 0; r < sheet.rowHeightsTwips.size(); ++r)
        if (height(int(r)) > 0 && !sheet.hiddenRows.count(int(r))) worksheet_set_row(ws, lxw_row_t(r), height(int(r)), nullptr);
    for (int r : sheet.hiddenRows) {
        lxw_row_col_options hidden{};
        hidden.hidden = 1;
        // The call needs some height even when the row has none, so the library's default is
        // passed.
        worksheet_set_row_opt(ws, lxw_row_t(r), height(r) > 0 ? height(r) : LXW_DEF_ROW_HEIGHT, nullptr, &hidden);
    }
}

bool DefaultMargins(const PageMargins& m) {
    // Sheets that match are not patched and keep what the library wrote, so the defaults of
    // PageMargins have to agree with the library's. The tolerance allows for rounding in the
    // conversion between inches and points.
    const PageMargins d;
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    return same(m.header, d.header) && same(m.footer, d.footer) && same(m.top, d.top) && same(m.bottom, d.bottom) &&
           same(m.left, d.left) && same(m.right, d.right);
}

QByteArray MarginsXml(const PageMargins& m) {
    // Twelve digits hide the binary noise of the division, so 50.4 points are written as 0.7.
    // QByteArray::number uses a point whatever the locale.
    const auto inches = [](double points) { return QByteArray::number(points / kPointsPerInch, 'g', 12); };
    return "<pageMargins left=\"" + inches(m.left) + "\" right=\"" + inches(m.right) + "\" top=\"" + inches(m.top) +
           "\" bottom=\"" + inches(m.bottom) + "\" header=\"" + inches(m.header) + "\" footer=\"" + inches(m.footer) + "\"/>";
}

// Puts what the writer library does not write into its package: page
// margins other than its defaults (it cannot write a header or footer
// margin of 0) and the sheets' shapes as drawing parts.
bool AddSheetExtras(const QString& package, const std::vector<Worksheet>& sheets, QString* error) {
    const auto extra = [](const Worksheet& s) { return !s.shapes.empty() || !DefaultMargins(s.margins); };
    // With nothing to add, the package stays as the library wrote it and is not unpacked at all.
    if (std::none_of(sheets.begin(), sheets.end(), extra)) return true;
    ZipParts parts;
    {
        // The block ends the package object's life before WriteZip writes to the same path. By
        // then the contents of all parts are in memory.
        ZipPackage zip(package);
        for (const QString& name : zip.Names()) {
            PartRead part = zip.Part(name);
            if (!part.bytes) return Fail(error, part.refused.isEmpty() ? QStringLiteral("cannot read ") + name : part.refused);
            parts.emplace_back(name, std::move(*part.bytes));
        }
    }
    // The pointer leads into parts and is good only until the next emplace_back, which may move
    // the entries. Look a part up again after adding one.
    const auto find = [&parts](const QString& name) -> QByteArray* {
        for (auto& [n, bytes] : parts)
            if (n == name) return &bytes;
        return nullptr;
    };
    QByteArray* types = find(QStringLiteral("[Content_Types].xml"));
    if (!types) return Fail(error, QStringLiteral("the package has no content types"));
    static const QRegularExpression margins(QStringLiteral("<pageMargins[^>]*/>"));
    // Numbers the drawings apart from the sheets: if the first and third sheets have shapes, they
    // get drawing1 and drawing2.
    int drawings = 0;
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (!extra(sheets[i])) continue;
        // Relies on the library naming sheet parts by the order in which they were added, so the
        // list has to match that order.
        const QString sheetPart = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1);
        QByteArray* xml = find(sheetPart);
        if (!xml) return Fail(error, QStringLiteral("the package has no ") + sheetPart);
        QString text = QString::fromUtf8(*xml);
        text.replace(margins, QString::fromUtf8(MarginsXml(sheets[i].margins)));
        if (!sheets[i].shapes.empty()) {
            const QString drawing = QStringLiteral("drawing%1.xml").arg(++drawings);
            // Placed at the end because the format fixes the order of these elements and a drawing
            // comes after the page margins. The id has to equal the one in the relation below.
            text.replace(QStringLiteral("</worksheet>"), QStringLiteral("<drawing r:id=\"rIdShapes\"/></worksheet>"));
            const QByteArray relation = "<Relationship Id=\"rIdShapes\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                        "relationships/drawing\" Target=\"../drawings/" + drawing.toUtf8() + "\"/>";
            const QString relsPart = QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(i + 1);
            // A sheet has a relations part just when the library needed one for something else;
            // then the relation joins it, otherwise a new part is made.
            if (QByteArray* rels = find(relsPart)) rels->replace("</Relationships>", relation + "</Relationships>");
            else
                parts.emplace_back(relsPart, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"http://"
                                             "schemas.openxmlformats.org/package/2006/relationships\">" + relation + "</Relationships>");
            parts.emplace_back(QStringLiteral("xl/drawings/") + drawing, DrawingXml(sheets[i]));
            // Looked up again, as adding parts above may have moved the entry. Each drawing needs
            // its content type declared here for the package to be valid.
            types = find(QStringLiteral("[Content_Types].xml"));
            types->replace("</Types>", "<Override PartName=\"/xl/drawings/" + drawing.toUtf8() +
                                           "\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/></Types>");
        }
        *find(sheetPart) = text.toUtf8();
    }
    return WriteZip(package, parts, error);
}

// The file beside the target that the writer fills, renamed over it once whole.
QString TempFileFor(const QString& file) {
    // Staying in the target's folder keeps the final rename within one file system. For
    // report.xlsx the name is .~report.xlsx.
    const QFileInfo info(file);
    return info.absoluteDir().filePath(QStringLiteral(".~") + info.fileName());
}

// Closes the writer's workbook, adds the sheets' extras (AddSheetExtras)
// and puts its file in place of the target.
bool Finish(lxw_workbook* wb, const QString& temp, const QString& file, QString* error, const std::vector<Worksheet>& sheets = {}) {
    // Frees the workbook whatever it returns, so wb and any formats made from it must not be
    // touched from here on.
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(temp);
        return Fail(error, QString::fromUtf8(lxw_strerror(rc)));
    }
    // Works on the temporary file, so a failure up to this point leaves the existing target as it
    // was.
    if (!AddSheetExtras(temp, sheets, error)) {
        QFile::remove(temp);
        return false;
    }
    // QFile::rename does not replace an existing file, so the old one has to go first.
    QFile::remove(file);
    if (!QFile::rename(temp, file)) {
        QFile::remove(temp);
        return Fail(error, QStringLiteral("cannot replace ") + file);
    }
    return true;
}

}  // namespace

// What the stream keeps between calls. A null wb means that creation failed or Close has run; ws
// and the formats belong to wb and live no longer than it.
struct XlsxSheetStream::Book {
    QString file, temp;
    lxw_workbook* wb = nullptr;
    lxw_worksheet* ws = nullptr;
    std::unique_ptr<Formats> formats;
};

XlsxSheetStream::XlsxSheetStream(const QString& file, const std::vector<int>& colWidthsTwips, int frozenRows)
    : book_(std::make_unique<Book>()) {
    book_->file = file;
    book_->temp = TempFileFor(file);
    lxw_workbook_options options{};
    // The library then holds one row at a time and writes earlier ones out, which keeps memory
    // flat for long sheets. In return, rows have to be written in ascending order.
    options.constant_memory = LXW_TRUE;
    book_->wb = workbook_new_opt(QFile::encodeName(book_->temp).constData(), &options);
    // A constructor cannot return the failure, so it shows in wb and ws staying null: WriteRow
    // then does nothing and Close reports it.
    if (!book_->wb) return;
    book_->formats = std::make_unique<Formats>(book_->wb);
    book_->ws = workbook_add_worksheet(book_->wb, "Sheet1");
    SetColumns(book_->ws, colWidthsTwips);
    if (frozenRows > 0) worksheet_freeze_panes(book_->ws, lxw_row_t(frozenRows), 0);
}

// Without a Close the stream is abandoned: the workbook is closed to free it, its temporary file
// is removed, and the target is left alone.
XlsxSheetStream::~XlsxSheetStream() {
    if (!book_->wb) return;
    workbook_close(book_->wb);
    QFile::remove(book_->temp);
}

void XlsxSheetStream::WriteRow(int r, const std::vector<Cell>& cells) {
    // Rows have to come before Close, which ends the workbook that ws belongs to.
    if (!book_->ws) return;
    for (size_t c = 0; c < cells.size(); ++c) WriteCell(book_->ws, r, int(c), cells[c], *book_->formats);
}

bool XlsxSheetStream::Close(QString* error) {
    if (!book_->wb) return Fail(error, QStringLiteral("cannot create ") + book_->file);
    // Clearing wb first keeps the destructor from closing the workbook a second time, whether or
    // not Finish succeeds.
    lxw_workbook* wb = std::exchange(book_->wb, nullptr);
    return Finish(wb, book_->temp, book_->file, error);
}

bool WriteXlsx(const QString& file, const Workbook& book, QString* error) {
    const QString temp = TempFileFor(file);
    lxw_workbook* wb = workbook_new(QFile::encodeName(temp).constData());
    if (!wb) return Fail(error, QStringLiteral("cannot create ") + file);
    Formats formats(wb);
    // A copy, so that an empty book can be given the one sheet a workbook needs at least. The same
    // list goes to Finish, which keeps its positions in step with the sheet parts.
    std::vector<Worksheet> sheets = book.sheets;
    if (sheets.empty()) sheets.push_back({});
    QStringList used;
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Names have to differ regardless of case. A second Data becomes Data2; the cut to 28
        // characters leaves room for the number within the limit of 31.
        QString name = SafeSheetName(sheets[i].name, int(i));
        while (used.contains(name, Qt::CaseInsensitive)) name = SafeSheetName(name.left(28) + QString::number(i + 1), int(i));
        used << name;
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.toUtf8().constData());
        const Worksheet& sheet = sheets[i];
        SetColumns(ws, sheet.colWidthsTwips);
        SetRows(ws, sheet);
        if (sheet.frozenRows > 0) worksheet_freeze_panes(ws, lxw_row_t(sheet.frozenRows), 0);
        // A merge goes first: its first cell is written again below with its value.
        for (const Worksheet::Merge& m : sheet.merges) {
            // Reversed blocks and blocks of a single cell are skipped, as the library merges two
            // cells or more.
            if (m.lastRow < m.firstRow || m.lastCol < m.firstCol || (m.lastRow == m.firstRow && m.lastCol == m.firstCol)) continue;
            // The first cell's look is given to the whole block, so that fill and borders cover it
            // and not just its corner. A merge below the last stored row gets a plain one.
            const Cell& first = m.firstRow < int(sheet.rows.size()) ? sheet.rows[m.firstRow][m.firstCol] : Cell{};
            worksheet_merge_range(ws, lxw_row_t(m.firstRow), lxw_col_t(m.firstCol), lxw_row_t(m.lastRow), lxw_col_t(m.lastCol), "",
                                  formats.Of(first));
        }
        for (size_t r = 0; r < sheet.rows.size(); ++r)
            for (const auto& [c, cell] : sheet.rows[r].Cells()) WriteCell(ws, int(r), c, cell, formats);
    }
    // A name the format refuses (blanks, a cell address) is left out.
    for (const DefinedName& n : book.names)
        if (n.sheet >= 0 && n.sheet < int(used.size()))
            workbook_define_name(wb, n.name.toUtf8().constData(), (u'=' + NameReference(used[n.sheet], n)).toUtf8().constData());
    return Finish(wb, temp, file, error, sheets);
}

std::optional<Workbook> ReadXlsx(const QString& file, QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<Workbook> {
        if (error) *error = why;
        return std::nullopt;
    };
    ZipPackage zip(file);
    if (!zip.IsOpen()) return fail(QStringLiteral("不是 Excel 工作簿（.xlsx）"));
    const PartRead workbook = zip.Part(QStringLiteral("xl/workbook.xml"));
    const PartRead rels = zip.Part(QStringLiteral("xl/_rels/workbook.xml.rels"));
    const PartRead styles = zip.Part(QStringLiteral("xl/styles.xml"));
    // A part may be missing or refused, and the two differ: missing styles just mean plain looks,
    // while a refused part fails the read with its reason.
    for (const PartRead* part : {&workbook, &rels, &styles})
        if (!part->refused.isEmpty()) return fail(part->refused);
    if (!workbook.bytes || !rels.bytes) return fail(QStringLiteral("工作簿中缺少工作表目录"));
    // The parts that grow with the sheet are read as they inflate.
    QStringList strings;
    {
        // Read before the sheets, whose cells refer to these texts by position. A missing part
        // gives a null stream, which SharedStrings accepts.
        const auto shared = zip.OpenStream(QStringLiteral("xl/sharedStrings.xml"));
        const QString why = SharedStrings(shared.get(), strings);
        if (!why.isEmpty() || (shared && !shared->Refused().isEmpty())) return fail(why.isEmpty() ? shared->Refused() : why);
    }
    const std::vector<CellLook> looks = CellLooks(styles.bytes.value_or(QByteArray()));
    Workbook book;
    for (const auto& [name, part] : SheetParts(*workbook.bytes, *rels.bytes)) {
        Worksheet& sheet = book.AddSheet(name);
        {
            const auto stream = zip.OpenStream(part);
            // A sheet whose part is missing stays in the book, empty, so that the positions used
            // by the defined names still fit.
            if (!stream) continue;
            QString why = ReadSheet(stream.get(), strings, looks, sheet);
            // Asked after reading, and put before the parser's own message: a stream that stops on
            // a refusal looks to the parser like a broken or shortened part.
            if (!stream->Refused().isEmpty()) why = stream->Refused();
            if (!why.isEmpty()) return fail(name + QStringLiteral("：") + why);
        }
        // Done once the sheet's stream has gone out of scope, as this opens further parts of the
        // same package.
        sheet.shapes = SheetShapes(zip, part);
    }
    // Taken from the finished book, so that a position found by ParseReference is the sheet's
    // index in the model.
    QStringList sheetNames;
    for (const Worksheet& sheet : book.sheets) sheetNames << sheet.name;
    book.names = DefinedNames(*workbook.bytes, sheetNames);
    return book;
}

}  // namespace Office
