// The equipment's income against its costs over a period: each unit that
// earned, with its profit and profit rate, counted from its running days
// and cost rows strictly inside the period.
#include "support/DemoShop.h"

#include "editions/EquipAnalyses.h"
#include "editions/EquipCostIncome.h"
#include "platform/db/DbLink.h"

namespace {

class EquipCostIncomeTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
    }
    void Day(int id, int equip, const char* date, double hours, double income) {
        Exec(QString("Insert Into Equip_Days (ID, ObjID, MonthN, LJYZHours, YZMoney) Values (%1, %2, '%3', %4, %5)")
                 .arg(id).arg(equip).arg(date).arg(hours).arg(income));
    }
    void Cost(int id, int equip, const char* date, double parts, double repair) {
        Exec(QString("Insert Into Equip_FY (ID, ObjID, TJDate, ZJF, WXF) Values (%1, %2, '%3', %4, %5)")
                 .arg(id).arg(equip).arg(date).arg(parts).arg(repair));
    }
    QString Register() {
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select ID, LJYZHours, InMoney, OutMoney From EquipMent Order By ID");
        QString out;
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            for (const char* c : {"ID", "LJYZHours", "InMoney", "OutMoney"}) out += rs->ValueOr(c).toString() + u'|';
        return out;
    }
};

TEST_P(EquipCostIncomeTest, EachEarningUnitWithItsProfitInsideThePeriod) {
    // The register: income 100 on 8 hours in May, the rows of 1 and 31 May left out.
    Day(1, 1, "2026-05-01", 5, 900);
    Day(2, 1, "2026-05-10", 3, 60);
    Day(3, 1, "2026-05-20", 5, 40);
    Day(4, 1, "2026-05-31", 5, 900);
    // Its costs 30 (parts 20, repair 10), another 500 on the end day.
    Cost(1, 1, "2026-05-15", 20, 10);
    Cost(2, 1, "2026-05-31", 500, 0);
    // The scanner only cost money: it earned nothing, so it is not listed.
    Cost(3, 2, "2026-05-15", 80, 0);
    const QString before = Register();

    RecordsetPtr rs;
    ASSERT_TRUE(Editions::AnlySBTJ(rs, nullptr, "2026-05-01 00:00:00", "2026-05-31 23:59:59", {}));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->ValueOr("Name").toString(), "收银机");
    EXPECT_DOUBLE_EQ(rs->ValueOr("LJYZHours").toDouble(), 8);
    EXPECT_DOUBLE_EQ(rs->ValueOr("InMoney").toDouble(), 100);
    EXPECT_DOUBLE_EQ(rs->ValueOr("OutMoney").toDouble(), 30);
    EXPECT_DOUBLE_EQ(rs->ValueOr("YKMoney").toDouble(), 70);
    EXPECT_DOUBLE_EQ(rs->ValueOr("PerYK").toDouble(), 0.7);
    // One user's period is not written onto the register every user sees.
    EXPECT_EQ(Register(), before);

    // A condition narrows the rows summed; a second run gives the same.
    ASSERT_TRUE(Editions::AnlySBTJ(rs, nullptr, "2026-05-01 00:00:00", "2026-05-31 23:59:59", "ObjID=2"));
    EXPECT_EQ(rs->RecordCount(), 0);
    ASSERT_TRUE(Editions::AnlySBTJ(rs, nullptr, "2026-05-01 00:00:00", "2026-05-31 23:59:59", {}));
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_FALSE(Editions::AnlySBTJ(rs, nullptr, "no date", "2026-05-31", {}));
}

// The report window hands 6122's slots and texts in its dispatch order.
TEST_P(EquipCostIncomeTest, TheReportWindowsCallReachesTheReport) {
    Day(1, 3, "2026-07-10", 10, 50);
    using Kind = mdlRpt::AnalysisArg::Kind;
    RecordsetPtr result;
    mdlRpt::AnalysisCall call{QStringLiteral("AnlySBTJ"),
                              {{Kind::Result, {}}, {Kind::Grid, {}}, {Kind::Value, "2026-07-01 00:00:00"},
                               {Kind::Value, "2026-07-31 23:59:59"}, {Kind::Value, QString()}}};
    call.result = &result;
    Editions::EquipAnalysisProvider provider;
    EXPECT_EQ(provider.Run(call), QString());
    ASSERT_TRUE(result);
    ASSERT_EQ(result->RecordCount(), 1);
    EXPECT_EQ(result->ValueOr("Name").toString(), "立式空调");
    EXPECT_DOUBLE_EQ(result->ValueOr("PerYK").toDouble(), 1);
    call.procedure = QStringLiteral("AnlyIOPrice");
    EXPECT_EQ(provider.Run(call), std::nullopt);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(EquipCostIncomeTest);
