// Summing 1,000,000 line amounts in the exact money type beside summing the
// same amounts as plain doubles; the ratio of their times is the cost of an
// exact total.
#include "BenchRatio.h"
#include "core/Money.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

const int kAmounts = BenchRatio::Scaled(1000000);

// Amounts as a till would see them: two decimals, a few hundred yuan at most.
std::vector<std::int64_t> Cents() {
    std::vector<std::int64_t> cents(kAmounts);
    std::uint32_t seed = 12345;
    for (std::int64_t& c : cents) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<std::int64_t>(seed % 50000) - 5000;
    }
    return cents;
}

void BM_SumDoubles(benchmark::State& state) {
    std::vector<double> amounts;
    for (std::int64_t c : Cents()) amounts.push_back(double(c) / 100);
    for (auto _ : state) {
        double sum = 0;
        for (double a : amounts) sum += a;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SumDoubles)->Unit(benchmark::kMicrosecond);

void BM_SumMoney(benchmark::State& state) {
    std::vector<Money> amounts;
    for (std::int64_t c : Cents()) amounts.push_back(Money::FromRaw(c * 100));
    for (auto _ : state) {
        Money sum;
        for (Money a : amounts) sum += a;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SumMoney)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return BenchRatio::Main(argc, argv, {{"BM_SumMoney", "BM_SumDoubles", 2.0}}); }
