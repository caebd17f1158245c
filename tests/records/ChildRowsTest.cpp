// A record's child rows rewritten from its child grid: what each cell
// stores, which columns are written, the forced ID and relation, and a
// rewrite that fails leaving the stored rows as they were.
#include "RecordsFixture.h"

#include "platform/db/Recordset.h"
#include "records/ChildRows.h"

namespace {

// A number is read from the front of the text, so "12ab" gives 12 and "abc" gives 0, while empty
// text gives null. A date that does not exist, such as 30 February, is null as well. Text fields
// keep the cell unchanged.
TEST(ChildRowsCellTest, ACellStoresWhatItsFieldTypeTakes) {
    struct Case {
        QString text;
        int type;
        // An empty initializer in the table below stands for null.
        QVariant stored;
    } cases[] = {
        {"", AdoType::Integer, {}},
        {"12ab", AdoType::Integer, 12.0},
        {" 3.5kg", AdoType::Double, 3.5},
        {"abc", AdoType::Double, 0.0},
        {"2026-02-30", AdoType::Date, {}},
        {"", AdoType::Date, {}},
        {"true", AdoType::Boolean, true},
        {"0", AdoType::Boolean, false},
        {"", AdoType::VarWChar, QString()},
        {"12ab", AdoType::VarWChar, QString("12ab")},
    };
    for (const Case& c : cases) {
        const QVariant v = ChildRows::CellValue(c.text, c.type);
        // Nullness is compared first, since a null expectation has no value to compare.
        EXPECT_EQ(v.isNull(), c.stored.isNull()) << c.text.toStdString() << " " << c.type;
        if (!c.stored.isNull()) EXPECT_EQ(v, c.stored) << c.text.toStdString() << " " << c.type;
    }
    EXPECT_EQ(ChildRows::CellValue("2026-02-03", AdoType::Date).toDateTime().date(), QDate(2026, 2, 3));
}

class ChildRowsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A fatal failure in the base only ends the base's own SetUp; without this return the
        // statements below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        // PID and Note have defaults, so a column the rewrite leaves out can be told from one
        // written as null.
        Exec("Create Table Kid (ID Long, PID Long Default 0, Name Text(50), Qty Double, Born DateTime, "
             "Note Text(50) Default 'kept')");
        Exec("Insert Into Kid (ID, PID, Name, Qty) Values (40, 5, '旧的', 1)");
        // A row of another owner. It must survive, and its ID 41 is the highest left once row 40
        // is deleted.
        Exec("Insert Into Kid (ID, PID, Name, Qty) Values (41, 6, '别人的', 2)");
    }
    QVariant At(const QString& column, const QString& where) {
        return Value("Select " + column + " From Kid Where " + where);
    }
};

TEST_P(ChildRowsTest, TheGridReplacesTheOwnersRowsWithNewIdsAndItsRelation) {
    Flex::FlexGrid grid;
    // The typed ID 99 and PID 77 must give way to a new ID and owner 5. The first row also has a
    // thirteenth month and a column the table lacks, and neither may make the rewrite fail.
    Fill(grid, {"ID", "PID", "Name", "Qty", "Born", "NoSuchField"},
         {{"99", "77", "张老师", "12ab", "2026-13-01", "x"}, {"", "", "", "", "", ""}, {"", "", "李老师", "", "2026-02-03", ""}});
    QString why;
    ASSERT_TRUE(ChildRows::Rewrite(*gDbAdo, grid, {"Kid", "PID"}, 5, &why)) << why.toStdString();
    EXPECT_EQ(Value("Select Count(*) From Kid Where PID=5").toInt(), 3);  // also the empty row
    // Neither the replaced row nor the ID typed in the grid is there.
    EXPECT_EQ(Value("Select Count(*) From Kid Where ID=40 Or ID=99").toInt(), 0);
    EXPECT_EQ(At("Name", "PID=6").toString(), "别人的");
    EXPECT_EQ(At("Qty", "Name='张老师'").toDouble(), 12);
    EXPECT_TRUE(At("Born", "Name='张老师'").isNull());
    // The grid has no Note column, so the table's default applies; Qty below was in the grid but
    // empty, and becomes null.
    EXPECT_EQ(At("Note", "Name='张老师'").toString(), "kept");
    EXPECT_TRUE(At("Qty", "Name='李老师'").isNull());
    EXPECT_EQ(At("Born", "Name='李老师'").toDateTime().date(), QDate(2026, 2, 3));
    // Numbering goes on from 41, the highest ID remaining, so the first new row gets 42.
    EXPECT_EQ(Value("Select Min(ID) From Kid Where PID=5").toInt(), 42);
    EXPECT_EQ(Value("Select Count(Distinct ID) From Kid Where PID=5").toInt(), 3);

    // No owner yet: nothing deleted, nothing written; an empty grid empties the owner's rows.
    ASSERT_TRUE(ChildRows::Rewrite(*gDbAdo, grid, {"Kid", "PID"}, 0));
    // Three rows of owner 5 plus the one of owner 6.
    EXPECT_EQ(Value("Select Count(*) From Kid").toInt(), 4);
    // One row means only the heading is left.
    grid.SetRows(1);
    ASSERT_TRUE(ChildRows::Rewrite(*gDbAdo, grid, {"Kid", "PID"}, 5));
    EXPECT_EQ(Value("Select Count(*) From Kid Where PID=5").toInt(), 0);
}

TEST_P(ChildRowsTest, ARowTheTableRefusesLeavesTheStoredRowsAsTheyWere) {
    Exec("Create Table Strict (ID Long, PID Long, Name Text(50) Not Null)");
    Exec("Insert Into Strict (ID, PID, Name) Values (1, 5, '原来的')");
    Flex::FlexGrid grid;
    Fill(grid, {"Name"}, {{"新的"}});
    grid.SetColKey(1, "Missing");  // the row stores no Name: the table refuses it
    QString why;
    EXPECT_FALSE(ChildRows::Rewrite(*gDbAdo, grid, {"Strict", "PID"}, 5, &why));
    EXPECT_FALSE(why.isEmpty());
    // A transaction left open would swallow the statements of whatever runs next on this shared
    // connection.
    EXPECT_FALSE(gDbAdo->InTransaction());
    EXPECT_EQ(Value("Select Name From Strict Where PID=5").toString(), "原来的");
    // Names reach the statement only as plain names.
    EXPECT_FALSE(ChildRows::Rewrite(*gDbAdo, grid, {"Strict; Drop Table Kid", "PID"}, 5, &why));
    // Kid is the table named in the tail of the refused name, so its presence shows that no part
    // of that text ran.
    EXPECT_TRUE(gDbAdo->TableExists("Kid"));
}

OSTREL_ON_EVERY_ENGINE(ChildRowsTest);

}  // namespace
