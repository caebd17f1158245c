// A member's sums on a PostgreSQL server left as it is installed (the JIT
// compiler on): one statement summing a member's 125,000 bills of 1,000,000,
// less the ones a hold names (an Exists inside a Case, as the member's
// totals are summed), priced high enough that a stock session compiles it.
// The program's session beside the floor, a bare libpq session with
// jit = off, and beside a bare session with the server's own settings: the
// wait for the compiler that the program's session does not have. Only
// where OSTREL_PG names a server.
#include "BenchDb.h"
#include "BenchRatio.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

const int kBills = BenchRatio::Scaled(1000000);
constexpr int kMembers = 8;
const char* kSums =
    "Select Sum(Case When Exists (Select 1 From Holds H Where H.BillID = B.ID) Then 0 Else B.Amount End), Count(*) "
    "From Bills B Where B.MemberID = ";

struct Fixture : BenchDatabase {
    explicit Fixture(int engine) : BenchDatabase(engine, QStringLiteral("ostrel_bench_serverjit")) {
        QSqlQuery q(QSqlDatabase::database(Owner().QtConnectionName()));
        q.exec(QStringLiteral("Create Table Bills As Select i As ID, i % %1 As MemberID, (i % 1000)::float8 As Amount "
                              "From generate_series(1, %2) i").arg(kMembers).arg(kBills));
        q.exec("Create Index ix_Bills_MemberID On Bills (MemberID)");
        q.exec(QStringLiteral("Create Table Holds As Select i * 7 As BillID From generate_series(1, %1) i").arg(kBills / 10));
        q.exec("Create Index ix_Holds_BillID On Holds (BillID)");
        q.exec("Analyze Bills");
        q.exec("Analyze Holds");
    }
};

Fixture& fixture() { return BenchFixture<Fixture>(DbEngine::PostgreSQL); }

QByteArray Sums(int n) { return kSums + QByteArray::number(n % kMembers); }

void BM_ProgramSession(benchmark::State& state) {
    DbLink link;
    fixture().Connect(link);
    int n = 0;
    for (auto _ : state) {
        RecordsetPtr rs = link.OpenRecordset(QString::fromLatin1(Sums(n++)));
        if (!rs || rs->IsEOF()) state.SkipWithError("the sums were not read");
        else benchmark::DoNotOptimize(rs->Value(0).toDouble());
    }
}

// A bare session on the bench's database, with the server's settings or jit off.
void BareSession(benchmark::State& state, bool jitOff) {
    fixture();
    DbLink settings;
    ApplyBenchServer(settings, QStringLiteral("ostrel_bench_serverjit"));
    const int colon = int(settings.DataSource.indexOf(u':'));
    const QByteArray conninfo = QStringLiteral("host=%1 port=%2 user=%3 password=%4 dbname=%5")
                                    .arg(settings.DataSource.left(colon), settings.DataSource.mid(colon + 1), settings.UserName,
                                         settings.Password, settings.DatabaseName)
                                    .toUtf8();
    PGconn* conn = PQconnectdb(conninfo.constData());
    if (jitOff) PQclear(PQexec(conn, "SET jit = off"));
    int n = 0;
    for (auto _ : state) {
        PGresult* result = PQexec(conn, Sums(n++).constData());
        if (PQresultStatus(result) != PGRES_TUPLES_OK) state.SkipWithError(PQerrorMessage(conn));
        else benchmark::DoNotOptimize(std::strtod(PQgetvalue(result, 0, 0), nullptr));
        PQclear(result);
    }
    PQfinish(conn);
}

void BM_BareNoJit(benchmark::State& state) { BareSession(state, true); }
void BM_BareServerDefaults(benchmark::State& state) { BareSession(state, false); }

}  // namespace

int main(int argc, char** argv) {
    std::vector<BenchRatio::Ratio> ratios;
    if (!qEnvironmentVariableIsEmpty("OSTREL_PG")) {
        benchmark::RegisterBenchmark("BM_BareNoJit", BM_BareNoJit)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_BareServerDefaults", BM_BareServerDefaults)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ProgramSession", BM_ProgramSession)->Unit(benchmark::kMillisecond);
        ratios = {{"BM_ProgramSession", "BM_BareNoJit", 1.2}, {"BM_ProgramSession", "BM_BareServerDefaults", 1.0}};
    }
    return BenchRatio::Main(argc, argv, ratios, [] { BenchFixtures<Fixture>().clear(); });
}
