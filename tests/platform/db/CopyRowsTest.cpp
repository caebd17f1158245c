/*
 * Checks that rows sent through PostgreSQL's COPY are stored as a recordset would store them. The
 * first test turns single values into COPY text and needs no database. The fixture's tests send
 * rows through Append to a new PostgreSQL database, or are skipped without one, and read them back
 * to compare values, Nulls, defaults and the outcome of the transaction.
 */
#include "platform/db/CopyRows.h"
#include "support/TestDb.h"

#include <QDateTime>

using TestDb::FreshDb;

namespace {

// What a value becomes in COPY's text form, whatever the engine.
TEST(CopyRowsText, ValuesTakeCopysTextForm) {
    // Null is written as \N, so a backslash inside a text is doubled to keep the two apart, and an
    // empty text stays empty. 0.1 + 0.2 needs 17 digits to read back as the same double.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through one would
    // change its last digit.
    const struct {
        QVariant value;
        QByteArray text;
    } cases[] = {
        {QVariant(), "\\N"},
        {QString(), "\\N"},  // as the driver binds a null text
        {QDateTime(), "\\N"},
        {QString(""), ""},
        {QStringLiteral("a\tb\nc\rd\\e"), "a\\tb\\nc\\rd\\\\e"},
        {QStringLiteral("\\N"), "\\\\N"},  // the text, not Null
        {QStringLiteral("\\."), "\\\\."},  // not the end of the data
        {QStringLiteral("唐诗三百首，\"注释本\"; 'x'"), QStringLiteral("唐诗三百首，\"注释本\"; 'x'").toUtf8()},
        {1234.56, "1234.56"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-3.0, "-3"},
        {qlonglong(9007199254740993LL), "9007199254740993"},
        {true, "-1"},
        {false, "0"},
        {QDate(2024, 2, 29), "2024-02-29"},
        {QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10)), "2024-05-06 07:08:09.010"},
    };
    for (const auto& c : cases) {
        // A new buffer for each case, because AppendValue adds to what is already there.
        QByteArray out;
        CopyRows::AppendValue(out, c.value);
        EXPECT_EQ(out, c.text) << c.value.toString().toStdString();
    }
}

class CopyRowsTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies may use db without
        // asking whether it holds a value.
        if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
        db.emplace(DbEngine::PostgreSQL);
        ASSERT_TRUE((*db)->ExecuteSql("Create Table Goods (ID Long Primary Key, Code Text(20), Name Memo, Qty Long, "
                                      "Price Currency, Rate Double, BillDate DateTime, Done Bit, Unit Text(4) Default '本')"))
            << (*db)->LastErrorText().toStdString();
    }
    // Append gets the number of rows and fetches each cell through the callback, which refers to
    // the caller's rows and is valid only during the call.
    bool append(const QStringList& columns, const QVector<QVector<QVariant>>& rows) {
        return CopyRows::Append(db->Link(), "goods", columns, rows.size(),
                                [&](qsizetype r, qsizetype c) { return rows[r][c]; });
    }
    std::optional<FreshDb> db;
};

// Rows through COPY are stored as the same rows inserted through a recordset.
TEST_F(CopyRowsTest, RowsAreStoredAsInsertedRows) {
    DbLink& link = db->Link();
    const QStringList columns{"ID", "Code", "Name", "Qty", "Price", "Rate", "BillDate", "Done"};
    // In turn: the characters COPY treats specially, empty texts and zeros, Nulls of several
    // variant types, and texts that look like COPY's own markers.
    const QVector<QVector<QVariant>> rows{
        {1, "979-1", "制表\t换行\n回车\r反斜杠\\ \"引号\" 逗号,", 3, 1234.56, -0.125,
         QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), true},
        {2, "", QString(""), qlonglong(0), 0.0001, 0.1 + 0.2, QDate(2024, 2, 29), false},
        {3, QVariant(), QString(), QVariant(), QVariant(), QVariant(), QDateTime(), QVariant()},
        {4, "\\N", "\\.", -7, 6007.99, 1e-300, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 0},
    };
    ASSERT_TRUE(link.BeginTrans());
    ASSERT_TRUE(append(columns, rows)) << link.LastErrorText().toStdString();
    EXPECT_EQ(link.RowsAffected(), rows.size());
    ASSERT_TRUE(link.CommitTrans()) << link.LastErrorText().toStdString();
    // The condition is never true, so the recordset opens empty and serves only to add rows.
    const RecordsetPtr inserted = link.OpenRecordset("Select * From Goods Where 1=-1");
    ASSERT_TRUE(inserted);
    for (const QVector<QVariant>& row : rows) {
        inserted->AddNew();
        // Ids 101 to 104 keep the second set beside the first in one table; ordered by ID, row 1
        // pairs with 101.
        inserted->SetValue("ID", row[0].toInt() + 100);
        for (int c = 1; c < columns.size(); ++c) inserted->SetValue(columns[c], row[c]);
        ASSERT_TRUE(inserted->Update()) << inserted->LastError().toStdString();
    }
    const RecordsetPtr copied = link.OpenRecordset("Select * From Goods Where ID < 100 Order By ID");
    const RecordsetPtr usual = link.OpenRecordset("Select * From Goods Where ID > 100 Order By ID");
    ASSERT_TRUE(copied && usual);
    ASSERT_EQ(copied->RecordCount(), rows.size());
    // Fields start at 1 because the ids differ by design. Nulls are compared separately, since a
    // null and an empty QString are equal in Qt.
    for (int r = 0; !copied->IsEOF(); ++r, copied->MoveNext(), usual->MoveNext())
        for (int f = 1; f < copied->FieldCount(); ++f) {
            const QVariant x = copied->Value(f), y = usual->Value(f);
            const std::string where = std::to_string(r) + " " + copied->Field(f).Name.toStdString();
            EXPECT_EQ(x.isNull(), y.isNull()) << where;
            EXPECT_EQ(x, y) << where << ": " << x.toString().toStdString() << " / " << y.toString().toStdString();
        }
    // The loop left the recordset at its end; from here each MoveNext steps to the next of the
    // four rows.
    copied->MoveFirst();
    EXPECT_EQ(copied->Value("Name").toString(), "制表\t换行\n回车\r反斜杠\\ \"引号\" 逗号,");
    EXPECT_EQ(copied->Value("Unit").toString(), "本") << "a column left out takes its default";
    copied->MoveNext();
    EXPECT_FALSE(copied->Value("Name").isNull()) << "an empty text is no Null";
    copied->MoveNext();
    EXPECT_TRUE(copied->Value("Name").isNull());
    copied->MoveNext();
    EXPECT_EQ(copied->Value("Code").toString(), "\\N");
}

// A row the server refuses fails the COPY and dooms the transaction: the
// commit says so, and no row of it, nor anything written before, stays.
TEST_F(CopyRowsTest, ARefusedRowFailsTheTransaction) {
    DbLink& link = db->Link();
    ASSERT_TRUE(link.BeginTrans());
    ASSERT_TRUE(link.ExecuteSql("Insert Into Goods (ID, Code) Values (1, 'A')"));
    // Only the middle row clashes, with the ID 1 inserted just before. Rows 2 and 3 would be
    // accepted alone, yet the count of 0 below covers them and 'A' too.
    const QVector<QVector<QVariant>> rows{{2, "B"}, {1, "again"}, {3, "C"}};
    EXPECT_FALSE(append({"ID", "Code"}, rows));
    EXPECT_TRUE(link.LastErrorText().contains("goods_pkey") || link.LastErrorText().contains("duplicate"))
        << link.LastErrorText().toStdString();
    EXPECT_FALSE(link.CommitTrans());
    EXPECT_EQ(link.Scalar("Select Count(*) From Goods").toInt(), 0);
    // The connection goes on.
    EXPECT_TRUE(append({"ID", "Code"}, {{5, "E"}})) << link.LastErrorText().toStdString();
    // This row was appended with no BeginTrans, so Append also stores rows outside an explicit
    // transaction.
    EXPECT_EQ(link.Scalar("Select Code From Goods Where ID = 5").toString(), "E");
}

}  // namespace
