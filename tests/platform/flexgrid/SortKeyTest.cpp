// How cells read as dates and numbers, and the order a column sorts into by
// its data type.
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexTypes.h"
#include "platform/flexgrid/GridData.h"

#include <gtest/gtest.h>

using namespace Flex;

namespace {

// TextAsDate and DateOrder must agree on what is a date. Month, day and hour may have one digit
// and blanks around the text are ignored, but minutes need two, both separators must match, and
// days such as February 30 are refused.
TEST(CellDates, TheFormsTheGridReads) {
    struct Case {
        const char* text;
        QDateTime expected;  // invalid: not a date
    };
    const QDate march(2024, 3, 1);
    const Case cases[] = {
        {"2024-03-01", QDateTime(march, QTime(0, 0))},
        {"2024-3-1", QDateTime(march, QTime(0, 0))},
        {"2024/3/1", QDateTime(march, QTime(0, 0))},
        {" 2024-03-01 ", QDateTime(march, QTime(0, 0))},
        {"2024-03-01 08:05:09", QDateTime(march, QTime(8, 5, 9))},
        {"2024-03-01 8:05:09", QDateTime(march, QTime(8, 5, 9))},
        {"2024-03-01 08:05", QDateTime(march, QTime(8, 5))},
        {"2024/3/1 8:05:09", QDateTime(march, QTime(8, 5, 9))},
        {"2024-03-01T08:05:09", QDateTime(march, QTime(8, 5, 9))},
        {"", {}},
        {"abc", {}},
        {"2024-02-30", {}},
        {"2024-13-01", {}},
        {"24-03-01", {}},
        {"2024-03/01", {}},
        {"2024-03-01x", {}},
        {"2024-03-01 25:00", {}},
        {"2024-03-01 08:5", {}},
        {"2024-03-01 08:05:09.5", {}},
    };
    for (const Case& c : cases) {
        const auto date = TextAsDate(c.text);
        const auto order = DateOrder(c.text);
        EXPECT_EQ(date.has_value(), c.expected.isValid()) << c.text;
        EXPECT_EQ(order.has_value(), c.expected.isValid()) << c.text;
        // A wrong miss has already been reported above; the guard keeps an empty optional from
        // being read.
        if (date) {
            EXPECT_EQ(*date, c.expected) << c.text;
        }
    }
    EXPECT_LT(*DateOrder("2023-12-31 23:59:59"), *DateOrder("2024-1-1"));
    // Compared as text, "9:30" would come after "10:00"; the key has to follow the clock.
    EXPECT_LT(*DateOrder("2024-01-01 9:30"), *DateOrder("2024-01-01 10:00"));
    EXPECT_EQ(*DateOrder("2024/1/1 10:00:00"), *DateOrder("2024-01-01T10:00:00"));
}

// Reading stops at the first character that cannot continue the number, so "12,345" gives 12 and
// "0x10" gives 0. An exponent counts only with digits after it: "1e" is 1, "2E-2x" is 0.02. A text
// without a leading number gives 0.
TEST(CellNumbers, TheLeadingNumberOfAText) {
    const std::pair<const char*, double> cases[] = {
        {"12", 12},    {"  -3.5kg", -3.5}, {"+7", 7},    {".5", 0.5}, {"5.", 5},       {"1e3", 1000},
        {"1e", 1},     {"2E-2x", 0.02},    {"12,345", 12}, {"abc", 0}, {"", 0},        {".", 0},
        {"-", 0},      {"0x10", 0},        {"1.5.6", 1.5}, {"-0.25e+1", -2.5},
    };
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(LeadingNumber(text), expected) << text;
}

// Sorts a GridData directly, without a widget. In the number case "abc" reads as 0 and falls
// between -2 and 3, while the blank goes last; descending order puts the blank first. In the mixed
// case "3kg" counts as a text because only part of it is a number. In the check box case the blank
// follows the ticked cells.
TEST(ColumnSort, EachDataTypeOrdersByItsKey) {
    struct Case {
        int type;
        bool ascending;
        QStringList texts, sorted;
    };
    const Case cases[] = {
        // Dates by the calendar, then the cells that are no dates.
        {DtDate, true,
         {"2024-03-01 10:00", "", "2023-12-31", "kein Datum", "2024-03-01 9:30:00", "2024/1/15"},
         {"2023-12-31", "2024/1/15", "2024-03-01 9:30:00", "2024-03-01 10:00", "", "kein Datum"}},
        // Number columns read the leading number; only blank cells have none.
        {DtLong, true, {"10", "9", "", "100.5", "abc", "-2", " 3 "}, {"-2", "abc", " 3 ", "9", "10", "100.5", ""}},
        {DtDouble, false, {"1", "", "3"}, {"", "3", "1"}},
        // Texts by collation, even when they hold numbers.
        {DtString, true, {"b", "ab", "2", "a", ""}, {"", "2", "a", "ab", "b"}},
        // Mixed: whole numbers first, then the texts.
        {DtAuto, true, {"10", "x", "9", "", "2.5", "3kg"}, {"2.5", "9", "10", "", "3kg", "x"}},
        // Check boxes: cleared, then ticked, each in their first order.
        {DtBoolean, true, {"True", "0", "", "1", "false"}, {"0", "false", "True", "1", ""}},
    };
    for (const Case& c : cases) {
        GridData data;
        data.SetCols(1);
        data.SetRows(1 + int(c.texts.size()));
        // Row 0 is fixed before sorting so that the caption keeps its place; the texts therefore
        // start at row 1.
        data.SetFixedRows(1);
        data.Col(0)->dataType = c.type;
        data.SetText(0, 0, "caption");
        for (int i = 0; i < c.texts.size(); ++i) data.SetText(i + 1, 0, c.texts[i]);
        data.SortRows(0, c.ascending);
        QStringList sorted;
        for (int r = 1; r < data.Rows(); ++r) sorted << data.Text(r, 0);
        // Names the data type on failure, since all cases share this one check.
        EXPECT_EQ(sorted, c.sorted) << "type " << c.type;
        EXPECT_EQ(data.Text(0, 0), "caption");
    }
}

}  // namespace
