// The start-up picture as shown before the main window: the title, the
// status line and the version drawn on the picture.
#include "core/AppInfo.h"
#include "core/frmSplash.h"
#include "core/mdlSoftParm.h"
#include "support/DrawnPixels.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(frmSplashPictureTest, ShowsTheTitleOnThePicture) {
    mdlSoftParm::InitEditionConstants();
    App::SetVersion({3, 7, 2});
    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    const QImage shot = splash.grab().toImage();
    App::SetVersion({});
    ASSERT_FALSE(shot.isNull());
    shot.save(QDir::temp().filePath(QStringLiteral("ostrel-frmSplash.png")));
    auto* title = splash.findChild<QLabel*>(QStringLiteral("lblTilte"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), App::Title());
    EXPECT_TRUE(splash.rect().contains(title->geometry())) << "the title runs off the picture";
    // The picture is not a plain white page.
    EXPECT_GT(DrawnPixels(shot, 2), shot.width() * shot.height() / 8);
}

}  // namespace
