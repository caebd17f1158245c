/*
 * Connects the report window's calls to the contract plan and after-sales analyses: Run matches
 * the procedure name, unpacks the positional arguments and starts the report.
 */
#include "editions/EditionAnalyses.h"

#include "editions/AfterSalesDue.h"
#include "editions/ContractPlans.h"

namespace mdlRpt {

namespace {

// A missing argument becomes an invalid QVariant, which converts to 0 or an empty text, so short
// argument lists are accepted.
QVariant arg(const AnalysisCall& call, std::size_t i) { return i < call.args.size() ? call.args[i].value : QVariant(); }

// The contract reports' ten arguments: grid type, project, the project's
// row, the result, the grid, begin, end, condition, subtotals, total.
ContractPlanRequest contractRequest(const AnalysisCall& call) {
    ContractPlanRequest r;
    r.gridType = arg(call, 0).toInt();
    r.project = arg(call, 1).toString();
    r.begin = arg(call, 5).toString();
    r.end = arg(call, 6).toString();
    r.condition = arg(call, 7).toString();
    r.subtotals = arg(call, 8).toInt() != 0;
    r.total = arg(call, 9).toInt() != 0;
    return r;
}

}  // namespace

// An empty text means the call was handled here; nullopt means the procedure is not one of these.
// A call without a result gets a local recordset to fill.
std::optional<QString> EditionAnalysisProvider::Run(AnalysisCall& call) {
    RecordsetPtr unused;
    RecordsetPtr& rs = call.result ? *call.result : unused;
    if (call.procedure == QLatin1String("AnlyHTSFByMonth")) {
        AnlyHTSFByMonth(contractRequest(call), call.printHead, rs, call.grid);
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyHTSFByDays")) {
        AnlyHTSFByDays(contractRequest(call), rs, call.grid);
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyCrmWX")) {
        AnlyCrmWX(rs, call.grid, arg(call, 2).toString(), arg(call, 3).toString(), arg(call, 4).toString(),
                  arg(call, 5).toInt());
        return QString();
    }
    return std::nullopt;
}

void RegisterEditionAnalyses() {
    // Static, because the provider is registered by its address and must outlive this function.
    static EditionAnalysisProvider provider;
    AddAnalysisProvider(&provider);
}

}  // namespace mdlRpt
