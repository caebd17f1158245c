#pragma once
// The edition's work after a record is saved, by table: the totals of the
// related tables (UpdateAfterSave) and the formula columns of a record
// (CalcGridFuncByID). The modules that own those tables register their
// actions; a table without one needs nothing. Both run inside the save's
// transaction, so an action that fails undoes the save.
// Also the layout formulas over the fields (ParseWhereTokens) and the
// project fields of a record form (LoadXmbFields).
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class ControlItems;
class Recordset;
namespace Flex { class FlexGrid; }

namespace mdlControl {

// False, with the reason, undoes the save.
using AfterSaveAction = std::function<bool(ControlItems& fields, int ownerId, int recordId, Flex::FlexGrid* grid,
                                           QString* error)>;
using GridFuncAction = std::function<bool(int recordId, int gridType, const QString& text, int flag, QString* error)>;

// Table names compare without regard to case; a later action replaces an
// earlier one of the same table; an empty action removes it.
void RegisterAfterSave(const QString& table, AfterSaveAction action);
void RegisterGridFunc(const QString& table, GridFuncAction action);

bool UpdateAfterSave(ControlItems& fields, const QString& table, int ownerId, int recordId, Flex::FlexGrid* grid,
                     QString* error = nullptr);
bool CalcGridFuncByID(const QString& table, int recordId, int gridType, const QString& text, int flag,
                      QString* error = nullptr);

// Applies the ";"-separated formulas "target = expression [where [field]='value']"
// over the numbers of the fields whose columns in rs are floating-point,
// currency or decimal: each result is added under its target's name and
// written into the target field when there is one. Answers the last result.
// With steps, each formula that is not blank is told there in order: a
// formula that cannot be evaluated (no "=", or an expression that falls
// back to 0) comes without a value.
struct FormulaStep {
    QString formula;  // as it stands in the list, trimmed
    QString target;   // lower case, as the formula writes it
    bool applies = true;  // false when its condition is not met
    std::optional<double> value;
    bool wroteField = false;
};
double ParseWhereTokens(ControlItems& fields, const Recordset& rs, const QString& formulaList,
                        std::vector<FormulaStep>* steps = nullptr);

// The HT_XMB record by id (by Name below 1) into xmname (its Name, the id as
// tag), HTCust1 to HTCust5 and XMVal1 to XMVal5; false when there is none.
bool LoadXmbFields(ControlItems& fields, const QString& name, int id);

}  // namespace mdlControl
