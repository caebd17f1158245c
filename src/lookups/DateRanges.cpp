/*
 * Turns preset texts and menu keys into time spans and fills the boxes and menus that offer them.
 * A box's text goes through NamedDateRange to GetDateRange, which writes two form fields; a menu
 * key goes through ReportPeriod to TbrButtonMenuClick, which sets two pickers. Both paths work out
 * where the following span starts and step back one second. The preset ranges begin at midnight,
 * while report periods other than the week bounds begin at the configured day start.
 */
#include "lookups/DateRanges.h"

#include "core/mdlFile.h"
#include "core/mdlReg.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

namespace mdlSystem {
namespace {

const QString kDateTimeForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A following span that starts at 2024-03-01 00:00:00 gives "2024-02-29 23:59:59", so month
// lengths and leap years need no care here.
QString endText(const QDateTime& following) { return following.addSecs(-1).toString(kDateTimeForm); }
QString startText(const QDate& d) { return QDateTime(d, QTime(0, 0)).toString(kDateTimeForm); }
// dayOfWeek runs from 1 for Monday to 7 for Sunday: a Wednesday goes back 2 days, a Sunday 6, and
// a Monday stays.
QDate monday(const QDate& d) { return d.addDays(1 - d.dayOfWeek()); }

struct Period {
    const char* key;
    const char* caption;
};
// The keys must match the ones ReportPeriod compares, in lower case; a key added here alone is
// logged as unknown when it is chosen.
constexpr Period kReportPeriods[] = {
    {"daycur", "当日报表"},   {"daypre", "昨日报表"},    {"dayprepre", "前日报表"},  {"daythree", "近三日报表"},
    {"thisweek", "本周至今"}, {"lastweek", "上周报表"},  {"week", "最近一周"},      {"monthcur", "本月至今"},
    {"monthone", "上月"},     {"halfyear", "上半年"},    {"halfyearnext", "下半年"}, {"year", "本年至今"},
    {"alldate", "建账至今"},
};
// ReportPeriod knows none of these keys, so the window that shows this menu has to interpret them
// itself.
constexpr Period kPlanRanges[] = {
    {"onemonth", "本月内计划"}, {"threemonth", "三个月内计划"}, {"sixmonth", "半年内计划"}, {"twelvemonth", "一年内付款计划"},
};

template <size_t N>
void fillMenu(QToolButton& button, const Period (&entries)[N]) {
    QMenu* menu = button.menu();
    if (!menu) {
        // setMenu does not take ownership, so the button is made the parent and the menu is
        // deleted with it.
        menu = new QMenu(&button);
        button.setMenu(menu);
    }
    // Clearing first lets a button change between the two sets of entries without mixing them.
    menu->clear();
    for (const Period& p : entries) {
        QAction* a = menu->addAction(QString::fromUtf8(p.caption));
        a->setObjectName(QString::fromLatin1(p.key));
        a->setData(QString::fromLatin1(p.key));
    }
}

}  // namespace

void FillDateRangeCombo(QComboBox& combo) {
    combo.addItem(QStringLiteral("所有"), 0);
    combo.addItem(QStringLiteral("本年至今"), 1);
    combo.addItem(QStringLiteral("本月至今"), 2);
    // This entry carries no number, so code reading the item data must expect an invalid value.
    combo.addItem(QStringLiteral("自定义"));
}

std::optional<DateSpan> NamedDateRange(const QString& text, const QDateTime& now) {
    const QDate d = now.date();
    const int y = d.year(), q = GetQuarterFirstMonth(d.month());
    // Start of the day after now: the ranges "to date" end today at 23:59:59, not at the current
    // time.
    const QDateTime tomorrow(d.addDays(1), QTime(0, 0));
    auto span = [](const QDate& from, const QDateTime& following) { return DateSpan{startText(from), endText(following)}; };
    // The start is a date without a time here, unlike the other ranges.
    if (text == QStringLiteral("所有") || text == QStringLiteral("自定义"))
        return DateSpan{QStringLiteral("1900-01-01"), endText(now)};
    if (text == QStringLiteral("本年至今")) return span(QDate(y, 1, 1), tomorrow);
    if (text == QStringLiteral("本月至今")) return span(QDate(y, d.month(), 1), tomorrow);
    // Monday of this week, as the report periods count weeks.
    if (text == QStringLiteral("本周至今")) return span(monday(d), tomorrow);
    // q is the first month of the current quarter. In May it is 4, giving January 1 to March 31;
    // in February it is 1, so the range is October 1 to December 31 of the year before.
    if (text == QStringLiteral("上季"))
        return span(q == 1 ? QDate(y - 1, 10, 1) : QDate(y, q - 3, 1), QDateTime(QDate(y, q, 1), QTime(0, 0)));
    if (text == QStringLiteral("上年")) return span(QDate(y - 1, 1, 1), QDateTime(QDate(y, 1, 1), QTime(0, 0)));
    return std::nullopt;
}

bool GetDateRange(FieldTexts* fields, const QComboBox& combo, const QString& startField, const QString& endField) {
    const std::optional<DateSpan> range = NamedDateRange(combo.currentText(), QDateTime::currentDateTime());
    if (!range) return false;
    // Without fields the call just tells whether the box's text names a range.
    if (!fields) return true;
    return fields->SetFieldText(startField, range->Start) && fields->SetFieldText(endField, range->End);
}

void BuildPeriodMenu(QToolButton& button, int mode) {
    if (mode == 0 || mode == 1) {
        button.setPopupMode(QToolButton::MenuButtonPopup);
        // An unset property reads as 0, so a new button gets its menu. The popup mode is set
        // before this return and thus applies on repeated calls too.
        if (button.property("Tag").toInt() == 1) return;
        fillMenu(button, kReportPeriods);
        button.setProperty("Tag", 1);
    } else if (mode == 2) {
        button.setPopupMode(QToolButton::MenuButtonPopup);
        fillMenu(button, kPlanRanges);
        button.setProperty("Tag", 2);
    } else {
        // A plain button again: the menu goes, and the next drop-down builds it anew.
        button.setPopupMode(QToolButton::DelayedPopup);
        if (QMenu* menu = button.menu()) {
            // The menu is detached before it is deleted, and deleteLater waits for the event loop,
            // so a handler started from one of its actions can still finish.
            button.setMenu(nullptr);
            menu->deleteLater();
        }
        // Without this reset a later mode 0 or 1 would return early and leave the button with no
        // menu.
        button.setProperty("Tag", 0);
    }
}

std::optional<std::pair<QDateTime, QDateTime>> ReportPeriod(const QString& key, const QDate& today, const QTime& dayStart) {
    const QDate& d = today;
    const int y = d.year(), m = d.month();
    auto at = [&dayStart](const QDate& date) { return QDateTime(date, dayStart); };
    auto period = [](const QDateTime& from, const QDateTime& following) {
        return std::optional<std::pair<QDateTime, QDateTime>>({from, following.addSecs(-1)});
    };
    const QString k = key.toLower();
    // With a day start of 06:00 and today 2024-03-15, the period is 2024-03-15 06:00:00 to
    // 2024-03-16 05:59:59.
    if (k == QLatin1String("daycur")) return period(at(d), at(d.addDays(1)));
    if (k == QLatin1String("daypre")) return period(at(d.addDays(-1)), at(d));
    if (k == QLatin1String("dayprepre")) return period(at(d.addDays(-2)), at(d.addDays(-1)));
    if (k == QLatin1String("daythree")) return period(at(d.addDays(-2)), at(d.addDays(1)));
    // The week bounds are dates alone: the whole calendar week, whatever the day start.
    if (k == QLatin1String("thisweek")) return period(QDateTime(monday(d), QTime(0, 0)), at(d.addDays(1)));
    // For Wednesday 2024-03-13 the Monday is the 11th, so this gives 2024-03-04 00:00:00 to
    // 2024-03-10 23:59:59.
    if (k == QLatin1String("lastweek"))
        return period(QDateTime(monday(d).addDays(-7), QTime(0, 0)), QDateTime(monday(d), QTime(0, 0)));
    // Seven report days with today as the last: 6 back, and up to the start of tomorrow's.
    if (k == QLatin1String("week")) return period(at(d.addDays(-6)), at(d.addDays(1)));
    if (k == QLatin1String("monthcur")) return period(at(QDate(y, m, 1)), at(d.addDays(1)));
    // January has no month before it in the same year, hence the step to December of the year
    // before.
    if (k == QLatin1String("monthone"))
        return period(at(m == 1 ? QDate(y - 1, 12, 1) : QDate(y, m - 1, 1)), at(QDate(y, m, 1)));
    if (k == QLatin1String("halfyear")) return period(at(QDate(y, 1, 1)), at(QDate(y, 7, 1)));
    // Both half-years are fixed by the calendar and do not stop at today, unlike the periods "to
    // date".
    if (k == QLatin1String("halfyearnext")) return period(at(QDate(y, 7, 1)), at(QDate(y + 1, 1, 1)));
    if (k == QLatin1String("year")) return period(at(QDate(y, 1, 1)), at(d.addDays(1)));
    if (k == QLatin1String("alldate")) return period(at(QDate(2000, 1, 1)), at(d.addDays(1)));
    return std::nullopt;
}

bool TbrButtonMenuClick(const QString& key, QDateTimeEdit& start, QDateTimeEdit& end) {
    const QString setting = mdlReg::GetRegSetting(QStringLiteral("DayTimeStart"), QStringLiteral("00:00:00")).toString();
    QTime dayStart = QTime::fromString(setting.trimmed(), QStringLiteral("H:mm:ss"));
    // Seconds may be left out of the setting: "8:30" fails the first format and is read as
    // 08:30:00 by this one.
    if (!dayStart.isValid()) dayStart = QTime::fromString(setting.trimmed(), QStringLiteral("H:mm"));
    // An invalid day start skips ReportPeriod, so both failures meet in one branch, where the same
    // test picks the message.
    const auto period = dayStart.isValid() ? ReportPeriod(key, QDate::currentDate(), dayStart) : std::nullopt;
    if (!period) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("TbrButtonMenuClick"), {},
                             dayStart.isValid() ? QStringLiteral("未知的报表期间：") + key
                                                : QStringLiteral("日起始时间不合法：") + setting);
        return false;
    }
    start.setDateTime(period->first);
    end.setDateTime(period->second);
    return true;
}

int DaysInMonthB(int year, int month) {
    if (month < 1 || month > 12) return 0;
    // QDate knows the leap years: February has 29 days in 2024 and 28 in 2023.
    return QDate(year, month, 1).daysInMonth();
}

int GetQuarterFirstMonth(int month) {
    if (month < 1 || month > 12) return 0;
    // The division drops the remainder, so the order of the operations matters: for August, 7 / 3
    // is 2, and 2 * 3 + 1 gives 7.
    return (month - 1) / 3 * 3 + 1;
}

QString ConvertSqlToServer(QString& statement) {
    // One pass, so that a "getdate()" just written is not taken for "date()" again.
    static const QRegularExpression functions(QStringLiteral("time\\(\\)|now\\(\\)|(?<!get)date\\(\\)"));
    // "a>#2024-01-01# and b<now()" becomes "a>'2024-01-01' and b<getdate()". Each "#" is replaced,
    // also one inside a quoted text, and the caller's own string is changed.
    statement.replace(u'#', u'\'').replace(functions, QStringLiteral("getdate()"));
    return statement;
}

}  // namespace mdlSystem
