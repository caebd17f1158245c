/*
 * Drives the bill list window through its uses: plain finder, receivables (1404), payables (1405)
 * and picker for a bill window. Most tests insert sales, load a window without showing it, set its
 * filters, call LoadRsOrderToGrid and read the grid by column key. The receipt tests write amounts
 * into the BCSFMoney column and run ProcBuildOrder, with the answers to its prompts queued
 * beforehand, then look at receipts, lines, source bills and customer totals. Others let a second
 * connection or workstation interfere between reading and writing. The last ones cover layout,
 * printing and the main window's commands.
 */
#include "support/ExportWizardAnswer.h"
#include "billlist/ListPrinting.h"
#include "billlist/ListReceipts.h"
#include "billlist/ListReportPrinter.h"
#include "bills/MoneyLiteral.h"
#include "report/frmPreview.h"
#include "support/TestModals.h"
#include "billlist/dlgFindOrder.h"
#include "order/OrderFixture.h"
#include "support/RefusedUpdates.h"
#include "support/SecondWorkstation.h"
#include "users/DataScope.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"
#include "core/mdlReg.h"
#include "grid/dlgGridSet.h"
#include "platform/flexgrid/GridFile.h"
#include "shell/ChildCommands.h"
#include "shell/MainCommandIds.h"
#include "shell/TypedRequests.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSplitter>
#include <QTemporaryDir>

namespace {

// Permissions and gOnlySeeMe are globals, so they are reset before and after each test; a right
// denied in one would otherwise be missing in the next.
class BillListTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        gPermDict = PermDictionary();
        gOnlySeeMe = 0;
        // Settings go under a path of the tests' own, as closing a window stores values such as
        // OrderListIndex.
        mdlReg::InitRegPath(QStringLiteral("Software/OstrelTest"), QStringLiteral("Postion"), QStringLiteral("Setting"));
    }
    void TearDown() override {
        gPermDict = PermDictionary();
        gOnlySeeMe = 0;
        OrderTest::TearDown();
    }
    // A loaded list window of the command's use, not shown.
    std::unique_ptr<dlgFindOrder> List(int orderType, int msgId = 0) {
        // Type and command are set before Form_Load, because loading already depends on them: a
        // money list, for instance, fills itself there.
        auto w = std::make_unique<dlgFindOrder>();
        w->Init(nullptr, orderType);
        w->SetMsgID(msgId);
        w->Form_Load();
        return w;
    }
    // An audited sale. All of them share the customer code C9, so the tests tell customers apart
    // by name. The amounts are passed as text and reach the SQL as written.
    void Sale(const QString& code, const QString& customer, const char* total, const char* paid, const QString& date,
              int flagE = 0, const QString& maker = QStringLiteral("Admin")) {
        // The arg calls fill the lowest markers still open, so they must follow the column order:
        // id, then code, customer and maker, then the flag, then amounts and date.
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, CustomerCode, Customer, BillMan, CheckFlag, FlagE, OrderType, "
                            "TotalPrice, YSFMoney, YTMoney, YUSFK, BillDate, OrderCaption) Values (%1, %2, 'C9', %3, %4, 1, %5, 41, "
                            "%6, %7, 0, 0, %8, '销售出库单')")
                 .arg(++nextId).arg(Sql::Text(code), Sql::Text(customer), Sql::Text(maker)).arg(flagE)
                 .arg(QString::fromLatin1(total), QString::fromLatin1(paid), Sql::Text(date)));
    }
    static QStringList Codes(const dlgFindOrder& w) {
        QStringList codes;
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            codes << w.grdPage->TextMatrix(r, w.grdPage->ColIndex(QStringLiteral("Code")));
        return codes;
    }
    // Enters the amount to settle for a bill. A code that is not listed changes nothing and
    // reports nothing, so a test that relies on a mark should check Codes first.
    static void Mark(dlgFindOrder& w, const QString& code, const char* amount) {
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            if (w.grdPage->TextMatrix(r, w.grdPage->ColIndex(QStringLiteral("Code"))) == code)
                w.grdPage->SetTextMatrix(r, w.grdPage->ColIndex(QStringLiteral("BCSFMoney")), QString::fromLatin1(amount));
    }
    static QString Cell(const dlgFindOrder& w, int row, const char* key) {
        return w.grdPage->TextMatrix(row, w.grdPage->ColIndex(QString::fromLatin1(key)));
    }
    // The operation of the bill type's command denied to the user.
    static void Deny(int orderType, int oper) {
        // Operations count from 1 and the string from 0: Deny(41, 5) puts the X at index 4 and
        // leaves the other operations allowed. The command is looked up from the bill type, since
        // rights are kept per command.
        clsPerm perm;
        perm.UserID = gPermUserID;
        perm.MsgID = mdlSystem::GetMsgIdByOrderType(orderType);
        perm.PermString = QStringLiteral("AAAAAAAAAAAAAAA");
        perm.PermString[oper - 1] = u'X';
        gPermDict.Put(perm);
    }
    QVariant Stored(const QString& sql) { return gDbAdo->Scalar(sql); }
    // Receipt bills (收款单) of the account set.
    int Receipts() { return Stored(QStringLiteral("Select Count(*) From JXC_SFB Where OrderType=81")).toInt(); }
    // Raised before each insert, so the first bill gets 501 and no id repeats within a test.
    int nextId = 500;
};

TEST_P(BillListTest, TheListCoversWholeDaysAndLeavesVoidedBillsOut) {
    // T01 and T02 sit on the first and last second of the day and T03 on the next midnight. T04 is
    // voided, and T05 is fully paid and has another customer and maker, so each filter below has a
    // bill to drop.
    Sale(QStringLiteral("T01"), QStringLiteral("A"), "10", "0", QStringLiteral("2026-11-02 00:00:00"));
    Sale(QStringLiteral("T02"), QStringLiteral("A"), "10", "0", QStringLiteral("2026-11-02 23:59:59"));
    Sale(QStringLiteral("T03"), QStringLiteral("A"), "10", "0", QStringLiteral("2026-11-03 00:00:00"));
    Sale(QStringLiteral("T04"), QStringLiteral("A"), "10", "0", QStringLiteral("2026-11-02 12:00:00"), -1);
    Sale(QStringLiteral("T05"), QStringLiteral("B"), "10", "10", QStringLiteral("2026-11-02 12:00:00"), 0,
         QStringLiteral("张三"));
    auto w = List(41, 1404);
    w->dtpStart->setDate(QDate(2026, 11, 2));
    w->dtpEnd->setDate(QDate(2026, 11, 2));
    w->LoadRsOrderToGrid();
    EXPECT_EQ(Codes(*w), (QStringList{"T01", "T02", "T05"}));  // ordered by party
    w->chkShowDel->setChecked(true);
    w->LoadRsOrderToGrid();
    // The box switches to the voided bills instead of adding them to the others.
    EXPECT_EQ(Codes(*w), QStringList{"T04"});
    w->chkShowDel->setChecked(false);
    w->chkShowWSF->setChecked(true);
    w->LoadRsOrderToGrid();
    // T05 has 10 of 10 paid and falls out; the other two have nothing paid.
    EXPECT_EQ(Codes(*w), (QStringList{"T01", "T02"}));
    w->chkShowWSF->setChecked(false);
    w->cmbUserID->setEditText(QStringLiteral("张三"));
    w->LoadRsOrderToGrid();
    EXPECT_EQ(Codes(*w), QStringList{"T05"});
    w->cmbUserID->setEditText({});
    // The line break has to go before the search, or no code would match; the cleaned text is also
    // put back into the box.
    w->txtCode->setText(QStringLiteral("T02\r\n"));
    w->LoadRsOrderToGrid();
    EXPECT_EQ(w->txtCode->text(), QStringLiteral("T02"));
    EXPECT_EQ(Codes(*w), QStringList{"T02"});
}

TEST_P(BillListTest, UsersWithoutTheAuditRightSeeOnlyTheirOwnBillsWhenTheShopSaysSo) {
    Sale(QStringLiteral("T01"), QStringLiteral("A"), "10", "0", QStringLiteral("2026-11-02 08:00:00"));
    Sale(QStringLiteral("T02"), QStringLiteral("A"), "10", "0", QStringLiteral("2026-11-02 09:00:00"), 0,
         QStringLiteral("张三"));
    gOnlySeeMe = 1;
    // Both conditions are needed: the shop's switch and the missing operation 5 for sales. T01
    // carries the default maker Admin and must disappear.
    Deny(41, 5);
    auto w = List(41, 1404);
    w->dtpStart->setDate(QDate(2026, 11, 1));
    w->LoadRsOrderToGrid();
    EXPECT_EQ(Codes(*w), QStringList{"T02"});
}

TEST_P(BillListTest, EachUseHasItsMenuAndStoresItsBillType) {
    struct Case {
        int type, msgId;
        bool picker;
        std::vector<int> menu;
        int stored;
    };
    // Entry 5 comes with the receivables only and entry 6 with the payables only. The picker
    // starts with 7 and has no 8. The order of the ids is compared too.
    const Case cases[] = {{41, 1404, false, {1, 4, 5, 8}, 41},
                          {31, 1405, false, {1, 4, 6, 8}, 31},
                          {4, 0, false, {1, 4, 8}, 4},
                          {41, 0, true, {7, 1, 4}, 41}};
    for (const Case& c : cases) {
        dlgFindOrder w;
        if (c.picker) w.InitEx(nullptr, c.type);
        else w.Init(nullptr, c.type);
        w.SetMsgID(c.msgId);
        // The picker gets no value in advance. The case before it left 4, so the 41 read
        // afterwards was written by the picker itself.
        if (!c.picker) mdlReg::SaveRegSetting(QStringLiteral("OrderListIndex"), c.type);
        w.Form_Load();
        std::vector<int> ids;
        for (const auto& item : w.ListMenuItems()) ids.push_back(item.first);
        EXPECT_EQ(ids, c.menu) << c.type << " " << c.msgId;
        w.close();
        EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("OrderListIndex"), 0).toInt(), c.stored) << c.type;
        // Closing also forgets the command; the window is a local object, so it can still be read
        // here.
        EXPECT_EQ(w.mlngMsgID, 0);
    }
}

// The bill window's 上单 asks for the bill list as its own picker: it opens
// over that window in picking mode, not as the plain list.
TEST_P(BillListTest, ARequestForABillWindowsPickerOpensThePickerOverIt) {
    // Must come first: the request below only describes a window, and registering supplies what
    // opens it.
    BillListWindows::Register();
    QWidget billWindow;
    mdlNav::BillListRequest picker;
    picker.pickerFor = &billWindow;
    picker.billType = 41;
    mdlNav::OpenWindow(picker.Make());
    // Being found as a child shows who owns it: the picker is deleted together with the bill
    // window.
    const auto* opened = billWindow.findChild<dlgFindOrder*>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->mlngSelMode, 1);
    EXPECT_EQ(opened->mfrmParent, &billWindow);
    EXPECT_EQ(opened->mlngOrderType, 41);
}

TEST_P(BillListTest, ThePickerReadsTheStockOrTheSalesLines) {
    // Type, source view and grid layout. 31 and 36 pick from the stock, 41 and 1 from the sales
    // lines, and each view has a layout of its own that must change with it.
    const std::tuple<int, const char*, int> cases[] = {{31, "v_cjStock", 204}, {36, "v_cjStock", 204}, {41, "v_cjSale", 319}, {1, "v_cjSale", 319}};
    for (const auto& [type, table, grid] : cases) {
        dlgFindOrder w;
        w.InitEx(nullptr, type);
        w.Form_Load();
        EXPECT_EQ(w.mstrTableName, QString::fromLatin1(table)) << type;
        EXPECT_EQ(w.mlngGridType, grid) << type;
    }
}

TEST_P(BillListTest, ReceiptsOneBillPerRunOfACustomer) {
    struct Case {
        const char* what;
        std::vector<const char*> parties;
        int bills;
    };
    // Rows are grouped in the order they are listed, not sorted by customer, so a customer who
    // appears again after another one gets a second bill.
    const Case cases[] = {{"A,A,B", {"甲", "甲", "乙"}, 2}, {"A,B,A", {"甲", "乙", "甲"}, 3}};
    for (const Case& c : cases) {
        QList<ListReceipts::ListRow> rows;
        for (const char* party : c.parties)
            rows.append({QString::fromUtf8(party), QStringLiteral("X"), {}, {}, {}, {}, Money::FromInt(5)});
        // A row without an amount, placed second in each case, must neither become a bill nor
        // split a run: A,A,B still gives two bills and A,B,A three.
        rows.insert(1, {QString::fromUtf8(c.parties[0]), QStringLiteral("Z"), {}, {}, {}, {}, Money()});
        EXPECT_EQ(ListReceipts::Plan(rows).size(), c.bills) << c.what;
    }
    // A negative amount inside its party's run is a line of that bill.
    const QList<ListReceipts::Group> groups = ListReceipts::Plan(
        {{QStringLiteral("A"), QStringLiteral("1"), {}, {}, {}, {}, Money::FromInt(5)},
         {QStringLiteral("A"), QStringLiteral("2"), {}, {}, {}, {}, Money::FromInt(-2)},
         {QStringLiteral("B"), QStringLiteral("3"), {}, {}, {}, {}, Money::FromInt(-1)}});
    // B has only a negative amount, which starts no bill.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].lines.size(), 2);
    // The negative line lowers the sum: 5 - 2 = 3.
    EXPECT_EQ(groups[0].Total(), Money::FromInt(3));
}

TEST_P(BillListTest, AnAmountUpToTheOpenOneIsTaken) {
    // The limit itself is allowed and one cent more is refused. A bill with nothing open gets a
    // message of its own.
    const Money open = Money::FromText(QStringLiteral("300")).value();
    EXPECT_EQ(ListReceipts::CheckAmount(open, open), QString());
    EXPECT_EQ(ListReceipts::CheckAmount(open, Money::FromText(QStringLiteral("300.01")).value()),
              QStringLiteral("收付款金额不能大于未收付金额，请重新输入！"));
    EXPECT_EQ(ListReceipts::CheckAmount(Money(), Money::FromInt(1)), QStringLiteral("无未收付款金额不能收付！"));
}

TEST_P(BillListTest, BuildingReceiptsWritesUnauditedBillsAndTheSourcesPaidMoney) {
    // The demo shop may bring receipts along, so the tests compare with the count before.
    const int before = Receipts();
    Sale(QStringLiteral("T01"), QStringLiteral("A"), "100", "0", QStringLiteral("2026-12-10 08:00:00"));
    Sale(QStringLiteral("T02"), QStringLiteral("A"), "50", "10", QStringLiteral("2026-12-10 09:00:00"));
    Sale(QStringLiteral("T03"), QStringLiteral("B"), "80", "0", QStringLiteral("2026-12-10 10:00:00"));
    auto w = List(41, 1404);
    w->dtpStart->setDate(QDate(2026, 12, 10));
    w->dtpEnd->setDate(QDate(2026, 12, 10));
    w->LoadRsOrderToGrid();
    ASSERT_EQ(Codes(*w), (QStringList{"T01", "T02", "T03"}));
    // T02 has 10 of its 50 paid already.
    EXPECT_EQ(Cell(*w, 2, "WSFMoney"), QStringLiteral("40"));
    Mark(*w, QStringLiteral("T01"), "100");
    Mark(*w, QStringLiteral("T02"), "30");
    Mark(*w, QStringLiteral("T03"), "80");
    // Answers are used up in order: the first confirms the sum, the second turns down the question
    // after the receipts are written.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::No);
    w->ProcBuildOrder();
    // 100 + 30 + 80, the marked amounts and not the open ones.
    EXPECT_TRUE(prompts.AskedTexts().first().contains(QStringLiteral("本次收款额为:210")));
    // The two sales of A share one receipt and B gets its own.
    EXPECT_EQ(Receipts(), before + 2);
    // OldCode holds the first sale of the group, so the receipt for T01 also carries T02's money:
    // 100 + 30.
    EXPECT_EQ(Stored(QStringLiteral("Select TotalPrice From JXC_SFB Where OldCode='T01'")).toDouble(), 130);
    EXPECT_EQ(Stored(QStringLiteral("Select CheckFlag + FlagE + FlagF From JXC_SFB Where OldCode='T01'")).toInt(), 0);
    EXPECT_EQ(Stored(QStringLiteral("Select Remark From JXC_SFB Where OldCode='T03'")).toString(),
              QStringLiteral("直接生成[T03]"));
    EXPECT_EQ(Stored(QStringLiteral("Select Count(*) From JXC_SFDetail D Inner Join JXC_SFB B On B.Code=D.BillCode "
                                    "Where B.OldCode='T01'")).toInt(), 2);
    // Each header is its group's first sale's, each line has an id of its own and its group's sale date.
    EXPECT_EQ(Stored(QStringLiteral("Select Customer From JXC_SFB Where OldCode='T03'")).toString(), QStringLiteral("B"));
    EXPECT_EQ(Stored(QStringLiteral("Select Count(Distinct B.ID) From JXC_SFB B Where B.OrderType=81")).toInt(), before + 2);
    // Zero means that no id occurs twice in the whole table, the demo's lines included.
    EXPECT_EQ(Stored(QStringLiteral("Select Count(Distinct ID) - Count(*) From JXC_SFDetail")).toInt(), 0);
    EXPECT_EQ(Stored(QStringLiteral("Select Count(*) From JXC_SFDetail D Inner Join JXC_SFB B On B.Code=D.BillCode "
                                    "Where B.OldCode='T01' And D.RelBillDate='2026-12-10 08:00:00'")).toInt(), 2);
    // Paid money is recounted from the fee lines that name the bill.
    EXPECT_EQ(Stored(QStringLiteral("Select YSFMoney From JXC_IOCK Where Code='T01'")).toDouble(), 100);
    // The 10 in the row had no fee line behind it, so the recount gives 30, not 10 + 30 = 40.
    EXPECT_EQ(Stored(QStringLiteral("Select YSFMoney From JXC_IOCK Where Code='T02'")).toDouble(), 30);
    // The list is loaded again with the new open amounts.
    EXPECT_EQ(Cell(*w, 1, "WSFMoney"), QStringLiteral("0"));
}

// Every cell of the list and of its total row, with the open amounts' colour.
QStringList Shown(const dlgFindOrder& w) {
    // Takes in text and background of both grids, so a refresh that kept an old total or left a
    // paid bill coloured is noticed.
    QStringList cells;
    for (const Flex::FlexGrid* grid : {w.grdPage, w.grdSum})
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                cells << QStringLiteral("%1,%2 %3 %4").arg(r).arg(c).arg(grid->TextMatrix(r, c),
                                                                      grid->Cell(Flex::CellProp::BackColor, r, c)
                                                                          .value<QColor>()
                                                                          .name());
    return cells;
}

// After 生成 the list reads again only the bills it paid: what it shows must
// be what a reload of the whole list shows, with or without 仅显示未收付.
TEST_P(BillListTest, AfterReceiptsTheListShowsWhatAReloadShows) {
    for (const bool unpaidOnly : {false, true}) {
        // The first round leaves these bills paid; they are inserted afresh so that both rounds
        // start with the same open amounts.
        Exec(QStringLiteral("Delete From JXC_IOCK Where Code Like 'R%'"));
        Sale(QStringLiteral("R01"), QStringLiteral("A"), "100", "0", QStringLiteral("2026-12-10 08:00:00"));
        Sale(QStringLiteral("R02"), QStringLiteral("A"), "50", "10", QStringLiteral("2026-12-10 09:00:00"));
        Sale(QStringLiteral("R03"), QStringLiteral("B"), "80", "0", QStringLiteral("2026-12-10 10:00:00"));
        Sale(QStringLiteral("R04"), QStringLiteral("C"), "60", "0", QStringLiteral("2026-12-10 11:00:00"));
        auto w = List(41, 1404);
        w->chkShowWSF->setChecked(unpaidOnly);
        w->dtpStart->setDate(QDate(2026, 12, 10));
        w->dtpEnd->setDate(QDate(2026, 12, 10));
        w->LoadRsOrderToGrid();
        ASSERT_EQ(Codes(*w), (QStringList{"R01", "R02", "R03", "R04"}));
        Mark(*w, QStringLiteral("R01"), "100");  // paid in full
        Mark(*w, QStringLiteral("R02"), "15");   // paid in part
        // R04 stays unmarked: its row must come through the partial refresh unchanged.
        Mark(*w, QStringLiteral("R03"), "80");
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::No);
        w->ProcBuildOrder();
        // Taken before the reload, which replaces the very cells that are to be compared.
        const QStringList refreshed = Shown(*w);
        w->LoadRsOrderToGrid();
        EXPECT_EQ(refreshed, Shown(*w)) << "unpaid only: " << unpaidOnly;
        // R01 and R03 are paid in full and leave the unpaid list. R02 still has money open and R04
        // was not touched.
        const QStringList listed = unpaidOnly ? QStringList{"R02", "R04"} : QStringList{"R01", "R02", "R03", "R04"};
        EXPECT_EQ(Codes(*w), listed);
    }
}

// 文三路小学's credit sale of the demo shop (680 of 1180 open), 100 of it received now.
TEST_P(BillListTest, AReceiptAndItsCustomersTotalsAreWrittenTogetherOrNotAtAll) {
    const QString sale = QStringLiteral("XS20261205001");
    // Opens a new window on each call, so the second attempt works from freshly read figures and
    // not from the list of the failed one.
    const auto build = [&] {
        auto w = List(41, 1404);
        w->dtpStart->setDate(QDate(2026, 12, 5));
        w->dtpEnd->setDate(QDate(2026, 12, 5));
        w->LoadRsOrderToGrid();
        EXPECT_TRUE(Codes(*w).contains(sale));
        Mark(*w, sale, "100");
        w->ProcBuildOrder();
    };
    const auto received = [&] {
        return Stored(QStringLiteral("Select TotalYSFMoney From Pub_Customer Where Code='C001'")).toDouble();
    };
    const int before = Receipts();
    // The customer's totals are refused: no receipt, the source bill as it was, and the user is told.
    TestDb::RefuseUpdates(*gDbAdo, QStringLiteral("Pub_Customer"));
    // The confirmation, then the error message. On success the second prompt is a question and is
    // answered with No instead.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    build();
    ASSERT_EQ(prompts.AskedTexts().size(), 2) << prompts.AskedTexts().join(" | ").toStdString();
    EXPECT_TRUE(prompts.AskedTexts().at(1).startsWith(QStringLiteral("收款单未能生成："))) << prompts.AskedTexts().at(1).toStdString();
    EXPECT_EQ(Receipts(), before);
    // Still the 500 paid before. Receipt, paid money and customer totals stand or fall together,
    // so the refused last step undoes the earlier ones.
    EXPECT_EQ(Stored(QStringLiteral("Select YSFMoney From JXC_IOCK Where Code='XS20261205001'")).toDouble(), 500);
    // Allowed again, the receipt counts in the customer's totals at once.
    Exec(QStringLiteral("Drop Trigger refuse_pub_customer") +
         (gDbAdo->DbType == DbEngine::PostgreSQL ? QStringLiteral(" On Pub_Customer") : QString()));
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::No);
    build();
    EXPECT_EQ(Receipts(), before + 1);
    // 500 + 100; the failed attempt has left no line that would be counted here.
    EXPECT_EQ(Stored(QStringLiteral("Select YSFMoney From JXC_IOCK Where Code='XS20261205001'")).toDouble(), 600);
    const double allReceipts =
        Stored(QStringLiteral("Select Sum(TotalPrice) From JXC_SFB Where OrderType=81 And CustomerCode='C001' And FlagE>-1")).toDouble();
    // The total is compared with a sum over the customer's receipts that are not voided, so it has
    // to include those that were there before.
    EXPECT_EQ(received(), allReceipts);
}

// Two list windows loaded before either builds: the second one's marks
// meet bills the first paid meanwhile.
TEST_P(BillListTest, AReceiptFromAStaleListPaysWhatIsStillOpenAndNamesThePaidBills) {
    Sale(QStringLiteral("T01"), QStringLiteral("A"), "100", "0", QStringLiteral("2026-12-10 08:00:00"));
    Sale(QStringLiteral("T02"), QStringLiteral("A"), "50", "0", QStringLiteral("2026-12-10 09:00:00"));
    const auto loaded = [&] {
        auto w = List(41, 1404);
        w->dtpStart->setDate(QDate(2026, 12, 10));
        w->dtpEnd->setDate(QDate(2026, 12, 10));
        w->LoadRsOrderToGrid();
        return w;
    };
    // Both must be loaded before either builds; otherwise the second would already show the new
    // open amounts.
    auto first = loaded(), second = loaded();
    Mark(*first, QStringLiteral("T01"), "100");
    Mark(*first, QStringLiteral("T02"), "30");  // 20 stay open
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::No);
    first->ProcBuildOrder();
    const int before = Receipts();
    Mark(*second, QStringLiteral("T01"), "100");
    Mark(*second, QStringLiteral("T02"), "40");
    // The first window used prompts 0 and 1. These are 2 to 4: the confirmation, the message about
    // T01, which is read at index 3 below, and the closing question.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::No);
    second->ProcBuildOrder();
    EXPECT_EQ(prompts.AskedTexts().at(3), QStringLiteral("单据T01已被其他用户收款，未生成"));
    EXPECT_EQ(Receipts(), before + 1);
    // 40 was asked, but only 50 - 30 = 20 was open. T01 drops out of the group, so T02 is now its
    // first sale and gives the receipt its OldCode.
    EXPECT_EQ(Stored(QStringLiteral("Select TotalPrice From JXC_SFB Where OldCode='T02'")).toDouble(), 20);
    for (const char* code : {"T01", "T02"})
        EXPECT_EQ(Stored(QStringLiteral("Select TotalPrice-YSFMoney From JXC_IOCK Where Code='%1'").arg(QLatin1String(code)))
                      .toDouble(),
                  0)
            << code;
    // Everything marked paid already: no receipt at all.
    auto third = loaded();
    Mark(*third, QStringLiteral("T01"), "100");
    // No third answer, as the closing question comes only after a receipt was written.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    third->ProcBuildOrder();
    EXPECT_EQ(prompts.AskedTexts().last(), QStringLiteral("单据T01已被其他用户收款，未生成"));
    EXPECT_EQ(Receipts(), before + 1);
}

// Two workstations build receipts for the same bills at once: the second
// waits for the first and finds them paid.
TEST_P(BillListTest, ReceiptsBuiltAtOnceForTheSameBillsPayThemOnce) {
    Sale(QStringLiteral("T01"), QStringLiteral("A"), "100", "0", QStringLiteral("2026-12-10 08:00:00"));
    Sale(QStringLiteral("T02"), QStringLiteral("B"), "80", "0", QStringLiteral("2026-12-10 09:00:00"));
    const ListReceipts::Kind kind = ListReceipts::KindOf(1404);
    // Planned once, before either side writes, so both start from the same open amounts, as two
    // lists read at the same time would.
    const QList<ListReceipts::Group> groups =
        ListReceipts::Plan({{QStringLiteral("A"), QStringLiteral("T01"), QStringLiteral("C9"), Money::FromInt(100), {}, Money::FromInt(100), Money::FromInt(100)},
                            {QStringLiteral("B"), QStringLiteral("T02"), QStringLiteral("C9"), Money::FromInt(80), {}, Money::FromInt(80), Money::FromInt(80)}});
    const int before = Receipts();
    SecondWorkstation other(shop, sys);
    // Filled in by the two callbacks, one of which runs on the other workstation; theirs may be
    // read only after Join.
    ListReceipts::Written mine, theirs;
    EXPECT_TRUE(other.Holding([&] {
        mine = ListReceipts::Write(kind, groups);
        return mine.error.isEmpty();
    }, [&] {
        theirs = ListReceipts::Write(kind, groups);
        return theirs.error.isEmpty();
    }));
    EXPECT_TRUE(other.Join()) << theirs.error.toStdString();
    EXPECT_EQ(mine.codes.size(), 2);
    EXPECT_EQ(theirs.codes, QStringList());
    // The second side succeeds without writing: both bills are reported as settled, which is not
    // an error.
    EXPECT_EQ(theirs.settled, (QStringList{"T01", "T02"}));
    EXPECT_EQ(Receipts(), before + 2);
    EXPECT_EQ(Stored(QStringLiteral("Select Sum(TotalPrice-YSFMoney) From JXC_IOCK Where Code In ('T01','T02')")).toDouble(), 0);
}

// A bill changed or voided at another workstation since the list was read
// (on a connection of its own) is not paid from the list's figures: the run
// is refused with what happened and who did it, and nothing is written.
TEST_P(BillListTest, AReceiptAgainstABillChangedOrVoidedSinceTheListWasReadIsRefused) {
    Sale(QStringLiteral("T01"), QStringLiteral("A"), "100", "0", QStringLiteral("2026-12-10 08:00:00"));
    const std::unique_ptr<DbLink> other = shop.Connect();
    // One round lowers the total below the marked 100, the other voids the bill. Both raise EditNo
    // and set EditMan, and the message names that person.
    for (const char* change : {"TotalPrice=60, EditNo=EditNo+1, EditMan='李四'", "FlagE=-1, EditNo=EditNo+1, EditMan='李四'"}) {
        auto w = List(41, 1404);
        w->dtpStart->setDate(QDate(2026, 12, 10));
        w->dtpEnd->setDate(QDate(2026, 12, 10));
        w->LoadRsOrderToGrid();
        ASSERT_TRUE(Codes(*w).contains(QStringLiteral("T01")));
        Mark(*w, QStringLiteral("T01"), "100");
        // Has to happen between reading the list and building: the mark is based on figures that
        // are now out of date.
        ASSERT_TRUE(other->ExecuteSql(QStringLiteral("Update JXC_IOCK Set %1 Where Code='T01'").arg(QString::fromUtf8(change))));
        const int before = Receipts();
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        w->ProcBuildOrder();
        const bool voided = QByteArray(change).startsWith("FlagE");
        EXPECT_EQ(prompts.AskedTexts().last(), QStringLiteral("收款单未能生成：单据[T01]已被[李四]") +
                                                   (voided ? QStringLiteral("作废") : QStringLiteral("修改")) +
                                                   QStringLiteral("，请重新打开后再操作"));
        EXPECT_EQ(Receipts(), before);
        EXPECT_EQ(Stored(QStringLiteral("Select YSFMoney From JXC_IOCK Where Code='T01'")).toDouble(), 0);
        // Makes the bill open again for the next round. EditNo stays raised, which does no harm
        // because each round reads a new list.
        ASSERT_TRUE(other->ExecuteSql(QStringLiteral("Update JXC_IOCK Set TotalPrice=100, FlagE=0 Where Code='T01'")));
    }
}

TEST_P(BillListTest, NothingMarkedWritesNothing) {
    const int before = Receipts();
    auto w = List(41, 1404);
    w->LoadRsOrderToGrid();
    // The confirmation comes first even with nothing marked; the hint is the second prompt.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w->ProcBuildOrder();
    EXPECT_TRUE(prompts.AskedTexts().at(1).startsWith(QStringLiteral("请设置需要收款的内容")));
    EXPECT_EQ(Receipts(), before);
}

TEST_P(BillListTest, ReceiptsNeedTheRightToAddOne) {
    // Operation 2 on receipts is denied, while the right to the sales list itself stays untouched.
    Deny(81, 2);
    const int before = Receipts();
    auto w = List(41, 1404);
    w->LoadRsOrderToGrid();
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcBuildOrder();
    // A single prompt: the refusal comes before the question about the sum.
    EXPECT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(Receipts(), before);
}

TEST_P(BillListTest, AttachmentsNeedASelectedBillAndItsEditRight) {
    auto w = List(41, 1404);
    prompts.ThenButton(Ui::Answer::Ok);
    w->WinCmdMsg(1124);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"未选定左边单据内容，无法上传附件"});
    Exec(QStringLiteral("Insert Into JXC_IOCKFJ (ID, ObjID, FileName) Values (1, 161, '送货单')"));
    // Selected by hand, without clicking a row; LoadProp then fills the panel with the attachments
    // of that bill.
    w->mlngSelID = 161;
    w->LoadProp(161);
    EXPECT_EQ(w->grdProp->Rows() - w->grdProp->FixedRows(), 1);
    Deny(41, 3);
    // One refusal for each of the two commands; with the message for the missing selection that
    // makes the three prompts counted below.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w->WinCmdMsg(1124);
    w->WinCmdMsg(1126);
    EXPECT_EQ(prompts.Asked().size(), 3u);
    EXPECT_EQ(Stored(QStringLiteral("Select Count(*) From JXC_IOCKFJ")).toInt(), 1 + 2);  // and the demo's two
}

TEST_P(BillListTest, ShowsTheDemoReceivablesWithTheUnpaidAmountsInRed) {
    auto w = List(41, 1404);
    w->resize(1100, 520);
    w->show();
    w->dtpStart->setDate(QDate(2026, 12, 1));
    w->dtpEnd->setDate(QDate(2026, 12, 31));
    w->LoadRsOrderToGrid();
    const QStringList codes = Codes(*w);
    ASSERT_TRUE(codes.contains(QStringLiteral("XS20261205001")));
    ASSERT_TRUE(codes.contains(QStringLiteral("XS20261208L01")));
    const int open = w->grdPage->ColIndex(QStringLiteral("WSFMoney"));
    for (int r = w->grdPage->FixedRows(); r < w->grdPage->Rows(); ++r) {
        // Both sides of the rule are checked: an open amount above zero is red, and a settled bill
        // must not be.
        const bool unpaid = Money::FromText(w->grdPage->TextMatrix(r, open)).value() > Money();
        const QVariant back = w->grdPage->Cell(Flex::CellProp::BackColor, r, open);
        EXPECT_EQ(back.isValid() && back.value<QColor>() == QColor(255, 0, 0), unpaid) << r;
    }
    EXPECT_EQ(w->windowTitle(), QStringLiteral("应收管理"));
    // The school's bill shows its order letter in the attachment panel.
    w->grdPage->SetRow(w->grdPage->FixedRows() + codes.indexOf(QStringLiteral("XS20261205001")));
    w->RunCommand(8);
    // Gives the attachment panel enough room to be seen in the picture taken below.
    if (auto* split = qobject_cast<QSplitter*>(w->grdProp->parentWidget())) split->setSizes({700, 400});
    ASSERT_EQ(w->grdProp->Rows() - w->grdProp->FixedRows(), 1);
    EXPECT_EQ(w->grdProp->TextMatrix(1, w->grdProp->ColIndex(QStringLiteral("FileName"))), QStringLiteral("文三路小学订书函.svg"));
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // An empty window would still give a valid picture, so something must have been drawn on it.
    // The file stays in the temporary folder.
    EXPECT_GT(DrawnPixels(shot, 4), 1000);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgFindOrder.png"))));
    w->close();
}

TEST_P(BillListTest, TheFinderShowsWhatEachBillStillHasOpen) {
    // The open amount also takes off these two columns: 30 + 50 = 80 less than the total.
    Exec(QStringLiteral("Update JXC_IOCK Set YTMoney=30, YUSFK=50 Where Code='XS20261213L03'"));
    for (int msgId : {0, 1404}) {  // 业务查找 and 应收管理
        SCOPED_TRACE(msgId);
        auto w = List(41, msgId);
        w->dtpStart->setDate(QDate(2026, 12, 1));
        w->dtpEnd->setDate(QDate(2026, 12, 31));
        w->LoadRsOrderToGrid();
        const QStringList codes = Codes(*w);
        // An empty text stands for the changed bill, whose expected value is its listed total less
        // 80.
        for (const auto& [code, open] : {std::pair{"XS20261205001", "680"}, {"XS20261211L02", "0"}, {"XS20261213L03", ""}}) {
            const int row = w->grdPage->FixedRows() + int(codes.indexOf(QString::fromLatin1(code)));
            // A code that is not listed has index -1, which gives a row above the first bill and
            // is stopped here before a heading is read as money.
            ASSERT_GE(row, w->grdPage->FixedRows()) << code;
            const QString expected = *open ? QString::fromLatin1(open)
                                           : (Money::FromText(Cell(*w, row, "TotalPrice")).value() - M("80")).ToText();
            // Both sides pass through Money, so a different way of writing the same amount does
            // not count as a difference.
            EXPECT_EQ(Money::FromText(Cell(*w, row, "WSFMoney")).value().ToText(), expected) << code;
        }
    }
}

// 应收管理 and 应付管理 list the month's bills as they open, and the totals
// row (whose 收付 column shows as the list's does) puts each sum under its
// own column: what is owed, added from the bills themselves.
TEST_P(BillListTest, TheMoneyListsShowTheirBillsOnOpeningWithEachSumUnderItsColumn) {
    // Dated today, because the window opens on the current month and the test sets no dates.
    Sale(QStringLiteral("T01"), QStringLiteral("A"), "35.1", "0", QDate::currentDate().toString(Qt::ISODate));
    for (const auto& [msgId, orderType] : {std::pair{1404, 41}, {1405, 31}}) {
        SCOPED_TRACE(msgId);
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, CustomerCode, Customer, CheckFlag, FlagE, OrderType, TotalPrice, "
                            "YSFMoney, YTMoney, YUSFK, BillDate) Values (%1, 'P%1', 'V9', 'V', 1, 0, 31, 50, 20, 0, 0, %2)")
                 .arg(++nextId).arg(Sql::Text(QDate::currentDate().toString(Qt::ISODate))));
        auto w = List(orderType, msgId);
        // Nothing has called LoadRsOrderToGrid: the rows must come from Form_Load alone.
        const QStringList codes = Codes(*w);
        ASSERT_FALSE(codes.isEmpty()) << "nothing listed before 查找";
        const Flex::FlexGrid& page = *w->grdPage;
        const Flex::FlexGrid& sum = *w->grdSum;
        // A column hidden in only one of the grids would push every sum after it under the wrong
        // heading.
        for (int c = 1; c < page.Cols() && c < sum.Cols(); ++c)
            EXPECT_EQ(sum.ColHidden(c), page.ColHidden(c)) << page.ColKey(c).toStdString();
        // Summed by the database over exactly the listed bills, so the total row is not checked
        // against the list's own arithmetic.
        const QVariant owed = Stored(
            QStringLiteral("Select Sum(TotalPrice-YSFMoney-YTMoney-YUSFK) From JXC_IOCK Where OrderType=%1 And FlagE=0 And Code In ('%2')")
                .arg(orderType).arg(codes.join(QStringLiteral("','"))));
        const int open = page.ColIndex(QStringLiteral("WSFMoney"));
        ASSERT_GT(open, 0);
        EXPECT_EQ(Money::FromText(sum.TextMatrix(0, open)).value(), Money::FromText(owed.toString()).value());
        EXPECT_EQ(sum.TextMatrix(0, page.ColIndex(QStringLiteral("SFKFlag"))), QString()) << "a mark adds up to nothing";
    }
}

// With its 收付款 column shown, 应收管理 still ends in view: 备注 gives up
// width in a narrow window and takes its layout's width back in a wide one.
TEST_P(BillListTest, TheReceivablesEndInViewAtAnyWidth) {
    auto w = List(41, 1404);
    const Flex::FlexGrid& page = *w->grdPage;
    const int remark = page.ColIndex(QStringLiteral("Remark"));
    ASSERT_GT(remark, 0);
    w->show();
    int layoutWidth = 0;
    // The first width records the layout's value, the second squeezes the column, and the third
    // shows that the full width comes back.
    for (const int width : {2400, 1130, 2400}) {
        SCOPED_TRACE(width);
        w->resize(width, 500);
        // The column is fitted when the resize event arrives, so the events must run before
        // anything is measured.
        QApplication::processEvents();
        // Grid positions are in twips and the viewport in pixels, hence the conversion before the
        // two are compared.
        const int right = Flex::TwipsToPixels(w->grdPage->ColPos(remark) + page.ColWidth(remark));
        EXPECT_LE(right, w->grdPage->viewport()->width());
        EXPECT_EQ(w->grdSum->ColWidth(remark), page.ColWidth(remark));
        if (width > 2000) {
            if (layoutWidth == 0) layoutWidth = page.ColWidth(remark);
            EXPECT_EQ(page.ColWidth(remark), layoutWidth) << "the wide window shows the layout's width";
        } else {
            EXPECT_LT(page.ColWidth(remark), layoutWidth) << "the narrow window narrows 备注";
        }
    }
    // Closed narrow, the layout keeps its own width for the next opening.
    w->resize(1130, 500);
    QApplication::processEvents();
    w->close();
    // Not shown, so no window width squeezes the column, and what is read is the stored layout.
    auto again = List(41, 1404);
    EXPECT_EQ(again->grdPage->ColWidth(remark), layoutWidth);
}

// 统计查询 and 打印所有 print the rows of the list, not a bill of them.
TEST_P(BillListTest, TheListPrintsAsItIsShown) {
    // Report folder and printer are global; both former values are kept and put back below, so
    // later tests are not affected.
    const QString reports = std::exchange(gDftPathRpt, TestDb::SourceDir() + QStringLiteral("/Report"));
    const ListPrinting::Printer before = ListPrinting::SetPrinter({});
    ListReportPrinter::Install();
    auto w = List(41, 1404);
    w->dtpStart->setDate(QDate(2026, 12, 1));
    w->dtpEnd->setDate(QDate(2026, 12, 31));
    w->LoadRsOrderToGrid();
    QStringList texts;
    TestModals modals;
    // The preview is modal and holds up RunMainCommand. The handler has to read its pages while it
    // is open and then accept it, or the command would not return.
    modals.On<frmPreview>([&](frmPreview& p) {
        for (const Report::Page& page : p.Pages())
            for (const Report::PlacedCell& cell : page.cells) texts << cell.text;
        p.accept();
    });
    w->RunMainCommand(ID_FILE_PREVIEW);
    ListPrinting::SetPrinter(before);
    gDftPathRpt = reports;
    // Shows that the preview did open; an unused handler would still be waiting.
    EXPECT_EQ(modals.Pending(), 0u);
    EXPECT_TRUE(texts.contains(QStringLiteral("应收管理")));
    for (const QString& code : Codes(*w)) EXPECT_TRUE(texts.contains(code)) << code.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("680.00")));
    // The caption of a single bill: finding it would mean that a bill was printed in place of the
    // list.
    EXPECT_FALSE(texts.contains(QStringLiteral("销售出库单")));
    EXPECT_TRUE(texts.contains(QStringLiteral("合计 %1 张").arg(Codes(*w).size())));
}

// The main window's entries on the list: its export, bookmarks, column
// chooser and attachment panel; a list has no order of its own to change.
TEST_P(BillListTest, TheMainWindowsEntriesExportTheListAndShowTheAttachments) {
    using mdlChildCommands::CanRun;
    using mdlChildCommands::Run;
    auto w = List(41, 1404);
    w->dtpStart->setDate(QDate(2026, 12, 1));
    w->dtpEnd->setDate(QDate(2026, 12, 31));
    EXPECT_FALSE(CanRun(w.get(), ID_OBJECT_SHOWDETAIL));  // no bill listed yet
    w->LoadRsOrderToGrid();
    const QStringList codes = Codes(*w);
    ASSERT_TRUE(codes.contains(QStringLiteral("XS20261205001")));
    for (int id : {ID_GROUP_MOVEUP, ID_GROUP_MOVEDOWN}) EXPECT_FALSE(CanRun(w.get(), id)) << id;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("应收管理.csv"));
    prompts.ThenButton(Ui::Answer::No);
    {
        TestModals modals;
        // Prepared before the command runs, because the wizard is modal and must find its answers
        // waiting.
        AnswerExportWizard(modals, 2, file);
        ASSERT_TRUE(Run(w.get(), ID_FILE_EXPORTEXCEL));
    }
    const auto rows = Flex::ReadCsv(file);
    ASSERT_TRUE(rows);
    // One line of headings and one for each listed bill, which is why bill i is looked for in line
    // i + 1.
    ASSERT_EQ(rows->size(), size_t(codes.size() + 1));
    for (int i = 0; i < codes.size(); ++i) EXPECT_TRUE((*rows)[size_t(i) + 1].contains(codes[i])) << i;

    ASSERT_TRUE(Run(w.get(), ID_OBJECT_SHOWHIDECOL));
    // This window does not block, so it is fetched after the command has returned. It must be set
    // to the list's own layout, or the wrong columns would be changed.
    auto* columns = ShownWindow<dlgGridSet>();
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns->GridType(), w->mlngGridType);
    columns->close();

    const int school = w->grdPage->FixedRows() + codes.indexOf(QStringLiteral("XS20261205001"));
    w->grdPage->SetRow(school);
    ASSERT_TRUE(Run(w.get(), ID_BOOKMARK_SET));
    EXPECT_EQ(mdlChildCommands::Bookmarks(*w->grdPage), QList<int>{school});
    // The command switches the panel: this call shows it with the selected bill's attachments, and
    // the same command below hides it again.
    ASSERT_TRUE(Run(w.get(), ID_OBJECT_SHOWDETAIL));
    EXPECT_FALSE(w->grdProp->isHidden());
    EXPECT_EQ(w->grdProp->Rows() - w->grdProp->FixedRows(), 1);  // the school's order letter
    Run(w.get(), ID_OBJECT_SHOWDETAIL);
    EXPECT_TRUE(w->grdProp->isHidden());
}

OSTREL_ON_EVERY_ENGINE(BillListTest);

}  // namespace
