// Every SQL form the translator knows, run through a real database on each
// engine: what counts is that both engines give the rows Access gave.
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlDialectTree.h"
#include "support/TestDb.h"

#include <QDateTime>

using TestDb::FreshDb;

namespace {

// A value as comparable text: dates in the stored form, numbers without trailing zeros.
QString plain(const QVariant& v) {
    // Null is tested first: a null value also converts to an empty string or to 0, and a case
    // expecting "<null>" could then not be told from one expecting "" or "0".
    if (v.isNull()) return QStringLiteral("<null>");
    // A date may arrive as a date value or as text; written this way, the first reads like the
    // second, so one expected string serves both engines.
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Text returns before the number conversion, so digits held as text keep their form: "1.50"
    // stays "1.50" and is not shortened to "1.5".
    if (v.typeId() == QMetaType::QString) return v.toString();
    bool ok = false;
    // Fifteen significant digits hide the rounding noise of a double (0.1 + 0.2 gives "0.3") and
    // still show whole numbers such as 20240215 without an exponent. A value that doesn't convert
    // to a number falls back to its text.
    const double d = v.toDouble(&ok);
    return ok ? QString::number(d, 'g', 15) : v.toString();
}

// One query and the text its first value must have once plain() has formatted it. Both pointers
// refer to string literals, so nothing is owned, and both are read as UTF-8.
struct Case {
    const char* sql;
    const char* expected;
};

}  // namespace

// Runs each test on a database of its own, with the engine as the test parameter. The expected
// values in the tests are worked out by hand from the three rows that SetUp inserts, so a change
// to a row, or to the order of the rows, changes many of them.
class DialectTest : public testing::TestWithParam<int> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used in this initializer. The fixture is built anew for each test, which lets tests alter or
    // drop tables freely.
    FreshDb db{GetParam()};
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table Books (ID Counter Primary Key, Code Text(20), Name Text(50), "
                                   "Price Currency, Qty Long, Flag YesNo, BillDate DateTime, Note Memo)"))
            << db->LastErrorText().toStdString();
        // The counter numbers the rows in this order, so ID 1 is 'A1', ID 2 is 'b2' and ID 3 is
        // 'C3'. The data is mixed on purpose: codes in both cases, a percent sign, a backslash, a
        // bracketed word, a Null note, a zero quantity, dates with and without a time, and a
        // month-first date literal.
        const char* rows[] = {
            "Insert Into Books (Code, Name, Price, Qty, Flag, BillDate, Note) "
            "Values ('A1', 'Abc Book', 35.5, 3, True, #2024-01-31#, 'it''s 100% \\ ok')",
            "Insert Into Books (Code, Name, Price, Qty, Flag, BillDate, Note) "
            "Values ('b2', '水浒传', 28, 5, False, #2024-02-15 10:20:30#, '[所有人]')",
            "Insert Into Books (Code, Name, Price, Qty, Flag, BillDate, Note) "
            "Values ('C3', '红楼梦', 12.25, 0, True, #12/31/2023 23:00:00#, Null)"};
        // A failed insert is a fatal failure in SetUp, so the test body is not run against a
        // partly filled table.
        for (const char* sql : rows) ASSERT_TRUE(db->ExecuteSql(sql)) << db->LastErrorText().toStdString();
    }
    // Gives the first column of the first row as text. A failure is returned as text too, so the
    // comparison in the caller fails and prints the reason.
    QString scalar(const QString& sql) {
        // A Null result is valid and is expected by several cases, so success is read from this
        // flag and not from the value.
        bool ok = false;
        const QVariant v = db->Scalar(sql, {}, &ok);
        // The adapted statement is added because the engine's complaint refers to the translated
        // SQL, not to the Access form in the test.
        if (!ok) return QStringLiteral("<error> ") + db->LastErrorText() + QStringLiteral(" | ") + db->Adapt(sql);
        return plain(v);
    }
    void expectAll(std::initializer_list<Case> cases) {
        // EXPECT and not ASSERT, so one wrong form doesn't hide the results of those after it; the
        // streamed SQL tells which case failed.
        for (const Case& c : cases)
            EXPECT_EQ(scalar(QString::fromUtf8(c.sql)).toStdString(), c.expected) << c.sql;
    }
};

TEST_P(DialectTest, TextComparesWithoutCaseAndLikeTakesBothWildcardForms) {
    // The last case shows the ordering ignores case as well: compared byte by byte, 'A1' and 'C3'
    // sort before 'a' and the minimum would be "b2". In the '%1[%]%' case the note holds "100%",
    // where a 0 and no percent sign follows the 1, so 0 rows match; read as a wildcard, "[%]"
    // would match that row.
    expectAll({
        {"Select Count(*) From Books Where Code = 'a1'", "1"},
        {"Select Count(*) From Books Where Code In ('B2', 'c3')", "2"},
        {"Select Count(*) From Books Where Name Like 'abc*'", "1"},
        {"Select Count(*) From Books Where Name Like '%BOOK'", "1"},
        {"Select Count(*) From Books Where Code Like 'B?'", "1"},
        {"Select Count(*) From Books Where Code Like \"b_\"", "1"},
        {"Select Count(*) From Books Where Code Not Like 'a%'", "2"},
        // A bracket class is literal text here: only the row holding "[所有人]" matches.
        {"Select Count(*) From Books Where Note Like '%[所有人]%'", "1"},
        {"Select Count(*) From Books Where Name Like '%[水红]%'", "0"},
        // "[%]" is a literal percent sign, a backslash is an ordinary character.
        {"Select Count(*) From Books Where Note Like '%100[%] \\ ok'", "1"},
        {"Select Count(*) From Books Where Note Like '%1[%]%'", "0"},
        {"Select Min(Code) From Books Where Code > 'a'", "A1"},
    });
}

TEST_P(DialectTest, DateLiteralsAndDateFunctions) {
    // Some results traced: row 3 is 23:00 on 31 December, two hours before 01:00 on 1 January, yet
    // one midnight lies between, so the day difference is 1. From December 1999 to January 2099 is
    // 100 * 12 + (1 - 12) = 1189 months. 18 February 2024 is a Sunday, which counts as weekday 1.
    // The anniversary form builds '2024-2-15' without leading zeros, and that must still be read
    // as a date, 45 days after 1 January.
    expectAll({
        {"Select Count(*) From Books Where BillDate = #2024-01-31#", "1"},
        {"Select Count(*) From Books Where BillDate >= #2024-01-31# And BillDate < #2/1/2024#", "1"},
        {"Select Count(*) From Books Where BillDate Between #2024-01-01# And #2024-02-15 10:20:30#", "2"},
        {"Select Count(*) From Books Where BillDate > '2024-02-01'", "1"},
        // Month arithmetic clamps to the month's end.
        {"Select DateAdd('m', 1, BillDate) From Books Where ID = 1", "2024-02-29 00:00:00"},
        {"Select DateAdd(Month, 13, BillDate) From Books Where ID = 1", "2025-02-28 00:00:00"},
        {"Select DateAdd('yyyy', 1, #2024-02-29#)", "2025-02-28 00:00:00"},
        {"Select DateAdd('q', 1, #2023-11-30#)", "2024-02-29 00:00:00"},
        {"Select DateAdd('d', -31, BillDate) From Books Where ID = 1", "2023-12-31 00:00:00"},
        {"Select DateAdd('h', 2, BillDate) From Books Where ID = 2", "2024-02-15 12:20:30"},
        {"Select DateAdd(\"n\", 40, BillDate) From Books Where ID = 2", "2024-02-15 11:00:30"},
        // DateDiff counts the boundaries crossed, as Access and SQL Server do.
        {"Select DateDiff('d', BillDate, #2024-01-01 01:00:00#) From Books Where ID = 3", "1"},
        {"Select DateDiff(d, #2024-03-01#, #2024-02-01#)", "-29"},
        {"Select DateDiff(day, '2024-1-5', '2024-1-7')", "2"},
        {"Select DateDiff('yyyy', #2023-12-31#, #2024-01-01#)", "1"},
        {"Select DateDiff(yyyy, #2020-06-30#, #2024-01-01#)", "4"},
        {"Select DateDiff('m', #2024-01-31#, #2024-02-01#)", "1"},
        {"Select DateDiff(month, #2024-03-15#, #2023-01-01#)", "-14"},
        {"Select DateDiff('q', #2023-12-31#, #2024-01-01#)", "1"},
        {"Select DateDiff(quarter, #2024-03-31#, #2023-01-01#)", "-4"},
        {"Select DateDiff('m', #1999-12-31#, #2099-01-01#)", "1189"},
        {"Select DateDiff('h', #2024-01-01 10:59:00#, #2024-01-01 11:00:00#)", "1"},
        {"Select DateDiff('n', #2024-01-01 10:59:59#, #2024-01-01 11:00:00#)", "1"},
        {"Select DateDiff('s', #2024-01-01 10:59:00#, #2024-01-01 11:00:30#)", "90"},
        {"Select Year(BillDate) * 10000 + Month(BillDate) * 100 + Day(BillDate) From Books Where ID = 2", "20240215"},
        {"Select Weekday(#2024-02-18#)", "1"},
        {"Select DatePart('q', BillDate) From Books Where ID = 2", "1"},
        {"Select DateValue('2024-03-05 10:00:00')", "2024-03-05 00:00:00"},
        {"Select Format(BillDate, 'yyyy-mm-dd') From Books Where ID = 2", "2024-02-15"},
        {"Select Convert(varchar(10), BillDate, 120) From Books Where ID = 2", "2024-02-15"},
        {"Select BillDate + 1 From Books Where ID = 1", "2024-02-01 00:00:00"},
        {"Select Count(*) From Books Where BillDate < Now() And BillDate < GetDate()", "3"},
        {"Select DateDiff('d', Date(), GetDate())", "0"},
        {"Select DateDiff('n', Now(), Date() + 1) > 0", "1"},
        {"Select Count(*) From Books Where Time() Is Not Null", "3"},
        // The anniversary form: a date put together as text.
        {"Select datediff(d, #2024-01-01#, Rtrim(year(#2024-01-01#)) + '-' + Rtrim(month(BillDate)) + '-' + "
         "Rtrim(day(BillDate))) From Books Where ID = 2",
         "45"},
    });
}

// SQLite keeps dates as texts: the parts of the two stored forms are read
// from their digits, any other text through the full parse, with the same
// answers either way (a day or time out of range has none).
TEST_P(DialectTest, DatePartsOfStoredDateTexts) {
    // The skip returns from the body here, so the text cases below are not tried on the other
    // engine.
    if (GetParam() != DbEngine::SQLite) GTEST_SKIP() << "dates are texts on SQLite only";
    // '2026-02-30' has the exact stored shape, and its digits alone would give month 2; the
    // expected Null shows that the day is checked against the month. '2024-02-29' passes the same
    // check because 2024 is a leap year. Slashes, single digits, a short time and a leading blank
    // are accepted as well, while trailing letters are not.
    expectAll({
        {"Select Month('2026-03-15')", "3"},
        {"Select Year('2026-03-15 23:59:59') * 10000 + Month('2026-03-15 23:59:59') * 100 + Day('2026-03-15 23:59:59')",
         "20260315"},
        {"Select DatePart('q', '2026-11-30 08:00:00')", "4"},
        {"Select Month('2026-02-30')", "<null>"},
        {"Select Month('2026-13-01')", "<null>"},
        {"Select Month('2026-03-15 24:00:00')", "<null>"},
        {"Select Day('2024-02-29 00:00:00')", "29"},
        {"Select Month('2026/3/15')", "3"},
        {"Select Month('2026-3-5')", "3"},
        {"Select Month('2026-03-15 9:05')", "3"},
        {"Select Month(' 2026-03-15')", "3"},
        {"Select Month('2026-03-15x')", "<null>"},
        {"Select Hour('2026-03-15 09:05:00')", "9"},
    });
}

TEST_P(DialectTest, TopGivesEachSelectItsOwnLimit) {
    // By price the rows run C3 (12.25), b2 (28), A1 (35.5). "Top 1 *" shows 3 because scalar()
    // reads the first column, the ID. Flag sorts True first, since it is stored as -1 and False as
    // 0. In the last case the inner select keeps C3 and b2, and the outer one takes the lower
    // code, b2; if the inner limit were lost, A1 would be let in and "Abc Book" returned.
    expectAll({
        {"Select Top 1 Code From Books Order By Price Desc", "A1"},
        {"Select Top 1 * From Books Order By Price", "3"},
        {"Select Count(*) From (Select Top 2 * From Books Order By Price) X", "2"},
        {"Select Code From Books Where ID = (Select Top 1 ID From Books Order By Price)", "C3"},
        {"Select Distinct Top 1 Flag From Books Order By Flag", "-1"},
        {"Select Top (1) Name From Books Where Code In (Select Top 2 Code From Books Order By Code Desc) Order By Code",
         "水浒传"},
    });
}

TEST_P(DialectTest, FunctionsAndOperators) {
    // IsNull has two meanings by argument count: with two it replaces a Null, with one it tests
    // for it. InStr and CharIndex take their arguments in opposite order, and both find 'Book' at
    // 5, hence 10. CInt rounds 2.6 to 3, while Int goes down, -2.5 to -3. "+" must join or add by
    // the type of its operands: Code + Name is text, Qty + Price is 3 + 35.5 = 38.5. A Null makes
    // the whole "+" Null, but "&" takes it as empty text.
    expectAll({
        {"Select IIf(Price > 30, 'dear', 'cheap') From Books Where ID = 1", "dear"},
        {"Select IIf(Flag, 'y', 'n') From Books Where ID = 2", "n"},
        {"Select IsNull(Note, 'none') From Books Where ID = 3", "none"},
        {"Select Count(*) From Books Where IsNull(Note)", "1"},
        {"Select Nz(Note, '-') From Books Where ID = 3", "-"},
        {"Select Len(Name) From Books Where ID = 2", "3"},
        {"Select Mid('abcdef', 2, 3) + Mid('abcdef', 5)", "bcdef"},
        {"Select Left(Code, 1) + Right(Name, 2) From Books Where ID = 1", "Aok"},
        {"Select '[' + Right('abc', 0) + ']'", "[]"},
        {"Select Right(Name, 20) From Books Where ID = 2", "水浒传"},
        {"Select Right(Note, 2) From Books Where ID = 3", "<null>"},
        {"Select '[' + Trim('  x ') + LTrim(' y') + RTrim('z ') + ']'", "[xyz]"},
        {"Select UCase(Code) + LCase('AB') From Books Where ID = 2", "B2ab"},
        {"Select CStr(Qty) + '本' From Books Where ID = 1", "3本"},
        {"Select convert(varchar(20), (Qty - Qty % 2) / 2) + '对' From Books Where ID = 2", "2对"},
        {"Select cstr((17 - 17 Mod 12) / 12) + '年:' + cstr(17 Mod 12) + '月'", "1年:5月"},
        {"Select Val('12.5abc') + Val('x')", "12.5"},
        {"Select CInt(2.6) + CLng('4')", "7"},
        {"Select Int(-2.5)", "-3"},
        {"Select InStr(Name, 'Book') + CharIndex('Book', Name) From Books Where ID = 1", "10"},
        {"Select Code + '-' + Name From Books Where ID = 2", "b2-水浒传"},
        // Two text columns joined with "+": neither operand shows its type in the text.
        {"Select Code + Name From Books Where ID = 2", "b2水浒传"},
        {"Select Qty + Price From Books Where ID = 1", "38.5"},
        {"Select Sum(Qty + 1) From Books", "11"},
        {"Select Note + 'x' From Books Where ID = 3", "<null>"},
        {"Select Name & Note & Code From Books Where ID = 3", "红楼梦C3"},
        {"Select Qty & '本' From Books Where ID = 2", "5本"},
        {"Select Count(*) From Books Where Flag = True", "2"},
        {"Select Count(*) From Books Where Flag <> 0 And Not Flag = False", "2"},
        {"Select 17 Mod 5", "2"},
        {"Select Cast('12' As Int) + 1", "13"},
        {"Select Cast(Qty As varchar(10)) + '本' From Books Where ID = 2", "5本"},
        {"Select Str(Qty) + '本' From Books Where ID = 2", "5本"},
        {"Select [Name] From [Books] Where [ID] = 2", "水浒传"},
        {"Select Max(M) From (Select Month(BillDate) As [Month], Month(BillDate) As M From Books) X", "12"},
    });
}

TEST_P(DialectTest, SelectIntoAndDeleteStar) {
    // Creates the table as well as filling it: 35.5 and 28 are above 20, so A1 and b2 are copied.
    // The steps after this build on one another, the count going from 2 to 1 to 0.
    ASSERT_TRUE(db->ExecuteSql("Select Code, Name Into Copy1 From Books Where Price > 20"))
        << db->LastErrorText().toStdString();
    EXPECT_EQ(scalar("Select Count(*) From Copy1"), "2");
    // The limit and the order must apply to the rows being copied: the cheapest book, C3, is the
    // one that arrives.
    ASSERT_TRUE(db->ExecuteSql("Select Top 1 * Into Copy2 From Books Order By Price"));
    EXPECT_EQ(scalar("Select Code From Copy2"), "C3");
    ASSERT_TRUE(db->ExecuteSql("Delete * From Copy1 Where Code = 'A1'"));
    EXPECT_EQ(scalar("Select Count(*) From Copy1"), "1");
    // Here the star is qualified by the table name, and with no condition the table is emptied but
    // still exists for the count that follows.
    ASSERT_TRUE(db->ExecuteSql("Delete Copy1.* From Copy1"));
    EXPECT_EQ(scalar("Select Count(*) From Copy1"), "0");
}

TEST_P(DialectTest, JoinedUpdatesChangeOnlyTheJoinedRows) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Stock (Code Text(20), Qty Long, Remark Text(20))"));
    // Puts both tables back before each form, so that a result left by the previous form can't
    // pass for the next one's. 'a1' meets the book 'A1' only if the join ignores case; 'ZZ' meets
    // no book. Remark is left Null for the last check.
    auto reset = [&] {
        ASSERT_TRUE(db->ExecuteSql("Delete From Stock"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into Stock (Code, Qty) Values ('a1', 30)"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into Stock (Code, Qty) Values ('ZZ', 99)"));
        ASSERT_TRUE(db->ExecuteSql("Update Books Set Qty = 0, Note = 'old'"));
    };
    // The same change in the spellings of Access and SQL Server. In the last one the target is
    // named Books while From calls it a: the two must be taken as one table. Taken as two, the
    // join would not restrict the target, and all three books would become 'new'.
    const char* forms[] = {
        "Update Books A, Stock B Set a.Qty = B.Qty, a.Note = 'new' Where a.Code = b.Code",
        "Update Stock As B Inner Join Books As A On B.Code = A.Code Set A.Qty = B.Qty, A.Note = 'new'",
        "Update a Set a.Qty = b.Qty, a.Note = 'new' From Books a, Stock b Where a.Code = b.Code",
        "Update Books Set Qty = Stock.Qty, Note = 'new' From Stock Where Books.Code = Stock.Code",
        "Update Books Set Qty = b.Qty, Note = 'new' From Books a, Stock b Where a.Code = b.Code",
    };
    // Four checks for each form: A1 received 30, one book was marked, the other quantities stayed
    // 0 (the sum is still 30), and Stock was only read (30 + 99 = 129).
    for (const char* sql : forms) {
        reset();
        ASSERT_TRUE(db->ExecuteSql(sql)) << sql << ": " << db->LastErrorText().toStdString();
        EXPECT_EQ(scalar("Select Qty From Books Where Code = 'A1'"), "30") << sql;
        EXPECT_EQ(scalar("Select Count(*) From Books Where Note = 'new'"), "1") << sql;
        EXPECT_EQ(scalar("Select Sum(Qty) From Books"), "30") << sql;
        EXPECT_EQ(scalar("Select Sum(Qty) From Stock"), "129") << sql;
    }
    // The target is the table the SET names, also when it stands second.
    reset();
    ASSERT_TRUE(db->ExecuteSql("Update Books As A Inner Join Stock As B On A.Code = B.Code Set B.Remark = A.Name"));
    EXPECT_EQ(scalar("Select Remark From Stock Where Code = 'A1'"), "Abc Book");
    // The 'ZZ' row has no book, so its Remark must still be Null; an update without the join
    // condition would have filled it.
    EXPECT_EQ(scalar("Select Count(*) From Stock Where Remark Is Null"), "1");
}

TEST_P(DialectTest, AccessAndSqlServerTableDefinitions) {
    // One column for each type name, with defaults given as text, a function, a number and a
    // keyword, and the key named at the end instead of beside its column.
    ASSERT_TRUE(db->ExecuteSql(
        "Create Table Kinds (ID AutoIncrement, T Text(10) Not Null Default '', V VarChar(20), M Memo, LT LongText, "
        "C Char(2), I Integer, L Long, S Short, B Byte, D Double, Sg Single, Cu Currency, Mo Money, "
        "De Decimal(18, 4), Dt DateTime Default Now(), Bt Bit Default 0, Y YesNo Default True, Lg Logical, "
        "Img Image, Ole OleObject, Bin LongBinary, Primary Key (ID))"))
        << db->LastErrorText().toStdString();
    // Columns left out take their defaults: Dt the current time and Y True. The next row sets Y to
    // False, so Sum(Y) is -1 + 0 = -1, and Cu * 4 + De is 1.25 * 4 + 2.5 = 7.5.
    ASSERT_TRUE(db->ExecuteSql("Insert Into Kinds (T, I, Cu, De) Values ('Ab', 7, 1.25, 2.5)"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Kinds (T, Y) Values ('cd', False)"));
    expectAll({
        {"Select Max(ID) - Min(ID) From Kinds", "1"},
        {"Select Count(*) From Kinds Where T = 'AB' And V Is Null", "1"},
        {"Select Cu * 4 + De From Kinds Where ID = 1", "7.5"},
        {"Select Sum(Y) From Kinds", "-1"},
        {"Select Count(*) From Kinds Where Dt <= Now() And DateDiff('d', Dt, Now()) = 0", "2"},
    });
    // The form of a SQL Server script: type names in brackets, sizes set apart from them, and a
    // filegroup clause after the column list with no space before it.
    ASSERT_TRUE(db->ExecuteSql(
        "CREATE TABLE [Pub_ParmSet] ( [ParentID] [int] NULL  DEFAULT (0), [ID] [int] NULL  DEFAULT (0),"
        " [Code] [nvarchar] (50) NULL , [Name] [nvarchar] (50) NULL , [OrderNo] [int] NULL  DEFAULT (0),"
        " [Value] [decimal](18, 8) NULL  DEFAULT (0),  [IsSys] [int] NULL )ON [PRIMARY]"))
        << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->ExecuteSql("Create Table Auto2 ([ID] [int] IDENTITY (1, 1) NOT NULL, [Name] [nvarchar] (20))"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Auto2 (Name) Values ('x')"));
    // ParentID is not given, so the sum checked below is 0.17 only if the default of 0 was kept in
    // the translation; with a Null there it would be Null.
    ASSERT_TRUE(db->ExecuteSql("Insert Into Pub_ParmSet (Code, Value) Values ('Cess', 0.17)"));
    EXPECT_EQ(scalar("Select Value + ParentID From Pub_ParmSet Where Code = 'cess'"), "0.17");
    EXPECT_EQ(scalar("Select ID From Auto2"), "1");
    // The row already stored must receive the default too, which the query on IsTree checks.
    // "Column" is optional in this statement: it is missing here and present in the next.
    ASSERT_TRUE(db->ExecuteSql("alter table Pub_ParmSet add IsTree int default 0 "));
    ASSERT_TRUE(db->ExecuteSql("Alter Table Pub_ParmSet Add Column Caption Varchar(250)"));
    ASSERT_TRUE(db->ExecuteSql("Update Pub_ParmSet Set Caption = 'Tax'"));
    EXPECT_EQ(scalar("Select IsTree From Pub_ParmSet Where Caption = 'TAX'"), "0");
    // The body of a view is translated like any other select, including its Top; the view is then
    // queried with an Access wildcard.
    ASSERT_TRUE(db->ExecuteSql("Create View v_Parm As Select Top 5 Code, Caption From Pub_ParmSet Order By Code"));
    EXPECT_EQ(scalar("Select Code From v_Parm Where Caption Like 'ta*'"), "Cess");
    ASSERT_TRUE(db->ExecuteSql("Create Index ix_Parm On Pub_ParmSet (Code)"));
    // The view goes before its table, because PostgreSQL refuses to drop a table that a view still
    // reads.
    ASSERT_TRUE(db->ExecuteSql("Drop View v_Parm"));
    ASSERT_TRUE(db->ExecuteSql("Drop Table Pub_ParmSet"));
    EXPECT_FALSE(db->TableExists("Pub_ParmSet"));
}

namespace {
// f(f(…f(inner)…)) with depth calls of the form "prefix%1suffix".
QString nested(const QString& call, const QString& inner, int depth) {
    // Each round puts the text so far into the template's %1, so the innermost call is written
    // first: "Right(%1, 7)" around Name at depth 2 gives "Right(Right(Name, 7), 7)". Depth 0
    // returns inner unchanged. The template should hold %1 once, or the input itself would double
    // with each level.
    QString sql = inner;
    for (int i = 0; i < depth; ++i) sql = call.arg(sql);
    return sql;
}
}  // namespace

// Statements found by a fuzzer: each gives its rows, or an error the caller
// can read, without crashing and without text that grows with every level.
TEST_P(DialectTest, DeepOrBrokenStatementsFailCleanlyAndNestedCallsStaySmall) {
    // Two statements too deep: one far beyond the limit, and one a single level above MaxDepth,
    // which checks the limit itself.
    const QString deep = "Select " + QString(20000, u'(') + "1" + QString(20000, u')');
    const QString overMax = "Select " + QString(SqlDialect::Tree::MaxDepth + 1, u'(') + "1" +
                            QString(SqlDialect::Tree::MaxDepth + 1, u')');
    // A statement and a part of the message it must give: "nested beyond" for depth, "not paired"
    // for brackets. Only a part is compared, so the rest of the wording may change.
    struct Fault { QString sql; const char* error; };
    const Fault faults[] = {{deep, "嵌套超过"},
                            {overMax, "嵌套超过"},
                            {"Select (1 + 2", "不配对"},
                            {"Select Count(*) From Books Where (Code = 'A1' Or (Qty > 1)", "不配对"}};
    for (const Fault& f : faults) {
        // The trace is cut to 60 characters, since the deepest statement is over 40,000 long.
        SCOPED_TRACE(f.sql.left(60).toStdString());
        EXPECT_FALSE(db->ExecuteSql(f.sql));
        EXPECT_TRUE(db->LastErrorText().contains(QString::fromUtf8(f.error))) << db->LastErrorText().toStdString();
        // The same statement is refused on the reading path too, with a null recordset and the
        // same reason, so neither way into the database skips the check.
        EXPECT_EQ(db->OpenRecordset(f.sql), nullptr);
        EXPECT_TRUE(db->LastErrorText().contains(QString::fromUtf8(f.error)));
    }
    // Moderate nesting still reads (SQLite's own parser stops at about 50 levels).
    EXPECT_EQ(scalar("Select " + QString(40, u'(') + "1" + QString(40, u')')).toStdString(), "1");

    // Each level's arguments are written once: the text grows with the depth, not exponentially.
    const QString monthStart = "DateAdd('m', DateDiff('m', #2024-01-01#, %1), #2024-01-01#)";
    const int sqliteLevels = 8;  // two calls a level: deeper is beyond SQLite's parser
    struct Nested { QString sql; const char* expected; };
    // Each nested call gives the same result at any depth, so the expected value doesn't depend on
    // the level count: "Abc Book" has 8 characters, its last 7 are "bc Book", and taking 7 again
    // changes nothing; the first day of a month maps to itself. The last case is wide instead of
    // deep: 8000 items side by side in one list.
    const Nested cases[] = {
        {"Select " + nested("Right(%1, 7)", "Name", 22) + " From Books Where ID = 1", "bc Book"},
        {"Select " + nested(monthStart, "BillDate", db.DbType() == DbEngine::SQLite ? sqliteLevels : 20) +
             " From Books Where ID = 2",
         "2024-02-01 00:00:00"},
        {"Select Count(*) From Books Where BillDate Not In (" + QStringList(8000, "Now()").join(", ") + ")", "3"},
    };
    for (const Nested& c : cases) {
        SCOPED_TRACE(c.sql.left(60).toStdString());
        EXPECT_EQ(scalar(c.sql).toStdString(), c.expected);
        // Writing an argument twice at each level would double the text each time, about a million
        // times over at 20 levels; a factor of 8 leaves room for longer function names but not for
        // that.
        EXPECT_LT(db->Adapt(c.sql).size(), c.sql.size() * 8);
    }
    // Only translated and not run, so the full 20 levels can be measured on SQLite as well.
    const QString deepDiff = nested(monthStart, "BillDate", 20);
    EXPECT_LT(db->Adapt(deepDiff).size(), deepDiff.size() * 8);
}

// GoogleTest runs a TEST_P only once its suite is instantiated; a further TEST_P on this fixture
// is covered by this same line.
OSTREL_ON_EVERY_ENGINE(DialectTest);

// Forms whose results cannot show the difference.
TEST(DialectText, QuotedTextAndNamesStayAsWritten) {
    using SqlDialect::Adapt;
    using SqlDialect::Engine;
    // The text holds a Top, a date literal, a bracketed name and an IIf, each of which would be
    // rewritten outside the quotes.
    EXPECT_EQ(Adapt("Select 'Top 1 #2024-01-01# [x] IIf(a,b,c)' From T", Engine::SQLite),
              "Select 'Top 1 #2024-01-01# [x] IIf(a,b,c)' From T");
    // Double quotes mark text in Access but a name in PostgreSQL, so the text is quoted anew: the
    // doubled "" becomes a single one, and the apostrophe, which now needs it, is doubled.
    EXPECT_EQ(Adapt("Select \"say \"\"hi\"\" it's\" From T", Engine::PostgreSQL), "Select 'say \"hi\" it''s' From T");
    // PostgreSQL folds unquoted names to lower case; bracketed names must fold the same way.
    EXPECT_EQ(Adapt("Select [Order].[Name] From [Order]", Engine::PostgreSQL), "Select \"order\".\"name\" From \"order\"");
    // ILIKE keeps the comparison free of case, "*" becomes "%", and the escape character is named
    // explicitly.
    EXPECT_EQ(Adapt("Select * From T Where A Like 'x*'", Engine::PostgreSQL),
              "Select * From T Where A ILIKE 'x%' ESCAPE '\\'");
    // A statement with nothing to translate must come back exactly as written, spacing and letter
    // case included.
    EXPECT_EQ(Adapt("Update T Set A = 1 Where B = 2", Engine::SQLite), "Update T Set A = 1 Where B = 2");
}
