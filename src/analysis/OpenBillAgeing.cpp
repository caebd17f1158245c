#include "analysis/OpenBillAgeing.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/mdlFile.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"

#include <QHash>
#include <array>

namespace mdlRpt {

int AgeColumn(int daysPastDue) {
    static constexpr std::array<int, 8> lastDays = {30, 39, 40, 90, 180, 270, 365, 731};
    for (size_t i = 0; i < lastDays.size(); ++i)
        if (daysPastDue <= lastDays[i]) return int(i) + 1;
    return 9;
}

bool AnlySFB(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QDate& today) {
    if (!gDbAdo) return false;
    Ui::ProgressScope progress(QStringLiteral("正在进行应收帐应付帐分析"));
    const auto fail = [](const QString& sql) {
        mdlFile::WriteErrLog("mdlRpt", QStringLiteral("AnlySFB"), sql, gDbAdo->LastErrorText());
        return false;
    };
    const QString shape = QStringLiteral("Select * From Anly_SFB");
    RecordsetPtr shown = gDbAdo->OpenRecordset(shape);
    if (!shown) return fail(shape);
    rs = shown;
    const bool vendors = kind == -1;
    const QString partner = vendors ? QStringLiteral("Vender") : QStringLiteral("Customer");
    const QString sql = QStringLiteral("Select ") + partner +
                        QStringLiteral(" As Partner, BillDate, SFKTimeLimit, Coalesce(TotalPrice,0)-Coalesce(YSFMoney,0) "
                                       "As WSFMoney From JXC_IOCK Where OrderType=") +
                        (vendors ? QStringLiteral("31") : QStringLiteral("41")) +
                        QStringLiteral(" And FlagE>-1 Order By ") + partner + QStringLiteral(", BillDate");
    const RecordsetPtr bills = gDbAdo->OpenRecordset(sql);
    if (!bills) return fail(sql);
    if (bills->RecordCount() < 1 || !grid) return true;

    // Per partner, in the order met, the sums of its columns.
    struct Row {
        std::array<std::optional<Money>, 9> sums;
    };
    std::vector<Row> rows;
    QHash<QString, size_t> rowOf;
    for (; !bills->IsEOF(); bills->MoveNext()) {
        const QString name = bills->Value(0).toString();
        const QDateTime date = bills->Value(1).toDateTime();
        // A bill without a date has no due date: it counts as not yet due.
        const int days = date.isValid() ? int(date.date().addDays(bills->Value(2).toInt()).daysTo(today)) : 0;
        auto found = rowOf.constFind(name);
        if (found == rowOf.constEnd()) {
            found = rowOf.insert(name, rows.size());
            rows.push_back({});
        }
        std::optional<Money>& sum = rows[*found].sums[size_t(AgeColumn(days) - 1)];
        sum = sum.value_or(Money()) + Money::FromDouble(bills->Value(3).toDouble());
    }

    grid->SetRows(grid->FixedRows());
    const int nameCol = grid->ColIndex(partner);
    std::array<int, 9> cols{};
    for (size_t i = 0; i < cols.size(); ++i) cols[i] = grid->ColIndex(QStringLiteral("Days%1").arg(i + 1));
    grid->SetRows(grid->FixedRows() + int(rows.size()));
    for (auto it = rowOf.cbegin(); it != rowOf.cend(); ++it) {
        const Row& row = rows[it.value()];
        const int r = grid->FixedRows() + int(it.value());
        grid->SetTextMatrix(r, 0, QString::number(it.value() + 1));
        if (nameCol >= 0) grid->SetTextMatrix(r, nameCol, it.key());
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i] >= 0 && row.sums[i]) GridCells::SetNumber(*grid, r, cols[i], row.sums[i]->ToDouble());
    }
    return true;
}

}  // namespace mdlRpt
