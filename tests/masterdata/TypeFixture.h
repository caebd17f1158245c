#pragma once
// The demo book shop as the category windows see it: the shipped system
// database as gDbSys and the demo account set as gDbAdo, on each engine,
// with the logged-in user's rights, the edition's shipped settings and a
// placement store of the test's own.
#include "support/TestWindows.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "grid/GridDispList.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Registry.h"
#include "platform/ui/Prompt.h"
#include "support/DemoShop.h"
#include "support/TestRights.h"
#include "users/UserGlobals.h"
#include "users/clsPerm.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

class TypeWindowTest : public DemoShopFixture {
protected:
    TestDb::FreshDb& ado = shop;
    QTemporaryDir home;

    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
        mdlReg::ResetStore();
        gGridDispList.Clear();
        gPermUserID = 5;
        gPermDict = PermDictionary{};
    }
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
        gGridDispList.Clear();
        gPermDict = PermDictionary{};
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
    }
    // The user loses one operation of the command.
    void Deny(int msgId, int oper) {
        TestRights::Deny(msgId, oper);
    }
    QVariant Value(const QString& sql) { return ado->Scalar(sql); }
    void Exec(DbLink& db, const QString& sql) {
        ASSERT_TRUE(db.ExecuteSql(sql)) << sql.toStdString() << ": " << db.LastErrorText().toStdString();
    }
    // The texts of one grid column from the first data row on.
    static QStringList Column(const Flex::FlexGrid& grid, const QString& key) {
        QStringList texts;
        const int col = grid.ColIndex(key);
        for (int r = grid.FixedRows(); col >= 0 && r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
        return texts;
    }
    // Shows the window offscreen, lets it load, and saves its picture under
    // the build's test output; true when the picture holds drawn content.
    static bool Screenshot(QWidget& window, const QString& name) {
        window.resize(900, 560);
        window.show();
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        if (shot.isNull()) return false;
        shot.save(QDir::temp().filePath(QStringLiteral("ostrel-") + name + QStringLiteral(".png")));
        return DrawnPixels(shot, 2) > 500;
    }
};

