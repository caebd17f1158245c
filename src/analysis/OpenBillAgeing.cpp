#include "analysis/OpenBillAgeing.h"

#include "analysis/AnalysisFrame.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/mdlFile.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"

#include <algorithm>
#include <array>
#include <optional>

namespace mdlRpt {

namespace {

// The last day past due of each column but the oldest.
constexpr std::array<int, 8> kLastDays = {30, 39, 40, 90, 180, 270, 365, 731};

}  // namespace

int AgeColumn(int daysPastDue) {
    for (size_t i = 0; i < kLastDays.size(); ++i)
        if (daysPastDue <= kLastDays[i]) return int(i) + 1;
    return 9;
}

namespace {

// The ageing in one statement on the server: per partner the open amounts
// (what a movement of 应收/应付款汇总 left after what receipts or payments
// wrote against it) summed into the nine columns by days past due as of
// today, D1 … D9 empty where no amount is open, and Credit, what the
// partner's returns and unwritten receipts or payments settled besides.
QString AgeingStatement(bool vendors, const QDate& today) {
    const QString partner = vendors ? QStringLiteral("Vender") : QStringLiteral("Customer");
    // A bill falls due its payment term after its date; a movement without a
    // date has no due date and counts as not yet due.
    const QString movements =
        QStringLiteral("Select V.") + partner + QStringLiteral(" As Partner, V.BillCode, Coalesce(V.TotalPriceIn,0)-"
                                                              "Coalesce(V.TotalPriceOut,0) As Net, Coalesce(DateDiff('d', "
                                                              "V.BillDate, ") +
        Sql::Date(today) + QStringLiteral(")-Coalesce(V.SFKTimeLimit,0), 0) As Days From v_ysfb V Where V.") + partner +
        QStringLiteral("<>''");
    // What each receipt or payment wrote against a movement of its own
    // partner, at its rate: the bill's open amount falls by it and the
    // receipt's rises, one row each (Side).
    const QString written =
        QStringLiteral("Select D.BillCode As Receipt, D.RelBillCode As Bill, S.") + partner +
        QStringLiteral(" As Partner, D.BCSFMoney*") + BaseRate(QStringLiteral("S.MoneyType")) +
        QStringLiteral(" As Amount From JXC_SFDetail D Inner Join JXC_SFB S On S.Code = D.BillCode Where S.FlagE > -1 And "
                       "S.OrderType = ") +
        (vendors ? QStringLiteral("71") : QStringLiteral("81")) + QStringLiteral(" And S.") + partner +
        QStringLiteral("<>'' And D.RelBillCode <> D.BillCode");
    const QString settled =
        QStringLiteral("Select Case When X.Side = 1 Then W.Receipt Else W.Bill End As Code, W.Partner, Sum(X.Side*W.Amount) "
                       "As Delta From (") +
        written + QStringLiteral(") W Inner Join (Select BillCode, ") + partner + QStringLiteral(" As Partner From v_ysfb Where ") +
        partner +
        QStringLiteral("<>'') B On B.BillCode = W.Bill And B.Partner = W.Partner Cross Join (Select 1 As Side Union All "
                       "Select -1 As Side) X Group By Case When X.Side = 1 Then W.Receipt Else W.Bill End, W.Partner");
    // The column as AgeColumn gives it.
    QString column = QStringLiteral("Case");
    for (size_t i = 0; i < kLastDays.size(); ++i)
        column += QStringLiteral(" When M.Days <= %1 Then %2").arg(kLastDays[i]).arg(i + 1);
    column += QStringLiteral(" Else 9 End");
    QStringList columns;
    for (int c = 1; c <= 9; ++c)
        columns << QStringLiteral("Sum(Case When O.Col = %1 And O.Amount >= 0 Then O.Amount End) As D%1").arg(c);
    return QStringLiteral("Select O.Partner, ") + columns.join(u',') +
           QStringLiteral(", Sum(Case When O.Amount < 0 Then -O.Amount Else 0 End) As Credit From (Select M.Partner, ") + column +
           QStringLiteral(" As Col, Round(M.Net+Coalesce(A.Delta,0), 4) As Amount From (") + movements +
           QStringLiteral(") M Left Join (") + settled +
           QStringLiteral(") A On A.Code = M.BillCode And A.Partner = M.Partner) O Group By O.Partner Order By O.Partner");
}

}  // namespace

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
    const QString sql = AgeingStatement(vendors, today);
    const RecordsetPtr ages = gDbAdo->OpenRecordset(sql);
    if (!ages) return fail(sql);
    if (ages->RecordCount() < 1 || !grid) return true;

    grid->SetRows(grid->FixedRows());
    const int nameCol = grid->ColIndex(vendors ? QStringLiteral("Vender") : QStringLiteral("Customer"));
    std::array<int, 9> cols{};
    for (size_t i = 0; i < cols.size(); ++i) cols[i] = grid->ColIndex(QStringLiteral("Days%1").arg(i + 1));
    const int count = ages->RecordCount();
    grid->SetRows(grid->FixedRows() + count);
    for (int i = 0; i < count; ++i) {
        std::array<std::optional<Money>, 9> open;
        for (size_t c = 0; c < open.size(); ++c)
            if (const QVariant v = ages->At(i, int(c) + 1); !v.isNull()) open[c] = Money::FromDouble(v.toDouble());
        // What was settled besides goes against the oldest open amounts
        // first; more than was owed stays as a credit in the youngest column.
        Money credit = Money::FromDouble(ages->At(i, 10).toDouble());
        for (size_t c = open.size(); c-- > 0;) {
            if (!open[c]) continue;
            const Money taken = std::min(*open[c], credit);
            credit -= taken;
            *open[c] -= taken;
        }
        if (credit > Money()) open[0] = open[0].value_or(Money()) - credit;
        const int r = grid->FixedRows() + i;
        grid->SetTextMatrix(r, 0, QString::number(i + 1));
        if (nameCol >= 0) grid->SetTextMatrix(r, nameCol, ages->At(i, 0).toString());
        for (size_t c = 0; c < cols.size(); ++c)
            if (cols[c] >= 0 && open[c]) GridCells::SetNumber(*grid, r, cols[c], open[c]->ToDouble());
    }
    return true;
}

}  // namespace mdlRpt
