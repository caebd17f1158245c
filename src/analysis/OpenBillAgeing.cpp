#include "analysis/OpenBillAgeing.h"

#include "analysis/AnalysisFrame.h"
#include "analysis/MoneyAnalyses.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "core/mdlFile.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlDialectDates.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <array>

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

// The column of the days past due, as AgeColumn gives it.
QString ageColumnSql(const QString& days) {
    QString sql = QStringLiteral("Case");
    for (size_t i = 0; i < kLastDays.size(); ++i)
        sql += QStringLiteral(" When %1<=%2 Then %3").arg(days).arg(kLastDays[i]).arg(i + 1);
    return sql + QStringLiteral(" Else 9 End");
}

// Names and bill numbers as they are spelled: a partner is one name, a
// receipt names its bill by its number letter for letter (and a server
// groups and sorts plain texts faster than case-blind ones).
QString exact(const QString& column) { return QStringLiteral("Cast(") + column + QStringLiteral(" As Text)"); }

// An amount in whole ten-thousandths, as Money keeps it: the sums and the
// settling below add them exactly (as floating-point numbers, which hold
// whole numbers exactly up to 2^53 and which a server sums fastest).
QString rawMoney(const QString& amount) { return QStringLiteral("CDbl(Round((") + amount + QStringLiteral(")*10000))"); }

}  // namespace

namespace {

// A partner's open amounts by column (none there: nothing) and what was
// settled beyond the bills (returns, receipts written against no bill).
struct PartnerSums {
    QString partner;
    std::array<std::optional<Money>, 9> debts;
    Money credit;
};

QString partnerColumn(bool vendors) { return vendors ? QStringLiteral("Vender") : QStringLiteral("Customer"); }

QString receiptType(bool vendors) { return vendors ? QStringLiteral("71") : QStringLiteral("81"); }

// The money movements of the summary (应收/应付款汇总), so that the two
// reports agree (under the same condition too), with their partner.
QString movementsFrom(bool vendors, const QString& condition) {
    return QStringLiteral(" From ") + MoneyMovementsMeeting(condition) + QStringLiteral(" Where ") + partnerColumn(vendors) +
           QStringLiteral("<>''");
}

// On a server the statement settles the bills and sums each partner's
// open amounts by column, so that a row per partner comes back, not every
// movement.
std::optional<std::vector<PartnerSums>> sumsOnServer(bool vendors, const QDate& today, const QString& condition,
                                                     QString& sql) {
    const QString partner = partnerColumn(vendors);
    // M: the movements, each with its days past due (a bill falls due its
    // payment term after its date; one without a date is not yet due) and
    // its own balance.
    const QString movements =
        QStringLiteral("Select ") + exact(partner) + QStringLiteral(" As P, ") + exact(QStringLiteral("BillCode")) +
        QStringLiteral(" As Code, Coalesce(DateDiff('d', BillDate, ") + Sql::Date(today) +
        QStringLiteral(") - Coalesce(SFKTimeLimit, 0), 0) As Days, ") +
        rawMoney(QStringLiteral("Coalesce(TotalPriceIn,0)-Coalesce(TotalPriceOut,0)")) + QStringLiteral(" As Net") +
        movementsFrom(vendors, condition);
    // S: what each receipt or payment wrote against which bill, at its rate,
    // with the partner it names; V: of it, what was written against a bill
    // of the same partner, looked up by partner and number. A receipt is a
    // movement of its partner unless the condition leaves it out.
    const QString written = QStringLiteral("Select ") + exact(QStringLiteral("S.") + partner) + QStringLiteral(" As P, ") +
                            exact(QStringLiteral("D.BillCode")) + QStringLiteral(" As R, ") +
                            exact(QStringLiteral("D.RelBillCode")) + QStringLiteral(" As B, Sum(") +
                            rawMoney(QStringLiteral("D.BCSFMoney*") + BaseRate(QStringLiteral("S.MoneyType"))) +
                            QStringLiteral(") As Amt From JXC_SFDetail D Inner Join JXC_SFB S On S.Code = D.BillCode "
                                           "Where S.FlagE > -1 And S.OrderType = ") +
                            receiptType(vendors) + QStringLiteral(" Group By 1, 2, 3");
    const QString settled =
        QStringLiteral("Select P, R, B, Amt From S Where R <> B And Exists (Select 1 From M Where M.P = S.P And M.Code = S.B)") +
        (NormaliseCondition(condition).isEmpty()
             ? QString()
             : QStringLiteral(" And Exists (Select 1 From M Where M.P = S.P And M.Code = S.R)"));
    // O: what each movement leaves open (negative: what it settles), the
    // bill less what was written against it, the receipt more.
    const QString open =
        QStringLiteral("Select M.P, ") + ageColumnSql(QStringLiteral("M.Days")) +
        QStringLiteral(" As Col, M.Net + Coalesce(A.Amt, 0) As Amt From M Left Join (Select P, Code, Sum(Amt) As Amt From "
                       "(Select P, B As Code, -Amt As Amt From V Union All Select P, R, Amt From V) X Group By P, Code) A "
                       "On A.P = M.P And A.Code = M.Code");
    QString sums;
    for (int c = 1; c <= 9; ++c) sums += QStringLiteral(", Sum(Case When Amt >= 0 And Col=%1 Then Amt End)").arg(c);
    sql = QStringLiteral("With M As (") + movements + QStringLiteral("), S As (") + written + QStringLiteral("), V As (") +
          settled + QStringLiteral(") Select P") + sums + QStringLiteral(", Sum(Case When Amt < 0 Then -Amt Else 0 End) From (") +
          open + QStringLiteral(") O Group By P Order By Lower(P), P");
    std::vector<PartnerSums> rows;
    const bool read = gDbAdo->ReadForward(sql, [&rows](const QSqlQuery& q) {
        PartnerSums row{q.value(0).toString(), {}, Money::FromRaw(qRound64(q.value(10).toDouble()))};
        for (int c = 0; c < 9; ++c)
            if (!q.value(c + 1).isNull()) row.debts[size_t(c)] = Money::FromRaw(qRound64(q.value(c + 1).toDouble()));
        rows.push_back(std::move(row));
    });
    if (!read) return std::nullopt;
    return rows;
}

// The day of a movement's date. SQLite hands the union's dates over as
// their stored text: read digit by digit, not through Qt's text reader,
// which asks the system for the local offset at every row.
QDate dayOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) return SqlDialect::ReadStoredDate(value.toString()).date();
    return value.toDate();
}

// On a file every movement is read, in the process as fast as the file
// sums them, and settled here: a row per movement costs no round trip.
std::optional<std::vector<PartnerSums>> sumsOfMovements(bool vendors, const QDate& today, const QString& condition,
                                                        QString& sql) {
    const QString partner = partnerColumn(vendors);
    sql = QStringLiteral("Select ") + partner +
          QStringLiteral(" As Partner, BillDate, SFKTimeLimit, Coalesce(TotalPriceIn,0)-Coalesce(TotalPriceOut,0) As Net, "
                         "BillCode") +
          movementsFrom(vendors, condition) + QStringLiteral(" Order By ") + partner + QStringLiteral(", BillDate");
    const RecordsetPtr bills = gDbAdo->OpenRecordset(sql);
    if (!bills) return std::nullopt;
    // What each receipt or payment wrote against which bill, at its rate.
    sql = QStringLiteral("Select D.BillCode, D.RelBillCode, D.BCSFMoney*") + BaseRate(QStringLiteral("S.MoneyType")) +
          QStringLiteral(" From JXC_SFDetail D Inner Join JXC_SFB S On S.Code = D.BillCode "
                         "Where S.FlagE > -1 And S.OrderType = ") +
          receiptType(vendors);
    const RecordsetPtr settlements = gDbAdo->OpenRecordset(sql);
    if (!settlements) return std::nullopt;
    // Each movement with its column and what it leaves open (negative: what
    // it settles), and its partner's row, the partners in the order met.
    // The movements come partner by partner, so a name is looked up only
    // where it changes (names a case apart may sort among each other).
    struct Movement {
        int column;
        Money open;
        size_t partner;
    };
    std::vector<Movement> moves;
    moves.reserve(size_t(bills->RecordCount()));
    QHash<QString, size_t> moveOf;  // bill number to its movement
    moveOf.reserve(bills->RecordCount());
    std::vector<PartnerSums> rows;
    QHash<QString, size_t> rowOf;
    size_t current = 0;
    for (; !bills->IsEOF(); bills->MoveNext()) {
        const QString name = bills->Value(0).toString();
        const QDate date = dayOf(bills->Value(1));
        const int days = date.isValid() ? int(date.addDays(bills->Value(2).toInt()).daysTo(today)) : 0;
        if (rows.empty() || rows[current].partner != name) {
            const auto known = rowOf.constFind(name);
            current = known != rowOf.constEnd() ? *known : rows.size();
            if (known == rowOf.constEnd()) rowOf.insert(name, current), rows.push_back({name, {}, Money()});
        }
        moveOf.insert(bills->Value(4).toString(), moves.size());
        moves.push_back({AgeColumn(days), Money::FromDouble(bills->Value(3).toDouble()), current});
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
    for (const Movement& m : moves) {
        PartnerSums& row = rows[m.partner];
        if (m.open < Money()) {
            row.credit -= m.open;
        } else {
            std::optional<Money>& debt = row.debts[size_t(m.column - 1)];
            debt = debt.value_or(Money()) + m.open;
        }
    }
    return rows;
}

}  // namespace

bool AnlySFB(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QDate& today, const QString& condition) {
    if (!gDbAdo) return false;
    Ui::ProgressScope progress(QStringLiteral("正在进行应收帐应付帐分析"));
    const QString shape = QStringLiteral("Select * From Anly_SFB");
    RecordsetPtr shown = gDbAdo->OpenRecordset(shape);
    QString sql = shape;
    const bool vendors = kind == -1;
    std::optional<std::vector<PartnerSums>> rows;
    if (shown)
        rows = gDbAdo->DbType == DbEngine::PostgreSQL ? sumsOnServer(vendors, today, condition, sql)
                                                      : sumsOfMovements(vendors, today, condition, sql);
    if (!rows) {
        mdlFile::WriteErrLog("mdlRpt", QStringLiteral("AnlySFB"), sql, gDbAdo->LastErrorText());
        return false;
    }
    rs = shown;
    if (rows->empty() || !grid) return true;
    // What was settled beyond the bills goes against the oldest open amounts
    // first; more than was owed stays as a credit in the youngest column, so
    // that the columns add up to the partner's closing balance.
    for (PartnerSums& row : *rows) {
        for (auto debt = row.debts.rbegin(); debt != row.debts.rend() && row.credit > Money(); ++debt) {
            if (!*debt) continue;
            const Money taken = std::min(**debt, row.credit);
            **debt -= taken;
            row.credit -= taken;
        }
        if (row.credit > Money()) row.debts[0] = row.debts[0].value_or(Money()) - row.credit;
    }
    const int nameCol = grid->ColIndex(partnerColumn(vendors));
    std::array<int, 9> cols{};
    for (size_t i = 0; i < cols.size(); ++i) cols[i] = grid->ColIndex(QStringLiteral("Days%1").arg(i + 1));
    grid->SetRows(grid->FixedRows());
    grid->SetRows(grid->FixedRows() + int(rows->size()));
    for (size_t i = 0; i < rows->size(); ++i) {
        const PartnerSums& row = (*rows)[i];
        const int r = grid->FixedRows() + int(i);
        grid->SetTextMatrix(r, 0, QString::number(i + 1));
        if (nameCol >= 0) grid->SetTextMatrix(r, nameCol, row.partner);
        for (size_t c = 0; c < cols.size(); ++c)
            if (cols[c] >= 0 && row.debts[c]) GridCells::SetNumber(*grid, r, cols[c], row.debts[c]->ToDouble());
    }
    return true;
}

}  // namespace mdlRpt
