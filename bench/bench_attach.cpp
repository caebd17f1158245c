// Attachments. 500 pictures of a shop's record (1024 × 768 photos) shown
// as thumbnails in a list twice, as a window shows them again after a
// change of record, beside the bare way: each photo read and scaled to 128
// by QImage, twice. A 50 MB attachment added to a record (copied into the
// picture folder, its content stored in the row, in one transaction) and
// restored from the database into the picture folder of a workstation that
// lacks it, beside the bare way: the file copied and its bytes inserted on
// a prepared statement, then read back and written to a file.
// Goal: the 50 MB round at most 2 times the bare.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "attach/mdlDraw.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/Recordset.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {

const int kPictures = BenchRatio::Scaled(500);
// A smoke run uses half a megabyte. The file written, the byte check and the throughput figure all
// take their size from here.
const qint64 kAttachmentBytes = BenchRatio::Smoke() ? 512 * 1024 : 50LL * 1024 * 1024;

const char* kTable =
    "Create Table Pub_CJImg (ID Long, ObjID Long Default 0, FileName Text(255), FilePath Text(255), FileExt Text(20), "
    "FileLength Long Default 0, GroupID Long Default 0, ContB LongBinary)";

// Holds the photos on disk and one row per photo with its path, so the program's list and the bare
// loop read the same files.
struct Pictures {
    QTemporaryDir dir;
    BenchDatabase db{DbEngine::SQLite, {}};
    // The argument goes unread: db is fixed to SQLite above, and pictures() asks for no other
    // engine.
    explicit Pictures(int) {
        db.Owner().ExecuteSql(QString::fromLatin1(kTable));
        db.Owner().BeginTrans();
        // A driver query on the link's own connection, so its inserts belong to the transaction
        // begun above.
        QSqlQuery insert(QSqlDatabase::database(db.Owner().QtConnectionName()));
        insert.prepare("INSERT INTO Pub_CJImg (ID, ObjID, FileName, FilePath, FileExt) VALUES (?, 1, ?, ?, 'jpg')");
        for (int i = 1; i <= kPictures; ++i) {
            // Photos that differ, so that no decoder shortcut serves them alike.
            QImage photo(1024, 768, QImage::Format_RGB32);
            // 7 and 360 share no factor, so the background hue comes round again only after 360
            // pictures: numbers 1 and 361 both get hue 7, but their rectangles stand at different
            // places.
            photo.fill(QColor::fromHsv(i * 7 % 360, 160, 200));
            // The painter is a temporary that ends with this statement, so it has let go of the
            // image before save() reads it. The rectangle reaches at most x 799 and y 499, which
            // stays inside the photo.
            QPainter(&photo).fillRect(i % 500, i % 300, 300, 200, QColor::fromHsv(i * 13 % 360, 200, 120));
            const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            photo.save(path, "JPEG", 85);
            insert.addBindValue(i);
            insert.addBindValue(QStringLiteral("p%1").arg(i));
            insert.addBindValue(path);
            insert.exec();
        }
        db.Owner().CommitTrans();
    }
};

Pictures& pictures() { return BenchFixture<Pictures>(DbEngine::SQLite); }

void BM_ThumbnailsTwice(benchmark::State& state) {
    Pictures& p = pictures();
    QListWidget list;
    int run = 0;
    for (auto _ : state) {
        // A view of its own each pass: its thumbnails are drawn once, then reused.
        list.setProperty("Tag", QString::number(++run));
        for (int fill = 0; fill < 2; ++fill) {
            // The record set is opened anew for each fill, so the query's cost counts twice here
            // just as it does in the bare run.
            const RecordsetPtr rs = p.db.Owner().OpenRecordset(QStringLiteral("Select * From Pub_CJImg Order By ID"));
            mdlDraw::LoadListViewPic(list, *rs, p.dir.path());
        }
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["pictures"] = kPictures;
}

void BM_ThumbnailsTwice_Bare(benchmark::State& state) {
    Pictures& p = pictures();
    // A connection of its own on the same database file, which keeps the program's link out of the
    // bare figure. Its name is removed again at the end of main.
    QSqlDatabase bare = OpenBareFile(QStringLiteral("bare_thumbs"), p.db.Owner().DataSource);
    for (auto _ : state) {
        // Nothing is kept between the two fills, so a pass over 500 pictures decodes and scales
        // 1,000 times.
        for (int fill = 0; fill < 2; ++fill) {
            QSqlQuery rows(bare);
            rows.exec(QStringLiteral("SELECT ID, FilePath FROM Pub_CJImg ORDER BY ID"));
            qint64 pixels = 0;
            while (rows.next()) {
                // Keeping the aspect ratio turns 1024 × 768 into 128 × 96. A file that cannot be
                // read gives a null image, which adds a width of 0.
                const QImage thumb = QImage(rows.value(1).toString())
                                         .scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                // The sum gives the scaled images a use, so the work on them cannot be dropped as
                // dead code.
                pixels += thumb.width();
            }
            benchmark::DoNotOptimize(pixels);
        }
    }
}

// The source file is written once and stays unchanged; the passes clear the table and the picture
// folder, which lies beside the source and not around it.
struct Attachment {
    QTemporaryDir dir;
    BenchDatabase db;
    QString source, pictureFolder;
    explicit Attachment(int engine) : db(engine, QStringLiteral("ostrel_bench_attach")) {
        db.Owner().ExecuteSql(QString::fromLatin1(kTable));
        source = dir.filePath(QStringLiteral("scan.pdf"));
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, '\0');
        for (qint64 written = 0; written < kAttachmentBytes; written += block.size()) {
            for (int i = 0; i < block.size(); i += 4096) block[i] = char(written / 4096 + i);
            // The last block is cut to what is left. At full size 50 whole blocks fit; in a smoke
            // run the single 1 MB block is cut to 512 KB.
            file.write(block.constData(), qMin<qint64>(block.size(), kAttachmentBytes - written));
        }
        pictureFolder = dir.filePath(QStringLiteral("Image"));
        QDir().mkpath(pictureFolder);
    }
};

// Leaves the folder present but empty. Removing it alone would not do, since QFile::copy creates
// no missing directories.
void clearFolder(const QString& folder) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

void BM_Attachment50MB(benchmark::State& state) {
    // The benchmark's argument is the engine, which appears in its name as /0 or /1 and picks the
    // fixture.
    Attachment& a = BenchFixture<Attachment>(int(state.range(0)));
    DbLink& db = a.db.Owner();
    // Neither list call in the loop is handed a folder, so this global has to name it before the
    // first pass.
    gDftPathPhoto = a.pictureFolder;
    // Answers requests to open a file with success for the length of this function, so that no
    // viewer starts inside the measurement.
    Os::Shell::OpenerScope desktop([](const QUrl&) { return true; });
    QListWidget list;
    for (auto _ : state) {
        // Resetting the table, folder and list is left out of the time; only the adding and the
        // restoring are measured.
        state.PauseTiming();
        db.ExecuteSql(QStringLiteral("Delete From Pub_CJImg"));
        clearFolder(a.pictureFolder);
        list.clear();
        Ui::PromptScript chosen;
        // The reply stands in for the user choosing the source file. It is queued afresh in each
        // pass, for the one file that pass adds.
        chosen.Then(Ui::Reply::Texts({a.source}));
        state.ResumeTiming();
        mdlDraw::ListViewAddPic(list, db, QStringLiteral("Pub_CJImg"), QStringLiteral("ContB"), QStringLiteral("ObjID"), 1);
        // Another workstation: the copy is not there, the row names a place of the first one.
        state.PauseTiming();
        clearFolder(a.pictureFolder);
        // No Where is needed: the table was emptied at the start of the pass and holds just the
        // new row.
        db.ExecuteSql(QStringLiteral("Update Pub_CJImg Set FilePath='D:\\scan\\scan.pdf'"));
        // The call below receives neither a row nor an id, so the attachment to open has to be the
        // list's current one.
        list.setCurrentRow(0);
        state.ResumeTiming();
        if (!mdlDraw::ListViewOpenPic(list, db, QStringLiteral("Pub_CJImg"), QStringLiteral("ContB")))
            state.SkipWithError("the attachment was not restored");
    }
    // The content travels twice in a pass, once in and once out: 100 MB at full size.
    state.SetBytesProcessed(state.iterations() * kAttachmentBytes * 2);
}

void BM_Attachment50MB_Bare(benchmark::State& state) {
    Attachment& a = BenchFixture<Attachment>(int(state.range(0)));
    // The SQLite run opens the fixture's file by its path, the server run its database by name, so
    // both work on the table the fixture created.
    QSqlDatabase bare = state.range(0) == DbEngine::SQLite
                            ? OpenBareFile(QStringLiteral("bare_attach"), a.db.Owner().DataSource)
                            : OpenBareServer(QStringLiteral("bare_attach_pg"), a.db.Owner().DatabaseName);
    const QString copy = QDir(a.pictureFolder).filePath(QStringLiteral("scan.pdf"));
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(bare).exec(QStringLiteral("DELETE FROM Pub_CJImg"));
        clearFolder(a.pictureFolder);
        state.ResumeTiming();
        // QFile::copy does not overwrite an existing file, so it depends on the folder having been
        // cleared above.
        QFile::copy(a.source, copy);
        QFile in(a.source);
        in.open(QIODevice::ReadOnly);
        bare.transaction();
        QSqlQuery insert(bare);
        insert.prepare(QStringLiteral("INSERT INTO Pub_CJImg (ID, ObjID, FileName, FilePath, FileExt, FileLength, ContB) "
                                      "VALUES (1, 1, 'scan', ?, 'pdf', ?, ?)"));
        insert.addBindValue(copy);
        insert.addBindValue(in.size());
        insert.addBindValue(in.readAll());
        insert.exec();
        // The commit stays inside the timed part, because writing the content through to the disk
        // belongs to the cost being compared.
        bare.commit();
        state.PauseTiming();
        clearFolder(a.pictureFolder);
        state.ResumeTiming();
        QSqlQuery read(bare);
        read.prepare(QStringLiteral("SELECT ContB FROM Pub_CJImg WHERE ID = ?"));
        read.addBindValue(1);
        read.exec();
        // The query stands before its first row after exec(); without this step value(0) would
        // hold nothing.
        read.next();
        QFile out(copy);
        out.open(QIODevice::WriteOnly);
        // write() returns the number of bytes it took, so a missing row, which gives 0, and
        // shortened content both fail the comparison. The file is closed at the end of the pass,
        // still within the time.
        if (out.write(read.value(0).toByteArray()) != kAttachmentBytes) state.SkipWithError("the bare read lost bytes");
    }
    state.SetBytesProcessed(state.iterations() * kAttachmentBytes * 2);
}

// Each pass takes most of a second: several passes smooth out the disk's flushing.
BENCHMARK(BM_ThumbnailsTwice)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_ThumbnailsTwice_Bare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
// Apply hands both attachment benchmarks the same engines, which gives each run a bare partner
// under the same suffix.
BENCHMARK(BM_Attachment50MB)->Apply(BenchEngines)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_Attachment50MB_Bare)->Apply(BenchEngines)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

}  // namespace

int main(int argc, char** argv) {
    // The thumbnails are held to 1.0, no slower than the bare way, which decodes each photo twice.
    std::vector<BenchRatio::Ratio> ratios = {{"BM_ThumbnailsTwice", "BM_ThumbnailsTwice_Bare", 1.0},
                                             {"BM_Attachment50MB/0", "BM_Attachment50MB_Bare/0", 2.0}};
    // The server pair is added only if OSTREL_PG is set and not empty.
    if (!qEnvironmentVariableIsEmpty("OSTREL_PG")) ratios.push_back({"BM_Attachment50MB/1", "BM_Attachment50MB_Bare/1", 2.0});
    return BenchRatio::Main<QApplication>(argc, argv, ratios, [] {
        // The fixtures go first, then the bare connections. The benchmarks held those in local
        // variables, so no handle is left in use when removeDatabase runs. A name that was never
        // opened, such as the server's in an SQLite run, is simply ignored.
        BenchFixtures<Attachment>().clear();
        BenchFixtures<Pictures>().clear();
        QSqlDatabase::removeDatabase(QStringLiteral("bare_thumbs"));
        QSqlDatabase::removeDatabase(QStringLiteral("bare_attach"));
        QSqlDatabase::removeDatabase(QStringLiteral("bare_attach_pg"));
    });
}
