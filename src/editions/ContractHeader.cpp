/*
 * Recalculates contract rows in HTB after a save of the contract itself or of its project,
 * settlements, plan items, costs or products, and keeps the seal register HT_YZB in step with seal
 * use. Saved tells what changed: s.owner is the contract for the dependent tables, while
 * ProjectSaved and ContractSaved work from s.record, the saved row itself. Two helpers are shared:
 * settlementFigures for the settled and unsettled sums, costFrom for cost and profit. Figures are
 * summed afresh from the tables, so repeating a call does not add an amount twice.
 */
#include "editions/ContractBranches.h"
#include "editions/ContractRecalc.h"
#include "editions/RecalcSteps.h"
#include "platform/db/SqlQuote.h"

#include <QStringList>

namespace Recalc {
namespace {

QString ofContract(int id) { return QStringLiteral(" Where ObjID=") + Sql::Num(id); }

// The settled sum and the latest settlement's state into the contract.
void settlementFigures(int contractId, double total, double approved) {
    // Only the newest settlement by JSDate supplies the state; without one, GCJSQK becomes an
    // empty text.
    const RecordsetPtr latest =
        First(QStringLiteral("Select GCJSQK From HT_YJS") + ofContract(contractId) + QStringLiteral(" Order By JSDate Desc"));
    const double settled = SumOf(QStringLiteral("HT_YJS"), contractId, QStringLiteral("JSMoney"));
    // The unsettled sum is the base amount less what is settled: a base of 1000 with settlements
    // of 300 and 100 gives SumJSMoney 400 and SumWJSMoney 600.
    UpdateRow(QStringLiteral("HTB"), contractId,
              QStringLiteral("SumJSMoney=") + Sql::Num(settled) + QStringLiteral(",SumWJSMoney=") +
                  Sql::Num(BaseAmount(total, approved) - settled) + QStringLiteral(",GCJSQK=") +
                  Sql::Text(latest ? Text(*latest, QStringLiteral("GCJSQK")) : QString()));
}

// A sum of the contract's rows as its SumCost, then its profit.
void costFrom(const Saved& s, const QString& amount) {
    // s.table is the table that was saved, so one helper serves HT_COST and HT_PRODUCT. SumCost is
    // replaced by the sum, not added to.
    UpdateRow(QStringLiteral("HTB"), s.owner, QStringLiteral("SumCost=") + Sql::Num(SumOf(s.table, s.owner, amount)));
    ContractProfit(s.owner);
}

}  // namespace

void ProjectSaved(const Saved& s) {
    const RecordsetPtr project = First(QStringLiteral("Select * From HT_XMB") + ById(s.record));
    const QString itsContracts = QStringLiteral(" Where XMID=") + Sql::Num(s.record);
    // A project that no longer exists leaves its contracts with an empty project name; their other
    // copied fields stay as they are.
    Exec(QStringLiteral("Update HTB Set XMName=") + Sql::Text(project ? Text(*project, QStringLiteral("Name")) : QString()) +
         itsContracts);
    if (project) {
        QStringList copied;
        // HTCust1 to HTCust5 and XMVal1 to XMVal5 bear the same names in HT_XMB and HTB, so one
        // name serves both to read and to write.
        for (int i = 1; i <= 5; ++i) {
            const QString text = QStringLiteral("HTCust%1").arg(i), number = QStringLiteral("XMVal%1").arg(i);
            copied << text + u'=' + Sql::Text(Text(*project, text)) << number + u'=' + Sql::Num(Number(*project, number));
        }
        Exec(QStringLiteral("Update HTB Set ") + copied.join(u',') + itsContracts);
    }
    ProjectTotals(s.record);
}

void SealUseSaved(const Saved& s) {
    // A list delete has no form: nothing says what became of the seal.
    if (s.WithoutFields()) return;
    const QString seal = QStringLiteral(" Where Code=") + Sql::Text(s.Field(QStringLiteral("YZCode")));
    // Any movement other than 出库 (taken out) puts the seal back to normal and clears its project
    // and department.
    if (s.Field(QStringLiteral("ZCIOType")) != QStringLiteral("出库")) {
        Exec(QStringLiteral("Update HT_YZB Set YZState='正常',ProjName='',DepartMent=''") + seal);
        return;
    }
    // A seal counts as lent only once the movement is completed.
    if (s.Field(QStringLiteral("JCState")) != QStringLiteral("已完成")) return;
    // A form lacking one of these fields changes nothing, so the register is not overwritten with
    // blanks.
    if (!s.HasField(QStringLiteral("JCDate")) || !s.HasField(QStringLiteral("LYMan")) || !s.HasField(QStringLiteral("projname")))
        return;
    Exec(QStringLiteral("Update HT_YZB Set DepartMent=") + Sql::Text(s.Field(QStringLiteral("DepartMent"))) +
         QStringLiteral(",JCDate=") + s.DateField(QStringLiteral("JCDate")) + QStringLiteral(",LYMan=") +
         Sql::Text(s.Field(QStringLiteral("LYMan"))) + QStringLiteral(",YZState='借出',ProjName=") +
         Sql::Text(s.Field(QStringLiteral("projname"))) + seal);
}

void ContractSaved(const Saved& s) {
    const RecordsetPtr contract = First(QStringLiteral("Select ParentID, TotalPrice, AuthMoney From HTB") + ById(s.record));
    // A contract that is gone counts as zero amounts and no parent, and the steps below still run.
    const double total = contract ? Number(*contract, QStringLiteral("TotalPrice")) : 0;
    const double approved = contract ? Number(*contract, QStringLiteral("AuthMoney")) : 0;
    const int parent = contract ? int(Number(*contract, QStringLiteral("ParentID"))) : 0;
    settlementFigures(s.record, total, approved);
    ContractProfit(s.record);
    // A parent the contract left may have no child any more.
    Exec(QStringLiteral("Update HTB Set HasChild=0 Where HasChild<>0 And Not Exists "
                        "(Select 1 From HTB C Where C.ParentID=HTB.ID)"));
    if (parent > 0) UpdateRow(QStringLiteral("HTB"), parent, QStringLiteral("HasChild=1"));
    ContractSums(QStringLiteral("HTB"), s.record);
}

void SettlementSaved(const Saved& s) {
    const RecordsetPtr contract = First(QStringLiteral("Select TotalPrice, AuthMoney From HTB") + ById(s.owner));
    settlementFigures(s.owner, contract ? Number(*contract, QStringLiteral("TotalPrice")) : 0,
                      contract ? Number(*contract, QStringLiteral("AuthMoney")) : 0);
}

void PlanItemSaved(const Saved& s) {
    // The amount and the item name come from the form; without it there is nothing to copy.
    if (s.WithoutFields()) return;
    // The planned amount goes to the contract's HT_SFB rows with the same item name; rows of other
    // items are left alone.
    Exec(QStringLiteral("Update HT_SFB Set YSMoney=") + Sql::Num(s.Number(QStringLiteral("YSMoney"))) + ofContract(s.owner) +
         QStringLiteral(" And SFKName=") + Sql::Text(s.Field(QStringLiteral("SFKName"))));
}

void CostSaved(const Saved& s) { costFrom(s, QStringLiteral("CBMoney")); }
void ProductSaved(const Saved& s) { costFrom(s, QStringLiteral("SumP")); }

}  // namespace Recalc
