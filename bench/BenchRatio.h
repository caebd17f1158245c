#pragma once
// A console reporter that also prints, at the end, the ratio of each
// measured benchmark to its baseline, and a main() for the benchmark programs.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace BenchRatio {

// The least time of a benchmark whose one pass takes half a second or more:
// left to itself the library stops after the first, slower pass.
constexpr double kLongRunSeconds = 5.0;

struct Ratio {
    std::string ours, baseline;
    double target;
};

class Reporter : public benchmark::ConsoleReporter {
public:
    explicit Reporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& r : ratios_)
            if (times_[r.baseline] > 0)
                std::printf("ratio %s / %s: %.2f (target <= %.1f)\n", r.ours.c_str(), r.baseline.c_str(),
                            times_[r.ours] / times_[r.baseline], r.target);
    }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> times_;
};

// How the time per unit grows: times a run of `small` and of `large` units
// per iteration (the large run is the reported time) and sets the counters
// "<unit>_<small>_ms" and "per_<unit>_<large>_per_<small>" (1 is linear).
inline void MeasureScaling(benchmark::State& state, const std::string& unit, int small, int large,
                           const std::function<qint64(int)>& timeNs) {
    qint64 smallNs = 0, largeNs = 0;
    for (auto _ : state) {
        smallNs += timeNs(small);
        const qint64 ns = timeNs(large);
        largeNs += ns;
        state.SetIterationTime(double(ns) / 1e9);
    }
    const std::string s = std::to_string(small), l = std::to_string(large);
    state.counters[unit + "_" + s + "_ms"] = double(smallNs) / 1e6 / double(state.iterations());
    state.counters["per_" + unit + "_" + l + "_per_" + s] = (double(largeNs) / large) / (double(smallNs) / small);
}

// Runs the benchmarks under an application of type App (QApplication for
// windows, on the offscreen platform unless QT_QPA_PLATFORM names one),
// prints the ratios, and calls atEnd while the application still stands:
// the program's connections must close before it goes.
template <class App = QCoreApplication>
int Main(int argc, char** argv, std::vector<Ratio> ratios, const std::function<void()>& atEnd = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Reporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (atEnd) atEnd();
    return 0;
}

}  // namespace BenchRatio
