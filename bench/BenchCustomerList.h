#pragma once
// The customer list window of a bench shop, for the benchmarks of the list:
// the rows fill() adds, then one window opened without the navigation
// column, kept for the whole program and closed with the shop at its end.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "recordlist/dlgCustomer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

struct CustomerListBench {
    QTemporaryDir dir;
    std::unique_ptr<dlgCustomer> window;
    explicit CustomerListBench(const std::function<void()>& fill) {
        OpenBenchShop(dir, fill);
        window = std::make_unique<dlgCustomer>();
        window->Init(2, nullptr);
        window->SetShowNav(false);
        window->Form_Load();
    }
};

inline int CustomerListBenchMain(int argc, char** argv, std::vector<BenchRatio::Ratio> ratios,
                                 CustomerListBench& (*bench)()) {
    return BenchRatio::Main<QApplication>(argc, argv, std::move(ratios), [bench] {
        bench().window.reset();
        CloseBenchShop();
    });
}
