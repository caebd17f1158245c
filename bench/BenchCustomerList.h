#pragma once
// The customer list window over the bench shop's account set, loaded as
// the menu's list is but without its group and navigation pane.
#include "recordlist/dlgCustomer.h"

#include <memory>

inline std::unique_ptr<dlgCustomer> LoadedCustomerList() {
    auto window = std::make_unique<dlgCustomer>();
    window->Init(2, nullptr);
    window->SetShowNav(false);
    window->Form_Load();
    return window;
}
