/*
 * Checks a money type that keeps an amount as a 64-bit count of ten-thousandths, so 12.5 is held
 * as 125000. Inputs and expected results are mostly decimal texts, with separate tests for the way
 * in from and out to doubles. Unless a call names another mode, results are rounded to four
 * places, half to even. Text that cannot be read gives an empty optional, while arithmetic that
 * leaves the range raises a VbError with a number.
 */
#include "core/Money.h"
#include "core/VbError.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using R = Money::Rounding;

// Dereferences without a check, so it suits only texts known to be valid. It builds inputs and
// expected values alike, which is why the reading of texts is checked against raw counts first.
Money M(const char* text) { return *Money::FromText(QString::fromLatin1(text)); }

TEST(Money, ReadsDecimalTextsExactly) {
    struct Case {
        const char* text;
        std::int64_t raw;
    };
    // A tie at the fifth decimal goes to the even neighbour: 0.00005 lies between 0 and 1 and
    // becomes 0, 0.00015 lies between 1 and 2 and becomes 2. Anything above the tie, such as
    // 0.000051, goes up.
    const Case cases[] = {
        {"0", 0},           {"12.5", 125000},   {" -3.25 ", -32500},  {"+7", 70000},     {".5", 5000},
        {"1e3", 10000000},  {"2.5E-2", 250},    {"0.00005", 0},       {"0.00015", 2},    {"0.000051", 1},
        {"-0.00005", 0},    {"-0.00015", -2},   {"1.23456", 12346},   {"0.000049999", 0}, {"1e-9", 0},
        {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        const std::optional<Money> m = Money::FromText(QString::fromLatin1(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->Raw(), c.raw) << c.text;
    }
    // The number ending in 5808 is one step above the largest amount, so a value out of range is
    // turned down like malformed text, without an exception.
    for (const char* bad : {"", " ", "x", "12x", "1 2", "1e", "--1", ".", "1.2.3", "922337203685477.5808", "1e30"})
        EXPECT_FALSE(Money::FromText(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Money, WritesTheGeneralText) {
    for (const char* text : {"0", "100", "2.5", "-3", "-0.0001", "13.3", "922337203685477.5807"})
        EXPECT_EQ(M(text).ToText(), QString::fromLatin1(text));
    EXPECT_EQ(M("1.2300").ToText(), QStringLiteral("1.23"));
}

TEST(Money, DoublesEnterByTheirShortestDecimalText) {
    EXPECT_EQ(Money::FromDouble(0.1).Raw(), 1000);
    // The double for 2.675 is slightly smaller than that. Going through the shortest text restores
    // the tie, and the even neighbour is 2.68.
    EXPECT_EQ(Money::FromDouble(2.675).RoundHalfEven(2), M("2.68"));  // not 2.67 from the binary value below it
    EXPECT_EQ(Money::FromDouble(1.00005).Raw(), 10000);               // half to even at the fifth place
    EXPECT_EQ(Money::FromDouble(-1.00015).Raw(), -10002);
    EXPECT_EQ(Money::FromDouble(1e-300).Raw(), 0);
    EXPECT_DOUBLE_EQ(M("0.1").ToDouble(), 0.1);
    EXPECT_DOUBLE_EQ(M("-133.05").ToDouble(), -133.05);
    // A double has no empty result to return, so what does not fit is thrown.
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e20})
        EXPECT_THROW(Money::FromDouble(bad), VbError) << bad;
}

TEST(Money, LeavesAsTheDoubleNearestItsDecimalText) {
    for (const char* text : {"0", "0.1", "-0.0001", "133.05", "-133.05", "0.3", "1234567.8901", "-99999999.9999",
                             "900719925474.0991", "900719925474.0993", "-900719925474.0993"})
        EXPECT_EQ(M(text).ToDouble(), QString::fromLatin1(text).toDouble()) << text;
}

TEST(Money, RoundsByTheNamedMode) {
    struct Case {
        const char* value;
        int places;
        const char *halfEven, *halfUp, *truncate;
    };
    // Half up means away from zero here, so -2.5 becomes -3, while half to even gives -2.
    // Truncating always moves toward zero.
    const Case cases[] = {
        {"2.5", 0, "2", "3", "2"},          {"3.5", 0, "4", "4", "3"},         {"-2.5", 0, "-2", "-3", "-2"},
        {"0.125", 2, "0.12", "0.13", "0.12"}, {"0.375", 2, "0.38", "0.38", "0.37"}, {"-0.375", 2, "-0.38", "-0.38", "-0.37"},
        {"1.2351", 2, "1.24", "1.24", "1.23"}, {"7.9999", 3, "8", "8", "7.999"},  {"12.3456", 4, "12.3456", "12.3456", "12.3456"},
        {"0.4999", 0, "0", "0", "0"},       {"-0.5", 0, "0", "-1", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M(c.value).RoundHalfEven(c.places), M(c.halfEven)) << c.value;
        EXPECT_EQ(M(c.value).RoundHalfUp(c.places), M(c.halfUp)) << c.value;
        EXPECT_EQ(M(c.value).Truncate(c.places), M(c.truncate)) << c.value;
    }
}

TEST(Money, AddsSubtractsAndComparesExactly) {
    Money sum;
    // Adding 0.1 ten times as doubles does not give exactly 1; whole counts do.
    for (int i = 0; i < 10; ++i) sum += M("0.1");
    EXPECT_EQ(sum, M("1"));
    EXPECT_EQ(M("10") - M("0.0001"), M("9.9999"));
    EXPECT_LT(M("-1"), M("0"));
    EXPECT_GT(M("0.0002"), M("0.0001"));
    EXPECT_EQ(M("-3.5").Abs(), M("3.5"));
    EXPECT_EQ(Money::FromInt(-42), M("-42"));
    // The remainder takes the sign of the left operand and has no fraction: 251.7 by 100 gives 51,
    // not 51.7.
    EXPECT_EQ(M("-250").Remainder(M("100")), M("-50"));
    EXPECT_EQ(M("251.7").Remainder(M("100")), M("51"));
}

TEST(Money, MultipliesAndDividesWithAStatedRoundingPoint) {
    EXPECT_EQ(M("10").Times(M("1.13")), M("11.3"));
    EXPECT_EQ(M("3").Times(M("9.04")), M("27.12"));
    EXPECT_EQ(M("0.0001").Times(M("0.5")), M("0"));                  // 0.00005, half to even
    EXPECT_EQ(M("0.0003").Times(M("0.5")), M("0.0002"));             // 0.00015, half to even
    EXPECT_EQ(M("0.0001").Times(M("0.5"), 4, R::HalfUp), M("0.0001"));
    EXPECT_EQ(M("-0.0001").Times(M("0.5"), 4, R::HalfUp), M("-0.0001"));
    EXPECT_EQ(M("1").DividedBy(M("3")), M("0.3333"));
    EXPECT_EQ(M("2").DividedBy(M("3")), M("0.6667"));
    EXPECT_EQ(M("2").DividedBy(M("3"), 4, R::Truncate), M("0.6666"));
    EXPECT_EQ(M("-2").DividedBy(M("3")), M("-0.6667"));
    EXPECT_EQ(M("113").DividedBy(M("1.13")), M("100"));
    EXPECT_EQ(M("0.0001").DividedBy(M("2")), M("0"));               // 0.00005 goes to the even 0
    EXPECT_EQ(M("0.0003").DividedBy(M("2")), M("0.0002"));
    // One rounding at the stated point: 0.12495 to 2 places is 0.12, not
    // 0.13 by way of 0.1250.
    EXPECT_EQ(M("0.5").Times(M("0.2499"), 2), M("0.12"));
    // Multiplies and divides with a single rounding at the end: 1 times 1 by 3 to two places is
    // 0.33, and -1 times 5 by 1000 is -0.005, which half up takes to -0.01.
    EXPECT_EQ(M("10").TimesRatio(M("113"), M("100")), M("11.3"));
    EXPECT_EQ(M("1").TimesRatio(M("1"), M("3"), 2), M("0.33"));
    EXPECT_EQ(M("-1").TimesRatio(M("5"), M("1000"), 2, R::HalfUp), M("-0.01"));
}

TEST(Money, ReportsOverflowAndDivisionByZeroInsteadOfWrapping) {
    const Money top = Money::FromRaw(std::numeric_limits<std::int64_t>::max());
    const Money bottom = Money::FromRaw(std::numeric_limits<std::int64_t>::min());
    // Fails if the operation returns normally or raises a different number. An exception of
    // another type is not caught here and fails the test by itself.
    auto expectError = [](auto op, int number) {
        try {
            op();
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), number);
        }
    };
    expectError([&] { (void)(top + M("0.0001")); }, VbErr::Overflow);
    expectError([&] { (void)(bottom - M("0.0001")); }, VbErr::Overflow);
    // The smallest 64-bit number has no positive counterpart, so even a change of sign can
    // overflow.
    expectError([&] { (void)-bottom; }, VbErr::Overflow);
    expectError([&] { (void)top.Times(M("2")); }, VbErr::Overflow);
    expectError([&] { (void)top.DividedBy(M("0.5")); }, VbErr::Overflow);
    // The fraction .5807 rounds up to a whole amount above the largest one. Truncating the same
    // value, at the end of this test, stays in range.
    expectError([&] { (void)top.RoundHalfUp(0); }, VbErr::Overflow);
    // The number itself fits easily; it overflows when scaled by 10000, to about ten times the
    // limit.
    expectError([&] { (void)Money::FromInt(std::numeric_limits<std::int64_t>::max() / 1000); }, VbErr::Overflow);
    expectError([&] { (void)M("1").DividedBy(Money()); }, VbErr::DivisionByZero);
    EXPECT_EQ(top.Truncate(0), M("922337203685477"));
}

}  // namespace
