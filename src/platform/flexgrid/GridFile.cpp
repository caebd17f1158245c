/*
 * Comma-separated text passes through here in both directions, and two replaceable hooks for
 * workbooks are kept beside it. Writing goes field by field into a UTF-8 buffer that is handed to
 * the file at row ends, and success is known only once Commit returns true. Reading decodes the
 * file in pieces and feeds them to a state machine that checks the bounds as each cell grows,
 * starting over in a second encoding if the bytes are not UTF-8. ReadsAsFormula decides where the
 * writer puts an apostrophe, and ReadCsv takes it off again.
 */
#include "platform/flexgrid/GridFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Flex {

namespace {
// A static inside the function is built at first use, so a hook can be installed even while other
// static objects are still being set up.
WorkbookWriter& Writer() {
    static WorkbookWriter writer;
    return writer;
}
WorkbookReader& Reader() {
    static WorkbookReader reader;
    return reader;
}
}  // namespace

void SetWorkbookWriter(WorkbookWriter writer) { Writer() = std::move(writer); }
void SetWorkbookReader(WorkbookReader reader) { Reader() = std::move(reader); }
// Until a hook is installed the function returned is empty, and calling an empty std::function
// throws, so test it first.
const WorkbookWriter& CurrentWorkbookWriter() { return Writer(); }
const WorkbookReader& CurrentWorkbookReader() { return Reader(); }

namespace {

bool formulaLead(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

bool plainNumber(const QString& text) {
    // "-12.5", ".5" and "+1e3" match; "-A1", "-1,000" and a lone "-" do not.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(text).hasMatch();
}

}  // namespace

// "-5" is a number in an ordinary column but counts as a formula in a text column, and "=1" counts
// as one in both. The empty test comes first because front() needs a character.
bool ReadsAsFormula(const QString& text, bool isText) {
    return !text.isEmpty() && formulaLead(text.front()) && (isText || !plainNumber(text));
}

namespace {

// A field as a spreadsheet program reads it back: a formula-like text
// marked with an apostrophe, a field with a comma, a quote, a line break or
// blanks at either end quoted, inner quotes doubled.
bool needsQuotes(QStringView f) {
    if (f.isEmpty()) return false;
    if (f.front().isSpace() || f.back().isSpace()) return true;
    for (const QChar c : f)
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') return true;
    return false;
}

QString csvField(const QString& text, bool isText) {
    // The apostrophe goes in before the quoting test, so that it ends up inside the quotes: =A1,B1
    // becomes "'=A1,B1".
    const QString f = ReadsAsFormula(text, isText) ? u'\'' + text : text;
    if (!needsQuotes(f)) return f;
    QString q = f;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The buffer size, in bytes, at which CsvWriter passes its rows on to the file.
constexpr qsizetype kCsvPiece = 1 << 20;

}  // namespace

QString CsvLine(const QStringList& fields, const std::vector<bool>& textColumns) {
    QStringList out;
    out.reserve(fields.size());
    // A column beyond the end of textColumns counts as not text.
    for (qsizetype i = 0; i < fields.size(); ++i)
        out << csvField(fields[i], size_t(i) < textColumns.size() && textColumns[size_t(i)]);
    return out.join(QLatin1Char(','));
}

// QSaveFile writes to a temporary file and puts it in place of the target at commit. A failed open
// or write is remembered here, because Field and EndRow return nothing.
struct CsvWriter::File {
    explicit File(const QString& name) : out(name) { open = out.open(QIODevice::WriteOnly); }
    QSaveFile out;
    bool open = false;
    bool failed = false;
};

CsvWriter::CsvWriter(const QString& file, std::vector<bool> textColumns)
    : file_(std::make_unique<File>(file)), textColumns_(std::move(textColumns)), encoder_(QStringEncoder::Utf8) {
    buffer_.reserve(kCsvPiece + 4096);
    // The mark waits in the buffer like any other bytes, so it precedes the first field and is
    // written even when there are no rows.
    buffer_ += "\xEF\xBB\xBF";
}

// Defined here, where File is complete, as unique_ptr needs to delete it. Without a Commit,
// QSaveFile drops what was written and the old file stays.
CsvWriter::~CsvWriter() = default;

void CsvWriter::Field(const QString& text) {
    if (field_ > 0) buffer_ += ',';
    // field_ is still the index of this field here; it must be read before the increment below.
    const bool isText = field_ < textColumns_.size() && textColumns_[field_];
    ++field_;
    // Most fields go as they are, encoded straight into the piece.
    if (!ReadsAsFormula(text, isText) && !needsQuotes(text)) append(text);
    else append(csvField(text, isText));
}

// Encodes straight into the buffer: it is grown by the most the text can need, filled, then cut
// back to where the encoder stopped.
void CsvWriter::append(QStringView text) {
    const qsizetype at = buffer_.size();
    buffer_.resize(at + encoder_.requiredSpace(text.size()));
    char* end = encoder_.appendToBuffer(buffer_.data() + at, text);
    buffer_.resize(end - buffer_.constData());
}

void CsvWriter::EndRow() {
    buffer_ += "\r\n";
    field_ = 0;
    // The buffer is emptied only between rows, so one long row can take it past kCsvPiece.
    if (buffer_.size() >= kCsvPiece) flush();
}

void CsvWriter::flush() {
    // After one failed write the later pieces are dropped but still cleared, so memory stays
    // bounded, and Commit reports the failure.
    if (file_->open && !file_->failed && file_->out.write(buffer_) != buffer_.size()) file_->failed = true;
    buffer_.clear();
}

bool CsvWriter::Commit() {
    flush();
    // The order matters: after a failed open or write commit() is not reached, and the old file is
    // not replaced.
    return file_->open && !file_->failed && file_->out.commit();
}

bool WriteCsv(const QString& file, const std::vector<QStringList>& rows, const std::vector<bool>& textColumns) {
    CsvWriter out(file, textColumns);
    for (const QStringList& row : rows) {
        for (const QString& field : row) out.Field(field);
        out.EndRow();
    }
    return out.Commit();
}

std::vector<QStringList> ParseCsv(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // Tells a record that has begun from the end of the text: "a\n" gives one record, not two,
    // while a lone pair of quotes gives a record with one empty field.
    bool any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                // Two quotes within a quoted field stand for one, and the second is skipped:
                // "a""b" reads as a"b.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += ch;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += ch;
            }
            continue;
        }
        if (ch == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (ch == QLatin1Char(',')) {
            row << field;
            field.clear();
            any = true;
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            any = false;
        } else {
            field += ch;
            any = true;
        }
    }
    // The last record may lack a line break. After "a," the row already holds one field, so an
    // empty second one is added.
    if (any || !field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows.push_back(row);
    }
    return rows;
}

QString FileTooLarge(const ReadBounds& bounds) {
    return QStringLiteral("文件超过 %1 MB，不能导入，请分成几个文件").arg(bounds.fileBytes / (1024 * 1024));
}

// row counts records, not lines of the file: a record with line breaks in its quoted fields counts
// once.
QString RecordTooLong(size_t row, const ReadBounds& bounds) {
    return QStringLiteral("第%1行超过 %2 个字符，不能导入（可能缺少配对的引号）").arg(row).arg(bounds.recordChars);
}

QString CellTooLong(size_t row, qsizetype col, const ReadBounds& bounds) {
    return QStringLiteral("第%1行第%2列超过 %3 个字符，不能导入").arg(row).arg(col).arg(bounds.cellChars);
}

QString TooManyRows(const ReadBounds& bounds) {
    return QStringLiteral("超过 %1 行，不能导入，请分成几个文件").arg(bounds.rows);
}

QString CellHoldsNul(size_t row, qsizetype col) {
    return QStringLiteral("第%1行第%2列含有空字符(NUL)，不能导入").arg(row).arg(col);
}

namespace {

// The comma-separated records of a text fed piece by piece, as ParseCsv
// reads a whole one, each record and cell checked as it grows.
class CsvStream {
public:
    explicit CsvStream(const ReadBounds& bounds) : bounds_(bounds) {}

    // A piece may end anywhere, even between two quotes or between CR and LF, since what the next
    // character depends on is kept in members. After false, Error() holds the reason.
    bool Feed(QStringView text) {
        for (const QChar ch : text)
            if (!take(ch)) return false;
        return true;
    }
    bool Finish() {
        if (afterQuote_) {
            afterQuote_ = false;
            quoted_ = false;
        }
        if (any_ || !field_.isEmpty() || !row_.isEmpty()) return endRecord();
        return true;
    }
    std::vector<QStringList>& Rows() { return rows_; }
    const QString& Error() const { return error_; }

private:
    bool fail(const QString& why) {
        error_ = why;
        return false;
    }
    bool append(QChar ch) {
        if (ch.isNull()) return fail(CellHoldsNul(rows_.size() + 1, row_.size() + 1));
        // Counted before the test, so a record of exactly recordChars passes. The test below runs
        // before the character is added, so a cell may likewise reach exactly cellChars.
        if (++recordChars_ > bounds_.recordChars) return fail(RecordTooLong(rows_.size() + 1, bounds_));
        if (field_.size() >= bounds_.cellChars) return fail(CellTooLong(rows_.size() + 1, row_.size() + 1, bounds_));
        field_ += ch;
        return true;
    }
    bool endField() {
        row_ << field_;
        field_.clear();
        return true;
    }
    bool endRecord() {
        endField();
        // With a bound of 2, three records fit (the names and two rows), and the fourth finds
        // three stored and is refused.
        if (rows_.size() > bounds_.rows) return fail(TooManyRows(bounds_));  // the column names and the rows
        rows_.push_back(std::move(row_));
        row_.clear();
        any_ = false;
        recordChars_ = 0;
        return true;
    }
    bool take(QChar ch) {
        // The LF of a CRLF is swallowed here, even when it opens the next piece. The flag is set
        // only outside quotes, so a quoted field keeps both characters.
        if (afterCr_) {
            afterCr_ = false;
            if (ch == u'\n') return true;
        }
        // A quote inside a quoted field is only understood by what follows. A second quote is a
        // literal one; with anything else the quoting has ended, and that character goes on to the
        // tests below, so the comma in "a",b still separates.
        if (afterQuote_) {
            afterQuote_ = false;
            if (ch == u'"') return append(ch);
            quoted_ = false;
        }
        if (quoted_) {
            if (ch == u'"') {
                afterQuote_ = true;
                return true;
            }
            return append(ch);
        }
        if (ch == u'"') {
            quoted_ = any_ = true;
            return true;
        }
        if (ch == u',') {
            any_ = true;
            ++recordChars_;
            return endField();
        }
        if (ch == u'\r' || ch == u'\n') {
            afterCr_ = ch == u'\r';
            return endRecord();
        }
        any_ = true;
        return append(ch);
    }

    // A reference, so the bounds must outlive the stream.
    const ReadBounds& bounds_;
    std::vector<QStringList> rows_;
    QStringList row_;
    QString field_, error_;
    qsizetype recordChars_ = 0;
    bool quoted_ = false, afterQuote_ = false, afterCr_ = false, any_ = false;
};

// NotThisEncoding lets ReadCsv try the next encoding; Refused comes with a reason and ends the
// import.
enum class Decoded { Read, NotThisEncoding, Refused };

// The records of the file in one encoding, read in pieces from its start.
Decoded readIn(QFile& in, QStringDecoder decoder, const ReadBounds& bounds, std::vector<QStringList>& rows,
               QString& error) {
    constexpr qint64 kPiece = 256 * 1024;
    // The second attempt gets the same open file, which the first has left part way through.
    in.seek(0);
    bool first = true;
    CsvStream stream(bounds);
    while (!in.atEnd()) {
        QByteArray bytes = in.read(kPiece);
        if (bytes.isEmpty()) break;
        if (first && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        first = false;
        // One decoder serves all pieces and remembers a character cut at a piece's end. Storing
        // the result as a QString makes the decoding happen, so hasError() must be asked after it.
        const QString text = decoder.decode(bytes);
        if (decoder.hasError()) return Decoded::NotThisEncoding;
        if (!stream.Feed(text)) {
            error = stream.Error();
            return Decoded::Refused;
        }
    }
    if (!stream.Finish()) {
        error = stream.Error();
        return Decoded::Refused;
    }
    // Handed over only on success; the records of an abandoned attempt go with its stream.
    rows = std::move(stream.Rows());
    return Decoded::Read;
}

}  // namespace

std::optional<std::vector<QStringList>> ReadCsv(const QString& file, QString* error, const ReadBounds& bounds) {
    const auto refuse = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    // Only a regular file: a pipe or a device would never end.
    if (QFileInfo(file).exists() && !QFileInfo(file).isFile()) return refuse(QStringLiteral("不是普通文件"));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return refuse(QStringLiteral("文件无法打开"));
    if (in.size() > bounds.fileBytes) return refuse(FileTooLarge(bounds));
    std::vector<QStringList> rows;
    QString why;
    // UTF-8 is tried first because its strict byte patterns seldom fit Chinese text in another
    // encoding.
    Decoded read = readIn(in, QStringDecoder(QStringDecoder::Utf8), bounds, rows, why);
    if (read == Decoded::NotThisEncoding) {
        QStringDecoder gb("GB18030");
        // The name is known only where Qt has a converter for it; otherwise the system's encoding
        // is used.
        read = readIn(in, gb.isValid() ? std::move(gb) : QStringDecoder(QStringDecoder::System), bounds, rows, why);
    }
    if (read != Decoded::Read) return refuse(why.isEmpty() ? QStringLiteral("文件无法读取") : why);
    // An apostrophe goes only if a formula lead follows: '=A1 becomes =A1, while 'abc stays as it
    // is.
    for (QStringList& row : rows)
        for (QString& field : row)
            if (field.size() > 1 && field.front() == u'\'' && formulaLead(field[1])) field.remove(0, 1);
    return rows;
}

}  // namespace Flex
