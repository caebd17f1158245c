// Unit and currency conversions over the dictionaries loaded from the
// account set's tables.
#include "core/SysDbFixture.h"
#include "core/VbError.h"
#include "lookups/SysParms.h"
#include "lookups/UnitConversion.h"

using namespace SysDbTest;

namespace {

// Fills the unit and currency tables of a fresh database, has InitSysParms load them into the
// global dictionaries, and checks the conversions that use those dictionaries. A factor says how
// many base units one unit holds, and two units convert only when they share a base unit. A name
// that is not listed counts as its own base with factor 1. Because the dictionaries are global,
// TearDown empties them so that no entries reach the next test.
class UnitConversion : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        gDbAdo = db->Connect();
        // XS is the factor to the base unit: one 打 is 12 个 and one 箱 is 144. The unit 空 has factor
        // 0 for the division test.
        Run("Create Table Pub_ParmSet (ParentID Long, ID Long, Code Text(50), Name Text(50), [Value] Memo);\n"
            "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 1, 'MoneyLen', '2');\n"
            "Create Table Sys_UnitTran (BaseUnit Text(50), Name Text(50), XS Double, OrderNo Long);\n"
            "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('个', '个', 1, 1);\n"
            "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('个', '打', 12, 2);\n"
            "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('个', '箱', 144, 3);\n"
            "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('kg', 'kg', 1, 4);\n"
            "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('kg', 'T', 1000, 5);\n"
            "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('个', '空', 0, 6);\n"
            "Create Table Sys_MoneyTran (BaseUnit Text(50), Name Text(50), XS Double, OrderNo Long);\n"
            "Insert Into Sys_MoneyTran (BaseUnit, Name, XS, OrderNo) Values ('人民币', '美元', 7.2, 1)");
        // Must come after the script, because it reads the tables made there.
        mdlSystem::InitSysParms();
    }
    void TearDown() override {
        gUnitTranDict.RemoveAll();
        gMoneyTranDict.RemoveAll();
    }
    void Run(const QString& script) { ASSERT_TRUE(gDbAdo->ExecuteScript(script)) << gDbAdo->LastErrorText().toStdString(); }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(UnitConversion, FactorsBetweenUnits) {
    struct Case { const char* from; const char* to; double factor; };
    // The result is the source factor divided by the target factor: 箱 to 打 is 144 / 12 = 12, and
    // kg to T is 1 / 1000. Zero means no conversion exists, while a name converted to itself gives
    // 1 even when unlisted.
    const Case cases[] = {
        {"打", "个", 12}, {"个", "打", 1.0 / 12}, {"打", "打", 1}, {"箱", "打", 12},
        {"打", "kg", 0},                     // different base units
        {"桶", "瓶", 0}, {"桶", "桶", 1},     // neither listed: each its own base
        {"打", "瓶", 0}, {"打", "盒", 0},     // a listed unit and an unlisted name
        {"T", "kg", 1000}, {"kg", "T", 0.001}, {"t", "kg", 0}, {"T", "KG", 0},  // exact case
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(mdlJxc::ConvertUnit(c.from, c.to), c.factor) << c.from << " -> " << c.to;
    // An unlisted name that is the listed unit's base unit converts.
    gUnitTranDict.Remove("个K");
    // With its own entry gone, 个 falls back to being its own base with factor 1. That still
    // matches the base of 打 and 箱, so the results are 12 / 1 and 1 / 144.
    EXPECT_DOUBLE_EQ(mdlJxc::ConvertUnit("打", "个"), 12);
    EXPECT_DOUBLE_EQ(mdlJxc::ConvertUnit("个", "箱"), 1.0 / 144);
}

TEST_P(UnitConversion, AUnitOfNoBaseUnitsCannotBeConvertedInto) {
    // A zero factor is harmless as the source, 0 / 1 = 0, but as the target it becomes the divisor
    // and raises the error checked below.
    EXPECT_DOUBLE_EQ(mdlJxc::ConvertUnit("空", "个"), 0);
    // Catching by hand lets the test check the error number as well as the type.
    try {
        mdlJxc::ConvertUnit("个", "空");
        ADD_FAILURE() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number(), VbErr::DivisionByZero);
    }
}

TEST_P(UnitConversion, BaseUnitsAndCurrencies) {
    QString base;
    // The factor is the return value and the base unit comes back through the second argument,
    // which each call overwrites.
    EXPECT_DOUBLE_EQ(mdlJxc::GetBaseUnit("箱", base), 144);
    EXPECT_EQ(base, "个");
    EXPECT_DOUBLE_EQ(mdlJxc::GetBaseUnit("箱子", base), 1);
    EXPECT_EQ(base, "箱子");
    EXPECT_DOUBLE_EQ(mdlJxc::GetBaseUnitEx("美元", base), 7.2);
    EXPECT_EQ(base, "人民币");
    EXPECT_DOUBLE_EQ(mdlJxc::GetBaseUnitEx("箱", base), 1);  // units are no currencies
    EXPECT_EQ(base, "箱");
    // Before anything is loaded every name is its own base.
    gUnitTranDict.RemoveAll();
    EXPECT_DOUBLE_EQ(mdlJxc::GetBaseUnit("箱", base), 1);
    EXPECT_EQ(base, "箱");
}

OSTREL_ON_EVERY_ENGINE(UnitConversion);

}  // namespace
