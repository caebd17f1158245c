// The registers of stock materials and fixed assets: the approved movements
// of a period by name and model, each with the balance after it, as a shop
// keeps them on paper: a stock material's balance per name and model, one
// running balance through all fixed assets.
#include "support/DemoShop.h"

#include "editions/AssetRegister.h"
#include "core/VbConvert.h"
#include "grid/GridStyle.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/TestRights.h"
#include "users/UserGlobals.h"

namespace {

using Editions::AnlyEquipIO;

class AssetRegisterTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        TestRights::Reset();
    }
    void TearDown() override {
        TestRights::Reset();
        gDbSys.reset();
        gDbAdo.reset();
    }
    // Each row as "name|in|out|balance quantity|balance value".
    static QStringList Rows(Recordset& rs) {
        QStringList out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const auto n = [&rs](const char* c) { return QString::number(rs.ValueOr(c).toDouble()); };
            out << rs.ValueOr("Name").toString() + u'|' + n("Amount1") + u'|' + n("Amount2") + u'|' + n("Amount3") + u'|' +
                       n("SumP3");
        }
        return out;
    }
    QStringList Register(const QString& kind, const QString& condition = {}, const QString& from = "2026-01-01",
                         const QString& to = "2026-12-31") {
        RecordsetPtr rs;
        EXPECT_TRUE(AnlyEquipIO(rs, nullptr, from + " 00:00:00", to + " 23:59:59", kind, condition, false, false));
        return rs ? Rows(*rs) : QStringList{"no result"};
    }
    // Stock materials: two kinds of carton of one name and model (by the
    // piece at 5 and by the pack at 50), tape without a model, one issue.
    void StockMaterials() {
        Exec("Insert Into EquipMent (ID, Code, Name, Spec, Unit, Price, Vender, BuyDate) Values (10, 'WZ01', '纸箱', '大号', '个', 5, '纸品厂', '2026-05-01')");
        Exec("Insert Into EquipMent (ID, Code, Name, Spec, Unit, Price) Values (11, 'WZ02', '纸箱', '大号', '包', 50)");
        Exec("Insert Into EquipMent (ID, Code, Name, Unit, Price) Values (12, 'WZ03', '胶带', '卷', 3)");
        Exec("Insert Into Equip_IOM (ID, Code, ZCIOType, IODate, EmpMan) Values (20, 'WZRK01', '入库', '2026-05-01', '王五')");
        Exec("Insert Into Equip_IOM (ID, Code, ZCIOType, IODate) Values (21, 'WZCK01', '直接领用', '2026-06-01')");
        const char* line = "Insert Into Equip_IOD (ID, PID, ObjID, AmountEx, Price, AuthStatus, EquipType, DepartMent) "
                           "Values (%1, %2, %3, %4, %5, '%6', '库存物资', '门市部')";
        const auto add = [&](int id, int bill, int asset, double amount, double price, const char* state = "办理审结") {
            Exec(QString(line).arg(id).arg(bill).arg(asset).arg(amount).arg(price).arg(state));
        };
        add(30, 20, 10, 10, 5);
        add(31, 20, 11, 2, 50);
        add(32, 20, 12, 4, 3);
        add(33, 21, 10, 3, 5);
        add(34, 21, 12, 1, 3);
        add(35, 21, 11, 1, 50, "未提交");  // never listed
    }
};

TEST_P(AssetRegisterTest, FixedAssetsRunOneBalanceThroughEveryRow) {
    // The demo's receipt (registers 2 at 3,200, scanners 3 at 280, the air
    // conditioner at 6,800) and the new counter's issue (a register and two
    // scanners); the reading corner's issue is not approved.
    const QStringList want{
        "收银机|2|0|2|6400",       // 2 × 3,200
        "收银机|0|1|1|3200",       // − 3,200
        "条码扫描枪|3|0|4|4040",   // + 3 × 280 = 840
        "条码扫描枪|0|2|2|3480",   // − 2 × 280 = 560
        "立式空调|1|0|3|10280",    // + 6,800
    };
    EXPECT_EQ(Register(Editions::kFixedAssets), want);
    // The memo of a row: bought, received by, supplied by.
    RecordsetPtr rs;
    ASSERT_TRUE(AnlyEquipIO(rs, nullptr, "2026-01-01", "2026-12-31", Editions::kFixedAssets, {}, false, false));
    ASSERT_TRUE(rs && !rs->IsEOF());
    EXPECT_EQ(rs->ValueOr("MemoF").toString(), "2026-03-02_张三_华星电子");
    // No movement in the period: nothing, and no stock material among them.
    EXPECT_EQ(Register(Editions::kFixedAssets, {}, "2025-01-01", "2025-12-31"), QStringList{});
    EXPECT_EQ(Register(Editions::kStockMaterials), QStringList{});
    // Both ends of the period count.
    EXPECT_EQ(Register(Editions::kFixedAssets, {}, "2026-03-02", "2026-11-20").size(), 5);
    EXPECT_EQ(Register(Editions::kFixedAssets, {}, "2026-03-03", "2026-11-19"), QStringList{});
}

TEST_P(AssetRegisterTest, StockMaterialsRestartTheirBalanceWithEveryNameAndModel) {
    StockMaterials();
    const QStringList want{
        "胶带|4|0|4|12",   // no model: the rows without a group name run on together
        "胶带|0|1|3|9",
        "纸箱|10|0|10|50",  // the carton starts afresh
        "纸箱|2|0|12|150",  // the pack of one name and model joins it
        "纸箱|0|3|9|135",
    };
    EXPECT_EQ(Register(Editions::kStockMaterials), want);
    // The condition, led by "and" in any case or not, keeps the same rows.
    for (const QString& condition : {QString("Name='纸箱'"), QString("and Name='纸箱'"), QString("  AND Name='纸箱' ")})
        EXPECT_EQ(Register(Editions::kStockMaterials, condition), want.mid(2)) << condition.toStdString();
}

TEST_P(AssetRegisterTest, TheGridGetsSubtotalsPerNameAndModelAndTheTotal) {
    Flex::FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 5117, true, 0);
    RecordsetPtr rs;
    ASSERT_TRUE(AnlyEquipIO(rs, &grid, "2026-01-01", "2026-12-31", Editions::kFixedAssets, {}, true, true));
    const auto cell = [&grid](int r, const char* key) { return grid.TextMatrix(r, grid.ColIndex(key)); };
    QStringList captions;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) captions << grid.TextMatrix(r, 1).left(3);
    EXPECT_EQ(captions.filter("小计").size(), 3);
    const int last = grid.Rows() - 1;
    EXPECT_TRUE(grid.TextMatrix(last, 1).startsWith("合计"));
    // In: 6400 + 840 + 6800; out: 3200 + 560.
    EXPECT_EQ(Vb::Val(cell(last, "SumP1")), 14040);
    EXPECT_EQ(Vb::Val(cell(last, "SumP2")), 3760);
    EXPECT_EQ(Vb::Val(cell(last, "Amount1")), 6);
    EXPECT_EQ(Vb::Val(cell(last, "Amount2")), 3);
}

TEST_P(AssetRegisterTest, AUsersDepartmentsLimitTheRegister) {
    // Allowed only 采购部 (3): the shop floor's movements are not his.
    Exec("Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (5, 130059, '|3|', 0, 5)");
    EXPECT_EQ(Register(Editions::kFixedAssets), QStringList{});
    Exec("Update Sys_Permission Set PermString='|2|' Where UserID=5 And RoleID=130059");
    EXPECT_EQ(Register(Editions::kFixedAssets).size(), 5);
}

OSTREL_ON_EVERY_ENGINE(AssetRegisterTest);

}  // namespace
