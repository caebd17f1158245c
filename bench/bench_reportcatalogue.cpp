// The report window's catalogue tree opening on a catalogue of 5,000 rows
// (20 groups of the edition, 10 sub-groups each, 24 reports in each
// sub-group): the rows read at once and the tree's top three levels made and
// opened, as the window shows them; beside one bare prepared select of every
// row of the catalogue by its parent index into a plain list of texts.
// Goal: at most 2 times the bare select.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "platform/treeview/TreeView.h"
#include "rptwindow/ReportCatalogue.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <benchmark/benchmark.h>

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

void BM_BareCatalogueSelect(benchmark::State& state) {
    const int engine = int(state.range(0));
    Fixture& f = fixture(engine);
    QSqlDatabase db = engine == DbEngine::SQLite
                          ? OpenBareFile(QStringLiteral("bare"), f.Owner().DataSource)
                          : OpenBareServer(QStringLiteral("bare"), f.Owner().DatabaseName);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare("SELECT ID, ParentID, Name FROM AnlyList ORDER BY ParentID, OrderNo");
    QStringList names;
    for (auto _ : state) {
        names.clear();
        q.exec();
        while (q.next()) names << q.value(2).toString();
        benchmark::DoNotOptimize(names.size());
    }
    state.counters["rows"] = names.size();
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
                                          });
}
