// The SQL of a report run, built without a window and run on each engine:
// the stored query rebuilt with its condition (its own letter case kept),
// the panels' conditions and the group restriction.
#include "support/DemoShop.h"

#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "rptwindow/ReportSql.h"
#include "users/UserGlobals.h"

namespace {

// A test builds a statement's text, compares it and, where the tables allow, hands it to Count, so
// a text that looks right but that the engine refuses still fails.
class ReportSqlTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    int engine() const { return GetParam(); }
    bool server() const { return engine() == DbEngine::PostgreSQL; }
    // The rows the statement counts; -1 when it does not run.
    int Count(const QString& sql) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The
        // failure carries the statement and the engine's error, and the -1 then fails the caller's
        // check for at least 0 rows too.
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << gDbAdo->LastErrorText().toStdString();
        return rs ? rs->RecordCount() : -1;
    }
    // The Access form of a condition as the engine's form.
    QString Dialect(QString accessForm) const { return server() ? accessForm.replace(u'#', u'\'') : accessForm; }
    ReportSql::Panel Panel(int type, const QString& dateCode) const {
        ReportSql::Panel p;
        p.sqlConType = type;
        p.dateCode = dateCode;
        // A fixed day keeps the expectations free of the clock. It lies in the second quarter,
        // which the quarter panel's case relies on.
        p.today = QDate(2024, 5, 20);
        p.engine = engine();
        return p;
    }
};

TEST_P(ReportSqlTest, TheStoredQueryTakesItsConditionSortAndDialect) {
    struct Case {
        const char* sql;
        const char* condition;
        const char* sort;
        int gridType, mergeDept;
        const char* expected;
        // Whether the built text is also executed. Where it is false only the text is compared.
        bool runs;
    };
    // Blanks are compared exactly. A condition goes in before Group By or Order By. With a stored
    // Where it is joined by And, which is added if the condition lacks it. Without one, a leading
    // And gets Where 1=1 in front and a bare condition just Where. A given sort replaces the
    // stored one. Of the four employee rows only grid type 7002 with merging on reads the wider
    // view.
    const Case cases[] = {
        // The stored case of names and literals is kept; keywords found in any case.
        {"Select Code,Name From Pub_Customer Where FlagE=0 Order By Code", " And BillDate>='2020-01-01'", "", 0, 0,
         "Select Code,Name From Pub_Customer Where FlagE=0  And BillDate>='2020-01-01' Order By Code", false},
        {"Select Code, Name From Pub_Customer", "", "", 0, 0, "Select Code, Name From Pub_Customer", true},
        {"Select Code From Pub_Customer", " And Name<>'X' ", "", 0, 0, "Select Code From Pub_Customer Where 1=1 And Name<>'X'", true},
        {"Select Code From Pub_Customer", "Name<>'X'", "", 0, 0, "Select Code From Pub_Customer Where  Name<>'X'", true},
        {"SELECT Code FROM Pub_Customer WHERE Name<>'AbC'", " and GroupID>0", "", 0, 0,
         "SELECT Code FROM Pub_Customer WHERE Name<>'AbC' and GroupID>0", true},
        {"Select Customer, Count(*) As N From v_cjStock where OrderType=41 GROUP BY Customer", " CKName<>''", "", 0, 0,
         "Select Customer, Count(*) As N From v_cjStock where OrderType=41  And CKName<>'' GROUP BY Customer", true},
        {"Select Code, Name From Pub_Customer Order By Code", "", " Order By Name Desc", 0, 0,
         "Select Code, Name From Pub_Customer   Order By Name Desc", true},
        {"Select * From v_rs_employee", "", "", 7002, 1, "Select * From v_rs_employeeex", false},
        {"Select * From v_rs_employee", "", "", 7001, 1, "Select * From v_rs_employee", false},
        {"Select * From v_rs_employee", "", "", 8000, 1, "Select * From v_rs_employee", false},
        {"Select * From v_rs_employee", "", "", 7002, 0, "Select * From v_rs_employee", false},
    };
    for (const Case& c : cases) {
        ReportSql::StoredQuery q;
        q.sql = QString::fromUtf8(c.sql);
        q.condition = QString::fromUtf8(c.condition);
        q.sortOrder = QString::fromUtf8(c.sort);
        q.gridType = c.gridType;
        q.mergeDeptGroup = c.mergeDept;
        q.engine = engine();
        const QString built = ReportSql::BuildQuerySql(q);
        EXPECT_EQ(built, QString::fromUtf8(c.expected)) << c.sql;
        // At least one row, not merely a statement that runs, so a condition that wrongly excludes
        // everything is noticed.
        if (c.runs) EXPECT_GE(Count(built), 1) << built.toStdString();
    }
}

TEST_P(ReportSqlTest, OnTheServerNowAndDateAfterACommaOrABlankBecomeGetDate) {
    ReportSql::StoredQuery q;
    // Four calls, two of each kind: those after a blank or a comma are replaced, and those right
    // after a bracket, as in Year(Now()), stay. The mixed letter case shows that the search
    // ignores it.
    q.sql = QStringLiteral("Select Code, now() As T, Year(Now()) As Y,Date() As D From Pub_Customer Where Year(date())>2000");
    q.engine = engine();
    const QString built = ReportSql::BuildQuerySql(q);
    EXPECT_EQ(built, server() ? QStringLiteral("Select Code, GetDate() As T, Year(Now()) As Y,GetDate() As D From Pub_Customer "
                                               "Where Year(date())>2000")
                              : q.sql);
    // On the server this also shows that the calls left alone inside Year() still run there.
    EXPECT_GE(Count(built), 1);
}

TEST_P(ReportSqlTest, TheGroupRestrictionJoinsTheTableAfterFrom) {
    QStringList asked;
    ReportSql::StoredQuery q;
    q.sql = QStringLiteral("Select Code, GroupID From Pub_Customer Where ID>0");
    q.engine = engine();
    // Stands where a caller plugs in the user's rights. It notes which table the builder asks
    // about and then answers with the real restriction.
    q.dataPerm = [&](const QString& table) {
        asked << table;
        return mdlRpt::GetDataPermSql(table);
    };
    // Taken before the permission row exists, so it counts the customers without a limit by group.
    const int all = Count(ReportSql::BuildQuerySql(q));
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|3|')").arg(gPermUserID));
    // The table is named in capitals here and in small letters by the builder, and both find the
    // rule. Twelve characters reach just past the opening bracket, since the group numbers behind
    // it depend on the data.
    EXPECT_EQ(mdlRpt::GetDataPermSql(QStringLiteral("PUB_CUSTOMER")).left(12), QStringLiteral("GroupID In ("));
    // A table that names parties is kept to them; one that names none is not limited.
    EXPECT_TRUE(mdlRpt::GetDataPermSql(QStringLiteral("JXC_IOCK")).startsWith(QStringLiteral("(Customer Is Null Or Customer Not In (")));
    // An empty text means no restriction, so the builder has nothing to add for such a table.
    EXPECT_EQ(mdlRpt::GetDataPermSql(QStringLiteral("Sys_Log")), QString());
    const QString limited = ReportSql::BuildQuerySql(q);
    EXPECT_TRUE(limited.startsWith(QStringLiteral("Select Code, GroupID From Pub_Customer Where ID>0 And GroupID In (")))
        << limited.toStdString();
    const RecordsetPtr rs = gDbAdo->OpenRecordset(limited);
    ASSERT_TRUE(rs);
    EXPECT_LT(rs->RecordCount(), all);
    for (; !rs->IsEOF(); rs->MoveNext()) EXPECT_NE(rs->ValueOr(QStringLiteral("GroupID")).toInt(), 5);
    // The builder passes the table's name in small letters, whatever the query wrote. value(0)
    // yields an empty text if it never asked, which fails the check without a crash.
    EXPECT_EQ(asked.value(0), QStringLiteral("pub_customer"));

    // Only the restriction, without a Where of its own.
    q.sql = QStringLiteral("Select Code From Pub_Customer");
    // The restriction comes with an And, so a query without a Where first gets the neutral 1=1.
    EXPECT_TRUE(ReportSql::BuildQuerySql(q).startsWith(QStringLiteral("Select Code From Pub_Customer Where 1=1 And GroupID In (")));
    // Rights that cannot be read list nothing rather than everything.
    q.dataPerm = [](const QString&) -> QString { throw std::runtime_error("rights"); };
    // The exception must not leave the builder. Exactly 0 means the statement still runs and finds
    // nothing, since one that fails would give -1.
    EXPECT_EQ(Count(ReportSql::BuildQuerySql(q)), 0);
}

TEST_P(ReportSqlTest, ThePanelsConditions) {
    struct Case {
        ReportSql::Panel panel;
        const char* expected;  // the Access form
        const char* table;     // where it runs, or none
    };
    // Starts from the fixture's panel with its fixed day and lets each case change only what it is
    // about.
    const auto panel = [&](int type, const char* code, auto&& set) {
        ReportSql::Panel p = Panel(type, QString::fromUtf8(code));
        set(p);
        return p;
    };
    // February 2024 ends on the 29th, so the month's last day is calculated. A month panel without
    // a month gives no condition at all. The quarter panel's case chooses no period and gets the
    // quarter of the fixed day, 20 May: April to June.
    const Case cases[] = {
        {panel(1, "BillDate", [](auto& p) { p.yearText = "2024"; p.period = 2; }),
         " BillDate>= #2024-02-01# And BillDate<=#2024-02-29# ", "v_cjStock"},
        {panel(1, "BillDate", [](auto& p) { p.yearText = "2024"; }), "", nullptr},
        {panel(6, "BillDate", [](auto& p) { p.yearText = "2024"; }),
         " BillDate>= #2024-04-01# And BillDate<=#2024-06-30# ", "v_cjStock"},
        {panel(3, "TJYear*100+TJMonth", [](auto& p) {
             // Months are compared as one number, year times 100 plus month: November 2023 is
             // 202311 and February 2024 is 202402, so the order holds across the turn of the year.
             p.start = QDateTime(QDate(2023, 11, 1), QTime(0, 0));
             p.end = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
         }),
         "TJYear*100+TJMonth >= 202311 And TJYear*100+TJMonth<=202402  ", "Sys_Log"},
        {panel(5, "TJYear", [](auto& p) { p.yearText = " 2024 "; }), " TJYear= 2024   ", "Sys_Log"},
        {panel(0, "BillDate", [](auto& p) {
             p.start = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
             p.end = QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59));
         }),
         " BillDate>= #2024-05-01 00:00:00# And BillDate<=#2024-05-31 23:59:59# ", "v_cjStock"},
        // A reminder widens the end only.
        {panel(0, "BillDate", [](auto& p) {
             // The start keeps its day and time, while the end moves from 31 May to 30 June and is
             // written without a time.
             p.isTip = 1;
             p.start = QDateTime(QDate(2024, 5, 1), QTime(8, 0));
             p.end = QDateTime(QDate(2024, 5, 31), QTime(0, 0));
         }),
         " BillDate>= #2024-05-01 08:00:00# And BillDate<=#2024-06-30# ", "v_cjStock"},
        {panel(2, "ExpDate", [](auto& p) {
             // The date field goes into the SQL in the letter case given. Ten days after 31 May
             // 12:30 is 10 June 12:30, and there is no lower bound.
             p.dateCode = "eXPdATE";
             p.tipDays = 10;
             p.start = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
             p.end = QDateTime(QDate(2024, 5, 31), QTime(12, 30));
         }),
         " eXPdATE<= #2024-06-10 12:30:00# ", nullptr},
        {panel(0, "", [](auto& p) { p.start = p.end = QDateTime(QDate(2024, 5, 1), QTime(0, 0)); }), "", nullptr},
        {panel(-1, "BillDate", [](auto&) {}), "", nullptr},
        // A day start that is no time of day is not written into the SQL.
        {panel(4, "BillDate", [](auto& p) {
             // The text begins like a valid time, so a check of its start alone would let the rest
             // through. The expected condition keeps the plain dates and shows nothing of it.
             p.dayTimeStart = "00:00:00' Or 1=1 --";
             p.start = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
             p.end = QDateTime(QDate(2024, 5, 31), QTime(0, 0));
         }),
         " BillDate>= #1900-01-01 00:00:00# And BillDate<=#2024-05-31 00:00:00# ", "v_cjStock"},
    };
    for (const Case& c : cases) {
        // Reset for every case so that a quarter left by an earlier one cannot pass the check
        // below.
        int quarter = 0;
        const QString built = ReportSql::BuildConditionSql(c.panel, QStringLiteral(" and CKName<>''"), &quarter);
        // The month panel without a month drops the field conditions as well. The other panels
        // that give no dates still hand them on.
        const QString fields = c.panel.sqlConType == 1 && c.panel.period == 0 ? QString() : QStringLiteral(" and CKName<>''");
        EXPECT_EQ(built, Dialect(QString::fromUtf8(c.expected)) + fields) << c.expected;
        if (c.panel.sqlConType == 6) EXPECT_EQ(quarter, 2);
        // The Sys_Log cases are run without the field condition, whose CKName is meant for the
        // stock view. At least 0 is enough, because only the syntax is tested.
        if (c.table && QString::fromUtf8(c.table) != QLatin1String("Sys_Log"))
            EXPECT_GE(Count(QStringLiteral("Select * From %1 Where 1=1 And ").arg(QString::fromUtf8(c.table)) + built), 0);
        else if (c.table)
            EXPECT_GE(Count(QStringLiteral("Select * From Sys_Log Where ") +
                            ReportSql::BuildConditionSql(c.panel, QString())), 0);
    }
    // A year that is no whole number never reaches the SQL.
    for (const char* year : {"2024' Or '1'='1", "", "20.5"})
        EXPECT_THROW(ReportSql::BuildConditionSql(panel(5, "TJYear", [&](auto& p) { p.yearText = year; }), {}),
                     std::runtime_error) << year;
}

TEST_P(ReportSqlTest, TypedValuesStayLiteralWhateverMarksTheyHold) {
    // 销售明细表 as shipped, over every day of the demo shop, and a customer
    // whose name holds a "#" as a shop may type it.
    Exec(QStringLiteral("Update JXC_IOCK Set Customer='文三路#小学' Where Customer='文三路小学'"));
    const int honest = Count(QStringLiteral("Select ID From v_cjStock Where OrderType In (41,44) And Customer='文三路#小学'"));
    // With no such lines the cases expecting the honest count would also pass on an empty result
    // and prove nothing.
    ASSERT_GT(honest, 0);
    ReportSql::Panel p = Panel(0, QStringLiteral("BillDate"));
    p.start = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    p.end = QDateTime(QDate(2100, 1, 1), QTime(0, 0));
    ReportSql::StoredQuery q;
    // The shipped query is read from the system database, so the values meet the same text a shop
    // would run.
    q.sql = gDbSys->Scalar(QStringLiteral("Select SqlQuery From AnlyList Where ID=21")).toString();
    q.engine = engine();
    struct Case {
        const char* clause;  // " and Customer" followed by the quoted value
        const char* value;
        bool like;
        int rows;  // -1: the honest customer's lines
    };
    // The values with stray quotes, date marks or comment signs are names no customer has, so each
    // must find 0 rows. Had any of them ended its literal early, the count would rise or the
    // statement would fail. In an Access Like a bare # stands for a digit, so the last two show
    // that it is matched as itself.
    const Case cases[] = {
        {"=", "x# Or 1=1 Or Customer=#y", false, 0},
        {"=", "x# Or BillMan In (Select Name From Sys_Users) Or Customer=#y", false, 0},
        {"=", "x' Or '1'='1", false, 0},
        {"=", "x# --", false, 0},
        {"=", "x' /* ", false, 0},
        {"=", "#2024-01-01#", false, 0},
        {"=", "文三路#小学", false, -1},
        {" like ", "#小学", true, -1},
        {" like ", "路#", true, -1},
    };
    for (const Case& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        const QString field = QStringLiteral(" and Customer") + QString::fromUtf8(c.clause) +
                              (c.like ? Sql::LikeText(value) : Sql::Text(value));
        // The value passes through both builders, so each one's conversion to the engine's dialect
        // has to leave quoted text alone.
        q.condition = ReportSql::BuildConditionSql(p, field);
        EXPECT_EQ(Count(ReportSql::BuildQuerySql(q)), c.rows < 0 ? honest : c.rows) << c.value;
    }
    // A value naming the server's functions is not rewritten either.
    Exec(QStringLiteral("Update JXC_IOCK Set Customer='x now()' Where Customer='文三路#小学'"));
    // A blank before now() is exactly the place where the builder puts GetDate() on the server.
    // Inside the quotes it must stay, or the renamed customer would no longer be found.
    q.condition = ReportSql::BuildConditionSql(p, QStringLiteral(" and Customer=") + Sql::Text(QStringLiteral("x now()")));
    EXPECT_EQ(Count(ReportSql::BuildQuerySql(q)), honest);
}

TEST_P(ReportSqlTest, TheAnniversaryWindowRunsFromItsFirstDayAcrossTheYearsEnd) {
    const struct {
        int id;
        const char* birthday;
    } members[] = {{40, "1990-12-20"}, {41, "1985-12-28"}, {42, "1979-12-31"}, {43, "2001-01-03"},
                   {44, "1995-01-06"}, {45, "2000-02-29"}, {46, "1988-03-02"}};
    // Clears the demo members' own birthdays, so only the seven set below can appear in a result.
    Exec(QStringLiteral("Update Member Set Birthday=Null"));
    for (const auto& m : members)
        Exec(QStringLiteral("Update Member Set Birthday=#%1# Where ID=%2").arg(QLatin1String(m.birthday)).arg(m.id));
    // Runs the window of the given number of days from the first day and returns the members' IDs
    // in order, so the birth year must play no part.
    const auto found = [&](QDate first, int days) {
        ReportSql::Panel p = Panel(2, QStringLiteral("Birthday"));
        p.tipDays = days;
        // Start and end are the same moment, so the length comes from tipDays alone. The time of
        // 9:00 must not cut off a birthday on the first day.
        p.start = p.end = QDateTime(first, QTime(9, 0));
        const QString built = ReportSql::BuildConditionSql(p, QString());
        // On the server no Access date mark may be left in the condition.
        EXPECT_FALSE(server() && built.contains(u'#'));
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select ID From Member Where ") + built +
                                                      QStringLiteral(" Order By ID"));
        EXPECT_TRUE(rs) << built.toStdString() << ": " << gDbAdo->LastErrorText().toStdString();
        QList<int> ids;
        // The EXPECT above does not stop the function, so a missing result is checked again before
        // it is read.
        for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->Value(0).toInt();
        return ids;
    };
    // Seven days from 28 December reach 4 January: the 28th, the 31st and 3 January are inside, 6
    // January is not. Ten days reach the 7th and take it in. With 0 days the first day itself
    // still counts.
    EXPECT_EQ(found(QDate(2026, 12, 28), 7), QList<int>({41, 42, 43}));
    EXPECT_EQ(found(QDate(2026, 12, 28), 10), QList<int>({41, 42, 43, 44}));
    EXPECT_EQ(found(QDate(2026, 12, 28), 0), QList<int>({41}));
    // 29 February falls between the 28th and 1 March in any year.
    EXPECT_EQ(found(QDate(2027, 2, 27), 2), QList<int>({45}));
    // A window longer than a year covers every birthday, and each member is still listed once.
    EXPECT_EQ(found(QDate(2026, 6, 1), 400), QList<int>({40, 41, 42, 43, 44, 45, 46}));
}

TEST_P(ReportSqlTest, TheUnexecutedClauseOfTheOrderReportsAndNoFieldsWithoutAReport) {
    // Null stands for the missing report and fields. Of the numbers tried, 202 brings the clause
    // for what is still open, while 201 and 310 bring an empty text.
    const QString unexecuted = ReportSql::GetFieldCondition(nullptr, nullptr, 1, 1, 202);
    EXPECT_EQ(unexecuted, QStringLiteral(" And  Amount-AmountExec>0 "));
    EXPECT_EQ(ReportSql::GetFieldCondition(nullptr, nullptr, 1, 1, 201), QString());
    EXPECT_EQ(ReportSql::GetFieldCondition(nullptr, nullptr, 1, 0, 310), QString());
    // The clause carries its own And, so it can only follow an existing condition. Running it
    // shows that the view has both amount columns.
    EXPECT_GE(Count(QStringLiteral("Select * From v_cjSale Where OrderType=1") + unexecuted), 0);
    EXPECT_EQ(ReportSql::GetProjectName(nullptr), QString());
}

// Without this the TEST_P cases above would not run, as they take their engine from the parameter.
OSTREL_ON_EVERY_ENGINE(ReportSqlTest);

}  // namespace
