/*
 * Recomputes the received, paid and open amounts of one HTB row, then the paid, cost and profit
 * columns of its family's head row. ContractProfit reads the contract once, picks the base amount
 * and calls ownFigures before familyFigures. For a contract without a parent both write the same
 * row, so the family's SumFKMoneySQ and SumFKMoneySJ are the ones that stay. Later statements read
 * columns that earlier ones have stored, which fixes their order.
 */
#include "editions/ContractRecalc.h"

#include "editions/RecalcSteps.h"
#include "platform/db/SqlQuote.h"

namespace Recalc {
namespace {

// An assignment the database computes from the row, where the row qualifies.
void computed(int id, const QString& assignment, const QString& only = {}) {
    // ById supplies the Where, so a further restriction can follow with And; a row that fails it
    // keeps its stored value.
    Exec(QStringLiteral("Update HTB Set ") + assignment + ById(id) + (only.isEmpty() ? QString() : QStringLiteral(" And ") + only));
}

void ownFigures(int contractId, double base) {
    const double received = SumOf(QStringLiteral("HT_SKB"), contractId, QStringLiteral("SSMoney"));
    const QString executed = QStringLiteral(" And FlagE=1");
    const double paidFBF = SumOf(QStringLiteral("HT_FKB"), contractId, QStringLiteral("FKFBF"), executed);
    const double paidCLF = SumOf(QStringLiteral("HT_FKB"), contractId, QStringLiteral("FKCLF"), executed);
    const double asked = SumOf(QStringLiteral("HT_FKB"), contractId, QStringLiteral("FKMoneySQ"));
    const double paid = SumOf(QStringLiteral("HT_FKB"), contractId, QStringLiteral("FKMoneySJ"));
    // With a base of 800 and 300 received, 500 stays open; receipts above the base make SumWSMoney
    // negative.
    UpdateRow(QStringLiteral("HTB"), contractId,
              QStringLiteral("SumYSMoney=") + Sql::Num(received) + QStringLiteral(",SumWSMoney=") + Sql::Num(base - received));
    UpdateRow(QStringLiteral("HTB"), contractId,
              QStringLiteral("SumFKMoneySQ=") + Sql::Num(asked) + QStringLiteral(",SumFKMoneySJ=") + Sql::Num(paid));
    UpdateRow(QStringLiteral("HTB"), contractId,
              QStringLiteral("SumYFFBF=") + Sql::Num(paidFBF) + QStringLiteral(",SumYFCLF=") + Sql::Num(paidCLF));
    // SQL reads the right-hand sides from the row as it stood before the statement, so SumYFFBF
    // and SumYFCLF have to be stored by an update of their own first.
    computed(contractId, QStringLiteral("SumWFFBF=FBF-SumYFFBF,SumWFCLF=CLF-SumYFCLF"));
    computed(contractId, QStringLiteral("PerYFFBF=100*SumYFFBF/FBF"), QStringLiteral("FBF<>0"));
    computed(contractId, QStringLiteral("PerYFCLF=100*SumYFCLF/CLF"), QStringLiteral("CLF<>0"));
}

void familyFigures(int parent) {
    const RecordsetPtr family = First(
        QStringLiteral("Select Sum(FKFBF*FlagE) As SumFKFBF,Sum(FKCLF*FlagE) As SumFBCLF,Sum(FKMoneySQ) As SumFKMoneySQ "
                       "From v_HT_FKB Where HTParentID=") + Sql::Num(parent));
    // The query multiplies by FlagE, so a payment whose flag is 0 adds nothing to the paid sum,
    // while the asked sum takes it in.
    const double paid = family ? Number(*family, QStringLiteral("SumFKFBF")) + Number(*family, QStringLiteral("SumFBCLF")) : 0;
    const double asked = family ? Number(*family, QStringLiteral("SumFKMoneySQ")) : 0;
    UpdateRow(QStringLiteral("HTB"), parent,
              QStringLiteral("SumFKMoneySQ=") + Sql::Num(asked) + QStringLiteral(",SumFKMoneySJ=") + Sql::Num(paid));
    UpdateRow(QStringLiteral("HTB"), parent, QStringLiteral("SumYFMoney=") + Sql::Num(paid));
    computed(parent, QStringLiteral("SumWFMoney=TotalPrice-SumYFMoney"));
    // The TotalPrice result is written first and a positive AuthMoney replaces it: with 1000, 800
    // and 200 paid, SumWFMoney goes from 800 to 600 and, below, PerYF from 20 to 25.
    computed(parent, QStringLiteral("SumWFMoney=AuthMoney-SumYFMoney"), QStringLiteral("AuthMoney>0"));
    computed(parent, QStringLiteral("PerYF=100*SumFKMoneySJ/TotalPrice"), QStringLiteral("TotalPrice>0"));
    computed(parent, QStringLiteral("PerYF=100*SumFKMoneySJ/AuthMoney"), QStringLiteral("AuthMoney>0"));

    const double childCost = Sum(QStringLiteral("HTB"), QStringLiteral("TotalPrice"), QStringLiteral("ParentID=") + Sql::Num(parent));
    UpdateRow(QStringLiteral("HTB"), parent, QStringLiteral("SumCostReal=") + Sql::Num(childCost));
    computed(parent, QStringLiteral("LR=TotalPrice-SumCostReal"));
    computed(parent, QStringLiteral("LR=AuthMoney-SumCostReal"), QStringLiteral("AuthMoney>0"));
    // LR is final by now: with 1000, 800 and child costs of 500 it is 300, so LRL is first 30 and
    // then 37.5.
    computed(parent, QStringLiteral("LRL=100*LR/TotalPrice"), QStringLiteral("TotalPrice>0"));
    computed(parent, QStringLiteral("LRL=100*LR/AuthMoney"), QStringLiteral("AuthMoney>0"));
}

}  // namespace

void ContractProfit(int contractId) {
    // Without the row all three values are 0, and the contract then counts as the head of its own
    // family.
    const RecordsetPtr contract = First(QStringLiteral("Select ParentID, TotalPrice, AuthMoney From HTB") + ById(contractId));
    const int parentId = contract ? int(Number(*contract, QStringLiteral("ParentID"))) : 0;
    const double total = contract ? Number(*contract, QStringLiteral("TotalPrice")) : 0;
    const double approved = contract ? Number(*contract, QStringLiteral("AuthMoney")) : 0;
    // Any positive approved amount takes the contract amount's place here.
    ownFigures(contractId, approved > 0 ? approved : total);
    familyFigures(parentId > 0 ? parentId : contractId);
}

}  // namespace Recalc
