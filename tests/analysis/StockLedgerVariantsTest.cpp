// 库存汇总表's other cuts over a small ledger: by colour and size, by batch,
// with each row's goods group (group mode 1) and one row per group (mode 2).
#include "analysis/StockLedger.h"
#include "LedgerFixture.h"

#include <cmath>

namespace {

// Runs AnlyCKCJB for March 2026 with options that split or group the goods, and compares the rows
// as text. Run keeps the order of the result, so the expected lists check the sorting as well as
// the figures. The caller names the columns shown before the colon, and a prefix where the
// quantities are sums over a group. The colour and batch cases both set their option and name its
// columns in the key list.
class StockLedgerVariantsTest : public LedgerFixture {
protected:
    // "key columns: opening in out closing" per result row, in its order.
    QStringList Run(const QString& keyList, const mdlRpt::LedgerOptions& options, const QStringList& shown,
                    const QString& prefix = {}) {
        RecordsetPtr rs;
        EXPECT_TRUE(mdlRpt::AnlyCKCJB(rs, nullptr, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), {},
                                      keyList, options));
        QStringList out;
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QStringList key;
            for (const QString& c : shown) key << rs->Value(c).toString();
            QStringList f;
            // Printed as text after rounding to 4 places, so a whole quantity such as 5.0 reads 5.
            for (const char* c : {"QCAmount", "BQAmountIn", "BQAmountOut", "QMAmount"})
                f << QString::number(std::round(rs->Value(prefix + QLatin1String(c)).toDouble() * 1e4) / 1e4);
            out << key.join(u'|') + QStringLiteral(": ") + f.join(u' ');
        }
        return out;
    }
    // The batch case appends a further column, which leaves the trailing blank in the middle of
    // the list, before a comma.
    const QString kPlainKey = QStringLiteral("CLCode,Unit,CLName,XHType ");
};

TEST_P(StockLedgerVariantsTest, ColourAndSizeSplitTheRowsAndMatchTheirOwnSums) {
    Line("A0", 31, "2026-02-10", "G1", "件", "门市库", 1, 5, 50);
    // Mark applies to the line written just before it. Red M comes to 5 + 3 - 1 = 7 and blue M to
    // 2; sums matched without the colour would give both rows the goods' totals, 5 5 1 9.
    Mark("Color", "红"), Mark("SizeEx", "M");
    Line("A1", 31, "2026-03-02", "G1", "件", "门市库", 1, 3, 30);
    Mark("Color", "红"), Mark("SizeEx", "M");
    Line("A2", 31, "2026-03-02", "G1", "件", "门市库", 1, 2, 20);
    Mark("Color", "蓝"), Mark("SizeEx", "M");
    Line("A3", 41, "2026-03-05", "G1", "件", "门市库", -1, 1, 10);
    Mark("Color", "红"), Mark("SizeEx", "M");
    mdlRpt::LedgerOptions colours;
    colours.colourSize = true;
    const QStringList shown = {QStringLiteral("CLCode"), QStringLiteral("Color"), QStringLiteral("SizeEx")};
    EXPECT_EQ(Run(QStringLiteral("CLCode,Unit,CLName,XHType,Color,SizeEx "), colours, shown),
              (QStringList{"G1|红|M: 5 3 1 7", "G1|蓝|M: 0 2 0 2"}));
    // Without the option the colours are one row.
    EXPECT_EQ(Run(kPlainKey, {}, {QStringLiteral("CLCode")}), QStringList{"G1: 5 5 1 9"});
}

TEST_P(StockLedgerVariantsTest, BatchesAreRowsOfTheirOwn) {
    Line("B0", 31, "2026-02-10", "G1", "本", "门市库", 1, 4, 40);
    Mark("PiHao", "P1");
    Line("B1", 31, "2026-03-03", "G1", "本", "门市库", 1, 6, 60);
    Mark("PiHao", "P2");
    // Written after P2's receipt but marked P1, so P1 closes at 4 - 3 = 1 and P2 keeps its 6.
    Line("B2", 41, "2026-03-09", "G1", "本", "门市库", -1, 3, 30);
    Mark("PiHao", "P1");
    mdlRpt::LedgerOptions batches;
    batches.batch = true;
    EXPECT_EQ(Run(kPlainKey + QStringLiteral(",PiHao"), batches, {QStringLiteral("CLCode"), QStringLiteral("PiHao")}),
              (QStringList{"G1|P1: 4 0 3 1", "G1|P2: 0 6 0 6"}));
}

TEST_P(StockLedgerVariantsTest, GroupModesShowTheGoodsGroup) {
    // Two novels (group 小说), a children's book (少儿) and a dictionary (教辅).
    Line("C0", 31, "2026-02-10", "9787020024759", "本", "门市库", 1, 5, 50);   // 围城
    Line("C1", 31, "2026-03-02", "9787506365437", "本", "门市库", 1, 4, 40);   // 活着
    Line("C2", 41, "2026-03-04", "9787020042494", "本", "门市库", -1, 2, 20);  // 小王子
    Line("C3", 31, "2026-03-06", "9787100171694", "本", "门市库", 1, 7, 70);   // 新华字典
    mdlRpt::LedgerOptions rows;
    rows.groupMode = 1;
    // The rows are ordered by group before goods: 9787100171694 stands ahead of 9787020024759,
    // while the two novels follow each other by code.
    EXPECT_EQ(Run(kPlainKey, rows, {QStringLiteral("GroupName"), QStringLiteral("CLCode")}),
              (QStringList{"少儿|9787020042494: 0 0 2 -2", "教辅|9787100171694: 0 7 0 7",
                           "小说|9787020024759: 5 0 0 5", "小说|9787506365437: 0 4 0 4"}));

    mdlRpt::LedgerOptions groups;
    groups.groupMode = 2;
    // The two novels become one row, 5 opening and 4 in giving 9, read from the columns with the
    // Sum prefix.
    EXPECT_EQ(Run(kPlainKey, groups, {QStringLiteral("GroupName")}, QStringLiteral("Sum")),
              (QStringList{"少儿: 0 0 2 -2", "教辅: 0 7 0 7", "小说: 5 4 0 9"}));
}

OSTREL_ON_EVERY_ENGINE(StockLedgerVariantsTest);

}  // namespace
