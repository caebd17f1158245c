/*
 * Each report here sums money inside the database: it fills a work table of an AnalysisRun by SQL,
 * then reads that table back into rs and, if one is given, the grid. Statements run through the
 * AnalysisRun, and Finish is checked before the closing Select, so figures of a run that failed
 * are not shown. The two reports by date take their limits from one AnalysisPeriod: ToEnd bounds
 * the rows behind a closing balance, SumWithin picks the period's share of them.
 */
#include "analysis/MoneyAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "analysis/AnalysisPeriod.h"
#include "core/DbGlobals.h"
#include "core/Money.h"
#include "grid/GridLoad.h"
#include "lookups/UnitConversion.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

namespace mdlRpt {

namespace {

QString BadDates(const QString& startDate, const QString& endDate) {
    return QStringLiteral("日期无效：") + startDate + u' ' + endDate;
}

}  // namespace

// Uses the same PartyGroups as the narrowed pass of AnlyYSF, but over plain v_ysfb, without the
// party's whole figures as columns. The ageing in OpenBillAgeing.cpp builds its statements on this
// expression, so a change here moves that report too.
QString MoneyMovementsMeeting(const QString& condition) {
    return RowsMeeting(QStringLiteral("v_ysfb"), PartyGroups(QStringLiteral("Y")), condition);
}

bool AnlyBankIO(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
                const QString& condition) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyBankIO"), QStringLiteral("正在进行银计算分析"));
    const auto period = AnalysisPeriod::Parse(startDate, endDate);
    if (!period) return run.Finish(BadDates(startDate, endDate));
    const QString table = run.WorkTable(QStringLiteral("Anly_BankSumByPeriod"), false, {});
    run.Empty(table);
    // Every account, matched by name (under a condition only the accounts
    // its movements name); the opening is what the closing was before the
    // period's money came in and went out.
    const bool narrowed = !NormaliseCondition(condition).isEmpty();
    // With a closing of 500, 300 in and 100 out, the opening is 500-300+100=300. The Left Join
    // keeps an account without movements, and Coalesce turns its missing sums into 0; the Inner
    // Join drops it. Movements whose AccountName matches no Pub_Bank name appear in neither case.
    run.Exec(QStringLiteral("Insert Into ") + table +
             QStringLiteral(" (OrderNo,AccountName,BankAccount,QCMoney,BQMoneyIn,BQMoneyOut,QMMoney) "
                            "Select B.OrderNo,B.Name,B.BankAccount,"
                            "Coalesce(M.QMMoney,0)-Coalesce(M.BQMoneyIn,0)+Coalesce(M.BQMoneyOut,0),"
                            "Coalesce(M.BQMoneyIn,0),Coalesce(M.BQMoneyOut,0),Coalesce(M.QMMoney,0) "
                            "From Pub_Bank B ") +
             (narrowed ? QStringLiteral("Inner") : QStringLiteral("Left")) +
             QStringLiteral(" Join (Select AccountName,Sum(Coalesce(TotalPriceReal,0)) As QMMoney,") +
             period->SumWithin(QStringLiteral("TotalPriceIn")) + QStringLiteral(" As BQMoneyIn,") +
             period->SumWithin(QStringLiteral("TotalPriceOut")) + QStringLiteral(" As BQMoneyOut From ") +
             RowsMeeting(QStringLiteral("v_sfbUnion"), {}, condition) + QStringLiteral(" Where ") +
             period->ToEnd() + QStringLiteral(" Group By AccountName) M On M.AccountName=B.Name"));
    if (!run.Finish()) return false;
    RecordsetPtr result = run.Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By OrderNo,AccountName"));
    if (!result) return false;
    // Assigned only once the Select has succeeded, so the caller's recordset survives every
    // earlier return.
    rs = result;
    if (grid && rs->RecordCount() > 0) mdlGridEx::LoadGridByRsSum(*grid, *rs, false, true, true, 0, 0, 0);
    return true;
}

bool AnlyYSF(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
             const QString& condition) {
    // Unlike in AnlyBankIO, the caller's recordset is dropped first, even when there is no
    // connection.
    rs.reset();
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyYSF"), QStringLiteral("正在进行应收付款分析"));
    const auto period = AnalysisPeriod::Parse(startDate, endDate);
    if (!period) return run.Finish(BadDates(startDate, endDate));
    // Any kind other than 1 means vendors. AnlyIOMoneyType reads its kind the other way round:
    // there 1 is the vendor.
    const QString partner = kind == 1 ? QStringLiteral("Customer") : QStringLiteral("Vender");
    // Each partner's figures of the movements (a FROM expression) into a table.
    const auto figures = [&](const QString& table, const QString& movements) {
        run.Empty(table);
        // QMMoney sums everything up to the period's end, the other two only the period itself.
        // The test against '' leaves out Null partners as well, since a comparison with Null is
        // not true.
        run.Exec(QStringLiteral("Insert Into ") + table + u'(' + partner +
                 QStringLiteral(",QMMoney,BQMoney,BQSFMoney) Select ") + partner +
                 QStringLiteral(",Sum(Coalesce(TotalPriceIn,0)-Coalesce(TotalPriceOut,0)),") +
                 period->SumWithin(QStringLiteral("TotalPriceIn")) + u',' + period->SumWithin(QStringLiteral("TotalPriceOut")) +
                 QStringLiteral(" From ") + movements + QStringLiteral(" Where ") + partner + QStringLiteral("<>'' And ") +
                 period->ToEnd() + QStringLiteral(" Group By ") + partner);
        run.Exec(QStringLiteral("Update ") + table +
                 QStringLiteral(" Set BQMoney=Abs(BQMoney),BQSFMoney=Abs(BQSFMoney) Where Not BQSFMoney>0"));
        // Must come after the Abs update, because it reads the stored figures: 900 closing, 400
        // new and 250 settled give an opening of 900-400+250=750.
        run.Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set QCMoney=QMMoney-BQMoney+BQSFMoney"));
    };
    QString table = run.WorkTable(QStringLiteral("Anly_YSF"), false, {});
    figures(table, QStringLiteral("v_ysfb"));
    if (!NormaliseCondition(condition).isEmpty()) {
        // The condition keeps the movements it names: their party, its group,
        // the bill's maker, or the party's whole figures (QMMoney>=1000 keeps
        // every movement of a partner owing that much).
        const QString whole = table;
        // The second pass needs a table of its own: figures empties its target first, while its
        // movements still join the whole figures in the first table.
        table = run.WorkTable(QStringLiteral("Anly_YSF"), true, QStringLiteral("1"));
        // The condition is tested against the partner's whole figures, but the sums are then taken
        // from the kept movements alone. A partner owing 1200 passes QMMoney>=1000, yet shows 300
        // if the condition also names a maker whose bills come to 300.
        figures(table, RowsMeeting(QStringLiteral("(Select V.*, T.QCMoney, T.BQMoney, T.BQSFMoney, T.QMMoney From v_ysfb V "
                                                  "Left Join ") +
                                       whole + QStringLiteral(" T On T.") + partner + QStringLiteral("=V.") + partner +
                                       u')',
                                   PartyGroups(QStringLiteral("Y")), condition));
    }
    if (!run.Finish()) return false;
    rs = run.Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By ") + partner);
    if (!rs) {
        if (grid) grid->SetRows(grid->FixedRows());
        return false;
    }
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, false, true, true, 0, 0, 0);
    return true;
}

bool AnlyIOMoneyType(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& sourceSql) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyIOMoneyType"), {});
    const QString partner = kind == 1 ? QStringLiteral("Vender") : QStringLiteral("Customer");
    const QString table = run.WorkTable(QStringLiteral("Anly_IO_MoneyType"), false, {});
    run.Empty(table);
    const RecordsetPtr source = run.Ok() ? run.OpenReadOnly(sourceSql) : nullptr;
    if (!source) return run.Finish();
    // One list drives the reading, the insert's columns and the order of its values, which keeps
    // them aligned. The closing Select spells the sums out again, so a new one must be added there
    // too.
    static const QStringList sums = {QStringLiteral("SumAmount"), QStringLiteral("SumHK"), QStringLiteral("SumCessP"),
                                     QStringLiteral("SumPrice")};
    try {
        // A failed insert ends the loop through Ok, and the Finish below it then returns false.
        for (; run.Ok() && !source->IsEOF(); source->MoveNext()) {
            const QString currency = source->Value(QStringLiteral("MoneyType")).toString();
            QString base;
            // GetBaseUnitEx returns the factor and writes the base currency's name into base. At a
            // factor of 7, a SumPrice of 50 is stored as 350 under that name.
            const Money factor = Money::FromDouble(mdlJxc::GetBaseUnitEx(currency, base));
            QStringList values;
            for (const QString& s : sums) {
                const QVariant v = source->Value(s);
                // An empty sum stops the report instead of counting as 0; rs and the grid have not
                // been touched yet.
                if (v.isNull()) return run.Finish(QStringLiteral("金额为空：") + s + u' ' + currency);
                values << Money::FromDouble(v.toDouble()).Times(factor).ToText();
            }
            run.Exec(QStringLiteral("Insert Into ") + table + QStringLiteral(" (CorpCode,") + partner +
                     QStringLiteral(",MoneyType,") + sums.join(u',') + QStringLiteral(") Values (") +
                     Sql::Text(source->Value(QStringLiteral("CorpCode")).toString()) + u',' +
                     Sql::Text(source->Value(partner).toString()) + u',' + Sql::Text(base) + u',' + values.join(u',') +
                     u')');
        }
    } catch (const std::exception& e) {
        // A query without the columns of the report, or a sum beyond range.
        return run.Finish(QString::fromUtf8(e.what()));
    }
    if (!run.Finish()) return false;
    // Currencies sharing a base merge only here: 100 at factor 1 and 50 at factor 7 become one row
    // of 450 for the same corporation and partner.
    rs = run.Open(QStringLiteral("Select CorpCode,MoneyType,") + partner +
                  QStringLiteral(",Sum(SumAmount) As SumAmountEx,Sum(SumHK) As SumHKEx,Sum(SumCessP) As SumCessPEx,"
                                 "Sum(SumPrice) As SumPriceEx From ") +
                  table + QStringLiteral(" Group By CorpCode,MoneyType,") + partner +
                  QStringLiteral(" Order By CorpCode,MoneyType,") + partner);
    if (!rs) return false;
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, false, true, true, 0, 0, 0);
    return true;
}

}  // namespace mdlRpt
