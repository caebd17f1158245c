// A sub-report of 5,000 records: the template row expanded into a row per
// record by the layout's query, beside reading the same records with a
// prepared, indexed query and filling bare rows of cells with them.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "report/SubReports.h"

#include <QApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

const int kRecords = BenchRatio::Scaled(5000);
// Must agree with the literal 7 inserted into P_Main, since the person's P_Edu rows and the bare
// query both use this constant.
constexpr int kMainId = 7;

// Member order matters: file is built from dir, and destruction runs in reverse, so main goes
// before link and link before the temporary folder holding its database.
struct Fixture {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("sub.db"));
    DbLink link;
    QByteArray sheet;
    RecordsetPtr main;
    Fixture() {
        OpenBenchFile(link, file, true);
        for (const char* sql : {"Create Table DBTblList (ID Long, TblName Text(50), TableView Text(50))",
                                "Insert Into DBTblList Values (7010, 'P_Edu', '')",
                                "Create Table P_Edu (ObjID Long, School Text(50), Major Text(50), Year Long)",
                                "Create Index ix_P_Edu_ObjID On P_Edu (ObjID)", "Create Table P_Main (ID Long)",
                                "Insert Into P_Main Values (7)"})
            link.ExecuteSql(QString::fromLatin1(sql));
        // Odd i go to kMainId and even i to 1000 + i, so 10,000 inserts at full scale leave 5,000
        // records for id 7 and one for each of 1000, 1002 and so on.
        link.BeginTrans();
        // The person's records among as many of other people.
        for (int i = 0; i < 2 * kRecords; ++i)
            link.ExecuteSql(QStringLiteral("Insert Into P_Edu Values (%1, '学校%2', '专业%3', %4)")
                                .arg(i % 2 ? kMainId : 1000 + i)
                                .arg(i)
                                .arg(i % 37)
                                .arg(1990 + i % 30));
        link.CommitTrans();
        main = link.OpenRecordset(QStringLiteral("Select * From P_Main"));
        Report::Sheet s;
        s.SetMaxCol(4);
        s.SetMaxRow(12);
        s.SetCellText(1, 1, QStringLiteral("教育经历"));
        for (const auto& [col, field] : {std::pair{1, "School"}, {2, "Major"}, {3, "Year"}})
            s.SetCellFormula(2, col, QString::fromLatin1(field));
        // The 7010 here matches the DBTblList row that names P_Edu; change both together.
        s.SetCellUserString(2, 2, 2, 2, QStringLiteral("2,7010"));
        // Kept as bytes so that each iteration can start from the unexpanded template.
        sheet = s.SaveToBuffer();
    }
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_SubReport(benchmark::State& state) {
    Fixture& f = fixture();
    int rows = 0;
    for (auto _ : state) {
        // Expansion changes the sheet, so a fresh one is loaded each time, and that loading is
        // part of the measured time.
        Report::Sheet sheet;
        sheet.LoadFromBuffer(f.sheet);
        mdlRpt::BuildSubRptList(sheet, &f.link, &f.link, f.main.get());
        rows = sheet.GetMaxRow();
    }
    // The one template row among 12 gives way to kRecords rows: 12 - 1 + 5000 = 5011. Only the
    // last iteration's count is checked.
    if (rows != 11 + kRecords) state.SkipWithError("the sub-report did not expand");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SubReport)->Unit(benchmark::kMillisecond);

// The records by a prepared, indexed query, each into a new row of cells.
void BM_BareRows(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = OpenBareFile(QStringLiteral("bare"), f.file);
    size_t rows = 0;
    for (auto _ : state) {
        // Created and prepared inside the loop, so preparation is timed too.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("Select School, Major, Year From P_Edu Where ObjID=?"));
        q.addBindValue(kMainId);
        q.exec();
        std::vector<Report::RowDef> filled;
        filled.reserve(size_t(kRecords));
        while (q.next()) {
            Report::RowDef row;
            row.cells.reserve(3);
            for (int c = 0; c < 3; ++c) row.cells.push_back({c, 1, q.value(c).toString()});
            filled.push_back(std::move(row));
        }
        rows = filled.size();
        benchmark::DoNotOptimize(filled);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_BareRows)->Unit(benchmark::kMillisecond);

}  // namespace

// The sub-report is held to twice the time of the bare rows.
int main(int argc, char** argv) { return BenchRatio::Main<QApplication>(argc, argv, {{"BM_SubReport", "BM_BareRows", 2.0}}); }
