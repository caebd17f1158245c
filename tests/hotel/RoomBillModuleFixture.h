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
    std::unique_ptr<mdlHotel::HotelModule> previous;
    std::unique_ptr<dlgOrder> window;  // the test's bill window, if it opens one
};
