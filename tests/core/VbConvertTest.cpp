#include "core/VbConvert.h"
#include "core/VbError.h"

#include <gtest/gtest.h>

namespace {

struct ValCase {
    const char16_t* text;
    double value;
};

TEST(VbVal, ReadsTheLeadingNumber) {
    const ValCase cases[] = {
        {u"12abc", 12},     {u"  -3.5e2x", -350}, {u"1 2 3", 123},    {u"\t\n7", 7},   {u".5", 0.5},
        {u"1.2.3", 1.2},    {u"1e", 1},           {u"1e+", 1},        {u"2E3", 2000},  {u"12K", 12},
        {u"&H1F", 31},      {u"&hff", 255},       {u"&O17", 15},      {u"&17", 15},    {u"abc", 0},
        {u"", 0},           {u"-", 0},            {u".", 0},          {u"+ 4", 4},     {u"1,234", 1},
        {u"３", 0},         {u"5.", 5},           {u"-.5", -0.5},     {u"-0.25", -0.25}, {u"1-2", 1},
        {u"123456789012345678901234567890", 1.2345678901234568e29},  {u"0.1", 0.1},  {u"-", 0},
    };
    for (const ValCase& c : cases)
        EXPECT_DOUBLE_EQ(Vb::Val(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(VbStrict, AcceptsOnlyAWholeNumberText) {
    EXPECT_EQ(Vb::ToDouble(QStringLiteral(" 12.5 ")), 12.5);
    EXPECT_EQ(Vb::ToDouble(QStringLiteral("1E3")), 1000.0);
    EXPECT_EQ(Vb::ToDouble(QStringLiteral("-3.5")), -3.5);
    EXPECT_EQ(Vb::ToDouble(QStringLiteral("&H10")), 16.0);
    for (const char* bad : {"", " ", "x", "12x", "1 2", "1e", "--1", ".", "1e400"})
        EXPECT_FALSE(Vb::ToDouble(QString::fromLatin1(bad)).has_value()) << bad;

    EXPECT_EQ(Vb::ToLong(QStringLiteral("12.5")), 12);
    EXPECT_EQ(Vb::ToLong(QStringLiteral("13.5")), 14);
    EXPECT_EQ(Vb::ToLong(QStringLiteral("-7")), -7);
    EXPECT_FALSE(Vb::ToLong(QStringLiteral("x")).has_value());
    EXPECT_FALSE(Vb::ToLong(QStringLiteral("3000000000")).has_value());
}

TEST(VbRound, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(Vb::RoundToLong(2.5), 2);
    EXPECT_EQ(Vb::RoundToLong(3.5), 4);
    EXPECT_EQ(Vb::RoundToLong(-2.5), -2);
    EXPECT_EQ(Vb::RoundToLong(2.4999), 2);
    EXPECT_DOUBLE_EQ(Vb::Round(2.5), 2);
    EXPECT_DOUBLE_EQ(Vb::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Vb::Round(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(Vb::Round(2.675, 2), 2.68);  // as written, not as stored in binary
    EXPECT_DOUBLE_EQ(Vb::Round(-1.005, 2), -1.0);
    EXPECT_DOUBLE_EQ(Vb::Round(9.995, 2), 10.0);
    EXPECT_DOUBLE_EQ(Vb::Round(1.23456, 3), 1.235);
    try {
        Vb::RoundToLong(3e9);
        FAIL() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbErr::Overflow);
    }
}

TEST(VbFormatFixed, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(Vb::FormatFixed(2345.5, 2), "2345.50");
    EXPECT_EQ(Vb::FormatFixed(-0.068, 2), "-0.07");
    EXPECT_EQ(Vb::FormatFixed(0.005, 2), "0.01");
    EXPECT_EQ(Vb::FormatFixed(2.5, 0), "3");
    EXPECT_EQ(Vb::FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(Vb::FormatFixed(99.999, 2), "100.00");
    EXPECT_EQ(Vb::FormatFixed(8765432109876543.0, 2), "8765432109876543.00");
    EXPECT_EQ(Vb::FormatFixed(1e16, 2), "10000000000000000.00");
}

TEST(VbNumberText, FifteenDigitsWithoutGrouping) {
    EXPECT_EQ(Vb::NumberText(100), "100");
    EXPECT_EQ(Vb::NumberText(2.5), "2.5");
    EXPECT_EQ(Vb::NumberText(-3), "-3");
    EXPECT_EQ(Vb::NumberText(0), "0");
    EXPECT_EQ(Vb::NumberText(-0.0), "0");
    EXPECT_EQ(Vb::NumberText(50.666666666666664), "50.6666666666667");
    EXPECT_EQ(Vb::NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(Vb::NumberText(1234567.25), "1234567.25");
    EXPECT_EQ(Vb::NumberText(1e20), "1E+20");
    // Whole numbers at the edge of fifteen digits: digits below it, the
    // exponent from it on, as the general form writes them.
    EXPECT_EQ(Vb::NumberText(999999999999999.0), "999999999999999");
    EXPECT_EQ(Vb::NumberText(-999999999999999.0), "-999999999999999");
    EXPECT_EQ(Vb::NumberText(1e15), "1E+15");
    EXPECT_EQ(Vb::NumberText(-1e15), "-1E+15");
    // Fractions: the shortest text where it has fifteen digits at most.
    EXPECT_EQ(Vb::NumberText(1234.56), "1234.56");
    EXPECT_EQ(Vb::NumberText(-0.0001), "-0.0001");
    EXPECT_EQ(Vb::NumberText(0.00001), "1E-05");
    EXPECT_EQ(Vb::NumberText(0.000001), "1E-06");
    EXPECT_EQ(Vb::NumberText(12345678901234.5), "12345678901234.5");
    EXPECT_EQ(Vb::NumberText(123456789012345.6), "123456789012346");
    EXPECT_EQ(Vb::NumberText(1.0 / 3), "0.333333333333333");
}

}  // namespace
