// The receivables and the purchase and sales balance on a shop's set at
// scale, each beside its bare floor on the same connection (see
// MoneyReportsBench.h). One engine and size a run, as bench_scale:
//   OSTREL_SCALE_LINES=10000|100000|1000000 (goods lines; books a tenth)
//   OSTREL_SCALE_ENGINE=sqlite|pg (pg: the server named by OSTREL_PG)
// Goal: each at most 2 times its floor at 1,000,000 lines.
#include "../BenchRatio.h"
#include "../MoneyReportsBench.h"
#include "ScaleSet.h"
#include "core/DbGlobals.h"
#include "users/UserGlobals.h"

namespace {

struct Fixture {
    Fixture() {
        gDbAdo = std::make_unique<DbLink>();
        gUserID = 1;
        ScaleSet::OpenFromEnvironment(*gDbAdo, 10000);
    }
    QSqlDatabase Bare() const { return QSqlDatabase::database(gDbAdo->QtConnectionName()); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_AnlyYSF(benchmark::State& s) {
    fixture();
    MoneyReportsBench::AnlyYSF(s);
}
void BM_BareReceivables(benchmark::State& s) { MoneyReportsBench::BareReceivables(s, fixture().Bare()); }
void BM_AnlyIOStockBalance(benchmark::State& s) {
    fixture();
    MoneyReportsBench::AnlyIOStockBalance(s);
}
void BM_BareBalance(benchmark::State& s) { MoneyReportsBench::BareBalance(s, fixture().Bare()); }

}  // namespace

BENCHMARK(BM_BareReceivables)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlyYSF)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareBalance)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlyIOStockBalance)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv,
                            {{"BM_AnlyYSF", "BM_BareReceivables", 2.0}, {"BM_AnlyIOStockBalance", "BM_BareBalance", 1.5}},
                            [] { gDbAdo.reset(); });
}
