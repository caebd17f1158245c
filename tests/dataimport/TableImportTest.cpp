/*
 * Runs ProcInsDataEx against a test database to check how a grid of texts becomes new or updated
 * records of one table. Each test fills the source, sets the options of an ImportRun, queues
 * button answers, and compares what was stored, asked and shown in the list. The import first
 * checks the columns, then lists the rows it cannot take, and writes the rest once the user
 * agrees. When a write fails, the whole run is undone. Answers must be queued before the call, and
 * row numbers in messages count the header as row 1.
 */
#include "dataimport/ImportRun.h"
#include "ImportFixture.h"
#include "users/UserGlobals.h"

#include <QDate>

using DataImport::ProcInsDataEx;
using Ui::Answer;

namespace {

// A table with a field of each kind beside the ones the writer fills itself.
constexpr const char* kRowsTable =
    "Create Table Imp_Rows (ID Long, ObjID Long Default 0, GroupID Long Default 0, Code Text(50), Name Text(50), "
    "Qty Double, Pieces Long, BillDate DateTime, OrderNo Long Default 0)";

class TableImportTest : public ImportFixture {};

// New IDs continue from the highest one stored: the fixture's customers end at 30, so the two rows
// get 31 and 32.
TEST_P(TableImportTest, NewCustomersTakeTheNextIdsAndTheChosenGroup) {
    Source({"Code", "Name", "Phone"}, {{"C101", "滨江实验小学", "0571-86001001"}, {"C102", "萧山图书馆", ""}});
    ListColumns({"ID", "Code", "Name", "GroupID", "GroupName"});
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"), QStringLiteral("Pub_CusGroup"));
    run.groupId = 3;
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入2记录！");
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where GroupID=3 And ID In (31, 32)"), 2);
    EXPECT_EQ(Value("Select Name From Pub_Customer Where Code='C102'").toString(), "萧山图书馆");
    EXPECT_EQ(Value("Select Phone From Pub_Customer Where ID=31").toString(), "0571-86001001");
    EXPECT_EQ(ListColumn("Code"), (QStringList{"C101", "C102"}));
    // The source has no GroupName column. The list can only show the name if the import looks it
    // up from the stored GroupID 3.
    const QString group = Value("Select Name From Pub_CusGroup Where ID=3").toString();
    ASSERT_FALSE(group.isEmpty());
    EXPECT_EQ(ListColumn("GroupName"), (QStringList{group, group})) << "the list shows the group as it shows its own rows";
}

TEST_P(TableImportTest, AnEmptyTableStartsAtIdOne) {
    // With no row there is no highest ID to continue from, and numbering must begin at 1.
    Exec("Delete From Pub_Customer");
    Source({"Code", "Name"}, {{"C001", "文三路小学"}});
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(Run(QStringLiteral("Pub_Customer"))));
    EXPECT_EQ(Value("Select ID From Pub_Customer Where Code='C001'").toInt(), 1);
}

// A code names one record: a stored one is refused, row and column named,
// unless the import merges by code, which updates the record.
TEST_P(TableImportTest, AStoredCodeIsRefusedUnlessTheImportMerges) {
    // The first two cases differ in checkCode alone and end alike: a code already stored is
    // refused with or without that option. The third answers No, so the valid C201 is left out as
    // well. The fourth merges, which renames C001 and still adds C201.
    const struct {
        bool checkCode, merge;
        Answer takeTheRest;
        int c001Rows, c201Rows;
        QString c001Name;
    } cases[] = {
        {false, false, Answer::Yes, 1, 1, "文三路小学"},
        {true, false, Answer::Yes, 1, 1, "文三路小学"},
        {false, false, Answer::No, 1, 0, "文三路小学"},
        {false, true, Answer::Yes, 1, 1, "文三路小学分校"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("checkCode %1 merge %2").arg(c.checkCode).arg(c.merge).toStdString());
        // The cases share one database, so the state left by the previous one is put back first:
        // C201 is gone and C001 has its old name.
        Exec("Delete From Pub_Customer Where Code='C201'");
        Exec("Update Pub_Customer Set Name='文三路小学' Where Code='C001'");
        Source({"Code", "Name"}, {{"C001", "文三路小学分校"}, {"C201", "新华小学"}});
        DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"), QStringLiteral("Pub_CusGroup"));
        run.options.checkCode = c.checkCode;
        run.options.mergeByCode = c.merge;
        // A script of its own for each case, so asked[0] is this case's first message and not one
        // from an earlier round.
        Ui::PromptScript script = StrictPrompts();
        // The list of problems appears only when the run does not merge. The closing message
        // appears only when something was written, so the case that answers No gets a single
        // button.
        if (!c.merge) script.ThenButton(c.takeTheRest);
        if (c.takeTheRest == Answer::Yes) script.ThenButton(Answer::Ok);
        // The result is not checked because it depends on the answer; the stored rows below tell
        // the cases apart.
        ProcInsDataEx(run);
        const QStringList asked = script.AskedTexts();
        if (!c.merge) {
            ASSERT_FALSE(asked.isEmpty());
            EXPECT_TRUE(asked[0].contains("行号：2，[Code]编码[C001]已经存在，不能重复")) << asked[0].toStdString();
        }
        EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where Code='C001'"), c.c001Rows);
        EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where Code='C201'"), c.c201Rows);
        EXPECT_EQ(Value("Select Name From Pub_Customer Where Code='C001'").toString(), c.c001Name);
    }
}

// A record of a list needs its code and its name: a row without either is
// named with the column it lacks.
TEST_P(TableImportTest, ARecordWithoutCodeOrNameIsRefused) {
    // The name " " is a single space and counts as empty. Row 4 is complete and is the one record
    // imported.
    Source({"Code", "Name"}, {{"", "无编码小学"}, {"C202", " "}, {"C203", "新华小学"}});
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"), QStringLiteral("Pub_CusGroup"));
    prompts.ThenButton(Answer::Yes).ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    const QString listed = prompts.AskedTexts().first();
    EXPECT_TRUE(listed.contains("行号：2，[Code]为空，每条记录都要有编码")) << listed.toStdString();
    EXPECT_TRUE(listed.contains("行号：3，[Name]为空，每条记录都要有名称")) << listed.toStdString();
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入1记录！");
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where Name='无编码小学' Or Code='C202'"), 0);

    // A file without a name column at all: every row lacks it.
    Source({"Code"}, {{"C204"}});
    // No row is left to import, so the user is not asked whether to go on; there is one message to
    // close, and the run returns false. With no column to point at, the message says 名称 instead of
    // the field name.
    prompts.ThenButton(Answer::Ok);
    EXPECT_FALSE(ProcInsDataEx(run));
    EXPECT_TRUE(prompts.AskedTexts().last().contains("行号：2，[名称]为空")) << prompts.AskedTexts().last().toStdString();
}

TEST_P(TableImportTest, MergingFindsTheCleanedCodeAndKeepsIdAndGroup) {
    Exec(kRowsTable);
    // ID 7 and GroupID 4 differ from what a new row would get (the next ID, and group 2), so a
    // merge that replaced the record instead of updating it would show.
    Exec("Insert Into Imp_Rows (ID, ObjID, GroupID, Code, Name, Qty) Values (7, 1, 4, 'A01', '旧名称', 3)");
    Source({"Code", "Name", "Qty"}, {{" A01 ", "新名称", "5"}, {"A02", "另一行", "1"}});
    ListColumns({"ID", "Code", "Name", "Qty"});
    // Row 0 is the header and column 1 holds the ID. The list must already show record 7, so that
    // the import has a row to refresh rather than add.
    list.SetRows(2);
    list.SetTextMatrix(1, 1, "7");
    DataImport::ImportRun run = Run(QStringLiteral("Imp_Rows"));
    run.groupId = 2;
    run.options.mergeByCode = true;
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Imp_Rows Order By ID"));
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Value("ID").toInt(), 7);
    // The spaces are dropped for finding the record but not for storing: " A01 " finds 'A01' and
    // then replaces it in the Code field.
    EXPECT_EQ(rs->Value("Code").toString(), " A01 ");  // stored as typed
    EXPECT_EQ(rs->Value("Name").toString(), "新名称");
    // The merge rewrites ObjID from 1 to 2 but leaves GroupID at 4.
    EXPECT_EQ(rs->Value("ObjID").toInt(), 2);
    EXPECT_EQ(rs->Value("GroupID").toInt(), 4);
    EXPECT_EQ(rs->Value("Qty").toDouble(), 5.0);
    rs->MoveNext();
    // The next ID follows the highest one stored, 7, and not the number of rows.
    EXPECT_EQ(rs->Value("ID").toInt(), 8);
    EXPECT_EQ(rs->Value("GroupID").toInt(), 2);  // a new row of a merge takes the chosen group
    // The list shows the merged row anew and the new one below it.
    EXPECT_EQ(ListColumn("Name"), (QStringList{"新名称", "另一行"}));
}

TEST_P(TableImportTest, CellsFollowTheirFieldsKinds) {
    Exec(kRowsTable);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The cases cover blanks, grouped thousands, full-width digits and signs, currency signs,
    // exponents and three ways to write a date. For example "￥１,２００.５" becomes 1200.5, "1e1" in a
    // whole-number field becomes 10, and "2.5" there becomes 2.
    const struct {
        // When set, today's date replaces a date that cannot be read ("31/31/2026") and also an
        // empty one. When not set, an empty date is stored as Null.
        bool todayForBadDate;
        QStringList cells;  // Qty, Pieces, BillDate
        // A default QVariant stands for an expected Null, which is kept apart from 0: the last
        // case stores "0" as 0.0, the first stores "" as Null.
        QVariant qty, pieces;
        QString date;
    } cases[] = {
        {false, {"", "", ""}, {}, {}, {}},
        {false, {"1,234.5", " 3 ", "2026-12-01"}, 1234.5, 3, "2026-12-01"},
        {false, {"￥１,２００.５", "－２", "1978年11月2日"}, 1200.5, -2, "1978-11-02"},
        {false, {"¥-3.50", "1e1", "1988.10.09"}, -3.5, 10, "1988-10-09"},
        {true, {"-1.5e1", "2.5", "31/31/2026"}, -15.0, 2, today},
        {true, {"0", "4", ""}, 0.0, 4, today},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells.join(u'|').toStdString());
        Exec("Delete From Imp_Rows");
        // Qty, Pieces and BillDate change from case to case, the code stays the same. There is no
        // Name column here, and the row is still taken; the rule that a record must have a name,
        // tested above on Pub_Customer, does not apply to this table.
        Source({"Code", "Qty", "Pieces", "BillDate"}, {QStringList{"A01"} + c.cells});
        DataImport::ImportRun run = Run(QStringLiteral("Imp_Rows"));
        run.options.defaultDateToday = c.todayForBadDate;
        prompts.ThenButton(Answer::Ok);
        ASSERT_TRUE(ProcInsDataEx(run));
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Imp_Rows"));
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->Value("Qty").isNull(), c.qty.isNull());
        if (!c.qty.isNull()) {
            EXPECT_EQ(rs->Value("Qty").toDouble(), c.qty.toDouble());
        }
        EXPECT_EQ(rs->Value("Pieces").isNull(), c.pieces.isNull());
        if (!c.pieces.isNull()) {
            EXPECT_EQ(rs->Value("Pieces").toInt(), c.pieces.toInt());
        }
        // A Null gives an invalid QDate, which formats as an empty text and so equals the empty
        // date of the first case.
        EXPECT_EQ(rs->Value("BillDate").toDate().toString(Qt::ISODate), c.date);
    }
}

// Cells as an office suite's file gives them: texts with the characters a
// server's bulk load escapes, quotes and commas, figures with thousands
// grouped; an empty text stays an empty text, an empty figure is Null.
TEST_P(TableImportTest, TextsAndFiguresAreStoredAsTheFileHasThem) {
    Exec("Create Table Imp_Texts (ID Long, Code Text(50), Name Memo, Note Text(50), Price Double, Qty Long)");
    // The three rows put a tab, line breaks, backslashes and both kinds of quotes into the texts.
    // In PostgreSQL's COPY format \N means Null and \. ends the data, so unescaped they would
    // change the row or cut the load short.
    const struct {
        QStringList cells;  // Code, Name, Note, Price, Qty
        QString note;       // trimmed, as every text but the name and code
        QVariant price, qty;
    } rows[] = {
        {{"T1", "制表\t符", "", "1,234.56", "3"}, "", 1234.56, 3},
        {{"T2", "换行\n与回车\r\n", " 反斜杠\\N 与 \\. ", "6,007.99", ""}, "反斜杠\\N 与 \\.", 6007.99, {}},
        {{"T3", "“乡土”中国, \"注释本\" 'x'", "中华书局", "", "-12"}, "中华书局", {}, -12},
    };
    QList<QStringList> cells;
    for (const auto& r : rows) cells << r.cells;
    Source({"Code", "Name", "Note", "Price", "Qty"}, cells);
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(Run(QStringLiteral("Imp_Texts"))));
    // Sorted by Code, the records come back as T1, T2, T3, the order of the array, which lets the
    // loop below step through both together.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Imp_Texts Order By Code"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), int(std::size(rows)));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cells.first().toStdString());
        // The name is compared with the untouched cell, so the line break at the end of T2's name
        // must survive although the note of the same row loses its outer spaces.
        EXPECT_EQ(rs->Value("Name").toString(), r.cells[1]);
        EXPECT_FALSE(rs->Value("Note").isNull());
        EXPECT_EQ(rs->Value("Note").toString(), r.note);
        EXPECT_EQ(rs->Value("Price").isNull(), r.price.isNull());
        // For a Null both sides convert to 0, so this line holds in that case too; the isNull
        // comparison before it makes the difference.
        EXPECT_EQ(rs->Value("Price").toDouble(), r.price.toDouble());
        EXPECT_EQ(rs->Value("Qty").isNull(), r.qty.isNull());
        EXPECT_EQ(rs->Value("Qty").toInt(), r.qty.toInt());
        rs->MoveNext();
    }
}

TEST_P(TableImportTest, RowsWithProblemsAreListedAndNothingIsWrittenUnlessTheUserTakesTheRest) {
    Exec(kRowsTable);
    // Of the five rows only B04 is valid. B01 and b01 are the same code because case is ignored,
    // "many" is no number, and 99999999999 does not fit the whole-number field, as a 32-bit
    // integer ends at 2147483647.
    Source({"Code", "Name", "Qty", "Pieces"},
           {{"B01", "甲", "1", "1"}, {"B02", "乙", "many", "1"}, {"b01", "丙", "1", "1"}, {"B03", "丁", "1", "99999999999"},
            {"B04", "戊", "2", "2"}});
    DataImport::ImportRun run = Run(QStringLiteral("Imp_Rows"));
    prompts.ThenButton(Answer::No);
    EXPECT_FALSE(ProcInsDataEx(run));
    const QString listed = prompts.AskedTexts().first();
    // Each of two equal codes is listed and points to the other, so neither is silently preferred
    // as the first.
    for (const char* row : {"行号：2，编码[B01]与行号4重复", "行号：3，[Qty]不是数字", "行号：4，编码[b01]与行号2重复",
                            "行号：5，[Pieces]数值超出整数范围"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(row))) << row << "\n" << listed.toStdString();
    // Row 6 is B04, which has nothing wrong and must not appear in the list.
    EXPECT_FALSE(listed.contains(QStringLiteral("行号：6")));
    EXPECT_EQ(Count("Select Count(*) From Imp_Rows"), 0);

    // Yes takes the one valid row.
    prompts.ThenButton(Answer::Yes).ThenButton(Answer::Ok);
    EXPECT_TRUE(ProcInsDataEx(run));
    EXPECT_EQ(Value("Select Code From Imp_Rows").toString(), "B04");
    // Rows that were left out use up no ID: B04 is the fifth record of the file but gets ID 1.
    EXPECT_EQ(Value("Select ID From Imp_Rows").toInt(), 1);
}

TEST_P(TableImportTest, TwoRowsOfOneNewCodeAreBothListedAndNothingIsWritten) {
    Source({"Code", "Name"}, {{"C301", "城西中学"}, {"C301", "城西中学初中部"}});
    // Both rows are refused, so nothing remains to be offered and the message has just Ok to
    // press.
    prompts.ThenButton(Answer::Ok);
    EXPECT_FALSE(ProcInsDataEx(Run(QStringLiteral("Pub_Customer"))));
    const QString listed = prompts.AskedTexts().first();
    EXPECT_TRUE(listed.contains(QStringLiteral("行号：2"))) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("行号：3"))) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("未写入任何记录")));
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where Code='C301'"), 0);
}

TEST_P(TableImportTest, AnExistingCodeOfAUniqueIndexIsListed) {
    Source({"Code", "Name"}, {{"9787020002207", "红楼梦"}});
    // The code comes from the table, so the test does not depend on which goods the fixture holds.
    const QString goods = Value("Select Code From Pub_CJB Order By ID").toString();
    // Replaces the code that Source put into the first record. Grid row 2 is that record because
    // row 1 holds the field names; column 1 is Code.
    source.SetTextMatrix(2, 1, goods);
    prompts.ThenButton(Answer::Ok);
    EXPECT_FALSE(ProcInsDataEx(Run(QStringLiteral("Pub_CJB"))));
    EXPECT_TRUE(prompts.AskedTexts().first().contains(QStringLiteral("编码[%1]已经存在").arg(goods)));
}

TEST_P(TableImportTest, GroupsAreMatchedByTheirNames) {
    Source({"Code", "Name", "GroupName"}, {{"C401", "城东小学", "中小学"}, {"C402", "某公司", "企业客户"}});
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"), QStringLiteral("Pub_CusGroup"));
    // Group 1 is chosen, yet neither row ends up in it: with autoGroup the name in the row
    // decides. 中小学 gives 3, and the unknown 企业客户 gives 0 instead of falling back to 1.
    run.groupId = 1;
    run.options.autoGroup = true;
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    EXPECT_EQ(Value("Select GroupID From Pub_Customer Where Code='C401'").toInt(), 3);
    EXPECT_EQ(Value("Select GroupID From Pub_Customer Where Code='C402'").toInt(), 0);  // no such group: none made
    EXPECT_EQ(Count("Select Count(*) From Pub_CusGroup Where Name='企业客户'"), 0);
}

TEST_P(TableImportTest, GroupsByNameAreOnlyTheOnesTheUserMaySee) {
    // The clerk sees 零售客户 (1) only: a row for 中小学 is refused by its row number.
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|1|')").arg(gPermUserID));
    Source({"Code", "Name", "GroupName"}, {{"C401", "城东读书会", "零售客户"}, {"C402", "城东小学", "中小学"}});
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"), QStringLiteral("Pub_CusGroup"));
    // The chosen group is one the clerk may see, so the refusal of row 3 comes from the group name
    // in the row itself.
    run.groupId = 1;
    run.options.autoGroup = true;
    prompts.ThenButton(Answer::Yes).ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    EXPECT_TRUE(prompts.AskedTexts().first().contains(QStringLiteral("行号：3，分组[中小学]不在您有权限的分组中")))
        << prompts.AskedTexts().first().toStdString();
    EXPECT_EQ(Value("Select GroupID From Pub_Customer Where Code='C401'").toInt(), 1);
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where Code='C402'"), 0);

    // Merged by code, a row would rewrite 文三路小学 of 中小学: refused; 书香读书会 of 零售客户 is merged.
    Source({"Code", "Name"}, {{"C001", "文三路小学（改）"}, {"C014", "书香读书会（改）"}});
    // The run is reused, so autoGroup has to be switched off: this source has no GroupName column,
    // and the import would stop at that.
    run.options.autoGroup = false;
    run.options.mergeByCode = true;
    prompts.ThenButton(Answer::Yes).ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    // The texts of both runs are kept in one list. The first run asked twice, at 0 and 1, so index
    // 2 is the list of problems of the second run.
    EXPECT_TRUE(prompts.AskedTexts()[2].contains(QStringLiteral("行号：2，编码[C001]的记录不在您有权限的分组中")))
        << prompts.AskedTexts()[2].toStdString();
    EXPECT_EQ(Value("Select Name From Pub_Customer Where Code='C001'").toString(), QStringLiteral("文三路小学"));
    EXPECT_EQ(Value("Select Name From Pub_Customer Where Code='C014'").toString(), QStringLiteral("书香读书会（改）"));
}

TEST_P(TableImportTest, AMissingKeyColumnEndsTheRunBeforeAnyRow) {
    // Each case makes a different column necessary: autoGroup the group column, merging the Code,
    // the stock table its CLCode without any option, and tree mode the Name. The source has only
    // Phone, so all four must stop with a single message.
    const struct {
        const char* table;
        bool autoGroup, merge, tree;
        const char* message;
    } cases[] = {
        {"Pub_Customer", true, false, false, "还未设置分组列"},
        {"Pub_Customer", false, true, false, "还未选定主标识列 Code列"},
        {"JXC_CKCJB", false, false, false, "还未选定主标识列 CLCode列"},
        {"Pub_CusGroup", false, false, true, "还未选定主标识列Name列"},
    };
    Source({"Phone"}, {{"1"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        DataImport::ImportRun run = Run(QLatin1String(c.table), QStringLiteral("Pub_CusGroup"));
        run.options.autoGroup = c.autoGroup;
        run.options.mergeByCode = c.merge;
        run.treeMode = c.tree;
        prompts.ThenButton(Answer::Ok);
        EXPECT_FALSE(ProcInsDataEx(run));
        EXPECT_TRUE(prompts.AskedTexts().last().startsWith(QString::fromUtf8(c.message)));
    }
}

// A stock row is identified by goods and warehouse together. The first source row matches both and
// updates UpAmount to 80; the second has the same goods in another warehouse and becomes a new
// row, hence rows + 1.
TEST_P(TableImportTest, TheStockCacheUpdatesTheRowOfItsGoodsAndWarehouse) {
    const RecordsetPtr stock = gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_CKCJB Order By ID"));
    ASSERT_GE(stock->RecordCount(), 1);
    // Taken from the first stored row before the import, so that the source is sure to match an
    // existing pair.
    const QString goods = stock->Value("CLCode").toString(), warehouse = stock->Value("CKName").toString();
    const int rows = stock->RecordCount();
    Source({"CLCode", "CKName", "UpAmount"}, {{goods, warehouse, "80"}, {goods, "样书库", "5"}});
    prompts.ThenButton(Answer::Ok);
    DataImport::ImportRun run = Run(QStringLiteral("JXC_CKCJB"));
    ASSERT_TRUE(ProcInsDataEx(run));
    EXPECT_EQ(Value(QStringLiteral("Select UpAmount From JXC_CKCJB Where ID=%1").arg(stock->Value("ID").toInt())).toDouble(), 80.0);
    EXPECT_EQ(Count("Select Count(*) From JXC_CKCJB"), rows + 1);
    EXPECT_FALSE(run.options.mergeByCode);  // the next run of the window is no merge
}

TEST_P(TableImportTest, RowsInsertedAfterTheCurrentRowRenumberTheList) {
    ListColumns({"ID", "Code", "Name", "OrderNo"});
    // Gives each customer a known place to start from: C001 to C003 stand at 1 to 3.
    gDbAdo->ExecuteSql(QStringLiteral("Update Pub_Customer Set OrderNo=ID"));
    // The header and three records.
    list.SetRows(4);
    for (int r = 1; r <= 3; ++r) {
        list.SetTextMatrix(r, 1, QString::number(r));
        list.SetTextMatrix(r, 2, QStringLiteral("C00%1").arg(r));
    }
    // The current row decides where the new ones go, so it has to be set before the run. After
    // C001 at place 1, C501 takes 2 and C502 takes 3, which moves C002 from 2 to 4.
    list.SetRow(1);
    Source({"Code", "Name"}, {{"C501", "新客户甲"}, {"C502", "新客户乙"}});
    DataImport::ImportRun run = Run(QStringLiteral("Pub_Customer"));
    run.options.insertAfterCurrentRow = true;
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    // The list must agree with the new order without being loaded again.
    EXPECT_EQ(ListColumn("Code"), (QStringList{"C001", "C501", "C502", "C002", "C003"}));
    for (const auto& [code, place] : {std::pair{"C501", 2}, std::pair{"C502", 3}, std::pair{"C002", 4}})
        EXPECT_EQ(Value(QStringLiteral("Select OrderNo From Pub_Customer Where Code='%1'").arg(QLatin1String(code))).toInt(), place)
            << code;
}

TEST_P(TableImportTest, GroupRowsInTreeModeSayTheTreeIsReloadedLater) {
    Source({"Code", "Name"}, {{"06", "培训机构"}});
    DataImport::ImportRun run = Run(QStringLiteral("Pub_CusGroup"));
    // A tree has no grid to add rows to, so the run gets no target, and the closing message asks
    // the user to load the window again.
    run.grdTarget = nullptr;
    run.treeMode = true;
    prompts.ThenButton(Answer::Ok);
    ASSERT_TRUE(ProcInsDataEx(run));
    EXPECT_EQ(prompts.AskedTexts().last(), "已成功导入1记录！请退出后重新加载窗体！");
    EXPECT_EQ(Value("Select ID From Pub_CusGroup Where Name='培训机构'").toInt(), 6);
}

// The failing row is named whether it is among the first rows or far into
// a long file, after thousands of rows went in before it.
TEST_P(TableImportTest, AFailingWriteLeavesTheTableAsItWas) {
    // Qty is Not Null and an empty figure becomes Null, so the row passes the checks before
    // writing and fails in the database itself.
    Exec("Create Table Imp_Strict (ID Long, Code Text(50), Qty Double Not Null)");
    for (const int rows : {2, 9000}) {
        SCOPED_TRACE(rows);
        QList<QStringList> lines;
        for (int r = 0; r < rows; ++r) lines << QStringList{QStringLiteral("A%1").arg(r), QStringLiteral("1")};
        // Spoils the last row, so that all the others are valid and come before the failure.
        lines[rows - 1][1].clear();
        Source({"Code", "Qty"}, lines);
        prompts.ThenButton(Answer::Ok);
        EXPECT_FALSE(ProcInsDataEx(Run(QStringLiteral("Imp_Strict"))));
        EXPECT_TRUE(prompts.AskedTexts().last().startsWith(QStringLiteral("导入失败，已全部撤销")));
        // The header shifts the count by one: the last of 2 records is row 3, the last of 9000 is
        // row 9001.
        EXPECT_TRUE(prompts.AskedTexts().last().contains(QStringLiteral("行号：%1，").arg(rows + 1)))
            << prompts.AskedTexts().last().toStdString();
        // The rows ahead of the failing one must be gone too. The second round also relies on
        // this, as it uses the same table.
        EXPECT_EQ(Count("Select Count(*) From Imp_Strict"), 0);
    }
}

TEST_P(TableImportTest, AnUnfitTableNameReachesNoStatement) {
    Source({"Code"}, {{"A01"}});
    prompts.ThenButton(Answer::Ok);
    // The text after the semicolon would be a statement of its own if the name were put into SQL
    // as it stands. The run has to end with a message, and Member must still exist afterwards.
    EXPECT_FALSE(ProcInsDataEx(Run(QStringLiteral("Pub_Customer; Drop Table Member"))));
    EXPECT_TRUE(gDbAdo->TableExists(QStringLiteral("Member")));
}

// GoogleTest runs a TEST_P body only for a suite that has been instantiated, so the class named
// here must be the one the tests above use.
OSTREL_ON_EVERY_ENGINE(TableImportTest);

}  // namespace
