#pragma once
// The demo shop with the shipped report catalogue and a report window to set up.
#include "support/DemoShop.h"
#include "support/ReportWindowFixture.h"

using ReportFixture = ReportWindowFixture<DemoShopFixture>;
