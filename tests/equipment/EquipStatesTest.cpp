// What a saved repair, inspection or running record leaves on the register:
// the use state, the maintenance marks of the running records and the
// inspection dates of the plan.
#include "support/DemoShop.h"

#include "equipment/EquipStates.h"
#include "platform/db/DbLink.h"

namespace {

class EquipStatesTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
    }
    QString Text(const QString& sql) { return gDbAdo->Scalar(sql).toString(); }
    QString State(int id) { return Text(QStringLiteral("Select UseState From EquipMent Where ID=%1").arg(id)); }
    // Running records of the scanner (equipment 2): two on 3 May, one on 4 May.
    void RunningRecords() {
        Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period, BY1, BY2) Values (1, 2, '2024-05-03 08:00:00', '2024-05-03 12:00:00', 4, '', '')");
        Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period, BY1, BY2) Values (2, 2, '2024-05-03 23:59:59', '2024-05-04 02:00:00', 2, '', '')");
        Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period, BY1, BY2) Values (3, 2, '2024-05-04 00:00:00', '2024-05-04 09:00:00', 9, '', '')");
        // The register's running record of the same day keeps its own marks.
        Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period, BY1, BY2) Values (4, 1, '2024-05-03 09:00:00', '2024-05-03 10:00:00', 1, 'WX9', '')");
    }
    QStringList Marks() {
        QStringList marks;
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select ID, BY1, BY2 From Equip_YX Order By ID");
        for (; !rs->IsEOF(); rs->MoveNext())
            marks << rs->Value("BY1").toString() + u'/' + rs->Value("BY2").toString();
        return marks;
    }
};

TEST_P(EquipStatesTest, UnderRepairOnlyMarksGoodEquipmentAnyOtherStateMakesItGood) {
    Exec("Update EquipMent Set UseState='待报废' Where ID=2");
    struct Case {
        const char* state;
        int id;
        const char* expected;
    };
    for (const Case c : {Case{"在修", 1, "正在维修或检验"}, Case{"在检", 2, "待报废"}, Case{"完好", 2, "完好"},
                         Case{"在检", 3, "正在维修或检验"}, Case{"", 3, "完好"}, Case{"修好了", 1, "完好"}}) {
        ASSERT_TRUE(mdlRpt::UpdateEquipMentState(QString::fromUtf8(c.state), c.id));
        EXPECT_EQ(State(c.id), QString::fromUtf8(c.expected)) << c.state << " " << c.id;
    }
}

TEST_P(EquipStatesTest, ARepairsMarkMovesToTheRunningRecordsOfItsEndDay) {
    RunningRecords();
    QString code = "WX9", kind = "一保";
    ASSERT_TRUE(mdlRpt::UpdateEquipYXBYMark(0, 2, code, kind, "2024-05-03 17:30:00"));
    EXPECT_EQ(Marks(), QStringList({"WX9/", "WX9/", "/", "WX9/"}));
    // Saved again as a second-level maintenance ending the next day: the old marks go first.
    kind = "二保";
    ASSERT_TRUE(mdlRpt::UpdateEquipYXBYMark(0, 2, code, kind, "2024-05-04"));
    EXPECT_EQ(Marks(), QStringList({"/", "/", "/WX9", "WX9/"}));
    // Another kind (an empty one too) only clears; so does a repair without an end date.
    for (const QString& other : {QString("小修"), QString()}) {
        kind = other;
        ASSERT_TRUE(mdlRpt::UpdateEquipYXBYMark(0, 2, code, kind, "2024-05-04"));
        EXPECT_EQ(Marks(), QStringList({"/", "/", "/", "WX9/"}));
    }
    kind = "一保";
    ASSERT_TRUE(mdlRpt::UpdateEquipYXBYMark(0, 2, code, kind, ""));
    EXPECT_EQ(Marks(), QStringList({"/", "/", "/", "WX9/"}));
}

TEST_P(EquipStatesTest, ARunningRecordTakesTheMarkOfTheRepairThatBeganThatDay) {
    RunningRecords();
    Exec("Insert Into Equip_WX (ID, ObjID, Code, WXDate, BillCode, BYType) Values (7, 2, 'WX0007', '2024-05-03 14:00:00', 'WX0007', '二保')");
    QString code, kind;
    // A day without a repair of the equipment that began then changes nothing.
    ASSERT_TRUE(mdlRpt::UpdateEquipYXBYMark(1, 2, code, kind, "2024-05-04 00:00:00"));
    EXPECT_TRUE(code.isEmpty() && kind.isEmpty());
    EXPECT_EQ(Marks(), QStringList({"/", "/", "/", "WX9/"}));
    ASSERT_TRUE(mdlRpt::UpdateEquipYXBYMark(1, 2, code, kind, "2024-05-03 08:00:00"));
    EXPECT_EQ(code, "WX0007");
    EXPECT_EQ(kind, "二保");
    EXPECT_EQ(Marks(), QStringList({"/WX0007", "/WX0007", "/", "WX9/"}));
}

TEST_P(EquipStatesTest, ABillCodeWithAQuoteIsAValue) {
    RunningRecords();
    QString code = "WX'1", kind = "一保";
    ASSERT_TRUE(mdlRpt::UpdateEquipYXBYMark(0, 2, code, kind, "2024-05-04"));
    EXPECT_EQ(Marks(), QStringList({"/", "/", "WX'1/", "WX9/"}));
}

TEST_P(EquipStatesTest, InspectionDatesAndPeriodFollowThePlan) {
    Exec("Insert Into Equip_JYJH (ID, ObjID, JHType, JHState, Period, PeriodUnit, DateL, DateN) Values (5, 2, 0, 6, 6, '月', '2024-05-02', '2024-11-02')");
    ASSERT_TRUE(mdlRpt::UpdateEquipMentJYDate(2, 5));
    EXPECT_EQ(Text("Select JYDateL From EquipMent Where ID=2"), "2024-05-02");
    EXPECT_EQ(Text("Select JYDateN From EquipMent Where ID=2"), "2024-11-02");
    EXPECT_EQ(Text("Select JYPeriod From EquipMent Where ID=2"), "6月");
    // No plan (0 included) leaves the dates.
    for (int plan : {0, 99}) {
        ASSERT_TRUE(mdlRpt::UpdateEquipMentJYDate(2, plan));
        EXPECT_EQ(Text("Select JYPeriod From EquipMent Where ID=2"), "6月");
    }
}

TEST_P(EquipStatesTest, AFailedStatementIsReportedAndUndoesTheCall) {
    RunningRecords();
    Exec("Update Equip_YX Set BY1='WX9' Where ID=3");
    // The marking statement is refused after the clearing ones ran.
    Exec("Alter Table Equip_YX Rename Column DateL To DateL0");
    QString code = "WX9", kind = "一保", why;
    EXPECT_FALSE(mdlRpt::UpdateEquipYXBYMark(0, 2, code, kind, "2024-05-03", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Marks(), QStringList({"/", "/", "WX9/", "WX9/"}));
}

OSTREL_ON_EVERY_ENGINE(EquipStatesTest);

}  // namespace
