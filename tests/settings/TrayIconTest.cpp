// The notification-area icon against a recording desktop: what reaches the
// desktop and when, the tip's length and the refusals.
#include "settings/CSystrayIcon.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The flags and the tip are copied when the request is made, so later changes to the icon leave
// earlier entries as they were.
struct Call {
    char kind;
    int flags;
    QString tip;
};

// Answers for the desktop and logs through pointers into the fixture. The icon owns this object,
// so a log kept inside it would be gone by the time the test reads what tray.reset() sent.
class RecordingTray : public TrayShell {
public:
    std::vector<Call>* calls;
    bool* refuse;
    RecordingTray(std::vector<Call>* c, bool* r) : calls(c), refuse(r) {}
    bool Put(char kind, const Record& r) {
        // Logged before the answer is given, so a refused request still appears in calls.
        calls->push_back({kind, r.flags, r.tip});
        return !*refuse;
    }
    bool Add(const Record& r) override { return Put('A', r); }
    bool Modify(const Record& r) override { return Put('M', r); }
    bool Delete(const Record& r) override { return Put('D', r); }
    int LastError() const override { return 5; }
};

class TrayIconTest : public testing::Test {
protected:
    std::vector<Call> calls;
    bool refuse = false;
    // Declared last and therefore destroyed first: a shown icon sends its 'D' while being
    // destroyed, and calls and refuse must still exist then.
    std::unique_ptr<CSystrayIcon> tray = std::make_unique<CSystrayIcon>(std::make_unique<RecordingTray>(&calls, &refuse));
};

TEST_F(TrayIconTest, ShowsHidesAndPassesSingleChangesWhileShown) {
    // The 70 characters are cut to 63, and initializing alone puts nothing on the desktop.
    EXPECT_EQ(tray->Initialize(nullptr, {}, QString(70, u'书'), 0x400), 0);
    EXPECT_EQ(tray->TipText().size(), 63);
    EXPECT_FALSE(tray->Visible());
    EXPECT_FALSE(tray->HideIcon());  // hidden: nothing asked
    tray->SetTipText(QStringLiteral("hidden"));  // kept for the next show
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(tray->ShowIcon());
    EXPECT_FALSE(tray->ShowIcon());
    tray->SetCallbackMessage(0x401);
    tray->SetTipText(QStringLiteral("书店"));
    tray->SetUpdateOnChange(false);
    tray->SetTipText(QStringLiteral("quiet"));
    tray->SetVisible(true);  // already so: nothing
    // The three are the show and two changes. The show carries all parts, 7 = 1 + 2 + 4, the new
    // message goes out as 1 and the new tip as 4. The "quiet" tip sends nothing because updating
    // on change is off.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, 'A');
    EXPECT_EQ(calls[0].tip, QStringLiteral("hidden"));
    EXPECT_EQ(calls[0].flags, 7);
    EXPECT_EQ(calls[1].flags, 1);
    EXPECT_EQ(calls[2].flags, 4);
    EXPECT_EQ(tray->Record().flags, 7);
    EXPECT_EQ(tray->CallbackMessage(), 0x401);
    tray.reset();  // a shown icon goes with its instance
    EXPECT_EQ(calls.back().kind, 'D');
}

TEST_F(TrayIconTest, RefusalRaisesTheErrorAndKeepsTheState) {
    tray->Initialize(nullptr, {}, QStringLiteral("tip"), 1);
    QSignalSpy errors(tray.get(), &CSystrayIcon::NIError);
    refuse = true;
    EXPECT_FALSE(tray->ShowIcon());
    EXPECT_FALSE(tray->Visible());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toInt(), 5);
    refuse = false;
    tray->SetVisible(true);
    refuse = true;
    EXPECT_FALSE(tray->Update());
    EXPECT_FALSE(tray->HideIcon());
    EXPECT_TRUE(tray->Visible());
    // One error for each refusal: the show, the update and the hide. The refused hide leaves the
    // icon visible.
    EXPECT_EQ(errors.size(), 3);
    refuse = false;
}

}  // namespace
