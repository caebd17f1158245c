#pragma once
// The demo shop's payroll as its windows see it: the scheme 门店员工工资
// with the eight demo employees, 2026年10月 (the default month, with
// values) and 2026年11月 (closed), on each engine, with a placement and
// settings store of the test's own.
#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "grid/GridDispList.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Registry.h"
#include "support/DemoShop.h"
#include "support/TestRights.h"
#include "support/TestWindows.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

class PayrollTest : public DemoShopFixture {
protected:
    QTemporaryDir home;

    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
        mdlReg::ResetStore();
        mdlReg::InitRegPath(QStringLiteral("Software\\Ostrel"), QStringLiteral("Postion"), QStringLiteral("Setting"));
        gGridDispList.Clear();
        TestRights::Reset();
    }
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
        gGridDispList.Clear();
        TestRights::Reset();
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
    }
    QVariant Value(const QString& sql) { return gDbAdo->Scalar(sql); }
    int Count(const QString& sql) { return Value(sql).toInt(); }
    // The texts of one grid column from the first data row on.
    static QStringList Column(const Flex::FlexGrid& grid, const QString& key) {
        QStringList texts;
        const int col = grid.ColIndex(key);
        for (int r = grid.FixedRows(); col >= 0 && r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
        return texts;
    }
    // The data row of the month named so in the grid; -1 when it is not there.
    static int RowOf(const Flex::FlexGrid& grid, const QString& name) {
        const int col = grid.ColIndex(QStringLiteral("Name"));
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, col) == name) return r;
        return -1;
    }
    // Shows the window offscreen at its own size, lets it load, and saves
    // its picture under the temporary folder; true when it holds drawn content.
    static bool Screenshot(QWidget& window, const QString& name) {
        window.show();
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        if (shot.isNull()) return false;
        shot.save(QDir::temp().filePath(QStringLiteral("ostrel-") + name + QStringLiteral(".png")));
        return DrawnPixels(shot, 2) > 500;
    }
};
