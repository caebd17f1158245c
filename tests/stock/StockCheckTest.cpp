/*
 * Runs the stock check of mdlMtl on a fresh account set holding five A01 in Main and a hundred in
 * Other; tests add further bills, cache rows or limits as they need them. They pass in lines built
 * by Outgoing and look at the result, the balance and limits written back into the line, and the
 * messages shown. An answer has to be queued before the call that raises its message. The global
 * gAllowZeroKC decides whether negative stock is refused, so the fixture sets it to 0 and restores
 * it afterwards.
 */
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "platform/ui/Prompt.h"
#include "stock/StockCheck.h"

#include <vector>

namespace {

class StockCheckTest : public StockDbTest {
protected:
    // A message without a queued answer fails the test, so a test that queues none also proves
    // that nothing was shown.
    Ui::PromptScript prompts{[](const QString& what) { ADD_FAILURE() << "unexpected prompt: " << what.toStdString(); }};
    int savedAllowZero = gAllowZeroKC;

    void SetUp() override {
        StockDbTest::SetUp();
        gAllowZeroKC = 0;
        Goods(1, "A01", "Pen");
        Bill("CG001", 31, "2026-12-01 09:00:00");
        Line("CG001", "A01", "Main", 1, 5);
        // If the check summed over warehouses, these hundred would hide a shortage in Main: 105 -
        // 8 is not negative.
        Line("CG001", "A01", "Other", 1, 100);
    }
    void TearDown() override {
        gAllowZeroKC = savedAllowZero;
        StockDbTest::TearDown();
    }
    // Sets the limits of A01 in Main through a cache row. Its Amount of 5 agrees with the line of
    // CG001, so cache and lines give the same balance.
    void Limits(double up, double down) {
        Exec(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount, UpAmount, DownAmount) Values "
                            "(1, 'Main', 'A01', 5, %1, %2)")
                 .arg(up)
                 .arg(down));
    }
    // The line holds no direction; the last argument of the check gives it. The bill code matters
    // because stored lines of that same bill are left out of the balance.
    static clsMtl Outgoing(const char* amount, int mtlType = 0) {
        clsMtl m;
        m.Code = QStringLiteral("A01");
        m.Name = QStringLiteral("Pen");
        m.BillCode = QStringLiteral("XS001");
        m.MtlType = mtlType;
        m.SetAmount(M(amount));
        return m;
    }
};

// The 5 in Main less the 8 tested gives -3. Only the beginning of the message is compared, so more
// text may follow.
const QString kNegativeLine = QStringLiteral("  商品[A01  Pen]在仓库 [Main]中当前库存为 [ 5],将出现负库存-3小于零!\r");

TEST_P(StockCheckTest, AnIncomingLinePassesUntested) {
    clsMtl line = Outgoing("8");
    // A computed balance would replace this 42, so finding it unchanged shows that sense 1 writes
    // nothing.
    line.CurCkSumAmount = M("42");
    EXPECT_TRUE(mdlMtl::IsValidMtlEx("Main", line, 1));
    EXPECT_EQ(line.CurCkSumAmount, M("42"));
}

TEST_P(StockCheckTest, NegativeStockIsRefusedUnlessAllowedOrTheGoodsHoldNoStock) {
    Limits(0, 2);
    clsMtl line = Outgoing("8");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlMtl::IsValidMtlEx("Main", line, -1));
    ASSERT_EQ(prompts.Asked().size(), 1u);  // the refusal only, no limit warning
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith(kNegativeLine));
    EXPECT_EQ(line.CurCkSumAmount, M("-3"));
    EXPECT_EQ(line.DownAmount, M("2"));

    // For these types -3 is no reason to refuse, but it is still below the lower limit of 2, so
    // the call warns and passes.
    for (const int exempt : {1, 2, 6}) {
        clsMtl service = Outgoing("8", exempt);
        prompts.ThenButton(Ui::Answer::Ok);  // the lower-limit warning
        EXPECT_TRUE(mdlMtl::IsValidMtlEx("Main", service, -1)) << exempt;
    }
    for (const int tested : {3, 7}) {
        clsMtl goods = Outgoing("8", tested);
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(mdlMtl::IsValidMtlEx("Main", goods, -1)) << tested;
    }
    gAllowZeroKC = 1;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(mdlMtl::IsValidMtlEx("Main", line, -1));
    EXPECT_TRUE(prompts.Asked().back().text.contains(QStringLiteral("下限是2")));
    // An empty queue shows that the warnings expected in the loop over the exempt types did
    // appear.
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_P(StockCheckTest, StockDownToZeroPassesWithTheLimitWarning) {
    clsMtl noLimits = Outgoing("5");
    EXPECT_TRUE(mdlMtl::IsValidMtlEx("Main", noLimits, -1));  // no cache row: no limits, no message
    EXPECT_EQ(noLimits.CurCkSumAmount, M("0"));
    Limits(0, 2);
    clsMtl line = Outgoing("5");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(mdlMtl::IsValidMtlEx("Main", line, -1));
    // 0 is below the lower limit of 2; the line records that as -1 while the call still returns
    // true.
    EXPECT_EQ(line.KCFlag, -1);
    EXPECT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Warning);
}

TEST_P(StockCheckTest, TheBillsOwnSavedLinesAndOtherWarehousesDoNotCount) {
    Bill("XS001", 41, "2026-12-02 09:00:00");
    Line("XS001", "A01", "Main", -1, 4);  // the bill being saved again
    clsMtl line = Outgoing("5");
    // Counting XS001's stored 4 would give 1 - 5 = -4 and a refusal; without them it is 5 - 5 = 0.
    EXPECT_TRUE(mdlMtl::IsValidMtlEx("Main", line, -1));
    EXPECT_EQ(line.CurCkSumAmount, M("0"));

    clsMtl elsewhere = Outgoing("1");
    elsewhere.Code = QStringLiteral("B02");  // no movement at all
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlMtl::IsValidMtlEx("Main", elsewhere, -1));
    EXPECT_EQ(elsewhere.CurCkSumAmount, M("-1"));
    clsMtl still = Outgoing("3");
    EXPECT_TRUE(mdlMtl::IsValidMtlEx("Main", still, 0));  // sense 0: the balance as it is
    // XS001's stored 4 are left out here too, and the line's own 3 are not subtracted.
    EXPECT_EQ(still.CurCkSumAmount, M("5"));
}

TEST_P(StockCheckTest, ACacheRowTheSavesWroteIsReadLessTheBillsOwnLinesAnyOtherIsNot) {
    // Main holds 5 from CG001; XS001, saved before, took 4 of them there and 50 elsewhere.
    Bill("XS001", 41, "2026-12-02 09:00:00");
    Line("XS001", "A01", "Main", -1, 4);
    Line("XS001", "A01", "Other", -1, 50);
    gAllowZeroKC = 1;
    struct Case {
        const char* row;      // the cache row of A01 in Main: its balance and who wrote it
        const char* bill;     // the bill tested: XS001 saved again, or one never stored
        const char* after;    // the stock after its 3 go out
    };
    // First case: the cached 1 plus XS001's 4 in Main, less 3, is 2; its 50 in Other must not come
    // back. With 11 cached it is 11 + 4 - 3 = 12, where the lines would give 5 - 3 = 2. With GG
    // null or empty the lines decide, and without a bill code they give 5 - 4 - 3 = -2.
    for (const Case& c : {Case{"1, '1'", "XS001", "2"},    // the saves' balance, 1, with XS001's 4 back
                          Case{"1, '1'", "", "-2"},        // a new bill leaves nothing out
                          Case{"11, '1'", "XS001", "12"},  // the cache is read, not the lines
                          Case{"11, Null", "XS001", "2"},  // a row the saves never wrote: the lines count
                          Case{"11, ''", "", "-2"}}) {
        SCOPED_TRACE(c.row + std::string(" / ") + c.bill);
        Exec("Delete From JXC_CKCJB");
        Exec(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount, GG) Values (1, 'Main', 'A01', %1)")
                 .arg(QLatin1String(c.row)));
        clsMtl line = Outgoing("3");
        line.BillCode = QString::fromLatin1(c.bill);
        EXPECT_TRUE(mdlMtl::IsValidMtlEx("Main", line, -1));
        EXPECT_EQ(line.CurCkSumAmount, M(c.after));
    }
}

// Either line alone would leave 5 - 3 = 2. Summed by goods they take 6, which gives a single
// refusal at -1, and both lines receive that shared balance.
TEST_P(StockCheckTest, TwoLinesOfOneGoodsAreTestedTogether) {
    clsMtl first = Outgoing("3"), second = Outgoing("3");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlMtl::IsValidMtlsEx("Main", {&first, &second}, -1));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.contains(QStringLiteral("将出现负库存-1小于零")));
    EXPECT_EQ(first.CurCkSumAmount, M("-1"));
    EXPECT_EQ(second.CurCkSumAmount, M("-1"));

    clsMtl pen = Outgoing("3"), other = Outgoing("3");
    other.Code = QStringLiteral("C03");
    gAllowZeroKC = 1;
    EXPECT_TRUE(mdlMtl::IsValidMtlsEx("Main", {&pen, &other}, -1));
    EXPECT_EQ(pen.CurCkSumAmount, M("2"));
    EXPECT_EQ(other.CurCkSumAmount, M("-3"));
}

TEST_P(StockCheckTest, ManyGoodsEachTakeTheirOwnStockAndLimits) {
    Bill("CG002", 31, "2026-12-01 10:00:00");
    Line("CG002", "B02", "Main", 1, 7);
    Limits(0, 2);
    gAllowZeroKC = 1;
    // Enough goods between the two stocked ones that they are asked for in separate queries.
    std::vector<clsMtl> lines{Outgoing("4")};
    for (int i = 0; i < 700; ++i) {
        clsMtl filler = Outgoing("1");
        filler.Code = QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
        lines.push_back(filler);
    }
    clsMtl b02 = Outgoing("2");
    b02.Code = QStringLiteral("B02");
    lines.push_back(b02);
    std::vector<clsMtl*> all;
    // Pointers are taken once the vector is full, since a later push_back could move the elements
    // and leave them dangling.
    for (clsMtl& m : lines) all.push_back(&m);
    prompts.ThenButton(Ui::Answer::Ok);  // the lower limit of A01 only
    EXPECT_TRUE(mdlMtl::IsValidMtlsEx("Main", all, -1));
    EXPECT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(lines.front().CurCkSumAmount, M("1"));
    EXPECT_EQ(lines.front().DownAmount, M("2"));
    EXPECT_EQ(lines[1].CurCkSumAmount, M("-1"));
    EXPECT_EQ(lines[1].DownAmount, M("0"));
    EXPECT_EQ(lines.back().CurCkSumAmount, M("5"));
    EXPECT_EQ(lines.back().DownAmount, M("0"));
}

TEST_P(StockCheckTest, AStockThatCannotBeReadIsNoPassAndTheUserIsTold) {
    // Has to exist before the failing call, so that the error is logged in the test's own folder.
    ErrorLogFolder folder;
    Exec("Drop View v_cjkc");
    Exec("Drop View v_cjio");
    clsMtl line = Outgoing("1");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlMtl::IsValidMtlEx("Main", line, -1));
    EXPECT_TRUE(folder.ErrorLog().contains(QStringLiteral("mdlMtlIsValidMtlEx(Select CLCode, Sum(Amount*IOType)")));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith(QStringLiteral("无法读取仓库 [Main] 的库存，库存检验没有完成：")));
    prompts.ThenButton(Ui::Answer::Ok);
    clsMtl again = Outgoing("1");
    // The bool call answers false for a failed read as it does for a shortage; this one tells them
    // apart.
    EXPECT_EQ(mdlMtl::TestMtlsStock("Main", {&again}, -1), mdlMtl::StockTest::NotRun);
    EXPECT_EQ(mdlMtl::TestMtlsStock("Main", {&again}, 1), mdlMtl::StockTest::Passed);  // incoming: nothing to read
}

OSTREL_ON_EVERY_ENGINE(StockCheckTest);

}  // namespace
