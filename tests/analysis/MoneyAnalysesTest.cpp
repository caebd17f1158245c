// 银行账户, 应收/应付款汇总, the ageing of open bills and the sums by
// currency over money movements of their own: openings, the period's ends,
// unknown accounts and empty partners left out, the absolute period sums,
// every boundary day in one column, and currencies of one base in one row.
#include "analysis/MoneyAnalyses.h"
#include "analysis/OpenBillAgeing.h"
#include "core/DbGlobals.h"
#include "lookups/SysParms.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "TradeFixture.h"

namespace {

const QString kStart = QStringLiteral("2026-03-01 00:00:00");
const QString kEnd = QStringLiteral("2026-03-31 00:00:00");

class MoneyAnalysesTest : public TradeFixture {
protected:
    // One money bill: into the account "in", out of the account "out", of the partner.
    void Money(int orderType, const char* date, double total, const char* in, const char* out,
               const char* partner = "", int flagE = 0) {
        ++id_;
        const bool vendor = orderType == 71;
        Exec(QStringLiteral("Insert Into JXC_SFB (ID, Code, OrderType, BillDate, TotalPrice, InAccount, OutAccount, "
                            "Customer, Vender, FlagE) Values (%1, 'M%1', %2, #%3#, %4, '%5', '%6', '%7', '%8', %9)")
                 .arg(id_)
                 .arg(orderType)
                 .arg(QLatin1String(date))
                 .arg(total)
                 .arg(QString::fromUtf8(in), QString::fromUtf8(out), vendor ? QString() : QString::fromUtf8(partner),
                      vendor ? QString::fromUtf8(partner) : QString())
                 .arg(flagE));
    }
    // One goods bill's header: its total, what was paid on it, its term.
    void Bill(int orderType, const QString& date, const char* partner, double total, double paid = 0, int term = 0,
              int flagE = 0) {
        ++id_;
        const bool vendor = orderType < 40;
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate, Customer, Vender, TotalPrice, RealSFMoney, "
                            "SFKTimeLimit, FlagE) Values (%1, 'H%1', %2, #%3#, '%4', '%5', %6, %7, %8, %9)")
                 .arg(id_)
                 .arg(orderType)
                 .arg(date, vendor ? QString() : QString::fromUtf8(partner), vendor ? QString::fromUtf8(partner) : QString())
                 .arg(total)
                 .arg(paid)
                 .arg(term)
                 .arg(flagE));
    }
    // What the partner or account stood at when the shop began its books.
    void Opening(const char* name, const QString& date, double receivable, double payable, double balance) {
        ++id_;
        Exec(QStringLiteral("Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance) "
                            "Values (%1, '', 'O%1', '%2', #%3#, %4, %5, %6)")
                 .arg(id_)
                 .arg(QString::fromUtf8(name), date)
                 .arg(receivable)
                 .arg(payable)
                 .arg(balance));
    }
    static const QStringList& Figures() {
        static const QStringList f = {QStringLiteral("QCMoney"), QStringLiteral("QMMoney")};
        return f;
    }
};

TEST_P(MoneyAnalysesTest, BankAccountsOpenMoveAndClose) {
    Exec("Delete From Pub_Bank");
    Exec("Insert Into Pub_Bank (ID, Code, Name, BankAccount, OrderNo) Values (1, '01', '基本户', '6222', 2)");
    Exec("Insert Into Pub_Bank (ID, Code, Name, OrderNo) Values (2, '02', '现金', 1)");
    Exec("Insert Into Pub_Bank (ID, Code, Name, OrderNo) Values (3, '03', '微信', 3)");
    Exec("Insert Into Pub_Bank (ID, Code, Name, OrderNo) Values (4, '04', '旧户', 4)");
    Money(63, "2026-02-15", 100, "基本户", "");                 // before the period
    Money(81, "2026-03-01", 50, "基本户", "", "学校");          // on the start date
    Money(71, "2026-03-31 18:00:00", 30, "", "基本户", "甲社"); // on the end date
    Money(62, "2026-03-10", 20, "现金", "基本户");              // out of one, into the other
    Money(61, "2026-02-01", 5, "", "现金");
    Money(63, "2026-01-05", 8, "旧户", "");                     // only before the period
    Money(64, "2026-03-11", 999, "别的户", "");                 // an account the shop does not have
    Money(81, "2026-03-12", 777, "基本户", "", "学校", -1);     // voided
    Money(63, "2026-04-01", 1, "微信", "");                     // after the period
    Opening("现金", QStringLiteral("2026-01-01"), 0, 0, 7);      // the cash the books began with
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyBankIO(rs, nullptr, kStart, kEnd));
    ASSERT_TRUE(rs);
    QStringList order;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) order << rs->Value(QStringLiteral("AccountName")).toString();
    EXPECT_EQ(order, (QStringList{"现金", "基本户", "微信", "旧户"}));
    rs->MoveFirst();
    EXPECT_EQ(Read(rs, {QStringLiteral("AccountName"), QStringLiteral("BankAccount")},
                   {QStringLiteral("QCMoney"), QStringLiteral("BQMoneyIn"), QStringLiteral("BQMoneyOut"),
                    QStringLiteral("QMMoney")}),
              (Rows{{"基本户|6222", {"100", "50", "50", "100"}},
                    {"现金|", {"2", "20", "0", "22"}},
                    {"微信|", {"0", "0", "0", "0"}},
                    {"旧户|", {"8", "0", "0", "8"}}}));

    // Without accounts the grid keeps what it showed.
    Flex::FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(3);
    grid.SetTextMatrix(2, 1, QStringLiteral("earlier"));
    Exec("Delete From Pub_Bank");
    ASSERT_TRUE(mdlRpt::AnlyBankIO(rs, &grid, kStart, kEnd));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("earlier"));
}

TEST_P(MoneyAnalysesTest, ReceivablesAndPayablesPerPartner) {
    Bill(41, "2026-02-10", "K1", 100);
    Money(81, "2026-02-20", 40, "基本户", "", "K1");
    Bill(41, "2026-03-05", "K1", 50, 0);
    Money(81, "2026-03-20", 30, "基本户", "", "K1");
    Bill(42, "2026-03-06", "K2", 20);            // only a return: nothing settled
    Bill(41, "2026-03-07", "", 100);             // no partner: counts for nobody
    Bill(41, "2026-01-01", "K3", 70);            // only before the period
    Bill(41, "2026-03-08", "K3", 500, 0, 0, -1); // voided
    Bill(44, "2026-03-09", "K4", 25);            // a cash sale is settled at once
    Bill(31, "2026-03-02", "V1", 200);
    Money(71, "2026-03-03", 50, "", "基本户", "V1");
    Opening("V2", QStringLiteral("2025-12-31"), 0, 12, 0);  // owed since the books began, nothing since
    Opening("K3", QStringLiteral("2025-12-31"), 30, 0, 0);
    // 10 美元 at 7.2 to the 人民币.
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate, Vender, MoneyType, TotalPrice) "
         "Values (801, 'USD1', 31, #2026-03-04#, 'V3', '美元', 10)");
    // A sale held at the till and not paid yet is no debt.
    Exec("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate, Customer, TotalPrice, CheckFlag) "
         "Values (802, 'HELD1', 44, #2026-03-10#, 'K5', 31.5, 0)");
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Amount, EditFlag) Values (802, 'HELD1', '9787020024759', 1, -1)");
    const QStringList columns = {QStringLiteral("QCMoney"), QStringLiteral("BQMoney"), QStringLiteral("BQSFMoney"),
                                 QStringLiteral("QMMoney")};
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyYSF(1, rs, nullptr, kStart, kEnd, {}));
    EXPECT_EQ(Read(rs, {QStringLiteral("Customer")}, columns),
              (Rows{{"K1", {"60", "50", "30", "80"}},
                    {"K2", {"-40", "20", "0", "-20"}},
                    {"K3", {"100", "0", "0", "100"}},
                    {"K4", {"0", "25", "25", "0"}}}));
    ASSERT_TRUE(mdlRpt::AnlyYSF(-1, rs, nullptr, kStart, kEnd, {}));
    EXPECT_EQ(Read(rs, {QStringLiteral("Vender")}, columns),
              (Rows{{"V1", {"0", "200", "50", "150"}}, {"V2", {"12", "0", "0", "12"}}, {"V3", {"0", "72", "0", "72"}}}));

    // The condition on the result, with or without a leading "and".
    for (const QString& condition : {QStringLiteral("  AND QMMoney>60"), QStringLiteral("QMMoney>60")}) {
        ASSERT_TRUE(mdlRpt::AnlyYSF(1, rs, nullptr, kStart, kEnd, condition));
        EXPECT_EQ(Read(rs, {QStringLiteral("Customer")}, Figures()).keys(), (QStringList{"K1", "K3"}));
    }
    EXPECT_FALSE(mdlRpt::AnlyYSF(1, rs, nullptr, kStart, kEnd, QStringLiteral("NoSuchColumn=1")));
}

TEST(OpenBillAgeingTest, EveryDayLandsInOneColumn) {
    const QList<std::pair<int, int>> cases = {{-20, 1}, {0, 1},    {29, 1},   {30, 1},   {31, 2},  {39, 2},
                                              {40, 3},  {41, 4},   {90, 4},   {91, 5},   {180, 5}, {181, 6},
                                              {270, 6}, {271, 7},  {365, 7},  {366, 8},  {731, 8}, {732, 9}};
    for (const auto& [days, column] : cases) EXPECT_EQ(mdlRpt::AgeColumn(days), column) << days;
}

TEST_P(MoneyAnalysesTest, OpenAmountsByAgePerPartner) {
    const QDate today(2026, 6, 30);
    const auto ago = [&](int days) { return today.addDays(-days).toString(Qt::ISODate); };
    Bill(41, ago(45), "K1", 100, 40);           // 45 days past due: 41–90
    Bill(41, ago(50), "K1", 30, 0, 10);         // due 40 days ago
    Bill(41, ago(10), "K1", 50, 0, 30);         // not yet due
    const QString notYetDue = QStringLiteral("H%1").arg(id_);
    Bill(41, ago(100), "K2", 80, 80);           // fully paid: its row, with 0
    Bill(41, ago(800), "K2", 5, 0, 0, -1);      // voided
    Bill(41, ago(731), "", 7);                  // no partner: nobody's, as in the summary
    Bill(31, ago(365), "V1", 9);
    // An opening of long ago and a delivery: a return and a receipt settle
    // the opening first, then the delivery.
    Opening("K3", ago(800), 40, 0, 0);
    Bill(41, ago(100), "K3", 100);
    Bill(42, ago(5), "K3", 30);
    const QByteArray third = ago(3).toUtf8();
    // A receipt written against the bill not yet due settles that bill.
    Money(81, third.constData(), 20, "基本户", "", "K1");
    Exec(QStringLiteral("Insert Into JXC_SFDetail (ID, BillCode, RelBillCode, BCSFMoney) Values (1, 'M%1', '%2', 20)")
             .arg(id_)
             .arg(notYetDue));
    Money(81, third.constData(), 50, "基本户", "", "K3");
    // Paid beyond what was owed: the credit shows in the youngest column.
    Bill(41, ago(10), "K4", 20);
    Money(81, third.constData(), 50, "基本户", "", "K4");
    Flex::FlexGrid grid;
    grid.SetCols(11);
    grid.SetFixedRows(1);
    grid.SetRows(1);
    grid.SetColKey(1, QStringLiteral("Customer"));
    for (int i = 1; i <= 9; ++i) grid.SetColKey(i + 1, QStringLiteral("Days%1").arg(i));
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlySFB(1, rs, &grid, today));
    EXPECT_TRUE(rs);
    QStringList rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < 11; ++c) cells << grid.TextMatrix(r, c);
        rows << cells.join(u'|');
    }
    EXPECT_EQ(rows, (QStringList{"K1|30||30|60|||||", "K2|||||0||||", "K3|||||60||||0", "K4|-30||||||||"}));
    // The columns add up to what 应收款汇总 says each customer owes.
    ASSERT_TRUE(mdlRpt::AnlyYSF(1, rs, nullptr, today.addYears(-5).toString(Qt::ISODate), today.toString(Qt::ISODate), {}));
    EXPECT_EQ(Read(rs, {QStringLiteral("Customer")}, {QStringLiteral("QMMoney")}),
              (Rows{{"K1", {"120"}}, {"K2", {"0"}}, {"K3", {"60"}}, {"K4", {"-30"}}}));

    // Vendors only from receipts; no bill of the kind leaves the grid.
    Exec("Delete From JXC_IOCK Where OrderType=31");
    ASSERT_TRUE(mdlRpt::AnlySFB(-1, rs, &grid, today));
    EXPECT_EQ(grid.Rows(), 5);
}

TEST_P(MoneyAnalysesTest, SumsByCorporationInBaseCurrency) {
    mdlSystem::InitSysParms();
    Exec("Create Table Src (MoneyType Text(20), CorpCode Text(20), Vender Text(50), SumAmount Double, SumHK Double, "
         "SumCessP Double, SumPrice Double)");
    Exec("Insert Into Src Values ('人民币', 'V1', '甲社', 100, 10, 1, 101)");
    Exec("Insert Into Src Values ('港币', 'V1', '甲社', 100, 10, 1, 101)");
    Exec("Insert Into Src Values ('欧元', 'V1', '甲社', 3, 2, 1, 4)");
    const QString source = QStringLiteral("Select * From Src");
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyIOMoneyType(1, rs, nullptr, source));
    EXPECT_EQ(Read(rs, {QStringLiteral("CorpCode"), QStringLiteral("Vender"), QStringLiteral("MoneyType")},
                   {QStringLiteral("SumAmountEx"), QStringLiteral("SumHKEx"), QStringLiteral("SumCessPEx"),
                    QStringLiteral("SumPriceEx")}),
              (Rows{{"V1|甲社|人民币", {"192", "19.2", "1.92", "193.92"}}, {"V1|甲社|欧元", {"3", "2", "1", "4"}}}));

    // A sum without a value ends the run: nothing kept, the grid as it was.
    Exec("Insert Into Src Values ('人民币', 'V2', '乙社', Null, 1, 1, 1)");
    Flex::FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(2);
    RecordsetPtr before = rs;
    EXPECT_FALSE(mdlRpt::AnlyIOMoneyType(1, rs, &grid, source));
    EXPECT_EQ(rs, before);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_FALSE(mdlRpt::AnlyIOMoneyType(1, rs, nullptr, QStringLiteral("Select * From NoSuchTable")));

    Exec("Delete From Src");
    ASSERT_TRUE(mdlRpt::AnlyIOMoneyType(1, rs, &grid, source));
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(grid.Rows(), grid.FixedRows());
}

OSTREL_ON_EVERY_ENGINE(MoneyAnalysesTest);

}  // namespace
