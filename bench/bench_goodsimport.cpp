// 100,000 goods from a .csv as an office suite saves a goods list (a byte
// order mark, CRLF, prices of thousands formatted "1,234.56" and quoted,
// names with commas and quotes) through the import window: the file read
// into its grid, the columns matched by their headings, the import into
// Pub_CJB with its checks. Beside the bare floor: the same file read by
// the text reader, each price read by stripping its commas, one prepared
// insert per row in one transaction on the driver; on PostgreSQL also the
// server's COPY FROM STDIN through libpq, fed the same rows.
//   OSTREL_BENCH_ENGINE=pg puts the account set on the server of OSTREL_PG.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "dataimport/dlgImpData.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridFile.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

const int kGoods = BenchRatio::Scaled(100000);
constexpr int kGroup = 7;  // the goods list's group the rows go into
const int kFirstId = 1000000;

const QStringList kHeadings{QStringLiteral("商品编码"), QStringLiteral("商品名称"), QStringLiteral("条码"),
                            QStringLiteral("出版社"),   QStringLiteral("单位"),     QStringLiteral("定价"),
                            QStringLiteral("会员价"),   QStringLiteral("进价")};
const QStringList kPublishers{QStringLiteral("中华书局"), QStringLiteral("人民文学出版社"), QStringLiteral("商务印书馆"),
                              QStringLiteral("北京大学出版社"), QStringLiteral("生活·读书·新知三联书店")};

QString code(int i) { return QStringLiteral("979%1").arg(qint64(i) * 7919 % 10000000000LL, 10, 10, QLatin1Char('0')); }
double price(int i) { return 8 + (i * 37 % 600000) / 100.0; }  // 8.00 to 6,007.99

// A price as the sheet shows it with #,##0.00: thousands grouped, then quoted.
QString shown(double value) {
    QString text = QString::number(value, 'f', 2);
    for (int at = text.indexOf(u'.') - 3; at > 0; at -= 3) text.insert(at, u',');
    return text.contains(u',') ? u'"' + text + u'"' : text;
}

QString quoted(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"')) return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString name(int i) {
    switch (i % 4) {
    case 0: return QStringLiteral("中国历史（第%1卷）").arg(i % 97 + 1);
    case 1: return QStringLiteral("唐诗三百首，注释本 %1").arg(i);
    case 2: return QStringLiteral("“乡土”中国 %1").arg(i);
    default: return QStringLiteral("Selected Essays \"%1\"").arg(i);
    }
}

struct Fixture {
    QTemporaryDir dir;
    QString csv;
    dlgImpData* window = nullptr;
    QWidget opener;
    Flex::FlexGrid list;  // the goods list's grid, shown the new rows
    Fixture() {
        OpenBenchShop(dir, [] {});
        csv = dir.filePath(QStringLiteral("goods.csv"));
        QFile file(csv);
        file.open(QIODevice::WriteOnly);
        QString text = QStringLiteral("\uFEFF") + kHeadings.join(u',') + QStringLiteral("\r\n");
        for (int i = 0; i < kGoods; ++i) {
            const double p = price(i);
            text += code(i) + u',' + quoted(name(i)) + u',' + code(i) + u',' + kPublishers[i % kPublishers.size()] + u',' +
                    (i % 9 == 0 ? QStringLiteral("套") : QStringLiteral("本")) + u',' + shown(p) + u',' + shown(p * 0.9) +
                    u',' + QString::number(p * 0.6, 'f', 2) + QStringLiteral("\r\n");
        }
        file.write(text.toUtf8());
        file.close();
        list.SetCols(6);
        list.SetFixedCols(1);
        list.SetRows(1);
        list.SetFixedRows(1);
        const QStringList keys{QStringLiteral("ID"), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("SalePrice"),
                               QStringLiteral("GroupName")};
        for (int c = 0; c < keys.size(); ++c) list.SetColKey(c + 1, keys[c]);
        window = new dlgImpData;
        window->Init(&opener, kGroup, 4, QStringLiteral("Pub_CJGroup"), QStringLiteral("Pub_CJB"), &list,
                     QStringLiteral("商品资料"), 0);
        window->optDbType[2]->setChecked(true);
        window->txtFile->setText(csv);
    }
    ~Fixture() { delete window; }
    void clear() {
        gDbAdo->ExecuteSql(QStringLiteral("Delete From Pub_CJB Where GroupID=") + QString::number(kGroup));
        // On a server the deleted goods would stay in the code's index, each
        // run stepping over those of every run before it: every run starts
        // from the same table.
        if (BenchShopOnServer() && !gDbAdo->ExecuteSql(QStringLiteral("Vacuum Pub_CJB")))
            qFatal("vacuum: %s", qPrintable(gDbAdo->LastErrorText()));
        list.SetRows(1);
    }
    int stored() const {
        return gDbAdo->Scalar(QStringLiteral("Select Count(*) From Pub_CJB Where GroupID=") + QString::number(kGroup)).toInt();
    }
    // The file's rows read afresh for a bare floor's run, the table emptied
    // of the last run's goods off the clock.
    std::optional<std::vector<QStringList>> freshRows(benchmark::State& state) {
        state.PauseTiming();
        clear();
        state.ResumeTiming();
        return Flex::ReadCsv(csv);
    }
    QSqlDatabase bare() const {
        return BenchShopOnServer() ? OpenBareServer(QStringLiteral("bare"), gDbAdo->DatabaseName)
                                   : OpenBareFile(QStringLiteral("bare"), gDbAdo->DataSource);
    }
};

Fixture& fixture() {
    static Fixture* f = new Fixture;
    return *f;
}

void BM_ImportGoods(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
        f.window->LoadSource(0);
        Ui::PromptScript answers;
        answers.ThenButton(Ui::Answer::Ok);
        f.window->StartImport();
        state.PauseTiming();
        const bool all = f.stored() == kGoods && f.list.Rows() == kGoods + 1;
        state.ResumeTiming();
        if (!all) {
            const QStringList told = answers.AskedTexts();
            state.SkipWithError(qPrintable(QStringLiteral("the goods were not all imported: ") + told.value(told.size() - 1)));
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kGoods);
}
BENCHMARK(BM_ImportGoods)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

// A figure of the file: its grouping commas out.
double figure(const QString& text) { return QString(text).remove(u',').toDouble(); }

void BM_BareGoodsLoop(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = f.bare();
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO Pub_CJB (ID, GroupID, Code, Name, BarCode, ProductArea, Unit, "
                                       "SalePrice, Price1, BuyPrice) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        state.SkipWithError(qPrintable(insert.lastError().text()));
    for (auto _ : state) {
        const auto rows = f.freshRows(state);
        db.transaction();
        int id = kFirstId;
        for (size_t r = 1; rows && r < rows->size(); ++r) {
            const QStringList& row = (*rows)[r];
            insert.addBindValue(id++);
            insert.addBindValue(kGroup);
            for (int c = 0; c < 5; ++c) insert.addBindValue(row[c]);
            for (int c = 5; c < 8; ++c) insert.addBindValue(figure(row[c]));
            if (!insert.exec()) state.SkipWithError(qPrintable(insert.lastError().text()));
        }
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * kGoods);
}
BENCHMARK(BM_BareGoodsLoop)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

PGconn* pgConnection(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    return handle.isValid() ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
}

// A text of COPY's text format: its backslashes, tabs and line ends escaped.
void copyText(QByteArray& out, const QString& text) {
    for (const char c : text.toUtf8()) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
}

void BM_BareGoodsCopy(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = f.bare();
    PGconn* conn = pgConnection(db);
    for (auto _ : state) {
        const auto rows = f.freshRows(state);
        db.transaction();
        PQclear(PQexec(conn, "COPY Pub_CJB (ID, GroupID, Code, Name, BarCode, ProductArea, Unit, SalePrice, Price1, BuyPrice) "
                             "FROM STDIN"));
        QByteArray chunk;
        int id = kFirstId;
        for (size_t r = 1; rows && r < rows->size(); ++r) {
            const QStringList& row = (*rows)[r];
            chunk += QByteArray::number(id++) + '\t' + QByteArray::number(kGroup);
            for (int c = 0; c < 5; ++c) {
                chunk += '\t';
                copyText(chunk, row[c]);
            }
            for (int c = 5; c < 8; ++c) chunk += '\t' + QByteArray::number(figure(row[c]), 'g', 17);
            chunk += '\n';
            if (chunk.size() > 65536) {
                PQputCopyData(conn, chunk.constData(), int(chunk.size()));
                chunk.clear();
            }
        }
        PQputCopyData(conn, chunk.constData(), int(chunk.size()));
        PQputCopyEnd(conn, nullptr);
        PGresult* done = PQgetResult(conn);
        if (PQresultStatus(done) != PGRES_COMMAND_OK) state.SkipWithError(PQerrorMessage(conn));
        PQclear(done);
        while (PGresult* rest = PQgetResult(conn)) PQclear(rest);
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * kGoods);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<BenchRatio::Ratio> ratios{{"BM_ImportGoods", "BM_BareGoodsLoop", 2.0}};
    if (BenchShopOnServer()) {
        BENCHMARK(BM_BareGoodsCopy)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
        ratios.push_back({"BM_ImportGoods", "BM_BareGoodsCopy", 2.0});
    }
    return BenchRatio::Main<QApplication>(argc, argv, ratios, [] {
        delete &fixture();
        CloseBenchShop();
    });
}
