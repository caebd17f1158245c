/*
 * Works in two steps: RadicalIdeographsOf finds which radicals share a glyph with an ideograph in
 * a font, and MapRadicalsToIdeographs uses that table to rewrite codes in the bytes of a finished
 * PDF. The tables are cached by face for the whole process, behind a mutex.
 */
#include "platform/report/PdfTextMapping.h"

#include <QFont>
#include <QFontDatabase>
#include <QMutex>
#include <QRawFont>
#include <QRegularExpression>

namespace Report {

namespace {

constexpr char16_t kRadicalsFirst = 0x2E80, kRadicalsLast = 0x2FDF;
constexpr char16_t kIdeographsFirst = 0x4E00, kIdeographsLast = 0x9FFF;

QString codeRange(char16_t first, char16_t last) {
    QString text;
    text.reserve(last - first + 1);
    // All characters in both ranges take one UTF-16 unit, so position i in the text is also
    // position i in the glyph list made from it.
    for (char32_t c = first; c <= last; ++c) text += QChar(char16_t(c));
    return text;
}

bool isRadical(uint code) { return code >= kRadicalsFirst && code <= kRadicalsLast; }

// Rewrites the four hex digits at pos when they name a look-alike.
void mapCode(QByteArray& pdf, qsizetype pos, const RadicalIdeographs& ideographs) {
    bool ok = false;
    const uint code = pdf.mid(pos, 4).toUInt(&ok, 16);
    if (!ok || !isRadical(code)) return;
    const auto found = ideographs.constFind(char16_t(code));
    if (found == ideographs.cend()) return;
    // Padded to four digits, so U+2F47 turns from "2F47" into "65E5" and no byte after it moves.
    pdf.replace(pos, 4, QByteArray::number(uint(*found), 16).toUpper().rightJustified(4, '0'));
}

}  // namespace

RadicalIdeographs RadicalIdeographsOf(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
    RadicalIdeographs result;
    if (!raw.isValid()) return result;
    // The map is the face's, whatever its size: worked out once a face, not
    // at every PDF (it looks up every ideograph's glyph).
    static QMutex guard;
    static QHash<QString, RadicalIdeographs> faces;
    const QString face = raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight()) + u'|' +
                         QString::number(int(raw.style()));
    // Held while the table is worked out, so a second thread asking for the same face waits and
    // then finds it ready.
    const QMutexLocker lock(&guard);
    if (const auto known = faces.constFind(face); known != faces.cend()) return *known;
    const QString ideographs = codeRange(kIdeographsFirst, kIdeographsLast);
    const QList<quint32> ideographGlyphs = raw.glyphIndexesForString(ideographs);
    QHash<quint32, char16_t> ideographOfGlyph;
    // Glyph 0 marks a character the font lacks. If it were kept, every missing radical would be
    // paired with a missing ideograph. Where several ideographs share a glyph, the lowest code
    // wins.
    for (qsizetype i = 0; i < ideographGlyphs.size() && i < ideographs.size(); ++i)
        if (ideographGlyphs[i] != 0 && !ideographOfGlyph.contains(ideographGlyphs[i]))
            ideographOfGlyph.insert(ideographGlyphs[i], ideographs[i].unicode());
    const QString radicals = codeRange(kRadicalsFirst, kRadicalsLast);
    const QList<quint32> radicalGlyphs = raw.glyphIndexesForString(radicals);
    for (qsizetype i = 0; i < radicalGlyphs.size() && i < radicals.size(); ++i) {
        const auto found = ideographOfGlyph.constFind(radicalGlyphs[i]);
        if (radicalGlyphs[i] != 0 && found != ideographOfGlyph.cend()) result.insert(radicals[i].unicode(), *found);
    }
    faces.insert(face, result);
    return result;
}

QByteArray MapRadicalsToIdeographs(const QByteArray& pdf, const RadicalIdeographs& ideographs) {
    if (ideographs.isEmpty()) return pdf;
    QByteArray out = pdf;
    // One entry a line: "<first> <last> <code>" or "<first> <last> [<code> <code> ...]".
    static const QRegularExpression entry(QStringLiteral("^<([0-9A-Fa-f]{4})> <([0-9A-Fa-f]{4})> (\\[?)"),
                                          QRegularExpression::MultilineOption);
    qsizetype section = 0;
    while ((section = out.indexOf("beginbfrange", section)) >= 0) {
        const qsizetype end = out.indexOf("endbfrange", section);
        if (end < 0) break;
        // A copy to search while out is being changed. Latin-1 gives one character for each byte,
        // so a match's offset plus section is its place in out, and replacements of equal length
        // keep that true.
        const QString body = QString::fromLatin1(out.mid(section, end - section));
        for (auto it = entry.globalMatch(body); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype codes = section + m.capturedEnd(0);
            if (m.captured(3).isEmpty()) {
                // codes stands on the "<" of the target, hence the + 1. Equal first and last
                // glyphs mean a single mapping: "<0003> <0003> <2F47>" becomes "<0003> <0003>
                // <65E5>".
                if (m.captured(1).compare(m.captured(2), Qt::CaseInsensitive) == 0) mapCode(out, codes + 1, ideographs);
                continue;
            }
            const qsizetype close = out.indexOf(']', codes);
            // In a list each code belongs to one glyph, so each is mapped by itself, up to the
            // closing bracket.
            for (qsizetype pos = out.indexOf('<', codes); pos >= 0 && pos < close; pos = out.indexOf('<', pos + 1))
                mapCode(out, pos + 1, ideographs);
        }
        section = end;
    }
    return out;
}

}  // namespace Report
