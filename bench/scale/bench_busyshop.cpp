// A busy shop on one server: 1, 4, 8 and 16 workstations saving sales bills
// at once, and 1 to 16 tills paying at once. Each workstation and till is a
// process of its own with its own connection, saving as the bill window does
// (the proposed number, the store's save, the customer's totals) or as the
// till pays (Pos::Sale::Store); each bill has 5 to 20 lines, half of them
// from 8 much-sold books; the clock starts once every process has connected
// and saved its first bill of the day. Printed: bills per second and save p50/p95 beside
// one workstation's (or till's), the machine's load, and the same runs once
// the day's series has passed 999 bills. At the end the day is checked: no
// number given twice or skipped, the stock cache equal to the lines, every
// customer's total equal to its bills. As in a shop, every book sold came
// in on a receipt first (one bill of every book into the warehouse, saved
// as the receipt window does), so each sale finds its books' cache rows.
// PostgreSQL on OSTREL_PG; the smoke run saves a handful on SQLite.
// Goals: at 8 workstations 3 times one's throughput (time ratio <= 0.33), at
// 16 no less than at 8; tills alike.
#include "../BenchBill.h"
#include "../BenchRatio.h"
#include "../BenchShop.h"
#include "billfollow/PartyTotals.h"
#include "billstore/BillActions.h"
#include "billstore/BillSteps.h"
#include "core/mdlSysSetting.h"
#include "grid/mdlGridEx.h"
#include "lookups/OrderCode.h"
#include "platform/db/SqlQuote.h"
#include "pos/PosSale.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kBooks = 2000;
constexpr int kHot = 8;  // the much-sold books
constexpr int kCustomers = 40;
const int kBillsPerRun = BenchRatio::Smoke() ? 8 : 480;  // shared among the run's workstations

QString book(int i) { return QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')); }
QString customer(int i) { return QStringLiteral("客户%1").arg(i); }

struct Fixture {
    QTemporaryDir dir;
    bool server = false;
    Fixture() {
        server = !BenchRatio::Smoke() && !qEnvironmentVariableIsEmpty("OSTREL_PG");
        qputenv("OSTREL_BENCH_ENGINE", server ? "pg" : "sqlite");
        OpenBenchShop(dir, [] {
            InsertBenchBooks(kBooks, book);
            gDbAdo->BeginTrans();
            for (int i = 0; i < kCustomers; ++i)
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Pub_Customer (ID, Code, Name) Values (%1, 'C%1', '%2')")
                                       .arg(i + 1)
                                       .arg(customer(i)));
            gDbAdo->CommitTrans();
        });
        gAutoLog = 1;
        gGoodsPriceCalcType = 0;
        receiveEveryBook();
    }
    // The books came in before they are sold: one receipt of all of them,
    // which leaves their lines and cache rows in the warehouse.
    static void receiveEveryBook() {
        clsOrder receipt;
        receipt.SetOrderType(31);
        receipt.OrderCaption = QStringLiteral("采购入库单");
        receipt.InOutType = 1;
        receipt.InCK = QStringLiteral("门市库");
        receipt.OperType = 2;
        receipt.BillMan = gUserName;
        receipt.BillDate = QDate::currentDate().toString(Qt::ISODate);
        QString date = receipt.BillDate;
        receipt.Code = mdlSystem::GetOrderCodeByType(31, QStringLiteral("JH"), QStringLiteral("yyyymmdd"), date);
        mdlJxc::GoodsList rows;
        for (int i = 0; i < kBooks; ++i) rows.Lines << BenchSaleLine(book(i), i, 1000);
        mdlJxc::BillLines lines;
        lines.Goods = &rows;
        QString why;
        if (!mdlJxc::SaveBill(receipt, lines, &why)) qFatal("the receipt was not stored: %s", qPrintable(why));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The bill's lines: 5 to 20, every other one a much-sold book (those after
// one another from a first one drawn by the bill's number, so that the
// bills of every workstation draw on all eight), the rest spread over
// the catalogue by the saver and the bill.
QList<clsMtl> linesOf(int saver, int n) {
    QList<clsMtl> lines;
    const int count = 5 + (saver * 7 + n * 13) % 16;
    QSet<QString> taken;
    for (int k = 0; k < count; ++k) {
        const int b = k % 2 == 0 ? int(((quint32(n) * 2654435761u) >> 16) + k / 2) % kHot
                                 : kHot + (saver * 997 + n * 131 + k * 61) % (kBooks - kHot);
        if (taken.contains(book(b))) continue;
        taken.insert(book(b));
        lines << BenchSaleLine(book(b), b, 1 + k % 3);
    }
    return lines;
}

// One bill as the bill window saves it; its time in ms, or < 0 when refused.
double saveAsTheWindow(int saver, int n) {
    const int party = (saver * 17 + n) % kCustomers;
    clsOrder bill = BenchSalesIssue({}, QStringLiteral("门市库"), customer(party));
    bill.CustomerCode = QStringLiteral("C%1").arg(party + 1);  // as the window's customer pick sets it
    bill.BillMan = gUserName;
    bill.BillDate = QDate::currentDate().toString(Qt::ISODate);
    mdlJxc::GoodsList rows;
    rows.Lines = linesOf(saver, n);
    for (const clsMtl& line : rows.Lines) bill.TotalPrice += line.SumP();
    QElapsedTimer clock;
    clock.start();
    QString date = bill.BillDate;
    bill.Code = mdlSystem::GetOrderCodeByType(41, QStringLiteral("XS"), QStringLiteral("yyyymmdd"), date);
    mdlJxc::BillLines lines;
    lines.Goods = &rows;
    mdlJxc::PartyTotalsBeforeStock(lines, bill);
    lines.CommitsRightAfter = true;  // as the window's sale, which does nothing after the save
    const bool ok = BillStore::InOneTransaction("bench", {}, [&] {
        QString why;
        if (!mdlJxc::SaveBill(bill, lines, &why)) throw BillStore::StoreError(why);
        return true;
    });
    return ok ? clock.nsecsElapsed() / 1e6 : -1;
}

// One sale as the till pays it.
double payAtTheTill(int till, int n) {
    Pos::Sale sale = Pos::Sale::New(QStringLiteral("门市库"));
    for (const clsMtl& line : linesOf(till + 100, n)) sale.ScanCode(line.Code, QStringLiteral("1"));
    QElapsedTimer clock;
    clock.start();
    return sale.Store(true) ? clock.nsecsElapsed() / 1e6 : -1;
}

struct Run {
    std::vector<double> ms;  // each save's time; a refused one is < 0
    double seconds = 0;
    bool warmUpRefused = false;
};

// savers processes with connections of their own, each saving its share.
// As at a shop's workstations, open since the morning, each has connected
// and saved one bill of the day before the clock starts: the first save of
// a connection reads the tables' columns and prepares its statements, and
// with 30 bills a process at 16 those first saves would be the p95.
Run runAtOnce(int savers, int bills, double (*save)(int, int)) {
    const QString shop = gDbAdo->DataSource, sysFile = gDbSys->DataSource;
    // The forked processes make connections of their own; none may share this one's.
    gDbAdo->Close();
    gDbSys->Close();
    std::vector<int> reads;
    std::vector<pid_t> children;
    int go[2];  // one byte a saver once all have saved their first bill
    if (pipe(go) != 0) qFatal("no pipe");
    for (int s = 0; s < savers; ++s) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            close(go[1]);
            (void)gDbAdo.release();  // the parent's, closed: never touched here
            (void)gDbSys.release();
            gDbSys = std::make_unique<DbLink>();
            OpenBenchFile(*gDbSys, sysFile);
            gDbAdo = std::make_unique<DbLink>();
            if (fixture().server) ApplyBenchServer(*gDbAdo, QStringLiteral("ostrel_bench_shop"));
            else gDbAdo->DataSource = shop;
            gDbAdo->Open();
            mdlGridEx::InitGridDispFromDB();
            const double first = save(s, bills + s);
            char start = 0;
            if (write(fds[1], &first, sizeof first) != sizeof first || read(go[0], &start, 1) != 1) _exit(1);
            for (int n = s; n < bills; n += savers) {
                const double ms = save(s, n);
                if (write(fds[1], &ms, sizeof ms) != sizeof ms) break;
            }
            close(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        reads.push_back(fds[0]);
        children.push_back(pid);
    }
    Run run;
    for (const int fd : reads) {
        double first = -1;
        if (read(fd, &first, sizeof first) != sizeof first || first < 0) run.warmUpRefused = true;
    }
    QElapsedTimer wall;
    wall.start();
    const std::string bytes(size_t(savers), 'g');
    if (write(go[1], bytes.data(), bytes.size()) != ssize_t(bytes.size())) run.warmUpRefused = true;
    close(go[1]);
    close(go[0]);  // kept open until now: a write with no reader left would end this process
    for (const int fd : reads) {
        double ms = 0;
        while (read(fd, &ms, sizeof ms) == sizeof ms) run.ms.push_back(ms);
        close(fd);
    }
    for (const pid_t pid : children) waitpid(pid, nullptr, 0);
    run.seconds = wall.nsecsElapsed() / 1e9;
    gDbSys->Open();
    gDbAdo->Open();
    return run;
}

double percentile(std::vector<double> ms, double p) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))];
}

void report(benchmark::State& state, double (*save)(int, int)) {
    fixture();
    const int savers = int(state.range(0));
    for (auto _ : state) {
        const Run run = runAtOnce(savers, kBillsPerRun, save);
        if (run.warmUpRefused || std::any_of(run.ms.begin(), run.ms.end(), [](double ms) { return ms < 0; }) ||
            int(run.ms.size()) != kBillsPerRun)
            state.SkipWithError("a save was refused or lost");
        state.SetIterationTime(run.seconds);
        state.counters["bills_per_s"] = run.ms.size() / run.seconds;
        state.counters["p50_ms"] = percentile(run.ms, 0.50);
        state.counters["p95_ms"] = percentile(run.ms, 0.95);
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly)) state.SetLabel(("load " + load.readAll().left(14).trimmed()).toStdString());
}

void BM_Workstations(benchmark::State& state) { report(state, saveAsTheWindow); }
void BM_Tills(benchmark::State& state) { report(state, payAtTheTill); }

// The same runs once the day's sales series holds more than 999 numbers.
void BM_WorkstationsPast999(benchmark::State& state) {
    fixture();
    const int given = gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCK Where OrderType=41")).toInt();
    if (!BenchRatio::Smoke() && given < 1000) runAtOnce(8, 1000 - given, saveAsTheWindow);
    report(state, saveAsTheWindow);
}

const std::vector<int> kSavers = BenchRatio::Smoke() ? std::vector<int>{1, 2} : std::vector<int>{1, 4, 8, 16};

void savers(benchmark::internal::Benchmark* b) {
    for (const int s : kSavers) b->Arg(s);
    b->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Workstations)->Apply(savers);
BENCHMARK(BM_Tills)->Apply(savers);
BENCHMARK(BM_WorkstationsPast999)->Apply(savers);

// The day's checks, after all runs: a failure is an error of the benchmark.
void BM_DayChecks(benchmark::State& state) {
    fixture();
    DbLink& db = *gDbAdo;
    for (auto _ : state) {
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        for (const QString& prefix : {QStringLiteral("XS"), QStringLiteral("LS")}) {
            const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select Code From JXC_IOCK Where Code Like '") + prefix +
                                                     today + QStringLiteral("%'"));
            QList<int> counters;
            for (; rs && !rs->IsEOF(); rs->MoveNext()) counters << rs->Value(0).toString().mid(10).toInt();
            std::sort(counters.begin(), counters.end());
            for (int i = 0; i < counters.size(); ++i)
                if (counters[i] != i + 1) state.SkipWithError((("numbers skipped or twice: " + prefix).toStdString()).c_str());
        }
        const QString cacheWrong =
            db.Scalar(QStringLiteral("Select Count(*) From JXC_CKCJB C Where Abs(C.Amount - (Select Coalesce(Sum(Amount*IOType), 0) "
                                     "From v_cjkc V Where V.CKName=C.CKName And V.CLCode=C.CLCode)) > 0.0001"))
                .toString();
        if (cacheWrong != QLatin1String("0")) state.SkipWithError("stock cache rows unlike their lines");
        const QString totalsWrong =
            db.Scalar(QStringLiteral("Select Count(*) From Pub_Customer P Where Abs(Coalesce(P.TotalJE, 0) - (Select "
                                     "Coalesce(Sum(-1*TotalPrice*InOutType), 0) From JXC_IOCK B Where B.OrderType In (41, 42, 48) "
                                     "And B.FlagE>-1 And B.Customer=P.Name)) > 0.0001"))
                .toString();
        if (totalsWrong != QLatin1String("0")) state.SkipWithError("customer totals unlike their bills");
    }
}
BENCHMARK(BM_DayChecks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string more = std::to_string(kSavers[kSavers.size() > 2 ? 2 : 1]);
    const std::string most = std::to_string(kSavers.back());
    const auto at = [](const char* name, const std::string& n) { return std::string(name) + "/" + n + "/iterations:1"; };
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{at("BM_Workstations", more), at("BM_Workstations", "1"), 0.33},
                                           {at("BM_Workstations", most), at("BM_Workstations", more), 1.0},
                                           {at("BM_Tills", more), at("BM_Tills", "1"), 0.33},
                                           {at("BM_WorkstationsPast999", "1"), at("BM_Workstations", "1"), 1.1}},
                                          CloseBenchShop);
}
