// Approving 500 ticked suppliers of an approval list: the select-all tick
// copied down the grid and the batch that records every ticked row, beside
// the approval service alone recording the same 500 passes one by one. Each
// pass starts from the same state: every supplier submitted and waiting for
// the first of the flow's two steps.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "approval/mdlDocAuthAction.h"
#include "approval/mdlDocAuthBatch.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "approval/AuthTicks.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 500, kLayout = 1101, kFlow = 1;

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShop(dir, [] {
            gDbAdo->ExecuteSql("Insert Into OA_FlowList (ID, Code, Name, DBID, TblName, UserListPerm, StepS) "
                               "Values (1, 'GYS', '新供应商审批', 1101, 'Pub_Vender', '[所有人]', 1)");
            gDbAdo->ExecuteSql("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (1, 1, 1, '采购主管审核', '张三')");
            gDbAdo->ExecuteSql("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (2, 1, 2, '店长审批', '张三')");
            gDbAdo->BeginTrans();
            QSqlQuery ins(QSqlDatabase::database(gDbAdo->QtConnectionName()));
            ins.prepare("INSERT INTO Pub_Vender (ID, Code, Name, BillMan) VALUES (?,?,?,'张三')");
            for (int i = 1; i <= kRows; ++i) {
                ins.addBindValue(i);
                ins.addBindValue(QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0')));
                ins.addBindValue(QStringLiteral("供应商%1").arg(i));
                ins.exec();
            }
            gDbAdo->CommitTrans();
            for (int i = 1; i <= kRows; ++i)
                mdlDoc::RecordAuthAction(*gDbAdo, "张三", {"供应商资料", kFlow, kLayout, "Pub_Vender", i, {}, {}, {}, -1});
        });
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Back to every supplier waiting for step 1.
void resetRun() {
    gDbAdo->ExecuteSql("Delete From OA_AuthStep Where StepNo>0");
    gDbAdo->ExecuteSql("Update Pub_Vender Set AuthStatus='等待办理', AuthStepNo=0, AuthStepName='发起申请', NextAuthMan='张三,'");
    gDbAdo->ExecuteSql("Update OA_FlowAuthList Set AuthStatus='等待办理', AuthStepNo=0");
}

// The passes of step 1 the last run recorded: every row, or the figures compare nothing.
double recordedPasses() { return gDbAdo->Scalar("Select Count(*) From OA_AuthStep Where StepNo=1").toDouble(); }

// The approval list's page: the select-all row, then one row per supplier.
void fillList(Flex::FlexGrid& grid) {
    const QStringList keys{"ID", "Code", "Name", "BillMan", "FlowID", "AuthStepNo", "@AuthNote", "@AuthNoPass", "@AuthPass", "@IsLock"};
    grid.SetCols(keys.size() + 1);
    grid.SetFixedRows(1);
    grid.SetRows(kRows + 2);
    for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c + 1, keys[c]);
    for (int i = 1; i <= kRows; ++i)
        grid.SetRowTexts(i + 1, 1, {QString::number(i), QStringLiteral("V%1").arg(i), QStringLiteral("供应商%1").arg(i),
                                    "张三", "1", "0", "", "False", "False", "False"});
}

void BM_ListApproveTicked(benchmark::State& state) {
    fixture();
    Flex::FlexGrid grid;
    const int pass = 9;
    for (auto _ : state) {
        state.PauseTiming();
        resetRun();
        fillList(grid);
        state.ResumeTiming();
        grid.SetTextMatrix(1, pass, "True");
        AuthTicks::AfterTick(grid, "@authpass", 1);
        benchmark::DoNotOptimize(mdlDoc::RunAuthBatch(*gDbAdo, "张三", mdlDoc::kListApproval, "供应商资料", grid, kLayout,
                                                      "Pub_Vender", 0));
    }
    state.counters["recorded"] = recordedPasses();
}
BENCHMARK(BM_ListApproveTicked)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_BareServicePasses(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        resetRun();
        state.ResumeTiming();
        for (int i = 1; i <= kRows; ++i)
            benchmark::DoNotOptimize(mdlDoc::RecordAuthAction(
                *gDbAdo, "张三", {"供应商资料", kFlow, kLayout, "Pub_Vender", i, mdlDoc::kAuthPass, {}, {}, 0}));
    }
    state.counters["recorded"] = recordedPasses();
}
BENCHMARK(BM_BareServicePasses)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_ListApproveTicked", "BM_BareServicePasses", 1.2}},
                                          [] { CloseBenchShop(); });
}
