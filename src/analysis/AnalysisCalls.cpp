/*
 * Keeps one process-wide list of provider pointers and offers each call to them in order of
 * registration. A question stops at the first provider that answers, while a recomputation goes on
 * through the whole list.
 */
#include "analysis/AnalysisCalls.h"

#include <algorithm>

namespace mdlRpt {

namespace {
// Built on first use, so a provider added during static initialisation already finds the list
// ready.
std::vector<AnalysisProvider*>& chain() {
    static std::vector<AnalysisProvider*> providers;
    return providers;
}
}  // namespace

void AddAnalysisProvider(AnalysisProvider* provider) {
    if (provider && std::find(chain().begin(), chain().end(), provider) == chain().end()) chain().push_back(provider);
}

void RemoveAnalysisProvider(AnalysisProvider* provider) { std::erase(chain(), provider); }

void SetAnalysisProvider(AnalysisProvider* provider) {
    chain().clear();
    AddAnalysisProvider(provider);
}

// An empty string is still an answer and ends the search; only nullopt passes the call on.
std::optional<QString> RunAnalysis(AnalysisCall& call) {
    for (AnalysisProvider* provider : chain())
        if (auto query = provider->Run(call)) return query;
    return std::nullopt;
}

void UpdateJHStateAll(const QString& planTable) {
    for (AnalysisProvider* provider : chain()) provider->UpdateJHStateAll(planTable);
}

void CalcEquipTJ(int year, int month, const QString& condition) {
    for (AnalysisProvider* provider : chain()) provider->CalcEquipTJ(year, month, condition);
}

std::optional<QString> ConditionFieldList(const QString& procedure, const QString& field) {
    for (AnalysisProvider* provider : chain())
        if (auto sql = provider->FieldList(procedure, field)) return sql;
    return std::nullopt;
}

}  // namespace mdlRpt
