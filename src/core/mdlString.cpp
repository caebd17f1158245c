#include "core/mdlString.h"

#include "core/VbConvert.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace mdlString {
namespace {

// GB18030 holds GBK (code page 936) as its one- and two-byte forms; the
// four-byte forms stand for characters outside GBK.
constexpr const char* kChineseCodePage = "GB18030";

struct PinyinBoundary {
    quint16 code;  // the GB2312 code of the row's first character
    char letter;
};

// Each letter covers the codes from its boundary up to the next row's.
constexpr std::array<PinyinBoundary, 23> kPinyinBoundaries{{
    {0xB0A1, 'A'}, {0xB0C5, 'B'}, {0xB2C1, 'C'}, {0xB4EE, 'D'}, {0xB6EA, 'E'}, {0xB7A2, 'F'},
    {0xB8C1, 'G'}, {0xB9FE, 'H'}, {0xBBF7, 'J'}, {0xBFA6, 'K'}, {0xC0AC, 'L'}, {0xC2E8, 'M'},
    {0xC4C3, 'N'}, {0xC5B6, 'O'}, {0xC5BE, 'P'}, {0xC6DA, 'Q'}, {0xC8BB, 'R'}, {0xC8F6, 'S'},
    {0xCBFA, 'T'}, {0xCDDA, 'W'}, {0xCEF4, 'X'}, {0xD1B9, 'Y'}, {0xD4D1, 'Z'},
}};

QChar pinyinLetter(quint16 code) {
    if (code < kPinyinBoundaries.front().code) return u'*';
    char letter = 'Z';
    for (const PinyinBoundary& b : kPinyinBoundaries) {
        if (code < b.code) break;
        letter = b.letter;
    }
    return QChar::fromLatin1(letter);
}

QChar initialOf(const QByteArray& bytes, QChar original) {
    if (bytes.size() == 1) {
        const char c = bytes.at(0);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        return letter ? original : QChar(u'*');
    }
    if (bytes.size() == 2) {
        const quint16 code = quint16((quint8(bytes.at(0)) << 8) | quint8(bytes.at(1)));
        return pinyinLetter(code);
    }
    return u'*';  // outside the code page: read as "?", not a letter
}

constexpr std::array<const char16_t*, 10> kCapitalDigits{u"零", u"壹", u"贰", u"叁", u"肆",
                                                         u"伍", u"陆", u"柒", u"捌", u"玖"};
constexpr std::array<const char16_t*, 4> kPlaceUnits{u"", u"拾", u"佰", u"仟"};

QString capitalDigit(QChar digit) { return QString::fromUtf16(kCapitalDigits[digit.digitValue()]); }

// The scrambler's three fixed choices; stored secrets depend on them, so
// they never change: the alphabet order, the packing factor and the largest
// key (4 * factor + key < 62 keeps every packed position in the alphabet).
constexpr QStringView kPwdAlphabet = u"NzqvnRecW2Qw4PmMEgDZ0kJt16Si9apyoUCXGH7LVbKr8lY5AdhujTsIB3fxFO";
constexpr int kPwdFactor = 12;
constexpr int kPwdMaxKey = 9;
static_assert(kPwdAlphabet.size() == 62);
static_assert(kPwdMaxKey < kPwdFactor && 4 * kPwdFactor + kPwdMaxKey < 62);

void appendPercentByte(QString& out, int byte) {
    out += u'%';
    out += QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

}  // namespace

QString GetPinyinInitials(const QString& text) {
    QStringEncoder encoder(kChineseCodePage);
    QString initials;
    initials.reserve(text.size());
    for (QChar c : text) {
        const QByteArray bytes = encoder.encode(QStringView(&c, 1));
        encoder.resetState();
        initials += initialOf(bytes, c);
    }
    return initials;
}

QString StripCrLf(const QString& text) {
    QString result = text;
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
}

QString AmountToChineseCapitals(double amount) {
    QString fixed = Vb::FormatFixed(amount, 2);
    if (fixed.toDouble() == 0) return QStringLiteral("零元整");
    const bool negative = fixed.startsWith(u'-');
    if (negative) fixed.remove(0, 1);
    const qsizetype point = fixed.indexOf(u'.');
    const QString integer = fixed.left(point);
    const QString decimals = fixed.mid(point + 1);

    QString r;
    if (decimals.at(1) != u'0') r.prepend(capitalDigit(decimals.at(1)) + QStringLiteral("分"));
    if (decimals.at(0) != u'0') r.prepend(capitalDigit(decimals.at(0)) + QStringLiteral("角"));

    if (integer.toDouble() != 0) {
        r.prepend(QStringLiteral("元"));
        for (int p = 0; p < integer.size(); ++p) {
            const QChar digit = integer.at(integer.size() - 1 - p);
            if (p == 4 || p == 12) r.prepend(QStringLiteral("万"));
            if (p == 8) r.prepend(QStringLiteral("亿"));
            if (digit != u'0') {
                if (p >= 16) return {};
                r.prepend(capitalDigit(digit) + QString::fromUtf16(kPlaceUnits[p % 4]));
            } else if (!r.startsWith(QStringLiteral("元")) && !r.startsWith(QStringLiteral("万")) &&
                       !r.startsWith(QStringLiteral("亿")) && !r.startsWith(QStringLiteral("零"))) {
                r.prepend(QStringLiteral("零"));
            }
        }
    }
    if (!r.trimmed().endsWith(QStringLiteral("分"))) r += QStringLiteral("整");
    if (negative) r.prepend(QStringLiteral("负"));
    return r;
}

QString EncodePwd(const QString& clear) {
    if (clear.isEmpty()) return {};
    QStringEncoder encoder(kChineseCodePage);
    const QByteArray bytes = encoder.encode(clear);
    if (encoder.hasError()) return {};
    QString stored;
    stored.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const int k = int(QRandomGenerator::global()->bounded(kPwdMaxKey + 1));
        const int x = quint8(byte) ^ k;
        stored += kPwdAlphabet[x % 62];
        stored += kPwdAlphabet[(x / 62) * kPwdFactor + k];
    }
    return stored;
}

QString DecodePwd(const QString& stored) {
    QByteArray bytes;
    for (qsizetype i = 0; i < stored.size(); i += 2) {
        const qsizetype r = kPwdAlphabet.indexOf(stored.at(i));
        const qsizetype v = i + 1 < stored.size() ? kPwdAlphabet.indexOf(stored.at(i + 1)) : 0;
        if (r < 0 || v < 0) return {};
        const qsizetype q = v / kPwdFactor;
        const qsizetype byte = (q * 62 + r) ^ (v - kPwdFactor * q);
        if (byte > 0xFF) return {};  // no scrambled byte packs this way
        bytes += char(byte);
    }
    QStringDecoder decoder(kChineseCodePage);
    return decoder.decode(bytes);
}

QString IncCodeNumber(const QString& code) {
    qsizetype first = 0;
    while (first < code.size() && !(code.at(first) >= u'0' && code.at(first) <= u'9')) ++first;
    if (first == code.size()) return QStringLiteral("1");
    const QString numberPart = code.mid(first);
    const QString next = Vb::FormatFixed(Vb::Val(numberPart) + 1, 0);
    return code.left(first) + next.rightJustified(numberPart.size(), u'0');
}

QString UrlEncodeUtf8(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u <= 0x7F) {
            out += QChar(u);
        } else if (u <= 0x7FF) {
            appendPercentByte(out, 0xC0 | (u >> 6));
            appendPercentByte(out, 0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A character beyond the first plane: one four-byte sequence.
            const char32_t cp = QChar::surrogateToUcs4(u, text.at(++i).unicode());
            appendPercentByte(out, 0xF0 | (cp >> 18));
            appendPercentByte(out, 0x80 | ((cp >> 12) & 0x3F));
            appendPercentByte(out, 0x80 | ((cp >> 6) & 0x3F));
            appendPercentByte(out, 0x80 | (cp & 0x3F));
        } else {
            appendPercentByte(out, 0xE0 | (u >> 12));
            appendPercentByte(out, 0x80 | ((u >> 6) & 0x3F));
            appendPercentByte(out, 0x80 | (u & 0x3F));
        }
    }
    return out;
}

}  // namespace mdlString
