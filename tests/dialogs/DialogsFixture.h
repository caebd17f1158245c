#pragma once
// The demo book shop on each engine, wired as the open account set, with the
// system database beside it, a settings hive of the test's own, and a check
// that a shown window has drawn its controls.
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "lookups/TypeLists.h"
#include "platform/os/Registry.h"
#include "support/DemoShop.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

// Settings and placements in a hive file of the test's own.
inline void UseOwnHive(const QTemporaryDir& home) {
    Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
    mdlReg::ResetStore();
    mdlReg::InitRegPath(QStringLiteral("Software/OstrelTest"), QStringLiteral("Postion"), QStringLiteral("Setting"));
}

inline void DropOwnHive() {
    mdlReg::ResetStore();
    Os::Registry::SetUserFile({});
}

class DemoShopTest : public DemoShopFixture {
protected:
    QTemporaryDir home;

    void SetUp() override {
        UseOwnHive(home);
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        mdlSystem::InitSysComboList(*gDbAdo);
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
        DropOwnHive();
    }
    void Exec(TestDb::FreshDb& db, const QString& sql) {
        ASSERT_TRUE(db->ExecuteSql(sql)) << sql.toStdString() << ": " << db->LastErrorText().toStdString();
    }
};

// The window shown offscreen draws more than its bare background.
inline void ExpectDrawn(QWidget& window) {
    window.show();
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QRgb ground = shot.pixel(shot.width() - 2, shot.height() - 2);
    int drawn = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) drawn += shot.pixel(x, y) != ground;
    EXPECT_GT(drawn, 300) << window.objectName().toStdString();
}
