#pragma once
// The recalculation after a row of a table was saved or deleted, by table:
// the member's account, the contract's sums, states and dates, and the rows
// of the other editions that their modules fill in later (until then their
// tables are known and nothing is written). Every branch runs inside the
// caller's transaction: a refused statement undoes the save.
#include <QString>
#include <QStringList>
#include <vector>

namespace Recalc {
struct Saved;
using Branch = void (*)(const Saved&);

struct AfterSaveRow {
    QStringList tables;  // upper case; one test for all of them
    Branch branch;       // nullptr: known, nothing to bring up to date yet
};

// The tables in the order they are tested.
const std::vector<AfterSaveRow>& AfterSaveRows();

// Registers every row's tables with mdlControl::RegisterAfterSave and the
// contract sums' hooks (ContractRecalc.h).
void RegisterAfterSave();

}  // namespace Recalc
