// Preset date ranges, report periods at fixed dates, the period menu, days
// of a month, quarters and the SQL Server form of a statement.
#include "core/SysDbFixture.h"
#include "core/mdlReg.h"
#include "lookups/DateRanges.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QMenu>
#include <QToolButton>

namespace {

// Needs the full form with a time; a bare date such as 1900-01-01 gives an invalid QDateTime. That
// is why the preset test compares its ranges as text.
QDateTime at(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd HH:mm:ss"); }

TEST(DatePresets, RangesAtFixedDates) {
    struct Case { const char* text; const char* now; const char* start; const char* end; };
    // The current time is passed in, so the results do not depend on the clock. From 15 February
    // 2026 the last quarter reaches back over the new year to October 2025. A week begins on
    // Monday, so Sunday 7 July 2024 still belongs to the one begun on the 1st. 所有 and 自定义 start at
    // a date without a time and end one second before now: 12:00:00 gives 11:59:59.
    const Case cases[] = {
        {"上季", "2026-02-15 10:00:00", "2025-10-01 00:00:00", "2025-12-31 23:59:59"},
        {"上季", "2026-05-20 10:00:00", "2026-01-01 00:00:00", "2026-03-31 23:59:59"},
        {"本年至今", "2026-01-01 09:30:00", "2026-01-01 00:00:00", "2026-01-01 23:59:59"},
        {"本月至今", "2024-02-29 18:00:00", "2024-02-01 00:00:00", "2024-02-29 23:59:59"},
        {"上年", "2024-07-04 12:00:00", "2023-01-01 00:00:00", "2023-12-31 23:59:59"},
        {"所有", "2024-07-04 12:00:00", "1900-01-01", "2024-07-04 11:59:59"},
        {"自定义", "2024-07-04 12:00:00", "1900-01-01", "2024-07-04 11:59:59"},
        {"本周至今", "2024-07-07 12:00:00", "2024-07-01 00:00:00", "2024-07-07 23:59:59"},
    };
    for (const Case& c : cases) {
        const auto range = mdlSystem::NamedDateRange(QString::fromUtf8(c.text), at(c.now));
        ASSERT_TRUE(range) << c.text;
        EXPECT_EQ(range->Start, c.start) << c.text << " " << c.now;
        EXPECT_EQ(range->End, c.end) << c.text << " " << c.now;
    }
    // A text that is no preset gives no range at all, rather than an empty or unlimited one.
    EXPECT_FALSE(mdlSystem::NamedDateRange("会计本期", at("2024-07-04 12:00:00")));
}

// Takes the texts GetDateRange writes and keeps them as field=text in the order of the calls.
class Fields : public mdlSystem::FieldTexts {
public:
    bool SetFieldText(const QString& field, const QString& text) override {
        // Refused before it is recorded, so written holds only the texts that were accepted.
        if (field == "missing") return false;
        written << field + '=' + text;
        return true;
    }
    QStringList written;
};

TEST(DatePresets, ComboEntriesAndFields) {
    QComboBox combo;
    // An entry already in the combo is kept and the four presets follow it. Positions are
    // therefore one higher than the presets' own numbers: the entry at 3 carries the data 2.
    combo.addItem("旧");
    mdlSystem::FillDateRangeCombo(combo);
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(1), "所有");
    EXPECT_EQ(combo.itemData(3).toInt(), 2);
    EXPECT_EQ(combo.itemText(4), "自定义");
    combo.setCurrentIndex(2);
    Fields fields;
    EXPECT_TRUE(mdlSystem::GetDateRange(&fields, combo, "billdatestart", "billdateend"));
    ASSERT_EQ(fields.written.size(), 2);
    // The digits in the format are taken literally, so this gives 1 January of the current year,
    // the start expected of the entry at position 2.
    EXPECT_EQ(fields.written[0], QString("billdatestart=") + QDate::currentDate().toString("yyyy-01-01 00:00:00"));
    EXPECT_TRUE(fields.written[1].startsWith("billdateend=" + QDate::currentDate().toString("yyyy-MM-dd 23:59:59")));
    fields.written.clear();
    // The start is written before the end is tried and is not taken back when the end fails: one
    // text remains although the call returns false.
    EXPECT_FALSE(mdlSystem::GetDateRange(&fields, combo, "billdatestart", "missing"));
    EXPECT_EQ(fields.written.size(), 1);
    // The old entry names no preset, so neither field is touched.
    combo.setCurrentIndex(0);
    fields.written.clear();
    EXPECT_FALSE(mdlSystem::GetDateRange(&fields, combo, "billdatestart", "billdateend"));
    EXPECT_TRUE(fields.written.isEmpty());
}

TEST(ReportPeriods, PeriodsAtFixedDates) {
    struct Case { const char* key; const char* today; const char* dayStart; const char* start; const char* end; };
    // The day start moves a day's limits: with 08:00 the 13th runs until 07:59:59 on the 14th.
    // Months follow it at both ends, but thisweek still begins at midnight on Monday and only its
    // end moves, while lastweek ignores it altogether. The period week is the last seven days
    // including today, the 7th to the 13th, not the calendar week. DayPre shows that the case of a
    // key does not matter.
    const Case cases[] = {
        {"daycur", "2024-03-13", "08:00:00", "2024-03-13 08:00:00", "2024-03-14 07:59:59"},
        {"DayPre", "2024-03-13", "08:00:00", "2024-03-12 08:00:00", "2024-03-13 07:59:59"},
        {"dayprepre", "2024-03-13", "00:00:00", "2024-03-11 00:00:00", "2024-03-11 23:59:59"},
        {"daythree", "2024-03-13", "00:00:00", "2024-03-11 00:00:00", "2024-03-13 23:59:59"},
        {"thisweek", "2024-03-11", "08:00:00", "2024-03-11 00:00:00", "2024-03-12 07:59:59"},
        {"thisweek", "2024-03-17", "00:00:00", "2024-03-11 00:00:00", "2024-03-17 23:59:59"},
        {"lastweek", "2024-03-13", "08:00:00", "2024-03-04 00:00:00", "2024-03-10 23:59:59"},
        {"week", "2024-03-13", "00:00:00", "2024-03-07 00:00:00", "2024-03-13 23:59:59"},
        {"monthcur", "2024-03-13", "06:30:00", "2024-03-01 06:30:00", "2024-03-14 06:29:59"},
        {"monthone", "2024-01-20", "08:00:00", "2023-12-01 08:00:00", "2024-01-01 07:59:59"},
        {"monthone", "2024-03-20", "00:00:00", "2024-02-01 00:00:00", "2024-02-29 23:59:59"},
        {"halfyear", "2024-09-01", "00:00:00", "2024-01-01 00:00:00", "2024-06-30 23:59:59"},
        {"halfyearnext", "2024-09-01", "00:00:00", "2024-07-01 00:00:00", "2024-12-31 23:59:59"},
        {"year", "2024-09-01", "00:00:00", "2024-01-01 00:00:00", "2024-09-01 23:59:59"},
        {"alldate", "2024-09-01", "00:00:00", "2000-01-01 00:00:00", "2024-09-01 23:59:59"},
    };
    for (const Case& c : cases) {
        const auto p = mdlSystem::ReportPeriod(c.key, QDate::fromString(c.today, Qt::ISODate),
                                               QTime::fromString(c.dayStart, "HH:mm:ss"));
        ASSERT_TRUE(p) << c.key;
        EXPECT_EQ(p->first, at(c.start)) << c.key << " " << c.today;
        EXPECT_EQ(p->second, at(c.end)) << c.key << " " << c.today;
    }
    // Close to the valid key monthone, but unknown, so there is no period.
    EXPECT_FALSE(mdlSystem::ReportPeriod("onemonth", QDate(2024, 1, 1), QTime(0, 0)));
}

TEST(ReportPeriods, MenuAndPickers) {
    SysDbTest::ProgramFolder folder;
    QToolButton find;
    mdlSystem::BuildPeriodMenu(find, 0);
    ASSERT_TRUE(find.menu());
    EXPECT_EQ(find.popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(find.menu()->actions().size(), 13);
    EXPECT_EQ(find.menu()->actions().at(8)->text(), "上月");
    // Each entry's data is the kind of key that ReportPeriod and TbrButtonMenuClick take; the text
    // is only for display.
    EXPECT_EQ(find.menu()->actions().at(8)->data().toString(), "monthone");
    // Building again replaces the menu instead of adding to it: still 13 entries, not 26. The
    // value 3 takes the menu away, and a later 0 brings it back.
    mdlSystem::BuildPeriodMenu(find, 1);
    EXPECT_EQ(find.menu()->actions().size(), 13);
    mdlSystem::BuildPeriodMenu(find, 3);
    EXPECT_FALSE(find.menu());
    mdlSystem::BuildPeriodMenu(find, 0);
    ASSERT_TRUE(find.menu());
    EXPECT_EQ(find.menu()->actions().size(), 13);

    QDateTimeEdit start, end;
    // A date far from today, so that a picker that was not set shows up in the checks.
    const QDateTime before(QDate(2020, 1, 1), QTime(0, 0));
    start.setDateTime(before);
    end.setDateTime(before);
    // The settings path has to be chosen before the day start is saved, and both before the click,
    // which reads the day start from there.
    mdlReg::InitRegPath("Software/OstrelTest", "Postion", "Setting");
    mdlReg::SaveRegSetting("DayTimeStart", "08:00:00");
    EXPECT_TRUE(mdlSystem::TbrButtonMenuClick("daycur", start, end));
    EXPECT_EQ(start.dateTime().toString(Qt::ISODate), QDateTime(QDate::currentDate(), QTime(8, 0)).toString(Qt::ISODate));
    EXPECT_EQ(end.dateTime().toString(Qt::ISODate), QDateTime(QDate::currentDate().addDays(1), QTime(7, 59, 59)).toString(Qt::ISODate));
    // Put back so that the unknown key can be seen to leave the picker alone; it returns false and
    // is written to the error log.
    start.setDateTime(before);
    EXPECT_FALSE(mdlSystem::TbrButtonMenuClick("onemonth", start, end));
    EXPECT_EQ(start.dateTime(), before);
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemTbrButtonMenuClick()"));
    mdlReg::ResetStore();
}

TEST(Calendar, DaysQuartersAndServerForm) {
    EXPECT_EQ(mdlSystem::DaysInMonthB(2024, 2), 29);
    // A century year is a leap year only when 400 divides it: 1900 has 28 days in February, 2000
    // has 29. A month outside 1 to 12 gives 0.
    EXPECT_EQ(mdlSystem::DaysInMonthB(1900, 2), 28);
    EXPECT_EQ(mdlSystem::DaysInMonthB(2000, 2), 29);
    EXPECT_EQ(mdlSystem::DaysInMonthB(2023, 4), 30);
    EXPECT_EQ(mdlSystem::DaysInMonthB(2023, 12), 31);
    EXPECT_EQ(mdlSystem::DaysInMonthB(2023, 13), 0);
    EXPECT_EQ(mdlSystem::DaysInMonthB(2023, 0), 0);
    // Indexed by month: May is at 5 and gives 4, for April. The entries at 0 and 13 are the months
    // just outside the year, which give 0.
    const int firsts[] = {0, 1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10, 0};
    for (int m = 0; m <= 13; ++m) EXPECT_EQ(mdlSystem::GetQuarterFirstMonth(m), firsts[m]) << m;
    // The statement is changed in place and also returned, so both are checked. Date marks become
    // quotes, and now() becomes getdate() only when written in lower case; Now() stays as it is.
    QString sql = "Select * From JXC_Order Where BillDate<#2024-01-05# And MakeDate<now() And X<Now()";
    EXPECT_EQ(mdlSystem::ConvertSqlToServer(sql), "Select * From JXC_Order Where BillDate<'2024-01-05' And MakeDate<getdate() And X<Now()");
    EXPECT_EQ(sql, "Select * From JXC_Order Where BillDate<'2024-01-05' And MakeDate<getdate() And X<Now()");
}

}  // namespace
