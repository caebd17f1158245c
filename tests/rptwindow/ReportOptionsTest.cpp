// What a report's id decides beside its row: its option boxes, the dates its
// panel starts with at a given moment, its reminder days and where its
// template choice is kept.
#include "rptwindow/ReportOptions.h"

#include <gtest/gtest.h>

namespace {

using ReportOptions::Boxes;

std::string Shown(const Boxes& b) {
    std::string s;
    const std::pair<bool, const char*> flags[] = {
        {b.unitHB, "unitHB "},  {b.qmShowZero, "qmShowZero "}, {b.showSizeColor, "sizeColor "},
        {b.notShowDel, "notShowDel "}, {b.showUnExec, "unExec "}, {b.showZero, "showZero "},
        {b.hideBF, "hideBF "},  {!b.totals, "noTotals "},    {b.monthToDate, "monthToDate "},
        {b.yearToDate, "yearToDate "}, {b.paged, "paged "}};
    for (const auto& [on, name] : flags)
        if (on) s += name;
    return s;
}

TEST(ReportOptions, BoxesByReport) {
    const std::pair<int, const char*> cases[] = {
        {73, "unitHB qmShowZero sizeColor notShowDel "}, {1603, "unitHB qmShowZero sizeColor notShowDel "},
        {202, "unExec "},  {310, "unExec "},  {405, "sizeColor showZero noTotals "},
        {1604, "sizeColor showZero noTotals "}, {5074, "hideBF "}, {5119, "monthToDate "}, {5313, "paged "},
        {5117, "yearToDate "}, {6097, "yearToDate "},
        {21, ""},         {0, ""},         {-1, ""}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(Shown(ReportOptions::BoxesFor(id)), expected) << id;
}

QString Text(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

TEST(ReportOptions, PanelDatesAtTheBusinessDayStart) {
    const QDateTime now(QDate(2026, 3, 15), QTime(7, 30, 5));
    const QString start = QStringLiteral("08:00:00");
    struct Case {
        int panel;
        const char *from, *to;
    };
    const Case cases[] = {{0, "2026-02-13 08:00:00", "2026-03-16 07:59:59"},
                          {2, "2026-03-15 08:00:00", "2026-03-16 07:59:59"},
                          {3, "2026-03-15 07:30:05", "2026-03-15 07:30:05"},
                          {4, "1900-01-01 00:00:00", "2026-03-15 00:00:00"}};
    for (const Case& c : cases) {
        const ReportOptions::Span span = ReportOptions::PanelDefault(c.panel, now, start);
        EXPECT_EQ(Text(span.start), c.from) << c.panel;
        EXPECT_EQ(Text(span.end), c.to) << c.panel;
    }
    EXPECT_FALSE(ReportOptions::PanelDefault(1, now, start).start.isValid());
    // A day start that is no time of day counts from midnight.
    EXPECT_EQ(Text(ReportOptions::PanelDefault(2, now, QStringLiteral("25:99")).start), "2026-03-15 00:00:00");

    const ReportOptions::Span month = ReportOptions::MonthToDate(now, start);
    EXPECT_EQ(Text(month.start), "2026-03-01 08:00:00");
    EXPECT_EQ(Text(month.end), "2026-03-16 08:00:00");
    // The last day of a year runs into the next one.
    const ReportOptions::Span newYear = ReportOptions::MonthToDate(QDateTime(QDate(2025, 12, 31), QTime(23, 0)), start);
    EXPECT_EQ(Text(newYear.start), "2025-12-01 08:00:00");
    EXPECT_EQ(Text(newYear.end), "2026-01-01 08:00:00");
    // The asset registers open on the year: the demo's movements of March show in December.
    const ReportOptions::Span year = ReportOptions::YearToDate(QDateTime(QDate(2026, 12, 29), QTime(10, 0)), start);
    EXPECT_EQ(Text(year.start), "2026-01-01 08:00:00");
    EXPECT_EQ(Text(year.end), "2026-12-30 08:00:00");
}

TEST(ReportOptions, ReminderDaysAndTemplateKey) {
    EXPECT_EQ(ReportOptions::TipDaysOf(0), 30);
    EXPECT_EQ(ReportOptions::TipDaysOf(7), 7);
    EXPECT_EQ(ReportOptions::TemplateSettingKey(12), "frmReportcmbFile12");
}

}  // namespace
