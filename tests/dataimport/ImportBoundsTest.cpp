// Text and SQLite files that would exhaust the workstation are refused with
// their place: past the file's size, a record without its closing quote, a
// long line, a long cell, too many rows, a NUL in a cell. A large file is
// read piece by piece and gives the rows the whole text gives.
#include "dataimport/SourceReader.h"
#include "platform/flexgrid/GridFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace DataImport;

namespace {

// Kept as an array because its size is needed: read as a C string the text would end at the NUL.
// Users take sizeof less one, which drops the closing zero.
const char kNulLine[] = "编码,名称\r\nC001,围\0城\r\n";

// Write and Sqlite make a file in the test's own folder, and Refusal opens it and returns the
// reason it was turned down. Sizes are taken from the default bounds, so the cases follow when a
// bound changes.
class ImportBoundsTest : public testing::Test {
protected:
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        return path;
    }
    // An SQLite file of one table T (Code, Name) with the rows given.
    QString Sqlite(const char* name, const std::vector<std::pair<QByteArray, QByteArray>>& rows) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // The transaction stays open until the Commit below; otherwise each of the many rows would
        // be committed by itself, which is slow.
        sqlite3_exec(db, "Create Table T (Code Text, Name Text); Begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "Insert Into T Values (?, ?)", -1, &st, nullptr);
        for (const auto& [code, text] : rows) {
            // The length is passed, so a NUL inside the text is stored with what follows it.
            sqlite3_bind_text(st, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(st);
        }
        // SQLite refuses to close a connection that still has an open statement, so this comes
        // first.
        sqlite3_finalize(st);
        sqlite3_exec(db, "Commit", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return path;
    }
    // The refusal may come on opening or only while the rows are read; either reason is returned.
    // An empty result means the rows were read. A text file names its own table, so the first one
    // listed is used there.
    QString Refusal(SourceKind kind, const QString& path, const QString& table = "T") {
        QString why;
        auto source = OpenSource(kind, path, &why);
        if (!source) return why;
        const auto rows = source->Rows(kind == SourceKind::Text ? source->Tables().value(0) : table, &why);
        return rows ? QString() : why;
    }
    QTemporaryDir dir;
    const Flex::ReadBounds bounds;
};

TEST_F(ImportBoundsTest, TextFilesPastTheirBoundsAreRefusedWithThePlace) {
    QByteArray manyRows = "编码,名称\r\n";
    // Counting up to and including the bound writes one record too many, besides the heading.
    for (size_t i = 0; i <= bounds.rows; ++i) manyRows += "C,x\r\n";
    // Built from cells of seven letters, so that the record is too long while no single cell is.
    QByteArray longLine;
    while (longLine.size() <= bounds.recordChars) longLine += "abcdefg,";
    QFile huge(dir.filePath("huge.csv"));
    // Only the size matters here, so the file is extended without writing any content.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(bounds.fileBytes + 1));
    huge.close();
    // Places count from 1 and include the heading line, so C001 stands in row 2. The open quote
    // swallows the rest of the file and is reported as a cell too long.
    const struct {
        const char* what;
        QString path;
        QString told;
    } cases[] = {
        {"an open quote", Write("quote.csv", "编码,名称\r\nC001,\"" + QByteArray(3 * bounds.recordChars, 'x')),
         Flex::CellTooLong(2, 2, bounds)},
        {"a long line", Write("line.csv", "编码,名称\r\n" + longLine + "\r\n"), Flex::RecordTooLong(2, bounds)},
        {"a long cell", Write("cell.csv", "编码,名称\r\nC001," + QByteArray(bounds.cellChars + 1, 'y') + "\r\n"),
         Flex::CellTooLong(2, 2, bounds)},
        {"too many rows", Write("rows.csv", manyRows), Flex::TooManyRows(bounds)},
        {"a file too large", huge.fileName(), Flex::FileTooLarge(bounds)},
        {"a NUL", Write("nul.csv", QByteArray(kNulLine, sizeof kNulLine - 1)), Flex::CellHoldsNul(2, 2)},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(SourceKind::Text, c.path), c.told) << c.what;
}

TEST_F(ImportBoundsTest, ALargeTextReadInPiecesGivesTheRowsOfTheWholeText) {
    // Quoted line breaks, doubled quotes and Chinese texts fall across the pieces.
    QString text = QStringLiteral("编码,名称,备注\r\n");
    // These rows end in a bare line feed, while the heading and the quoted breaks use CR LF; the
    // quoted ones must come back unchanged.
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("C%1,\"《围城》，钱钟书\",\"第一行\r\n第二行 \"\"引号\"\"\"\n").arg(i);
    // The byte order mark is put only into the file. The comparison with ParseCsv below therefore
    // also shows that ReadCsv drops it.
    const QString path = Write("large.csv", "\xEF\xBB\xBF" + text.toUtf8());
    ASSERT_GT(QFile(path).size(), 512 * 1024) << "more than one piece";
    QString why;
    const auto rows = Flex::ReadCsv(path, &why);
    ASSERT_TRUE(rows) << why.toStdString();
    EXPECT_EQ(*rows, Flex::ParseCsv(text));
    // The heading and 20000 records, so index 20000 is the last one.
    ASSERT_EQ(rows->size(), 20001u);
    EXPECT_EQ((*rows)[20000][2], QStringLiteral("第一行\r\n第二行 \"引号\""));
}

TEST_F(ImportBoundsTest, SqliteCellsAreTakenWholeOrRefusedWithThePlace) {
    // Three bytes for each character and one for the NUL make 7.
    const QByteArray withNul("围\0城", 7);
    std::vector<std::pair<QByteArray, QByteArray>> many(bounds.rows + 1, {"C", "x"});
    // Here the column names are not counted: C002, the second record, is row 2, and the long cell
    // of the first is row 1.
    const struct {
        const char* what;
        QString path;
        QString told;
    } cases[] = {
        {"a NUL inside a text", Sqlite("nul.db", {{"C001", "文三路小学"}, {"C002", withNul}}), Flex::CellHoldsNul(2, 2)},
        {"a long cell", Sqlite("cell.db", {{"C001", QByteArray(bounds.cellChars + 1, 'y')}}), Flex::CellTooLong(1, 2, bounds)},
        {"too many rows", Sqlite("rows.db", many), Flex::TooManyRows(bounds)},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(SourceKind::Database, c.path), c.told) << c.what;
    QString why;
    auto source = OpenSource(SourceKind::Database, Sqlite("plain.db", {{"C001", "围城"}}), &why);
    ASSERT_TRUE(source) << why.toStdString();
    // The column names come back as the first row, ahead of the records.
    EXPECT_EQ(source->Rows("T", &why), (TextRows{{"Code", "Name"}, {"C001", "围城"}}));
}

}  // namespace
