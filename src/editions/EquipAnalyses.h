#pragma once
// The equipment edition's computed work for the report window: the month run
// of the good and use days of every piece of equipment, the states of the
// repair and inspection plans refreshed before their reports open, and the
// cost and income report (AnlySBTJ) and the asset registers (AnlyEquipIO).
#include "analysis/AnalysisCalls.h"

namespace Editions {

// Adds the month rows (Equip_TJD) that the equipment selected by the report
// panel's condition lacks for the month, with the month's default days, and
// rolls them up into their quarter and year rows; equipment that has its
// month row keeps it. One transaction: false (rolled back, logged, the
// reason in why) when a statement failed; a month outside 1 to 12 does
// nothing.
bool CalcEquipTJ(int year, int month, const QString& condition, QString* why = nullptr);

// Sets the state of every plan of the table that is not ended from the days
// between today and its next date, by the same rule as one plan's state:
// overdue 2, today 3, tomorrow 4, 2 to 30 days 5, later 6. A plan without a
// next date keeps its state, and so does a running-time plan, whose state
// follows its hours. One transaction, as above.
bool UpdateJHStateAll(const QString& planTable, QString* why = nullptr);

class EquipAnalysisProvider : public mdlRpt::AnalysisProvider {
public:
    std::optional<QString> Run(mdlRpt::AnalysisCall& call) override;
    void UpdateJHStateAll(const QString& planTable) override;
    void CalcEquipTJ(int year, int month, const QString& condition) override;
};

// Adds the equipment provider to the run's chain.
void RegisterEquipAnalyses();

}  // namespace Editions
