#pragma once
// The demo hotel with the room-bill module installed and the grid layouts
// read, as the bill window in the hotel layout needs them; the module that
// was installed before comes back after the test.
#include "grid/mdlGridEx.h"
#include "hotel/mdlHotel.h"
#include "order/OrderHotel.h"
#include "support/DemoHotel.h"

class HotelWindowFixture : public DemoHotelFixture {
protected:
    void SetUp() override {
        DemoHotelFixture::SetUp();
        if (HasFatalFailure()) return;
        gMoneyLen = 2;
        mdlGridEx::InitGridDispFromDB();
        previous = mdlHotel::InstallHotelModule(nullptr);
        mdlHotel::InstallRoomBillModule();
    }
    void TearDown() override {
        mdlHotel::InstallHotelModule(std::move(previous));
        DemoHotelFixture::TearDown();
    }
    std::unique_ptr<mdlHotel::HotelModule> previous;
};
