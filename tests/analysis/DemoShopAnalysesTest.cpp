// The month, structure and period analyses on the demo shop against the
// figures a clerk adds up from its bills: each stock line of 2026 taken
// with its bill's date, type and currency, money turned into the base
// currency at the rate the shop keeps for the bill's currency.
#include "analysis/MoneyAnalyses.h"
#include "analysis/MonthAnalyses.h"
#include "analysis/OpenBillAgeing.h"
#include "analysis/PeriodAnalyses.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/DemoShop.h"

#include <QComboBox>
#include <QMap>
#include <QSet>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Names the same columns in the same order as kKeyColumns. The expected keys and those read from a
// result are joined from these four values, so the lists have to change together.
const QString kKeys = QStringLiteral("CLCode,Unit,CLName,XHType ");
const QStringList kKeyColumns = {QStringLiteral("CLCode"), QStringLiteral("Unit"), QStringLiteral("CLName"),
                                 QStringLiteral("XHType")};

// One stock line joined with its bill. The sign comes from the line's IOType, so quantities and
// money can be added up without looking at the direction again.
struct StockLine {
    QString key;
    QDate date;
    int orderType;
    double quantity;  // signed: into stock above 0
    double value;     // signed, in the base currency
    double cost;      // signed quantity at cost
    double tax;       // signed, in the base currency
    QString currency;
};

// "code|unit|name|type" -> column -> figure as text ("" for no figure).
using Table = QMap<QString, QMap<QString, QString>>;

// Rounds to four decimals and compares as text, so the noise of adding doubles disappears: 0.1 +
// 0.2 reads 0.3. QString::number writes six significant digits, so 12345.678 reads 12345.7 on both
// sides.
QString Figure(double v) { return QString::number(std::round(v * 1e4) / 1e4); }
// Null becomes an empty text and not 0, which keeps a month without movement apart from one whose
// movements cancel out.
QString Figure(const QVariant& v) { return v.isNull() ? QString() : Figure(v.toDouble()); }

class DemoShopAnalysesTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the database is used.
        if (HasFatalFailure()) return;
        QMap<QString, double> rates;
        const RecordsetPtr money = gDbAdo->OpenRecordset(QStringLiteral("Select Name, XS From Sys_MoneyTran"));
        ASSERT_TRUE(money);
        for (; !money->IsEOF(); money->MoveNext()) rates[money->Value(0).toString()] = money->Value(1).toDouble();
        const RecordsetPtr rows = gDbAdo->OpenRecordset(QStringLiteral(
            "Select L.CLCode, L.Unit, L.CLName, L.XHType, H.BillDate, H.OrderType, H.MoneyType, L.Amount, L.IOType, L.SumP, "
            "L.CostPrice, L.SumCess From JXC_IOCKCJB L Inner Join JXC_IOCK H On H.Code = L.BillCode Where L.EditFlag > -1"));
        ASSERT_TRUE(rows);
        for (; !rows->IsEOF(); rows->MoveNext()) {
            const QDate date = rows->Value(4).toDateTime().date();
            // The analyses below are called for 2026, so lines of other years must not enter the
            // expected figures.
            if (date.year() != 2026) continue;
            QStringList key;
            for (int c = 0; c < 4; ++c) key << rows->Value(c).toString();
            const QString currency = rows->Value(6).toString();
            // A currency without an entry in Sys_MoneyTran counts at rate 1. IOType is the sign:
            // an amount of 5 with -1 becomes a quantity of -5.
            const double rate = rates.value(currency, 1.0), io = rows->Value(8).toDouble();
            const double quantity = rows->Value(7).toDouble() * io;
            // Value and tax are multiplied by the bill's rate, but cost is not: it is the signed
            // quantity times CostPrice as stored.
            lines.push_back({key.join(u'|'), date, rows->Value(5).toInt(), quantity, rows->Value(9).toDouble() * io * rate,
                             quantity * rows->Value(10).toDouble(), rows->Value(11).toDouble() * io * rate, currency});
        }
        // With hardly any lines the expected tables would be nearly empty and the comparisons
        // would prove little.
        ASSERT_GT(lines.size(), 20u);
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    // The result's rows under the given columns.
    static Table Read(Recordset& rs, const QStringList& columns) {
        Table out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList key;
            for (const QString& k : kKeyColumns) key << rs.Value(k).toString();
            // Rows are gathered under their joined key. Should a result repeat a key, the later
            // row would overwrite the figures of the earlier one.
            QMap<QString, QString>& row = out[key.join(u'|')];
            for (const QString& c : columns) row[c] = Figure(rs.Value(c));
        }
        return out;
    }
    static QStringList MonthColumns() {
        QStringList out;
        for (int m = 1; m <= 12; ++m) out << QStringLiteral("Amount%1").arg(m) << QStringLiteral("Sum%1").arg(m);
        return out;
    }
    // Each month's quantity and value of the lines of the bill types, sales
    // (sense -1) counted as they leave stock.
    Table Months(const QSet<int>& types, int sense) const {
        // Thirteen places let the month number serve as the index, with place 0 unused. The
        // optional stays empty until a line falls into the month.
        QMap<QString, std::array<std::optional<std::pair<double, double>>, 13>> sums;
        for (const StockLine& l : lines) {
            if (!types.contains(l.orderType)) continue;
            auto& month = sums[l.key][size_t(l.date.month())];
            // The first line of a month starts from 0. For sales the sense of -1 turns the sign
            // round: a quantity of -3 leaving stock counts as 3 sold.
            month = std::pair{month.value_or(std::pair{0.0, 0.0}).first + sense * l.quantity,
                              month.value_or(std::pair{0.0, 0.0}).second + sense * l.value};
        }
        Table out;
        for (auto k = sums.cbegin(); k != sums.cend(); ++k) {
            double amount = 0, value = 0;
            for (int m = 1; m <= 12; ++m) {
                const auto& f = k.value()[size_t(m)];
                out[k.key()][QStringLiteral("Amount%1").arg(m)] = f ? Figure(f->first) : QString();
                out[k.key()][QStringLiteral("Sum%1").arg(m)] = f ? Figure(f->second) : QString();
                amount += f ? f->first : 0;
                value += f ? f->second : 0;
            }
            // The totals of the year are written for each key that has a line, even when they come
            // to 0, while a month without lines stays empty.
            out[k.key()][QStringLiteral("Amount")] = Figure(amount);
            out[k.key()][QStringLiteral("TotalPrice")] = Figure(value);
        }
        return out;
    }
    std::vector<StockLine> lines;
};

TEST_P(DemoShopAnalysesTest, MonthsAndStructureAddUpTheBillsOf2026) {
    // 月度库存: the stock at cost at the end of each month, from the key's
    // first movement of the year on.
    QMap<QString, std::array<std::optional<std::pair<double, double>>, 13>> moved;
    // First the movements of each month are added up at cost, over all bill types; the loop below
    // turns them into running stock.
    for (const StockLine& l : lines) {
        auto& month = moved[l.key][size_t(l.date.month())];
        month = std::pair{month.value_or(std::pair{0.0, 0.0}).first + l.quantity,
                          month.value_or(std::pair{0.0, 0.0}).second + l.cost};
    }
    Table stock;
    for (auto k = moved.cbegin(); k != moved.cend(); ++k) {
        // Stays empty until the key first moves and is then carried from month to month. With 10
        // in during March and 4 out during May, January and February are empty, March and April
        // show 10, and May to December show 6.
        std::optional<std::pair<double, double>> held;
        for (int m = 1; m <= 12; ++m) {
            if (const auto& f = k.value()[size_t(m)]) held = std::pair{held.value_or(std::pair{0.0, 0.0}).first + f->first,
                                                                       held.value_or(std::pair{0.0, 0.0}).second + f->second};
            stock[k.key()][QStringLiteral("Amount%1").arg(m)] = held ? Figure(held->first) : QString();
            stock[k.key()][QStringLiteral("Sum%1").arg(m)] = held ? Figure(held->second) : QString();
        }
    }
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyCKKCByMonth(rs, nullptr, QStringLiteral("2026"), kKeys));
    EXPECT_EQ(Read(*rs, MonthColumns()), stock);

    // 月度进货 and 月度销售, money in the base currency.
    const QStringList withTotals = MonthColumns() + QStringList{QStringLiteral("Amount"), QStringLiteral("TotalPrice")};
    ASSERT_TRUE(mdlRpt::AnlyIOAmountByMonth(1, rs, nullptr, QStringLiteral("2026"), kKeys));
    // Purchases and sales pick different bill types, and the sense given here matches the first
    // argument of the analysis, so both tables come out positive for ordinary movements.
    EXPECT_EQ(Read(*rs, withTotals), Months({31, 33, 35, 36}, 1));
    ASSERT_TRUE(mdlRpt::AnlyIOAmountByMonth(-1, rs, nullptr, QStringLiteral("2026"), kKeys));
    EXPECT_EQ(Read(*rs, withTotals), Months({41, 42, 44}, -1));

    // 库存结构: the year's net quantity, tax and value per key.
    Table structure;
    // No bill type is left out here. The running sum is kept as text and read back before each
    // addition; a missing entry reads as 0.
    for (const StockLine& l : lines) {
        auto& row = structure[l.key];
        row[QStringLiteral("SumAmount")] = Figure(row.value(QStringLiteral("SumAmount")).toDouble() + l.quantity);
        row[QStringLiteral("SumCessP")] = Figure(row.value(QStringLiteral("SumCessP")).toDouble() + l.tax);
        row[QStringLiteral("SumPrice")] = Figure(row.value(QStringLiteral("SumPrice")).toDouble() + l.value);
    }
    ASSERT_TRUE(mdlRpt::AnlyCKKCJG(rs, nullptr, QStringLiteral("2026"), kKeys));
    EXPECT_EQ(Read(*rs, {QStringLiteral("SumAmount"), QStringLiteral("SumCessP"), QStringLiteral("SumPrice")}), structure);
}

TEST_P(DemoShopAnalysesTest, StructureValuesTheDollarBillAtItsRate) {
    // The imported dictionary bought in 美元: 5 at 30 dollars on RK20261214001.
    const RecordsetPtr bill = gDbAdo->OpenRecordset(QStringLiteral(
        "Select H.MoneyType, L.CLCode, L.SumP, X.XS From JXC_IOCK H Inner Join JXC_IOCKCJB L On L.BillCode = H.Code Inner Join "
        "Sys_MoneyTran X On X.Name = H.MoneyType Where H.Code = 'RK20261214001'"));
    ASSERT_TRUE(bill);
    ASSERT_FALSE(bill->IsEOF());
    ASSERT_EQ(bill->Value(0).toString(), QStringLiteral("美元"));
    const QString dictionary = bill->Value(1).toString();
    const double dollars = bill->Value(2).toDouble(), rate = bill->Value(3).toDouble();
    // At a rate of 1 a figure that was not converted would pass unnoticed.
    ASSERT_GT(rate, 1.0);
    // Everything else the title moved in 2026, in the base currency.
    double others = 0;
    // The bar after the code keeps a title whose code merely begins with the same characters out
    // of the sum. Lines in 美元 are left out because the bill read above brings that part.
    for (const StockLine& l : lines)
        if (l.key.startsWith(dictionary + u'|') && l.currency != QStringLiteral("美元")) others += l.value;
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyCKKCJG(rs, nullptr, QStringLiteral("2026"), kKeys));
    double shown = 0;
    // The title may stand in several rows that differ in unit, name or type, so its rows are added
    // up. At a rate of 7, for example, 150 dollars would add 1050 to the other movements.
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        if (rs->Value(QStringLiteral("CLCode")).toString() == dictionary) shown += rs->Value(QStringLiteral("SumPrice")).toDouble();
    EXPECT_NEAR(shown, dollars * rate + others, 1e-6);
}

TEST_P(DemoShopAnalysesTest, PeriodComparisonAddsUpBothMonthsOfTheBills) {
    QComboBox months;
    // The month number is stored as the item's data, so a month can be chosen by number whatever
    // its caption says.
    for (int m = 1; m <= 12; ++m) months.addItem(QString::number(m) + QStringLiteral("月"), m);
    int compared = 0;  // rows of all four comparisons
    for (const int sense : {1, -1}) {
        const QSet<int> types = sense > 0 ? QSet<int>{31, 33, 35, 36} : QSet<int>{41, 42, 44};
        // March is compared with February and October with September, both inside the one year
        // whose lines were loaded.
        for (const int month : {3, 10}) {
            QMap<QString, std::array<double, 4>> sums;  // previous quantity and value, chosen quantity and value
            for (const StockLine& l : lines) {
                if (!types.contains(l.orderType) || (l.date.month() != month && l.date.month() != month - 1)) continue;
                auto& s = sums[l.key];
                // Places 0 and 1 hold the month before, 2 and 3 the chosen one. For month 10 a
                // line of September goes to 0 and 1, a line of October to 2 and 3.
                const size_t at = l.date.month() == month ? 2 : 0;
                s[at] += sense * l.quantity;
                s[at + 1] += sense * l.value;
            }
            Table expected;
            for (auto k = sums.cbegin(); k != sums.cend(); ++k) {
                const auto& s = k.value();
                auto& row = expected[k.key()];
                row[QStringLiteral("PreAmount")] = Figure(s[0]);
                row[QStringLiteral("PreSumPrice")] = Figure(s[1]);
                row[QStringLiteral("SumAmount")] = Figure(s[2]);
                row[QStringLiteral("SumPrice")] = Figure(s[3]);
                row[QStringLiteral("IncAmount")] = Figure(s[2] - s[0]);
                row[QStringLiteral("IncSumPrice")] = Figure(s[3] - s[1]);
                // Growth in percent of the earlier month: from 4 to 6 is 50. An earlier figure of
                // 0 gives 100, which also avoids dividing by it.
                row[QStringLiteral("PerAmount")] = Figure(s[0] == 0 ? 100 : 100 * (s[2] - s[0]) / s[0]);
                row[QStringLiteral("PerSumPrice")] = Figure(s[1] == 0 ? 100 : 100 * (s[3] - s[1]) / s[1]);
            }
            compared += int(expected.size());
            // The analysis takes the month from the box, so the choice must be made before the
            // call.
            months.setCurrentIndex(months.findData(month));
            RecordsetPtr rs;
            ASSERT_TRUE(mdlRpt::AnlyIOAmountByPeriod(sense, &months, rs, nullptr, QStringLiteral("2026"), kKeys));
            ASSERT_TRUE(rs);
            const QStringList columns = {QStringLiteral("PreAmount"), QStringLiteral("PreSumPrice"), QStringLiteral("SumAmount"),
                                         QStringLiteral("SumPrice"),  QStringLiteral("IncAmount"),   QStringLiteral("IncSumPrice"),
                                         QStringLiteral("PerAmount"), QStringLiteral("PerSumPrice")};
            EXPECT_EQ(Read(*rs, columns), expected) << sense << ' ' << month;
        }
    }
    // Guards against four comparisons of empty tables, which would all agree.
    EXPECT_GT(compared, 5);
}

TEST_P(DemoShopAnalysesTest, AgeingOfEachPartnerAddsUpToWhatTheSummaryOwes) {
    const QDate today(2030, 1, 1);  // after every bill of the demo
    for (const int kind : {1, -1}) {
        const QString partner = kind == 1 ? QStringLiteral("Customer") : QStringLiteral("Vender");
        Flex::FlexGrid grid;
        // Column 1 takes the partner and columns 2 to 10 the nine Days figures; column 0 gets no
        // key.
        grid.SetCols(11);
        grid.SetFixedRows(1);
        grid.SetColKey(1, partner);
        for (int i = 1; i <= 9; ++i) grid.SetColKey(i + 1, QStringLiteral("Days%1").arg(i));
        RecordsetPtr rs;
        ASSERT_TRUE(mdlRpt::AnlySFB(kind, rs, &grid, today));
        QMap<QString, QString> aged;
        // The ageing is read from the grid and not from the recordset. Row 0 is the fixed row, and
        // an empty cell counts as 0 in the sum.
        for (int r = 1; r < grid.Rows(); ++r) {
            double sum = 0;
            for (int c = 2; c <= 10; ++c) sum += grid.TextMatrix(r, c).toDouble();
            aged[grid.TextMatrix(r, 1)] = Figure(sum);
        }
        // The summary ends on the same day as the ageing and starts at 2000, so both look at the
        // same bills of the demo.
        ASSERT_TRUE(mdlRpt::AnlyYSF(kind, rs, nullptr, QStringLiteral("2000-01-01"), today.toString(Qt::ISODate), {}));
        QMap<QString, QString> owed;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
            owed[rs->Value(partner).toString()] = Figure(rs->Value(QStringLiteral("QMMoney")));
        EXPECT_GT(aged.size(), 3) << kind;
        // The maps must agree in their partners as well as in their sums, so a partner that
        // appears on one side alone fails the test too.
        EXPECT_EQ(aged, owed) << kind;
    }
}

// Runs the comparisons on each engine, so the SQL behind the analyses has to give the same figures
// on all of them.
OSTREL_ON_EVERY_ENGINE(DemoShopAnalysesTest);

}  // namespace
