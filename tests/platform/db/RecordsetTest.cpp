/*
 * A recordset is taken through its working life here: opened, read by field name, moved through,
 * edited, written back, deleted from, filtered and sorted. Before each database test the fixture
 * fills a keyed table of three goods and a small table without a key. Edits go through the
 * recordset, while their effect is mostly checked by separate queries, so that a change held only
 * in memory would not pass. The last tests need no database and check how dates are turned into
 * stored text and read back.
 */
#include "platform/db/SqlDialectDates.h"
#include "support/TestDb.h"

using TestDb::FreshDb;

class RecordsetTest : public testing::TestWithParam<int> {
protected:
    FreshDb db{GetParam()};
    void SetUp() override {
        // Later tests count on these rows: the quantities 3, 10 and 7 add up to 20, one code is in
        // lower case, and the first two pairs are equal in every column with no key to tell them
        // apart.
        ASSERT_TRUE(db->ExecuteScript(
            "Create Table Goods (ID Counter Primary Key, Code Text(20), Name Text(50), Qty Long, Price Double, "
            "BillDate DateTime);\n"
            "Insert Into Goods (Code, Name, Qty, Price, BillDate) Values ('A1', '红楼梦', 3, 35.5, #2024-01-31#);\n"
            "Insert Into Goods (Code, Name, Qty, Price, BillDate) Values ('b2', '水浒传', 10, 28, #2024-02-15 10:20:30#);\n"
            "Insert Into Goods (Code, Name, Qty, Price, BillDate) Values ('C3', '西游记', 7, 30, #2024-03-01#);\n"
            "Create Table Pairs (K Text(10), V Long);\n"
            "Insert Into Pairs Values ('x', 1);\nInsert Into Pairs Values ('x', 1);\nInsert Into Pairs Values ('y', 2);"))
            << db->LastErrorText().toStdString();
    }
    // A failed open is reported with the engine's message but still returns null, so each test
    // must check the result before using it.
    RecordsetPtr open(const QString& sql) {
        RecordsetPtr rs = db->OpenRecordset(sql);
        EXPECT_NE(rs, nullptr) << db->LastErrorText().toStdString();
        return rs;
    }
};

TEST_P(RecordsetTest, FieldsByNameInQueryOrderWithTypes) {
    // The fields are asked for in another order than the table has them. Their names are compared
    // in lower case because PostgreSQL folds unquoted names to it.
    auto rs = open("Select Name, ID, Price, BillDate, Qty From Goods Order By ID");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->FieldCount(), 5);
    EXPECT_EQ(rs->Field(0).Name.toLower(), "name");
    EXPECT_EQ(rs->Field(1).Name.toLower(), "id");
    EXPECT_EQ(rs->Field(0).Type, AdoType::VarWChar);
    EXPECT_EQ(rs->Field(1).Type, AdoType::Integer);
    EXPECT_EQ(rs->Field(2).Type, AdoType::Double);
    EXPECT_EQ(rs->Field(3).Type, AdoType::Date);
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ((*rs)["NAME"].toString(), "红楼梦");
    EXPECT_DOUBLE_EQ((*rs)["price"].toDouble(), 35.5);
    EXPECT_EQ(rs->Value("BillDate").toDateTime(), QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    // An unknown field throws on reading and on writing alike; only ValueOr accepts it and gives
    // the fallback.
    EXPECT_THROW(rs->Value("Missing"), MissingColumnError);
    EXPECT_THROW(rs->SetValue("Missing", 1), MissingColumnError);
    EXPECT_EQ(rs->ValueOr("Missing", 7).toInt(), 7);
}

// A name given twice is the first field of that name, whichever field was asked for before.
TEST_P(RecordsetTest, ANameGivenTwiceIsItsFirstField) {
    auto rs = open("Select Code, Qty, Code, Name As Qty From Goods Order By ID");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->FieldCount(), 4);
    // The order of asking matters: a search going on from the field found last would answer 2 for
    // the second "Code". "Name" gives -1 because its alias replaces it in the result.
    const std::pair<const char*, int> asked[] = {{"Code", 0}, {"Qty", 1}, {"Code", 0}, {"qty", 1},
                                                 {"Qty", 1}, {"Name", -1}, {"Code", 0}};
    for (const auto& [name, field] : asked) EXPECT_EQ(rs->FieldIndex(name), field) << name;
}

TEST_P(RecordsetTest, MovesAndPositions) {
    auto rs = open("Select * From Goods Order By ID");
    ASSERT_TRUE(rs);
    EXPECT_FALSE(rs->IsBOF());
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->MoveLast();
    EXPECT_EQ(rs->Value("Code").toString(), "C3");
    rs->MoveNext();
    EXPECT_TRUE(rs->IsEOF());
    rs->MoveNext();  // past the end stays at the end
    EXPECT_TRUE(rs->IsEOF());
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->IsBOF());
    // Three rows at two to a page make 2 pages, and the second starts at row 3, which is C3.
    rs->SetPageSize(2);
    EXPECT_EQ(rs->PageCount(), 2);
    rs->SetAbsolutePage(2);
    EXPECT_EQ(rs->Value("Code").toString(), "C3");

    // Without rows the recordset is at its beginning and its end at once, yet still describes all
    // six columns.
    auto empty = open("Select * From Goods Where 1=-1");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsEOF());
    EXPECT_TRUE(empty->IsBOF());
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_EQ(empty->FieldCount(), 6);
}

TEST_P(RecordsetTest, AddNewUpdateWritesBackAndReadsTheNewId) {
    auto rs = open("Select * From Goods Where 1=-1");
    ASSERT_TRUE(rs);
    rs->AddNew();
    (*rs)["Code"] = "D4";
    (*rs)["Name"] = "三国'演义\\%";
    (*rs)["BillDate"] = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    // The id was never assigned. The three fixture rows took 1 to 3, so the counter gives 4, and
    // Update must fetch it into the current row.
    EXPECT_EQ(rs->Value("ID").toInt(), 4);
    EXPECT_EQ(rs->RecordCount(), 1);
    // A second query shows what the table holds, not what the first recordset kept in memory.
    auto back = open("Select * From Goods Where ID = 4");
    ASSERT_TRUE(back && !back->IsEOF());
    EXPECT_EQ(back->Value("Name").toString(), "三国'演义\\%");
    EXPECT_EQ(back->Value("BillDate").toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
}

// Look-ups that differ only in the texts they compare with (each code in
// turn) find each its own rows, and stay updatable.
TEST_P(RecordsetTest, LookUpsByOneTextAfterAnotherFindEachTheirRows) {
    // The number is the expected Qty of the first row, and -1 stands for no row. In the fourth
    // look-up both texts exist but in different rows, so nothing may match; in the fifth A1 and C3
    // match, and the descending order puts 7 before 3.
    const std::pair<const char*, int> lookUps[] = {
        {"Select Qty From Goods Where Code = 'A1'", 3},
        {"Select Qty From Goods Where Code = 'C3'", 7},
        {"Select Qty From Goods Where Code='b2' And Name = '水浒传'", 10},
        {"Select Qty From Goods Where Code = 'C3' And Name = '水浒传'", -1},
        {"Select Qty From Goods Where (Code = 'A1') Or Name = '西游记' Order By Qty Desc", 7},
        {"Select Qty From Goods Where Code = 'Z9'", -1},
        {"Select Qty From Goods Where Code In (Select Code From Goods Where Name = '红楼梦')", 3},
        {"Select Qty From Goods Where Code Like 'C*'", 7},                 // a pattern, not a text
        {"Select Qty From Goods Where BillDate = #2024-01-31#", 3},
        {"Select Qty From Goods Where Name = 'O''Neil' Or Code = 'b2'", 10},
        {"Select Qty From Goods Where Code = 'A1' + ''", 3},
    };
    // In the second round every look-up runs after all the others, so a result or text kept from
    // an earlier one would show up as a wrong quantity.
    for (int round = 0; round < 2; ++round)
        for (const auto& [sql, qty] : lookUps) {
            auto rs = open(sql);
            ASSERT_TRUE(rs) << sql;
            EXPECT_EQ(rs->IsEOF() ? -1 : rs->Value("Qty").toInt(), qty) << sql;
        }
    // The select list is not touched: the field is named by its text.
    auto named = open("Select Code = 'A1', 'x' As K From Goods Where Code = 'A1'");
    ASSERT_TRUE(named && !named->IsEOF());
    EXPECT_EQ(named->Value("K").toString(), "x");
    for (const char* code : {"A1", "C3"}) {
        auto rs = open(QStringLiteral("Select * From Goods Where Code = '%1'").arg(code));
        ASSERT_TRUE(rs && !rs->IsEOF()) << code;
        (*rs)["Qty"] = 50;
        ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    }
    // Only A1 and C3 were edited, so b2 keeps its 10 and the sum is 110.
    EXPECT_EQ(db->Scalar("Select Sum(Qty) From Goods").toInt(), 50 + 10 + 50);
    // The table changes after queries of the same form have run; a field list remembered from them
    // would lack the new column.
    ASSERT_TRUE(db->ExecuteSql("Alter Table Goods Add Column Note Text(10)"));
    auto widened = open("Select * From Goods Where Code = 'b2'");
    ASSERT_TRUE(widened && !widened->IsEOF());
    EXPECT_TRUE(widened->HasField("Note"));
}

TEST_P(RecordsetTest, EditUpdateAndTheRowOnlyThatRow) {
    auto rs = open("Select ID, Qty From Goods Where Code = 'b2'");
    ASSERT_TRUE(rs && !rs->IsEOF());
    (*rs)["Qty"] = 99;
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    EXPECT_EQ(db->Scalar("Select Qty From Goods Where Code = 'b2'").toInt(), 99);
    // The sum of 109 shows that the other two rows kept their 3 and 7.
    EXPECT_EQ(db->Scalar("Select Sum(Qty) From Goods").toInt(), 3 + 99 + 7);
}

// The row's values taken whole are the fields' values, and stay as taken
// when the row is edited afterwards.
TEST_P(RecordsetTest, TheRowsValuesTakenWholeKeepWhenTheRowChanges) {
    auto rs = open("Select Code, Qty, Price From Goods Where Code = 'b2'");
    ASSERT_TRUE(rs && !rs->IsEOF());
    const QVariantList taken = rs->Values();
    ASSERT_EQ(taken.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(taken[i], rs->Value(i)) << i;
    (*rs)["Qty"] = 99;
    EXPECT_EQ(taken[1].toInt(), 10);
    EXPECT_EQ(rs->Values()[1].toInt(), 99);
}

TEST_P(RecordsetTest, UpdateOfARowDeletedMeanwhileFailsAndStaysUnsaved) {
    auto rs = open("Select * From Goods Where Code = 'A1'");
    ASSERT_TRUE(rs && !rs->IsEOF());
    // The row is deleted behind the recordset's back, so the later Update finds nothing to change.
    // It must report that as a failure, keep the edit open and not insert the row again.
    ASSERT_TRUE(db->ExecuteSql("Delete From Goods Where Code = 'A1'"));
    (*rs)["Qty"] = 42;
    EXPECT_FALSE(rs->Update());
    EXPECT_FALSE(rs->LastError().isEmpty());
    EXPECT_TRUE(rs->IsEditing());
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods Where Qty = 42").toInt(), 0);
}

TEST_P(RecordsetTest, TableWithoutKeyEditsAndDeletesOneRow) {
    // The two rows are alike, so a write that looked for its row by column values alone would hit
    // both. Exactly one may get the 5, and deleting the other leaves 2 of the 3 pairs.
    auto rs = open("Select * From Pairs Where K = 'x'");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 2);
    (*rs)["V"] = 5;
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    EXPECT_EQ(db->Scalar("Select Count(*) From Pairs Where V = 5").toInt(), 1);
    rs->MoveNext();
    ASSERT_TRUE(rs->Delete()) << rs->LastError().toStdString();
    EXPECT_EQ(db->Scalar("Select Count(*) From Pairs").toInt(), 2);
}

// Delete must leave the position so that MoveNext reaches the row right after the deleted one. If
// Delete itself stepped on, the loop would remove A1, skip b2, remove C3 and count 2.
TEST_P(RecordsetTest, DeleteThenMoveNextVisitsEveryRow) {
    auto rs = open("Select * From Goods");
    ASSERT_TRUE(rs);
    int deleted = 0;
    while (!rs->IsEOF()) {
        ASSERT_TRUE(rs->Delete());
        ++deleted;
        rs->MoveNext();
    }
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(db->Scalar("Select Count(*) From Goods").toInt(), 0);
}

TEST_P(RecordsetTest, DetachedRecordsetReadsButCannotWrite) {
    auto rs = open("Select * From Goods Order By ID");
    ASSERT_TRUE(rs);
    // The rows are already in memory, so moving and reading go on after the connection is closed;
    // only writing back needs it.
    db->Close();
    rs->MoveLast();
    EXPECT_EQ(rs->Value("Code").toString(), "C3");
    (*rs)["Qty"] = 1;
    EXPECT_FALSE(rs->Update());
    EXPECT_FALSE(rs->LastError().isEmpty());
}

TEST_P(RecordsetTest, JoinedQueryIsReadOnly) {
    // The fields come from two tables, so there is no single row to write back to. Assigning a
    // value is still allowed, and the refusal comes from Update.
    auto rs = open("Select g.Code, p.V From Goods g, Pairs p Where p.K = 'y'");
    ASSERT_TRUE(rs);
    EXPECT_FALSE(rs->IsUpdatable());
    (*rs)["V"] = 3;
    EXPECT_FALSE(rs->Update());
}

TEST_P(RecordsetTest, FilterSortAndFind) {
    auto rs = open("Select * From Goods");
    ASSERT_TRUE(rs);
    // Qty > 3 leaves b2 and C3, and the pattern then keeps b2 although its B is a capital.
    ASSERT_TRUE(rs->SetFilter("Qty > 3 And Code Like 'B*'"));
    ASSERT_EQ(rs->RecordCount(), 1);  // text compares without regard to case
    EXPECT_EQ(rs->Value("Code").toString(), "b2");
    // Both alternatives count, A1 at 35.5 and C3 at 30, since the lower bound includes 30 itself.
    // Without the brackets the price would be tested for C3 only.
    ASSERT_TRUE(rs->SetFilter("(Code = 'a1' Or Code = 'C3') And Price >= 30"));
    EXPECT_EQ(rs->RecordCount(), 2);
    // An incomplete condition is refused by the return value, not by an exception; an empty one
    // lifts the filter.
    EXPECT_FALSE(rs->SetFilter("Code = "));
    ASSERT_TRUE(rs->SetFilter(""));
    EXPECT_EQ(rs->RecordCount(), 3);
    ASSERT_TRUE(rs->SetSort("Qty DESC"));
    // Sorting leaves the recordset on the first row of the new order, 10, 7, 3.
    EXPECT_EQ(rs->Value("Code").toString(), "b2");
    rs->MoveLast();
    EXPECT_EQ(rs->Value("Code").toString(), "A1");
    rs->MoveFirst();
    EXPECT_TRUE(rs->Find("Name = '西游记'"));
    EXPECT_EQ(rs->Value("Qty").toInt(), 7);
    // A search without a match ends past the last row, so the caller must check before reading a
    // field.
    EXPECT_FALSE(rs->Find("Name = '无'"));
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_TRUE(rs->SetFilter("BillDate >= #2024-02-01#"));
    EXPECT_EQ(rs->RecordCount(), 2);
}

OSTREL_ON_EVERY_ENGINE(RecordsetTest);

// Dates are stored as Qt's "yyyy-MM-dd HH:mm:ss" would write them.
TEST(StoredDate, WrittenAsTheFormatWritesThem) {
    // The expected text is Qt's own output, so edge cases need no literal: milliseconds are
    // dropped, year 5 is padded to four digits, a UTC value keeps its own clock time, and an
    // invalid date gives an empty text.
    for (const QDateTime& value :
         {QDateTime(QDate(2024, 2, 15), QTime(10, 20, 30, 125)), QDateTime(QDate(2024, 1, 31), QTime(0, 0)),
          QDateTime(QDate(5, 3, 7), QTime(1, 2, 3)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
          QDateTime(QDate(10000, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 2, 15), QTime(10, 20), Qt::UTC), QDateTime()})
        EXPECT_EQ(SqlDialect::StoredDateText(value), value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            << value.toString(Qt::ISODate).toStdString();
}

// SQLite hands dates back as texts; they must read as the same local moments
// whichever of the stored forms they are in.
TEST(StoredDate, TextsReadAsLocalMoments) {
    struct Case { const char* text; QDateTime expected; };
    const QDateTime invalid;
    // A fraction of a second is dropped on reading, so 10:20:30.125 equals 10:20:30. A day that
    // does not exist, such as 30 February, gives an invalid value and does not roll over into
    // March.
    const Case cases[] = {
        {"2024-01-31", QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
        {"2024-02-15 10:20:30", QDateTime(QDate(2024, 2, 15), QTime(10, 20, 30))},
        {"2024-02-15T10:20:30", QDateTime(QDate(2024, 2, 15), QTime(10, 20, 30))},
        {"2024-02-15 10:20:30.125", QDateTime(QDate(2024, 2, 15), QTime(10, 20, 30))},
        {"1899-12-30 23:59:59", QDateTime(QDate(1899, 12, 30), QTime(23, 59, 59))},
        {"2024-07-01 02:30:00", QDateTime(QDate(2024, 7, 1), QTime(2, 30))},
        {"2024-02-30", invalid},
        {"abcd-01-01", invalid},
        {"2024-02-15 10:20", QDateTime(QDate(2024, 2, 15), QTime(10, 20))},  // other ISO forms too
        {"", invalid},
    };
    for (const Case& c : cases) {
        const QDateTime got = SqlDialect::ReadStoredDate(QString::fromLatin1(c.text));
        EXPECT_EQ(got, c.expected) << c.text;
        if (c.expected.isValid()) {
            // Equality of two QDateTime values compares moments, whatever offset each carries;
            // this also checks that the local clock shows the stored time, in summer as in winter.
            EXPECT_EQ(got.toLocalTime().toString(Qt::ISODate), c.expected.toString(Qt::ISODate)) << c.text;
        }
    }
}
