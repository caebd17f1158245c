#pragma once
// The report window's calls of the analyses of one year (by month, stock
// structure, period comparison, sales by month), their arguments in the
// order of the window's dispatch table.
#include "analysis/AnalysisCalls.h"

namespace mdlRpt {

// Runs the call when it names one of them: an empty query (they fill the
// grid themselves), after telling the user when the run failed; nothing for
// any other procedure.
std::optional<QString> RunYearAnalysis(AnalysisCall& call);

}  // namespace mdlRpt
