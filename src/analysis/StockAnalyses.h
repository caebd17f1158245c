#pragma once
// The stock analyses as the report window's computed reports: the provider
// that runs the stock ledger summary and detail for their report types.
#include "analysis/AnalysisCalls.h"

namespace mdlRpt {

class StockAnalysisProvider : public AnalysisProvider {
public:
    std::optional<QString> Run(AnalysisCall& call) override;
};

// Adds the stock analyses to the run's chain.
void RegisterStockAnalyses();

}  // namespace mdlRpt
