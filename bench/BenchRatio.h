#pragma once
// A console reporter that also prints, at the end, the ratio of each
// measured benchmark to its baseline, and a main() for the benchmark programs.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace BenchRatio {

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

inline int Main(int argc, char** argv, std::vector<Ratio> ratios) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Reporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace BenchRatio
