// 商品库存统计 on the demo shop: the book stock and its cost per warehouse and
// goods over the lines of the bills dated before today, the same figures as
// the sums over each line's bill looked up by itself.
#include "analysis/StockCountAnalysis.h"
#include "platform/db/SqlQuote.h"
#include "support/DemoShop.h"

#include <QDate>
#include <QMap>
#include <cmath>

namespace {

class StockCountAnalysisTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
};

using Figures = QMap<QString, std::pair<double, double>>;  // "warehouse|goods" -> quantity, cost

// To the 4 places the figures keep: sums in another order differ below that.
double Places4(const QVariant& v) { return std::round(v.toDouble() * 1e4) / 1e4; }

Figures Read(const RecordsetPtr& rs, const QStringList& columns) {
    Figures out;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        out.insert(rs->Value(columns[0]).toString() + u'|' + rs->Value(columns[1]).toString(),
                   {Places4(rs->Value(columns[2])), Places4(rs->Value(columns[3]))});
    return out;
}

Figures Read(const QString& sql) {
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    EXPECT_TRUE(rs) << sql.toStdString() << gDbAdo->LastErrorText().toStdString();
    return rs ? Read(rs, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}) : Figures();
}

const QStringList kAnalysed = {QStringLiteral("CKName"), QStringLiteral("CLCode"), QStringLiteral("QMAmount"),
                               QStringLiteral("QMSumPrice")};

TEST_P(StockCountAnalysisTest, CountsTheLinesOfBillsBeforeTodayPerWarehouseAndGoods) {
    const QString today = Sql::Text(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // A receipt dated today and a line of a missing bill count nowhere; a
    // deleted line neither.
    Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, InCK, BillDate) Values (9001, 'RK-TODAY', 31, '门市库', ") +
         today + u')');
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CKName, IOType, Amount, CostPrice, EditFlag) "
         "Values (9001, 'RK-TODAY', '9787020024759', '门市库', 1, 7, 20, 0)");
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CKName, IOType, Amount, CostPrice, EditFlag) "
         "Values (9002, 'NOBILL', '9787020024759', '门市库', 1, 5, 20, 0)");
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, CKName, IOType, Amount, CostPrice, EditFlag) "
         "Values (9003, 'RK20261202001', '9787020024759', '门市库', 1, 9, 20, -1)");

    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyPDCKCJB(true, rs, nullptr, {}, QStringLiteral("CLCode,CLName"), 0, 0));
    const Figures analysed = Read(rs, kAnalysed);
    const Figures expected = Read(
        QStringLiteral("Select L.CKName As a, L.CLCode As b, Sum(L.Amount*L.IOType) As c, Sum(L.Amount*L.CostPrice*L.IOType) As d From JXC_IOCKCJB L "
                       "Where L.EditFlag > -1 And (Select H.BillDate From JXC_IOCK H Where H.Code = L.BillCode) < ") +
        today + QStringLiteral(" Group By L.CKName, L.CLCode"));
    EXPECT_GT(expected.size(), 10);
    EXPECT_EQ(analysed, expected);

    // A condition narrows it to one warehouse.
    ASSERT_TRUE(mdlRpt::AnlyPDCKCJB(true, rs, nullptr, QStringLiteral("CKName='门市库'"), QStringLiteral("CLCode"), 0, 0));
    Figures shop;
    for (auto f = expected.cbegin(); f != expected.cend(); ++f)
        if (f.key().startsWith(QStringLiteral("门市库|"))) shop.insert(f.key(), f.value());
    EXPECT_EQ(Read(rs, kAnalysed), shop);
}

OSTREL_ON_EVERY_ENGINE(StockCountAnalysisTest);

}  // namespace
