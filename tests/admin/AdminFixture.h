#pragma once
// The demo book shop as the open account set (gDbAdo) with the shipped
// system database (gDbSys, edition 59) on one engine, an administrator
// logged in, and a backup folder of the test's own.
#include "support/TestDb.h"

#include <QImage>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

class AdminTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every table of the set: its rows as sorted texts, by table name.
    static QMap<QString, QStringList> Contents(DbLink& link);
    // The picture of the window shown offscreen, with the number of pixels
    // unlike its bottom-right corner (controls and texts drawn).
    static int DrawnPixels(QWidget& window);

    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
    TestDb::FreshDb set{GetParam(), TestDb::DemoShopData()};
    QTemporaryDir folder;
};
