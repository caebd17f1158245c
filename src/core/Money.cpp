#include "core/Money.h"

#include "core/VbError.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <limits>

namespace {

using Wide = __int128;
constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000};

std::int64_t Checked(Wide value) {
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        throw VbError::Overflow();
    return static_cast<std::int64_t>(value);
}

// How the dropped part of a quotient compares with a half of the last kept unit.
enum class Rest { None, BelowHalf, Half, AboveHalf };

// The truncated quotient `kept` (toward zero) moved to its neighbour away
// from zero when the mode and the dropped rest say so.
Wide Rounded(Wide kept, bool negative, Rest rest, Money::Rounding mode) {
    bool away = false;
    switch (mode) {
    case Money::Rounding::Truncate: break;
    case Money::Rounding::HalfUp: away = rest == Rest::Half || rest == Rest::AboveHalf; break;
    case Money::Rounding::HalfEven:
        away = rest == Rest::AboveHalf || (rest == Rest::Half && (kept % 2 != 0));
        break;
    }
    return away ? kept + (negative ? -1 : 1) : kept;
}

Wide DivideRounded(Wide numerator, Wide denominator, Money::Rounding mode) {
    if (denominator == 0) throw VbError::DivisionByZero();
    const Wide kept = numerator / denominator, rest = numerator % denominator;
    const Wide twice = (rest < 0 ? -rest : rest) * 2, whole = denominator < 0 ? -denominator : denominator;
    const Rest r = rest == 0 ? Rest::None : twice < whole ? Rest::BelowHalf : twice == whole ? Rest::Half : Rest::AboveHalf;
    return Rounded(kept, (numerator < 0) != (denominator < 0), r, mode);
}

// A decimal text: sign, digits with at most one ".", an optional exponent.
// The value in ten-thousandths, rounded half to even; nothing when the text
// is no such number or the value is beyond the range.
std::optional<std::int64_t> ParseScaled(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
    QString digits;
    int intDigits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            digits += c;
            if (!point) ++intDigits;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.isEmpty()) return std::nullopt;
    long exponent = 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) expNegative = t[i++] == u'-';
        const int start = i;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i)
            if (exponent < 100000) exponent = exponent * 10 + (t[i].unicode() - u'0');
        if (i == start) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;

    // The digits that stand before the point of the scaled value are kept,
    // the rest decide the rounding.
    const long keptCount = intDigits + exponent + Money::kPlaces;
    Wide kept = 0;
    for (long k = 0; k < std::max<long>(keptCount, 0); ++k) {
        const int d = k < digits.size() ? digits[k].unicode() - u'0' : 0;
        kept = kept * 10 + d;
        if (kept > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    }
    int first = 0;  // the first dropped digit (a leading zero when keptCount < 0)
    bool tail = false;
    for (long k = std::max<long>(keptCount, 0); k < digits.size(); ++k) {
        const int d = digits[k].unicode() - u'0';
        if (k == keptCount) first = d;
        else if (d != 0) tail = true;
    }
    const Rest rest = first > 5 || (first == 5 && tail) ? Rest::AboveHalf
                      : first == 5                      ? Rest::Half
                      : first > 0 || tail               ? Rest::BelowHalf
                                                        : Rest::None;
    Wide value = Rounded(kept, false, rest, Money::Rounding::HalfEven);
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

}  // namespace

Money Money::FromInt(std::int64_t whole) { return Money(Checked(Wide(whole) * kScale)); }

Money Money::FromDouble(double value) {
    if (!std::isfinite(value)) throw VbError::Overflow();
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::optional<std::int64_t> raw = ParseScaled(QString::fromLatin1(buffer, int(end - buffer)));
    if (!raw) throw VbError::Overflow();
    return Money(*raw);
}

std::optional<Money> Money::FromText(const QString& text) {
    const std::optional<std::int64_t> raw = ParseScaled(text);
    if (!raw) return std::nullopt;
    return Money(*raw);
}

double Money::ToDouble() const {
    // The double nearest the decimal value, so that 0.1 comes out as 0.1: a
    // raw amount a double holds exactly divides correctly rounded; a larger
    // one goes through its text.
    constexpr std::int64_t kExact = std::int64_t(1) << 53;
    if (raw_ > -kExact && raw_ < kExact) return double(raw_) / double(kScale);
    return ToText().toDouble();
}

QString Money::ToText() const {
    const Wide magnitude = raw_ < 0 ? -Wide(raw_) : Wide(raw_);
    const std::int64_t whole = static_cast<std::int64_t>(magnitude / kScale);
    std::int64_t fraction = static_cast<std::int64_t>(magnitude % kScale);
    QString text = QString::number(whole);
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, kPlaces, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0')) digits.chop(1);
        text += u'.' + digits;
    }
    return raw_ < 0 ? u'-' + text : text;
}

// numerator / denominator in ten-thousandths, rounded once to the places.
std::int64_t Money::Quotient(__int128 numerator, __int128 denominator, int places, Rounding mode) {
    const std::int64_t unit = kPow10[kPlaces - std::clamp(places, 0, kPlaces)];
    return Checked(DivideRounded(numerator, denominator * unit, mode) * unit);
}

Money Money::Round(int places, Rounding mode) const { return Money(Quotient(raw_, 1, places, mode)); }

Money Money::Times(Money factor, int places, Rounding mode) const {
    return Money(Quotient(Wide(raw_) * factor.raw_, kScale, places, mode));
}

Money Money::DividedBy(Money divisor, int places, Rounding mode) const {
    return Money(Quotient(Wide(raw_) * kScale, divisor.raw_, places, mode));
}

Money Money::TimesRatio(Money numerator, Money denominator, int places, Rounding mode) const {
    return Money(Quotient(Wide(raw_) * numerator.raw_, denominator.raw_, places, mode));
}

Money Money::Remainder(Money divisor) const {
    const std::int64_t d = divisor.raw_ / kScale;
    if (d == 0) throw VbError::DivisionByZero();
    return FromInt((raw_ / kScale) % d);
}

void Money::ThrowOverflow() { throw VbError::Overflow(); }

Money Money::operator-() const { return Money(Checked(-Wide(raw_))); }
