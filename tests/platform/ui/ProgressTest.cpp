/*
 * Drives a ProgressScope against a display that records each call as a string, so the order and
 * number of reports can be compared. The display is installed globally, and the scope reports to
 * it from its construction to its end.
 */
#include "platform/ui/Progress.h"

#include <gtest/gtest.h>

namespace {

struct RecordingDisplay : Ui::ProgressDisplay {
    QStringList events;
    void SetProgressOn(const QString& text) override { events << "on:" + text; }
    void SetProgressValue(int percent) override { events << QString::number(percent); }
    void SetProgressOff(const QString&) override { events << "off"; }
};

// Puts the earlier display back on leaving the scope, so no pointer to a dead local display
// remains. Declare it before the ProgressScope, which then ends first and can still report "off".
struct Installed {
    explicit Installed(Ui::ProgressDisplay* d) : previous(Ui::SetProgressDisplay(d)) {}
    ~Installed() { Ui::SetProgressDisplay(previous); }
    Ui::ProgressDisplay* previous;
};

}  // namespace

TEST(ProgressScope, ReportsEachNewPercentageBetweenOnAndOff) {
    RecordingDisplay display;
    Installed installed(&display);
    {
        Ui::ProgressScope scope("复制数据");
        for (int i = 1; i <= 400; ++i) scope.Set(i, 400);
        scope.Set(5, 0);  // an empty total reports nothing
    }
    // 400 steps give only 101 values: steps 1 to 3 are all 0 %, step 4 is 1 %, and repeats are
    // dropped.
    ASSERT_EQ(display.events.size(), 1 + 101 + 1);  // 0 % … 100 %
    EXPECT_EQ(display.events.first(), "on:复制数据");
    EXPECT_EQ(display.events.at(1), "0");
    EXPECT_EQ(display.events.at(101), "100");
    EXPECT_EQ(display.events.last(), "off");
}

TEST(ProgressScope, SilentWhenHiddenOrWithoutDisplay) {
    RecordingDisplay display;
    {
        Installed installed(&display);
        Ui::ProgressScope hidden("x", false);
        hidden.Set(1, 2);
    }
    // The installed display was taken out when the block above closed, so this scope is visible
    // but has none of the recorder's attention.
    Ui::ProgressScope none("x");
    none.Set(1, 2);
    EXPECT_TRUE(display.events.isEmpty());
}
