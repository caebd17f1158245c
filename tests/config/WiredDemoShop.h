#pragma once
// The demo shop opened in the wired program: every window's opener and every
// hook installed once per test program, the connections closed after each
// test for the windows that outlive it.
#include "app/Wiring.h"
#include "core/DbGlobals.h"
#include "support/DemoShop.h"

class WiredDemoShop : public DemoShopFixture {
protected:
    static void SetUpTestSuite() {
        static const bool wired = (Wiring::InstallAll(), true);
        (void)wired;
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
};
