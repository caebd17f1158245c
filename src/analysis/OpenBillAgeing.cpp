#include "analysis/OpenBillAgeing.h"

#include "analysis/AnalysisFrame.h"
#include "analysis/MoneyAnalyses.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/mdlFile.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlDialectDates.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace mdlRpt {

namespace {

// The day of a movement's date. SQLite hands the union's dates over as
// their stored text: read digit by digit, not through Qt's text reader,
// which asks the system for the local offset at every row.
QDate DayOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) return SqlDialect::ReadStoredDate(value.toString()).date();
    return value.toDate();
}

}  // namespace

int AgeColumn(int daysPastDue) {
    static constexpr std::array<int, 8> lastDays = {30, 39, 40, 90, 180, 270, 365, 731};
    for (size_t i = 0; i < lastDays.size(); ++i)
        if (daysPastDue <= lastDays[i]) return int(i) + 1;
    return 9;
}

bool AnlySFB(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QDate& today, const QString& condition) {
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
    // The money movements of the summary (应收/应付款汇总), so that the two
    // reports agree (under the same condition too): each bill's own balance
    // after what was paid on it, the openings, returns and receipts or
    // payments.
    // A server compares case-blind names by lowering both at every step of
    // its sort; lowered once per movement they sort the same way, in half
    // the time.
    const QString byPartner = gDbAdo->DbType == DbEngine::PostgreSQL
                                  ? QStringLiteral("Lower(Cast(") + partner + QStringLiteral(" As Text))")
                                  : partner;
    const QString sql = QStringLiteral("Select ") + partner +
                        QStringLiteral(" As Partner, BillDate, SFKTimeLimit, Coalesce(TotalPriceIn,0)-Coalesce(TotalPriceOut,0) "
                                       "As Net, BillCode From ") +
                        MoneyMovementsMeeting(condition) + QStringLiteral(" Where ") + partner +
                        QStringLiteral("<>'' Order By ") + byPartner + QStringLiteral(", BillDate");
    const RecordsetPtr bills = gDbAdo->OpenRecordset(sql);
    if (!bills) return fail(sql);
    if (bills->RecordCount() < 1 || !grid) return true;
    // What each receipt or payment wrote against which bill, at its rate.
    const QString written = QStringLiteral("Select D.BillCode, D.RelBillCode, D.BCSFMoney*") + BaseRate(QStringLiteral("S.MoneyType")) +
                            QStringLiteral(" From JXC_SFDetail D Inner Join JXC_SFB S On S.Code = D.BillCode "
                                           "Where S.FlagE > -1 And S.OrderType = ") +
                            (vendors ? QStringLiteral("71") : QStringLiteral("81"));
    const RecordsetPtr settlements = gDbAdo->OpenRecordset(written);
    if (!settlements) return fail(written);

    // Per partner, in the order met: each movement with its days past due
    // and what it leaves open (negative: what it settles).
    struct Movement {
        int days;
        Money open;
        size_t partner;  // its row
    };
    std::vector<Movement> moves;
    moves.reserve(size_t(bills->RecordCount()));
    QHash<QString, size_t> moveOf;  // bill number to its movement
    moveOf.reserve(bills->RecordCount());
    // The partners in the order met. The movements come partner by partner,
    // so a name is looked up only where it changes (names a case apart may
    // sort among each other).
    std::vector<QString> order;
    QHash<QString, size_t> rowOf;
    size_t current = 0;
    for (; !bills->IsEOF(); bills->MoveNext()) {
        const QString name = bills->Value(0).toString();
        const QDate date = DayOf(bills->Value(1));
        // A bill without a date has no due date: it counts as not yet due.
        const int days = date.isValid() ? int(date.addDays(bills->Value(2).toInt()).daysTo(today)) : 0;
        if (order.empty() || order[current] != name) {
            const auto known = rowOf.constFind(name);
            current = known != rowOf.constEnd() ? *known : order.size();
            if (known == rowOf.constEnd()) rowOf.insert(name, current), order.push_back(name);
        }
        moveOf.insert(bills->Value(4).toString(), moves.size());
        moves.push_back({days, Money::FromDouble(bills->Value(3).toDouble()), current});
    }
    // A receipt written against a bill of the same partner settles that bill.
    for (; !settlements->IsEOF(); settlements->MoveNext()) {
        const auto receipt = moveOf.constFind(settlements->Value(0).toString());
        const auto bill = moveOf.constFind(settlements->Value(1).toString());
        if (receipt == moveOf.constEnd() || bill == moveOf.constEnd() || *receipt == *bill ||
            moves[*receipt].partner != moves[*bill].partner)
            continue;
        const Money amount = Money::FromDouble(settlements->Value(2).toDouble());
        moves[*bill].open -= amount;
        moves[*receipt].open += amount;
    }
    // What was settled besides (returns, receipts written against no bill)
    // goes against the partner's oldest open amounts first; more than was
    // owed stays as a credit in the youngest column.
    struct Row {
        std::vector<Movement*> debts;
        Money credit;
    };
    std::vector<Row> rows(order.size());
    for (Movement& m : moves) {
        Row& row = rows[m.partner];
        if (m.open < Money()) row.credit -= m.open;
        else row.debts.push_back(&m);
    }
    std::vector<std::array<std::optional<Money>, 9>> sums(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        std::stable_sort(row.debts.begin(), row.debts.end(),
                         [](const Movement* a, const Movement* b) { return a->days > b->days; });
        for (Movement* d : row.debts) {
            const Money taken = std::min(d->open, row.credit);
            row.credit -= taken;
            std::optional<Money>& sum = sums[i][size_t(AgeColumn(d->days) - 1)];
            sum = sum.value_or(Money()) + (d->open - taken);
        }
        if (row.credit > Money()) sums[i][0] = sums[i][0].value_or(Money()) - row.credit;
    }

    grid->SetRows(grid->FixedRows());
    const int nameCol = grid->ColIndex(partner);
    std::array<int, 9> cols{};
    for (size_t i = 0; i < cols.size(); ++i) cols[i] = grid->ColIndex(QStringLiteral("Days%1").arg(i + 1));
    grid->SetRows(grid->FixedRows() + int(rows.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& row = sums[i];
        const int r = grid->FixedRows() + int(i);
        grid->SetTextMatrix(r, 0, QString::number(i + 1));
        if (nameCol >= 0) grid->SetTextMatrix(r, nameCol, order[i]);
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i] >= 0 && row[i]) GridCells::SetNumber(*grid, r, cols[i], row[i]->ToDouble());
    }
    return true;
}

}  // namespace mdlRpt
