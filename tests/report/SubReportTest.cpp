// Detail blocks expanded into sheet rows: the list in cell (2, 2) against
// layouts of the system database and their records in the account set,
// and the rows marked for the caller's extra detail parts.
#include "platform/ui/Prompt.h"
#include "report/SubReports.h"
#include "support/TestDb.h"

namespace {

// 20 rows, 3 columns; row 2 names the education fields, row 15 the work ones.
Report::Sheet BlockSheet(const QString& list) {
    Report::Sheet sheet;
    sheet.SetMaxCol(3);
    sheet.SetMaxRow(20);
    // Column 3 tells the rows apart; the block rows leave it empty.
    for (int r = 1; r <= 20; ++r)
        if (r != 2 && r != 15) sheet.SetCellText(r, 3, QString("r%1").arg(r));
    sheet.SetCellText(2, 1, "School");
    sheet.SetCellText(2, 2, "Year");
    // The range form is used on the single cell (2, 2). The list's entries are split by |, and
    // each is a row and a layout ID: 2,7010 expands row 2 from layout 7010. The texts in the block
    // rows are field names, replaced by the records' values.
    sheet.SetCellUserString(2, 2, 2, 2, list);
    sheet.SetCellText(15, 1, "Corp");
    sheet.SetCellText(15, 2, "Post");
    return sheet;
}

// Runs on each engine with one database playing both the system database and the account set. main
// is declared after db, so the recordset is released before the database it came from.
class SubReportTest : public testing::TestWithParam<int> {
protected:
    // Layout 7010 has no view and is read from its table. Layout 7012 has both, and its table
    // P_WorkRaw lacks Corp and Post, so reading the table instead of the view would show. The
    // P_Edu record of ObjID 8 must be left out, since the main record has ID 7.
    void SetUp() override {
        for (const char* sql : {
                 "Create Table DBTblList (ID Long, TblName Text(50), TableView Text(50))",
                 "Insert Into DBTblList Values (7010, 'P_Edu', '')",
                 "Insert Into DBTblList Values (7012, 'P_WorkRaw', 'P_Work')",
                 "Create Table P_Edu (ObjID Long, School Text(50), Year Long)",
                 "Create Table P_Work (ObjID Long, Corp Text(50), Post Text(50))",
                 "Create Table P_WorkRaw (ObjID Long, Other Text(50))",
                 "Create Table P_Main (ID Long, Name Text(50))",
                 "Insert Into P_Main Values (7, '林晓')",
                 "Insert Into P_Edu Values (7, '育才中学', 2001)",
                 "Insert Into P_Edu Values (7, '浙江大学', 2005)",
                 "Insert Into P_Edu Values (8, '别人的学校', 1999)",
                 "Insert Into P_Work Values (7, '晨光书店', '店长')",
                 "Insert Into P_Work Values (7, '新华书店', Null)",
                 "Insert Into P_Work Values (7, '文轩书店', '店员')",
             })
            ASSERT_TRUE(db->ExecuteSql(QString::fromUtf8(sql))) << sql << db->LastErrorText().toStdString();
        main = db->OpenRecordset("Select * From P_Main");
        ASSERT_TRUE(main);
    }
    void Expand(Report::Sheet& sheet) { mdlRpt::BuildSubRptList(sheet, &db.Link(), &db.Link(), main.get()); }

    TestDb::FreshDb db{GetParam()};
    RecordsetPtr main;
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

// Row 15 goes first: three records fill rows 15 to 17 and push r16 to row 18. Row 2 then takes two
// records, which moves that block to rows 16 to 18 and r16 to 19. Going top down, the 15 in the
// list would no longer point at the work row. 20 + 2 + 1 rows make 23.
TEST_P(SubReportTest, TheListExpandsFromTheBottomUpSoEachBlockLandsBelowTheOneBefore) {
    Report::Sheet sheet = BlockSheet("2,7010|15,7012");
    Expand(sheet);
    EXPECT_EQ(sheet.GetMaxRow(), 23);
    EXPECT_EQ(sheet.GetCellText(2, 1), "育才中学");
    EXPECT_EQ(sheet.GetCellText(3, 1), "浙江大学");
    EXPECT_EQ(sheet.GetCellText(3, 2), "2005");
    EXPECT_EQ(sheet.GetCellText(4, 3), "r3") << "the rows below move down";
    for (const auto& [row, corp] : {std::pair{16, "晨光书店"}, {17, "新华书店"}, {18, "文轩书店"}})
        EXPECT_EQ(sheet.GetCellText(row, 1), QString::fromUtf8(corp)) << row;
    EXPECT_EQ(sheet.GetCellText(17, 2), "") << "a Null prints empty";
    EXPECT_EQ(sheet.GetCellText(16, 2), "店长") << "the view, not the table, of layout 7012";
    EXPECT_EQ(sheet.GetCellText(19, 3), "r16");
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_P(SubReportTest, NoRecordsLeaveOneEmptyRowAndAnEmptyOrTrailingEntryIsSkipped) {
    ASSERT_TRUE(db->ExecuteSql("Delete From P_Edu"));
    Report::Sheet sheet = BlockSheet("2,7010|");
    Expand(sheet);
    EXPECT_EQ(sheet.GetMaxRow(), 20);
    EXPECT_EQ(sheet.GetCellText(2, 1), "");
    EXPECT_EQ(sheet.GetCellText(15, 1), "Corp") << "the block not in the list stays";
    Report::Sheet untouched = BlockSheet("");
    // Comparing the saved bytes covers more than the cell texts: an empty list must leave nothing
    // changed that the sheet would save.
    const QByteArray before = untouched.SaveToBuffer();
    Expand(untouched);
    EXPECT_EQ(untouched.SaveToBuffer(), before);
}

TEST_P(SubReportTest, AFieldTheRecordsLackIsToldAndItsColumnStaysEmpty) {
    Report::Sheet sheet = BlockSheet("2,7010");
    sheet.SetCellText(2, 2, "Grade");
    // The answer has to be queued before the call that asks. One is enough although two records
    // lack the field, as the column is told once.
    prompts.ThenButton(Ui::Answer::Ok);
    Expand(sheet);
    EXPECT_EQ(prompts.AskedTexts(),
              QStringList{"从表字段名[Grade]不存在，请在报表设计状态下仔细核对一下报表的字段名"});
    EXPECT_EQ(sheet.GetCellText(2, 1), "育才中学");
    EXPECT_EQ(sheet.GetCellText(2, 2), "");
    EXPECT_EQ(sheet.GetCellText(3, 2), "");
}

TEST_P(SubReportTest, AnUnknownLayoutOrABadRowIsLoggedAndTheSheetStaysWhole) {
    // Entries are taken from the end, so x is met first and row 2 is not reached. The second call
    // has a valid row with an unknown layout, which does clear the row's field names.
    Report::Sheet sheet = BlockSheet("2,9999|x,7012");
    Expand(sheet);
    EXPECT_EQ(sheet.GetMaxRow(), 20) << "the bad row ends the list before any block";
    EXPECT_EQ(sheet.GetCellText(15, 1), "Corp");
    sheet.SetCellUserString(2, 2, 2, 2, "2,9999");
    Expand(sheet);
    EXPECT_EQ(sheet.GetMaxRow(), 20);
    EXPECT_EQ(sheet.GetCellText(2, 1), "") << "cleared, then no records to write";
}

// subrs2 stands for the first recordset passed and subrs3 for the second. Row 10 expands first
// into 10 and 11, then row 5 into 5 to 7, which moves the school rows to 12 and 13 and r6 to row
// 8.
TEST_P(SubReportTest, BothMarkersExpandTheLowerFirstAndKeepZeroPercentAndEmptyParts) {
    Report::Sheet sheet = BlockSheet("");
    sheet.SetCellText(5, 3, "");
    sheet.SetCellText(10, 3, "");
    sheet.SetCellText(5, 1, "Corp");
    sheet.SetCellText(5, 2, "%");
    sheet.SetCellUserString(5, 1, 5, 1, "subrs3");
    sheet.SetCellText(10, 1, "School");
    sheet.SetCellText(10, 2, "0");
    sheet.SetCellUserString(10, 1, 10, 1, "subrs2");
    RecordsetPtr edu = db->OpenRecordset("Select * From P_Edu Where ObjID=7");
    RecordsetPtr work = db->OpenRecordset("Select * From P_Work");
    mdlRpt::BuildSubRptOtherList(sheet, edu.get(), work.get());
    EXPECT_EQ(sheet.GetMaxRow(), 23);
    for (const auto& [row, text] : {std::pair{5, "晨光书店"}, {7, "文轩书店"}, {8, "r6"}, {12, "育才中学"}, {13, "浙江大学"}})
        EXPECT_EQ(sheet.GetCellText(row, row == 8 ? 3 : 1), QString::fromUtf8(text)) << row;
    EXPECT_EQ(sheet.GetCellText(6, 2), "%");
    EXPECT_EQ(sheet.GetCellText(13, 2), "0");
    EXPECT_EQ(sheet.GetCellUserString(5, 1), "") << "the markers are cleared";
    // An empty or missing part keeps the row's field names.
    Report::Sheet names = BlockSheet("");
    names.SetCellUserString(15, 1, 15, 1, "subrs2");
    RecordsetPtr none = db->OpenRecordset("Select * From P_Work Where ObjID=0");
    // Here an empty recordset leaves the names standing, unlike BuildSubRptList, which empties the
    // row.
    mdlRpt::BuildSubRptOtherList(names, none.get(), nullptr);
    EXPECT_EQ(names.GetCellText(15, 1), "Corp");
    EXPECT_EQ(names.GetMaxRow(), 20);
}

OSTREL_ON_EVERY_ENGINE(SubReportTest);

}  // namespace
