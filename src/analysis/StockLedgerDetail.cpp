#include "analysis/StockLedgerDetail.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDate>
#include <QHash>

namespace mdlRpt {

namespace {

const QString kDetailTable = QStringLiteral("Anly_CJMX");
const QString kDetailBalanceColumns = QStringLiteral(",Amount,SumP,SumHK,SumPrice,CusVal1,CusVal2,CusVal3,OrderCaption,BillDate");

// The opening or closing balance of every key of the source as one row: its
// lines before the day summed, 0 for a key first moved after it.
QString Balance(const QString& key, const QString& caption, const QString& date, const QString& before,
                const QString& source, const QString& cond) {
    QStringList sums;
    for (const char* figure : {"Amount*IOType", "Amount*CostPrice*IOType", "Amount*OriginPrice*IOType", "SumP*IOType",
                               "Amount*CusVal1*IOType", "Amount*CusVal2*IOType", "Amount*CusVal3*IOType"})
        sums << QStringLiteral("Coalesce(Sum(Case When BillDate < ") + before + QStringLiteral(" Then ") +
                    QLatin1String(figure) + QStringLiteral(" Else 0 End),0)");
    return QStringLiteral("Select ") + key + u',' + sums.join(u',') + u',' + Sql::Text(caption) + u',' + date + source +
           QStringLiteral(" Where 1=1") + cond + QStringLiteral(" Group By ") + key;
}

// The columns of the stock view, read once per connection and set: the
// view is the same text at every run.
QStringList ViewColumns(AnalysisRun& run, const QString& source) {
    static QHash<QString, QStringList> known;
    DbLink& db = run.Db();
    const QString set = db.QtConnectionName() + u'|' + db.DataSource + u'|' + db.DatabaseName;
    if (const auto it = known.constFind(set); it != known.constEnd()) return *it;
    const RecordsetPtr view = run.Open(QStringLiteral("Select *") + source + QStringLiteral(" Where 1=-1"));
    if (!view) return {};
    return known.insert(set, view->FieldNames()).value();
}

}  // namespace

QString GetRptFieldList(const QString& fieldList, const QStringList& resultColumns, const QStringList& viewColumns) {
    static const QStringList optional = {
        QStringLiteral("empman"),  QStringLiteral("custom1"),     QStringLiteral("custom2"),      QStringLiteral("custom3"),
        QStringLiteral("ysfy"),    QStringLiteral("originprice"), QStringLiteral("pihao"),        QStringLiteral("pinpai"),
        QStringLiteral("fcode"),   QStringLiteral("poscode"),     QStringLiteral("custext4"),     QStringLiteral("custext5"),
        QStringLiteral("memos"),   QStringLiteral("remark"),      QStringLiteral("indepartment"), QStringLiteral("outdepartment")};
    const QString listed = fieldList.toLower();
    QString out;
    for (const QString& column : viewColumns) {
        const QString lower = column.toLower();
        if (!optional.contains(lower) || listed.contains(lower)) continue;
        if (resultColumns.contains(column, Qt::CaseInsensitive)) out += u',' + column;
    }
    return out;
}

std::optional<QString> AnlyCJBMX(RecordsetPtr& rs, const QString& startDate, const QString& endDate,
                                 const QString& keyList, const QString& condition, const LedgerDetailOptions& options) {
    rs.reset();
    if (!gDbAdo) return std::nullopt;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyCJBMX"), QStringLiteral("正在进行商品库存明细统计"));
    const QDate startDay = QDate::fromString(startDate.left(10), Qt::ISODate);
    const QDate endDay = QDate::fromString(endDate.left(10), Qt::ISODate);
    const auto key = GoodsKey::Parse(keyList, options.byWarehouse, options.colourSize, options.batch);
    if (!startDay.isValid() || !endDay.isValid()) {
        run.Finish(QStringLiteral("日期无效：") + startDate + u' ' + endDate);
        return std::nullopt;
    }
    if (!key) {
        run.Finish(QStringLiteral("分组字段无效：") + keyList);
        return std::nullopt;
    }
    const QString start = Sql::Date(startDay);
    const QString end = Sql::Date(endDay);
    // Bills carry their time of day: the period runs to the end of its last day.
    const QString afterEnd = Sql::Date(endDay.addDays(1));
    const QString cond = NormaliseCondition(condition);

    const QString result = run.EmptyWorkTable(kDetailTable);
    // The stock lines up to the end of the period only; every key of them
    // opens and closes, at 0 where it has no line before.
    const QString source = StockViewBefore(endDay.addDays(1));
    // The condition is the user's choice of goods: bound as keys, the two
    // inserts are planned once on a server (their dates stay in the text).
    run.ExecKeyed(QStringLiteral("Insert Into ") + result + u'(' + key->List() + kDetailBalanceColumns + QStringLiteral(") ") +
             Balance(key->List(), QStringLiteral("期初"), start, start, source, cond) + QStringLiteral(" Union All ") +
             Balance(key->List(), QStringLiteral("期末"), end, afterEnd, source, cond));

    QStringList movement = key->columns;
    movement.removeAll(QStringLiteral("CKName"));
    if (!movement.contains(QStringLiteral("Color"))) movement << QStringLiteral("Color") << QStringLiteral("SizeEx");
    QString fields = movement.join(u',');
    rs = run.Open(QStringLiteral("Select * From ") + result + QStringLiteral(" Where 1=-1"));
    if (rs) fields += GetRptFieldList(fields, rs->FieldNames(), ViewColumns(run, source));
    run.ExecKeyed(QStringLiteral("Insert Into ") + result +
             QStringLiteral(" (Customer,Vender,CorpName,BillCode,OrderType,OrderCaption,BillDate,CKName,") + fields +
             QStringLiteral(",BarCode,Amount,CusVal1,CusVal2,CusVal3,CusText1,CusText2,CusText3,CostPrice,Price,CJPrice,"
                            "SumP,SumPrice,SumHK) Select Customer,Vender,Customer & Vender,BillCode,OrderType,"
                            "OrderCaption,BillDate,CKName,") +
             fields +
             QStringLiteral(",BarCode,Amount*IOType,CusVal1*IOType,CusVal2*IOType,CusVal3*IOType,CusText1,CusText2,"
                            "CusText3,CostPrice,Price,CJPrice,Amount*CostPrice,SumP,Amount*OriginPrice") +
             source + QStringLiteral(" Where BillDate >= ") +
             start + QStringLiteral(" And BillDate < ") + afterEnd + cond);
    // A goods code with its opening and closing row only has not moved.
    if (options.hideWithoutMovement)
        run.Exec(QStringLiteral("Delete From ") + result + QStringLiteral(" Where CLCode In (Select CLCode From ") + result +
                 QStringLiteral(" Group By CLCode Having Count(*)=2)"));
    if (!run.Finish()) {
        rs.reset();
        return std::nullopt;
    }
    QString order = options.byWarehouse ? QStringLiteral("CKName,") : QString();
    order += QStringLiteral("CLCode,Unit,");
    if (options.colourSize) order += QStringLiteral("Color,SizeEx,");
    if (options.batch) order += QStringLiteral("PiHao,");
    // The opening row first and the closing row last, also beside movements
    // of the first and last day at their times of day.
    return QStringLiteral("Select * From ") + result + QStringLiteral(" Order By ") + order +
           QStringLiteral("Case When BillCode Is Not Null Then 1 When OrderCaption=") + Sql::Text(QStringLiteral("期初")) +
           QStringLiteral(" Then 0 Else 2 End,BillDate,OrderType,BillCode");
}

}  // namespace mdlRpt
