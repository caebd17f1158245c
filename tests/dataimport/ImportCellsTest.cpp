/*
 * Feeds ReadNumber a table of texts and compares each result with the number expected, or with no
 * value where the text must be refused.
 */
#include "dataimport/ImportCells.h"

#include <gtest/gtest.h>

namespace {

// The figures a file or a typist gives, read by the one rule; any other
// text is no number.
TEST(ImportCellsTest, FiguresReadByTheOneRule) {
    // Commas must part groups of three after a first group of one to three digits. Full-width
    // signs and digits count as plain ones. One sign is allowed, before or after the currency
    // mark; a space may follow the mark but not a bare sign. 1e999 is too large for a double and
    // gives no value.
    const struct {
        const char16_t* text;
        std::optional<double> number;
    } cases[] = {
        {u"1,234.56", 1234.56},
        {u" 1,234,567.8 ", 1234567.8},
        {u"12,345", 12345},
        {u"-6,007.99", -6007.99},
        {u"+5", 5},
        {u".5", 0.5},
        {u"0.1", 0.1},
        {u"1e1", 10},
        {u"-1.5E-1", -0.15},
        {u"￥１,２００.５", 1200.5},
        {u"¥-3.50", -3.5},
        {u"-¥ 3", -3},
        {u"¥ +3", 3},
        {u"-¥-3", std::nullopt},
        {u"－２", -2},
        {u"007", 7},
        {u"1,23", std::nullopt},
        {u"1234,567", std::nullopt},
        {u"1,2345", std::nullopt},
        {u",123", std::nullopt},
        {u"12abc", std::nullopt},
        {u"5.", std::nullopt},
        {u".", std::nullopt},
        {u"e5", std::nullopt},
        {u"1e", std::nullopt},
        {u"- 3", std::nullopt},
        {u"1 000", std::nullopt},
        {u"--1", std::nullopt},
        {u"¥", std::nullopt},
        {u"", std::nullopt},
        {u"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(DataImport::ReadNumber(text), c.number) << text.toStdString();
    }
}

}  // namespace
