/*
 * Rows are written to one table in three ways (read back after each insert, appended only, or held
 * and written together), and what is stored must not depend on the way. The fixture makes the
 * table anew for each test, opens recordsets without rows over it and writes one row at a time
 * through AddNew and Update. Held rows reach the table only when WriteHeldRows is called. The
 * later tests follow appended and held rows through rollbacks, refused rows and a closed
 * connection, checking the table itself through the same connection.
 */
#include "support/TestDb.h"

#include <QDateTime>

using TestDb::FreshDb;

// Rows written by a recordset opened for appending, beside the same rows
// written the usual way (read back after the insert).
class RecordsetAppendTest : public testing::TestWithParam<int> {
protected:
    FreshDb db{GetParam()};
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table Lines (ID Long Primary Key, Code Text(20), Qty Long, Price Currency, "
                                   "Rate Double, BillDate DateTime, Done Bit, Note Memo, Pic LongBinary)"))
            << db->LastErrorText().toStdString();
    }
    // The condition 1=-1 never holds, so the recordset knows the table's fields but starts with no
    // rows. A failed open is reported here and still returns null, which is why callers assert on
    // the result before using it.
    RecordsetPtr empty(bool appending) {
        RecordsetPtr rs = db->OpenRecordset("Select * From Lines Where 1=-1");
        EXPECT_NE(rs, nullptr) << db->LastErrorText().toStdString();
        if (rs) rs->SetAppendOnly(appending);
        return rs;
    }
    // Only the id and the columns named in the map are assigned; the others stay untouched. When
    // Update returns false the row is still being edited, so a caller that wants to go on must
    // call CancelUpdate first.
    static bool write(Recordset& rs, int id, const QVariantMap& values) {
        rs.AddNew();
        rs["ID"] = id;
        for (auto it = values.begin(); it != values.end(); ++it) rs[it.key()] = it.value();
        return rs.Update();
    }
    int count() { return db->Scalar("Select Count(*) From Lines").toInt(); }
};

TEST_P(RecordsetAppendTest, AppendedRowsAreStoredAsRowsReadBack) {
    // The length is given because the bytes begin with a zero, at which a plain C string would
    // end.
    const QByteArray bytes("\0\x01'\\\xff", 5);
    const QVariantMap rows[] = {
        {{"Code", "O'Neil \"x\" \\%"}, {"Qty", 3}, {"Price", 12345.6789}, {"Rate", -0.125},
         {"BillDate", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))}, {"Done", true}, {"Note", "红楼梦;\n--"},
         {"Pic", bytes}},
        {{"Code", ""}, {"Qty", qlonglong(0)}, {"Price", 0.0001}, {"BillDate", QDate(2024, 2, 29)}, {"Done", false},
         {"Note", QString()}, {"Pic", QByteArray()}},
        {{"Code", QVariant()}, {"Qty", QVariant()}, {"Price", QVariant()}, {"BillDate", QVariant()}},
        {},  // only the id
    };
    // The three recordsets share one table, so their ids start at 1, 101 and 201. That keeps the
    // primary key unique and lets each group be read back alone in the same order.
    const RecordsetPtr usual = empty(false);
    const RecordsetPtr appending = empty(true);
    const RecordsetPtr held = empty(true);  // the rows of differing columns written together at the end
    ASSERT_TRUE(usual && appending && held);
    held->HoldAppendedRows();
    for (int i = 0; i < int(std::size(rows)); ++i) {
        ASSERT_TRUE(write(*usual, i + 1, rows[i])) << i << ": " << usual->LastError().toStdString();
        ASSERT_TRUE(write(*appending, i + 101, rows[i])) << i << ": " << appending->LastError().toStdString();
        ASSERT_TRUE(write(*held, i + 201, rows[i])) << i << ": " << held->LastError().toStdString();
    }
    // Four rows each from the first two recordsets make 8; the held ones are not in the table
    // until the next step.
    EXPECT_EQ(count(), 2 * int(std::size(rows)));
    ASSERT_TRUE(held->WriteHeldRows()) << held->LastError().toStdString();
    const RecordsetPtr a = db->OpenRecordset("Select * From Lines Where ID < 100 Order By ID");
    for (const char* others : {"Select * From Lines Where ID > 100 And ID < 200 Order By ID",
                               "Select * From Lines Where ID > 200 Order By ID"}) {
        const RecordsetPtr b = db->OpenRecordset(others);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(b->RecordCount(), int(std::size(rows))) << others;
        // The loop watches only the end of the first recordset, relying on the row count checked
        // just before it. Fields start at 1 because the ids differ on purpose.
        for (int i = 0; !a->IsEOF(); ++i, a->MoveNext(), b->MoveNext()) {
            for (int f = 1; f < a->FieldCount(); ++f) {
                const QVariant x = a->Value(f), y = b->Value(f);
                // Null is compared on its own because QString counts a null text and an empty one
                // as equal, so the comparison of values would let a mix-up pass.
                EXPECT_EQ(x.isNull(), y.isNull()) << others << " " << i << " " << a->Field(f).Name.toStdString();
                EXPECT_EQ(x, y) << others << " " << i << " " << a->Field(f).Name.toStdString() << ": "
                                << x.toString().toStdString() << " / " << y.toString().toStdString();
            }
        }
        a->MoveFirst();
    }
    // Agreement between the groups would also hold if all were wrong in the same way, so the
    // appended rows are checked against the values they were given.
    const RecordsetPtr b = db->OpenRecordset("Select * From Lines Where ID > 100 And ID < 200 Order By ID");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Value("Code").toString(), "O'Neil \"x\" \\%");
    EXPECT_DOUBLE_EQ(b->Value("Price").toDouble(), 12345.6789);
    EXPECT_EQ(b->Value("BillDate").toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    EXPECT_EQ(b->Value("Note").toString(), "红楼梦;\n--");
    EXPECT_EQ(b->Value("Pic").toByteArray(), bytes);
    b->MoveNext();
    EXPECT_FALSE(b->Value("Code").isNull());  // an empty text is no Null
    EXPECT_TRUE(b->Value("Note").isNull());   // a null one is
    b->MoveNext();
    EXPECT_TRUE(b->Value("Price").isNull());
}

// Held rows leave out a column whose every value is the one it takes when
// left out; the rows stored are those written column by column: a Null
// stays Null where the column has a default, a text "0" stays a text.
TEST_P(RecordsetAppendTest, HeldRowsAtTheirDefaultsAreStoredAsWritten) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Kept (ID Long Primary Key, Qty Long Default 0, Rate Double Default 1, "
                               "Flag Long Default -1, Price Currency Default 0, Code Text(20) Default '0', Note Text(20), "
                               "Stamp DateTime)"))
        << db->LastErrorText().toStdString();
    // Qty, Rate and Price equal their defaults in all three rows, though given as differing number
    // types, so they may be left out. Flag is false in the last row and Code is Null in the first,
    // so leaving either out would store the default instead.
    const QVariantMap rows[] = {
        {{"Qty", 0}, {"Rate", 1.0}, {"Flag", true}, {"Price", 0.0}, {"Code", QVariant()}, {"Note", QVariant()}},
        {{"Qty", 0.0}, {"Rate", 1}, {"Flag", -1}, {"Price", qlonglong(0)}, {"Code", "0"}, {"Note", ""}},
        {{"Qty", 0}, {"Rate", 1.0}, {"Flag", false}, {"Price", 0}, {"Code", 0}, {"Note", QVariant()},
         {"Stamp", QVariant()}},
    };
    // One flag chooses both appending and holding, so the same rows go in once by the usual way
    // and once held. Without the closing WriteHeldRows the second group would never reach the
    // table.
    const auto fill = [&](int from, bool holding) {
        RecordsetPtr rs = db->OpenRecordset("Select * From Kept Where 1=-1");
        EXPECT_TRUE(rs) << db->LastErrorText().toStdString();
        if (!rs) return;
        rs->SetAppendOnly(holding);
        if (holding) rs->HoldAppendedRows();
        for (int i = 0; i < int(std::size(rows)); ++i) EXPECT_TRUE(write(*rs, from + i, rows[i])) << rs->LastError().toStdString();
        if (holding) EXPECT_TRUE(rs->WriteHeldRows()) << rs->LastError().toStdString();
    };
    fill(1, false);
    fill(101, true);
    const RecordsetPtr a = db->OpenRecordset("Select * From Kept Where ID < 100 Order By ID");
    const RecordsetPtr b = db->OpenRecordset("Select * From Kept Where ID > 100 Order By ID");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(b->RecordCount(), int(std::size(rows)));
    for (int i = 0; !a->IsEOF(); ++i, a->MoveNext(), b->MoveNext())
        for (int f = 1; f < a->FieldCount(); ++f) {
            const QVariant x = a->Value(f), y = b->Value(f);
            const std::string where = std::to_string(i) + " " + a->Field(f).Name.toStdString();
            EXPECT_EQ(x.isNull(), y.isNull()) << where;
            // Variants holding different number types can compare equal, as 0 and 0.0 do, so the
            // type is checked apart from the value.
            EXPECT_EQ(x.typeId(), y.typeId()) << where;
            EXPECT_EQ(x, y) << where << ": " << x.toString().toStdString() << " / " << y.toString().toStdString();
        }
    EXPECT_TRUE(db->Scalar("Select Code From Kept Where ID = 101").isNull());
    EXPECT_EQ(db->Scalar("Select Flag From Kept Where ID = 103").toInt(), 0);
    EXPECT_EQ(db->Scalar("Select Code From Kept Where ID = 103").toString(), "0");
}

// An appended row is in the table but not in the recordset: after two rows the table counts 2 and
// the recordset 0, and with no current row, reading a field throws.
TEST_P(RecordsetAppendTest, AWrittenRowLeavesTheSnapshot) {
    const RecordsetPtr rs = empty(true);
    ASSERT_TRUE(rs);
    ASSERT_TRUE(write(*rs, 1, {{"Code", "A"}}));
    rs->AddNew();
    rs->SetValue("ID", 2);
    rs->MoveFirst();  // moving away writes the row, as ever
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_THROW(rs->Value("Code"), RecordsetError);
    // The usual recordset goes on reading its new rows back.
    rs->SetAppendOnly(false);
    // The count of 1 is the new row alone; the two rows appended earlier do not come back when the
    // recordset returns to the usual way.
    ASSERT_TRUE(write(*rs, 3, {{"Code", "C"}}));
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("Code").toString(), "C");
}

TEST_P(RecordsetAppendTest, RowsAppendedInARolledBackTransactionAreGone) {
    const RecordsetPtr rs = empty(true);
    ASSERT_TRUE(rs);
    ASSERT_TRUE(db->BeginTrans());
    for (int id = 1; id <= 50; ++id) ASSERT_TRUE(write(*rs, id, {{"Qty", id}})) << rs->LastError().toStdString();
    EXPECT_EQ(count(), 50);  // seen inside the transaction
    ASSERT_TRUE(db->RollbackTrans());
    EXPECT_EQ(count(), 0);
    // The same recordset is used again after the rollback, so whatever it kept from its first 50
    // inserts must still serve in a new transaction.
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(write(*rs, 7, {{"Qty", 7}})) << rs->LastError().toStdString();
    ASSERT_TRUE(db->CommitTrans());
    EXPECT_EQ(db->Scalar("Select Qty From Lines Where ID = 7").toInt(), 7);
}

TEST_P(RecordsetAppendTest, AFailedAppendIsReportedAndSoIsWhatComesAfterIt) {
    const RecordsetPtr rs = empty(true);
    ASSERT_TRUE(rs);
    ASSERT_TRUE(write(*rs, 1, {{"Code", "A"}}));
    // A refused row stays in editing with the error set. CancelUpdate gives it up, and the next
    // successful write clears the error.
    EXPECT_FALSE(write(*rs, 1, {{"Code", "twice"}}));  // the id is taken
    EXPECT_FALSE(rs->LastError().isEmpty());
    EXPECT_TRUE(rs->IsEditing());
    rs->CancelUpdate();
    ASSERT_TRUE(write(*rs, 2, {{"Code", "B"}})) << rs->LastError().toStdString();
    EXPECT_TRUE(rs->LastError().isEmpty());

    // Inside a transaction the server refuses the rest once one statement
    // failed, and the commit then fails; the file goes on. Either way
    // nothing is written once the caller rolls back.
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(write(*rs, 3, {{"Code", "C"}}));
    EXPECT_FALSE(write(*rs, 2, {{"Code", "again"}}));
    rs->CancelUpdate();
    const bool next = write(*rs, 4, {{"Code", "D"}});
    if (db.DbType() == DbEngine::PostgreSQL) {
        EXPECT_FALSE(next);
        EXPECT_FALSE(rs->LastError().isEmpty());
        rs->CancelUpdate();
        EXPECT_FALSE(db->CommitTrans());
    } else {
        EXPECT_TRUE(next) << rs->LastError().toStdString();
        ASSERT_TRUE(db->RollbackTrans());
    }
    // Only ids 1 and 2, written before the transaction, remain. The count must come before the
    // Close below, since it needs the connection.
    EXPECT_EQ(count(), 2);

    db->Close();
    EXPECT_FALSE(write(*rs, 5, {{"Code", "E"}}));
    EXPECT_FALSE(rs->LastError().isEmpty());
}

// 300 held rows of the same columns go in four statements (256, 32, 8 and
// 4 rows); a held row the table refuses fails the write, not the Update.
TEST_P(RecordsetAppendTest, HeldRowsGoInAFewStatementsAndARefusalShowsAtTheirWrite) {
    const RecordsetPtr rs = empty(true);
    ASSERT_TRUE(rs);
    rs->HoldAppendedRows();
    ASSERT_TRUE(db->BeginTrans());
    // Each Update succeeds without sending anything, so the table still counts 0 inside the
    // transaction.
    for (int id = 1; id <= 300; ++id) ASSERT_TRUE(write(*rs, id, {{"Code", QString::number(id)}, {"Qty", id % 7}}));
    EXPECT_EQ(count(), 0);
    // The counter is read after BeginTrans and after the count, both of which would otherwise be
    // able to add to it; the difference then covers WriteHeldRows alone.
    const qlonglong before = db->StatementsRun();
    ASSERT_TRUE(rs->WriteHeldRows()) << rs->LastError().toStdString();
    EXPECT_EQ(db->StatementsRun() - before, 4);
    ASSERT_TRUE(db->CommitTrans());
    EXPECT_EQ(count(), 300);
    const RecordsetPtr stored = db->OpenRecordset("Select ID, Code, Qty From Lines Order By ID");
    ASSERT_TRUE(stored);
    for (int id = 1; !stored->IsEOF(); ++id, stored->MoveNext()) {
        ASSERT_EQ(stored->Value(0).toInt(), id);
        EXPECT_EQ(stored->Value(1).toString(), QString::number(id));
        EXPECT_EQ(stored->Value(2).toInt(), id % 7);
    }

    ASSERT_TRUE(db->BeginTrans());
    // Both Updates succeed although id 7 exists, because the table sees the rows only at the
    // write.
    ASSERT_TRUE(write(*rs, 301, {{"Code", "new"}}));
    ASSERT_TRUE(write(*rs, 7, {{"Code", "twice"}}));  // the id is taken
    EXPECT_FALSE(rs->WriteHeldRows());
    EXPECT_FALSE(rs->LastError().isEmpty());
    // The rollback comes before the count because PostgreSQL refuses further statements in a
    // transaction where one has failed. The total is still 300, so row 301 is gone along with the
    // refused one.
    db->RollbackTrans();
    EXPECT_EQ(count(), 300);
    EXPECT_TRUE(rs->WriteHeldRows());  // nothing is kept after a failed write
}

OSTREL_ON_EVERY_ENGINE(RecordsetAppendTest);
