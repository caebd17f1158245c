#include "platform/flexgrid/GridFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace Flex {

namespace {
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
const WorkbookWriter& CurrentWorkbookWriter() { return Writer(); }
const WorkbookReader& CurrentWorkbookReader() { return Reader(); }

namespace {

bool formulaLead(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

bool plainNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(text).hasMatch();
}

}  // namespace

bool ReadsAsFormula(const QString& text, bool isText) {
    return !text.isEmpty() && formulaLead(text.front()) && (isText || !plainNumber(text));
}

QString CsvLine(const QStringList& fields, const std::vector<bool>& textColumns) {
    QStringList out;
    out.reserve(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const bool isText = size_t(i) < textColumns.size() && textColumns[size_t(i)];
        const QString f = ReadsAsFormula(fields[i], isText) ? u'\'' + fields[i] : fields[i];
        const bool quote = f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) ||
                           f.contains(QLatin1Char('\n')) || f.contains(QLatin1Char('\r')) ||
                           (!f.isEmpty() && (f.front().isSpace() || f.back().isSpace()));
        if (quote) {
            QString q = f;
            q.replace(QLatin1String("\""), QLatin1String("\"\""));
            out << QLatin1Char('"') + q + QLatin1Char('"');
        } else {
            out << f;
        }
    }
    return out.join(QLatin1Char(','));
}

bool WriteCsv(const QString& file, const std::vector<QStringList>& rows, const std::vector<bool>& textColumns) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& row : rows) {
        bytes += CsvLine(row, textColumns).toUtf8();
        bytes += "\r\n";
    }
    return out.write(bytes) == bytes.size() && out.commit();
}

std::vector<QStringList> ParseCsv(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == QLatin1Char('"')) {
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
    if (any || !field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows.push_back(row);
    }
    return rows;
}

std::optional<std::vector<QStringList>> ReadCsv(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = in.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder gb("GB18030");
        if (gb.isValid()) {
            text = gb.decode(bytes);
        } else {
            text = QString::fromLocal8Bit(bytes);
        }
    }
    std::vector<QStringList> rows = ParseCsv(text);
    for (QStringList& row : rows)
        for (QString& field : row)
            if (field.size() > 1 && field.front() == u'\'' && formulaLead(field[1])) field.remove(0, 1);
    return rows;
}

}  // namespace Flex
