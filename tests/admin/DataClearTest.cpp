/*
 * Checks the clearing of chosen groups of tables in an account set, from the text that lists the
 * groups to the rows that remain. EditionGroups reads the groups from the system database,
 * dlgDBClear lets the user tick them, and ClearGroups empties their tables. The tests compare the
 * contents of the whole set before and after, so a table cleared by mistake shows up as well. Each
 * database test runs on every engine.
 */
#include "AdminFixture.h"

#include "admin/DataClear.h"
#include "admin/dlgDBClear.h"
#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

#include <QListWidget>
#include <QPushButton>

namespace {

TEST(TableListTest, EntriesEndWithASemicolon) {
    auto groups = DataClear::ParseTableList(QStringLiteral("日志:Sys_Log|Mem_Grade;会员:Mem_YHType;"));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].Name, QStringLiteral("日志"));
    EXPECT_EQ(groups[0].Tables, QStringList({QStringLiteral("Sys_Log"), QStringLiteral("Mem_Grade")}));
    // The last group has no closing semicolon and is dropped, leaving 1 of 2.
    EXPECT_EQ(DataClear::ParseTableList(QStringLiteral("日志:Sys_Log||Mem_Grade;会员:Mem_YHType")).size(), 1);
    // The empty name between the two bars is skipped, so 2 tables remain, not 3.
    EXPECT_EQ(DataClear::ParseTableList(QStringLiteral("日志:Sys_Log||Mem_Grade;"))[0].Tables.size(), 2);
    EXPECT_TRUE(DataClear::ParseTableList(QString()).isEmpty());
}

class DataClearTest : public AdminTest {};

TEST_P(DataClearTest, ClearingRemovesExactlyTheTickedGroupsTables) {
    auto before = Contents(*gDbAdo);
    const auto groups = DataClear::EditionGroups(*gDbSys, 59);
    ASSERT_GE(groups.size(), 2);
    // This row gives the log something to lose. Its group is not ticked and SetUp has turned the
    // operation log off, so Sys_Log must come out with exactly this row.
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral(
        "Insert Into Sys_Log (ID, Action, OccurTime) Values (1, 'Login', #2026-01-01 08:00:00#)")));
    before = Contents(*gDbAdo);
    ASSERT_FALSE(before.value(QStringLiteral("mem_grade")).isEmpty());

    dlgDBClear w;
    w.Init(*gDbAdo, groups);
    auto* list = w.findChild<QListWidget*>(QStringLiteral("lstTable"));
    ASSERT_EQ(list->count(), groups.size());
    // The list shows the groups in their given order, so item 1 stands for groups[1].
    list->item(1)->setCheckState(Qt::Checked);
    EXPECT_GT(DrawnPixels(w), 500);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(prompts.AskedTexts().value(1), QStringLiteral("清除数据成功！"));

    const auto after = Contents(*gDbAdo);
    QStringList cleared;
    // Contents keys its tables in lower case, so the names of the group are brought to the same
    // form.
    for (const QString& t : groups[1].Tables) cleared << t.toLower();
    for (const QString& table : before.keys()) {
        if (cleared.contains(table)) EXPECT_TRUE(after.value(table).isEmpty()) << table.toStdString();
        else EXPECT_EQ(after.value(table), before.value(table)) << table.toStdString();
    }
}

// One log entry per cleared group, only while the operation log is on; the
// log table itself may be one of the groups.
TEST_P(DataClearTest, EachClearedGroupIsLoggedWhenTheLogIsOn) {
    const auto groups = DataClear::EditionGroups(*gDbSys, 59);
    ASSERT_GE(groups.size(), 2);
    ASSERT_EQ(groups[0].Tables, QStringList{QStringLiteral("Sys_Log")});
    gDBVer = 15;
    const struct {
        int autoLog;
        QList<int> ticked;
        int entries;  // afterwards
    } cases[] = {{0, {1}, 0}, {1, {1}, 1}, {1, {1}, 2}, {1, {0, 1}, 2}, {0, {0}, 0}};
    // The cases share one database, so the entries add up: 0 with the log off, then 1, then 2. The
    // fourth clears Sys_Log along with another group and still ends with 2, one for each group:
    // the old entries are gone and the new ones outlive the clearing. The last clears the log with
    // logging off and leaves 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticked.size() * 10 + c.autoLog);
        gAutoLog = c.autoLog;
        dlgDBClear w;
        w.Init(*gDbAdo, groups);
        auto* list = w.findChild<QListWidget*>(QStringLiteral("lstTable"));
        for (int i : c.ticked) list->item(i)->setCheckState(Qt::Checked);
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        w.ClearTicked();
        EXPECT_EQ(prompts.AskedTexts().value(1), QStringLiteral("清除数据成功！"));
        EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Log Where BillCode='数据清理' And "
                                                "Operation='数据清理' And Action='删除' And FlagO=1 And TJYear=") +
                                 Sql::Num(QDate::currentDate().year()))
                      .toInt(),
                  c.entries);
    }
    gAutoLog = 0;
}

TEST_P(DataClearTest, AFailingTableClearsNothingAndSaysSo) {
    // A parent row that a child row still names cannot go.
    if (GetParam() == DbEngine::SQLite) ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("PRAGMA foreign_keys=ON")));
    ASSERT_TRUE(gDbAdo->ExecuteScript(QStringLiteral(
        "Create Table T_Parent (ID Long Primary Key);\n"
        "Create Table T_Child (ID Long, PID Long References T_Parent(ID));\n"
        "Insert Into T_Parent (ID) Values (1);\n"
        "Insert Into T_Child (ID, PID) Values (1, 1)")))
        << gDbAdo->LastErrorText().toStdString();
    const auto before = Contents(*gDbAdo);
    // Mem_Grade stands before the table that fails. Equal contents afterwards show that a failure
    // keeps the rows of the whole group, not just those of T_Parent.
    const QList<DataClear::TableGroup> groups = {{QStringLiteral("坏"), {QStringLiteral("Mem_Grade"), QStringLiteral("T_Parent")}}};
    EXPECT_NE(DataClear::ClearGroups(*gDbAdo, groups), QString());
    EXPECT_EQ(Contents(*gDbAdo), before);
}

OSTREL_ON_EVERY_ENGINE(DataClearTest);

}  // namespace
