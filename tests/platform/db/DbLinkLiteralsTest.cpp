// Statements that differ only in their literals share one prepared statement
// with the literals bound: every result must be the one the statement gives
// as written, run on the bare driver.
#include "support/TestDb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using TestDb::FreshDb;

namespace {

class DbLinkLiteralsTest : public testing::TestWithParam<int> {
protected:
    FreshDb db{GetParam()};
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table Goods (ID Counter Primary Key, Code Text(20), Name Text(50), "
                                   "Qty Long, Price Double, Total Currency, BillDate DateTime)"))
            << db->LastErrorText().toStdString();
        const char* rows[] = {
            "('A1', '红楼梦', 3, 0.1, 12.5, #2024-01-31#)",    "('a1', 'O''Brien', -3, 2.675, 0, #2024-02-15 10:20:30#)",
            "('B2', '', 0, 12.5, -7.25, #2023-12-31 23:59:59#)", "('C3', '100%', 2000000000, 0.3, 1.1, Null)",
            "('5', 'x*y', 5, -0.1, 99999.99, #2024-01-31#)",
        };
        for (const char* r : rows)
            ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Goods (Code, Name, Qty, Price, Total, BillDate) "
                                                      "Values ") + r))
                << r << ": " << db->LastErrorText().toStdString();
    }

    // The rows of the statement as written, on the bare driver.
    QString bareRows(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(db->QtConnectionName()));
        QString error;
        const QString adapted = db->Adapt(sql, &error);
        if (!q.exec(adapted)) return QStringLiteral("failed");
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i) cells << q.value(i).toString();
            rows << cells.join(u'|');
        }
        return rows.join(u'\n');
    }
    QString linkRows(const QString& sql) {
        const RecordsetPtr rs = db->OpenRecordset(sql);
        if (!rs) return QStringLiteral("failed");
        QStringList rows;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) cells << rs->Value(i).toString();
            rows << cells.join(u'|');
        }
        return rows.join(u'\n');
    }
    // The rows without their ids (a server's counter does not go back with a rollback).
    std::string table() {
        QStringList rows = linkRows(QStringLiteral("Select Code, Name, Qty, Price, Total, BillDate From Goods")).split(u'\n');
        rows.sort();
        return rows.join(u'\n').toStdString();
    }
};

// Each select twice over, so that its second value runs on the statement
// prepared for the first.
TEST_P(DbLinkLiteralsTest, SelectsGiveTheRowsOfTheStatementAsWritten) {
    const char* selects[] = {
        "Select ID, Code From Goods Where ID = %1",
        "Select ID, Code From Goods Where Code = '%1' Order By ID",
        "Select ID From Goods Where Qty = %1 Order By ID",
        "Select ID From Goods Where Price = %1 Order By ID",
        "Select ID From Goods Where Qty In (%1, 5) Order By 1",
        "Select ID From Goods Where Code Not In ('%1', 'B2') Order By ID",
        "Select ID From Goods Where Name Like '%1*' And Qty <> -1 Order By ID",
        "Select ID From Goods Where BillDate >= #2024-01-01# And Qty > %1 Order By ID",
        "Select Count(*) From Goods Where Total < %1",
        "Select ID From Goods Where Name = '%1' Or Name = '' Order By ID",
    };
    const char* values[][2] = {{"1", "4"},        {"A1", "c3"},  {"3", "3000000000"}, {"0.1", "2.675"}, {"-3", "0"},
                               {"a1", "O''Brien"}, {"O''", "1"}, {"-5", "2"},         {"12.5", "0.0"},  {"O''Brien", "x*y"}};
    for (size_t i = 0; i < std::size(selects); ++i)
        for (const char* v : values[i]) {
            const QString sql = QString::fromUtf8(selects[i]).arg(QString::fromUtf8(v));
            EXPECT_EQ(linkRows(sql).toStdString(), bareRows(sql).toStdString()) << sql.toStdString();
        }
    // A number compared with a text column and a real with a whole-number
    // column keep the meaning the literal's type gives them.
    for (const char* sql : {"Select ID From Goods Where Code = 5", "Select ID From Goods Where Qty = 2.5",
                            "Select ID From Goods Where Qty = 3.0 Order By ID", "Select ID From Goods Where ID = '2'",
                            // Without a column's affinity a number and a text differ.
                            "Select ID From Goods Where Qty + 0 = 3.0 Order By ID",
                            "Select ID From Goods Where Price * 1 = 0.1", "Select ID From Goods Where Qty + 0 = '3'"})
        EXPECT_EQ(linkRows(sql).toStdString(), bareRows(sql).toStdString()) << sql;
}

// Each write runs on the link and, as written, on the bare driver, from the
// same rows: the table must end the same, the same number of rows changed.
TEST_P(DbLinkLiteralsTest, WritesChangeWhatTheStatementAsWrittenChanges) {
    const char* writes[] = {
        "Insert Into Goods (Code, Name, Qty, Price, Total) Values ('N1', 'It''s', -4, 0.1, 10.005)",
        "Insert Into Goods (Code, Name, Qty, Price, Total) Values ('N2', '', 7, 2.5, 0)",
        "Insert Into Goods (Code, Qty, Price) Values ('N3', 2.5, -3)",
        "Insert Into Goods (Code, Qty, BillDate) Values ('N4', 1, #2024-03-01 08:00:00#)",
        "Insert Into Goods (Code, Name, BillDate) Values ('N5', 'C:\\书\\x''y', '2024-03-02')",
        "Update Goods Set Qty = 9, Name = '新名' Where ID = 2",
        "Update Goods Set Price = -0.1 Where Code In ('A1', 'B2')",
        "Update Goods Set Total = Total * 2 Where Qty >= 3",
        "Delete From Goods Where Qty = 3000000000 Or Qty = 2000000000",
        "Delete From Goods Where Name Like '100[%]'",
    };
    QSqlDatabase bare = QSqlDatabase::database(db->QtConnectionName());
    for (const char* sql : writes) {
        ASSERT_TRUE(db->BeginTrans());
        ASSERT_TRUE(db->ExecuteSql(sql)) << sql << ": " << db->LastErrorText().toStdString();
        const qlonglong linkCount = db->RowsAffected();
        const std::string linkTable = table();
        ASSERT_TRUE(db->RollbackTrans());

        ASSERT_TRUE(db->BeginTrans());
        QSqlQuery q(bare);
        ASSERT_TRUE(q.exec(db->Adapt(sql))) << sql << ": " << q.lastError().text().toStdString();
        EXPECT_EQ(linkCount, q.numRowsAffected()) << sql;
        EXPECT_EQ(linkTable, table()) << sql;
        ASSERT_TRUE(db->RollbackTrans());
    }
}

// A write of a kept shape that fails reports its own failure, and the
// shape serves the next statement again.
TEST_P(DbLinkLiteralsTest, AFailedWriteOfAKeptShapeReportsItAndTheNextRuns) {
    ASSERT_TRUE(db->ExecuteSql("Create Unique Index ix_Goods_Code On Goods (Name)"));
    const char* insert = "Insert Into Goods (Code, Name) Values ('%1', '%2')";
    ASSERT_TRUE(db->ExecuteSql(QString::fromUtf8(insert).arg("D1", "新书")));
    EXPECT_FALSE(db->ExecuteSql(QString::fromUtf8(insert).arg("D2", "新书")));
    EXPECT_FALSE(db->LastErrorText().isEmpty());
    ASSERT_TRUE(db->ExecuteSql(QString::fromUtf8(insert).arg("D3", "另一本"))) << db->LastErrorText().toStdString();
    EXPECT_EQ(db->RowsAffected(), 1);
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods Where Code In ('D1', 'D2', 'D3')").toInt(), 2);
}

// A keyed insert from a query, kept for its first key, copies each next
// key's rows as the statement written with it selects them.
TEST_P(DbLinkLiteralsTest, AKeyedInsertFromAQueryCopiesTheRowsOfEachKey) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Picked (Code Text(20), Qty Long)"));
    const char* insert = "Insert Into Picked (Code, Qty) Select Code, Qty From Goods Where Code = '%1' And Qty > %2";
    const char* keys[][2] = {{"A1", "-5"}, {"C3", "0"}, {"a1", "-5"}, {"B2", "-1"}, {"none", "0"}, {"A1", "3"}};
    QStringList expected;
    for (const auto& k : keys) {
        const QString sql = QString::fromUtf8(insert).arg(QString::fromUtf8(k[0]), QString::fromUtf8(k[1]));
        ASSERT_TRUE(db->ExecuteKeyed(sql)) << sql.toStdString() << ": " << db->LastErrorText().toStdString();
        const QString rows = bareRows(sql.mid(sql.indexOf(QLatin1String("Select"))));
        if (!rows.isEmpty()) expected << rows.split(u'\n');
        EXPECT_EQ(db->RowsAffected(), rows.isEmpty() ? 0 : rows.count(u'\n') + 1) << sql.toStdString();
    }
    expected.sort();
    QStringList picked = linkRows(QStringLiteral("Select Code, Qty From Picked")).split(u'\n', Qt::SkipEmptyParts);
    picked.sort();
    EXPECT_EQ(picked, expected);
}

OSTREL_ON_EVERY_ENGINE(DbLinkLiteralsTest);

}  // namespace

namespace {

// A select kept prepared on the server still reads after another connection
// changed its table, inside a transaction too, and the statements the
// connection drops do not pile up on the server.
TEST(DbLinkServerShapes, KeptSelectsFollowOtherConnectionsAndStayBounded) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    FreshDb db(DbEngine::PostgreSQL);
    ASSERT_TRUE(db->ExecuteSql("Create Table Goods (ID Counter Primary Key, Code Text(20), Qty Long)"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Goods (Code, Qty) Values ('C%1', %1)").arg(i)));
    const char* lookup = "Select Code, Qty From Goods Where ID = %1";
    EXPECT_EQ(db->Scalar(QString::fromUtf8(lookup).arg(1)).toString(), QStringLiteral("C1"));

    const std::unique_ptr<DbLink> other = db.Connect();
    ASSERT_TRUE(other->ExecuteSql("Alter Table Goods Add Column Note Text(20)"));
    ASSERT_TRUE(other->ExecuteSql("Create Index ix_Goods_Qty On Goods (Qty)"));
    ASSERT_TRUE(db->BeginTrans());
    EXPECT_EQ(db->Scalar(QString::fromUtf8(lookup).arg(2)).toString(), QStringLiteral("C2")) << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->ExecuteSql("Update Goods Set Qty = 9 Where ID = 3"));
    EXPECT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();

    // Far more shapes than the connection keeps (the alias makes each new).
    for (int n = 1; n <= 300; ++n)
        ASSERT_TRUE(db->OpenRecordset(QStringLiteral("Select Code As C%1 From Goods Where ID = %1").arg(n)))
            << db->LastErrorText().toStdString();
    const int onServer = db->Scalar("Select Count(*) From pg_prepared_statements").toInt();
    EXPECT_LE(onServer, 150);
}

}  // namespace
