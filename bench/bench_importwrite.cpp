// The import writers at a shop's scale, each beside the bare way of the same
// work on the Qt driver:
// - 100,000 customers imported into Pub_Customer beside one prepared insert
//   per row in one transaction (goal: at most 2 times);
// - the same 100,000 rows merged by code over the stored customers beside
//   one prepared update per row keyed by the indexed Code (goal: at most 2);
// - a 50 MB sectioned binary file written and read back beside bare QFile
//   writes and reads of the same bytes (goal: at most 1.5).
#include "BenchRatio.h"
#include "BenchShop.h"
#include "dataimport/ImportRun.h"
#include "dataimport/clsBinaryFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {

const int kCustomers = BenchRatio::Scaled(100000);
const int kRecords = BenchRatio::Scaled(51200);  // 1,024 bytes each: 50 MB
// With the 16 fixed bytes of a record in the bare file (a 4-byte number, an 8-byte double, a
// 4-byte length) this makes 1,024.
constexpr int kBlock = 1008;

QString code(int i) { return QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')); }
// Only the name depends on the round, so a later round changes one field and leaves the code to
// match by: customer 7 in round 2 is 客户7-2.
QString name(int i, int round) { return QStringLiteral("客户%1-%2").arg(i).arg(round); }
QString phone(int i) { return QStringLiteral("0571-%1").arg(80000000 + i); }
QString address(int i) { return QStringLiteral("杭州市西湖区文三路 %1 号").arg(i % 500); }

struct Fixture {
    QTemporaryDir dir;
    Flex::FlexGrid source;
    Fixture() {
        OpenBenchShop(dir, [] {});
        const QStringList keys{QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Phone"),
                               QStringLiteral("CorpAddress")};
        source.SetCols(keys.size() + 1);
        source.SetFixedCols(1);
        // Row 0 is fixed and row 1 stays empty, so customer 0 sits in row 2. The grid must have
        // its full size before fill writes to it.
        source.SetRows(2 + kCustomers);
        source.SetFixedRows(1);
        for (int c = 0; c < keys.size(); ++c) source.SetColKey(c + 1, keys[c]);
        fill(0);
    }
    void fill(int round) {
        for (int i = 0; i < kCustomers; ++i)
            source.SetRowTexts(i + 2, 1, {code(i), name(i, round), phone(i), address(i)});
    }
    // The run holds a pointer to the fixture's grid, so it must not outlive the fixture. Group 1
    // is the same group the bare insert writes as a literal.
    DataImport::ImportRun run(bool merge) {
        DataImport::ImportRun r;
        r.grdTbl = &source;
        r.table = QStringLiteral("Pub_Customer");
        r.groupId = 1;
        r.options.mergeByCode = merge;
        return r;
    }
    void clear() { gDbAdo->ExecuteSql(QStringLiteral("Delete From Pub_Customer")); }
    QString path() const { return gDbAdo->DataSource; }
};

// Built on the first call, which every benchmark makes before its timed loop, so opening the shop
// and filling the grid are not measured.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// The closing message of a run is answered by the script.
void importOnce(benchmark::State& state, bool merge) {
    Ui::PromptScript answers;
    answers.ThenButton(Ui::Answer::Ok);
    if (!DataImport::ProcInsDataEx(fixture().run(merge))) state.SkipWithError("the import failed");
}

void BM_ImportCustomers(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Emptying the table is left out of the time. Without it, a second pass would meet the
        // codes of the first.
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
        importOnce(state, false);
    }
    state.SetItemsProcessed(state.iterations() * kCustomers);
}
BENCHMARK(BM_ImportCustomers)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_BareBatchedInsert(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = OpenBareFile(QStringLiteral("bare"), f.path());
    QSqlQuery maxId(db), insert(db);
    maxId.prepare(QStringLiteral("SELECT MAX(ID) FROM Pub_Customer"));
    insert.prepare(QStringLiteral("INSERT INTO Pub_Customer (ID, GroupID, Code, Name, Phone, CorpAddress) "
                                  "VALUES (?, 1, ?, ?, ?, ?)"));
    for (auto _ : state) {
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
        db.transaction();
        maxId.exec();
        maxId.next();
        // On the emptied table MAX(ID) still returns one row, holding Null; toInt makes it 0, so
        // the ids start at 1.
        int id = maxId.value(0).toInt() + 1;
        for (int i = 0; i < kCustomers; ++i) {
            // Values bind by position, in the order ID, Code, Name, Phone, CorpAddress. After exec
            // the next addBindValue starts again at the first mark.
            insert.addBindValue(id++);
            insert.addBindValue(code(i));
            insert.addBindValue(name(i, 0));
            insert.addBindValue(phone(i));
            insert.addBindValue(address(i));
            insert.exec();
        }
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * kCustomers);
}
BENCHMARK(BM_BareBatchedInsert)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

// The stored customers for the merges: the rows of the import.
void storeCustomers() {
    // The library may call a benchmark function several times, and two benchmarks need these rows;
    // the flag keeps the import to one. It relies on nothing clearing the table afterwards: the
    // insert benchmarks, which do, are registered earlier and so run first by default.
    static bool stored = false;
    if (stored) return;
    fixture().clear();
    Ui::PromptScript answers;
    answers.ThenButton(Ui::Answer::Ok);
    DataImport::ProcInsDataEx(fixture().run(false));
    stored = true;
}

void BM_MergeCustomers(benchmark::State& state) {
    storeCustomers();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Refilled outside the time. Rounds start at 1 because the grid is first filled with round
        // 0, so the merge has new names to store.
        fixture().fill(round++);
        state.ResumeTiming();
        importOnce(state, true);
    }
    state.SetItemsProcessed(state.iterations() * kCustomers);
}
BENCHMARK(BM_MergeCustomers)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_BareKeyedUpdates(benchmark::State& state) {
    storeCustomers();
    QSqlDatabase db = OpenBareFile(QStringLiteral("bare"), fixture().path());
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE Pub_Customer SET Code=?, Name=?, Phone=?, CorpAddress=? WHERE Code=?"));
    int round = 1;
    for (auto _ : state) {
        db.transaction();
        for (int i = 0; i < kCustomers; ++i) {
            update.addBindValue(code(i));
            update.addBindValue(name(i, round));
            update.addBindValue(phone(i));
            update.addBindValue(address(i));
            // The last mark is the key of the WHERE clause. The first one sets the same code, so
            // the row can be found again in the next pass.
            update.addBindValue(code(i));
            update.exec();
        }
        db.commit();
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * kCustomers);
}
BENCHMARK(BM_BareKeyedUpdates)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

QByteArray block(int i) { return QByteArray(kBlock, char('a' + i % 26)); }

// What reading every record adds up to: its number, half of it, its block.
qint64 expectedSum() {
    // Each half is cut to a whole number before it is added, and the readers must do the same:
    // record 3 counts 3 + 1 + 1008 = 1012. For 51,200 records the sum is 2,017,638,400, close to
    // the limit of a 32-bit int.
    qint64 sum = 0;
    for (int i = 0; i < kRecords; ++i) sum += i + qint64(i * 0.5) + kBlock;
    return sum;
}

void BM_BinaryFileWriteRead(benchmark::State& state) {
    const QString path = fixture().dir.filePath(QStringLiteral("bench.dat"));
    const QByteArray bytes = block(0);
    const qint64 expected = expectedSum();
    for (auto _ : state) {
        {
            // The inner block ends the writer's life before the same path is opened for reading.
            clsBinaryFile file;
            file.OpenFileForWrite(path);
            for (int i = 0; i < kRecords; ++i) {
                // A section starts before records 0, 1024, 2048 and so on, so 51,200 records make
                // 50 sections. Names count from S0, but the reader below indexes sections from 1.
                if (i % 1024 == 0) file.AddSect(QStringLiteral("S%1").arg(i / 1024));
                file.WriteLong(i);
                file.WriteDouble(i * 0.5);
                file.WriteBinary(bytes);
            }
        }
        clsBinaryFile file;
        if (file.OpenFileForRead(path) != 0) state.SkipWithError("the file did not open");
        qint64 sum = 0;
        for (int s = 1; s <= file.SectCount(); ++s) {
            file.IndexBlock(s);
            // The second condition ends a last section that is not full: with 1,500 records,
            // section 2 stops after 476. The three reads must follow the order of the writes.
            for (int i = 0; i < 1024 && (s - 1) * 1024 + i < kRecords; ++i) {
                sum += file.ReadLong();
                sum += qint64(file.ReadDouble());
                sum += file.ReadBinary().size();
            }
        }
        if (sum != expected) state.SkipWithError("the values did not read back");
    }
    state.SetBytesProcessed(state.iterations() * qint64(kRecords) * (kBlock + 16));
}
BENCHMARK(BM_BinaryFileWriteRead)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_BareFileWriteRead(benchmark::State& state) {
    const QString path = fixture().dir.filePath(QStringLiteral("bare.dat"));
    const QByteArray bytes = block(0);
    const qint64 expected = expectedSum();
    for (auto _ : state) {
        {
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            // The records start after these 1,024 bytes; the seek below skips the same number, so
            // both must change together.
            file.write(QByteArray(1024, '\0'));
            char fixed[16];
            for (int i = 0; i < kRecords; ++i) {
                // The number lies at byte 0, the double at 4 and the block's length at 12, all
                // little-endian; the reader below uses the same offsets.
                qToLittleEndian<qint32>(i, fixed);
                qToLittleEndian<double>(i * 0.5, fixed + 4);
                qToLittleEndian<qint32>(kBlock, fixed + 12);
                file.write(fixed, 16);
                file.write(bytes);
            }
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        file.seek(1024);
        qint64 sum = 0;
        char fixed[16];
        for (int i = 0; i < kRecords; ++i) {
            file.read(fixed, 16);
            sum += qFromLittleEndian<qint32>(fixed) + qint64(qFromLittleEndian<double>(fixed + 4));
            // The length comes from the record itself. A short read returns fewer bytes, which
            // makes the sum miss the expected value.
            sum += file.read(qFromLittleEndian<qint32>(fixed + 12)).size();
        }
        if (sum != expected) state.SkipWithError("the values did not read back");
    }
    state.SetBytesProcessed(state.iterations() * qint64(kRecords) * (kBlock + 16));
}
BENCHMARK(BM_BareFileWriteRead)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

}  // namespace

// Each entry names the measured benchmark, its bare counterpart and the goal for their ratio. The
// temporary folder belongs to the static fixture and lasts until exit, so it is still there when
// CloseBenchShop runs within Main.
int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_ImportCustomers", "BM_BareBatchedInsert", 2.0},
                                           {"BM_MergeCustomers", "BM_BareKeyedUpdates", 2.0},
                                           {"BM_BinaryFileWriteRead", "BM_BareFileWriteRead", 1.5}},
                                          CloseBenchShop);
}
