// Windows centred on the screen they open on, frame included, with the size
// they have when they show.
#include "platform/ui/ScreenCentre.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// How far the window's frame stands from the middle of the screen, once
// the platform has reported where the window went.
int offCentre(const QWidget& w) {
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    const auto off = [&] { return (w.frameGeometry().center() - middle).manhattanLength(); };
    for (QDeadlineTimer deadline(1000); off() > 2 && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return off();
}

}  // namespace

TEST(ScreenCentre, AShownWindowAfterAStoredPlacementMovedIt) {
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    dialog.move(0, 0);  // as a placement restored at load leaves it
    Ui::CentreOnScreen(dialog);
    EXPECT_LE(offCentre(dialog), 2);
    EXPECT_EQ(dialog.size(), QSize(300, 200));
}

TEST(ScreenCentre, AWindowCentredBeforeItShowsUsesItsSizeAtShowing) {
    QWidget parent;
    parent.setGeometry(0, 0, 200, 150);
    parent.show();
    QDialog dialog(&parent);
    auto* layout = new QVBoxLayout(&dialog);
    Ui::CentreOnScreen(dialog);
    auto* content = new QWidget;
    content->setFixedSize(420, 260);  // the layout grows the window only when it shows
    layout->addWidget(content);
    dialog.show();
    EXPECT_GE(dialog.width(), 420);
    EXPECT_LE(offCentre(dialog), 2) << "centred on the screen, not over its parent";
}
