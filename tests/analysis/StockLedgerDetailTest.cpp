// 库存明细账 over a small ledger: the opening row, the movements by date and
// bill type, the closing row; movement values unsigned, balances signed.
#include "analysis/StockLedgerDetail.h"
#include "LedgerFixture.h"

#include <cmath>

namespace {

class StockLedgerDetailTest : public LedgerFixture {
protected:
    // "goods caption amount SumP SumPrice" per row in the returned order.
    QStringList Run(const mdlRpt::LedgerDetailOptions& options, const QString& condition = {}) {
        RecordsetPtr rs;
        const auto query = mdlRpt::AnlyCJBMX(rs, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"),
                                             QStringLiteral("CLCode,Unit,CLName,XHType "), condition, options);
        EXPECT_TRUE(query);
        EXPECT_TRUE(rs);
        if (!query) return {};
        const RecordsetPtr rows = gDbAdo->OpenRecordset(*query);
        EXPECT_TRUE(rows) << gDbAdo->LastErrorText().toStdString();
        QStringList out;
        for (; rows && !rows->IsEOF(); rows->MoveNext()) {
            QStringList f = {rows->Value(QStringLiteral("CLCode")).toString(),
                             rows->Value(QStringLiteral("OrderCaption")).toString()};
            for (const char* c : {"Amount", "SumP", "SumPrice"})
                f << QString::number(std::round(rows->Value(QLatin1String(c)).toDouble() * 100) / 100);
            out << f.join(u' ');
        }
        return out;
    }
};

TEST_P(StockLedgerDetailTest, OpeningMovementsAndClosingInLedgerOrder) {
    Line("A0", 31, "2026-02-20", "G1", "本", "门市库", 1, 5, 60, 10);
    Line("A2", 41, "2026-03-31 18:00:00", "G1", "本", "门市库", -1, 3, 45, 10);
    Line("A1", 31, "2026-03-01", "G1", "本", "门市库", 1, 2, 20, 10);
    Line("B0", 31, "2026-02-20", "G2", "本", "门市库", 1, 4, 40, 10);  // no movement in the period
    Line("C1", 31, "2026-04-01", "G3", "本", "门市库", 1, 4, 40, 10);  // after it
    Exec("Update JXC_IOCK Set OrderCaption='入库' Where OrderType=31");
    Exec("Update JXC_IOCK Set OrderCaption='销售' Where OrderType=41");
    const QStringList all = Run({});
    EXPECT_EQ(all, (QStringList{"G1 期初 5 50 60", "G1 入库 2 20 20", "G1 销售 -3 30 45", "G1 期末 4 40 35",
                                "G2 期初 4 40 40", "G2 期末 4 40 40"}));

    mdlRpt::LedgerDetailOptions moved;
    moved.hideWithoutMovement = true;
    EXPECT_EQ(Run(moved), all.mid(0, 4));
    // The condition narrows the statements too; a second run keeps nothing of
    // the first, and the statements kept for one title serve the next.
    EXPECT_EQ(Run({}, QStringLiteral("CLCode='G2'")), all.mid(4));
    EXPECT_EQ(Run({}, QStringLiteral("CLCode='G1'")), all.mid(0, 4));
    EXPECT_EQ(Run({}, QStringLiteral("CLCode='G3'")), QStringList());
}

TEST_P(StockLedgerDetailTest, AFirstMovementOpensAtZero) {
    Line("A1", 31, "2026-03-05", "G1", "本", "门市库", 1, 2, 20, 10);
    EXPECT_EQ(Run({}), (QStringList{"G1 期初 0 0 0", "G1  2 20 20", "G1 期末 2 20 20"}));
}

OSTREL_ON_EVERY_ENGINE(StockLedgerDetailTest);

}  // namespace
