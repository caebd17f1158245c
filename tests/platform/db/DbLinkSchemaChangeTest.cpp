// Statements a connection keeps prepared while another connection changes
// the tables and views they read.
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class DbLinkSchemaChange : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb db{GetParam()};
    std::unique_ptr<DbLink> other;
    void SetUp() override {
        for (const char* sql : {"Create Table T (ID Long Primary Key, Code Text(20), Note Text(20), Qty Double)",
                                "Insert Into T (ID, Code, Note, Qty) Values (1, '11', '甲', 2)",
                                "Insert Into T (ID, Code, Note, Qty) Values (3, '33', '丙', 4)",
                                "Create View CV As Select ID, Code, Qty From T"})
            ASSERT_TRUE(db->ExecuteSql(sql)) << sql << ": " << db->LastErrorText().toStdString();
        other = db.Connect();
        ASSERT_TRUE(other && other->IsOpen());
    }
    // A change of the other workstation, past the dialect.
    void OnOther(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(other->QtConnectionName()));
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // The save of a bill: a read of the kept shape, then a write, committed.
    void SaveReading(const QString& select, const char* field, const QVariant& expected) {
        ASSERT_TRUE(db->BeginTrans());
        RecordsetPtr rs = db->OpenRecordset(select);
        ASSERT_TRUE(rs) << db->LastErrorText().toStdString();
        EXPECT_EQ(rs->Value(field).toString(), expected.toString());
        EXPECT_TRUE(db->ExecuteSql("Update T Set Qty = Qty + 1 Where ID = 3")) << db->LastErrorText().toStdString();
        EXPECT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();
    }
};

// A view made again with as many columns under other names: each name reads its own column.
TEST_P(DbLinkSchemaChange, AViewMadeAgainIsReadByItsNewColumns) {
    for (int id : {1, 3}) ASSERT_TRUE(db->OpenRecordset(QString("Select * From CV Where ID = %1").arg(id)));
    OnOther("Drop View CV");
    OnOther("Create View CV As Select ID, Note, Code From T");
    RecordsetPtr rs = db->OpenRecordset("Select * From CV Where ID = 3");
    ASSERT_TRUE(rs) << db->LastErrorText().toStdString();
    EXPECT_EQ(rs->Value("Code").toString(), "33");
    EXPECT_EQ(rs->Value("Note").toString(), "丙");
    SaveReading("Select * From CV Where ID = 1", "Note", "甲");
}

// The same inside a save, with the view's column of another type.
TEST_P(DbLinkSchemaChange, ASaveReadingAViewMadeAgainGoesThrough) {
    const QString select = "Select ID, Code From CV Where ID = %1";
    for (int id : {1, 3}) ASSERT_TRUE(db->OpenRecordset(select.arg(id)));
    OnOther("Drop View CV");
    OnOther("Create View CV As Select ID, Qty As Code From T");
    SaveReading(select.arg(3), "Code", 4);
    EXPECT_EQ(other->Scalar("Select Qty From T Where ID = 3").toDouble(), 5.0);
    SaveReading(select.arg(1), "Code", 2);
}

OSTREL_ON_EVERY_ENGINE(DbLinkSchemaChange);

// A column the other workstation retypes (and types back): the kept read
// goes on, inside a save and outside one.
TEST(DbLinkSchemaChangeServer, AColumnRetypedElsewhereKeepsTheSaveGoing) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    TestDb::FreshDb db(DbEngine::PostgreSQL);
    ASSERT_TRUE(db->ExecuteSql("Create Table T (ID Long Primary Key, Qty Double)"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into T (ID, Qty) Values (1, 2)"));
    const std::unique_ptr<DbLink> other = db.Connect();
    const auto retype = [&](const char* type) {
        QSqlQuery q(QSqlDatabase::database(other->QtConnectionName()));
        ASSERT_TRUE(q.exec(QString("Alter Table t Alter Column qty Type %1").arg(type))) << q.lastError().text().toStdString();
    };
    const QString select = "Select ID, Qty From T Where ID = %1";
    for (int id : {1, 2}) ASSERT_TRUE(db->OpenRecordset(select.arg(id)));
    retype("numeric(19,4)");
    ASSERT_TRUE(db->BeginTrans());
    RecordsetPtr rs = db->OpenRecordset(select.arg(1));
    ASSERT_TRUE(rs) << db->LastErrorText().toStdString();
    EXPECT_EQ(rs->Value("Qty").toDouble(), 2.0);
    EXPECT_TRUE(db->ExecuteSql("Update T Set Qty = 7 Where ID = 1")) << db->LastErrorText().toStdString();
    EXPECT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();
    retype("double precision");
    rs = db->OpenRecordset(select.arg(1));
    ASSERT_TRUE(rs) << db->LastErrorText().toStdString();
    EXPECT_EQ(rs->Value("Qty").toDouble(), 7.0);
}

// Inside one long save the server keeps no more prepared statements than
// outside one.
TEST(DbLinkSchemaChangeServer, TheServersStatementsStayBoundedInsideATransaction) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    TestDb::FreshDb db(DbEngine::PostgreSQL);
    ASSERT_TRUE(db->ExecuteSql("Create Table T (ID Long Primary Key, Qty Double)"));
    ASSERT_TRUE(db->BeginTrans());
    for (int shape = 0; shape < 300; ++shape)
        ASSERT_TRUE(db->OpenRecordset(QString("Select ID As A%1 From T Where ID = 1").arg(shape)))
            << db->LastErrorText().toStdString();
    QSqlQuery q(QSqlDatabase::database(db->QtConnectionName()));
    ASSERT_TRUE(q.exec("Select Count(*) From pg_prepared_statements Where name Like 'ostrel_s%'") && q.next());
    EXPECT_LE(q.value(0).toInt(), 130);
    EXPECT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();
}

}  // namespace
