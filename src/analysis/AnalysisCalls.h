#pragma once
// The computed reports' side of the report window: the window names an
// analysis procedure and hands it its arguments; the modules that compute
// (stock and trade analyses, the hotel, equipment, contract and customer
// relations editions) each add a provider to the run's chain, and the first
// that knows the procedure runs it. An edition without such reports adds
// none, and their report types then compute nothing.
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
namespace Flex { class FlexGrid; }

namespace mdlRpt {

// One argument of an analysis: a value, or one of the window's slots that
// the analysis reads or fills (the slots themselves are in the call).
struct AnalysisArg {
    enum class Kind { Value, Result, Grid, Period, Values, PrintHead };
    Kind kind = Kind::Value;
    QVariant value;
    bool operator==(const AnalysisArg&) const = default;
};

// The call of one analysis procedure with its arguments in order.
struct AnalysisCall {
    QString procedure;
    std::vector<AnalysisArg> args;
    RecordsetPtr* result = nullptr;                     // the window's result recordset
    Flex::FlexGrid* grid = nullptr;                     // the result grid
    QComboBox* period = nullptr;                        // the panel's period list
    std::shared_ptr<QVariantMap>* values = nullptr;     // values beside the result
    RecordsetPtr* printHead = nullptr;                  // the print header row
};

class AnalysisProvider {
public:
    virtual ~AnalysisProvider() = default;
    // Runs the procedure; nothing when the provider has no such analysis,
    // else the query the window is to open and page (empty when the
    // analysis filled the grid itself).
    virtual std::optional<QString> Run(AnalysisCall& call) = 0;
    // Recomputes the states of every plan of the table (the equipment
    // edition's maintenance and inspection plans); most providers keep none.
    virtual void UpdateJHStateAll(const QString& /*planTable*/) {}
    // Recomputes the good and use days of the selected equipment for a month.
    virtual void CalcEquipTJ(int /*year*/, int /*month*/, const QString& /*condition*/) {}
    // The entries of a condition field of the procedure's report, as a
    // statement of ID and Name limited to what the user may see; nothing
    // when the provider keeps no list of its own for the field.
    virtual std::optional<QString> FieldList(const QString& /*procedure*/, const QString& /*field*/) { return std::nullopt; }
};

// The chain of the run (empty by default; the callers keep the providers
// alive). Adding a provider twice keeps its first place.
void AddAnalysisProvider(AnalysisProvider* provider);
void RemoveAnalysisProvider(AnalysisProvider* provider);
// The chain made of this provider alone (empty for nullptr).
void SetAnalysisProvider(AnalysisProvider* provider);

// Through the chain: the first provider that knows the procedure runs it
// (nullopt when none does); the recomputations reach every provider.
std::optional<QString> RunAnalysis(AnalysisCall& call);
void UpdateJHStateAll(const QString& planTable);
void CalcEquipTJ(int year, int month, const QString& condition);
// The first provider's list of the field (FieldList), nothing when none keeps one.
std::optional<QString> ConditionFieldList(const QString& procedure, const QString& field);

}  // namespace mdlRpt
