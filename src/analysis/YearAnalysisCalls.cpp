/*
 * Picks a year analysis by the call's procedure name, hands it the call's grid, recordset and
 * positional arguments, and warns the user if it fails.
 */
#include "analysis/YearAnalysisCalls.h"

#include "analysis/MonthAnalyses.h"
#include "analysis/PeriodAnalyses.h"
#include "platform/ui/Prompt.h"

namespace mdlRpt {

namespace {

// An index past the last argument reads as an empty string, so a short call still runs.
QString textArg(const AnalysisCall& call, std::size_t i) { return i < call.args.size() ? call.args[i].value.toString() : QString(); }
// Missing or non-numeric text both give 0.
int numberArg(const AnalysisCall& call, std::size_t i) { return i < call.args.size() ? call.args[i].value.toInt() : 0; }

}  // namespace

std::optional<QString> RunYearAnalysis(AnalysisCall& call) {
    RecordsetPtr unused;
    // The analyses take a recordset by reference, so a call without one gets a local that ends
    // with this function.
    RecordsetPtr& rs = call.result ? *call.result : unused;
    const QString& p = call.procedure;
    bool ok = true;
    // Recordset and grid come from the call's own fields, so the indexes skip: AnlyIOAmountByMonth
    // reads number 0, then texts 3 to 5.
    if (p == QLatin1String("AnlyCKKCByMonth"))
        ok = AnlyCKKCByMonth(rs, call.grid, textArg(call, 2), textArg(call, 3), textArg(call, 4));
    else if (p == QLatin1String("AnlyCKKCJG")) ok = AnlyCKKCJG(rs, call.grid, textArg(call, 2), textArg(call, 3), textArg(call, 4));
    else if (p == QLatin1String("AnlyIOAmountByMonth"))
        ok = AnlyIOAmountByMonth(numberArg(call, 0), rs, call.grid, textArg(call, 3), textArg(call, 4), textArg(call, 5));
    else if (p == QLatin1String("AnlyIOAmountByPeriod"))
        ok = AnlyIOAmountByPeriod(numberArg(call, 0), call.period, rs, call.grid, textArg(call, 4), textArg(call, 5),
                                  textArg(call, 6));
    else if (p == QLatin1String("AnlySalesByMonthInYear"))
        ok = AnlySalesByMonthInYear(rs, call.grid, textArg(call, 3), textArg(call, 4));
    else return std::nullopt;
    // An empty or unchanged grid is no answer for the year.
    if (!ok)
        Ui::MsgBox(QStringLiteral("统计失败，结果没有保存；原因已记入错误日志。"), Ui::Buttons::Ok, Ui::Icon::Warning);
    // Returned after a failure too; nullopt is kept for names not matched above.
    return QString();
}

}  // namespace mdlRpt
