/*
 * Brings a contract's HTB row up to date after a row of its paperwork was saved: approvals,
 * approver sheet, changes, archiving or documents. The functions read the stored rows of the
 * contract (s.owner) again instead of using the fields of the saved form, so the result depends on
 * what the tables hold at that moment. Each hands its SQL assignments to intoContract, which
 * writes them to the contract.
 */
#include "editions/RecalcSteps.h"
#include "editions/SummaryBranches.h"
#include "editions/SummaryRows.h"
#include "platform/db/SqlQuote.h"
#include "records/FieldRules.h"

#include <QStringList>

namespace Recalc {
namespace {

// An approval row approves a contract only when its layout is one of the
// contract's own: the same ids approve suppliers, customers and bills too.
bool approvesContract(const Recordset& approval) {
    // A DBID of zero or less names no layout, so such a row approves no contract.
    const int layout = int(Number(approval, QStringLiteral("DBID")));
    return layout > 0 && FieldRules::OwnerOfPick(layout, 0).table == QLatin1String("HTB");
}

// The assignments go into the statement as SQL text, so callers quote their values with Sql::Text
// or DateOf first.
void intoContract(int contractId, const QString& assignments) { UpdateRow(QStringLiteral("HTB"), contractId, assignments); }

}  // namespace

void ApprovalSaved(const Saved& s) {
    // Newest approval first; ID decides between rows of the same date.
    const RecordsetPtr rows = First(QStringLiteral("Select * From oa_auth Where ObjID=") + Sql::Num(s.owner) +
                                    QStringLiteral(" And AuthDate Is Not Null Order By AuthDate Desc, ID Desc"));
    for (; rows && !rows->IsEOF(); rows->MoveNext()) {
        if (!approvesContract(*rows)) continue;
        // The three values come from one row, so result and flow state belong together. If no row
        // approves a contract, HTB keeps what it has.
        intoContract(s.owner, QStringLiteral("AuthResult=") + Sql::Text(Text(*rows, QStringLiteral("AuthResult"))) +
                                  QStringLiteral(",FlowState=") + Sql::Text(Text(*rows, QStringLiteral("FlowState"))) +
                                  QStringLiteral(",FlowCurStep=") + Sql::Text(Text(*rows, QStringLiteral("FlowCurStep"))));
        return;
    }
}

void ApproversSaved(const Saved& s) {
    const RecordsetPtr sheet = First(QStringLiteral("Select * From HT_SCS Where ObjID=") + Sql::Num(s.owner) +
                                     QStringLiteral(" Order By ID"));
    if (!sheet) return;
    QStringList names;
    // Blank names keep their place: with only the first and third filled, the list reads A||C||||.
    for (int i = 1; i <= 7; ++i) names << Text(*sheet, QStringLiteral("EmpMan%1").arg(i));
    intoContract(s.owner, QStringLiteral("AuthManList=") + Sql::Text(names.join(u'|')));
}

void ChangeSaved(const Saved& s) {
    if (const RecordsetPtr change = Latest(QStringLiteral("HT_CBG"), s.owner, QStringLiteral("BGDate")))
        intoContract(s.owner, QStringLiteral("BGDate=") + DateOf(*change, QStringLiteral("BGDate")));
}

void ArchivingSaved(const Saved& s) {
    if (const RecordsetPtr archived = Latest(QStringLiteral("HT_GD"), s.owner, QStringLiteral("GDDate")))
        intoContract(s.owner, QStringLiteral("GDCode=") + Sql::Text(Text(*archived, QStringLiteral("GDCode"))) +
                                  QStringLiteral(",GDDate=") + DateOf(*archived, QStringLiteral("GDDate")));
}

void DocumentSaved(const Saved& s) {
    const RecordsetPtr documents = First(QStringLiteral("Select ZLCode From HT_ZLZW Where ObjID=") + Sql::Num(s.owner));
    if (!documents) return;
    // Sorted here: the engines place a null code apart, the list puts it first.
    QStringList codes;
    for (; !documents->IsEOF(); documents->MoveNext()) codes << Text(*documents, QStringLiteral("ZLCode"));
    // The order is that of text, so 10 comes before 9, and repeated codes stay in the list.
    codes.sort();
    intoContract(s.owner, QStringLiteral("ZLList=") + Sql::Text(codes.join(u',')));
}

}  // namespace Recalc
