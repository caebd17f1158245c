/*
 * Rolls detail amounts up into their parent rows: contracts into their project, payment details
 * into their HT_GCB row. Both functions replace the stored totals with fresh sums, but they differ
 * when there is nothing to sum: the project gets zeros, while the payment totals stay as they
 * were.
 */
#include "editions/ContractRecalc.h"

#include "editions/RecalcSteps.h"
#include "platform/db/SqlQuote.h"

#include <QStringList>

namespace Recalc {

void ProjectTotals(int projectId) {
    const RecordsetPtr sums = First(
        QStringLiteral("Select Sum(SumExec) As SumExecEx, Sum(SumYSFMoney) As SumYSF, Sum(CurMonExec) As MonthExec, "
                       "Sum(CurMonYSF) As MonthYSF, Sum(CurYearYSF) As YearSJTZ, Sum(CurYearExec) As YearSJExec "
                       "From HTB Where XMID=") + Sql::Num(projectId));
    if (!sums) return;
    // The project holds its amounts in units of ten thousand: a sum of 250000 is stored as 25. A
    // Null sum becomes 0.
    const auto tenThousands = [&](const char* column) { return Sql::Num(Number(*sums, QLatin1String(column)) / 10000); };
    UpdateRow(QStringLiteral("HT_XMB"), projectId,
              QStringLiteral("SumExec=") + tenThousands("SumExecEx") + QStringLiteral(",MonthExec=") +
                  tenThousands("MonthExec") + QStringLiteral(",MonthYSF=") + tenThousands("MonthYSF") +
                  QStringLiteral(",YearSJExec=") + tenThousands("YearSJExec") + QStringLiteral(",YearSJTZ=") +
                  tenThousands("YearSJTZ") + QStringLiteral(",SumYSF=") + tenThousands("SumYSF"));
    // A plan figure of 0 leaves its share as it was.
    const QString where = ById(projectId);
    // Has to follow the update above, whose new YearSJExec it reads: 25 against a plan of 50 gives
    // 100*25/50 = 50.
    Exec(QStringLiteral("Update HT_XMB Set PerYearExec=100*YearSJExec/YearJHExec") + where + QStringLiteral(" And YearJHExec<>0"));
    Exec(QStringLiteral("Update HT_XMB Set PerYearTZ=100*YearSJTZ/YearJHTZ") + where + QStringLiteral(" And YearJHTZ<>0"));
}

void PaymentDetailTotals(int ownerId) {
    QStringList sums, assignments;
    for (int i = 1; i <= 10; ++i) sums << QStringLiteral("Sum(CusVal%1) As SumCusVal%1").arg(i);
    const RecordsetPtr rs =
        First(QStringLiteral("Select ") + sums.join(u',') + QStringLiteral(" From HT_FKMX Where ObjID=") + Sql::Num(ownerId));
    if (!rs) return;
    for (int i = 1; i <= 10; ++i) {
        const QVariant sum = rs->Value(QStringLiteral("SumCusVal%1").arg(i));
        // One Null sum ends the whole update, so the ten columns change together or not at all.
        if (sum.isNull()) return;
        assignments << QStringLiteral("CusVal%1=").arg(i) + Sql::Num(sum.toDouble());
    }
    UpdateRow(QStringLiteral("HT_GCB"), ownerId, assignments.join(u','));
}

}  // namespace Recalc
