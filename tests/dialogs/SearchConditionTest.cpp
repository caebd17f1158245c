/*
 * Tests SearchCondition::Build by running its text against a small table and comparing the ids
 * that remain. A field names a column, its kind and its role as list, range start, range end or
 * group; Build turns the filled ones into conditions that each start with " and ". Ids therefore
 * appends the result to a Select that already has a Where clause.
 */
#include "dialogs/SearchCondition.h"
#include "support/TestDb.h"

#include <QStringList>

namespace {

using namespace SearchCondition;

// Leaves groupIds empty; a group field gets its ids afterwards. The text is what the box shows,
// the data what the chosen entry stands for.
Field F(Role role, const QString& column, Kind kind, const QString& text = {}, const QVariant& data = {}) {
    Field f;
    f.role = role;
    f.column = column;
    f.kind = kind;
    f.text = text;
    f.chosenData = data;
    return f;
}

class SearchConditionTest : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb db{GetParam()};

    void SetUp() override {
        Exec("Create Table Srch (ID Long, Name Text(50), Amount Double, BillDate DateTime, GroupID Long, Kind Long)");
        Exec("Insert Into Srch Values (1, '新华字典', 10, #2026-03-01#, 1, 1)");
        Exec("Insert Into Srch Values (2, '字典', 20, #2026-03-15#, 2, 2)");
        // Rows 3 and 4 differ where one has "%_" and the other "a". Taken as wildcards, a search
        // for "100%_" would find both.
        Exec("Insert Into Srch Values (3, 'O''Reilly 100%_书', 30, #2026-04-02#, 3, 1)");
        Exec("Insert Into Srch Values (4, 'O''Reilly 100a书', 40, #2026-05-20#, 4, 2)");
    }
    void Exec(const QString& sql) {
        ASSERT_TRUE(db->ExecuteSql(sql)) << sql.toStdString() << ": " << db->LastErrorText().toStdString();
    }
    // The ids the condition leaves, in order.
    QStringList Ids(const QString& condition) {
        const RecordsetPtr rs = db->OpenRecordset("Select ID From Srch Where 1=1" + condition + " Order By ID");
        if (!rs) {
            // ASSERT cannot be used in a function that returns a value, so the failure is added by
            // hand, and "failed" equals no expected list of ids.
            ADD_FAILURE() << condition.toStdString() << ": " << db->LastErrorText().toStdString();
            return {"failed"};
        }
        QStringList ids;
        for (; !rs->IsEOF(); rs->MoveNext()) ids << rs->Value("ID").toString();
        return ids;
    }
};

TEST_P(SearchConditionTest, EachFieldKindSelectsTheRowsItNames) {
    struct Case {
        const char* what;
        QList<Field> fields;
        // With 1 the text may stand anywhere in the column, with 0 it must equal it: 字典 finds rows
        // 1 and 2, or row 2 alone.
        int fuzzy;
        QStringList ids;
    };
    // A number bound uses the leading number of its text: "30元" counts as 30 and the end is
    // included, so 15 to 30 keeps the amounts 20 and 30. Fields without a usable value add no
    // condition, so the other fields still decide alone.
    const QList<Case> cases = {
        {"nothing filled", {F(Role::List, "Name", Kind::Text, kAll), F(Role::Start, "Amount", Kind::Number)}, 1, {"1", "2", "3", "4"}},
        {"fuzzy text", {F(Role::List, "Name", Kind::Text, "字典")}, 1, {"1", "2"}},
        {"equal text", {F(Role::List, "Name", Kind::Text, "字典")}, 0, {"2"}},
        {"a quote and wildcards stay literal", {F(Role::List, "Name", Kind::Text, "O'Reilly 100%_")}, 1, {"3"}},
        {"equal text with a quote", {F(Role::List, "Name", Kind::Text, "O'Reilly 100a书")}, 0, {"4"}},
        {"number range", {F(Role::Start, "Amount", Kind::Number, "15"), F(Role::End, "Amount", Kind::Number, "30元")}, 0, {"2", "3"}},
        {"a typed statement is only a number", {F(Role::Start, "Amount", Kind::Number, "0 or 1=1")}, 0, {"1", "2", "3", "4"}},
        {"date range", {F(Role::Start, "BillDate", Kind::Date, "2026-03-10"), F(Role::End, "BillDate", Kind::Date, "2026-04-30")}, 0, {"2", "3"}},
        {"an empty or wrong date adds no bound", {F(Role::Start, "BillDate", Kind::Date, ""), F(Role::End, "BillDate", Kind::Date, "昨天"),
                                                  F(Role::List, "Name", Kind::Text, "字典")}, 0, {"2"}},
        {"a list on a date column adds nothing", {F(Role::List, "BillDate", Kind::Date, "2026-03-01")}, 0, {"1", "2", "3", "4"}},
        {"a numeric list takes the chosen entry's data", {F(Role::List, "Kind", Kind::Number, "批发", 2)}, 0, {"2", "4"}},
        {"a numeric list without a choice adds nothing", {F(Role::List, "Kind", Kind::Number, "批发")}, 0, {"1", "2", "3", "4"}},
        {"a bad column name is passed over", {F(Role::List, "Name='x' or Name", Kind::Text, "字典")}, 0, {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ids(Build(c.fields, c.fuzzy)), c.ids);
    }
    Field group = F(Role::Group, "GroupID", Kind::Number);
    // A group field without ids must add nothing; an empty In list would be an SQL error.
    EXPECT_EQ(Build({group}, 0), "");
    group.groupIds = {1, 3, 4};
    // The exact text is compared here, with its leading blank, since the caller joins it straight
    // onto the statement.
    EXPECT_EQ(Build({group}, 0), " and GroupID In (1,3,4)");
    EXPECT_EQ(Ids(Build({group}, 0)), QStringList({"1", "3", "4"}));
}

OSTREL_ON_EVERY_ENGINE(SearchConditionTest);

}  // namespace
