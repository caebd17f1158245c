// The till's sale without its window, on the demo shop and both engines:
// scans and scale barcodes, member discounts, payment checks, holding,
// recalling and paying, a failed save, and two tills numbering at once.
#include "billstore/BillSteps.h"
#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"
#include "platform/db/DbLink.h"
#include "pos/PosSale.h"
#include "PosFixture.h"
#include "support/DemoShop.h"
#include "users/PasswordHash.h"

namespace {


// Gives each test the demo shop without till sales, plus two goods of its own: one sold by weight
// that allows no discount, and one that allows it and whose barcode differs from its code. The
// tests drive Pos::Sale directly and then read the tables to see what Store left there.
class PosSaleTest : public PosFixture {
protected:
    void SetUp() override {
        PosFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the statements below would run on a shop that was not set up.
        if (HasFatalFailure()) return;
        // Seventeen places: two of flag, five of goods code, five of weight and five of money.
        // 21100010007501500 splits into 21, 10001, 00075 and 01500.
        gStrBarCodeMode = QStringLiteral("FFWWWWWNNNNNEEEEE");
        Exec("Delete From JXC_IOCK Where OrderType=44");  // the held demo sales are tested in the recall list
        Exec("Insert Into Pub_CJB (ID, Code, Name, BarCode, Unit, SalePrice, AgioFlag) Values "
             "(9001, '10001', '散装苹果', '10001', 'kg', 5, 0)");
        Exec("Insert Into Pub_CJB (ID, Code, Name, BarCode, Unit, SalePrice, AgioFlag) Values "
             "(9002, 'PEN-1', '钢笔', '6900000000017', '支', 10, 1)");
    }
    // The step probe and the barcode layout are process-wide, so they are reset here or they would
    // reach into later tests.
    void TearDown() override {
        BillStore::SetStepProbe({});
        gStrBarCodeMode.clear();
        PosFixture::TearDown();
    }
    double Stock(const QString& code) {
        return Number("Select Sum(Amount) From JXC_CKCJB Where CKName='门市库' And CLCode=" + Sql::Text(code));
    }
    // One each at 39, 45 and 10, so 94 before any member discount. The checks are EXPECT because
    // gtest's ASSERT macros return without a value and cannot stand in a function that returns
    // one.
    Pos::Sale ThreeLines() {
        Pos::Sale sale = Pos::Sale::New(QStringLiteral("门市库"));
        EXPECT_EQ(sale.ScanCode(kWeicheng, "1"), Pos::Sale::Scan::Added);
        EXPECT_EQ(sale.ScanCode(kHuozhe, "1"), Pos::Sale::Scan::Added);
        EXPECT_EQ(sale.ScanCode(QStringLiteral("PEN-1"), "1"), Pos::Sale::Scan::Added);
        return sale;
    }
};

TEST_P(PosSaleTest, ScansMergeByBarcodeKeepTheQuantityAndReadScaleBarcodes) {
    Pos::Sale sale = Pos::Sale::New(QStringLiteral("门市库"));
    EXPECT_TRUE(sale.Header.Code.startsWith(QStringLiteral("LS") + QDate::currentDate().toString("yyyyMMdd")));
    // Neither an empty nor an unknown code leaves a line behind; the count of 3 further down
    // depends on that.
    EXPECT_EQ(sale.ScanCode({}, "1"), Pos::Sale::Scan::Empty);
    EXPECT_EQ(sale.ScanCode(QStringLiteral("没有这本书"), "1"), Pos::Sale::Scan::NotFound);
    // The same barcode twice is one line of 2; a code whose barcode differs gives two lines.
    sale.ScanCode(kWeicheng, "1");
    sale.ScanCode(kWeicheng, "1");
    sale.ScanCode(QStringLiteral("PEN-1"), "1");
    sale.ScanCode(QStringLiteral("PEN-1"), "1");
    ASSERT_EQ(sale.Lines.size(), 3);
    EXPECT_EQ(sale.Lines[0].Amount().ToDouble(), 2);
    EXPECT_EQ(sale.Lines[0].OriginPrice().ToDouble(), 39);
    // New lines stand in scan order, each after the current one.
    EXPECT_EQ(sale.Lines[2].Code, QStringLiteral("PEN-1"));
    // The quantity box's number goes on every scan until it is changed; no number is 0.
    sale.ScanCode(kHuozhe, "2.5");
    EXPECT_EQ(sale.Lines.last().Amount().ToDouble(), 2.5);
    EXPECT_EQ(Pos::LeadingNumber(QStringLiteral("2.5kg")).ToDouble(), 2.5);
    EXPECT_TRUE(Pos::LeadingNumber(QStringLiteral("kg")).IsZero());

    // Scale: flag 21, goods 10001, weight 0.75 (hundredths), money 15.00.
    sale.ScanCode(QStringLiteral("21100010007501500"), "1");
    EXPECT_EQ(sale.Lines.last().Amount().ToDouble(), 0.75);
    // The label's money wins over the list price of 5: 15.00 / 0.75 kg gives a unit price of 20,
    // so that quantity times price is the printed sum.
    EXPECT_EQ(sale.Lines.last().OriginPrice().ToDouble(), 20);
    EXPECT_EQ(sale.Lines.last().SumP().ToDouble(), 15);
    // No weight: the money at the list price of 5 is 3 kg.
    sale.ScanCode(QStringLiteral("21100010000001500"), "1");
    // 15 / 5 = 3. An amount of 3.75 would mean that this label had been added to the line of the
    // one before.
    EXPECT_EQ(sale.Lines.last().Amount().ToDouble(), 3);
    EXPECT_EQ(sale.Lines.last().OriginPrice().ToDouble(), 5);
}

TEST_P(PosSaleTest, TheMemberDiscountReachesOnlyGoodsThatAllowIt) {
    struct Case { const char* code; double memberAgio; bool member; double agio; };
    // In order: no member, a member on goods that allow a discount, the same member on goods that
    // do not, and a member whose discount is 1, which changes nothing.
    const Case cases[] = {
        {"PEN-1", 0, false, 1}, {"PEN-1", 0.9, true, 0.9}, {"10001", 0.9, true, 1}, {"PEN-1", 1, true, 1},
    };
    for (const Case& c : cases) {
        Pos::Sale sale = Pos::Sale::New({});
        // The member is set before the scan here, so the new line has to pick up the discount
        // itself; further down the member comes after the lines.
        if (c.member) {
            Pos::Member m;
            m.ID = 1;
            m.Code = QStringLiteral("M0001");
            m.Agio = Money::FromDouble(c.memberAgio);
            sale.SetMember(m);
        }
        sale.ScanCode(QString::fromLatin1(c.code), "1");
        EXPECT_EQ(sale.Lines[0].Agio().ToDouble(), c.agio) << c.code << " " << c.memberAgio;
    }
    // A member chosen after the lines replaces a manual discount where the goods allow it.
    Pos::Sale sale = Pos::Sale::New({});
    sale.ScanCode(QStringLiteral("10001"), "1");
    sale.ScanCode(QStringLiteral("PEN-1"), "2");
    sale.EditBottom(true, Money::FromDouble(0.5));
    // Set on the line directly, because EditBottom reaches only the last line and this is the
    // first. The goods do not allow a discount, so the 0.5 has to survive SetMember below.
    sale.Lines[0].SetAgio(Money::FromDouble(0.5));
    EXPECT_EQ(sale.Lines[1].SumP().ToDouble(), 10);  // 2 × 10 × 0.5
    Pos::Member m;
    m.ID = 1;
    m.Agio = Money::FromDouble(0.9);
    sale.SetMember(m);
    EXPECT_EQ(sale.Lines[0].Agio().ToDouble(), 0.5);
    EXPECT_EQ(sale.Lines[1].Agio().ToDouble(), 0.9);
    // F3/F4 act on the bottom line: 2 × 10 × 0.8 = 16.
    sale.EditBottom(true, Money::FromDouble(0.8));
    EXPECT_EQ(sale.Lines[1].SumP().ToDouble(), 16);
    // A sale without lines has no bottom line to change, so the edit reports false.
    EXPECT_FALSE(Pos::Sale::New({}).EditBottom(false, Money::FromInt(5)));
}

TEST_P(PosSaleTest, MembersAreFoundByNumberAndHashedPassword) {
    // Stores a hash in place of the demo password, so the two lookups below have to verify against
    // the hash and not compare plain text.
    Exec("Update Member Set Pwd=" + Sql::Text(PasswordHash::MakeWithSalt("8866", "salt-of-m1", 1000)) +
         " Where Code='M0001'");
    Exec("Update Member Set YHAgio='0' Where Code='M0003'");
    Pos::Member m;
    EXPECT_EQ(Pos::FindMember("M0001", "8865", m), Pos::MemberCheck::WrongPassword);
    EXPECT_EQ(Pos::FindMember("M0001", "8866", m), Pos::MemberCheck::Found);
    EXPECT_EQ(m.Name, QStringLiteral("郑小雨"));
    EXPECT_EQ(m.Agio.ToDouble(), 0.9);
    // A member without a password is found whatever is typed. The stored discount of 0 is read as
    // 1, since as a factor it would make the goods free.
    EXPECT_EQ(Pos::FindMember("M0003", "随便", m), Pos::MemberCheck::Found);  // no password, discount 0 is none
    EXPECT_EQ(m.Agio.ToDouble(), 1);
    // The quote has to stay part of the number searched for. Pasted raw into the SQL, the Or would
    // match every member and the result would not be Missing.
    EXPECT_EQ(Pos::FindMember("M0001' Or '1'='1", "", m), Pos::MemberCheck::Missing);
    // The demo members' shipped passwords.
    EXPECT_EQ(Pos::FindMember("M0002", "5678", m), Pos::MemberCheck::Found);
    EXPECT_EQ(m.Balance.ToDouble(), 300);
}

TEST_P(PosSaleTest, PaymentChangeAndStoredValueChecks) {
    EXPECT_EQ(Pos::Change(Money::FromDouble(128.5), Money::FromInt(200)).ToDouble(), 71.5);
    EXPECT_EQ(Pos::Change(Money::FromDouble(128.5), Money::FromInt(100)).ToDouble(), -28.5);
    // At two money places 0.004 rounds to 0.00, so the customer owes nothing and the change is 0,
    // not a tiny negative amount.
    EXPECT_EQ(Pos::Change(Money::FromDouble(0.004), Money{}).ToDouble(), 0);  // equal at the money places

    Pos::Sale sale = ThreeLines();
    // No member is set yet, so there is no card to pay from and the check refuses.
    EXPECT_FALSE(Pos::StoredValueRefusal(sale, sale.Total()).isEmpty());
    Pos::Member m;
    ASSERT_EQ(Pos::FindMember("M0002", "5678", m), Pos::MemberCheck::Found);
    sale.SetMember(m);
    // The three lines come to between 89.30 and 94 with a member discount of 0.95, so 50 is too
    // little and the 500 below is enough. The member was loaded before these updates, so the check
    // has to read the current row and not the balance in the sale's copy.
    Exec("Update Member Set TotalJE=50, UseFlag='可用' Where Code='M0002'");
    EXPECT_TRUE(Pos::StoredValueRefusal(sale, sale.Total()).contains(QStringLiteral("余额不足")));
    // The balance now suffices, which leaves the card's state as the only reason to refuse.
    Exec("Update Member Set TotalJE=500, UseFlag='挂失' Where Code='M0002'");
    EXPECT_TRUE(Pos::StoredValueRefusal(sale, sale.Total()).contains(QStringLiteral("不可用")));
    Exec("Update Member Set UseFlag='可用' Where Code='M0002'");
    EXPECT_TRUE(Pos::StoredValueRefusal(sale, sale.Total()).isEmpty());
}

TEST_P(PosSaleTest, HoldKeepsStockRecallShowsTheLinesAndPayingMovesStockOnce) {
    const double before = Stock(kWeicheng);
    Pos::Sale sale = ThreeLines();
    const QString code = sale.Header.Code;
    // Store(false) holds the sale: the header gets CheckFlag 0, the lines get EditFlag -1, and the
    // stock stays. Store(true) below turns these into 1 and 0 and moves the stock.
    ASSERT_TRUE(sale.Store(false));
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCK Where Code=" + Sql::Text(code) + " And CheckFlag=0"), 1);
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCKCJB Where BillCode=" + Sql::Text(code) + " And EditFlag=-1"), 3);
    EXPECT_EQ(Stock(kWeicheng), before);

    Pos::Sale recalled = Pos::Sale::Load(code);
    ASSERT_EQ(recalled.Lines.size(), 3);
    EXPECT_EQ(recalled.Lines[1].Code, kHuozhe);
    EXPECT_EQ(recalled.Header.OutCK, QStringLiteral("门市库"));
    // Merges into the recalled line of 1, giving 3 copies on still three lines.
    recalled.ScanCode(kWeicheng, "2");
    recalled.Header.SKMode = QStringLiteral("银行卡");
    ASSERT_TRUE(recalled.Store(true));
    // Paying a recalled sale rewrites the held bill under its number; a second header would count
    // the sale twice.
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCK Where Code=" + Sql::Text(code)), 1);
    EXPECT_EQ(Number("Select CheckFlag From JXC_IOCK Where Code=" + Sql::Text(code)), 1);
    EXPECT_EQ(gDbAdo->Scalar("Select SKMode From JXC_IOCK Where Code=" + Sql::Text(code)).toString(),
              QStringLiteral("银行卡"));
    EXPECT_EQ(Number("Select TotalPrice From JXC_IOCK Where Code=" + Sql::Text(code)), 39 * 3 + 45 + 10);
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCKCJB Where BillCode=" + Sql::Text(code) + " And EditFlag=0"), 3);
    // All 3 copies leave the stock at payment. Had holding already taken one, the difference would
    // be 4.
    EXPECT_EQ(Stock(kWeicheng), before - 3);
}

TEST_P(PosSaleTest, AFailedSaveStoresNothingAndKeepsTheSale) {
    Pos::Sale sale = ThreeLines();
    Pos::Member m;
    ASSERT_EQ(Pos::FindMember("M0002", "5678", m), Pos::MemberCheck::Found);
    sale.SetMember(m);
    const QString code = sale.Header.Code;
    const double before = Stock(kWeicheng);
    // The probe returns false for this one step, which makes Store fail there. Nothing written by
    // the steps before it may remain, as the counts and the stock below show.
    BillStore::SetStepProbe([](const QString& step) { return step != QStringLiteral("member totals"); });
    QString error;
    EXPECT_FALSE(sale.Store(true, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCK Where Code=" + Sql::Text(code)), 0);
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCKCJB Where BillCode=" + Sql::Text(code)), 0);
    EXPECT_EQ(Stock(kWeicheng), before);
    EXPECT_EQ(sale.Lines.size(), 3);
    EXPECT_EQ(sale.Header.Code, code);
    // The sale must still count as new with its number and lines unchanged, so that the cashier
    // can simply pay again.
    EXPECT_FALSE(sale.Stored);
    // Without removing the probe, the second attempt would fail at the same step.
    BillStore::SetStepProbe({});
    ASSERT_TRUE(sale.Store(true, &error)) << error.toStdString();
    EXPECT_EQ(Number("Select TotalXF From Member Where Code='M0002'"), sale.Total().ToDouble());
    EXPECT_EQ(Number("Select TotalJE From Member Where Code='M0002'"), 300);  // paid in cash, the card untouched
}

TEST_P(PosSaleTest, AHeldSaleIsNoConsumptionOfTheMember) {
    // Reads the member's four figures as one text, so a single comparison also catches a change of
    // grade or discount and not just of the totals.
    const auto figures = [&] {
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select TotalXF, TotalJF, MemGrade, YHAgio From Member Where Code='M0002'"));
        QStringList out;
        for (int i = 0; rs && !rs->IsEOF() && i < 4; ++i) out << rs->Value(i).toString();
        return out.join(u'|');
    };
    const QString before = figures();
    Pos::Member m;
    ASSERT_EQ(Pos::FindMember("M0002", "5678", m), Pos::MemberCheck::Found);
    Pos::Sale held = ThreeLines();
    held.SetMember(m);
    ASSERT_TRUE(held.Store(false));
    EXPECT_EQ(figures(), before);
    // Paying another sale counts that one only.
    Pos::Sale paid = Pos::Sale::New(QStringLiteral("门市库"));
    paid.ScanCode(kWeicheng, "1");
    paid.SetMember(m);
    ASSERT_TRUE(paid.Store(true));
    // The held sale of the same member is still in the tables at this point, and its amount must
    // not be part of the total.
    EXPECT_EQ(Number("Select TotalXF From Member Where Code='M0002'"), paid.Total().ToDouble());
}

TEST_P(PosSaleTest, ACardReportedLostGivesNoDiscount) {
    // The demo shop has no card reported lost.
    Exec("Update Member Set UseFlag='挂失' Where Code='M0002'");
    Pos::Member m;
    // The lookup still succeeds for a lost card; only the discount is withheld, with a factor of
    // 1. Once the flag is back, a new lookup gives 0.95 again.
    ASSERT_EQ(Pos::FindMember("M0002", "5678", m), Pos::MemberCheck::Found);
    EXPECT_EQ(m.Agio, Money::FromInt(1));
    Exec("Update Member Set UseFlag='可用' Where Code='M0002'");
    ASSERT_EQ(Pos::FindMember("M0002", "5678", m), Pos::MemberCheck::Found);
    EXPECT_EQ(m.Agio, Money::FromText("0.95").value());
}

TEST_P(PosSaleTest, TwoTillsShowingOneNumberStoreTwoSales) {
    Pos::Sale first = ThreeLines(), second = ThreeLines();
    // Neither sale is stored yet, so both were given the same next number. The first to store
    // keeps it, and Store gives the second another one and writes it to its header.
    ASSERT_EQ(first.Header.Code, second.Header.Code);
    ASSERT_TRUE(first.Store(true));
    ASSERT_TRUE(second.Store(false));
    EXPECT_NE(first.Header.Code, second.Header.Code);
    // Three lines from each sale. Fewer than 6 distinct IDs would mean that lines had been lost or
    // had shared an ID.
    EXPECT_EQ(Number("Select Count(Distinct ID) From JXC_IOCKCJB Where BillCode In (" + Sql::Text(first.Header.Code) +
                     "," + Sql::Text(second.Header.Code) + ")"),
              6);
}

TEST_P(PosSaleTest, HeldSalesAreListedInsideTheDays) {
    const QDate day(2026, 12, 15);
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate, CheckFlag) Values (9101, 'H1', 44, '2026-12-15 00:00:00', 0)");
    // In the last second of the end day and still listed, so the range must not stop at that day's
    // midnight.
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate, CheckFlag) Values (9102, 'H2', 44, '2026-12-16 23:59:59', 0)");
    // Lies within the days but is already paid (CheckFlag 1), so it must not be offered for
    // recall.
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate, CheckFlag) Values (9103, 'H3', 44, '2026-12-15 09:00:00', 1)");
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate, CheckFlag) Values (9104, 'H4', 44, '2026-12-15 09:00:00', 0)");
    const RecordsetPtr rs = gDbAdo->OpenRecordset(Pos::HeldSalesSql(day, day.addDays(1)));
    QStringList codes;
    for (; rs && !rs->IsEOF(); rs->MoveNext()) codes << rs->Value(QStringLiteral("Code")).toString();
    // Compares the order as well as the content: H4 of the 15th stands before H2 of the 16th
    // although its ID is higher.
    EXPECT_EQ(codes, QStringList({"H4", "H2"}));
}

// Runs each test once per database engine, with the engine's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, PosSaleTest, testing::ValuesIn(TestDb::Engines()), TestDb::EngineNamePrinter());

}  // namespace
