// A server's rows read whole on its client library must equal, value for
// value and type for type, what Qt's driver gives for the same rows.
#include "platform/db/SqlQuote.h"
#include "support/TestDb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

using TestDb::FreshDb;

namespace {

// A moment as the local wall clock shows it (the recordset keeps the day's
// offset, as it does for SQLite's dates; the driver the local zone).
std::string cellText(const QVariant& v) {
    return std::string(v.typeName() ? v.typeName() : "invalid") + (v.isNull() ? " null " : " ") +
           (v.typeId() == QMetaType::QDateTime ? v.toDateTime().toLocalTime().toString(Qt::ISODateWithMs) : v.toString())
               .toStdString();
}

TEST(PgResultRowsTest, RowsEqualTheDriversValueForValue) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    FreshDb db(DbEngine::PostgreSQL);
    QSqlQuery bare(QSqlDatabase::database(db->QtConnectionName()));
    ASSERT_TRUE(bare.exec("CREATE TABLE kinds (i2 smallint, i4 integer, i8 bigint, f8 double precision, "
                          "n4 numeric(19,4), n numeric, b boolean, t text, c citext, v varchar(20), ch char(3), "
                          "ts timestamp, d date, by bytea, tm time, iv interval)"))
        << bare.lastError().text().toStdString();
    const char* rows[] = {
        "(1, -2, 9007199254740993, 0.1, 12.3456, 1e-20, true, '红楼梦', 'AbC', 'v', 'x', '2024-01-31 10:20:30', "
        "'2024-01-31', '\\x00ff', '10:20:30', '1 day')",
        "(-32768, 2147483647, -9223372036854775808, 'Infinity', -0.0001, 'NaN', false, '', 'O''Brien', '', 'ab', "
        "'2024-02-29 23:59:59.5', '1999-12-31', '', '00:00:00.25', '-3 hours')",
        "(0, 0, 0, -1.5e300, 0, 123456789012345678901234567890.5, null, 'tab\there', 'é', 'x', 'abc', "
        "'2023-03-26 02:30:00.123456', '0044-03-15', null, null, null)",
        "(null, null, null, null, null, null, null, null, null, null, null, '2024-12-31 23:59:59.9996', null, null, "
        "null, null)",
    };
    for (const char* r : rows)
        ASSERT_TRUE(bare.exec(QStringLiteral("INSERT INTO kinds VALUES ") + QString::fromUtf8(r)))
            << r << ": " << bare.lastError().text().toStdString();

    const QString sql = QStringLiteral("Select * From kinds");
    const RecordsetPtr rs = db->OpenRecordset(sql);
    ASSERT_TRUE(rs) << db->LastErrorText().toStdString();
    QSqlQuery q(QSqlDatabase::database(db->QtConnectionName()));
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM kinds")));
    const QSqlRecord rec = q.record();
    ASSERT_EQ(rs->FieldCount(), rec.count());
    for (int i = 0; i < rec.count(); ++i) {
        EXPECT_EQ(rs->Field(i).Name, rec.fieldName(i));
        EXPECT_EQ(rs->Field(i).DefinedSize, qMax(0, rec.field(i).length())) << rec.fieldName(i).toStdString();
    }
    int row = 0;
    for (; q.next(); ++row, rs->MoveNext()) {
        ASSERT_FALSE(rs->IsEOF());
        for (int i = 0; i < rec.count(); ++i)
            EXPECT_EQ(cellText(rs->Value(i)), cellText(q.value(i))) << "row " << row << ", " << rec.fieldName(i).toStdString();
    }
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_EQ(row, 4);
}

// A text that repeats down a column is made once and shared by its rows:
// texts differing in their last byte, longer than any kept one, empty and
// null, coming back after others, each read as the driver reads it; a row
// edited keeps its own.
TEST(PgResultRowsTest, RepeatedTextsReadAsTheDriversAndEditApart) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    FreshDb db(DbEngine::PostgreSQL);
    ASSERT_TRUE(db->ExecuteSql("Create Table T (ID Long, Name Text(200))"));
    const QString longText = QString(70, QChar(u'书'));
    const QStringList names = {"仓库1", "仓库1", "仓库2", "仓库1", "", "仓库3", longText, longText + u'x', longText,
                               "ab",    "ac",    "ab",    "仓库2", "", "仓库4", "仓库5", "仓库6", "仓库7", "仓库8", "仓库1"};
    for (int i = 0; i < names.size(); ++i)
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into T (ID, Name) Values (%1, %2)").arg(i).arg(Sql::Text(names[i]))));
    ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into T (ID, Name) Values (%1, Null)").arg(names.size())));
    const RecordsetPtr rs = db->OpenRecordset("Select ID, Name From T Order By ID");
    ASSERT_TRUE(rs) << db->LastErrorText().toStdString();
    QSqlQuery q(QSqlDatabase::database(db->QtConnectionName()));
    q.setForwardOnly(true);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ID, Name FROM T ORDER BY ID")));
    int row = 0;
    for (; q.next(); ++row, rs->MoveNext()) {
        ASSERT_FALSE(rs->IsEOF());
        EXPECT_EQ(cellText(rs->Value(1)), cellText(q.value(1))) << "row " << row;
    }
    EXPECT_EQ(row, names.size() + 1);
    rs->MoveFirst();
    rs->SetValue("Name", QStringLiteral("改名"));
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    rs->MoveNext();
    EXPECT_EQ(rs->Value("Name").toString(), "仓库1");
    EXPECT_EQ(db->Scalar("Select Count(*) From T Where Name = '仓库1'").toInt(), 3);
}

// Several statements in one text are refused as one statement, not run.
TEST(PgResultRowsTest, OneStatementATime) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    FreshDb db(DbEngine::PostgreSQL);
    ASSERT_TRUE(db->ExecuteSql("Create Table T (ID Long)"));
    EXPECT_EQ(db->OpenRecordset("Select 1 As A; Drop Table T"), nullptr);
    EXPECT_TRUE(db->TableExists("T"));
}

// Rows come one at a time: a statement that fails after its first rows
// gives no recordset and says why, and one without rows still names its fields.
TEST(PgResultRowsTest, AFailureAfterTheFirstRowsGivesNoneAndNoRowsStillNameTheFields) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    FreshDb db(DbEngine::PostgreSQL);
    EXPECT_EQ(db->OpenRecordset("Select 10 / (3 - i) As q From generate_series(1, 5) As s(i)"), nullptr);
    EXPECT_TRUE(db->LastErrorText().contains("division by zero")) << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->ExecuteSql("Create Table T (ID Long, Name Text(20))"));
    const RecordsetPtr none = db->OpenRecordset("Select ID, Name From T");
    ASSERT_TRUE(none) << db->LastErrorText().toStdString();
    EXPECT_TRUE(none->IsEOF());
    ASSERT_EQ(none->FieldCount(), 2);
    EXPECT_EQ(none->Field(1).Name, "name");
}

// Within a save, a read after a write neither waits for the driver's turn
// (it is kept prepared on the server, as outside one) nor sets the server's
// time limit down and up again: it runs under the write's longer limit, and
// after the commit a read has its own again.
TEST(PgResultRowsTest, ASavesReadsAfterItsWritesRunPreparedUnderTheWritesLimit) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    FreshDb db(DbEngine::PostgreSQL);
    ASSERT_TRUE(db->ExecuteSql("Create Table T (Code Text(20))"));
    const auto limit = [&] { return db->Scalar("Select current_setting('statement_timeout')").toString(); };
    ASSERT_TRUE(db->BeginTrans());
    for (const char* code : {"a", "b"}) {
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into T (Code) Values ('%1')").arg(code), 600));
        const RecordsetPtr rs = db->OpenRecordset(QStringLiteral("Select Code From T Where Code = '%1'").arg(code),
                                                  2, 3, 3, 300);
        ASSERT_TRUE(rs && !rs->IsEOF()) << db->LastErrorText().toStdString();
        EXPECT_EQ(limit(), "10min");
    }
    EXPECT_EQ(db->Scalar("Select Count(*) From pg_prepared_statements Where name Like 'ostrel_s%' "
                         "And statement Like '%From T Where Code%'")
                  .toInt(),
              1);
    ASSERT_TRUE(db->CommitTrans());
    ASSERT_TRUE(db->OpenRecordset("Select Code From T Where Code = 'a'", 2, 3, 3, 300));
    EXPECT_EQ(limit(), "5min");
}

}  // namespace
