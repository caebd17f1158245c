/*
 * Runs the goods list commands of GoodsMaintenance and reads their effect back from the database:
 * copying a unit or names into bill lines, listing duplicate names, taking prices from a price row
 * and recounting stock. SetUp puts one goods on three bill lines, and Lines reads those lines back
 * after a synchronisation. Selected builds the goods grid that the commands work on, with a goods
 * object attached to each row. Replies to the questions must be queued in prompts before a command
 * is called.
 */
#include "GoodsDataDb.h"
#include "bills/MoneyLiteral.h"
#include "goodsdata/GoodsMaintenance.h"
#include "lookups/SysParms.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsRecords.h"
#include "stock/GoodsRowData.h"
#include "stock/ListedGoods.h"

namespace {

// The planted lines, the goods in the grids and the stock balances all refer to this one code; in
// the demo data it belongs to the goods with ID 1.
const QString kWeiCheng = QStringLiteral("9787020024759");

class GoodsMaintenanceTest : public GoodsDataTest {
protected:
    void SetUp() override {
        GoodsDataTest::SetUp();
        if (HasFatalFailure()) return;
        mdlSystem::InitSysParms();
        // 围城 on a purchase order and a receipt: in its unit, under an old name of it, in packs of ten.
        Exec(QStringLiteral("Insert Into JXC_OrderCJB (ID, BillCode, CLCode, CLName, Unit, Amount) Values "
                            "(900801, 'O801', '%1', '旧名', '册', 3)").arg(kWeiCheng));
        // The last of these lines counts 2 包, which is 20 本 at the ten per pack set in Goods.
        // Renaming its unit alone would turn 20 books into 2.
        for (const char* values : {"900802, 'R802', '%1', '旧名', '本', 5, 1", "900803, 'R803', '%1', '旧名', '包', 2, 1"})
            Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CLName, Unit, Amount, IOType) Values (") +
                 QString::fromUtf8(values).arg(kWeiCheng) + u')');
    }
    // A goods grid with the goods rows selected.
    static std::unique_ptr<Flex::FlexGrid> Selected(const std::vector<MtlPtr>& goods) {
        auto g = std::make_unique<Flex::FlexGrid>();
        g->SetCols(3);
        g->SetColKey(1, QStringLiteral("Code"));
        g->SetColKey(2, QStringLiteral("Name"));
        // One row more than there are goods, because row 0 is the heading; goods i sits in row i +
        // 1.
        g->SetRows(1 + int(goods.size()));
        g->SetSelectionMode(Flex::SelListBox);
        for (size_t i = 0; i < goods.size(); ++i) {
            mdlMtl::SetRowMtl(*g, int(i) + 1, goods[i]);
            g->SetIsSelected(int(i) + 1, true);
        }
        return g;
    }
    // Builds the goods in memory only. ID is left unset, so a test that writes to the goods' own
    // table row must fill it in.
    static MtlPtr Goods(const QString& code, const QString& name, const QString& unit) {
        auto m = std::make_shared<clsMtl>();
        m->Code = code;
        m->Name = name;
        m->Unit = unit;
        m->XHType = QStringLiteral("精装");
        m->SetFZUnit(QStringLiteral("包=10"));
        return m;
    }
    // Order lines come before receipt lines and each table is sorted by ID, so the result always
    // lists 900801, 900802, 900803. The ID range keeps the demo shop's own lines for this goods
    // out.
    QStringList Lines(const QString& columns) {
        QStringList out;
        for (const char* table : {"JXC_OrderCJB", "JXC_IOCKCJB"}) {
            const RecordsetPtr rs = gDbAdo->OpenRecordset(
                QStringLiteral("Select %1 From %2 Where CLCode='%3' And ID Between 900801 And 900803 Order By ID").arg(columns, QString::fromLatin1(table), kWeiCheng));
            for (; rs && !rs->IsEOF(); rs->MoveNext()) {
                QStringList cells;
                for (int f = 0; f < rs->FieldCount(); ++f) cells << rs->Value(f).toString();
                out << cells.join(u'|');
            }
        }
        return out;
    }
};

TEST_P(GoodsMaintenanceTest, TheUnitGoesOnlyIntoLinesThatCountInIt) {
    // The goods without a code stands first, to show that it is passed over and does not stop the
    // one after it.
    auto grid = Selected({Goods(QString(), QStringLiteral("无编码"), QStringLiteral("本")),
                          Goods(kWeiCheng, QStringLiteral("围城"), QStringLiteral("本"))});
    // Either confirmation cancelled changes nothing.
    for (int cancelAt : {0, 1}) {
        // The first round cancels at question one, the second answers OK and cancels at question
        // two. That makes three questions in all, so Asked()[2] below is the second confirmation.
        if (cancelAt == 1) prompts.ThenButton(Ui::Answer::Ok);
        prompts.ThenButton(Ui::Answer::Cancel);
        EXPECT_FALSE(GoodsMaintenance::UpdateMtlIO(*grid, GoodsMaintenance::SyncField::Unit, 1245));
    }
    EXPECT_EQ(prompts.Asked()[2].title, QStringLiteral("再次确认是否同步单位"));
    EXPECT_EQ(Lines(QStringLiteral("Unit, Amount")), (QStringList{"册|3", "本|5", "包|2"}));

    // Two confirmations and the closing message.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(GoodsMaintenance::UpdateMtlIO(*grid, GoodsMaintenance::SyncField::Unit, 1245));
    // 册 is no unit of this goods, so that line is taken to count in 本 and keeps its 3. 包 is a
    // known pack unit, so its line stays as it is and is counted in the closing message instead.
    EXPECT_EQ(Lines(QStringLiteral("Unit, Amount")), (QStringList{"本|3", "本|5", "包|2"}));
    const QString done = prompts.Asked().back().text;
    EXPECT_TRUE(done.startsWith(QStringLiteral("同步完成!"))) << done.toStdString();
    EXPECT_TRUE(done.contains(QStringLiteral("1条记录单位为包"))) << done.toStdString();
}

TEST_P(GoodsMaintenanceTest, TheNamesGoIntoEveryLineAfterOneQuestion) {
    auto grid = Selected({Goods(kWeiCheng, QStringLiteral("围城（新版）"), QStringLiteral("本"))});
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(GoodsMaintenance::UpdateMtlIO(*grid, GoodsMaintenance::SyncField::Names, 0));
    EXPECT_EQ(prompts.AskedTexts().value(1), QStringLiteral("同步完成!"));
    // Names and type do not depend on how a line counts, so the 册 and 包 lines get them too, and
    // their units stay.
    EXPECT_EQ(Lines(QStringLiteral("CLName, XHType, Unit")),
              (QStringList{"围城（新版）|精装|册", "围城（新版）|精装|本", "围城（新版）|精装|包"}));
}

TEST_P(GoodsMaintenanceTest, ARowWithoutGoodsFailsTheWholeSynchronisation) {
    auto grid = Selected({Goods(kWeiCheng, QStringLiteral("围城（新版）"), QStringLiteral("本")), nullptr});
    grid->SetIsSelected(2, true);
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(GoodsMaintenance::UpdateMtlIO(*grid, GoodsMaintenance::SyncField::Names, 0));
    EXPECT_EQ(prompts.AskedTexts().value(1), QStringLiteral("同步失败!"));
    // The valid goods is in the first row, yet its lines keep the old name as well: the run takes
    // effect as a whole or not at all.
    EXPECT_EQ(Lines(QStringLiteral("CLName")), (QStringList{"旧名", "旧名", "旧名"}));
}

TEST_P(GoodsMaintenanceTest, DuplicateNamesListEveryRowOfEachName) {
    Exec(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name, Unit) Values (901, 'WC-2', '围城', '本')"));
    Flex::FlexGrid grid;
    grid.SetCols(3);
    grid.SetColKey(1, QStringLiteral("Code"));
    grid.SetColKey(2, QStringLiteral("Name"));
    ASSERT_TRUE(GoodsMaintenance::LoadDuplicates(grid, *gDbAdo, QStringLiteral("Name"), QStringLiteral("v_Pub_CJB")));
    QStringList codes;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) codes << mdlMtl::ListedGoods(grid, r, gDbAdo.get(), false)->Code;
    // The order of rows within one name is not part of the check, so the codes are sorted before
    // comparing.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{kWeiCheng, "WC-2"}));
    // The field name must be a plain one; anything more is refused.
    EXPECT_FALSE(GoodsMaintenance::LoadDuplicates(grid, *gDbAdo, QStringLiteral("Name;Drop"), QStringLiteral("v_Pub_CJB")));
}

TEST_P(GoodsMaintenanceTest, DefaultPricesNeedAPriceRow) {
    auto goods = Goods(kWeiCheng, QStringLiteral("围城"), QStringLiteral("本"));
    goods->ID = 1;
    auto grid = Selected({goods});
    // The command works on the current row of the goods grid, which is set here in addition to the
    // selection.
    grid->SetRow(1);
    Flex::FlexGrid prices;
    prices.SetCols(3);
    prices.SetColKey(1, QStringLiteral("CostPrice"));
    prices.SetColKey(2, QStringLiteral("SalePrice"));
    // Only the heading is left, so there is no price row to take from; the call fails and the
    // price stays at 39.
    prices.SetRows(1);
    EXPECT_FALSE(GoodsMaintenance::TakeDefaultPrices(*grid, prices, *gDbAdo, QStringLiteral("Pub_CJB")));
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select SalePrice From Pub_CJB Where ID=1")).toDouble(), 39);
    prices.SetRows(2);
    prices.SetTextMatrix(1, 1, QStringLiteral("20.5"));
    prices.SetTextMatrix(1, 2, QStringLiteral("42"));
    prices.SetRow(1);
    EXPECT_TRUE(GoodsMaintenance::TakeDefaultPrices(*grid, prices, *gDbAdo, QStringLiteral("Pub_CJB")));
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select CostPrice From Pub_CJB Where ID=1")).toDouble(), 20.5);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select SalePrice From Pub_CJB Where ID=1")).toDouble(), 42);
    // The goods object attached to the grid row gets the new price too, so the list need not be
    // reloaded to match the table.
    EXPECT_EQ(goods->SalePrice, M("42"));
}

TEST_P(GoodsMaintenanceTest, TheRecountRefreshesTheCacheOfEachListedWarehouse) {
    const QString balance = QStringLiteral("Select Amount From JXC_CKCJB Where CKName='门市库' And CLCode='%1'").arg(kWeiCheng);
    // Read before the balances are overwritten, since this is the value the recount has to arrive
    // at again.
    const double before = gDbAdo->Scalar(balance).toDouble();
    // Spoils the balance in all warehouses, so that a recount reaching beyond the listed one would
    // be noticed.
    Exec(QStringLiteral("Update JXC_CKCJB Set Amount=999 Where CLCode='%1'").arg(kWeiCheng));
    Flex::FlexGrid stock;
    stock.SetCols(2);
    stock.SetColKey(1, QStringLiteral("CKName"));
    stock.SetRows(2);
    stock.SetTextMatrix(1, 1, QStringLiteral("门市库"));
    clsMtl goods = *Goods(kWeiCheng, QStringLiteral("围城"), QStringLiteral("本"));
    EXPECT_TRUE(GoodsMaintenance::RefreshListedStock(stock, goods));
    EXPECT_EQ(gDbAdo->Scalar(balance).toDouble(), before);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Amount From JXC_CKCJB Where CKName='总仓' And CLCode='%1'").arg(kWeiCheng))
                  .toDouble(),
              999);  // not listed, not touched
}

OSTREL_ON_EVERY_ENGINE(GoodsMaintenanceTest);

}  // namespace
