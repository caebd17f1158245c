// The till refuses lines no shop sells: a quantity of 0 or less (returns go
// through the return bill) or past the shop's limit, a discount outside
// 0 … 1, and a discount below the member's for a cashier without the
// till's 严管 right; and two tills paying from one card cannot overdraw it.
#include "PosFixture.h"
#include "billstore/BillSteps.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "pos/PosSale.h"
#include "shell/MainCommandIds.h"
#include "support/SecondWorkstation.h"
#include "support/TestRights.h"

namespace {

class PosLimitsTest : public PosFixture {
protected:
    void SetUp() override {
        PosFixture::SetUp();
        if (HasFatalFailure()) return;
        TestRights::Reset();
        Exec("Delete From JXC_IOCK Where OrderType=44");
    }
    void TearDown() override {
        other.Join();
        BillStore::SetStepProbe({});
        TestRights::Reset();
        PosFixture::TearDown();
    }
    double Stock(const QString& code) {
        return Number("Select Sum(Amount) From JXC_CKCJB Where CKName='门市库' And CLCode=" + Sql::Text(code));
    }
    // 何志远 (M0002, discount 0.95) at the till, paying from his card.
    Pos::Sale CardSale(const char* quantity) {
        Pos::Sale sale = Pos::Sale::New(QStringLiteral("门市库"));
        Pos::Member m;
        EXPECT_EQ(Pos::FindMember("M0002", "5678", m), Pos::MemberCheck::Found);
        sale.SetMember(m);
        EXPECT_EQ(sale.ScanCode(kWeicheng, quantity), Pos::Sale::Scan::Added);
        sale.Header.SKMode = Pos::kStoredValueMode;
        return sale;
    }
    SecondWorkstation other{shop, sys};
};

TEST_P(PosLimitsTest, ImpossibleQuantitiesAndDiscountsAreRefusedWithAMessage) {
    const struct {
        const char* what;
        bool discount;
        double value;
        bool clerk;  // a cashier without the till's 严管 right
        const char* told;  // "" when taken
    } cases[] = {
        {"quantity 2", false, 2, false, ""},
        {"quantity -5", false, -5, false, "数量必须大于0"},
        {"quantity 0", false, 0, false, "数量必须大于0"},
        {"quantity 1e6", false, 1e6, false, "数量不能超过9999"},
        {"discount 0.8", true, 0.8, false, ""},
        {"discount 1", true, 1, true, ""},
        {"discount -1", true, -1, false, "折扣必须大于0且不大于1"},
        {"discount 0", true, 0, false, "折扣必须大于0且不大于1"},
        {"discount 5", true, 5, false, "折扣必须大于0且不大于1"},
        {"discount 0.8 by a clerk", true, 0.8, true, "需要有Pos销售【严管】权限"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestRights::Reset();
        if (c.clerk) TestRights::Deny(ID_SALE_POS, 10);
        Pos::Sale sale = Pos::Sale::New(QStringLiteral("门市库"));
        ASSERT_EQ(sale.ScanCode(kWeicheng, "1"), Pos::Sale::Scan::Added);
        const Money total = sale.Total();
        QString refusal;
        const bool taken = sale.EditBottom(c.discount, Money::FromDouble(c.value), &refusal);
        EXPECT_EQ(taken, QString(c.told).isEmpty());
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.told))) << refusal.toStdString();
        if (!taken) EXPECT_EQ(sale.Total(), total) << "a refused edit leaves the line";
        else EXPECT_TRUE(sale.Store(true)) << "a taken edit is stored";
    }
}

TEST_P(PosLimitsTest, ScansAndStoresKeepToTheLimitsToo) {
    const double before = Stock(kWeicheng);
    Pos::Sale sale = Pos::Sale::New(QStringLiteral("门市库"));
    QString refusal;
    EXPECT_EQ(sale.ScanCode(kWeicheng, "-5", nullptr, &refusal), Pos::Sale::Scan::Refused);
    EXPECT_TRUE(refusal.contains("数量必须大于0")) << refusal.toStdString();
    EXPECT_EQ(sale.ScanCode(kWeicheng, "1000000", nullptr, &refusal), Pos::Sale::Scan::Refused);
    EXPECT_TRUE(sale.Lines.isEmpty());
    ASSERT_EQ(sale.ScanCode(kWeicheng, "1"), Pos::Sale::Scan::Added);
    // Scanning the line again with a negative quantity takes nothing off it.
    EXPECT_EQ(sale.ScanCode(kWeicheng, "-1", nullptr, &refusal), Pos::Sale::Scan::Refused);
    EXPECT_EQ(sale.Lines.first().Amount().ToDouble(), 1);

    // The shop's own limit.
    Exec("Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values "
         "(1, 9901, 'PosMaxAmount', 'Pos单行最大数量', 9901, '10', 1)");
    EXPECT_EQ(sale.ScanCode(kWeicheng, "10", nullptr, &refusal), Pos::Sale::Scan::Refused);
    EXPECT_TRUE(refusal.contains("数量不能超过10")) << refusal.toStdString();
    EXPECT_TRUE(sale.EditBottom(false, Money::FromInt(10)));

    // A line changed past the edits is refused by the store, which stores nothing.
    sale.Lines.first().SetAmount(Money::FromInt(-5));
    QString error;
    EXPECT_FALSE(sale.Store(true, &error));
    EXPECT_TRUE(error.contains("数量必须大于0")) << error.toStdString();
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCK Where OrderType=44"), 0);
    EXPECT_EQ(Stock(kWeicheng), before);
}

TEST_P(PosLimitsTest, TwoTillsPayingFromOneCardCannotOverdrawIt) {
    Exec("Update Member Set UseFlag='可用' Where Code='M0002'");
    const double balance = Number("Select TotalJE From Member Where Code='M0002'");
    ASSERT_EQ(balance, 300);
    // Each sale alone is covered by the card, both together are not.
    Pos::Sale first = CardSale("5"), second = CardSale("5");
    ASSERT_LE(first.Total().ToDouble(), balance);
    ASSERT_GT(first.Total().ToDouble() + second.Total().ToDouble(), balance);
    ASSERT_TRUE(Pos::StoredValueRefusal(second, second.Total()).isEmpty()) << "the window's early check passes both";

    // The second till pays while the first's sale is stored, not yet committed.
    bool secondStored = true;
    QString error, secondError;
    EXPECT_TRUE(other.Holding([&] { return first.Store(true, &error); },
                              [&] {
                                  secondStored = second.Store(true, &secondError);
                                  return true;
                              }))
        << error.toStdString();
    ASSERT_TRUE(other.Join());
    EXPECT_FALSE(secondStored);
    EXPECT_TRUE(secondError.contains("储值卡余额不足")) << secondError.toStdString();

    const QString fromCard = "Select %1 From JXC_IOCK Where OrderType=44 And SKMode=" + Sql::Text(Pos::kStoredValueMode) +
                             " And CustomerCode='M0002'";
    EXPECT_EQ(Number(fromCard.arg("Count(*)")), 1);
    EXPECT_DOUBLE_EQ(Number("Select TotalJE From Member Where Code='M0002'"), balance - Number(fromCard.arg("Sum(TotalPrice)")));
    EXPECT_GE(Number("Select TotalJE From Member Where Code='M0002'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PosLimitsTest, testing::ValuesIn(TestDb::Engines()), TestDb::EngineNamePrinter());

}  // namespace
