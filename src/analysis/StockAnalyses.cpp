/*
 * Translates a call given as a procedure name with positional arguments into the typed analysis
 * functions. Run compares the name, picks the arguments by index, lets the analysis fill the
 * caller's recordset and grid, and shows a message when it fails. Names it does not handle itself
 * go to RunYearAnalysis, and an empty optional comes back if that declines too.
 */
#include "analysis/StockAnalyses.h"

#include "analysis/MoneyAnalyses.h"
#include "analysis/OpenBillAgeing.h"
#include "analysis/PriceAnalyses.h"
#include "analysis/StockLedger.h"
#include "analysis/StockLedgerDetail.h"
#include "analysis/YearAnalysisCalls.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

namespace mdlRpt {

namespace {

// An index past the end yields an empty value, which reads as empty text, 0 or false, so a short
// argument list switches options off instead of failing.
QVariant arg(const AnalysisCall& call, std::size_t i) { return i < call.args.size() ? call.args[i].value : QVariant(); }
QString text(const AnalysisCall& call, std::size_t i) { return arg(call, i).toString(); }
int number(const AnalysisCall& call, std::size_t i) { return arg(call, i).toInt(); }

// A run that kept nothing says so: an empty grid is no ledger of an empty shop.
void reportFailure(const QString& report) {
    Ui::MsgBox(report + QStringLiteral("统计失败，结果没有保存；原因已记入错误日志。"), Ui::Buttons::Ok, Ui::Icon::Warning);
}

}  // namespace

std::optional<QString> StockAnalysisProvider::Run(AnalysisCall& call) {
    RecordsetPtr unused;
    // The analyses need a recordset to write to; when the caller wants none, a local one takes the
    // rows and is dropped on return.
    RecordsetPtr& rs = call.result ? *call.result : unused;
    if (call.procedure == QLatin1String("AnlyIOPrice")) {
        if (!AnlyIOPrice(number(call, 0), rs, call.grid, text(call, 3), text(call, 4), text(call, 5), text(call, 6)))
            reportFailure(number(call, 0) == 1 ? QStringLiteral("进货价格分析") : QStringLiteral("销售价格分析"));
        // Empty text marks the call as handled, also after a failure, which the user has already
        // been told about.
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyIOStockBalance")) {
        // The condition sits before the key list in the call but comes last in the function, hence
        // index 7 before 4.
        if (!AnlyIOStockBalance(rs, call.grid, text(call, 2), text(call, 3), number(call, 5) != 0, number(call, 6) != 0,
                                text(call, 7), text(call, 4)))
            reportFailure(QStringLiteral("进销平衡"));
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyBankIO")) {
        if (!AnlyBankIO(rs, call.grid, text(call, 2), text(call, 3), text(call, 4))) reportFailure(QStringLiteral("银行账户"));
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyYSF")) {
        if (!AnlyYSF(number(call, 0), rs, call.grid, text(call, 3), text(call, 4), text(call, 5)))
            reportFailure(number(call, 0) == 1 ? QStringLiteral("应收款") : QStringLiteral("应付款"));
        return QString();
    }
    if (call.procedure == QLatin1String("AnlySFB")) {
        const QDate today = QDate::fromString(text(call, 5), Qt::ISODate);
        // A missing or unreadable date falls back to the current day; a valid one ages the bills
        // as of that date.
        if (!AnlySFB(number(call, 0), rs, call.grid, today.isValid() ? today : QDate::currentDate(), text(call, 6)))
            reportFailure(number(call, 0) == -1 ? QStringLiteral("应付账龄") : QStringLiteral("应收账龄"));
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyIOMoneyType")) {
        if (!AnlyIOMoneyType(number(call, 0), rs, call.grid, text(call, 3)))
            reportFailure(number(call, 0) == 1 ? QStringLiteral("供应商币种汇总") : QStringLiteral("客户币种汇总"));
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyCKCJB")) {
        LedgerOptions o;
        o.byWarehouse = arg(call, 0).toBool();
        o.subtotals = number(call, 7) != 0;
        o.total = number(call, 8) != 0;
        // This flag, hideZeroClosing and batch need exactly 1, while the subtotal, total and unit
        // flags accept any nonzero number: -1 turns on subtotals but not batch.
        o.colourSize = number(call, 9) == 1;
        o.unitMerge = number(call, 10) != 0;
        o.groupMode = number(call, 11);
        o.hideZeroClosing = number(call, 12) == 1;
        o.batch = number(call, 13) == 1;
        if (!AnlyCKCJB(rs, call.grid, text(call, 3), text(call, 4), text(call, 5), text(call, 6), o))
            reportFailure(QStringLiteral("库存汇总"));
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyCJBMX")) {
        LedgerDetailOptions o;
        o.byWarehouse = arg(call, 0).toBool();
        o.hideWithoutMovement = number(call, 7) == 1;
        // Here any positive number counts, so 2 turns on colour and size, unlike in the summary
        // above.
        o.colourSize = number(call, 8) > 0;
        o.batch = number(call, 9) > 0;
        const auto query = AnlyCJBMX(rs, text(call, 3), text(call, 4), text(call, 5), text(call, 6), o);
        if (!query) {
            // AnlyCJBMX is not given the grid, so its old rows are removed here; otherwise they
            // would pass for the failed run's result.
            if (call.grid) call.grid->SetRows(call.grid->FixedRows());
            reportFailure(QStringLiteral("库存明细"));
        }
        return query;
    }
    if (auto done = RunYearAnalysis(call)) return done;
    return std::nullopt;
}

void RegisterStockAnalyses() {
    // Static, so the address handed over stays valid after this function returns.
    static StockAnalysisProvider provider;
    AddAnalysisProvider(&provider);
}

}  // namespace mdlRpt
