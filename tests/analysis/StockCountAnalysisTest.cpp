// 商品库存统计 for a stock count on the demo shop: the book stock of each
// warehouse and goods is what its shelf holds at the moment of the count,
// today's sales included and later bills not, each line priced at its
// goods' cost.
#include "analysis/StockCountAnalysis.h"
#include "platform/db/SqlQuote.h"
#include "support/DemoShop.h"

#include <QDateTime>
#include <QMap>
#include <cmath>

namespace {

class StockCountAnalysisTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    // One bill of one line of 围城 in 门市库, dated when given.
    void Bill(int id, int orderType, int ioType, const QDateTime& when, const char* goods, double amount, int editFlag = 0) {
        const QString code = QStringLiteral("T%1").arg(id);
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, OutCK, InCK, BillDate) Values (%1, '%2', %3, "
                            "'门市库', '门市库', ")
                 .arg(id)
                 .arg(code)
                 .arg(orderType) +
             Sql::DateTime(when) + u')');
        // The bill window stores an empty type, colour and size where the
        // shipped lines have none.
        Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CLName, Unit, XHType, Color, SizeEx, CKName, IOType, "
                            "Amount, CostPrice, EditFlag) Values (%1, '%2', '%3', '围城', '本', '', '', '', '门市库', %4, %5, 39, %6)")
                 .arg(id)
                 .arg(code, QLatin1String(goods))
                 .arg(ioType)
                 .arg(amount)
                 .arg(editFlag));
    }
};

using Figures = QMap<QString, double>;  // "warehouse|goods" -> quantity, its lines added up

double Places4(const QVariant& v) { return std::round(v.toDouble() * 1e4) / 1e4; }

Figures Quantities(const RecordsetPtr& rs, const char* name, const char* quantity) {
    Figures out;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        out[rs->Value(QStringLiteral("CKName")).toString() + u'|' + rs->Value(QLatin1String(name)).toString()] +=
            Places4(rs->Value(QLatin1String(quantity)));
    return out;
}

const QString kWeiCheng = QStringLiteral("9787020024759");    // 围城: 37 on the shelf of 门市库, cost 23.4
const QString kDictionary = QStringLiteral("9787100151405");  // 牛津高阶: cost 101.4, 5 bought at 30 美元 (216 each)

TEST_P(StockCountAnalysisTest, CountsWhatTheShelvesHoldNowAtTheGoodsCost) {
    const QDateTime now = QDateTime::currentDateTime();
    // A till sale of 3 围城 a minute ago counts; a receipt dated an hour
    // from now, a deleted line and lines of no bill (an unknown number,
    // none at all) count nowhere.
    Bill(9001, 44, -1, now.addSecs(-60), "9787020024759", 3);
    Bill(9002, 31, 1, now.addSecs(3600), "9787020024759", 7);
    Bill(9003, 31, 1, now.addSecs(-60), "9787020024759", 9, -1);
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CLName, CKName, IOType, Amount, EditFlag) "
         "Values (9004, 'NOBILL', '9787020024759', '围城', '门市库', 1, 5, 0)");
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CLName, CKName, IOType, Amount, EditFlag) "
         "Values (9005, Null, '9787020024759', '围城', '门市库', 1, 4, 0)");

    RecordsetPtr rs;
    // The goods key of the stock count's command.
    ASSERT_TRUE(mdlRpt::AnlyPDCKCJB(true, rs, nullptr, {}, QStringLiteral("CLCode,Unit,CLName,XHType,Color,SizeEx "), 0, 0));
    const Figures counted = Quantities(rs, "CLCode", "QMAmount");
    int weiChengLines = 0;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        weiChengLines += rs->Value(QStringLiteral("CLCode")).toString() == kWeiCheng &&
                         rs->Value(QStringLiteral("CKName")).toString() == QStringLiteral("门市库");
    EXPECT_EQ(weiChengLines, 1);
    EXPECT_DOUBLE_EQ(counted.value(QStringLiteral("门市库|") + kWeiCheng), 37 - 3);

    // Every other book stands at the stock the shop keeps per warehouse,
    // which the demo's bills left and the additions above did not touch.
    const RecordsetPtr held = gDbAdo->OpenRecordset(QStringLiteral("Select CKName, CLCode, Amount From JXC_CKCJB Where Amount<>0"));
    ASSERT_TRUE(held);
    Figures shelves = Quantities(held, "CLCode", "Amount");
    shelves[QStringLiteral("门市库|") + kWeiCheng] -= 3;
    Figures countedNonZero;
    for (auto c = counted.cbegin(); c != counted.cend(); ++c)
        if (c.value() != 0) countedNonZero.insert(c.key(), c.value());
    EXPECT_GT(shelves.size(), 10);
    EXPECT_EQ(countedNonZero, shelves);

    // Each line at its goods' cost, not at a price one bill once paid.
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        if (rs->Value(QStringLiteral("CLCode")).toString() == kDictionary)
            EXPECT_DOUBLE_EQ(rs->Value(QStringLiteral("CostPrice")).toDouble(), 101.4);
        else if (rs->Value(QStringLiteral("CLCode")).toString() == kWeiCheng)
            EXPECT_DOUBLE_EQ(rs->Value(QStringLiteral("CostPrice")).toDouble(), 23.4);

    // A condition narrows it to one warehouse.
    ASSERT_TRUE(mdlRpt::AnlyPDCKCJB(true, rs, nullptr, QStringLiteral("CKName='门市库'"), QStringLiteral("CLCode"), 0, 0));
    Figures shop;
    for (auto f = counted.cbegin(); f != counted.cend(); ++f)
        if (f.key().startsWith(QStringLiteral("门市库|"))) shop.insert(f.key(), f.value());
    EXPECT_EQ(Quantities(rs, "CLCode", "QMAmount"), shop);
}

OSTREL_ON_EVERY_ENGINE(StockCountAnalysisTest);

}  // namespace
