/*
 * Keeps the one installed computation of contract sums and passes requests on to it, with the
 * table name in upper case.
 */
#include "lookups/ContractSums.h"

#include <utility>

namespace mdlControl {
namespace {
// Built on first use, so it exists however early a computation is installed.
ContractSums& installedSums() {
    static ContractSums sums;
    return sums;
}
}  // namespace

ContractSums SetContractSums(ContractSums sums) { return std::exchange(installedSums(), std::move(sums)); }

bool UpdateJDFK(const QString& table, int id) {
    const ContractSums& sums = installedSums();
    return !sums || sums(table.toUpper(), id);
}

}  // namespace mdlControl
