#pragma once
// The exact value type of amounts, prices, quantities and cost: a 64-bit
// whole number of ten-thousandths, the precision the stored tables were
// designed for. Sums and comparisons are exact; every rounding is an
// explicit call with a named mode; a result outside the range raises the
// overflow error instead of wrapping. Doubles and texts are converted only
// where a value enters or leaves (a database column, a widget).
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

class Money {
public:
    static constexpr int kPlaces = 4;
    static constexpr std::int64_t kScale = 10000;

    enum class Rounding {
        HalfEven,  // a half goes to the even neighbour (2.5 gives 2, 3.5 gives 4)
        HalfUp,    // a half goes away from zero (2.5 gives 3, -2.5 gives -3)
        Truncate,  // the digits beyond are dropped (toward zero)
    };

    constexpr Money() = default;
    static constexpr Money FromRaw(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static Money FromInt(std::int64_t whole);

    // Boundary conversions. A double is taken as its shortest decimal text
    // (so 2.675 is 2.675, not the binary value below it) and rounded half to
    // even to 4 places; NaN, infinity or a value beyond the range raises the
    // overflow error.
    static Money FromDouble(double value);
    // The whole text (outer blanks aside) as a decimal number with an
    // optional sign, "." and exponent, rounded half to even to 4 places;
    // nothing when it is not such a number or beyond the range.
    static std::optional<Money> FromText(const QString& text);
    double ToDouble() const;
    // The general text: "." as decimal point, no grouping, no trailing zeros.
    QString ToText() const;

    constexpr std::int64_t Raw() const { return raw_; }
    constexpr bool IsZero() const { return raw_ == 0; }

    // Rounded to 0..4 decimal places.
    Money Round(int places, Rounding mode) const;
    Money RoundHalfEven(int places) const { return Round(places, Rounding::HalfEven); }
    Money RoundHalfUp(int places) const { return Round(places, Rounding::HalfUp); }
    Money Truncate(int places) const { return Round(places, Rounding::Truncate); }

    // Products and quotients of two values (a quantity by a price, an amount
    // by a ratio), rounded once, to 0..4 places by the given mode; the
    // default rounding point is the type's own 4 places. TimesRatio is
    // this × numerator / denominator with one rounding (a price with its tax
    // rate: price.TimesRatio(100 + cess, 100)). Dividing by zero raises the
    // division-by-zero error.
    Money Times(Money factor, int places = kPlaces, Rounding mode = Rounding::HalfEven) const;
    Money DividedBy(Money divisor, int places = kPlaces, Rounding mode = Rounding::HalfEven) const;
    Money TimesRatio(Money numerator, Money denominator, int places = kPlaces,
                     Rounding mode = Rounding::HalfEven) const;

    // The remainder of the whole-number division of two whole values, with
    // the sign of this one (-250 remainder 100 is -50); the fraction of
    // either value is dropped first.
    Money Remainder(Money divisor) const;

    // Inline: totals add many amounts in a row, and a call per amount would
    // cost more than the addition and its overflow check.
    Money operator+(Money other) const {
        std::int64_t sum;
        if (__builtin_add_overflow(raw_, other.raw_, &sum)) [[unlikely]]
            ThrowOverflow();
        return Money(sum);
    }
    Money operator-(Money other) const {
        std::int64_t difference;
        if (__builtin_sub_overflow(raw_, other.raw_, &difference)) [[unlikely]]
            ThrowOverflow();
        return Money(difference);
    }
    Money operator-() const;
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }
    Money Abs() const { return raw_ < 0 ? -*this : *this; }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    explicit constexpr Money(std::int64_t raw) : raw_(raw) {}
    [[noreturn]] static void ThrowOverflow();
    static std::int64_t Quotient(__int128 numerator, __int128 denominator, int places, Rounding mode);
    std::int64_t raw_ = 0;
};
