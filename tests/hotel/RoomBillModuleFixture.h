#pragma once
// A demo hotel fixture with the room-bill module installed as the program
// installs it at wiring, and the grid layouts read, so that the bill window
// opens in the hotel layout; the module before it comes back afterwards,
// and the test's window goes first.
#include "core/DbGlobals.h"
#include "grid/mdlGridEx.h"
#include "hotel/mdlHotel.h"
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"
#include "support/DemoHotel.h"
#include "support/DrawnPixels.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <memory>

template <class Base = DemoHotelFixture>
class WithRoomBillModule : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        gMoneyLen = 2;
        mdlGridEx::InitGridDispFromDB();
        previous = mdlHotel::InstallHotelModule(nullptr);
        mdlHotel::InstallRoomBillModule();
    }
    void TearDown() override {
        if (window) window->mbChanged = false;  // closes without asking
        window.reset();
        mdlHotel::InstallHotelModule(std::move(previous));
        Base::TearDown();
    }
    // A bill window pictured offscreen into the temporary folder.
    static void Picture(dlgOrder& w, const char* file) {
        w.resize(1100, 720);
        w.show();
        QApplication::processEvents();
        const QImage shot = w.grab().toImage();
        EXPECT_GT(DrawnPixels(shot, 4), 500);
        EXPECT_TRUE(shot.save(QDir::temp().filePath(QString::fromLatin1(file))));
    }
    std::unique_ptr<mdlHotel::HotelModule> previous;
    std::unique_ptr<dlgOrder> window;  // the test's bill window, if it opens one
};
