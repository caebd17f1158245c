/*
 * Checks the column pair and the day, then queries the view for services due and fills the grid. A
 * bad argument ends the run with a message before any query.
 */
#include "editions/AfterSalesDue.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "grid/GridLoad.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QDate>

namespace mdlRpt {

bool AnlyCrmWX(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& dateColumn, const QString& periodColumn,
               const QString& today, int days) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyCrmWX"), QStringLiteral("正在计算"));
    // The view keeps each kind's due date; only its two pairs of columns name one.
    QString due, period;
    // Only these literals reach the SQL; the caller's column names serve for comparison and the
    // message.
    if (dateColumn.compare(QLatin1String("BYDate1"), Qt::CaseInsensitive) == 0 &&
        periodColumn.compare(QLatin1String("BYPeriod1"), Qt::CaseInsensitive) == 0)
        due = QStringLiteral("DQDate1"), period = QStringLiteral("BYPeriod1");
    else if (dateColumn.compare(QLatin1String("BYDate2"), Qt::CaseInsensitive) == 0 &&
             periodColumn.compare(QLatin1String("BYPeriod2"), Qt::CaseInsensitive) == 0)
        due = QStringLiteral("DQDate2"), period = QStringLiteral("BYPeriod2");
    // Cuts off a time part, so "2024-05-01 08:30" counts as 2024-05-01.
    const QDate day = QDate::fromString(today.left(10), Qt::ISODate);
    if (due.isEmpty()) return run.Finish(QStringLiteral("服务日期列无效：") + dateColumn + u',' + periodColumn);
    if (!day.isValid()) return run.Finish(QStringLiteral("日期无效：") + today);
    if (!run.Finish()) return false;
    // A record without an interval has no service of the kind to fall due.
    rs = run.Open(QStringLiteral("Select * From (Select V.*, V.") + due +
                  QStringLiteral(" As DQDate From v_Crm_SaleSvc V) R Where ") + period + QStringLiteral(">0 And DQDate<") +
                  Sql::Date(day.addDays(days + 1)) + QStringLiteral(" Order By DQDate, ID"));
    // Clears old rows even when the query failed or found nothing.
    if (grid) grid->SetRows(grid->FixedRows());
    if (!rs) return false;
    if (grid && rs->RecordCount() > 0) mdlGridEx::LoadGridByRsSum(*grid, *rs, false, true, true, 0, 0, 0);
    return true;
}

}  // namespace mdlRpt
