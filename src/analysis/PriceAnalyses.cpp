#include "analysis/PriceAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "analysis/AnalysisPeriod.h"
#include "core/DbGlobals.h"
#include "grid/GridLoad.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "users/UserGlobals.h"

namespace mdlRpt {

namespace {

const QString kBalanceTable = QStringLiteral("Anly_CKCJB");

// The trade lines of one side: both views list the lines of every bill, so
// the side is the bill types of its receipts and issues with their returns.
// Each line carries BasePrice, its price in the base currency at the rate of
// its bill's currency (its own price where no bill needs converting).
QString PricedLines(const QString& view, const QString& types, bool converted) {
    return QStringLiteral(" From (Select V.*, V.Price") +
           (converted ? u'*' + BaseRate(QStringLiteral("V.MoneyType")) : QString()) +
           QStringLiteral(" As BasePrice From ") + view + QStringLiteral(" V) P Where OrderType In (") + types + u')';
}
const QString kPurchaseTypes = QStringLiteral("31,33,35,36");
const QString kSalesTypes = QStringLiteral("41,42,43,44");
QString PurchaseLines(bool converted = true) { return PricedLines(QStringLiteral("v_cjStock"), kPurchaseTypes, converted); }
QString SalesLines(bool converted = true) { return PricedLines(QStringLiteral("v_cjSale"), kSalesTypes, converted); }

// The goods key of the lines as named columns, a missing value as an empty
// text, so that the rows of two views meet on every key column.
QString KeyColumns(const GoodsKey& key) {
    QStringList parts;
    for (const QString& c : key.columns) parts << QStringLiteral("Coalesce(%1,'') As %1").arg(c);
    return parts.join(u',');
}

QString KeyMatch(const GoodsKey& key, const QString& a, const QString& b) {
    QStringList parts;
    for (const QString& c : key.columns) parts << a + u'.' + c + u'=' + b + u'.' + c;
    return parts.join(QStringLiteral(" And "));
}

std::optional<GoodsKey> KeyOf(const QString& keyList) {
    const bool colourSize = keyList.contains(QLatin1String("Color"), Qt::CaseInsensitive);
    const bool batch = keyList.contains(QLatin1String("PiHao"), Qt::CaseInsensitive);
    return GoodsKey::Parse(keyList, false, colourSize, batch);
}

}  // namespace

QStringList PriceViewNames() {
    const QString user = mdlSystem::UserWorkTag();
    return {QStringLiteral("t_cjP") + user, QStringLiteral("t_cjIO") + user, QStringLiteral("t_cjSum") + user};
}

bool AnlyIOPrice(int sense, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
                 const QString& keyList, const QString& condition) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyIOPrice"), QStringLiteral("正在进行商品计算分析"));
    const auto period = AnalysisPeriod::Parse(startDate, endDate);
    const auto key = KeyOf(keyList);
    if (!period) return run.Finish(QStringLiteral("日期无效：") + startDate + u' ' + endDate);
    if (!key) return run.Finish(QStringLiteral("分组字段无效：") + keyList);
    const QStringList views = PriceViewNames();
    const QString& summary = views[0];
    const QString& partners = views[1];
    const QString& result = views[2];
    // Views that an earlier run could not drop (the program ended in it) go first.
    for (const QString& v : {result, partners, summary})
        if (gDbAdo->ViewExists(v)) run.Exec(QStringLiteral("Drop View ") + v);

    const QString lines = (sense == 1 ? PurchaseLines() : SalesLines()) + QStringLiteral(" And IOType=") +
                          Sql::Num(sense == 1 ? 1 : -1) + QStringLiteral(" And ") + period->Within() +
                          LinesMeeting(QStringLiteral("P.ID"), condition);
    const QString keys = KeyColumns(*key);
    const QString groupKeys = key->Values();
    // Prices in the base currency at the bill's rate: a title bought abroad
    // compares with the same title bought at home.
    const QString price = QStringLiteral("BasePrice");
    run.Exec(QStringLiteral("Create View ") + summary + QStringLiteral(" As Select ") + keys + QStringLiteral(", IOType, Max(") +
             price + QStringLiteral(") As maxprice, Min(") + price + QStringLiteral(") As minprice, Avg(") + price +
             QStringLiteral(") As avgprice") + lines + QStringLiteral(" Group By ") + groupKeys + QStringLiteral(", IOType"));
    // One partner row per key and price: of several partners at one price
    // the first name stands for them.
    run.Exec(QStringLiteral("Create View ") + partners + QStringLiteral(" As Select ") + keys + QStringLiteral(", IOType, ") +
             price + QStringLiteral(" As Price, Min(Coalesce(Vender,'')) As Vender, Min(Coalesce(Customer,'')) As Customer") +
             lines + QStringLiteral(" Group By ") + groupKeys + QStringLiteral(", IOType, ") + price);
    run.Exec(QStringLiteral("Create View ") + result +
             QStringLiteral(" As Select C.*, A.Vender As MaxVender, A.Customer As MaxCustomer, B.Vender As MinVender, "
                            "B.Customer As MinCustomer From ") +
             summary + QStringLiteral(" C Left Join ") + partners + QStringLiteral(" A On ") + KeyMatch(*key, QStringLiteral("C"), QStringLiteral("A")) +
             QStringLiteral(" And C.IOType=A.IOType And C.maxprice=A.Price Left Join ") + partners +
             QStringLiteral(" B On ") + KeyMatch(*key, QStringLiteral("C"), QStringLiteral("B")) +
             QStringLiteral(" And C.IOType=B.IOType And C.minprice=B.Price"));
    RecordsetPtr found = run.Ok() ? run.Open(QStringLiteral("Select * From ") + result + QStringLiteral(" Order By ") +
                                              key->List())
                                  : nullptr;
    for (const QString& v : {result, partners, summary}) run.Exec(QStringLiteral("Drop View ") + v);
    // A failed run rolls back, its views with it.
    if (!run.Finish() || !found) return false;
    if (found->RecordCount() < 1) return true;
    rs = found;
    if (grid) mdlGridEx::LoadGridByRsEx(*grid, *rs, true, key->columns);
    return true;
}

bool AnlyIOStockBalance(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
                        bool colourSize, bool total, const QString& keyList, const QString& condition) {
    rs.reset();
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyIOStockBalance"), QStringLiteral("正在进行商品购销分析"));
    const auto period = AnalysisPeriod::Parse(startDate, endDate);
    const auto key = GoodsKey::Parse(keyList, false, colourSize,
                                     keyList.contains(QLatin1String("PiHao"), Qt::CaseInsensitive));
    if (!period) return run.Finish(QStringLiteral("日期无效：") + startDate + u' ' + endDate);
    if (!key) return run.Finish(QStringLiteral("分组字段无效：") + keyList);

    const QString table = run.EmptyWorkTable(kBalanceTable);
    // Both sides in one pass, grouped on the whole key (a title bought and
    // sold is one row), with the differences and the ratios where both
    // sides have figures; nothing bought or sold is 0, never an empty cell.
    const QString keys = KeyColumns(*key);
    const QString within = QStringLiteral(" And ") + period->Within() + LinesMeeting(QStringLiteral("P.ID"), condition);
    const QString zeros = QStringLiteral("QCCusVal1,QCCusVal2,QCCusVal3,BQAmountIn,BQAmountOut,BQSumPriceIn,BQSumPriceOut,"
                                         "BQCusValIn1,BQCusValIn2,BQCusValIn3,BQCusValOut1,BQCusValOut2,BQCusValOut3,BQCusVal3");
    const QString ratio = QStringLiteral("Case When QA<>0 And SV<>0 Then %1 Else 0 End");
    // Only the sales side is valued at its prices (the purchases at cost);
    // the sales view also lists the orders' lines.
    const bool converted = AnyOtherCurrency(run, period->start, period->end.addDays(1), kSalesTypes,
                                            {QStringLiteral("JXC_IOCK"), QStringLiteral("JXC_Order")});
    run.Exec(QStringLiteral("Insert Into ") + table + u'(' + key->List() +
             QStringLiteral(",QCAmount,QCSumPrice,QMAmount,QMSumPrice,BQAmount,BQSumPrice,BQCusVal1,BQCusVal2,") + zeros +
             QStringLiteral(") Select ") + key->List() + QStringLiteral(",QA,QV,SA,SV,SA-QA,SV-QV,") +
             ratio.arg(QStringLiteral("SA/QA")) + u',' + ratio.arg(QStringLiteral("(SV-QV)/SV")) +
             QStringLiteral(",0,0,0,0,0,0,0,0,0,0,0,0,0,0 From (Select ") + key->List() +
             QStringLiteral(",Coalesce(Sum(BoughtAmount),0) As QA,Coalesce(Sum(BoughtValue),0) As QV,"
                            "Coalesce(Abs(Sum(SoldAmount)),0) As SA,Coalesce(Abs(Sum(SoldValue)),0) As SV From (Select ") +
             keys + QStringLiteral(",Amount*IOType As BoughtAmount,Amount*CostPrice*IOType As BoughtValue,0 As SoldAmount,"
                                   "0 As SoldValue") +
             PurchaseLines() + within + QStringLiteral(" Union All Select ") + keys +
             QStringLiteral(",0,0,Amount*IOType,Amount*BasePrice*IOType") + SalesLines(converted) + within +
             QStringLiteral(") L Group By ") + key->List() + QStringLiteral(") G"));
    if (!run.Finish()) {
        if (grid) grid->SetRows(grid->FixedRows());
        return false;
    }
    rs = run.Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By ") + key->List());
    if (!rs) return false;
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, false, total, true, 0, 0, 0);
    return true;
}

}  // namespace mdlRpt
