// The query bar's conditions and the duplicate finder's statement, as
// text and run on each engine over the demo shop's suppliers.
#include "ListRows.h"
#include "recordlist/ListQuery.h"
#include "recordlist/ListStatement.h"
#include "support/DemoShop.h"

namespace {

// Checks the query conditions at two levels: the text ListQuery produces, and the suppliers that
// text selects once ListStatement has built it into a statement and the engine has run it. The
// static helpers fill a Bar as the window's controls would, Ids runs a condition over the supplier
// list, and ExpectRuns just asks whether the engine accepts it.
class ListQueryTest : public DemoShopFixture {
protected:
    // Both links are globals that outlive the fixture object, so they are dropped here before the
    // next test runs on another engine.
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    // The ids the supplier list shows with the condition, sorted.
    QStringList Ids(const ListStatement::Condition& condition) {
        ListStatement::Input in;
        in.tableName = "Pub_Vender";
        in.tableGroup = "Pub_VenGroup";
        in.parentKey = "GroupID";
        in.condition = condition;
        return ListedIds(ListStatement::Build(in));
    }
    // The rendered condition is one the engine takes.
    void ExpectRuns(const QString& table, const QString& where) {
        bool ok = false;
        // The count is ignored and ok alone decides, so a condition that matches no row still
        // passes as long as the engine accepts it.
        gDbAdo->Scalar("Select Count(*) From " + table + " Where " + where, 0, &ok);
        EXPECT_TRUE(ok) << where.toStdString() << ": " << gDbAdo->LastErrorText().toStdString();
    }
    static QStringList Sorted(QStringList ids) {
        std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return ids;
    }
    // The column type picks the comparison: in the cases below 8 leads to a like, 5 to an equals
    // on a number, and -1 to no condition at all.
    static ListQuery::Bar Value(const char* field, const QString& text, int type = 8) {
        ListQuery::Bar bar;
        bar.valueKind = ListQuery::kValueKind;
        bar.field = field;
        bar.valueText = text;
        bar.columnType = type;
        return bar;
    }
    // valueKind keeps its default here, and with it SqlContent builds the date range instead of a
    // value comparison.
    static ListQuery::Bar Dates(const QDateTime& start, const QDateTime& end, bool withTime = false) {
        ListQuery::Bar bar;
        bar.field = "LastRKDate";
        bar.start = start;
        bar.end = end;
        bar.withTime = withTime;
        return bar;
    }
};

TEST_P(ListQueryTest, TheBarsConditionsOnEachEngine) {
    // Suppliers 2 and 6 took goods in on the first of March, 7 late on the day before.
    Exec("Update Pub_Vender Set LastRKDate=#2020-03-01 00:00:00# Where ID=2");
    Exec("Update Pub_Vender Set LastRKDate=#2020-03-01 23:59:59# Where ID=6");
    Exec("Update Pub_Vender Set LastRKDate=#2020-02-29 18:30:00# Where ID=7");
    Exec("Update Pub_Vender Set TotalJE=120 Where ID In (3, 4)");
    Exec("Update Pub_Vender Set Name='O''Brien Books' Where ID=9");
    // Suppliers 8 and 3 share the four wildcard characters between them, so a search for one
    // character must find exactly one row. An unescaped % would match all ten.
    Exec("Update Pub_Vender Set Name='星*号_书' Where ID=8");
    Exec("Update Pub_Vender Set Name='问?号%书' Where ID=3");
    // With this as both start and end and no time, supplier 6 at 23:59:59 is found only if the end
    // is moved to the close of the day.
    const QDateTime march1(QDate(2020, 3, 1), QTime(0, 0));
    // With times kept, the range runs from 18:00 to midnight: supplier 7 at 18:30 is inside,
    // supplier 2 at exactly 00:00 is on the included end, and supplier 6 is past it.
    const QDateTime evening(QDate(2020, 2, 29), QTime(18, 0));
    struct Case {
        const char* name;
        ListQuery::Bar bar;
        const char* text;  // the condition's text, before its values
        QStringList ids;   // what the list shows; all ten when empty
    };
    // The shown text 120元 is no number. Because an entry of the list is chosen, its data "120" is
    // compared and the text is left alone.
    ListQuery::Bar listed = Value("TotalJE", "120元", 5);
    listed.valueIndex = 1;
    listed.valueData = "120";
    // 所有 adds no value condition, so the text starts with a bare and. Running it shows that
    // ListStatement::Build copes with that.
    ListQuery::Bar groups = Value("Name", ListQuery::kAll);
    groups.showSelGroup = true;
    groups.nodeIndexs = "2";
    groups.parentKey = "GroupID";
    // Suppliers 3 and 8 also have 书 in their new names, but they are in group 2, so groups 1 and 0
    // leave just 4 and 5.
    ListQuery::Bar groupsAndName = Value("Name", "书");
    groupsAndName.showSelGroup = true;
    groupsAndName.nodeIndexs = "1,0";
    groupsAndName.parentKey = "GroupID";
    // The same group as in the case above, but without a field the group is ignored too, and all
    // ten suppliers are listed.
    ListQuery::Bar noField = Dates(march1, march1);
    noField.field.clear();
    noField.showSelGroup = true;
    noField.nodeIndexs = "2";
    noField.parentKey = "GroupID";
    // Dates and numbers stay as ? with their values carried beside the text, while a name part is
    // written into the text itself. There a quote is doubled and a wildcard is put in brackets, so
    // % is searched for as '%[%]%'.
    const Case cases[] = {
        {"a day without a time is the whole day", Dates(march1, march1), " LastRKDate>= ? And LastRKDate<= ? ", {"2", "6"}},
        {"a time of day is kept", Dates(evening, march1, true), " LastRKDate>= ? And LastRKDate<= ? ", {"2", "7"}},
        {"no field, no condition, even with groups", noField, "", {}},
        {"a name part anywhere", Value("Name", "浙江"), "Name like '%浙江%'", {"2", "6", "7", "10"}},
        {"a quote in a value is text", Value("Name", "O'Brien"), "Name like '%O''Brien%'", {"9"}},
        {"a * is itself", Value("Name", "*"), "Name like '%[*]%'", {"8"}},
        {"a ? is itself", Value("Name", "?"), "Name like '%[?]%'", {"3"}},
        {"a % is itself", Value("Name", "%"), "Name like '%[%]%'", {"3"}},
        {"an _ is itself", Value("Name", "_"), "Name like '%[_]%'", {"8"}},
        {"a typed number compares as a number", Value("TotalJE", "120", 5), "TotalJE=?", {"3", "4"}},
        {"a listed entry compares its data", listed, "TotalJE=?", {"3", "4"}},
        {"所有 with groups keeps to them", groups, " and  GroupID In (2)", {"3", "8", "9", "10"}},
        {"a value and the groups", groupsAndName, "Name like '%书%' and  GroupID In (1,0)", {"4", "5"}},
        {"an empty box is no condition", Value("Name", ""), "", {}},
        {"a field that is no column of the list", Value("Name", "浙江", -1), "", {}},
    };
    const QStringList all = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const Case& c : cases) {
        // All cases share the same two checks, so the case's name is what tells a failure apart.
        SCOPED_TRACE(c.name);
        const ListStatement::Condition condition = ListQuery::SqlContent(c.bar);
        EXPECT_EQ(condition.text, QString::fromUtf8(c.text));
        // Empty ids stand for an unrestricted list: such a case must show all ten suppliers, not
        // none.
        EXPECT_EQ(Sorted(Ids(condition)), c.ids.isEmpty() ? all : c.ids);
    }
}

TEST_P(ListQueryTest, ACardTypeComparesItsEntrysData) {
    // The column type is 8 as for a name, yet the card type is compared with = against the entry's
    // data, here 2, and not by its caption.
    ListQuery::Bar bar = Value("MemCardType", "储值卡");
    bar.valueIndex = 2;
    bar.valueData = 2;
    const ListStatement::Condition chosen = ListQuery::SqlContent(bar);
    EXPECT_EQ(ListStatement::Render(chosen), "MemCardType=2");
    ExpectRuns("Member", ListStatement::Render(chosen));
    bar.valueIndex = -1;
    bar.valueData = {};
    // With no entry chosen the caption 储值卡 is still in the box, but it gives no condition: a
    // caption alone cannot be compared with the stored number.
    EXPECT_TRUE(ListQuery::SqlContent(bar).isEmpty());
}

TEST_P(ListQueryTest, RenderingPutsValuesOnlyOutsideQuotes) {
    // The ? inside 'a?b' is plain text and takes no value. The other two are filled in order: the
    // string gets quotes and its own quote doubled, while the number 3 goes in bare.
    const ListStatement::Condition c{"Name <> 'a?b' and Name like ? and ID=?", {QStringLiteral("%x'y%"), 3}};
    EXPECT_EQ(ListStatement::Render(c), "Name <> 'a?b' and Name like '%x''y%' and ID=3");
    ExpectRuns("Pub_Vender", ListStatement::Render(c));
}

TEST_P(ListQueryTest, DuplicatesAreListedSideBySide) {
    // A second 中华书局 among the shipped suppliers.
    Exec("Insert Into Pub_Vender (ID, ParentID, Code, Name, OrderNo, GroupID) Values (11, 0, 'V011', '中华书局', 11, 2)");
    const QString sql = ListQuery::DuplicateRowsSql("Pub_Vender", "Name");
    EXPECT_EQ(Sorted(ListedIds(sql)), QStringList({"4", "11"})) << sql.toStdString();
    // The codes are all different, so this statement runs and lists nothing. The next check
    // differs: a field that is not a plain name yields no statement at all, as the name would
    // become part of the SQL.
    EXPECT_TRUE(ListedIds(ListQuery::DuplicateRowsSql("Pub_Vender", "Code")).isEmpty());
    EXPECT_TRUE(ListQuery::DuplicateRowsSql("Pub_Vender", "Name;Drop").isEmpty());
}

TEST_P(ListQueryTest, AnEmptyIdListGivesNoCondition) {
    // An empty list would otherwise render as In (), which is not valid SQL on common engines. No
    // condition means no restriction, so a caller with no ids gets every row.
    EXPECT_TRUE(ListQuery::IdsCondition(QString()).isEmpty());
    EXPECT_EQ(Sorted(Ids(ListQuery::IdsCondition("3,5"))), QStringList({"3", "5"}));
}

OSTREL_ON_EVERY_ENGINE(ListQueryTest);

}  // namespace
