#include "platform/office/XlsFormulas.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

// An .xls file is a compound document: sectors chained by an allocation
// table, a directory of streams, small streams kept in a mini stream with
// its own table. The "Workbook" stream is a list of BIFF8 records: the
// workbook's globals name each sheet and where its records start; a sheet's
// FORMULA records carry each formula's result, a text result following in
// a STRING record.
namespace Office {
namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kNoSector = 0xFFFFFFFF;

quint16 u16(const QByteArray& b, qsizetype at) {
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}
quint32 u32(const QByteArray& b, qsizetype at) {
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : kNoSector;
}

class CompoundFile {
public:
    explicit CompoundFile(QByteArray bytes) : bytes_(std::move(bytes)) {}

    bool Open() {
        static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (bytes_.size() < 512 || std::memcmp(bytes_.constData(), kSignature, 8) != 0) return false;
        const int shift = u16(bytes_, 0x1E), miniShift = u16(bytes_, 0x20);
        if (shift < 9 || shift > 12 || miniShift < 6 || miniShift >= shift) return false;
        sector_ = qsizetype(1) << shift;
        mini_ = qsizetype(1) << miniShift;
        cutoff_ = u32(bytes_, 0x38);
        // The allocation table's own sectors: 109 in the header, the rest in
        // a chain of their own. No sector of the file serves twice, so no
        // table outgrows the file.
        const qsizetype sectors = bytes_.size() / sector_ - 1;
        std::vector<bool> used(size_t(sectors), false);
        const auto takeUp = [&](quint32 s) {
            if (qsizetype(s) >= sectors || used[s]) return false;
            used[s] = true;
            return true;
        };
        std::vector<quint32> tableSectors;
        for (int i = 0; i < 109; ++i) tableSectors.push_back(u32(bytes_, 0x4C + 4 * i));
        for (quint32 more = u32(bytes_, 0x44); more < kEndOfChain - 4;) {
            if (!takeUp(more)) return false;
            const QByteArray s = Sector(more);
            for (qsizetype i = 0; i + 4 < sector_; i += 4) tableSectors.push_back(u32(s, i));
            more = u32(s, sector_ - 4);
        }
        for (quint32 s : tableSectors) {
            if (s >= kEndOfChain - 4) continue;
            if (!takeUp(s)) return false;
            const QByteArray part = Sector(s);
            for (qsizetype i = 0; i < sector_; i += 4) fat_.push_back(u32(part, i));
        }
        const auto directory = Chain(u32(bytes_, 0x30), fat_, false);
        if (!directory || directory->size() < 128) return false;
        directory_ = *directory;
        // The root entry holds the mini stream; its table is a chain of the big table.
        const auto miniStream = Chain(u32(directory_, 0x74), fat_, false);
        const auto miniTable = Chain(u32(bytes_, 0x3C), fat_, false);
        if (!miniStream || !miniTable) return false;
        miniStream_ = *miniStream;
        for (qsizetype i = 0; i + 4 <= miniTable->size(); i += 4) miniFat_.push_back(u32(*miniTable, i));
        return true;
    }

    // The stream of the name, or nothing.
    std::optional<QByteArray> Stream(const QString& name) const {
        for (qsizetype at = 0; at + 128 <= directory_.size(); at += 128) {
            const int length = std::min<int>(u16(directory_, at + 0x40), 64);
            if (directory_[at + 0x42] != 2 || length < 2) continue;
            const QString entry = QString::fromUtf16(reinterpret_cast<const char16_t*>(directory_.constData() + at), length / 2 - 1);
            if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
            const quint32 size = u32(directory_, at + 0x78);
            std::optional<QByteArray> bytes = size < cutoff_ ? Chain(u32(directory_, at + 0x74), miniFat_, true)
                                                             : Chain(u32(directory_, at + 0x74), fat_, false);
            if (!bytes || bytes->size() < qsizetype(size)) return std::nullopt;
            bytes->truncate(size);
            return bytes;
        }
        return std::nullopt;
    }

private:
    QByteArray Sector(quint32 n) const {
        const qsizetype at = (qsizetype(n) + 1) * sector_;
        return at + sector_ <= bytes_.size() ? bytes_.mid(at, sector_) : QByteArray();
    }
    // The sectors of a chain one after the other, up to its end (or a
    // sector past the file's end); nothing when the chain comes back to a
    // sector it passed, as only a damaged (or crafted) table makes it.
    std::optional<QByteArray> Chain(quint32 first, const std::vector<quint32>& table, bool mini) const {
        QByteArray out;
        const qsizetype unit = mini ? mini_ : sector_;
        const QByteArray& from = mini ? miniStream_ : bytes_;
        std::vector<bool> passed(table.size(), false);
        for (quint32 s = first; s < table.size(); s = table[s]) {
            if (passed[s]) return std::nullopt;
            passed[s] = true;
            const qsizetype at = mini ? qsizetype(s) * mini_ : (qsizetype(s) + 1) * sector_;
            if (at + unit > from.size()) break;
            out.append(from.constData() + at, unit);
        }
        return out;
    }

    QByteArray bytes_;
    qsizetype sector_ = 512, mini_ = 64;
    quint32 cutoff_ = 4096;
    std::vector<quint32> fat_, miniFat_;
    QByteArray directory_, miniStream_;
};

// The BIFF8 records of interest.
constexpr quint16 kBof = 0x0809, kEof = 0x000A, kBoundSheet = 0x0085, kFormula = 0x0006, kString = 0x0207;

struct Record {
    quint16 type = 0;
    QByteArray data;
};

// The record at at, moving at past it; nothing at the stream's end.
std::optional<Record> nextRecord(const QByteArray& stream, qsizetype& at) {
    if (at + 4 > stream.size()) return std::nullopt;
    const quint16 type = u16(stream, at), length = u16(stream, at + 2);
    if (at + 4 + length > stream.size()) return std::nullopt;
    Record r{type, stream.mid(at + 4, length)};
    at += 4 + length;
    return r;
}

// A text as BIFF8 writes it after its length: a flag byte, then 8-bit or 16-bit characters.
QString biffText(const QByteArray& data, qsizetype at, int chars) {
    const bool wide = at < data.size() && (data[at] & 1);
    at += 1;
    if (wide) {
        chars = int(std::min<qsizetype>(chars, (data.size() - at) / 2));
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData() + at), chars);
    }
    chars = int(std::min<qsizetype>(chars, data.size() - at));
    return QString::fromLatin1(data.constData() + at, chars);
}

QString errorText(int code) {
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

// The results of the sheet whose records start at at; budget counts down
// the records the workbook's sheets may pass in all (as many as the stream
// holds): sheets a crafted file starts over the same records would read
// them again each. Nothing once it is spent.
std::optional<std::vector<FormulaResult>> sheetResults(const QByteArray& stream, qsizetype at, qsizetype& budget) {
    std::vector<FormulaResult> results;
    bool textPending = false;
    while (const auto r = nextRecord(stream, at)) {
        if (--budget < 0) return std::nullopt;
        if (r->type == kEof) break;
        if (r->type == kString && textPending && !results.empty()) {
            results.back().value = biffText(r->data, 2, u16(r->data, 0));
            textPending = false;
            continue;
        }
        if (r->type != kFormula || r->data.size() < 14) continue;
        FormulaResult f{u16(r->data, 0), u16(r->data, 2), {}};
        textPending = false;
        if (u16(r->data, 12) != 0xFFFF) {
            f.value = qFromLittleEndian<double>(r->data.constData() + 6);
        } else {
            switch (quint8(r->data[6])) {
            case 0: textPending = true; f.value = QString(); break;
            case 1: f.value = r->data[8] != 0; break;
            case 2: f.value = errorText(quint8(r->data[8])); break;
            default: f.value = QString(); break;
            }
        }
        results.push_back(std::move(f));
    }
    return results;
}

}  // namespace

std::optional<QHash<QString, std::vector<FormulaResult>>> ReadXlsFormulaResults(const QString& file, QString* error) {
    const auto fail = [&](const QString& why) -> std::optional<QHash<QString, std::vector<FormulaResult>>> {
        if (error) *error = why;
        return std::nullopt;
    };
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("不是可读的 .xls 工作簿：") + file);
    CompoundFile compound(in.readAll());
    if (!compound.Open()) return fail(QStringLiteral("不是可读的 .xls 工作簿：") + file);
    std::optional<QByteArray> stream = compound.Stream(QStringLiteral("Workbook"));
    if (!stream) stream = compound.Stream(QStringLiteral("Book"));
    if (!stream) return fail(QStringLiteral("不是可读的 .xls 工作簿：") + file);
    qsizetype at = 0;
    QHash<QString, std::vector<FormulaResult>> sheets;
    const auto bof = nextRecord(*stream, at);
    if (!bof || bof->type != kBof || u16(bof->data, 0) != 0x0600) {
        // An older workbook (Excel 95 and before): its cells read, but not the
        // results of its formulas, so one with formulas is refused.
        for (qsizetype scan = 0; const auto r = nextRecord(*stream, scan);)
            if (r->type == kFormula)
                return fail(QStringLiteral("工作簿的格式较旧，无法读取其中公式的结果，请另存为 .xlsx 后再导入：") + file);
        return sheets;
    }
    qsizetype budget = stream->size() / 4;  // a record takes 4 bytes at least
    while (const auto r = nextRecord(*stream, at)) {
        if (r->type == kEof) break;
        if (r->type != kBoundSheet || r->data.size() < 8) continue;
        const QString name = biffText(r->data, 7, quint8(r->data[6]));
        auto results = sheetResults(*stream, qsizetype(u32(r->data, 0)), budget);
        if (!results) return fail(QStringLiteral("不是可读的 .xls 工作簿：") + file);
        sheets.insert(name, std::move(*results));
    }
    return sheets;
}

}  // namespace Office
