#include "analysis/AnalysisCalls.h"

namespace mdlRpt {

namespace {
AnalysisProvider* gProvider = nullptr;
}

void SetAnalysisProvider(AnalysisProvider* provider) { gProvider = provider; }
AnalysisProvider* CurrentAnalysisProvider() { return gProvider; }

std::optional<QString> RunAnalysis(AnalysisCall& call) {
    return gProvider ? gProvider->Run(call) : std::nullopt;
}

void UpdateJHStateAll(const QString& planTable) {
    if (gProvider) gProvider->UpdateJHStateAll(planTable);
}

void CalcEquipTJ(int year, int month, const QString& condition) {
    if (gProvider) gProvider->CalcEquipTJ(year, month, condition);
}

}  // namespace mdlRpt
