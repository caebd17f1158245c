// Saving, deleting and voiding whole bills on both engines: the rows each
// kind of bill writes, saving again, the source bills' executed amounts and
// flags, the moving average cost, and actions stopped half way.
#include "BillStoreFixture.h"
#include "billstore/BillActions.h"
#include "billstore/BillSteps.h"
#include "billstore/OrderInfo.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"

namespace {

using mdlJxc::BillLines;
using mdlJxc::GoodsList;

clsMtl Line(const char* code, int amount, int price, const QString& source = {}, int sourceType = 0) {
    clsMtl m;
    m.Code = QString::fromLatin1(code);
    m.Name = m.Code;
    m.SetAmount(Money::FromInt(amount));
    m.UpdatePrice(Money::FromInt(price));
    m.ID = -1;
    m.RelBillCode = source;
    m.RelOrderType = sourceType;
    return m;
}

clsOrder Head(int type, const QString& code, int inOut) {
    clsOrder b;
    b.SetOrderType(type);
    b.Code = code;
    b.OrderCaption = QStringLiteral("单据");
    b.InOutType = inOut;
    b.OutCK = QStringLiteral("门市库");
    b.InCK = QStringLiteral("总仓");
    b.BillDate = QStringLiteral("2026-12-10");
    b.OperType = 2;
    return b;
}

class BillSave : public BillStoreTest {
protected:
    void SetUp() override {
        BillStoreTest::SetUp();
        Exec("Insert Into Pub_CJB (ID, Code, Name) Values (1, 'A', '围城')");
        Exec("Insert Into Pub_CJB (ID, Code, Name) Values (2, 'B', '活着')");
        gGoodsPriceCalcType = 0;
        gTHAutoCalcDD = 0;
    }
    void TearDown() override {
        BillStore::SetStepProbe({});
        gGoodsPriceCalcType = 0;
        gTHAutoCalcDD = 0;
        BillStoreTest::TearDown();
    }
    // Saves the bill with these goods lines; the carrier stays for a later save.
    bool Save(clsOrder& bill, GoodsList& rows, QString* error = nullptr) {
        BillLines lines;
        lines.Goods = &rows;
        return mdlJxc::SaveBill(bill, lines, error);
    }
    bool Save(clsOrder& bill, const QList<clsMtl>& lines, QString* error = nullptr) {
        GoodsList rows;
        rows.Lines = lines;
        return Save(bill, rows, error);
    }
    QString LineRows(const QString& code) {
        QStringList rows;
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select OrderNo, CLCode, IOType, CKName, Amount From JXC_IOCKCJB Where BillCode=" +
                                                      Sql::Text(code) + " Order By ID");
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4 %5").arg(rs->Value(0).toInt()).arg(rs->Value(1).toString())
                        .arg(rs->Value(2).toInt()).arg(rs->Value(3).toString()).arg(rs->Value(4).toDouble());
        return rows.join(u';');
    }
    double Cache(const char* ck, const char* code) {
        return Number(QStringLiteral("Select Amount From JXC_CKCJB Where CKName='%1' And CLCode='%2'").arg(ck, code));
    }
};

TEST_P(BillSave, EachKindWritesItsWarehouseAndStockSense) {
    struct Case { int type, inOut, zzcx; const char* rows; };
    const Case cases[] = {
        {41, -1, 0, "1 A -1 门市库 2;2 B -1 门市库 3"},
        {31, 1, 0, "1 A 1 总仓 2;2 B 1 总仓 3"},
        {56, -1, 0, "1 A 1 总仓 2;2 B 1 总仓 3"},  // a count always comes in
        {58, 1, 1, "1 A 1 总仓 2;2 B 1 总仓 3"},
        {58, 1, 0, "1 A -1 总仓 2;2 B -1 总仓 3"},
        {57, 0, 0, "1 A -1 门市库 2;2 B -1 门市库 3;1 A 1 总仓 2;2 B 1 总仓 3"},
    };
    int n = 0;
    for (const Case& c : cases) {
        clsOrder bill = Head(c.type, QStringLiteral("K%1").arg(++n), c.inOut);
        bill.ZZCXType = c.zzcx;
        ASSERT_TRUE(Save(bill, {Line("A", 2, 10), Line("", 0, 0), Line("B", 3, 10), Line("A", 0, 9)})) << c.type;
        EXPECT_EQ(LineRows(bill.Code), QString::fromUtf8(c.rows)) << c.type << " " << c.zzcx;
    }
    EXPECT_EQ(Value("Select InOutType From JXC_IOCK Where Code='K3'").toInt(), 1);
    EXPECT_EQ(Count("JXC_IOCKCJB", "BillCode='K6'"), 4);
    EXPECT_EQ(Count("JXC_IOCKCJB", "BillCode='K6' And ID<0"), 0);
    EXPECT_EQ(Value("Select Count(Distinct ID) From JXC_IOCKCJB Where BillCode='K6'").toInt(), 4);

    // An order's lines get neither a stock sense nor a warehouse.
    clsOrder order = Head(1, QStringLiteral("CG1"), 1);
    ASSERT_TRUE(Save(order, {Line("A", 2, 10)}));
    EXPECT_EQ(Count("JXC_OrderCJB", "BillCode='CG1' And IOType=0 And (CKName Is Null Or CKName='')"), 1);
    // A receipt line coming in takes its price as cost price; a sales return keeps its own.
    EXPECT_EQ(Number("Select CostPrice From JXC_IOCKCJB Where BillCode='K2' And CLCode='A'"), 10);
    clsOrder back = Head(42, QStringLiteral("XT1"), 1);
    clsMtl returned = Line("A", 1, 12);
    returned.CostPrice = Money::FromInt(7);
    ASSERT_TRUE(Save(back, {returned}));
    EXPECT_EQ(Number("Select CostPrice From JXC_IOCKCJB Where BillCode='XT1'"), 7);
}

// The goods window shows the cache as the stock: a receipt raises its
// warehouse's row and a transfer both of its warehouses', not only issues.
TEST_P(BillSave, EveryWarehouseABillMovesKeepsItsCacheRowTrue) {
    clsOrder receipt = Head(31, QStringLiteral("SH1"), 1);
    ASSERT_TRUE(Save(receipt, {Line("A", 3, 10)}));
    EXPECT_EQ(Cache("总仓", "A"), 3);
    clsOrder transfer = Head(57, QStringLiteral("DB1"), 0);
    transfer.OutCK = QStringLiteral("总仓");
    transfer.InCK = QStringLiteral("门市库");
    ASSERT_TRUE(Save(transfer, {Line("A", 1, 10)}));
    EXPECT_EQ(Cache("总仓", "A"), 2);
    EXPECT_EQ(Cache("门市库", "A"), 1);
    // A production bill's lines name its warehouse but are no stock lines.
    clsOrder order = Head(4702, QStringLiteral("JG1"), 1);
    ASSERT_TRUE(Save(order, {Line("A", 5, 10)}));
    EXPECT_EQ(Cache("总仓", "A"), 2);
    EXPECT_EQ(Cache("门市库", "A"), 1);
}

// A shop's opening receipt of more titles than a select on the server holds
// columns (1,664): the balances' locks are taken all the same, and every
// title's cache row takes its quantity.
TEST_P(BillSave, AReceiptOfTwoThousandTitlesSaves) {
    QList<clsMtl> lines;
    for (int i = 0; i < 2000; ++i) lines << Line(qPrintable(QStringLiteral("G%1").arg(i)), 1 + i % 5, 10);
    clsOrder receipt = Head(31, QStringLiteral("SH2000"), 1);
    QString error;
    ASSERT_TRUE(Save(receipt, lines, &error)) << error.toStdString();
    EXPECT_EQ(Count("JXC_CKCJB", "CKName='总仓'"), 2000);
    EXPECT_EQ(Cache("总仓", "G1999"), 5);
}

// A bill's lines go in a few multi-row inserts: a sale of 40 lines takes
// hardly more statements than one of a single line (one insert each was 39
// more), its lines keeping their numbers, ids and values in line order.
TEST_P(BillSave, FortyLinesCostAboutWhatOneLineCosts) {
    const auto statementsOf = [&](const QString& code, int lines) {
        QList<clsMtl> goods;
        for (int i = 0; i < lines; ++i) goods << Line(i % 2 == 0 ? "A" : "B", 1 + i, 10);
        clsOrder sale = Head(41, code, -1);
        const qlonglong before = gDbAdo->StatementsRun();
        EXPECT_TRUE(Save(sale, goods));
        return gDbAdo->StatementsRun() - before;
    };
    statementsOf(QStringLiteral("XS0"), 2);  // the first save of the set makes its id sequences
    const qlonglong one = statementsOf(QStringLiteral("XS1"), 2);
    const qlonglong forty = statementsOf(QStringLiteral("XS40"), 40);
    EXPECT_LE(forty - one, 2) << one << " / " << forty;
    QStringList expected;
    for (int i = 0; i < 40; ++i) expected << QStringLiteral("%1 %2 -1 门市库 %3").arg(i + 1).arg(i % 2 == 0 ? "A" : "B").arg(1 + i);
    EXPECT_EQ(LineRows(QStringLiteral("XS40")), expected.join(u';'));
    EXPECT_EQ(Count("JXC_IOCKCJB", "BillCode='XS40'"),
              Value("Select Count(*) From (Select Distinct ID From JXC_IOCKCJB Where BillCode='XS40') T").toInt());
    EXPECT_EQ(Number("Select Sum(SumP) From JXC_IOCKCJB Where BillCode='XS40'"), 10 * (40 * 41 / 2));
}

TEST_P(BillSave, SalesRefreshTheCacheAndSavingAgainChangesNothing) {
    clsOrder receipt = Head(31, QStringLiteral("SH1"), 1);
    receipt.InCK = QStringLiteral("门市库");
    ASSERT_TRUE(Save(receipt, {Line("A", 20, 10)}));
    clsOrder issue = Head(41, QStringLiteral("XS1"), -1);
    GoodsList rows;
    rows.Lines = {Line("A", 2, 30), Line("A", 3, 30), Line("B", 1, 20)};
    ASSERT_TRUE(Save(issue, rows));
    EXPECT_EQ(Cache("门市库", "A"), 15);
    EXPECT_EQ(Cache("门市库", "B"), -1);
    EXPECT_EQ(rows.Lines[0].CurCkSumAmount, Money::FromInt(15));  // both lines of A counted
    const QString before = Snapshot({"JXC_IOCKCJB", "JXC_CKCJB"});
    EXPECT_EQ(issue.OperType, 3);
    ASSERT_TRUE(Save(issue, rows));
    EXPECT_EQ(Snapshot({"JXC_IOCKCJB", "JXC_CKCJB"}), before);
    EXPECT_EQ(Number("Select EditNo From JXC_IOCK Where Code='XS1'"), 1);  // only the header's count of writes moves
    EXPECT_EQ(Count("Sys_Log", "BillCode='XS1'"), 2);

    // A goods taken off the bill, or the bill moved to another warehouse,
    // gives the stock it held back.
    rows.Lines.removeLast();
    ASSERT_TRUE(Save(issue, rows));
    EXPECT_EQ(Cache("门市库", "B"), 0);
    issue.OutCK = QStringLiteral("总仓");
    ASSERT_TRUE(Save(issue, rows));
    EXPECT_EQ(Cache("门市库", "A"), 20);
    EXPECT_EQ(Cache("总仓", "A"), -5);
    issue.OutCK = QStringLiteral("门市库");
    rows.Lines << Line("B", 1, 20);
    ASSERT_TRUE(Save(issue, rows));
    EXPECT_EQ(Cache("门市库", "A"), 15);
    EXPECT_EQ(Cache("总仓", "A"), 0);
    EXPECT_EQ(Cache("门市库", "B"), -1);

    // A changed quantity moves the balance by the change; a goods whose
    // cache row is gone takes its balance from its lines again.
    rows.Lines[0].SetAmount(Money::FromInt(6));
    Exec("Delete From JXC_CKCJB Where CKName='门市库' And CLCode='B'");
    ASSERT_TRUE(Save(issue, rows));
    EXPECT_EQ(Cache("门市库", "A"), 11);  // 20 received, 6 + 3 sold
    EXPECT_EQ(Cache("门市库", "B"), -1);
    EXPECT_EQ(rows.Lines[1].CurCkSumAmount, Money::FromInt(11));
    rows.Lines[0].SetAmount(Money::FromInt(2));

    // A new bill whose number is taken gets the next free one.
    clsOrder twin = Head(41, QStringLiteral("XS1"), -1);
    QString why;
    ASSERT_TRUE(Save(twin, {Line("B", 1, 20)}, &why)) << why.toStdString();
    EXPECT_NE(twin.Code, "XS1");
    EXPECT_EQ(Cache("门市库", "B"), -2);

    // Deleting and voiding take the bill's lines out of the cache again.
    ASSERT_TRUE(mdlJxc::DeleteBill(twin));
    EXPECT_EQ(Cache("门市库", "B"), -1);
    EXPECT_EQ(Count("JXC_IOCK", "Code=" + Sql::Text(twin.Code)), 0);
    EXPECT_FALSE(mdlJxc::DeleteBill(twin));  // no longer stored
    ASSERT_TRUE(mdlJxc::VoidBill(issue));
    EXPECT_EQ(Cache("门市库", "B"), 0);
}

TEST_P(BillSave, FollowUpsKeepTheirSourcesExecutedAmountsAndFlags) {
    gTHAutoCalcDD = 1;
    clsOrder order = Head(1, QStringLiteral("CG1"), 1);
    ASSERT_TRUE(Save(order, {Line("A", 10, 10)}));
    const auto orderExec = [this] { return Number("Select AmountExec From JXC_OrderCJB Where BillCode='CG1'"); };
    const auto orderFlag = [this] { return Value("Select FlagF From JXC_Order Where Code='CG1'").toInt(); };

    clsOrder first = Head(31, QStringLiteral("SH1"), 1);
    GoodsList firstRows;
    firstRows.Lines = {Line("A", 6, 10, "CG1", 1)};
    ASSERT_TRUE(Save(first, firstRows));
    EXPECT_EQ(orderExec(), 6);
    EXPECT_EQ(orderFlag(), 0);
    clsOrder second = Head(31, QStringLiteral("SH2"), 1);
    ASSERT_TRUE(Save(second, {Line("A", 4, 10, "CG1", 1)}));
    EXPECT_EQ(orderExec(), 10);
    EXPECT_EQ(orderFlag(), 1);
    EXPECT_EQ(Value("Select SJJHDate From JXC_OrderCJB Where BillCode='CG1'").toDate(), QDate::currentDate());

    clsOrder back = Head(33, QStringLiteral("TH1"), -1);
    ASSERT_TRUE(Save(back, {Line("A", 3, 10, "SH1", 31)}));
    EXPECT_EQ(Number("Select AmountExec From JXC_IOCKCJB Where BillCode='SH1'"), 3);
    EXPECT_EQ(Number("Select YTMoney From JXC_IOCK Where Code='SH1'"), 30);
    EXPECT_EQ(orderExec(), 7);
    EXPECT_EQ(orderFlag(), 0);

    // The return wrote the receipt's returned money: its older copy is refused,
    // and saving it again as stored now keeps what was returned of it.
    EXPECT_FALSE(Save(first, firstRows));
    RecordsetPtr stored;
    ASSERT_TRUE(mdlJxc::GetOrderInfo(first, 31, stored));
    ASSERT_TRUE(Save(first, firstRows));
    EXPECT_EQ(Number("Select YTMoney From JXC_IOCK Where Code='SH1'"), 30);
    EXPECT_EQ(Number("Select AmountExec From JXC_IOCKCJB Where BillCode='SH1'"), 3);
    EXPECT_EQ(orderExec(), 7);

    // Deleting the second receipt recounts the order from the receipts left.
    ASSERT_TRUE(mdlJxc::DeleteBill(second));
    EXPECT_EQ(orderExec(), 6);
    EXPECT_EQ(orderFlag(), 0);
}

TEST_P(BillSave, TheMovingAverageCountsEveryStoredLineOnce) {
    gGoodsPriceCalcType = 1;
    const auto goodsCost = [this] { return Number("Select CostPrice From Pub_CJB Where Code='A'"); };
    const auto lineCost = [this](const char* bill) {
        return Number(QStringLiteral("Select Max(CostPrice) From JXC_IOCKCJB Where BillCode='%1'").arg(bill));
    };
    clsOrder first = Head(31, QStringLiteral("SH1"), 1);
    ASSERT_TRUE(Save(first, {Line("A", 10, 10)}));
    EXPECT_EQ(goodsCost(), 10);
    EXPECT_EQ(lineCost("SH1"), 10);

    // Two lines of one goods in a bill: each counts once; earlier bills keep their cost.
    clsOrder second = Head(31, QStringLiteral("SH2"), 1);
    ASSERT_TRUE(Save(second, {Line("A", 5, 10), Line("A", 5, 14)}));
    EXPECT_EQ(goodsCost(), 11);
    EXPECT_EQ(lineCost("SH2"), 11);
    EXPECT_EQ(Count("JXC_IOCKCJB", "BillCode='SH2' And CostPrice=11"), 2);
    EXPECT_EQ(lineCost("SH1"), 10);

    clsOrder issue = Head(41, QStringLiteral("XS1"), -1);
    issue.OutCK = QStringLiteral("总仓");
    ASSERT_TRUE(Save(issue, {Line("A", 15, 30)}));
    EXPECT_EQ(goodsCost(), 11);

    // A deleted receipt no longer counts.
    ASSERT_TRUE(mdlJxc::DeleteBill(second));
    EXPECT_EQ(goodsCost(), 10);

    // A return that takes the quantity to 0 leaves no cost.
    clsOrder back = Head(33, QStringLiteral("TH1"), -1);
    back.OutCK = QStringLiteral("总仓");
    ASSERT_TRUE(Save(back, {Line("A", 10, 10)}));
    EXPECT_EQ(goodsCost(), 0);

    gGoodsPriceCalcType = 0;
    Exec("Update Pub_CJB Set CostPrice=5");
    clsOrder third = Head(31, QStringLiteral("SH3"), 1);
    ASSERT_TRUE(Save(third, {Line("A", 1, 99)}));
    EXPECT_EQ(goodsCost(), 5);
}

// A fault between any two statements of an action leaves every table as it
// was, and the action reports it.
TEST_P(BillSave, AnActionStoppedHalfWayLeavesNothingBehind) {
    const QStringList tables = {"JXC_Order", "JXC_OrderCJB", "JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB", "Pub_CJB", "Sys_Log"};
    gGoodsPriceCalcType = 1;
    clsOrder order = Head(1, QStringLiteral("CG1"), 1);
    ASSERT_TRUE(Save(order, {Line("A", 10, 10)}));
    clsOrder receipt = Head(31, QStringLiteral("SH1"), 1);
    ASSERT_TRUE(Save(receipt, {Line("A", 4, 10, "CG1", 1)}));
    clsOrder issue = Head(41, QStringLiteral("XS1"), -1);
    ASSERT_TRUE(Save(issue, {Line("A", 2, 30, "CG1", 1)}));

    struct Action { const char* name; std::function<bool(QString*)> run; };
    const Action actions[] = {
        {"new", [&](QString* e) { clsOrder b = Head(41, "XS2", -1); return Save(b, {Line("A", 1, 30, "CG1", 1)}, e); }},
        {"again", [&](QString* e) { return Save(receipt, {Line("A", 5, 12, "CG1", 1)}, e); }},
        {"delete", [&](QString* e) { return mdlJxc::DeleteBill(issue, e); }},
        {"void", [&](QString* e) { return mdlJxc::VoidBill(receipt, e); }},
    };
    for (const char* step : {"header", "lines", "stock", "sources", "commit"})
        for (const Action& a : actions) {
            const QString before = Snapshot(tables);
            const clsOrder receiptBefore = receipt, issueBefore = issue;
            BillStore::SetStepProbe([&](const QString& s) { return s != QLatin1String(step); });
            QString error;
            EXPECT_FALSE(a.run(&error)) << a.name << " " << step;
            BillStore::SetStepProbe({});
            EXPECT_FALSE(error.isEmpty()) << a.name << " " << step;
            EXPECT_EQ(Snapshot(tables), before) << a.name << " " << step;
            EXPECT_EQ(receipt.FlagE, receiptBefore.FlagE);
            EXPECT_EQ(issue.ID, issueBefore.ID);
        }
}

OSTREL_ON_EVERY_ENGINE(BillSave);

}  // namespace

namespace {

// The demo shop's stock cache holds what its bills give: refreshing it for
// the school's delivery changes nothing.
class DemoStock : public BillStoreTest {};

TEST_P(DemoStock, TheDemoCacheMatchesTheDemoBills) {
    ASSERT_TRUE(TestDb::LoadData(set.Link(), QStringLiteral("demo")));
    clsOrder issue;
    RecordsetPtr rs;
    issue.Code = QStringLiteral("XS20261205001");
    ASSERT_TRUE(mdlJxc::GetOrderInfo(issue, 41, rs));
    QList<clsMtl> lines;
    rs = gDbAdo->OpenRecordset("Select * From JXC_IOCKCJB Where BillCode='XS20261205001'");
    for (; !rs->IsEOF(); rs->MoveNext()) {
        clsMtl m;
        m.Serial(true, *rs);
        lines << m;
    }
    ASSERT_EQ(lines.size(), 2);
    const QString before = Snapshot({"JXC_CKCJB"});
    ASSERT_TRUE(mdlJxc::UpdateStockByOrder(issue, lines));
    EXPECT_EQ(Snapshot({"JXC_CKCJB"}), before);
    EXPECT_GT(Number("Select Amount From JXC_CKCJB Where CKName='门市库' And CLCode='9787020024759'"), 0);
}

OSTREL_ON_EVERY_ENGINE(DemoStock);

}  // namespace
