// What a saved record of an equipment layout leaves on the demo shop's
// equipment: repairs, plans, inspections, receipts, transfers, running
// records and scrapping, each inside the record's own save.
#include "RecordsFixture.h"

#include "bills/clsMtl.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/ui/Progress.h"
#include "records/dlgInputEx.h"
#include "shell/WindowRequest.h"
#include "stock/GoodsRowData.h"

namespace {

// Each case sets up a form layout, opens a new record on it through Record, and runs either the
// whole save (Save, through SaveData) or just the equipment step (Calc, through CalcProp). It then
// reads the tables back with Text, Equipment and Months. Layout has to come before Record, because
// the dialog is opened on the layout's fields. All cases work on the few rows of EquipMent, so
// SetUp first gives every row the same known states and keeper.
class dlgInputExEquipSaveTest : public EntryDialogTest {
protected:
    void SetUp() override {
        EntryDialogTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // update below would run on a fixture that was not set up.
        if (HasFatalFailure()) return;
        // Every row starts as 完好, so any other use state found later was written by the case
        // itself. The repair without equipment relies on this when it counts the rows that are not
        // 完好.
        Exec("Update EquipMent Set UseState='完好', WXState='', BGMan='王店长', DBState=''");
    }
    // The grid type's layout with further fields below the shipped ones.
    static void Layout(int gridType, const QString& table, const QStringList& fields) {
        AddLayout(gridType, table, "设备", fields, 10);
    }
    // A new record of the layout for the equipment, its fields filled.
    std::unique_ptr<dlgInputEx> Record(int gridType, const QString& table, int equipment,
                                       const QList<std::pair<QString, QString>>& values) {
        auto w = Open(2, gridType, table, -1, equipment);
        for (const auto& [field, text] : values) Set(*w, field, text);
        // The required number or name of a shipped layout, when the case gave none.
        for (const char* required : {"Code", "Name", "DJName"})
            if (ControlItem* f = w->Field(required); f && f->Text().isEmpty()) f->SetText(QString("T%1").arg(++records));
        return w;
    }
    // Saves with the given answers; the texts asked.
    QStringList Save(dlgInputEx& w, bool expected, std::initializer_list<Ui::Answer> answers = {}) {
        // Answers are used up in the order given. An unexpected result prints the texts asked,
        // which usually name the reason a save was refused.
        Ui::PromptScript prompts;
        for (Ui::Answer a : answers) prompts.ThenButton(a);
        EXPECT_EQ(w.SaveData(false), expected) << prompts.AskedTexts().join('|').toStdString();
        // An answer left over means that an expected question never came, so a case cannot pass by
        // staying silent.
        EXPECT_EQ(prompts.Pending(), 0u);
        return prompts.AskedTexts();
    }
    // Calls CalcProp with the dialog's grid and fields and leaves out SaveData, so these cases
    // test the equipment step alone. The reason it gives for failing becomes the message of the
    // ASSERT_TRUE around the call.
    testing::AssertionResult Calc(dlgInputEx& w) {
        QString why;
        if (w.CalcProp(*w.grdPage, w.Fields(), &why)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << why.toStdString();
    }
    QString Text(const QString& sql) { return Value(sql).toString(); }
    // The column name goes into the statement as it is, so pass only a literal column name.
    // Several columns are often joined into one text and compared at once.
    QString Equipment(int id, const char* column) {
        return Text(QString("Select %1 From EquipMent Where ID=%2").arg(column).arg(id));
    }
    // The months of the equipment's monthly figures, as yyyymm.
    QStringList Months(int equipment) {
        QStringList months;
        // Sorted so that the list can be compared as a whole, and without Distinct: a month stored
        // twice for the equipment would appear twice and fail the comparison. Year 2024 and month
        // 1 give 2024 * 100 + 1 = 202401.
        const RecordsetPtr rs = ado->OpenRecordset(
            QString("Select TJYear, TJMonth From Equip_TJD Where ObjID=%1 Order By TJYear, TJMonth").arg(equipment));
        for (; !rs->IsEOF(); rs->MoveNext())
            months << QString::number(rs->Value("TJYear").toInt() * 100 + rs->Value("TJMonth").toInt());
        return months;
    }
    static QString Day(int fromToday) { return QDate::currentDate().addDays(fromToday).toString("yyyy-MM-dd"); }

    // Beside the shipped repair layout's number (Code), date and other fields.
    const QStringList repairFields{"BillCode", "BYType"};
    // Numbers the texts Record fills into empty required fields: T1, T2 and so on. It counts on
    // across all records of one case, so two of them never share a generated number, and it starts
    // again at 0 because each test gets its own fixture object.
    int records = 0;
};

// The calendar months touched decide, not the time elapsed. 28 January to 3 February is one week
// but gives two months, and 30 May 2023 to 2 May 2024 is less than a year but gives thirteen. An
// empty end date leaves only the month of the start.
TEST_P(dlgInputExEquipSaveTest, ARepairRecomputesEveryMonthItCovers) {
    Layout(6003, "Equip_WX", repairFields);
    const struct {
        const char *start, *end;
        QStringList months;
    } cases[] = {
        {"2024-01-10", "2024-01-20", {"202401"}},
        {"2024-01-28", "2024-02-03", {"202401", "202402"}},
        {"2023-12-30", "2024-01-02", {"202312", "202401"}},
        {"2023-05-30", "2024-05-02",
         {"202305", "202306", "202307", "202308", "202309", "202310", "202311", "202312", "202401", "202402", "202403",
          "202404", "202405"}},
        {"2024-03-05", "", {"202403"}},  // not ended yet
    };
    int code = 0;
    for (const auto& c : cases) {
        // Earlier repairs of equipment 3 stay in Equip_WX; only the monthly figures are cleared,
        // so Months shows just what this save computed.
        Exec("Delete From Equip_TJD");
        auto w = Record(6003, "Equip_WX", 3,
                        {{"BillCode", QString("WX9%1").arg(++code)}, {"WXDate", c.start}, {"WXEndDate", c.end}, {"WXState", "在修"}});
        Save(*w, true);
        EXPECT_EQ(Months(3), c.months) << c.start << " to " << c.end;
    }
}

TEST_P(dlgInputExEquipSaveTest, ARepairSetsTheStatesMovesItsPlanAndMarksTheRunningRecords) {
    Layout(6003, "Equip_WX", repairFields);
    // The running record lies on 10 May, the end day of the repair below, and not on its start
    // day, 8 May. Finding the mark therefore shows that the start day alone does not decide.
    Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period, BY1, BY2) Values (1, 3, '2024-05-10 08:00:00', '2024-05-10 18:00:00', 10, '', '')");
    // Known old dates and state make both outcomes visible: DateN must still be 2024-05-01 after
    // the first repair, and all three values must have changed after the second.
    Exec("Update Equip_WXJH Set DateL='2024-01-01', DateN='2024-05-01', JHState=2 Where ID=1");
    // Without a plan: the states follow the record, the plan stays.
    {
        auto w = Record(6003, "Equip_WX", 3,
                        {{"BillCode", "WX0101"}, {"WXDate", "2024-05-08 09:00:00"}, {"WXEndDate", "2024-05-10 16:00:00"},
                         {"WXState", "在修"}, {"BYType", "一保"}});
        Save(*w, true);
    }
    EXPECT_EQ(Equipment(3, "UseState"), "正在维修或检验");
    EXPECT_EQ(Equipment(3, "WXState"), "在修");
    EXPECT_EQ(Text("Select DateN From Equip_WXJH Where ID=1"), "2024-05-01");
    EXPECT_EQ(Text("Select BY1 From Equip_YX Where ID=1"), "WX0101");
    // Carrying out the plan: it is done on the end date; a finished repair makes the equipment good.
    auto w = Record(6003, "Equip_WX", 3,
                    {{"BillCode", "WX0102"}, {"WXDate", Day(-2)}, {"WXEndDate", Day(0)}, {"WXState", "完好"}, {"BYType", "二保"}});
    // Ties the repair to plan 1 and must come before the save. The first repair left this out, and
    // the plan kept its dates.
    w->SetRelID(1);
    Save(*w, true);
    EXPECT_EQ(Equipment(3, "UseState"), "完好");
    EXPECT_EQ(Text("Select DateL From Equip_WXJH Where ID=1"), Day(0));
    // The next date counts from the day the repair ended. addMonths falls back to the last day of
    // a shorter month, so 31 August gives 28 or 29 February, and the stored date has to follow the
    // same rule.
    EXPECT_EQ(Text("Select DateN From Equip_WXJH Where ID=1"), QDate::currentDate().addMonths(6).toString("yyyy-MM-dd"));
    EXPECT_EQ(Text("Select JHState From Equip_WXJH Where ID=1"), "6");
}

TEST_P(dlgInputExEquipSaveTest, AFailedUpdateFailsTheSaveAndKeepsNothing) {
    Layout(6003, "Equip_WX", repairFields);
    // A plan counted in kilometres cannot be moved on by a date.
    Exec("Update Equip_WXJH Set PeriodUnit='公里' Where ID=1");
    auto w = Record(6003, "Equip_WX", 3,
                    {{"BillCode", "WX0103"}, {"WXDate", "2024-05-08"}, {"WXEndDate", "2024-05-09"}, {"WXState", "在修"}});
    w->SetRelID(1);
    // The single Ok closes the failure message; the save itself must return false.
    const QStringList asked = Save(*w, false, {Ui::Answer::Ok});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("保存失败：") && asked[0].contains("公里")) << asked[0].toStdString();
    EXPECT_EQ(Value("Select Count(*) From Equip_WX Where BillCode='WX0103'").toInt(), 0);
    // A repair in state 在修 would have set the equipment to 正在维修或检验, so 完好 shows that no part of
    // the equipment update survived. The missing record and the empty month list show the same for
    // the other tables.
    EXPECT_EQ(Equipment(3, "UseState"), "完好");
    EXPECT_TRUE(Months(3).isEmpty());
    // A date that is none is told by its caption.
    auto undated = Record(6003, "Equip_WX", 3, {{"BillCode", "WX0105"}, {"WXDate", "下周一"}, {"WXState", "在修"}});
    EXPECT_EQ(Save(*undated, false, {Ui::Answer::Ok}), QStringList{"保存失败：“维修日期”不是日期：下周一"});
}

TEST_P(dlgInputExEquipSaveTest, TheShippedRepairFormFollowsItsEquipmentUnderTheNumberTheStoreGave) {
    // The shop sees one number, 维修单号; the running records are marked with the BillCode the store numbered.
    Layout(6003, "Equip_WX", {"BYType"});
    Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period, BY1, BY2) Values (1, 3, '2024-05-08 08:00:00', '2024-05-08 18:00:00', 10, '', '')");
    {
        auto w = Record(6003, "Equip_WX", 3, {{"Code", "WX0104"}, {"WXDate", "2024-05-08"}, {"WXEndDate", "2024-05-08"}, {"WXState", "在修"}, {"BYType", "一保"}});
        EXPECT_TRUE(Screenshot(*w, "repair-entry"));
        Save(*w, true);
    }
    // The form has no BillCode field here, so the case looks the number up by the Code it entered.
    // It must not be empty, or the comparison with BY1 would also pass when neither had been
    // written.
    const QString stored = Text("Select BillCode From Equip_WX Where Code='WX0104'");
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_EQ(Text("Select BY1 From Equip_YX Where ID=1"), stored);
    EXPECT_EQ(Equipment(3, "UseState"), "正在维修或检验");
    EXPECT_EQ(Equipment(3, "WXState"), "在修");
    auto done = Record(6003, "Equip_WX", 3, {{"Code", "WX0106"}, {"WXDate", Day(-1)}, {"WXEndDate", Day(0)}, {"WXState", "完好"}});
    Save(*done, true);
    EXPECT_EQ(Equipment(3, "UseState"), "完好");
    EXPECT_EQ(Equipment(3, "WXState"), "完好");
}

TEST_P(dlgInputExEquipSaveTest, ARepairWithoutItsEquipmentIsKeptAndTouchesNoRegisterRow) {
    // As the main window's 设备维修 opens it: no equipment chosen (-1).
    auto w = Record(6003, "Equip_WX", -1, {{"Code", "WX0107"}, {"WXDate", "2024-05-08"}, {"WXState", "在修"}});
    Save(*w, true);
    EXPECT_EQ(Value("Select Count(*) From Equip_WX Where Code='WX0107'").toInt(), 1);
    // With no equipment there is nothing to hold monthly figures for, although the repair has a
    // valid date and is itself stored.
    EXPECT_EQ(Value("Select Count(*) From Equip_TJD").toInt(), 0);
    EXPECT_EQ(Value("Select Count(*) From EquipMent Where UseState<>'完好'").toInt(), 0);
}

TEST_P(dlgInputExEquipSaveTest, ASavedPlanTakesItsState) {
    Layout(6021, "Equip_WXJH", {"Code", "JHType", "JHState", "Period", "PeriodUnit", "DateN"});
    auto w = Record(6021, "Equip_WXJH", 0,
                    {{"Code", "WXJH0002"}, {"JHType", "0"}, {"JHState", "1"}, {"Period", "1"}, {"PeriodUnit", "月"}, {"DateN", Day(1)}});
    // The state entered is 1, but the save works out 4 for this plan, which falls due tomorrow.
    // Both the table and the recordset the dialog still holds must show the new value.
    Save(*w, true);
    EXPECT_EQ(Text("Select JHState From Equip_WXJH Where Code='WXJH0002'"), "4");
    EXPECT_EQ(w->mAdoRs->Value("JHState").toInt(), 4);
}

TEST_P(dlgInputExEquipSaveTest, AnInspectionWritesEachRowsEquipmentAndMovesItsPlan) {
    Layout(6022, "Equip_JYJLM", {"JYState"});
    // Sets the scanner apart from the other rows: the inspection may turn 完好 into 正在维修或检验, but
    // this state has to stay.
    Exec("Update EquipMent Set UseState='待报废' Where ID=2");
    auto w = Record(6022, "Equip_JYJLM", 0, {{"JYDate", Day(0)}, {"JYState", "在检"}});
    // RelID 1 links the first row to its plan, and 0 means the second has none. The apostrophe in
    // ZS'02 would end the SQL text early if it were not escaped, so this row also checks the
    // quoting.
    Fill(*w->grdPage, {"ObjID", "RelID", "ZSCode", "JYResult"}, {{"1", "1", "ZS-01", "合格"}, {"2", "0", "ZS'02", "不合格"}});
    ASSERT_TRUE(Calc(*w));
    // The register's plan moves a year on and its dates reach the equipment.
    EXPECT_EQ(Text("Select DateN From Equip_JYJH Where ID=1"), QDate::currentDate().addYears(1).toString("yyyy-MM-dd"));
    EXPECT_EQ(Equipment(1, "JYDateL"), Day(0));
    EXPECT_EQ(Equipment(1, "JYPeriod"), "1年");
    EXPECT_EQ(Equipment(1, "UseState"), "正在维修或检验");
    EXPECT_EQ(Equipment(1, "JYZSCode") + Equipment(1, "JYState") + Equipment(1, "JYResult"), "ZS-01在检合格");
    // Without a plan: certificate, state and result only; the scanner was not good, so its use state stays.
    EXPECT_EQ(Equipment(2, "JYZSCode") + Equipment(2, "JYResult"), "ZS'02不合格");
    EXPECT_EQ(Equipment(2, "UseState"), "待报废");
    EXPECT_TRUE(Equipment(2, "JYDateL").isEmpty());
}

TEST_P(dlgInputExEquipSaveTest, ReceiptsIssuesAndUseRecomputeTheirEquipment) {
    Layout(6073, "Equip_IOM", {"Code", "ZCIOType", "BillDate"});
    // Starting from zero, the 1 expected below can only come from recomputing the stored receipts;
    // the grid rows carry no quantity.
    Exec("Update EquipMent Set AmountIn=0, AmountKC=0 Where ID=3");
    auto receipt = Record(6073, "Equip_IOM", 0, {{"Code", "SBRK0009"}, {"ZCIOType", "入库"}, {"BillDate", "2026-05-01"}});
    // The second row has no equipment. It has to be passed over without failing the calculation.
    Fill(*receipt->grdPage, {"ObjID", "IOState"}, {{"3", "完好"}, {"", "完好"}});
    ASSERT_TRUE(Calc(*receipt));
    EXPECT_EQ(Equipment(3, "AmountIn").toDouble(), 1);  // its shipped receipt
    EXPECT_EQ(Equipment(3, "ProjName") + Equipment(3, "Address") + Equipment(3, "UseState"), "基地基地完好");
    // A use record's month gets its figure for every row's equipment.
    Exec("Insert Into Equip_SYM (ID, Code, SYBeginDate) Values (1, 'SY01', '2026-04-20')");
    Layout(6026, "Equip_SYM", {"Code", "SYBeginDate"});
    auto use = Record(6026, "Equip_SYM", 0, {{"Code", "SY02"}, {"SYBeginDate", "2026-04-20"}});
    Fill(*use->grdPage, {"ObjID"}, {{"1"}, {"2"}});
    ASSERT_TRUE(Calc(*use));
    // Both rows get April 2026 from the record's single SYBeginDate, since the rows bring no date
    // of their own.
    EXPECT_EQ(Months(1), QStringList{"202604"});
    EXPECT_EQ(Months(2), QStringList{"202604"});
}

TEST_P(dlgInputExEquipSaveTest, ATransferMovesTheKeeperOnlyWhenFinished) {
    const struct {
        const char *state, *keeper, *department;
        const char* expected;  // keeper|department|transfer state
    } cases[] = {
        {"调拨中", "李四", "阅读角", "王店长|门市部|调拨中"},
        {"已完成", "", "", "|门市部|已完成"},
        {"已完成", "李四", "阅读角", "李四|阅读角|已完成"},
    };
    Layout(6082, "Equip_DBM", {"Code", "DBState", "NewBGMan", "NewDepartMent"});
    for (const auto& c : cases) {
        // Puts the old keeper and department back, because a finished transfer overwrites them and
        // the next case would start from its result.
        Exec("Update EquipMent Set BGMan='王店长', UseDepartment='门市部' Where ID=2");
        auto w = Record(6082, "Equip_DBM", 0, {{"Code", "DB01"}, {"DBState", c.state}, {"NewBGMan", c.keeper}, {"NewDepartMent", c.department}});
        Fill(*w->grdPage, {"ObjID"}, {{"2"}});
        ASSERT_TRUE(Calc(*w));
        // An empty new keeper and an empty new department are treated differently. When finished
        // with both empty, the keeper is cleared but the department stays 门市部, giving "|门市部|已完成".
        // While the transfer is under way only its state is written.
        EXPECT_EQ(Equipment(2, "BGMan") + '|' + Equipment(2, "UseDepartment") + '|' + Equipment(2, "DBState"), c.expected);
    }
}

TEST_P(dlgInputExEquipSaveTest, ARunningRecordGetsItsMonthAndTheRepairMarkOfItsDay) {
    // The reverse order of the repair case: here the repair is stored first, and the running
    // record picks up its number when it is saved later. The repair's 10:00 start lies within the
    // run from 08:00 to 20:00.
    Exec("Insert Into Equip_WX (ID, ObjID, Code, BillCode, BYType, WXDate) Values (5, 3, 'WX0005', 'WX0005', '一保', '2026-04-07 10:00:00')");
    Layout(6060, "Equip_YX", {"Code", "DateL", "DateN", "Period"});
    auto w = Record(6060, "Equip_YX", 3,
                    {{"Code", "YX01"}, {"DateL", "2026-04-07 08:00:00"}, {"DateN", "2026-04-07 20:00:00"}, {"Period", "12"}});
    Save(*w, true);
    EXPECT_EQ(Text("Select BY1 From Equip_YX Where Code='YX01'"), "WX0005");
    EXPECT_EQ(Months(3), QStringList{"202604"});
    // Period and the span from 08:00 to 20:00 are both 12 here, so this check does not tell which
    // of them the figure is taken from.
    EXPECT_EQ(Text("Select yzhours From Equip_TJD Where ObjID=3").toDouble(), 12);
    EXPECT_EQ(Text("Select xclydays From Equip_TJD Where ObjID=3").toDouble(), 1);
}

TEST_P(dlgInputExEquipSaveTest, ALayoutWithoutAFieldItsEquipmentNeedsRefusesTheSaveNamingIt) {
    Layout(6060, "Equip_YX", {"Code", "DateN", "Period"});
    auto w = Record(6060, "Equip_YX", 3, {{"Code", "YX02"}, {"Period", "12"}});
    // The message gives the field's key, since a field that is not on the form has no caption to
    // show. The refusal also keeps the record and its monthly figures from being stored.
    EXPECT_EQ(Save(*w, false, {Ui::Answer::Ok}), QStringList{"保存失败：表单缺少字段“DateL”"});
    EXPECT_EQ(Value("Select Count(*) From Equip_YX Where Code='YX02'").toInt(), 0);
    EXPECT_TRUE(Months(3).isEmpty());
}

TEST_P(dlgInputExEquipSaveTest, ScrappingAsksBeforeRemovingFromTheRegister) {
    Exec("Create Table Equip_BFM (ID Long, Code Text(50), DelFlag Long Default 0)");
    // The register's scrapped copy, under its ID.
    Exec("Insert Into Equip_BF (ID, Code, UseState) Values (1, 'SB0001', '完好')");
    Layout(6074, "Equip_BFM", {"Code", "DelFlag"});
    // Every call saves a new scrapping record with the same two rows, the first shown as 完好 and
    // the second as 故障. The save is expected to succeed whatever the answer, Cancel included.
    const auto scrap = [&](const char* flag, std::initializer_list<Ui::Answer> answers) {
        auto w = Record(6074, "Equip_BFM", 0, {{"DelFlag", flag}});
        Fill(*w->grdPage, {"ObjID", "Code", "UseState", "DelReason"}, {{"1", "SB0001", "完好", "屏幕损坏"}, {"2", "SB0002", "故障", "无法维修"}});
        return Save(*w, true, answers);
    };
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // DelFlag 0: written without a question, nothing removed.
    EXPECT_TRUE(scrap("0", {}).isEmpty());
    EXPECT_EQ(Equipment(1, "UseState") + Equipment(1, "DelReason") + Equipment(1, "DelDate"), "待报废屏幕损坏" + today);
    // SetUp left this row 完好 in the register, so 故障 comes from the grid row. Of the two rows, only
    // the one shown as 完好 becomes 待报废.
    EXPECT_EQ(Equipment(2, "UseState"), "故障");
    EXPECT_EQ(Text("Select DelReason From Equip_BF Where ID=1") + Text("Select DelDate From Equip_BF Where ID=1"), "屏幕损坏" + today);
    // DelFlag 1 and Cancel: the record is stored, the equipment left alone.
    Exec("Update EquipMent Set UseState='完好', DelReason='' Where ID In (1, 2)");
    const QString question = "以下报废设备将从主设备表中删除，删除后可以在报废查询中查询这些报废的设备,是否从主设备表中移除这些设备？";
    EXPECT_EQ(scrap("1", {Ui::Answer::Cancel}), QStringList{question});
    // Joins the first row's state with the second row's empty reason, so 完好 alone means that
    // neither was written.
    EXPECT_EQ(Equipment(1, "UseState") + Equipment(2, "DelReason"), "完好");
    // OK: the rows leave the register, each with a line in the operation log.
    const int logged = Value("Select Count(*) From Sys_Log").toInt();
    EXPECT_EQ(scrap("1", {Ui::Answer::Ok}), QStringList{question});
    EXPECT_EQ(Value("Select Count(*) From EquipMent Where ID In (1, 2)").toInt(), 0);
    // Compared with a count taken just before, so log lines from the earlier saves do not matter:
    // two rows removed, two lines more.
    EXPECT_EQ(Value("Select Count(*) From Sys_Log").toInt(), logged + 2);
}

TEST_P(dlgInputExEquipSaveTest, ARepairsPartsBecomeOnePickingBillAfterTheSave) {
    Layout(6003, "Equip_WX", repairFields + QStringList{"WXCorpType"});
    QList<mdlNav::WindowRequest> opened;
    mdlNav::WindowOpenerScope windows([&](const mdlNav::WindowRequest& r) { opened << r; });
    // Each call makes a separate goods line with quantity 2 whose code is also its name. The cases
    // below vary only the edit flag: 0 and 1 go into a bill, while a line with 2 alone makes none.
    const auto line = [](const char* code, int editFlag) {
        auto mtl = std::make_shared<clsMtl>();
        mtl->Code = mtl->Name = QString::fromLatin1(code);
        mtl->SetAmount(Money::FromInt(2));
        mtl->EditFlag = editFlag;
        return mtl;
    };
    // A repair record whose child grid holds the lines; the texts asked on saving it.
    const auto repair = [&](const char* code, const char* outside, const QList<MtlPtr>& lines,
                            std::initializer_list<Ui::Answer> answers) {
        auto w = Record(6003, "Equip_WX", 1,
                        {{"BillCode", code}, {"WXDate", "2026-06-01"}, {"WXEndDate", "2026-06-01"}, {"WXState", "完好"},
                         {"WXCorpType", outside}});
        // Creates one blank grid row for each goods line, because the lines are attached to
        // existing rows. Row 0 holds the headings, so line r belongs to row r + 1: two lines go to
        // rows 1 and 2.
        Fill(*w->grdPage, {"Code"}, QList<QStringList>(lines.size(), QStringList{QString()}));
        for (int r = 0; r < lines.size(); ++r) mdlMtl::SetRowMtl(*w->grdPage, r + 1, lines[r]);
        return Save(*w, true, answers);
    };
    // The bill refers back to its repair through OldCode, which holds the repair's BillCode.
    const auto bills = [&](const char* code) {
        return Value(QString("Select Count(*) From JXC_IOCK Where OrderType=51 And OldCode='%1'").arg(code)).toInt();
    };
    const QStringList asked = repair("WX0201", "0", {line("9787020024759", 0), line("9787020008735", 1)}, {Ui::Answer::Ok});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("已经成功生成领料单")) << asked[0].toStdString();
    EXPECT_EQ(bills("WX0201"), 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].window, "dlgOrder");
    EXPECT_EQ(opened[0].Arg("Init").toString(), Text("Select Code From JXC_IOCK Where OldCode='WX0201'"));
    // An outside repair, no lines, or no ordinary line: no bill.
    EXPECT_TRUE(repair("WX0202", "1", {line("9787020024759", 0)}, {}).isEmpty());
    EXPECT_TRUE(repair("WX0203", "0", {}, {}).isEmpty());
    EXPECT_TRUE(repair("WX0204", "0", {line("9787020024759", 2)}, {}).isEmpty());
    // Counts over all four repairs together, so a bill made by any of the last three would raise
    // the total above 1.
    EXPECT_EQ(Value("Select Count(*) From JXC_IOCK Where OrderType=51 And OldCode Like 'WX020%'").toInt(), 1);
    EXPECT_EQ(opened.size(), 1);
}

TEST_P(dlgInputExEquipSaveTest, AnyOtherLayoutOnlyShowsAndHidesTheProgress) {
    // Notes only the switching on and off. Progress values are dropped, so the expected list does
    // not depend on how many steps are reported.
    struct Display : Ui::ProgressDisplay {
        QStringList seen;
        void SetProgressOn(const QString& text) override { seen << "on " + text; }
        void SetProgressValue(int) override {}
        void SetProgressOff(const QString&) override { seen << "off"; }
    } display;
    // The display is a local object, so the previous one has to be put back before the case ends.
    // The check on Calc in between is therefore an EXPECT: an ASSERT would return early and leave
    // a pointer to a destroyed object.
    Ui::ProgressDisplay* previous = Ui::SetProgressDisplay(&display);
    auto w = Open(2, 2101, "Pub_Customer", -1, 1);
    Fill(*w->grdPage, {"ObjID"}, {{"1"}});
    const QString before = Equipment(1, "UseState");
    EXPECT_TRUE(Calc(*w));
    Ui::SetProgressDisplay(previous);
    EXPECT_EQ(display.seen, QStringList({"on 开始计算", "off"}));
    EXPECT_EQ(Equipment(1, "UseState"), before);
}

OSTREL_ON_EVERY_ENGINE(dlgInputExEquipSaveTest);

}  // namespace
