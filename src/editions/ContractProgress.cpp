/*
 * Carries a saved progress report, completion approval or periodic settlement over to the record
 * that owns it. Each handler takes the owner and the saved record from Saved and derives the
 * owner's columns afresh from the stored rows, so edits and deletions need no separate arithmetic.
 * Progress goes on to ContractSums for the contract's sums, while a settlement first completes its
 * own row from the kCarried columns and then totals its header.
 */
#include "billstore/BillSteps.h"
#include "editions/ContractBranches.h"
#include "editions/ContractRecalc.h"
#include "editions/RecalcSteps.h"
#include "platform/db/SqlQuote.h"

#include <QStringList>

namespace Recalc {
namespace {

// A periodic settlement's columns: the period's own, carried forward from
// the header's earlier rows, and closing (carried forward plus own).
struct Carried {
    const char *own, *forward, *closing;
};
// The names go into the SQL as they are. The first entry yields "Sum(BQSumP) As SQSumP" for the
// query and "QMSumP=SQSumP+BQSumP" for the closing update.
constexpr Carried kCarried[] = {
    {"BQSumP", "SQSumP", "QMSumP"},    {"BQAmount", "SQAmount", "QMAmount"},    {"CQJE1", "SQSumP1", "QMSumP1"},
    {"CQAmount1", "SQAmount1", "QMAmount1"}, {"CQJE2", "SQSumP2", "QMSumP2"}, {"CQAmount2", "SQAmount2", "QMAmount2"},
    {"JCF", "SQJCF", "QMJCF"},          {"SYKK", "SQSYKK", "QMSYKK"},           {"SumJS", "SQSumJS", "QMSumJS"},
};

}  // namespace

void ProgressSaved(const Saved& s) {
    const QString table = BillStore::TableName(s.table);
    const QString ofContract = QStringLiteral(" Where ObjID=") + Sql::Num(s.owner);
    // The newest report by JDDate counts, not the one just saved: editing an older report leaves
    // the newer one's figures on the contract.
    const RecordsetPtr latest = First(QStringLiteral("Select * From ") + table + ofContract + QStringLiteral(" Order By JDDate Desc"));
    if (!latest) {
        // The last report deleted: the contract shows no progress (its completion date stays).
        UpdateRow(QStringLiteral("HTB"), s.owner,
                  QStringLiteral("PerExec=0,GCState='',JDMemo='',CurCont=0,CurExec=0,SumCont=0,KGDate=Null"));
        // The sums are taken again before leaving, or they would still count the deleted report.
        ContractSums(s.table, s.owner);
        return;
    }
    const QString state = Text(*latest, QStringLiteral("GCState"));
    UpdateRow(QStringLiteral("HTB"), s.owner,
              QStringLiteral("PerExec=") + Sql::Num(Number(*latest, QStringLiteral("PerExec"))) + QStringLiteral(",GCState=") +
                  Sql::Text(state) + QStringLiteral(",JDMemo=") + Sql::Text(Text(*latest, QStringLiteral("JDMemo"))));
    UpdateRow(QStringLiteral("HTB"), s.owner,
              QStringLiteral("CurCont=") + Sql::Num(Number(*latest, QStringLiteral("CurCont"))) + QStringLiteral(",CurExec=") +
                  Sql::Num(Number(*latest, QStringLiteral("CurExec"))) + QStringLiteral(",SumCont=") +
                  Sql::Num(Number(*latest, QStringLiteral("LJCont"))));
    // Only a latest report in this state writes WGDate; under another state the stored date is
    // left alone.
    if (state == QStringLiteral("竣工"))
        UpdateRow(QStringLiteral("HTB"), s.owner, QStringLiteral("WGDate=") + Sql::Value(latest->ValueOr(QStringLiteral("EDate"))));
    // Rows without a start date sort apart on each engine: they give none.
    const RecordsetPtr earliest = First(QStringLiteral("Select SDate, JDMemo From ") + table + ofContract +
                                        QStringLiteral(" And SDate Is Not Null Order By SDate"));
    if (!earliest) return;
    UpdateRow(QStringLiteral("HTB"), s.owner,
              QStringLiteral("KGDate=") + Sql::Value(earliest->ValueOr(QStringLiteral("SDate"))) + QStringLiteral(",JDMemo=") +
                  Sql::Text(Text(*earliest, QStringLiteral("JDMemo"))));
    ContractSums(s.table, s.owner);
}

void CompletionSaved(const Saved& s) {
    // Summing the constant 1 counts the approved rows. The state follows the count both ways: the
    // seventh approval sets it, and falling back to six clears it.
    const double approved = Sum(QStringLiteral("HT_XMJS"), QStringLiteral("1"),
                                QStringLiteral("AuthResult='通过' And ObjID=") + Sql::Num(s.owner));
    UpdateRow(QStringLiteral("HTB"), s.owner, approved >= 7 ? QStringLiteral("WGState='完工'") : QStringLiteral("WGState=''"));
}

// Fills the carried and closing columns of the saved settlement, then its header's price. With
// earlier BQSumP values of 100 and 50 and 30 in this row, SQSumP becomes 150 and QMSumP 180.
void PeriodSettlementSaved(const Saved& s) {
    QStringList sums, forward, closing;
    for (const Carried& c : kCarried) {
        const QString own = QLatin1String(c.own), carried = QLatin1String(c.forward);
        // The sum bears the name of the column it will fill, so one name serves both for reading
        // the result and for the assignment.
        sums << QStringLiteral("Sum(") + own + QStringLiteral(") As ") + carried;
        closing << QLatin1String(c.closing) + u'=' + carried + u'+' + own;
    }
    // Earlier means a smaller ID under the same header; the settlement's dates play no part.
    const RecordsetPtr earlier = First(QStringLiteral("Select ") + sums.join(u',') + QStringLiteral(" From v_HT_SBJS Where ObjID=") +
                                       Sql::Num(s.owner) + QStringLiteral(" And ID<") + Sql::Num(s.record));
    if (earlier) {
        for (const Carried& c : kCarried)
            forward << QLatin1String(c.forward) + u'=' + Sql::Num(Number(*earlier, QLatin1String(c.forward)));
        UpdateRow(QStringLiteral("HT_SBJS"), s.record, forward.join(u','));
    }
    // The database adds up the stored carried columns, so this must follow the update that writes
    // them.
    UpdateRow(QStringLiteral("HT_SBJS"), s.record, closing.join(u','));
    // The header takes the SumJS of its settlements, not this row's closing figure, which leaves
    // out settlements with a greater ID.
    UpdateRow(QStringLiteral("HT_SB"), s.owner,
              QStringLiteral("TotalPrice=") + Sql::Num(SumOf(QStringLiteral("HT_SBJS"), s.owner, QStringLiteral("SumJS"))));
}

}  // namespace Recalc
