// The report window's catalogue tree opening on a catalogue of 5,000 rows
// (20 groups of the edition, 10 sub-groups each, 24 reports in each
// sub-group): the rows read at once and the tree's top three levels made and
// opened, as the window shows them; beside one bare prepared select of the
// same columns of every row by the parent index, each row's values taken
// as the tree needs them (on a server through its client library).
// Goal: at most 2 times the bare select.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "platform/treeview/TreeView.h"
#include "rptwindow/ReportCatalogue.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <charconv>
#include <libpq-fe.h>
#include <vector>

namespace {

const int kGroups = 20, kSubGroups = 10;
const int kReports = BenchRatio::Smoke() ? 1 : 24;

struct Fixture : BenchDatabase {
    QString topIds;
    explicit Fixture(int engine) : BenchDatabase(engine, QStringLiteral("ostrel_bench_reportcatalogue")) {
        DbLink& owner = Owner();
        owner.ExecuteSql("Create Table AnlyList (ID Long, ParentID Long, OrderNo Long, Code Text(50), Name Text(100), "
                         "IsHide Long, IsTip Long)");
        owner.ExecuteSql("Create Index ix_AnlyList_Parent On AnlyList (ParentID, OrderNo)");
        owner.BeginTrans();
        QSqlQuery ins(QSqlDatabase::database(owner.QtConnectionName()));
        ins.prepare("INSERT INTO AnlyList (ID, ParentID, OrderNo, Code, Name, IsHide, IsTip) VALUES (?, ?, ?, ?, ?, 0, 0)");
        int id = 0;
        const auto add = [&](int parent, int order, const QString& name) {
            ins.addBindValue(++id);
            ins.addBindValue(parent);
            ins.addBindValue(order);
            ins.addBindValue(QString::number(id));
            ins.addBindValue(name);
            ins.exec();
            return id;
        };
        QStringList tops;
        for (int g = 1; g <= kGroups; ++g) {
            const int group = add(0, g, QStringLiteral("报表组%1").arg(g));
            tops << QString::number(group);
            for (int s = 1; s <= kSubGroups; ++s) {
                const int sub = add(group, s, QStringLiteral("分组%1-%2").arg(g).arg(s));
                for (int r = 1; r <= kReports; ++r) add(sub, r, QStringLiteral("报表%1-%2-%3").arg(g).arg(s).arg(r));
            }
        }
        owner.CommitTrans();
        topIds = tops.join(u',');
    }
};

Fixture& fixture(int engine) { return BenchFixture<Fixture>(engine); }

void BM_OpenCatalogue(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    DbLink link;
    f.Connect(link);
    const ReportCatalogue::Scope scope{QStringLiteral("AnlyList"), f.topIds, false, false};
    TreeView tree;
    ReportCatalogue::Catalogue catalogue;
    QObject::connect(&tree, &TreeView::Expand, &tree, [&](TreeNode* node) { catalogue.Expand(tree, scope, node); });
    for (auto _ : state) {
        catalogue.Load(tree, link, scope);
        benchmark::DoNotOptimize(tree.Count());
    }
    state.counters["nodes"] = tree.Count();
}
BENCHMARK(BM_OpenCatalogue)->Apply(BenchEngines)->Unit(benchmark::kMillisecond);

// A catalogue row as the tree needs it.
struct BareRow {
    int id, parent;
    QString name;
    bool hidden, tip;
    int order;
};

// The server's client library at its quickest: the select prepared once,
// its rows taken one at a time as they come (converted while the server
// sends the next).
void ReadOnServer(PGconn* conn, std::vector<BareRow>& rows) {
    PQsendQueryPrepared(conn, "catalogue", 0, nullptr, nullptr, nullptr, 0);
    PQsetSingleRowMode(conn);
    while (PGresult* r = PQgetResult(conn)) {
        if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
            const auto number = [r](int c) {
                int v = 0;
                std::from_chars(PQgetvalue(r, 0, c), PQgetvalue(r, 0, c) + PQgetlength(r, 0, c), v);
                return v;
            };
            rows.push_back({number(0), number(1), QString::fromUtf8(PQgetvalue(r, 0, 2), PQgetlength(r, 0, 2)),
                            number(3) != 0, number(4) == 1, number(5)});
        }
        PQclear(r);
    }
}

void BM_BareCatalogueSelect(benchmark::State& state) {
    const int engine = int(state.range(0));
    Fixture& f = fixture(engine);
    // A connection name of each engine's own: the second engine's run would
    // otherwise be given the first one's connection.
    QSqlDatabase db = engine == DbEngine::SQLite
                          ? OpenBareFile(QStringLiteral("bare"), f.Owner().DataSource)
                          : OpenBareServer(QStringLiteral("bare_server"), f.Owner().DatabaseName);
    const char* sql = "SELECT ID, ParentID, Name, IsHide, IsTip, OrderNo FROM AnlyList ORDER BY ParentID, OrderNo";
    QSqlQuery q(db);
    q.setForwardOnly(true);
    PGconn* conn = nullptr;
    if (engine == DbEngine::SQLite) {
        q.prepare(QString::fromLatin1(sql));
    } else {
        conn = *static_cast<PGconn* const*>(db.driver()->handle().constData());
        PQclear(PQprepare(conn, "catalogue", sql, 0, nullptr));
    }
    std::vector<BareRow> rows;
    for (auto _ : state) {
        rows.clear();
        if (conn) {
            ReadOnServer(conn, rows);
        } else {
            q.exec();
            while (q.next())
                rows.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt() != 0,
                                q.value(4).toInt() == 1, q.value(5).toInt()});
        }
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_BareCatalogueSelect)->Apply(BenchEngines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_OpenCatalogue/0", "BM_BareCatalogueSelect/0", 2.0},
                                           {"BM_OpenCatalogue/1", "BM_BareCatalogueSelect/1", 2.0}},
                                          [] {
                                              BenchFixtures<Fixture>().clear();
                                              QSqlDatabase::removeDatabase(QStringLiteral("bare"));
                                              QSqlDatabase::removeDatabase(QStringLiteral("bare_server"));
                                          });
}
