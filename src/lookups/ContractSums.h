#pragma once
// A contract's execution, receipt and invoice sums, recomputed after rows of
// its payment tables changed. The contract module installs the computation;
// until it does, asking for it changes nothing.
#include <QString>
#include <functional>

namespace mdlControl {

// (table, record id) -> true when the sums were written.
using ContractSums = std::function<bool(const QString& table, int id)>;

// Installs the computation and returns the one it replaces.
ContractSums SetContractSums(ContractSums sums);

// The sums of the record of the table ("HTB": the contract id); true when
// nothing is installed.
bool UpdateJDFK(const QString& table, int id);

}  // namespace mdlControl
