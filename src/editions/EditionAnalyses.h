#pragma once
// The contract and customer-relations editions' computed reports in the
// report window's chain: the plans by month and by days, the after-sales
// services falling due.
#include "analysis/AnalysisCalls.h"

namespace mdlRpt {

class EditionAnalysisProvider : public AnalysisProvider {
public:
    std::optional<QString> Run(AnalysisCall& call) override;
};

// Adds the editions' analyses to the run's chain.
void RegisterEditionAnalyses();

}  // namespace mdlRpt
