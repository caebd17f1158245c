// The pure rules of the entry dialog's fields, case by case.
#include "records/FieldRules.h"

#include <gtest/gtest.h>

namespace {

namespace FR = FieldRules;

// Dereferences the optional at once, so pass only texts that FR::Date can read; the unreadable
// ones are tested on FR::Date itself.
QDateTime DateOf(const char* text) { return *FR::Date(QString::fromLatin1(text)); }

TEST(FieldRulesTest, NumbersAreLeadingOrStrictAndWrittenShort) {
    // Number skips leading blanks and stops at the unit, so " 12.5kg" gives 12.5. With no leading
    // number it gives 0, which a caller cannot tell from a typed 0.
    EXPECT_EQ(FR::Number(" 12.5kg"), 12.5);
    EXPECT_EQ(FR::Number("abc"), 0);
    EXPECT_EQ(FR::Number(""), 0);
    // StrictNumber answers an empty optional for empty text and for anything left over, as in
    // "5%". Only blanks around the number are forgiven.
    EXPECT_FALSE(FR::StrictNumber(""));
    EXPECT_FALSE(FR::StrictNumber("5%"));
    EXPECT_EQ(FR::StrictNumber(" 5 "), 5);
    // 18 / 12 is written "1.5" without trailing zeros, while 10 / 12 has no finite decimal form
    // and comes out rounded.
    struct Case { double value; const char* text; } cases[] = {
        {24, "24"}, {18.0 / 12, "1.5"}, {10.0 / 12, "0.833333333333333"}, {-70, "-70"}, {2.5 * 3, "7.5"}};
    for (const Case& c : cases) EXPECT_EQ(FR::NumberText(c.value), c.text) << c.value;
}

TEST(FieldRulesTest, DatesCountDaysAndAddCalendarMonths) {
    EXPECT_FALSE(FR::Date(""));
    EXPECT_FALSE(FR::Date("2021-03-"));
    EXPECT_FALSE(FR::Date("2021-02-30"));
    // The first day is not counted: 1 to 31 March gives 30. Swapping the two dates turns the sign,
    // here to -30.
    struct Days { const char* from; const char* to; int days; } days[] = {
        {"2021-03-01", "2021-03-31", 30},
        {"2021-02-01", "2021-02-28", 27},
        {"2021-03-31 23:00:00", "2021-04-01 01:00:00", 1},  // times of day do not count
        {"2021-03-31", "2021-03-01", -30},
    };
    for (const Days& c : days) EXPECT_EQ(FR::DaysBetween(DateOf(c.from), DateOf(c.to)), c.days) << c.from << " " << c.to;

    // 30 November plus three months would be 30 February, so the day falls back to the month's
    // last, the 28th. The time of day survives the addition and is written only where there is
    // one.
    EXPECT_EQ(FR::DateText(FR::PlusMonths(DateOf("2021-11-30"), 3)), "2022-02-28");
    EXPECT_EQ(FR::DateText(FR::PlusMonths(DateOf("2021-01-31 08:30:00"), 1)), "2021-02-28 08:30:00");
    // Exactly "男" adds 60 years, 1970 to 2030. Any other text tried here, even "男 " with a
    // trailing blank or an empty one, adds 50 and gives 2020.
    EXPECT_EQ(FR::DateText(FR::RetirementDate(DateOf("1970-02-28"), "男")), "2030-02-28");
    for (const char* other : {"女", "男 ", ""}) EXPECT_EQ(FR::DateText(FR::RetirementDate(DateOf("1970-02-28"), other)), "2020-02-28");
}

TEST(FieldRulesTest, ANameJoinsTheListOnlyWhenNoMemberIsThatName) {
    // Names are compared whole between the commas. A plain substring search would find 张三 inside
    // 张三丰 and wrongly leave it out.
    struct Case { const char* list; const char* name; const char* result; } cases[] = {
        {"", "张三", "张三"},
        {"张三", "李四", "张三,李四"},
        {"张三,李四", "李四", "张三,李四"},
        {"张三丰", "张三", "张三丰,张三"},  // a longer name is another person
        {"张三", "三", "张三,三"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FR::AppendName(QString::fromUtf8(c.list), QString::fromUtf8(c.name)), QString::fromUtf8(c.result)) << c.list;
    QString list;
    for (const char* name : {"甲", "乙", "丙"}) list = FR::AppendName(list, QString::fromUtf8(name));
    EXPECT_EQ(list, "甲,乙,丙");
}

TEST(FieldRulesTest, AnIdentityNumberGivesBirthdaySexAndAge) {
    // A fixed day keeps the expected ages from changing with the calendar: 2026 - 1980 = 46, the
    // birthday in February being past by December.
    const QDate today(2026, 12, 16);
    // Characters 7 to 14 are the birthday and the 17th gives the sex: 1 is odd, so 男; 2 and 4 are
    // even, so 女. The 13-character number still yields pieces, "8002", "15" and "1", but they form
    // no real date and therefore no age.
    struct Case {
        const char* number;
        bool full;
        const char* birthday;
        const char* sex;
        int age;  // -1: none
    } cases[] = {
        {"330106198002150013", true, "1980-02-15", "男", 46},
        {"33010619800215002X", true, "1980-02-15", "女", 46},
        {"33010619800215004X", true, "1980-02-15", "女", 46},
        {"330106198002150", false, "1980-02-15", "女", 46},  // no 17th character
        {"3301068002151", false, "8002-15-1", "女", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const FR::IdNumber id = FR::ReadIdNumber(QString::fromLatin1(c.number), today);
        EXPECT_EQ(id.fullLength, c.full);
        EXPECT_EQ(id.birthday, c.birthday);
        EXPECT_EQ(id.sex, QString::fromUtf8(c.sex));
        EXPECT_EQ(id.age.value_or(-1), c.age);
    }
}

TEST(FieldRulesTest, ProgressLiesFromZeroToAHundred) {
    // Both ends belong to the range, and 100.5 is refused rather than rounded down.
    for (double ok : {0.0, 55.5, 100.0}) EXPECT_TRUE(FR::ProgressInRange(ok)) << ok;
    for (double bad : {-1.0, 100.5, 101.0}) EXPECT_FALSE(FR::ProgressInRange(bad)) << bad;
}

TEST(FieldRulesTest, TheOwnerOfAPickFollowsThePicksGridType) {
    // A gridTypeG of 0 leaves the detail type to the pick's own grid type, so 2101 gives 2001;
    // with 2009 it gives 2009 and the same table. 5003 has no table and keeps its own number.
    struct Case {
        int gridType, gridTypeG;
        const char* table;
        int detail;
        bool contract;
    } cases[] = {
        {2101, 0, "Pub_Customer", 2001, false}, {2086, 0, "Pub_CustomerEx", 2001, false},
        {3101, 0, "Pub_Customer", 3001, false}, {4175, 0, "HT_ZJB", 4001, true},
        {4177, 0, "HT_ZJJK", 4001, true},      {4262, 0, "HT_SB", 4001, true},
        {4002, 0, "HTB", 4001, true},          {4261, 0, "EquipMent", 6001, false},
        {6027, 0, "EquipMent", 6001, false},   {7101, 0, "RS_Employee", 7001, false},
        {5003, 0, "", 5003, false},            {2101, 2009, "Pub_Customer", 2009, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gridType);
        const FR::OwnerKind owner = FR::OwnerOfPick(c.gridType, c.gridTypeG);
        EXPECT_EQ(owner.table, c.table);
        EXPECT_EQ(owner.detailGridType, c.detail);
        EXPECT_EQ(owner.fillsContract, c.contract);
    }
}

TEST(FieldRulesTest, TheObjectListFollowsTheLayoutsRange) {
    // For an Entry the id is the picker entry, for a LayoutRow the layout's id, and for None it is
    // 0. The whole range counts, not the single type: 5001 and 6999 both lead to 5011.
    struct Case { int gridType; FR::ObjectList::Kind kind; int id; } cases[] = {
        {2101, FR::ObjectList::Entry, 2},      {3101, FR::ObjectList::Entry, 3},     {4999, FR::ObjectList::LayoutRow, 4247},
        {7101, FR::ObjectList::Entry, 7},      {5001, FR::ObjectList::LayoutRow, 5011}, {6999, FR::ObjectList::LayoutRow, 5011},
        {1101, FR::ObjectList::None, 0},       {9901, FR::ObjectList::None, 0},
    };
    for (const Case& c : cases) {
        const FR::ObjectList list = FR::ObjectListFor(c.gridType);
        EXPECT_EQ(list.kind, c.kind) << c.gridType;
        EXPECT_EQ(list.id, c.id) << c.gridType;
    }
}

}  // namespace
