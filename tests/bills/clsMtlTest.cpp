/*
 * Pins down the arithmetic of a bill line. Quantities are split into two larger units and a rest
 * by the factors in the unit text, and summed back when a unit count is set. List price, discount
 * and deal price form a triangle in which setting one recomputes another, and tax, extra charge
 * and quantity lead from the deal price to the total. A total typed through UpdateSumP runs the
 * other way and stays until the quantity changes. The remaining tests cover profit figures, stock
 * limits, captions, the defaults of a new line and cloning.
 */
#include "MoneyLiteral.h"
#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {


TEST(clsMtlUnits, FactorsComeFromTheSecondAndThirdFields) {
    clsMtl m;
    m.SetFZUnit(QStringLiteral("箱=12=144"));
    EXPECT_EQ(m.UXS1(), M("12"));
    EXPECT_EQ(m.UXS2(), M("144"));
    // An empty unit text is ignored, and the old text and factors stay.
    m.SetFZUnit(QString());
    EXPECT_EQ(m.FZUnit(), QStringLiteral("箱=12=144"));
    // A text without a third field sets the first factor and leaves the second as it was, here
    // 144.
    m.SetFZUnit(QStringLiteral("箱=12"));
    EXPECT_EQ(m.UXS2(), M("144"));
    // Factors are read leniently: the blank in "1 0本" is skipped and reading stops at the first
    // character that is no digit, which gives 10. "x" holds no number and gives 0.
    m.SetFZUnit(QStringLiteral("包=1 0本=x"));
    EXPECT_EQ(m.UXS1(), M("10"));
    EXPECT_EQ(m.UXS2(), M("0"));
}

TEST(clsMtlUnits, SplitsTheQuantityAndSumsItBack) {
    struct Case {
        const char *fzUnit, *amount, *u2, *u1, *base;
    };
    // 250 with factors 10 and 100 splits into 2 × 100, 5 × 10 and 0. For 250.7 the rest is rounded
    // to the whole number 1, and the largest unit absorbs the difference: 1.997 × 100 + 5 × 10 + 1
    // = 250.7. Where a factor is missing, the count of that unit is not touched, so the 9 set
    // beforehand shows through.
    const Case cases[] = {
        {"=10=100", "250", "2", "5", "0"},     {"=10=100", "200", "2", "0", "0"},
        {"=10=100", "205", "2", "0", "5"},     {"=10=100", "7", "0", "0", "7"},
        {"=10=100", "250.7", "1.997", "5", "1"}, {"=12", "30", "9", "2", "6"},   // u2 keeps its old 9
        {"=10", "7.5", "9", "0", "8"},         {"=0.4=100", "250", "2", "9", "50"},  // a factor rounding to 0 splits nothing
    };
    for (const Case& c : cases) {
        clsMtl m;
        m.SetFZUnit(QString::fromUtf8(c.fzUnit));
        m.SetUAmount1(M("9"));
        m.SetAmount(M(c.amount));
        m.SetUAmount2(M("9"));  // sums the old units back: the split below replaces them
        // Set a second time because SetUAmount2 has just replaced the quantity by the sum of the
        // units.
        m.SetAmount(M(c.amount));
        m.CalcFJAmount();
        EXPECT_EQ(m.UAmount2(), M(c.u2)) << c.fzUnit << " " << c.amount;
        EXPECT_EQ(m.UAmount1(), M(c.u1)) << c.fzUnit << " " << c.amount;
        EXPECT_EQ(m.UBAmount(), M(c.base)) << c.fzUnit << " " << c.amount;
        // The sum back is checked only where both factors can split. Otherwise a leftover 9 or a
        // rounded rest, such as 8 for 7.5, need not add up to the quantity.
        if (m.UXS2().IsZero() == false && m.UXS1() >= M("1")) {
            // Setting the count to its own value changes no unit but triggers the sum.
            m.SetUAmount2(m.UAmount2());
            EXPECT_EQ(m.Amount(), M(c.amount)) << c.amount;
        }
    }
}

TEST(clsMtlUnits, NoUnitTextLeavesTheQuantityAlone) {
    clsMtl m;
    m.SetAmount(M("5"));
    // Without factors, summing the units would lose the quantity, so unit counts must not feed
    // back into it.
    m.SetUAmount1(M("3"));
    m.SetUAmount2(M("2"));
    EXPECT_EQ(m.Amount(), M("5"));
}

TEST(clsMtlUnits, UnitPricesSetTheDealPrice) {
    clsMtl m;
    m.SetFZUnit(QStringLiteral("箱=12=144"));
    // The price of a larger unit is divided by its factor: 120 / 12 = 10, and below 2880 / 144 =
    // 20. A line without unit text has no factor to divide by and keeps its deal price of 0.
    m.SetUPrice1(M("120"));
    EXPECT_EQ(m.CJPrice(), M("10"));
    EXPECT_EQ(m.UPrice1(), M("120"));
    m.SetUPrice2(M("2880"));
    EXPECT_EQ(m.CJPrice(), M("20"));
    clsMtl none;
    none.SetUPrice1(M("120"));
    none.SetUPrice2(M("120"));
    EXPECT_EQ(none.CJPrice(), M("0"));
}

// 12 units of 39 into a unit of the factor and back, and one of 468 into
// single units and back: the exact ratio, the total kept, the round trip
// returning the figures.
TEST(clsMtlUnits, AUnitChangeConvertsByTheExactRatioAndBack) {
    MoneyLen two(2);
    // Factor 7 is the hard case. 12 / 7 is kept as 1.7143 at a price of 273, and 1.7143 × 7 would
    // give 12.0001, so going back cannot rest on the rounded figure alone.
    struct Case {
        int factor;
        const char* upAmount;
        const char* upPrice;
        const char* downPrice;
    } cases[] = {
        {3, "4", "117", "156"},          {6, "2", "234", "78"},   {7, "1.7143", "273", "66.8571"},
        {12, "1", "468", "39"},          {24, "0.5", "936", "19.5"}, {1000, "0.012", "39000", "0.468"},
    };
    const Money one = M("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        const Money factor = Money::FromInt(c.factor);
        clsMtl up;
        up.Unit = QStringLiteral("本");
        up.SetOriginPrice(M("39"));
        up.SetAmount(M("12"));
        // The arguments are the new unit, the old factor and the new one. The quantity is
        // multiplied by old / new and the price by new / old: with factor 3, 12 × 1/3 = 4 and 39 ×
        // 3 = 117.
        up.ChangeUnit(QStringLiteral("箱"), one, factor);
        EXPECT_EQ(up.Unit, QStringLiteral("箱"));
        EXPECT_EQ(up.Amount(), M(c.upAmount));
        EXPECT_EQ(up.OriginPrice(), M(c.upPrice));
        EXPECT_EQ(up.SumP(), M("468"));
        up.ChangeUnit(QStringLiteral("本"), factor, one);
        EXPECT_EQ(up.Amount(), M("12"));
        EXPECT_EQ(up.OriginPrice(), M("39"));
        EXPECT_EQ(up.SumP(), M("468"));

        clsMtl down;
        down.Unit = QStringLiteral("箱");
        down.SetOriginPrice(M("468"));
        down.SetAmount(one);
        down.ChangeUnit(QStringLiteral("本"), factor, one);
        EXPECT_EQ(down.Amount(), factor);
        EXPECT_EQ(down.OriginPrice(), M(c.downPrice));
        EXPECT_EQ(down.SumP(), M("468"));
        down.ChangeUnit(QStringLiteral("箱"), one, factor);
        EXPECT_EQ(down.Amount(), one);
        EXPECT_EQ(down.OriginPrice(), M("468"));
        EXPECT_EQ(down.SumP(), M("468"));
    }
    // A quantity typed between the two changes is converted, not replaced.
    clsMtl edited;
    edited.SetOriginPrice(M("39"));
    edited.SetAmount(M("12"));
    edited.ChangeUnit(QStringLiteral("扎"), one, M("7"));
    // An edit must override whatever the first change kept for an exact way back: 2 × 7 = 14, and
    // 14 × 39 = 546.
    edited.SetAmount(M("2"));
    edited.ChangeUnit(QStringLiteral("本"), M("7"), one);
    EXPECT_EQ(edited.Amount(), M("14"));
    EXPECT_EQ(edited.OriginPrice(), M("39"));
    EXPECT_EQ(edited.SumP(), M("546"));
}

TEST(clsMtlPrices, TheTriangleKeepsItself) {
    clsMtl m;
    m.SetOriginPrice(M("100"));
    m.SetAgio(M("0.8"));
    EXPECT_EQ(m.CJPrice(), M("80"));
    // With a list price present, a new deal price moves the discount (90 / 100 = 0.9) and leaves
    // the list price alone.
    m.SetCJPrice(M("90"));
    EXPECT_EQ(m.Agio(), M("0.9"));
    EXPECT_EQ(m.OriginPrice(), M("100"));
    // A deal price of 0 clears the list price and keeps the discount, so that a later price can
    // still be worked out from it.
    m.SetCJPrice(M("0"));
    EXPECT_EQ(m.OriginPrice(), M("0"));
    EXPECT_EQ(m.Agio(), M("0.9"));

    clsMtl fresh;
    // Without a list price the deal price is divided by the discount to get one: 50 / 1 = 50, and
    // 50 / 0.5 = 100 for the line below.
    fresh.SetCJPrice(M("50"));
    EXPECT_EQ(fresh.OriginPrice(), M("50"));
    clsMtl half;
    half.SetAgio(M("0.5"));
    half.SetCJPrice(M("50"));
    EXPECT_EQ(half.OriginPrice(), M("100"));
}

TEST(clsMtlPrices, ADiscountOfZeroCountsAsOneAndMakesNoFreeLine) {
    clsMtl m;
    m.SetOriginPrice(M("100"));
    m.SetAgio(M("0"));
    m.SetAmount(M("3"));
    EXPECT_EQ(m.CJPrice(), M("100"));
    EXPECT_EQ(m.SumP(), M("300"));
    // CusVal1 is added in SumPEx and left out of SumHK.
    m.CusVal1 = M("5");
    EXPECT_EQ(m.SumPEx(), M("305"));
    EXPECT_EQ(m.SumHK(), M("300"));
}

TEST(clsMtlPrices, PriceWithTaxAndExtraCharge) {
    MoneyLen two(2);
    clsMtl m;
    m.SetCJPrice(M("10"));
    ASSERT_TRUE(m.SetCess(M("13")));
    // The charge belongs to the whole line and is spread over the quantity: 10 × 1.13 + 20 / 10 =
    // 13.3.
    m.YSFY = M("20");
    m.SetAmount(M("10"));
    EXPECT_EQ(m.Price(), M("13.3"));
    EXPECT_EQ(m.SumP(), M("133"));
    EXPECT_EQ(m.SumCess(), M("13"));
    // With a negative quantity the charge drops out: 10 × 1.13 = 11.3, and the total is -113.
    m.SetAmount(M("-10"));
    EXPECT_EQ(m.Price(), M("11.3"));
    EXPECT_EQ(m.SumP(), M("-113"));
}

// The typed total is what the line keeps, at any quantity; the deal price
// follows from it with one rounding.
TEST(clsMtlPrices, ATypedTotalStaysAndThePriceFollowsFromIt) {
    MoneyLen two(2);
    struct Case {
        const char* amount;
        const char* total;
        const char* cess;
        const char* charge;
        const char* dealPrice;
    } cases[] = {
        {"1", "123.45", "0", "0", "123.45"},
        {"10", "133", "13", "20", "10"},
        {"1000", "123.45", "0", "0", "0.1234"},  // 0.12345, half to even
        {"3000", "1000", "0", "0", "0.3333"},
        {"250", "99.99", "0", "0", "0.4"},
        {"7", "100", "13", "0", "12.6422"},
        {"100000", "0.01", "0", "0", "0"},
        {"100000", "987654.32", "13", "0", "8.7403"},
        {"3", "10", "6.5", "1.5", "2.6604"},
        {"0.3333", "1", "0", "0", "3.0003"},
        {"-5", "-12.34", "0", "0", "2.468"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " × ? = " + c.total);
        clsMtl m;
        // A price from before, which the typed total has to replace.
        m.SetOriginPrice(M("7"));
        ASSERT_TRUE(m.SetCess(M(c.cess)));
        m.YSFY = M(c.charge);
        m.SetAmount(M(c.amount));
        ASSERT_TRUE(m.UpdateSumP(M(c.total)));
        EXPECT_EQ(m.CJPrice(), M(c.dealPrice));
        EXPECT_EQ(m.SumP(), M(c.total));
        EXPECT_EQ(m.Clone().SumP(), M(c.total)) << "a copy keeps it";
        // A new quantity makes the total follow the price again.
        m.SetAmount(m.Amount() + M("1"));
        EXPECT_EQ(m.SumP(), m.Amount().Times(m.Price(), 2));
    }
}

TEST(clsMtlPrices, TotalsRoundHalfToEvenAtMoneyLen) {
    MoneyLen two(2);
    clsMtl m;
    m.SetCJPrice(M("0.125"));
    m.SetAmount(M("1"));
    EXPECT_EQ(m.SumP(), M("0.12"));
    m.SetCJPrice(M("0.375"));
    EXPECT_EQ(m.SumP(), M("0.38"));
    // Nested on purpose: the inner object restores 2 and the outer one then restores the value
    // from before the test, as locals are destroyed in reverse order.
    MoneyLen none(0);
    m.SetCJPrice(M("2.5"));
    EXPECT_EQ(m.SumP(), M("2"));
}

TEST(clsMtlPrices, ATaxOfMinusHundredIsRefused) {
    clsMtl m;
    ASSERT_TRUE(m.SetCess(M("13")));
    EXPECT_FALSE(m.SetCess(M("-100")));
    EXPECT_EQ(m.Cess(), M("13"));
    // 113 / 1.13 = 100 shows that the tax of 13 still takes part in the calculation after the
    // refusal.
    m.UpdatePrice(M("113"));
    EXPECT_EQ(m.CJPrice(), M("100"));
}

TEST(clsMtlPrices, UpdateSumPWithoutQuantityWarnsAndChangesNothing) {
    Ui::PromptScript script;
    // The answer has to be queued first, because UpdateSumP asks while it runs.
    script.ThenButton(Ui::Answer::Ok);
    clsMtl m;
    m.SetOriginPrice(M("12"));
    // With a quantity of 0 there is nothing to divide the total by, so the call must refuse before
    // it touches a price.
    EXPECT_FALSE(m.UpdateSumP(M("100")));
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].text, QStringLiteral("请先输入数量，这样才能自动反算单价"));
    EXPECT_EQ(script.Asked()[0].icon, Ui::Icon::Warning);
    EXPECT_EQ(m.CJPrice(), M("12"));
    EXPECT_EQ(m.OriginPrice(), M("12"));
}

TEST(clsMtlSums, ProfitDiscountAndStock) {
    clsMtl m;
    m.SetCJPrice(M("10"));
    m.SetAmount(M("4"));
    // The cost is still 0 here. The rate is then 0 instead of a division by zero, and with a cost
    // of 8 it is (10 - 8) / 8 = 25 percent.
    EXPECT_EQ(m.SumLRRate(), M("0"));
    m.CostPrice = M("8");
    EXPECT_EQ(m.SumLRRate(), M("25"));
    EXPECT_EQ(m.SumLR(), M("8"));
    EXPECT_EQ(m.SumCost(), M("32"));
    m.PriceNew = M("12");
    // The difference to the new price over the whole quantity: (12 - 10) × 4 = 8. The discount
    // given, below, is (12.5 - 10) × 4 = 10.
    EXPECT_EQ(m.SumDiffPrice(), M("8"));
    m.SetOriginPrice(M("12.5"));
    m.SetAgio(M("0.8"));
    EXPECT_EQ(m.SumYH(), M("10"));
    m.JF = M("1.5");
    EXPECT_EQ(m.SumJF(), M("6"));
    m.AmountOut = M("1");
    EXPECT_EQ(m.KCAmount(), M("3"));
}

TEST(clsMtlStock, PiecesAndLimits) {
    clsMtl m;
    m.SetAmount(M("6"));
    EXPECT_EQ(m.PerJS(), M("6"));
    EXPECT_EQ(m.JS, M("1"));
    m.MtlType = 7;
    EXPECT_EQ(m.PerJS(), M("0"));

    clsMtl w;
    w.Code = QStringLiteral("A01");
    // A marker that GetWarnMsg sets in neither warning, so the check below proves that a call
    // without a warning leaves the flag alone.
    w.KCFlag = 9;
    w.CurCkSumAmount = M("105");
    EXPECT_EQ(w.GetWarnMsg(QStringLiteral("W")), QString());
    EXPECT_EQ(w.KCFlag, 9);
    // With no limit set, 105 gave no warning. A stock of exactly 100 is still within the limit,
    // and 105 is reported with the excess of 5.
    w.UpAmount = M("100");
    w.CurCkSumAmount = M("100");
    EXPECT_EQ(w.GetWarnMsg(QStringLiteral("W")), QString());
    w.CurCkSumAmount = M("105");
    EXPECT_EQ(w.GetWarnMsg(QStringLiteral("W")), QStringLiteral("商品[A01]在仓库 [W]中上限是100新库存将超过5"));
    EXPECT_EQ(w.KCFlag, 1);
    // Below the lower limit the message quotes the new stock itself, 2.5, and not the shortfall.
    w.DownAmount = M("10");
    w.CurCkSumAmount = M("2.5");
    EXPECT_EQ(w.GetWarnMsg(QStringLiteral("W")), QStringLiteral("商品[A01]在仓库 [W]中下限是10新库存量2.5"));
    EXPECT_EQ(w.KCFlag, -1);
}

TEST(clsMtlLife, ANewLineAndItsCaptions) {
    clsMtl m;
    EXPECT_EQ(m.Agio(), M("1"));
    EXPECT_EQ(m.AgioFlag, 1);
    EXPECT_EQ(m.CJPrice(), M("0"));
    EXPECT_TRUE(m.XFDate.startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(m.XQDate, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    m.Code = QStringLiteral("9787");
    m.Name = QStringLiteral("围城");
    m.SalePrice = M("39.5");
    EXPECT_EQ(m.GetCellText(), QStringLiteral("9787\r\n围城\r\n价格:39.5"));
    clsMtlSL cell;
    cell.ColorID = 3;
    cell.SizeID = 12;
    EXPECT_EQ(cell.Key(), QStringLiteral("3_12"));
}

TEST(clsMtlClone, KeepsEveryFieldOfTheLine) {
    clsMtl src;
    src.SetFZUnit(QStringLiteral("箱=12"));
    src.SetUAmount1(M("2"));
    src.SetUBAmount(M("5"));
    // Agrees with the unit counts, 2 × 12 + 5 = 29, so the copy can be checked for both without
    // one contradicting the other.
    src.SetAmount(M("29"));
    src.SetOriginPrice(M("40"));
    src.SetAgio(M("0.5"));
    src.SetCess(M("13"));
    src.DefaultCK = QStringLiteral("总仓");
    src.Code = QStringLiteral("B1");
    // What earlier copies lost: the source bill's kind, the warehouse, the
    // dates and figures the line was stored with.
    src.RelBillCode = QStringLiteral("CG0001");
    src.RelOrderType = 1;
    src.RelBillDate = QStringLiteral("2026-12-01");
    src.CKName = QStringLiteral("门市库");
    src.IOType = -1;
    src.IsSaved = true;
    src.ObjID = 7;
    src.ParentCode = QStringLiteral("P");
    src.ExpDate = QStringLiteral("2027-01-01");
    src.BillDate = QStringLiteral("2026-12-02");
    src.YSFY = M("3");
    src.JF = M("2");
    src.AmountExec = M("4");
    src.UnAmountExec = M("25");
    src.AmountOut = M("1");
    src.PriceNew = M("41");
    src.GroupID = 12;
    const clsMtl c = src.Clone();

    EXPECT_EQ(c.RelBillCode, src.RelBillCode);
    EXPECT_EQ(c.RelOrderType, 1);
    EXPECT_EQ(c.RelBillDate, src.RelBillDate);
    EXPECT_EQ(c.CKName, src.CKName);
    EXPECT_EQ(c.IOType, -1);
    EXPECT_TRUE(c.IsSaved);
    EXPECT_EQ(c.ObjID, 7);
    EXPECT_EQ(c.ParentCode, src.ParentCode);
    EXPECT_EQ(c.ExpDate, src.ExpDate);
    EXPECT_EQ(c.BillDate, src.BillDate);
    EXPECT_EQ(c.YSFY, M("3"));
    EXPECT_EQ(c.JF, M("2"));
    EXPECT_EQ(c.AmountExec, M("4"));
    EXPECT_EQ(c.UnAmountExec, M("25"));
    EXPECT_EQ(c.AmountOut, M("1"));
    EXPECT_EQ(c.PriceNew, M("41"));
    EXPECT_EQ(c.GroupID, 12);
    EXPECT_EQ(c.DefaultCK, src.DefaultCK);
    EXPECT_EQ(c.Code, src.Code);
    // The quantities and the price triangle as the line had them.
    EXPECT_EQ(c.Amount(), M("29"));
    EXPECT_EQ(c.UAmount1(), M("2"));
    EXPECT_EQ(c.UBAmount(), M("5"));
    EXPECT_EQ(c.UXS1(), M("12"));
    EXPECT_EQ(c.OriginPrice(), M("40"));
    EXPECT_EQ(c.Agio(), M("0.5"));
    EXPECT_EQ(c.CJPrice(), M("20"));
    EXPECT_EQ(c.Cess(), M("13"));
    // The total depends on gMoneyLen, which this test does not set, so it is compared with the
    // source and not with a fixed figure.
    EXPECT_EQ(c.SumP(), src.SumP());
}

}  // namespace
