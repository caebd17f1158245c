#include "core/VbConvert.h"

#include "core/VbError.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace Vb {
namespace {

bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// 0-35 for an ASCII digit or letter, -1 for anything else.
int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'z') return u - u'a' + 10;
    if (u >= u'A' && u <= u'Z') return u - u'A' + 10;
    return -1;
}

bool hasNonZeroDigit(QStringView digits) {
    for (QChar c : digits)
        if (c != u'0') return true;
    return false;
}

// Reads a number from pos on. With skipBlanks, blanks are passed over
// wherever they stand (the lenient read); pos ends after the last character
// taken. Nothing when no digit was read.
class NumberScanner {
public:
    NumberScanner(const QString& text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

    std::optional<double> Scan() {
        skip();
        if (peek() == u'&') return scanRadix();
        QString clean;
        if (peek() == u'+' || peek() == u'-') clean += take();
        const int digitsBefore = takeDigits(clean);
        int digitsAfter = 0;
        skip();
        if (peek() == u'.') {
            clean += take();
            digitsAfter = takeDigits(clean);
        }
        if (digitsBefore + digitsAfter == 0) return std::nullopt;
        takeExponent(clean);
        bool ok = false;
        const double v = clean.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return std::nullopt;
        return v;
    }

    bool AtEnd() {
        skip();
        return pos_ >= text_.size();
    }

private:
    QChar peek() const { return pos_ < text_.size() ? text_.at(pos_) : QChar(); }
    QChar take() { return text_.at(pos_++); }
    void skip() {
        if (!skipBlanks_) return;
        while (pos_ < text_.size() && isValBlank(text_.at(pos_))) ++pos_;
    }

    int takeDigits(QString& into) {
        int n = 0;
        for (skip(); digitValue(peek()) >= 0 && digitValue(peek()) < 10; skip()) {
            into += take();
            ++n;
        }
        return n;
    }

    // An exponent counts only when digits follow its letter (and sign).
    void takeExponent(QString& into) {
        const qsizetype start = pos_;
        skip();
        const QChar e = peek().toLower();
        if (e != u'e' && e != u'd') return;
        ++pos_;
        QString exp = QStringLiteral("e");
        skip();
        if (peek() == u'+' || peek() == u'-') exp += take();
        if (takeDigits(exp) == 0) {
            pos_ = start;
            return;
        }
        into += exp;
    }

    std::optional<double> scanRadix() {
        ++pos_;
        skip();
        int base = 8;
        const QChar kind = peek().toLower();
        if (kind == u'h') base = 16;
        if (kind == u'h' || kind == u'o') {
            ++pos_;
            skip();
        }
        double value = 0;
        int digits = 0;
        for (; pos_ < text_.size(); skip()) {
            const int d = digitValue(peek());
            if (d < 0 || d >= base) break;
            value = value * base + d;
            ++pos_;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }

    const QString& text_;
    bool skipBlanks_;
    qsizetype pos_ = 0;
};

enum class HalfRule { ToEven, AwayFromZero };

// The value rounded to `decimals` places as plain digits: integer digits
// (at least one), then exactly `decimals` fraction digits.
QString roundedDigits(double value, int decimals, HalfRule rule, bool* negative) {
    *negative = std::signbit(value);
    const QString plain = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = plain.indexOf(u'.');
    const QString intPart = point < 0 ? plain : plain.left(point);
    QString frac = point < 0 ? QString() : plain.mid(point + 1);
    if (frac.size() <= decimals) return intPart + frac.leftJustified(decimals, u'0');

    QString kept = intPart + frac.left(decimals);
    const QChar next = frac.at(decimals);
    const bool restNonZero = hasNonZeroDigit(QStringView(frac).mid(decimals + 1));
    const bool lastOdd = (kept.back().digitValue() % 2) == 1;
    bool up = next > u'5' || (next == u'5' && (rule == HalfRule::AwayFromZero || restNonZero || lastOdd));
    for (qsizetype i = kept.size() - 1; up && i >= 0; --i) {
        if (kept[i] == u'9') {
            kept[i] = u'0';
        } else {
            kept[i] = QChar(kept[i].unicode() + 1);
            up = false;
        }
    }
    if (up) kept.prepend(u'1');
    return kept;
}

QString withPoint(const QString& digits, int decimals, bool negative) {
    QString intPart = digits.left(digits.size() - decimals);
    while (intPart.size() > 1 && intPart.startsWith(u'0')) intPart.remove(0, 1);
    const QString frac = digits.right(decimals);
    const bool zero = !hasNonZeroDigit(digits);
    QString text = (negative && !zero) ? QStringLiteral("-") : QString();
    text += intPart;
    if (decimals > 0) text += u'.' + frac;
    return text;
}

}  // namespace

namespace {

// A plain decimal as the program writes numbers into cells ("-12.5", "3"):
// its value read straight from its characters; anything else is left to
// the scanner.
std::optional<double> plainDecimal(const QString& text) {
    constexpr qsizetype kLongest = 40;
    const qsizetype n = text.size();
    if (n == 0 || n > kLongest) return std::nullopt;
    char bytes[kLongest] = {};
    bool point = false, digit = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u >= u'0' && u <= u'9')
            digit = true;
        else if (u == u'.' && !point)
            point = true;
        else if (u != u'-' || i != 0)
            return std::nullopt;
        bytes[i] = char(u);
    }
    if (!digit) return std::nullopt;
    double v = 0;
    const auto [end, error] = std::from_chars(bytes, bytes + n, v);
    if (error != std::errc() || end != bytes + n || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

double Val(const QString& text) {
    if (const std::optional<double> v = plainDecimal(text)) return *v;
    return NumberScanner(text, true).Scan().value_or(0.0);
}

std::optional<double> ToDouble(const QString& text) {
    const QString trimmed = text.trimmed();
    NumberScanner scanner(trimmed, false);
    const std::optional<double> v = scanner.Scan();
    if (!v || !scanner.AtEnd()) return std::nullopt;
    return v;
}

std::optional<int> ToLong(const QString& text) {
    const std::optional<double> v = ToDouble(text);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(r);
}

int RoundToLong(double value) {
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        throw VbError::Overflow();
    return static_cast<int>(r);
}

double Round(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0) return value;
    bool negative = false;
    const QString digits = roundedDigits(value, decimals, HalfRule::ToEven, &negative);
    const double magnitude = withPoint(digits, decimals, false).toDouble();
    return negative ? -magnitude : magnitude;
}

QString FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NumberText(value);
    bool negative = false;
    const QString digits = roundedDigits(value, decimals, HalfRule::AwayFromZero, &negative);
    return withPoint(digits, decimals, negative);
}

QString NumberText(double value) {
    if (value == 0) return QStringLiteral("0");
    // A whole number of at most 15 digits prints as its digits; the general
    // form costs a division of big numbers for many of them.
    if (std::abs(value) < 1e15 && value == std::trunc(value)) return QString::number(qint64(value));
    // The shortest text that reads back as the value is what fifteen digits
    // give whenever it has at most fifteen and no exponent (the value lies
    // far closer to it than half a unit of the fifteenth digit).
    if (std::abs(value) >= 1e-5 && std::abs(value) < 1e15) {
        const QString shortest = QString::number(value, 'g', QLocale::FloatingPointShortest);
        int digits = 0;
        bool leading = true;
        for (const QChar c : shortest) {
            if (c == u'e') return QString::number(value, 'g', 15).replace(u'e', u'E');
            if (!c.isDigit() || (leading && c == u'0')) continue;
            leading = false;
            ++digits;
        }
        if (digits <= 15) return shortest;
    }
    QString text = QString::number(value, 'g', 15);
    return text.replace(u'e', u'E');
}

}  // namespace Vb
