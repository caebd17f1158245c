// The days and hours a stay is charged by the hotel's charging parameters
// as the demo hotel ships them: arrival before 06:00 counts the night
// before, a departure after 12:00 adds half a day and after 18:00 a whole
// one, with 30 minutes' grace; by the hour at least 2 hours, in units of 60
// minutes, a last part unit counting once past 15 minutes.
#include "Figures.h"
#include "core/DbGlobals.h"
#include "hotel/Nights.h"

#include <gtest/gtest.h>

namespace {

class NightsTest : public testing::Test {
protected:
    void SetUp() override {
        saved = gJFParm;
        gJFParm[0] = QStringLiteral("06:00");
        gJFParm[1] = QStringLiteral("12:00");
        gJFParm[2] = QStringLiteral("18:00");
        gJFParm[3] = QStringLiteral("30");
        gJFParm[4] = QStringLiteral("2");
        gJFParm[5] = QStringLiteral("60");
        gJFParm[6] = QStringLiteral("15");
    }
    void TearDown() override { gJFParm = saved; }
    static QDateTime At(int day, const char* time) {
        return QDateTime(QDate(2026, 12, day), QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm")));
    }
    std::array<QString, 11> saved;
};

TEST_F(NightsTest, DaysFollowTheDatesTheEarlyArrivalAndTheLateDeparture) {
    struct Case {
        int fromDay;
        const char* from;
        int toDay;
        const char* to;
        const char* days;
    } const cases[] = {
        {17, "14:20", 20, "11:00", "3"},    // three nights
        {17, "14:20", 20, "12:30", "3"},    // within the grace
        {17, "14:20", 20, "12:31", "3.5"},  // half a day more
        {17, "14:20", 20, "18:31", "4"},    // a whole day more
        {17, "04:00", 18, "11:00", "2"},    // arrived in the small hours: the night before counts
        {17, "14:20", 17, "16:00", "1"},    // never less than one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        EXPECT_EQ(mdlHotel::DaysCharged(At(c.fromDay, c.from), At(c.toDay, c.to)), M(c.days));
    }
    // A room left for another keeps only the nights spent in it.
    EXPECT_EQ(mdlHotel::NightsSpent(At(17, "14:20"), At(19, "15:00")), M("2"));
    EXPECT_EQ(mdlHotel::NightsSpent(At(17, "14:20"), At(17, "15:00")), M("0"));
}

TEST_F(NightsTest, HoursStartAtTheMinimumAndCountAPartUnitPastItsFreeMinutes) {
    struct Case {
        const char *to, *hours;
    } const cases[] = {{"14:30", "2"}, {"17:10", "3"}, {"17:20", "4"}, {"20:00", "6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_EQ(mdlHotel::HoursCharged(At(17, "14:00"), At(17, c.to)), M(c.hours));
    }
}

}  // namespace
