#include "support/TestDb.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using TestDb::FreshDb;

class DbLinkTest : public testing::TestWithParam<int> {
protected:
    FreshDb db{GetParam()};
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table Goods (ID Counter Primary Key, Code Text(20), Name Text(50), "
                                   "Price Double, BillDate DateTime)"))
            << db->LastErrorText().toStdString();
        ASSERT_TRUE(db->ExecuteSql("Insert Into Goods (Code, Name, Price, BillDate) Values ('A1', '红楼梦', 35.5, #2024-01-31#)"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into Goods (Code, Name, Price, BillDate) Values ('B2', '水浒传', 28, #2024-02-15 10:20:30#)"));
    }
};

TEST_P(DbLinkTest, FailuresSetLastErrorTextAndSuccessClearsIt) {
    EXPECT_FALSE(db->ExecuteSql("Selec nonsense From"));
    EXPECT_FALSE(db->LastErrorText().isEmpty());
    EXPECT_EQ(db->OpenRecordset("Select * From NoSuchTable"), nullptr);
    EXPECT_FALSE(db->LastErrorText().isEmpty());
    EXPECT_NE(db->OpenRecordset("Select * From Goods"), nullptr);
    EXPECT_TRUE(db->LastErrorText().isEmpty());
}

TEST_P(DbLinkTest, SchemaQuestions) {
    EXPECT_TRUE(db->TableExists("Goods"));
    EXPECT_TRUE(db->HasTable("goods"));
    EXPECT_FALSE(db->TableExists("Nothing"));
    ASSERT_TRUE(db->ExecuteSql("Create View v_Goods As Select Code, Name From Goods"));
    EXPECT_TRUE(db->ViewExists("v_Goods"));
    EXPECT_FALSE(db->TableExists("v_Goods"));
    EXPECT_FALSE(db->ViewExists("v_None"));
    EXPECT_TRUE(db->ColumnExists("Goods", "price"));
    EXPECT_FALSE(db->ColumnExists("Goods", "Nothing"));
    ASSERT_TRUE(db->ClearTable("Goods"));
    EXPECT_TRUE(db->TableExists("Goods"));
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 0);
    EXPECT_FALSE(db->ClearTable("Goods; Drop Table Goods"));
    EXPECT_TRUE(db->TableExists("Goods"));
}

TEST_P(DbLinkTest, TransactionsCommitRollbackAndNest) {
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->ExecuteSql("Delete From Goods Where Code = 'A1'"));
    ASSERT_TRUE(db->RollbackTrans());
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 2);

    // An inner rollback dooms the outer commit: a save never lands half done.
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->ExecuteSql("Delete From Goods Where Code = 'A1'"));
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->RollbackTrans());
    EXPECT_FALSE(db->CommitTrans());
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 2);

    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->ExecuteSql("Delete From Goods Where Code = 'A1'"));
    ASSERT_TRUE(db->CommitTrans());
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 1);
    EXPECT_FALSE(db->CommitTrans());
}

// An aggregate of one table has no row to locate: reading it inside a
// transaction must not fail (a failed statement dooms a PostgreSQL
// transaction, so a retry without the locator would fail too).
TEST_P(DbLinkTest, AggregatesOfOneTableReadInsideATransaction) {
    ASSERT_TRUE(db->BeginTrans());
    for (const char* sql : {"Select Max(ID) From Goods", "Select Count(*) As N From Goods Where Code <> 'x'",
                            "Select Sum (ID) From Goods"}) {
        RecordsetPtr rs = db->OpenRecordset(sql);
        ASSERT_TRUE(rs) << sql << ": " << db->LastErrorText().toStdString();
        EXPECT_FALSE(rs->IsEOF()) << sql;
    }
    ASSERT_TRUE(db->ExecuteSql("Delete From Goods Where Code = 'A1'"));
    EXPECT_TRUE(db->CommitTrans());
}

// Texts that come again run a statement kept prepared: each run must act
// afresh, report its own failure, and follow changes of the table.
TEST_P(DbLinkTest, RepeatedStatementsActEachTimeAndFollowTheSchema) {
    const char* insert = "Insert Into Goods (Code, Name) Values ('C3', '西游记')";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(db->ExecuteSql(insert)) << db->LastErrorText().toStdString();
        EXPECT_EQ(db->RowsAffected(), 1);
    }
    const char* byCode = "Select Name, Price From Goods Where Code = 'A1'";
    for (const char* name : {"红楼梦 新版", "红楼梦 三版"}) {
        RecordsetPtr rs = db->OpenRecordset(byCode);
        ASSERT_NE(rs, nullptr) << db->LastErrorText().toStdString();
        (*rs)["Name"] = QString::fromUtf8(name);
        ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
        EXPECT_EQ(db->Scalar(byCode).toString(), QString::fromUtf8(name));
    }
    const char* duplicate = "Insert Into Goods (ID, Code) Values (1, 'X')";
    EXPECT_FALSE(db->ExecuteSql(duplicate));
    EXPECT_FALSE(db->ExecuteSql(duplicate));
    EXPECT_FALSE(db->LastErrorText().isEmpty());
    ASSERT_TRUE(db->ExecuteSql(insert));
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 6);

    ASSERT_TRUE(db->ExecuteSql("Drop Table Goods"));
    ASSERT_TRUE(db->ExecuteSql("Create Table Goods (Code Text(20), Name Text(50), Price Double, Note Text(20))"));
    EXPECT_FALSE(db->ExecuteSql("Insert Into Goods (Code, Name) Values ('C3', '西游记', 1)"));
    ASSERT_TRUE(db->ExecuteSql(insert));
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 1);
    RecordsetPtr rs = db->OpenRecordset("Select * From Goods Where Code = 'C3'");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->FieldCount(), 4);
}

// The statements led by a common table the data layer shapes and binds run
// on the engines that take them, again and again: a plain one on both, one
// whose table expression writes on the server only (a file takes no writes
// there), as the renaming of a bill's rows sends it.
TEST_P(DbLinkTest, StatementsLedByATableExpressionRunAndRunAgain) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Sales (ID Counter Primary Key, Code Text(20), Qty Long)"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Sales (Code, Qty) Values ('A1', 1)"));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(db->ExecuteSql("With w0 As (Select ID From Goods Where ID = 1) Update Sales Set Qty = 2"))
            << db->LastErrorText().toStdString();
        EXPECT_EQ(db->Scalar("Select Qty From Sales").toInt(), 2);
    }
    if (db.DbType() != DbEngine::PostgreSQL) return;
    for (const char* from : {"A1", "b"}) {
        const QString to = QString::fromLatin1(from) == QLatin1String("A1") ? QStringLiteral("b") : QStringLiteral("A1");
        const QString sql = QStringLiteral("With w0 As (Update Goods Set Code='%2' Where Code='%1') Update Sales Set Code='%2' Where Code='%1'")
                                .arg(QLatin1String(from), to);
        ASSERT_TRUE(db->ExecuteSql(sql)) << db->LastErrorText().toStdString();
        EXPECT_EQ(db->Scalar("Select Count(*) From Goods Where Code = '" + to + "'").toInt(), 1) << from;
        EXPECT_EQ(db->Scalar("Select Code From Sales").toString(), to) << from;
    }
}

// Reads handed ahead go with the transaction's next round trip on a server
// (after its own statements, seeing what came before) and on a file when
// asked for; writes for the commit go before any later statement, or with
// the commit, whose failure then undoes the whole transaction.
TEST_P(DbLinkTest, ReadsAheadRideTheNextTripAndWritesTheCommit) {
    const bool server = GetParam() == DbEngine::PostgreSQL;
    ASSERT_TRUE(db->BeginTrans());
    const std::shared_ptr<AheadReads> ahead = db->ReadAhead({"Select Count(*) From Goods Where Price > 30"});
    ASSERT_TRUE(db->ExecuteSql("Update Goods Set Price = 40 Where Code = 'B2'"));
    EXPECT_EQ(db->OpenInOneTrip({"Select Code From Goods Where Code = 'B2'"}).size(), 1) << db->LastErrorText().toStdString();
    EXPECT_EQ(ahead->sent, server);
    QList<RecordsetPtr> rows = db->AheadRows(*ahead);
    ASSERT_EQ(rows.size(), 1) << db->LastErrorText().toStdString();
    EXPECT_EQ(rows[0]->Value(0).toInt(), 2);

    ASSERT_TRUE(db->WriteAtCommit("Update Goods Set Name = '红楼梦 新版' Where Code = 'A1'"));
    EXPECT_EQ(db->Scalar("Select Name From Goods Where Code = 'A1'").toString(), QStringLiteral("红楼梦 新版"));
    ASSERT_TRUE(db->WriteAtCommit("Update Goods Set Name = '水浒传 新版' Where Code = 'B2'"));
    ASSERT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();
    EXPECT_EQ(db->Scalar("Select Name From Goods Where Code = 'B2'").toString(), QStringLiteral("水浒传 新版"));
    EXPECT_FALSE(db->WriteAtCommit("Update Goods Set Price = 1"));

    // A write that fails at the commit: nothing of the transaction stays.
    const int id = db->Scalar("Select ID From Goods Where Code = 'A1'").toInt();
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->ExecuteSql("Delete From Goods Where Code = 'B2'"));
    ASSERT_TRUE(db->WriteAtCommit(QStringLiteral("Insert Into Goods (ID, Code) Values (%1, 'X')").arg(id)));
    EXPECT_FALSE(db->CommitTrans());
    EXPECT_FALSE(db->LastErrorText().isEmpty());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 2);

    // A rollback drops what waited; a failed read ahead fails the trip it rode.
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->WriteAtCommit("Delete From Goods"));
    const std::shared_ptr<AheadReads> failing = db->ReadAhead({"Select * From NoSuchTable"});
    EXPECT_EQ(db->OpenInOneTrip({"Select Count(*) From Goods"}).isEmpty(), server);
    EXPECT_TRUE(db->AheadRows(*failing).isEmpty());
    EXPECT_FALSE(db->LastErrorText().isEmpty());
    ASSERT_TRUE(db->RollbackTrans());
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->CommitTrans());
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 2);
}

// A read ahead marked keyed comes at every save with other texts: on a
// server it is kept prepared with its texts bound (planned once), and its
// rows are its text's; a failing one fails the trip it rode, as any does.
TEST_P(DbLinkTest, AKeyedReadAheadIsPreparedOnceWithItsTextsBound) {
    const bool server = GetParam() == DbEngine::PostgreSQL;
    const auto keptOnServer = [&] {
        return db->Scalar("Select Count(*) From pg_prepared_statements Where statement ILike '%keyedname%'").toInt();
    };
    const QString read = QStringLiteral("With w (Code, Name) As (Select Code, Name From Goods Where Code In (%1, 'Z9')) "
                                        "Select w.Name As KeyedName, %2 As Said From w Where w.Code = %1");
    const struct { const char* code; QString said; QString name; } cases[] = {
        {"A1", QStringLiteral("它's"), QStringLiteral("红楼梦")},
        {"B2", QStringLiteral("x"), QStringLiteral("水浒传")},
        {"C3", QStringLiteral("y"), QString()},  // no such code: no row
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(db->BeginTrans());
        const std::shared_ptr<AheadReads> ahead = db->ReadAhead({read.arg(Sql::Text(QString::fromLatin1(c.code)), Sql::Text(c.said))}, {true});
        EXPECT_EQ(db->OpenInOneTrip({"Select Count(*) From Goods"}).size(), 1) << db->LastErrorText().toStdString();
        const QList<RecordsetPtr> rows = db->AheadRows(*ahead);
        ASSERT_EQ(rows.size(), 1) << c.code << db->LastErrorText().toStdString();
        if (c.name.isEmpty()) {
            EXPECT_TRUE(rows[0]->IsEOF()) << c.code;
        } else {
            ASSERT_FALSE(rows[0]->IsEOF()) << c.code;
            EXPECT_EQ(rows[0]->Value(0).toString(), c.name);
            EXPECT_EQ(rows[0]->Value(1).toString(), c.said);
        }
        ASSERT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();
    }
    if (server) EXPECT_EQ(keptOnServer(), 1);

    ASSERT_TRUE(db->BeginTrans());
    const std::shared_ptr<AheadReads> failing =
        db->ReadAhead({"With w As (Select Code From NoSuchTable Where Code = 'A1') Select Code From w"}, {true});
    EXPECT_EQ(db->OpenInOneTrip({"Select Count(*) From Goods"}).isEmpty(), server);
    EXPECT_TRUE(db->AheadRows(*failing).isEmpty());
    EXPECT_TRUE(db->LastErrorText().contains(QLatin1String("nosuchtable"), Qt::CaseInsensitive)) << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->RollbackTrans());
}

// A transaction whose caller commits as soon as its last trip is back
// commits in that trip on a server: another connection sees it at once,
// and nothing more may run in it. A statement of such a trip that fails (a
// guard) takes the transaction back to where the trip began, open, with
// what came before the trip kept. A file commits as it always did.
TEST_P(DbLinkTest, ATripAskedToCommitCommitsOrGoesBackToWhereItBegan) {
    const bool server = GetParam() == DbEngine::PostgreSQL;
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->BeginTrans());  // a save's own, inside its caller's
    ASSERT_TRUE(db->ExecuteSql("Insert Into Goods (Code, Name) Values ('C3', '西游记')"));
    EXPECT_EQ(db->CommitWithNextTrip(), server);
    EXPECT_EQ(db->CommitsWithNextTrip(), server);
    const QList<RecordsetPtr> rows = db->OpenInOneTrip({"Select Count(*) From Goods"});
    ASSERT_EQ(rows.size(), 1) << db->LastErrorText().toStdString();
    EXPECT_EQ(rows[0]->Value(0).toInt(), 3);
    EXPECT_EQ(db->CommittedInTrip(), server);
    if (server) {
        EXPECT_EQ(db.Connect()->Scalar("Select Count(*) From Goods Where Code = 'C3'").toInt(), 1);
        EXPECT_FALSE(db->ExecuteSql("Delete From Goods"));
        EXPECT_FALSE(db->LastErrorText().isEmpty());
        EXPECT_FALSE(db->BeginTrans());
    }
    EXPECT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();
    EXPECT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 3);
    if (!server) return;

    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->ExecuteSql("Insert Into Goods (Code, Name) Values ('D4', '三国演义')"));
    ASSERT_TRUE(db->CommitWithNextTrip());
    EXPECT_TRUE(db->OpenInOneTrip({"Update Goods Set Name = 'x' Where Code = 'A1' Returning Code",
                                   "Select 1/(Count(*) - Count(*)) From Goods"})
                    .isEmpty());
    EXPECT_TRUE(db->TripCommitUndone());
    EXPECT_FALSE(db->CommittedInTrip());
    ASSERT_TRUE(db->InTransaction());
    EXPECT_TRUE(db->ExecuteSql("Update Goods Set Price = 1 Where Code = 'D4'")) << db->LastErrorText().toStdString();
    EXPECT_TRUE(db->CommitTrans()) << db->LastErrorText().toStdString();
    EXPECT_EQ(db->Scalar("Select Name From Goods Where Code = 'A1'").toString(), QStringLiteral("红楼梦"));
    EXPECT_DOUBLE_EQ(db->Scalar("Select Price From Goods Where Code = 'D4'").toDouble(), 1);
}

TEST_P(DbLinkTest, ReopensAfterClose) {
    db->Close();
    EXPECT_FALSE(db->IsOpen());
    EXPECT_FALSE(db->ExecuteSql("Select 1"));
    ASSERT_TRUE(db->Open()) << db->LastErrorText().toStdString();
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 2);
}

// A forward read hands on every row in order, adapted as any read; a
// failed one says why, and either leaves the connection free for the next.
TEST_P(DbLinkTest, ForwardReadHandsOnEachRowAndLeavesTheConnectionFree) {
    QStringList seen;
    EXPECT_TRUE(db->ReadForward("Select Code, Month(BillDate) As M From Goods Where BillDate >= #2024-01-01# Order By Code",
                                [&](const QSqlQuery& q) { seen << q.value(0).toString() + u':' + q.value(1).toString(); }))
        << db->LastErrorText().toStdString();
    EXPECT_EQ(seen, QStringList({"A1:1", "B2:2"}));
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 2);
    EXPECT_FALSE(db->ReadForward("Select * From NoSuchTable", [&](const QSqlQuery&) { seen << "?"; }));
    EXPECT_FALSE(db->LastErrorText().isEmpty());
    EXPECT_EQ(seen.size(), 2);
    EXPECT_NE(db->OpenRecordset("Select * From Goods"), nullptr);
}

// A statement run while a forward read hands a row on never reads the
// read's rows away: on a server it is refused (the connection is busy),
// and the read still ends at its last row.
TEST_P(DbLinkTest, AStatementInsideAForwardReadLeavesItsRows) {
    QStringList seen;
    QList<bool> inner;
    EXPECT_TRUE(db->ReadForward("Select Code From Goods Order By Code", [&](const QSqlQuery& q) {
        seen << q.value("Code").toString();
        inner << (db->OpenRecordset("Select * From Goods") != nullptr);
    })) << db->LastErrorText().toStdString();
    EXPECT_EQ(seen, QStringList({"A1", "B2"}));
    const bool server = GetParam() == DbEngine::PostgreSQL;
    EXPECT_EQ(inner, QList<bool>({!server, !server}));
    EXPECT_NE(db->OpenRecordset("Select * From Goods"), nullptr);
}

TEST_P(DbLinkTest, ScriptStopsAtFirstFailure) {
    EXPECT_FALSE(db->ExecuteScript("Insert Into Goods (Code) Values ('C;3');\nInsert Into Nowhere Values (1);\n"
                                   "Insert Into Goods (Code) Values ('D4');"));
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods Where Code = 'C;3'").toInt(), 1);
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods Where Code = 'D4'").toInt(), 0);
}

// A second statement riding on a text put together from pieces never runs;
// a semicolon inside a literal, a comment or at the end is no second one.
TEST_P(DbLinkTest, OneStatementPerCall) {
    for (const char* sql : {"Update Goods Set Name = 'x' Where Code = 'A1'; Delete From Goods Where Code = 'B2'",
                            "Update Goods Set Name = 'x' Where Code = 'A1';Delete From Goods",
                            "Update Goods Set Name = 'a;b' Where Code = 'A1' ; -- note\n Delete From Goods"}) {
        EXPECT_FALSE(db->ExecuteSql(sql)) << sql;
        EXPECT_FALSE(db->LastErrorText().isEmpty());
        EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 2) << sql;
        EXPECT_EQ(db->Scalar("Select Count(*) From Goods Where Name = 'x'").toInt(), 0) << sql;
    }
    for (const char* sql : {"Update Goods Set Name = 'a;b' Where Code = 'A1';",
                            "Update Goods Set Name = 'a;b' Where Code = 'A1' /* ; */ ; -- done"})
        EXPECT_TRUE(db->ExecuteSql(sql)) << sql << ": " << db->LastErrorText().toStdString();
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods Where Name = 'a;b'").toInt(), 1);
    // A file's trigger holds its own statements, each ended by ";".
    if (GetParam() == DbEngine::SQLite)
        EXPECT_TRUE(db->ExecuteSql("Create Trigger NoB Before Delete On Goods When Old.Code = 'B2' "
                                   "Begin Select Raise(Abort, 'kept'); End"))
            << db->LastErrorText().toStdString();
}

OSTREL_ON_EVERY_ENGINE(DbLinkTest);

TEST(DbLinkSqlite, MissingFileIsNotCreatedByOpen) {
    QTemporaryDir dir;
    DbLink link;
    link.DataSource = dir.filePath("absent.sys");
    EXPECT_FALSE(link.Open());
    EXPECT_FALSE(link.LastErrorText().isEmpty());
    EXPECT_FALSE(QFile::exists(link.DataSource));
    link.CreateIfMissing = true;
    EXPECT_TRUE(link.Open());
}

TEST(DbLinkSqlite, FileThatIsNoDatabaseFailsToOpen) {
    QTemporaryDir dir;
    QFile f(dir.filePath("junk.sys"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    DbLink link;
    link.DataSource = f.fileName();
    EXPECT_FALSE(link.Open());
    EXPECT_FALSE(link.LastErrorText().isEmpty());
}

// The default page cache of 2 MB made the analyses over a set's stock lines
// wait on the disk.
TEST(DbLinkSqlite, AnOpenedFileGetsAPageCacheAndAMapping) {
    FreshDb db(DbEngine::SQLite);
    QSqlQuery query(QSqlDatabase::database(db->QtConnectionName()));
    ASSERT_TRUE(query.exec("PRAGMA cache_size") && query.next());
    EXPECT_LE(query.value(0).toLongLong(), -8 * 1024);  // KiB, at least 8 MB
    ASSERT_TRUE(query.exec("PRAGMA mmap_size") && query.next());
    EXPECT_GE(query.value(0).toLongLong(), 256LL * 1024 * 1024);
}

TEST(DbLinkSqlite, DatabaseExistsLooksBesideTheFile) {
    FreshDb db(DbEngine::SQLite);
    EXPECT_TRUE(db->DatabaseExists(db.Name()));
    EXPECT_FALSE(db->DatabaseExists("nothing_here"));
}

TEST(DbLinkServer, UnreachableServerFailsWithText) {
    DbLink link;
    link.DbType = DbEngine::PostgreSQL;
    link.DataSource = "127.0.0.1:1";
    link.UserName = "nobody";
    link.DatabaseName = "master";
    EXPECT_FALSE(link.Open());
    EXPECT_FALSE(link.LastErrorText().isEmpty());
}

TEST(DbLinkServer, MasterIsTheMaintenanceDatabase) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    FreshDb db(DbEngine::PostgreSQL);
    DbLink admin;
    TestDb::ApplyServer(admin, "master");
    ASSERT_TRUE(admin.Open()) << admin.LastErrorText().toStdString();
    EXPECT_TRUE(admin.DatabaseExists(db.Name()));
    EXPECT_FALSE(admin.DatabaseExists("ostrel_no_such_db"));
}
