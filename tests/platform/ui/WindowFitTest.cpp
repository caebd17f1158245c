// The size and place a window takes on the shops' screens: grown with a
// larger screen, inside the main window's client area below its bars where
// it fits, else over as little of them as the screen allows; never past the
// screen's free area.
#include "platform/ui/WindowFit.h"

#include <QDialog>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QRect kLaptop(0, 0, 1366, 768), kOffice(0, 0, 1920, 1080);

TEST(WindowFit, LargeWindowsGrowWithTheScreenAndDialogsKeepTheirSize) {
    const struct {
        QSize designed;
        QRect screen;
        QSize sized;
    } cases[] = {
        {{1000, 640}, kLaptop, {1000, 640}},         // the designed screen: as designed
        {{1000, 640}, kOffice, {1405, 899}},         // a bill on an office monitor
        {{400, 300}, kOffice, {400, 300}},           // a small dialog keeps its size
        {{1000, 300}, kOffice, {1000, 300}},         // large one way only
        {{1500, 900}, kLaptop, {1500, 900}},         // a smaller screen: placing it cuts it
        {{1500, 900}, kOffice, {1920, 1080}},        // grown, never past the screen
        {{1000, 640}, QRect(0, 0, 1920, 768), {1000, 640}},  // grown by the scarcer side
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ui::ScaledToScreen(c.designed, c.screen), c.sized) << c.designed.width() << " on " << c.screen.width();
}

TEST(WindowFit, InsideTheClientAreaWhereItFitsElseOverAsLittleOfTheBarsAsTheScreenAllows) {
    const QRect client(0, 90, 1366, 640);  // below the menu and toolbar, above the status bar
    const struct {
        const char* what;
        QRect frame;
        QSize least;
        QRect placed;
    } cases[] = {
        {"inside stays", {100, 200, 400, 300}, {400, 300}, {100, 200, 400, 300}},
        {"over the bars comes down", {483, 20, 400, 300}, {400, 300}, {483, 90, 400, 300}},
        {"below the status bar comes up", {483, 700, 400, 300}, {400, 300}, {483, 430, 400, 300}},
        {"too tall, shrinkable: the client's height", {233, 34, 900, 730}, {600, 400}, {233, 90, 900, 640}},
        {"too tall, fixed: its bottom on the screen's", {233, 34, 900, 730}, {900, 730}, {233, 38, 900, 730}},
        {"taller than the screen: cut to it", {0, 0, 900, 1000}, {900, 1000}, {0, 0, 900, 768}},
        {"off the right edge", {1200, 100, 400, 300}, {400, 300}, {966, 100, 400, 300}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ui::KeptInside(c.frame, c.least, client, kLaptop), c.placed) << c.what;
    // Without a client area (no main window yet) the screen is the area.
    EXPECT_EQ(Ui::KeptInside({233, 34, 900, 730}, {600, 400}, {}, kLaptop), QRect(233, 34, 900, 730));
    EXPECT_EQ(Ui::KeptInside({233, 34, 900, 730}, {600, 400}, QRect(2000, 0, 800, 600), kLaptop), QRect(233, 34, 900, 730));
}

// A window sized by its layout is shrunk no further than its layout's
// minimum, and lands inside the client area the main window gives.
TEST(WindowFit, AWindowKeptInsideTheClientAreaTheMainWindowGives) {
    const QRect screen = QDialog().screen()->availableGeometry();
    const QRect client = screen.adjusted(0, 60, 0, -30);
    Ui::SetClientArea([client] { return client; });
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* content = new QWidget;
    content->setMinimumSize(200, client.height() / 2);
    layout->addWidget(content);
    window.setGeometry(screen.x() + 10, screen.y(), 300, client.height() + 40);
    Ui::KeepInside(window);
    EXPECT_TRUE(client.contains(window.geometry())) << window.geometry().y() << " " << window.height();
    EXPECT_EQ(window.height(), client.height());
    Ui::SetClientArea({});
    EXPECT_TRUE(Ui::ClientArea().isNull());
}

}  // namespace
