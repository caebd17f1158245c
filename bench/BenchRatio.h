#pragma once
// A console reporter that also prints, at the end, the ratio of each
// measured benchmark to its baseline, and a main() for the benchmark programs.
#include "platform/os/MemoryPolicy.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace BenchRatio {

// The smoke run (OSTREL_BENCH_SMOKE set, ctest bench_smoke) checks that every
// benchmark runs and prints its ratios, not how fast: each set is a
// hundredth of its size and each benchmark runs briefly.
inline bool Smoke() { return qEnvironmentVariableIsSet("OSTREL_BENCH_SMOKE"); }
inline int Scaled(int full) { return Smoke() ? qMax(1, full / 100) : full; }

// The least time of a benchmark whose one pass takes half a second or more:
// left to itself the library stops after the first, slower pass.
inline const double kLongRunSeconds = Smoke() ? 0.01 : 5.0;
// The least time of the benchmarks at a shop's scale.
inline const double kScaleRunSeconds = Smoke() ? 0.01 : 2.0;

struct Ratio {
    std::string ours, baseline;
    double target;
};

class Reporter : public benchmark::ConsoleReporter {
public:
    explicit Reporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // A ratio names a benchmark as it is registered: without the
            // least time some benchmarks are given, nor the wall clock some count by.
            benchmark::BenchmarkName name = r.run_name;
            name.min_time.clear();
            name.time_type.clear();
            const std::string aggregate = r.run_type == Run::RT_Aggregate ? "_" + r.aggregate_name : std::string();
            times_[name.str() + aggregate] = r.GetAdjustedRealTime();
            processor_[name.str() + aggregate] = r.GetAdjustedCPUTime();
            if (r.error_occurred) failed_ = true;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& r : ratios_) {
            // Repeated runs (--benchmark_repetitions) give their median, not
            // the last repetition's time.
            const bool repeated = times_.count(r.ours + "_median") && times_.count(r.baseline + "_median");
            const std::string ours = repeated ? r.ours + "_median" : r.ours;
            const std::string baseline = repeated ? r.baseline + "_median" : r.baseline;
            // The processor time beside the wall clock: on a shared machine
            // the wall clock also counts the others' work.
            if (times_[baseline] > 0 && times_[ours] > 0)
                std::printf("ratio %s / %s: %.2f (target <= %.1f; processor time %.2f%s)\n", r.ours.c_str(),
                            r.baseline.c_str(), times_[ours] / times_[baseline], r.target,
                            processor_[baseline] > 0 ? processor_[ours] / processor_[baseline] : 0.0,
                            repeated ? "; medians of the repetitions" : "");
            else if (Smoke()) {  // a filtered run may leave one out
                std::printf("no ratio %s / %s: one of them did not run\n", r.ours.c_str(), r.baseline.c_str());
                failed_ = true;
            }
        }
    }
    // A benchmark reported an error, or a ratio could not be figured.
    bool Failed() const { return failed_; }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> times_, processor_;
    bool failed_ = false;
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
// the program's connections must close before it goes. The process keeps
// freed memory as the program does.
template <class App = QCoreApplication>
int Main(int argc, char** argv, std::vector<Ratio> ratios, const std::function<void()>& atEnd = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Os::KeepFreedMemoryForReuse();
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Reporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (atEnd) atEnd();
    return reporter.Failed() ? 1 : 0;
}

}  // namespace BenchRatio
