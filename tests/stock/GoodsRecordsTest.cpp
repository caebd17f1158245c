/*
 * Saves goods lines as records, through AddEditMtl for the main goods table and AddEditRsMtl for a
 * table named by the caller. A code that is not there yet adds a record and writes its new ID back
 * into the line; a code already there is updated without a second row. The tests read the stored
 * values back with plain SQL rather than trusting the line.
 */
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "stock/GoodsRecords.h"

namespace {

class GoodsRecordsTest : public StockDbTest {
protected:
    static clsMtl Line(const char* code, const char* name) {
        clsMtl m;
        m.Code = QString::fromLatin1(code);
        m.Name = QString::fromUtf8(name);
        m.Unit = QStringLiteral("本");
        m.SalePrice = M("39");
        m.CostPrice = M("23.4");
        m.GroupID = 5;
        m.AgioFlag = 0;
        return m;
    }
};

TEST_P(GoodsRecordsTest, ANewCodeAddsARecordWithTheNextId) {
    clsMtl first = Line("9787020024759", "围城");
    ASSERT_TRUE(mdlMtl::AddEditMtl(first));
    EXPECT_EQ(first.ID, 1);
    // Id 40 leaves a gap after 1. The next record gets the highest id plus one, 41, and not the
    // row count plus one, which would be 3.
    Goods(40, "9787020008735", "平凡的世界");
    clsMtl next = Line("9787544253994", "活着");
    ASSERT_TRUE(mdlMtl::AddEditMtl(next));
    EXPECT_EQ(next.ID, 41);
    EXPECT_EQ(Value("Select Name From v_Pub_CJB Where ID = 41").toString(), QStringLiteral("活着"));
    EXPECT_EQ(Value("Select GroupName From v_Pub_CJB Where ID = 41").toString(), QStringLiteral("小说"));
    EXPECT_DOUBLE_EQ(Value("Select CostPrice From Pub_CJB Where ID = 1").toDouble(), 23.4);
}

TEST_P(GoodsRecordsTest, AnExistingCodeIsUpdatedInPlace) {
    Goods(7, "9787020024759", "围城（旧）");
    clsMtl line = Line("9787020024759", "围城");
    line.ID = 7;
    ASSERT_TRUE(mdlMtl::AddEditMtl(line));
    EXPECT_EQ(Value("Select Count(*) From Pub_CJB").toInt(), 1);
    EXPECT_EQ(Value("Select Name From Pub_CJB Where ID = 7").toString(), QStringLiteral("围城"));
}

TEST_P(GoodsRecordsTest, AnotherGoodsTableTakesTheColumnsItHas) {
    // The table has no CostPrice, GroupID or AgioFlag, all of which Line fills in. The save has to
    // pass over them instead of failing.
    Exec("Create Table Cus_Goods (ID Long, CustomerID Long, Code Text(50), Name Text(100), Unit Text(20), "
         "SalePrice Double, Remark Text(100))");
    clsMtl line = Line("O'K-1", "笔");
    line.CustomerID = 3;
    line.Remark = QStringLiteral("样品");
    ASSERT_TRUE(mdlMtl::AddEditRsMtl(line, "Cus_Goods"));
    EXPECT_EQ(line.ID, 1);
    line.Name = QStringLiteral("钢笔");
    // The same line is saved again under a new name. The count stays 1, so the code with a quote
    // in it did not lead to a second row.
    ASSERT_TRUE(mdlMtl::AddEditRsMtl(line, "Cus_Goods"));
    EXPECT_EQ(Value("Select Count(*) From Cus_Goods").toInt(), 1);
    EXPECT_EQ(Value("Select Name From Cus_Goods Where Code = 'O''K-1'").toString(), QStringLiteral("钢笔"));
    EXPECT_EQ(Value("Select CustomerID From Cus_Goods").toInt(), 3);
    EXPECT_DOUBLE_EQ(Value("Select SalePrice From Cus_Goods").toDouble(), 39);
}

TEST_P(GoodsRecordsTest, AFailureIsReportedAndLogged) {
    ErrorLogFolder folder;
    clsMtl line = Line("A1", "笔");
    EXPECT_FALSE(mdlMtl::AddEditRsMtl(line, "No_Such_Table"));
    // A table name with a second statement behind it makes the save return false, and Pub_CJB is
    // still there afterwards.
    EXPECT_FALSE(mdlMtl::AddEditRsMtl(line, "Pub_CJB; Drop Table Pub_CJB"));
    EXPECT_TRUE(folder.ErrorLog().contains(QStringLiteral("clsMtl.AddEditRsMtl")));
    EXPECT_TRUE(db->TableExists("Pub_CJB"));
}

OSTREL_ON_EVERY_ENGINE(GoodsRecordsTest);

}  // namespace
