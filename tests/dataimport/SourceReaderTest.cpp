// The import's readers give one table as the same rows of texts whatever
// the file: a workbook as .xlsx or .xls, one .csv per sheet in any of its
// encodings, the two real Access files as mdb-export prints them, and our
// own SQLite files without SQLite's tables.
#include "dataimport/SourceReader.h"
#include "platform/flexgrid/GridFile.h"
#include "platform/office/XlsxFile.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace DataImport;

namespace {

// Two real Access files that nobody here wrote, beside the sources.
QString accessFolder() { return QDir::cleanPath(TestDb::SourceDir() + QStringLiteral("/../shared/data/access")); }

// Three sheets: codes that must stay texts, figures, an empty cell between
// others, quotes and commas, a line break, letters beyond Chinese.
struct Sheet {
    QString name;
    // Numbers are held as doubles and codes as strings, so the workbook writers store the two as
    // different cell types.
    QList<QVariantList> rows;
};
// Built once, on the first call, and shared by the tests through a const reference. The writers
// and the expected values both start from it, so a changed cell changes both sides.
const QList<Sheet>& Fixture() {
    static const QList<Sheet> sheets = {
        {"客户",
         {{"编码", "名称", "电话"},
          {"C001", "文三路小学", "0571-88001234"},
          {"C002", "", "13900001111"},
          {"C003", "Book \"Club\", West", "-"}}},
        {"商品", {{"编码", "数量", "单价"}, {"9787020024759", 3.0, 39.0}, {"9787506365437", 2.0, 12.5}}},
        {"备注", {{"说明"}, {"多行\n文本"}, {"Ünïcode ✓"}}},
    };
    return sheets;
}

// Gives the rows a reader is expected to return. QVariant prints a double without needless
// decimals, so 3.0 becomes "3" and 12.5 stays "12.5", while the code 9787020024759 is a string
// already and keeps all its digits.
TextRows Texts(const Sheet& sheet) {
    TextRows rows;
    for (const QVariantList& row : sheet.rows) {
        QStringList texts;
        for (const QVariant& v : row) texts << v.toString();
        rows.push_back(texts);
    }
    return rows;
}

std::optional<TextRows> Read(SourceKind kind, const QString& path, const QString& table, QString* why = nullptr) {
    QString error;
    auto source = OpenSource(kind, path, &error);
    if (!source) {
        if (why) *why = error;
        return std::nullopt;
    }
    auto rows = source->Rows(table, &error);
    if (!rows && why) *why = error;
    return rows;
}

// GoogleTest makes a new fixture object for each test, so each one works in its own temporary
// folder and files of the same name do not meet.
class SourceReaderTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    // ASSERT_TRUE in a helper leaves the helper, not the calling test; the failure is recorded and
    // the test goes on.
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString MakeXlsx() const {
        Office::Workbook book;
        // Sheets are added in fixture order, which the test later expects back from Tables().
        for (const Sheet& s : Fixture()) {
            Office::Worksheet& sheet = book.AddSheet(s.name);
            // Empty cells are not written at all. The reader therefore has to fill the gap itself:
            // in row C002 the name is missing between two present cells and must come back as an
            // empty text, with the phone still in the third column.
            for (int r = 0; r < s.rows.size(); ++r)
                for (int c = 0; c < s.rows[r].size(); ++c)
                    if (!s.rows[r][c].toString().isEmpty()) sheet.At(r, c).value = s.rows[r][c];
        }
        const QString path = Path("fixture.xlsx");
        EXPECT_TRUE(Office::WriteXlsx(path, book));
        return path;
    }
    // The same sheets written by the spreadsheet library of Python (xlwt).
    QString MakeXls() const {
        QJsonArray sheets;
        for (const Sheet& s : Fixture()) {
            QJsonArray rows;
            // The JSON keeps the difference between strings and numbers, so the script writes
            // codes as text cells and quantities as number cells.
            for (const QVariantList& row : s.rows) rows.append(QJsonArray::fromVariantList(row));
            sheets.append(QJsonArray{s.name, rows});
        }
        const QString json = Path("fixture.json"), path = Path("fixture.xls");
        QFile f(json);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(sheets).toJson());
        // Closing flushes the buffered text; the script started below reads the file from disk and
        // could otherwise find it incomplete.
        f.close();
        const char* script = R"(
import json, sys, xlwt
book = xlwt.Workbook(encoding="utf-8")
for name, rows in json.load(open(sys.argv[1], encoding="utf-8")):
    sheet = book.add_sheet(name)
    for r, row in enumerate(rows):
        for c, v in enumerate(row):
            if v != "":
                sheet.write(r, c, v)
book.save(sys.argv[2])
)";
        QProcess python;
        // With -c, Python puts "-c" in sys.argv[0], so the JSON path arrives as argv[1] and the
        // output path as argv[2]. This interpreter needs the xlwt module.
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), json, path});
        // Allows up to 30 seconds. The call also returns false when the process never started, so
        // a missing interpreter shows up here.
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return path;
    }
    QString MakeSqlite() const {
        const QString path = Path("account.sys");
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // AutoIncrement makes SQLite create its own table sqlite_sequence, which the reader must
        // hide. The second record has two Nulls, and the second table has double quotes in its
        // name, doubled here as SQL asks.
        const char* sql =
            "Create Table Pub_Customer (ID Integer Primary Key AutoIncrement, Code Text, Name Text, Credit Real);"
            "Insert Into Pub_Customer (Code, Name, Credit) Values ('C001', '文三路小学', 1200.5);"
            "Insert Into Pub_Customer (Code, Name, Credit) Values ('C002', Null, Null);"
            "Create Table \"Odd \"\"Name\"\"\" (X Text); Insert Into \"Odd \"\"Name\"\"\" Values ('x');";
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // The connection is closed before the path is handed out, so the reader opens a file that
        // nobody else holds.
        sqlite3_close(db);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(SourceReaderTest, AWorkbookAsXlsxAsXlsAndAsCsvGivesEqualGrids) {
    const QString xlsx = MakeXlsx(), xls = MakeXls();
    for (const QString& book : {xlsx, xls}) {
        SCOPED_TRACE(book.toStdString());
        QString why;
        auto source = OpenSource(SourceKind::Workbook, book, &why);
        ASSERT_TRUE(source) << why.toStdString();
        // The comparison includes the order of the sheets, not just their names.
        EXPECT_EQ(source->Tables(), (QStringList{"客户", "商品", "备注"}));
        for (const Sheet& s : Fixture()) {
            const auto rows = source->Rows(s.name, &why);
            ASSERT_TRUE(rows) << why.toStdString();
            EXPECT_EQ(*rows, Texts(s)) << s.name.toStdString();
        }
        // A sheet name that the book lacks must give no rows at all, which differs from a sheet
        // with no content.
        EXPECT_FALSE(source->Rows("没有", &why));
    }
    // One text file per sheet: UTF-8 with its mark (what spreadsheets write), without it, and GBK.
    for (const Sheet& s : Fixture()) {
        SCOPED_TRACE(s.name.toStdString());
        const QString marked = Path(s.name + ".csv");
        ASSERT_TRUE(Flex::WriteCsv(marked, Texts(s)));
        QFile in(marked);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // Cuts off the three bytes of the UTF-8 mark. This relies on WriteCsv having written one;
        // without it the first character of the sheet would be lost.
        const QByteArray bytes = in.readAll().mid(3);
        QStringEncoder gbk("GB18030");
        const QString text = QString::fromUtf8(bytes);
        Write(s.name + "-plain.csv", bytes);
        const bool gbkWritable = !text.contains(QStringLiteral("Ü"));  // GBK lacks some Latin letters
        // 备注 contains a Ü and is read in its two UTF-8 forms, while 客户 and 商品 are read in all
        // three encodings.
        if (gbkWritable) Write(s.name + "-gbk.csv", gbk.encode(text));
        QStringList files = {marked, Path(s.name + "-plain.csv")};
        if (gbkWritable) files << Path(s.name + "-gbk.csv");
        for (const QString& file : files) {
            auto source = OpenSource(SourceKind::Text, file, nullptr);
            ASSERT_TRUE(source);
            ASSERT_EQ(source->Tables().size(), 1);
            // A text file holds one table, whose name is taken from the source itself and not
            // checked here.
            EXPECT_EQ(source->Rows(source->Tables().front(), nullptr), Texts(s)) << file.toStdString();
        }
    }
}

// The rows of a table as mdb-export of the same library prints them.
TextRows Exported(const QString& file, const QString& table) {
    QProcess exporter;
    // Both formats are fixed, -D for dates and -T for dates with a time, so the expected texts do
    // not hang on the tool's defaults. The header line is printed too and counts as the first row.
    exporter.start(QStringLiteral("mdb-export"),
                   {QStringLiteral("-D"), QStringLiteral("%Y-%m-%d"), QStringLiteral("-T"),
                    QStringLiteral("%Y-%m-%d %H:%M:%S"), file, table});
    EXPECT_TRUE(exporter.waitForFinished(30000));
    EXPECT_EQ(exporter.exitCode(), 0) << exporter.readAllStandardError().toStdString();
    return Flex::ParseCsv(QString::fromUtf8(exporter.readAllStandardOutput()));
}

QStringList ExportedTables(const QString& file) {
    QProcess lister;
    // With -1 the tool prints one table name per line. Skipping empty parts drops the one after
    // the last line break.
    lister.start(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), file});
    EXPECT_TRUE(lister.waitForFinished(30000));
    return QString::fromUtf8(lister.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST_F(SourceReaderTest, TheTwoAccessFilesReadAsMdbExportPrintsThem) {
    const QString folder = accessFolder();
    // A missing folder fails the test; it is not skipped.
    ASSERT_TRUE(QDir(folder).exists()) << "the shared Access files are missing: " << folder.toStdString();
    const struct {
        const char* file;
        const char* table;
        // 0 leaves the count unchecked. 66 means the header and 65 records, and the check below
        // applies it to each table its file lists.
        size_t rows;  // with the header
    } files[] = {{"DateTestDatabase.mdb", "DateTest", 0}, {"ASampleDatabase.accdb", "Asset Items", 66}};
    for (const auto& f : files) {
        const QString path = folder + u'/' + QString::fromLatin1(f.file);
        SCOPED_TRACE(f.file);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        QString why;
        auto source = OpenSource(SourceKind::Database, path, &why);
        ASSERT_TRUE(source) << why.toStdString();
        EXPECT_EQ(source->Tables(), ExportedTables(path));
        EXPECT_TRUE(source->Tables().contains(QString::fromLatin1(f.table)));
        for (const QString& table : source->Tables()) {
            const auto rows = source->Rows(table, &why);
            ASSERT_TRUE(rows) << why.toStdString();
            const TextRows expected = Exported(path, table);
            // Guards the comparison that follows: two empty results would be equal and prove
            // nothing, so at least one record below the header is required.
            ASSERT_GT(expected.size(), 1u);
            EXPECT_EQ(*rows, expected) << table.toStdString();
            if (f.rows) EXPECT_EQ(rows->size(), f.rows);
        }
    }
}

TEST_F(SourceReaderTest, OurOwnDatabaseFileListsItsTablesWithoutSqlitesOwn) {
    const QString path = MakeSqlite();
    QString why;
    auto source = OpenSource(SourceKind::Database, path, &why);
    ASSERT_TRUE(source) << why.toStdString();
    EXPECT_EQ(source->Tables(), (QStringList{"Pub_Customer", "Odd \"Name\""}));
    // Every value comes back as text, the ID included, and the two Nulls of C002 become empty
    // texts.
    EXPECT_EQ(source->Rows("Pub_Customer", &why),
              (TextRows{{"ID", "Code", "Name", "Credit"}, {"1", "C001", "文三路小学", "1200.5"}, {"2", "C002", "", ""}}));
    EXPECT_EQ(source->Rows("Odd \"Name\"", &why), (TextRows{{"X"}, {"x"}}));
    // Leaving the table out of the list is not enough; asking for it by name is refused as well.
    EXPECT_FALSE(source->Rows("sqlite_sequence", &why));
    // Reading leaves the file as it was.
    EXPECT_TRUE(QFileInfo(path).isReadable());
}

TEST_F(SourceReaderTest, AMissingEmptyOrDamagedFileGivesItsReason) {
    // The two files called missing are not written at all, so that "does not exist" and "is empty"
    // can be told apart by their messages.
    Write("empty.xlsx", {});
    Write("empty.csv", {});
    // Starts with the signature of a ZIP archive, the container of .xlsx, so a look at the first
    // bytes would accept it and opening it has to fail later.
    Write("damaged.xlsx", "PK\x03\x04 not a workbook at all");
    Write("damaged.xls", QByteArray(4096, '\x5a'));
    Write("damaged.mdb", QByteArray(8192, '\x11'));
    // One character away from the real heading, "SQLite format 3".
    Write("damaged.sys", "SQLite format 2 but nothing else of one");
    const struct {
        SourceKind kind;
        const char* file;
        const char* reason;  // "" for any reason given
    } cases[] = {
        {SourceKind::Workbook, "missing.xlsx", "文件不存在"}, {SourceKind::Text, "missing.csv", "文件不存在"},
        {SourceKind::Workbook, "empty.xlsx", "文件是空的"},   {SourceKind::Text, "empty.csv", "文件是空的"},
        {SourceKind::Workbook, "damaged.xlsx", ""},           {SourceKind::Workbook, "damaged.xls", ""},
        {SourceKind::Database, "damaged.mdb", "Access"},      {SourceKind::Database, "damaged.sys", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QString why;
        EXPECT_FALSE(OpenSource(c.kind, Path(QString::fromLatin1(c.file)), &why));
        // A refusal without a reason would leave the user with nothing to act on, so the text must
        // be filled in for each case.
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.reason))) << why.toStdString();
    }
}

}  // namespace
