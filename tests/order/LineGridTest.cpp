/*
 * Drives the bill window's line grid with typed cells, keys, scans, row commands, menus and
 * pop-ups, then compares the line object behind a row, the text in its cell and the bill's header
 * totals. Tests open windows by bill type number, put lines in, act and read back. Question boxes
 * and modal windows are answered from queues filled before the action, so the order of queueing
 * has to match the order of asking, and the recorded texts show which questions came up. The
 * fixture stores a few master rows and holds two global settings at zero around each test.
 */
#include "OrderFixture.h"
#include "billstore/OrderInfo.h"
#include "bills/MoneyLiteral.h"
#include "bills/RowValues.h"
#include "dialogs/dlgInput.h"
#include "grid/GridPopEditor.h"
#include "masterdata/dlgTypeSet.h"
#include "lookups/SysParms.h"
#include "order/FeeRowData.h"
#include "analysis/StockCountAnalysis.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "users/PasswordHash.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDir>
#include <QImage>

namespace {

using RowValues::Number;

class LineGridTest : public OrderTest {
protected:
    // The base set-up comes first because the inserts need its database. A fatal failure there
    // does not stop this body by itself, so it returns before running statements on a half-built
    // fixture.
    void SetUp() override {
        OrderTest::SetUp();
        if (HasFatalFailure()) return;
        // A book whose ISBN shares its first nine characters with 围城's, and a dozen of books.
        Exec(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name, BarCode, Unit, SalePrice, CostPrice, AgioFlag) "
                            "Values (902, '9787020024001', '同社新书', '9787020024001', '本', 20, 12, 1)"));
        // One 打 is 12 本. The row goes in before InitSysParms so that the parameters are read with
        // this rule already stored.
        Exec(QStringLiteral("Insert Into Sys_UnitTran (ID, BaseUnit, Name, XS, OrderNo) Values (90, '本', '打', 12, 90)"));
        mdlSystem::InitSysParms();
        // These settings are globals and outlive a test. They are zeroed here and again in
        // TearDown, so a test that sets one cannot change the outcome of the next.
        gKeyDownAppend = 0;
        gAutoCalcCMtlAmount = 0;
    }
    void TearDown() override {
        gKeyDownAppend = 0;
        gAutoCalcCMtlAmount = 0;
        OrderTest::TearDown();
    }
    // Gives one 本 at list price 39 and cost 23.4 unless told otherwise. Name and price stay the
    // same whatever code is passed, so lines built for different goods are told apart by Code, and
    // three of them add up to 3 × 39 = 117.
    static clsMtl Book(const QString& code = kWeiCheng, const char* price = "39") {
        clsMtl m;
        m.Code = code;
        m.BarCode = code;
        m.Name = QStringLiteral("围城");
        m.Unit = QStringLiteral("本");
        m.SalePrice = M(price);
        m.CostPrice = M("23.4");
        m.SetAmount(M("1"));
        return m;
    }
    // Counts n from zero behind the fixed rows. The result points at the row's own line object, so
    // tests can also set fields through it; it is looked up anew for each check because inserts,
    // deletes and replaced goods change what a row holds.
    static MtlPtr Line(const dlgOrder& w, int n) { return mdlMtl::RowMtl(*w.grdPage, w.grdPage->FixedRows() + n); }
    int First(const dlgOrder& w) const { return w.grdPage->FixedRows(); }
};

// Text is read up to its first non-digit: "12abc" becomes 12 and 12 × 39 = 468, while "abc"
// becomes 0. A typed total of 0 is refused and the cell returns to 39. A total of 78 leaves the
// quantity at 1, and a discount of 0.5 gives 19.5.
TEST_P(LineGridTest, GoodsCellsTakeTheirLeadingNumbersAndTheTotalsFollow) {
    struct Case {
        const char* key;
        const char* typed;
        const char* cell;    // what the cell shows after
        const char* amount;  // the line's quantity after
        const char* sumP;
        bool changed;
    } cases[] = {
        {"Amount", "12abc", "12", "12", "468", true},
        {"Amount", "abc", "0", "0", "0", true},
        {"Amount", "1", "1", "1", "39", false},  // the text the cell holds: nothing happens
        {"SumP", "0", "39", "1", "39", false},
        {"SumP", "39", "39", "1", "39", false},
        {"SumP", "78", "78", "1", "78", true},
        {"Agio", "0.5", "0.5", "1", "19.5", true},
    };
    // Each case gets its own window, so every edit starts from quantity 1 and total 39.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.typed);
        auto w = Window(41);
        w->InsertMtl(Book(), true);
        w->CalcOrderMtlPrice();
        // Cleared after the insert and the recount, so that the flag checked below can come only
        // from the typed cell.
        w->mbChanged = false;
        Type(*w, First(*w), c.key, QString::fromUtf8(c.typed));
        EXPECT_EQ(Cell(*w, First(*w), c.key), QString::fromUtf8(c.cell));
        EXPECT_EQ(Line(*w, 0)->Amount(), M(c.amount));
        EXPECT_EQ(Line(*w, 0)->SumP(), M(c.sumP));
        EXPECT_EQ(w->mOrder->TotalPrice, M(c.sumP));
        EXPECT_EQ(w->mbChanged, c.changed);
    }
}

// The line is made to look copied from an order with 5 still open. On the sale, 6 raises the
// question and No leaves 1; the purchase takes 6 unasked. Typing 5 equals the open quantity and
// passes on both types.
TEST_P(LineGridTest, AQuantityBeyondTheOrderAsksAndNoKeepsTheOldOne) {
    for (const int type : {41, 31}) {
        SCOPED_TRACE(type);
        auto w = Window(type);
        clsMtl copied = Book();
        w->InsertMtl(copied, true);
        Line(*w, 0)->RelBillCode = QStringLiteral("XD001");
        Line(*w, 0)->UnAmountExec = M("5");
        // Queued for the sale alone. The single recorded text after the loop proves that the
        // purchase asked nothing.
        if (type == 41) prompts.ThenButton(Ui::Answer::No);
        Type(*w, First(*w), "Amount", QStringLiteral("6"));
        EXPECT_EQ(Line(*w, 0)->Amount(), M(type == 41 ? "1" : "6"));
        EXPECT_EQ(Cell(*w, First(*w), "Amount"), type == 41 ? "1" : "6");
        Type(*w, First(*w), "Amount", QStringLiteral("5"));  // within the order: no question
        EXPECT_EQ(Line(*w, 0)->Amount(), M("5"));
    }
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_EQ(prompts.AskedTexts()[0], QStringLiteral("您输入的出库数量[6]已超出该订单的未执行数量[5]您确认保存吗？"));
}

// One 打 at 468 becomes 1 × 12 = 12 本 at 468 / 12 = 39, so the value stays 468.
TEST_P(LineGridTest, AUnitChangeConvertsQuantityAndPriceOrAsks) {
    auto w = Window(41);
    clsMtl crate = Book(kWeiCheng, "468");
    crate.Unit = QStringLiteral("打");
    w->InsertMtl(crate, true);
    Type(*w, First(*w), "Unit", QStringLiteral("本"));
    EXPECT_EQ(Line(*w, 0)->Unit, QStringLiteral("本"));
    EXPECT_EQ(Line(*w, 0)->Amount(), M("12"));
    EXPECT_EQ(Line(*w, 0)->OriginPrice(), M("39"));
    EXPECT_EQ(Line(*w, 0)->SumP(), M("468"));  // the line keeps its value

    const QString question = QStringLiteral("不支持单位本 到 套换算，确信要更改吗？\r\r 您可以到系统设置中设置单位换算规则！");
    // No rule leads from 本 to 套. The first try is answered No and keeps 本; the second is answered
    // Yes and changes the unit name while the quantity stays 12.
    prompts.ThenButton(Ui::Answer::No).ThenButton(Ui::Answer::Yes);
    Type(*w, First(*w), "Unit", QStringLiteral("套"));
    EXPECT_EQ(Line(*w, 0)->Unit, QStringLiteral("本"));
    Type(*w, First(*w), "Unit", QStringLiteral("套"));
    EXPECT_EQ(Line(*w, 0)->Unit, QStringLiteral("套"));
    EXPECT_EQ(Line(*w, 0)->Amount(), M("12"));
    EXPECT_EQ(prompts.AskedTexts(), (QStringList{question, question}));
}

// The factor 7 is the hard case: 12 / 7 is kept as 1.7143 and the price becomes 39 × 7 = 273, but
// 1.7143 × 273 is 468.0039 and 1.7143 × 7 is 12.0001. The test demands 468 and 12 exactly, so
// neither the total nor the way back may be figured from the rounded quantity.
TEST_P(LineGridTest, TwelveBooksGoIntoEveryLargerUnitExactlyAndBack) {
    const struct {
        const char* unit;
        int factor;
        const char* amount;
        const char* price;
    } units[] = {{"盒", 3, "4", "117"},   {"板", 6, "2", "234"},     {"扎", 7, "1.7143", "273"},
                 {"打", 12, "1", "468"},  {"双打", 24, "0.5", "936"}, {"件", 1000, "0.012", "39000"}};
    // Starts at 91 because SetUp used 90 for 打, which the loop skips for the same reason. The
    // first arg fills both places of %1, so the number serves as ID and as OrderNo.
    int id = 91;
    for (const auto& u : units)
        if (u.factor != 12)
            Exec(QStringLiteral("Insert Into Sys_UnitTran (ID, BaseUnit, Name, XS, OrderNo) Values (%1, '本', '%2', %3, %1)")
                     .arg(id++)
                     .arg(QString::fromUtf8(u.unit))
                     .arg(u.factor));
    // SetUp read the parameters before these units were stored, so they are read once more.
    mdlSystem::InitSysParms();
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        auto w = Window(41);
        clsMtl books = Book();
        books.SetOriginPrice(M("39"));
        books.SetAmount(M("12"));
        w->InsertMtl(books, true);
        w->CalcOrderMtlPrice();
        Type(*w, First(*w), "Unit", QString::fromUtf8(u.unit));
        EXPECT_EQ(Line(*w, 0)->Amount(), M(u.amount));
        EXPECT_EQ(Line(*w, 0)->OriginPrice(), M(u.price));
        EXPECT_EQ(Line(*w, 0)->SumP(), M("468"));
        EXPECT_EQ(w->mOrder->TotalPrice, M("468"));
        Type(*w, First(*w), "Unit", QStringLiteral("本"));
        EXPECT_EQ(Line(*w, 0)->Amount(), M("12"));
        EXPECT_EQ(Line(*w, 0)->OriginPrice(), M("39"));
        EXPECT_EQ(Cell(*w, First(*w), "Amount"), "12");
        EXPECT_EQ(w->mOrder->TotalPrice, M("468"));
    }
}

// Dividing the total by the quantity need not give a price that multiplies back: 1000 / 3000 is
// 0.3333 at four places, and 3000 times that is 999.9. The typed total therefore has to survive in
// the line, the cell and the header instead of being recomputed from a rounded price.
TEST_P(LineGridTest, ATypedTotalStaysAtLargeQuantities) {
    const struct {
        const char* amount;
        const char* total;
    } cases[] = {{"1000", "123.45"}, {"3000", "1000"}, {"250", "99.99"}, {"100000", "987654.32"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        auto w = Window(41);
        clsMtl books = Book();
        books.SetAmount(M(c.amount));
        w->InsertMtl(books, true);
        Type(*w, First(*w), "SumP", QString::fromLatin1(c.total));
        EXPECT_EQ(Line(*w, 0)->SumP(), M(c.total));
        EXPECT_EQ(Cell(*w, First(*w), "SumP"), QString::fromLatin1(c.total));
        EXPECT_EQ(w->mOrder->TotalPrice, M(c.total));
    }
}

TEST_P(LineGridTest, ATypedCodeComparesTheWholeCode) {
    auto w = Window(41);
    w->InsertMtl(Book(), true);
    // The new ISBN shares its first nine characters with the line's: it is another book.
    Type(*w, First(*w), "CLCode", QStringLiteral("9787020024001"));
    // The line takes name and price from the stored goods row and keeps its quantity of 1, so the
    // bill total drops from 39 to 20.
    EXPECT_EQ(Line(*w, 0)->Code, QStringLiteral("9787020024001"));
    EXPECT_EQ(Line(*w, 0)->Name, QStringLiteral("同社新书"));
    EXPECT_EQ(Line(*w, 0)->Amount(), M("1"));
    EXPECT_EQ(w->mOrder->TotalPrice, M("20"));
    // A code of no goods and no list entry empties the cell.
    Type(*w, First(*w), "CLCode", QStringLiteral("无此编码XYZ"));
    EXPECT_EQ(Cell(*w, First(*w), "CLCode"), QString());
    EXPECT_TRUE(Line(*w, 0)->Code.isEmpty());
}

// On type 31 the origin price starts at the cost of 23.4; a deal price of 30 leaves it there and
// moves the cost to 30. On types 41 and 42 the origin price is the list price of 39 and the cost
// stays 23.4. Typing the origin price itself on type 31 leaves the cost alone.
TEST_P(LineGridTest, InboundPricesCarryTheCostAndOutboundOnesDoNot) {
    struct Case {
        int type;
        const char* key;
        const char* origin;
        const char* cost;
        const char* originCaption;  // what the column heading calls it
    } cases[] = {
        // A deal price changes the discount under the list price.
        {31, "CJPrice", "23.4", "30", "进价"}, {41, "CJPrice", "39", "23.4", "定价"}, {42, "CJPrice", "39", "23.4", "定价"},
        {31, "OriginPrice", "30", "23.4", "进价"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + c.key);
        auto w = Window(c.type);
        EXPECT_EQ(w->grdPage->TextMatrix(0, w->grdPage->ColIndex(QStringLiteral("OriginPrice"))),
                  QString::fromUtf8(c.originCaption));
        w->InsertMtl(Book(), true);
        Type(*w, First(*w), c.key, QStringLiteral("30"));
        EXPECT_EQ(Line(*w, 0)->OriginPrice(), M(c.origin));
        EXPECT_EQ(Line(*w, 0)->CostPrice, M(c.cost));
    }
}

TEST_P(LineGridTest, LockedColumnsAndStoredLinesRefuseTheEdit) {
    auto w = Window(41);
    w->InsertMtl(Book(), true);
    w->grdPage->SetEditable(Flex::EditKeyboardMouse);
    // Tries to start the editor on a cell of the first line and reports whether it opened. It ends
    // the edit again at once, so one probe cannot leave an open editor to the next.
    const auto opens = [&](const char* key) {
        w->grdPage->Select(First(*w), w->grdPage->ColIndex(QString::fromLatin1(key)));
        w->grdPage->EditCell();
        const bool editing = w->grdPage->IsEditing();
        w->grdPage->FinishEditing(false);
        return editing;
    };
    EXPECT_FALSE(opens("CLName"));
    EXPECT_TRUE(opens("Price"));
    // A line marked as stored refuses its price but still lets quantity and remark be edited. The
    // mark is set through the row's own object, so the grid sees it without a reload.
    Line(*w, 0)->IsSaved = true;
    EXPECT_FALSE(opens("Price"));
    EXPECT_TRUE(opens("Amount"));
    EXPECT_TRUE(opens("Remark"));
    Type(*w, First(*w), "Amount", QStringLiteral("2"));
    EXPECT_FALSE(Line(*w, 0)->IsSaved);  // one accepted edit opens the line again
    EXPECT_TRUE(opens("Price"));
}

// The limit applies to a line that names a bill: with 300 open, 300.01 is refused with a message
// and the amount stays 0, while exactly 300 is taken. The second line names no bill and takes
// 1000, which makes the header total 300 + 1000 = 1300.
TEST_P(LineGridTest, ARecordSettlingABillTakesNoMoreThanItsOpenAmount) {
    auto w = Window(81);
    ASSERT_EQ(w->mlngPropType, 2);
    w->ProcAddDelFee(2);
    w->ProcAddDelFee(2);
    const int row = First(*w);
    FeePtr settling = FeeRows::RowFee(*w->grdPage, row);
    ASSERT_TRUE(settling);
    settling->RelBillCode = QStringLiteral("XS001");
    settling->WSFMoney = M("300");
    prompts.ThenButton(Ui::Answer::Ok);
    Type(*w, row, "BCSFMoney", QStringLiteral("300.01"));
    EXPECT_EQ(settling->BCSFMoney, M("0"));
    Type(*w, row, "BCSFMoney", QStringLiteral("300"));
    EXPECT_EQ(settling->BCSFMoney, M("300"));
    Type(*w, row + 1, "BCSFMoney", QStringLiteral("1000"));  // a fee of its own takes any amount
    EXPECT_EQ(FeeRows::RowFee(*w->grdPage, row + 1)->BCSFMoney, M("1000"));
    EXPECT_EQ(w->mOrder->TotalSumHK, M("1300"));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("本次收付金额不能大于未收付的金额")});
}

TEST_P(LineGridTest, TheEditItemOfACategoryColumnOpensItsListAndNoChoiceEmptiesTheCell) {
    auto w = Window(81);
    w->ProcAddDelFee(2);
    const int row = First(*w);
    // Cell and fee object both get a value first, so that finding them empty at the end shows that
    // the cancelled list cleared them.
    w->grdPage->SetTextMatrix(row, w->grdPage->ColIndex(QStringLiteral("FeeType")), QStringLiteral("办公费"));
    FeeRows::RowFee(*w->grdPage, row)->FeeType = QStringLiteral("办公费");
    // A window that no handler was queued for fails the test through this callback.
    Ui::ModalScript modals([](const QString& what) { ADD_FAILURE() << "unexpected window " << what.toStdString(); });
    QString list;
    // Runs while the list window is open: it notes which list was asked for and leaves without a
    // choice.
    modals.Then(QStringLiteral("dlgTypeSet"), [&](QDialog& d) {
        list = static_cast<dlgTypeSet&>(d).CurrentKey();
        d.reject();
    });
    // The text has to match the list's edit entry including its leading and trailing space; it
    // acts as a command and is not kept as a value.
    Type(*w, row, "FeeType", QStringLiteral(" 编辑... "));
    EXPECT_EQ(list, QStringLiteral("73K"));
    EXPECT_EQ(Cell(*w, row, "FeeType"), QString());
    EXPECT_EQ(FeeRows::RowFee(*w->grdPage, row)->FeeType, QString());
}

TEST_P(LineGridTest, ADebitClearsTheCreditOfAVoucherLineAndTheOtherWayRound) {
    auto w = Window(41);
    // Turns the sale's grid into a small voucher grid: property type 4, one fixed row, one line,
    // and the column keys by which the cells are looked up. No voucher bill is needed for this.
    w->mlngPropType = 4;
    Flex::FlexGrid& g = *w->grdPage;
    g.SetRows(2);
    g.SetCols(4);
    g.SetColKey(1, QStringLiteral("CertMemo"));
    g.SetColKey(2, QStringLiteral("DebitMoney"));
    g.SetColKey(3, QStringLiteral("CreditMoney"));
    g.SetTextMatrix(1, 3, QStringLiteral("50"));
    Type(*w, 1, "DebitMoney", QStringLiteral("50"));
    EXPECT_EQ(g.TextMatrix(1, 2), "50");
    EXPECT_EQ(g.TextMatrix(1, 3), "");
    // Only a side that receives an amount clears the opposite one. Emptying credit leaves the
    // debit of 50; the 20 typed next removes it.
    Type(*w, 1, "CreditMoney", QString());  // clearing a side leaves the other alone
    EXPECT_EQ(g.TextMatrix(1, 2), "50");
    Type(*w, 1, "CreditMoney", QStringLiteral("20"));
    EXPECT_EQ(g.TextMatrix(1, 2), "");
}

// Key 45 adds a line under either setting, even from the first row. Key 40 needs both conditions:
// setting 1 on the last row gives 3 lines, while setting 0 there, or setting 1 on the first row,
// leaves 2.
TEST_P(LineGridTest, InsertAddsARowAndDownOnlyOnTheLastRowWithTheSetting) {
    struct Case {
        int key, setting, current;  // current: 0 the first row, 1 the last of two
        int lines;
    } cases[] = {{45, 0, 0, 3}, {45, 1, 0, 3}, {40, 1, 1, 3}, {40, 0, 1, 2}, {40, 1, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.setting << " " << c.current);
        gKeyDownAppend = c.setting;
        auto w = Window(41);
        w->InsertMtl(Book(), true);
        w->InsertMtl(Book(kPingFan), true);
        w->grdPage->SetRow(First(*w) + c.current);
        w->grdPage_KeyDownEx(*w->grdPage, c.key, 0);
        EXPECT_EQ(Lines(*w), c.lines);
    }
}

TEST_P(LineGridTest, ADateCellOpensTheCalendarOnYesterdayWhenItHoldsNoDate) {
    auto w = Window(41);
    w->InsertMtl(Book(), true);
    Flex::FlexGrid& g = *w->grdPage;
    const int col = g.ColIndex(QStringLiteral("Remark"));
    // The Remark column is turned into a date column for this test; its cell is empty, so the
    // picker has no date to start from.
    g.SetColDataType(col, Flex::DtDate);
    g.SetEditable(Flex::EditKeyboardMouse);
    g.Select(First(*w), col);
    g.EditCell();
    EXPECT_FALSE(g.IsEditing());  // the calendar edits the cell instead of the grid's editor
    EXPECT_FALSE(w->dtPick->isHidden());
    const auto* calendar = w->dtPick->findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(calendar->isVisible());  // open at once: one click picks the date
    // The calendar opens as a window of its own, so it is closed before the picker is read and set
    // directly.
    calendar->window()->close();
    EXPECT_EQ(w->dtPick->date(), QDate::currentDate().addDays(-1));
    w->dtPick->setDate(QDate(2026, 12, 24));
    // Emitted by hand to stand for the user leaving the picker; this is the signal after which the
    // date is expected in the cell as year-month-day and the picker hidden.
    Q_EMIT w->dtPick->editingFinished();
    EXPECT_TRUE(w->dtPick->isHidden());
    EXPECT_EQ(Cell(*w, First(*w), "Remark"), "2026-12-24");
}

// The hit zone is measured back from the cell's right edge, left plus width. For a cell from 0 to
// 1200 it begins at 855, which is 345 before the edge, so 854 misses. The cell from 600 ends at
// 1500, and 1000 lies well outside its zone.
TEST_P(LineGridTest, APressNearTheRightEdgeHitsTheCellButton) {
    struct Case {
        int left, width, x;
        bool hit;
    } cases[] = {{0, 1200, 1200, true}, {0, 1200, 855, true}, {0, 1200, 854, false}, {600, 900, 1000, false}};
    for (const Case& c : cases) EXPECT_EQ(dlgOrder::OnCellButton(c.left, c.width, c.x), c.hit) << c.x;
}

// Stands in for the goods picker under the cell: answers the queued texts in turn.
class QueuedPopEditor : public mdlGridEx::PopEditor {
public:
    // Holds a reference to the test's list, so the list has to outlive the editor. Through that
    // reference the const ResultText can still remove answers.
    explicit QueuedPopEditor(QStringList& answers) : answers_(answers) {}
    void Init(const QString&, const QString&, int kind, DbLink*) override { kind_ = kind; }
    QWidget* Window() override { return &window_; }
    // Gives 1 for kind 2 with an answer waiting and 2 otherwise. ResultText takes the first entry
    // without checking, so it may be read only while the list is not empty.
    int ShowModal() override { return kind_ == 2 && !answers_.isEmpty() ? 1 : 2; }
    QString ResultText() const override { return answers_.takeFirst(); }
private:
    QStringList& answers_;
    QWidget window_;
    int kind_ = 0;
};

TEST_P(LineGridTest, TheGoodsPopUpClearsFindsOrFillsTheLine) {
    QStringList answers;
    const auto previous = mdlGridEx::SetPopEditorFactory([&] { return std::make_unique<QueuedPopEditor>(answers); });
    // Puts the previous factory back when the test ends, also when an ASSERT returns early.
    // Otherwise later tests would get a factory that refers to a list already gone.
    struct Restore { mdlGridEx::PopEditorFactory f; ~Restore() { mdlGridEx::SetPopEditorFactory(f); } } restore{previous};
    auto w = Window(41);
    // The discount of the bill is set so that the picked goods can be seen to take it: the
    // replaced line ends with 0.8 and keeps its quantity of 1.
    w->mOrder->Agio = M("0.8");
    w->InsertMtl(Book(), true);
    const int row = First(*w);
    answers << kHuoZhe;
    w->ProcGoodsPopup(row, Line(*w, 0));
    EXPECT_EQ(Line(*w, 0)->Code, kHuoZhe);
    EXPECT_EQ(Line(*w, 0)->Amount(), M("1"));
    EXPECT_EQ(Line(*w, 0)->Agio(), M("0.8"));
    // An empty answer clears the line's goods but leaves the row, and the total falls to 0.
    answers << QString();
    w->ProcGoodsPopup(row, Line(*w, 0));
    EXPECT_TRUE(Line(*w, 0)->Code.isEmpty());
    EXPECT_EQ(w->mOrder->TotalPrice, M("0"));
    // "Find" asks the dispatcher for the goods window in pick mode.
    QString opened;
    mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) { opened = r.window; });
    answers << QStringLiteral("Find");
    w->ProcGoodsPopup(row, Line(*w, 0));
    EXPECT_EQ(opened, QStringLiteral("frmGoods"));
    // A fee bill opens no goods pop-up.
    auto fee = Window(81);
    answers << kHuoZhe;
    fee->ProcGoodsPopup(First(*fee), std::make_shared<clsMtl>());
    // The answer is still queued, so no editor was read for the fee bill.
    EXPECT_EQ(answers.size(), 1);
}

// With the third of five lines current, the empty line lands at index 3 and the former fourth
// moves to index 4. Column 0 has to run from 1 to 6 again, since the numbers are cell text and
// would otherwise repeat or leave gaps.
TEST_P(LineGridTest, AnAddedRowGoesAfterTheCurrentOneAndTheRowsAreRenumbered) {
    auto w = Window(41);
    for (int i = 0; i < 5; ++i) w->InsertMtl(Book(), true);
    w->grdPage->SetRow(First(*w) + 2);
    // The line toolbar runs the row commands by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.get(), "ProcAddDelMtl", Q_ARG(int, 2)));
    ASSERT_EQ(Lines(*w), 6);
    EXPECT_TRUE(Line(*w, 3)->Code.isEmpty());
    EXPECT_EQ(Line(*w, 4)->Code, kWeiCheng);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->grdPage->TextMatrix(First(*w) + i, 0), QString::number(i + 1));

    // From here the bill counts as approved, so the same command shows a message and adds nothing.
    w->mOrder->CheckFlag = 1;
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcAddDelMtl(2);
    EXPECT_EQ(Lines(*w), 6);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("已经审核或者执行的单据,不能再做增加删除操作!")});
}

TEST_P(LineGridTest, DeletingLinesOfAStoredBillKeepsThemAllWhenTheStockStepFails) {
    auto w = Window(41);
    w->InsertMtl(Book(), true);
    w->InsertMtl(Book(kPingFan), true);
    w->InsertMtl(Book(kHuoZhe), true);
    w->CalcOrderMtlPrice();
    // A header row under the window's own code makes the bill count as stored, although its three
    // lines exist only in the grid.
    Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (990, ") + Sql::Text(w->mOrder->Code) +
         QStringLiteral(", 41, '2026-12-10')"));
    ASSERT_TRUE(mdlJxc::IsExistOrder(*w->mOrder));
    Flex::FlexGrid& g = *w->grdPage;
    g.SetEditable(Flex::EditKeyboardMouse);
    // Row and RowSel mark both ends of the selection, here the first two lines.
    g.SetRow(First(*w));
    g.SetRowSel(First(*w) + 1);
    // No: nothing goes.
    prompts.ThenButton(Ui::Answer::No);
    w->ProcAddDelMtl(4);
    EXPECT_EQ(Lines(*w), 3);
    // A stored line whose table refuses the delete: every selected line stays, with a message.
    Line(*w, 0)->IsSaved = true;
    // Names a table that does not exist, so the delete statement for the stored line fails. Yes
    // answers the confirmation and Ok the failure message. The second selected line was never
    // stored, yet it has to stay too, which keeps the total at 3 × 39 = 117.
    w->mstrTableProp = QStringLiteral("JXC_NoSuchLines");
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    g.SetRow(First(*w));
    g.SetRowSel(First(*w) + 1);
    w->ProcAddDelMtl(4);
    ASSERT_EQ(Lines(*w), 3);
    EXPECT_EQ(Line(*w, 0)->Code, kWeiCheng);
    EXPECT_EQ(Line(*w, 1)->Code, kPingFan);
    EXPECT_EQ(w->mOrder->TotalPrice, M("117"));
    ASSERT_EQ(prompts.AskedTexts().size(), 3);
    EXPECT_TRUE(prompts.AskedTexts()[2].startsWith(QStringLiteral("删除商品行失败")));
}

// The message id can override the grid: grid type 5 gives menu 0 with id 0 but 7 with id 1162.
// Grid types 3541, 3581 and 3556 lead to the same menus as 20, 8 and 28.
TEST_P(LineGridTest, TheMenuKindFollowsTheLineGridType) {
    struct Case {
        int msgId, gridType, propType, orderType, kind;
    } cases[] = {
        {0, 5, 1, 31, 0},    {0, 20, 1, 41, 0},   {0, 8, 2, 81, 1},    {0, 158, 2, 81, 1}, {0, 11, 2, 71, 2},
        {0, 193, 2, 71, 2},  {0, 28, 1, 56, 9},   {0, 2105, 1, 2105, 6}, {0, 2207, 1, 2207, 5},
        {0, 2113, 1, 2113, 7}, {1162, 5, 1, 41, 7}, {0, 3541, 1, 41, 0}, {0, 3581, 2, 81, 1}, {0, 3556, 1, 56, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dlgOrder::LinePopupKind(c.msgId, c.gridType, c.propType, c.orderType), c.kind) << c.gridType;
}

TEST_P(LineGridTest, TheGoodsMenuOfAReceiptEndsWithTheUniqueCodesAndAFeeMenuAddsAFeeLine) {
    Bars::PopupScript menus;
    auto receipt = Window(31);
    // The reaction to a menu is queued before the menu is shown; Dismiss closes it without a
    // command, so only its recorded entries count.
    menus.Dismiss();
    receipt->ShowPopupMenu(0);
    auto sale = Window(41);
    menus.Dismiss();
    sale->ShowPopupMenu(0);
    ASSERT_EQ(menus.Shown().size(), 2u);
    const auto& items = menus.Shown()[0];
    EXPECT_EQ(items.size(), 10u);  // this edition offers no bill-of-material expansion
    EXPECT_EQ(items.back().caption, QStringLiteral("自动生成唯一码"));
    EXPECT_EQ(menus.Shown()[1].back().caption, QStringLiteral("按照编码重新排序"));

    auto count = Window(56);
    menus.Dismiss();
    // The menu number is figured from the window's own grid type and property type, which ties the
    // mapping tested above to a real stock count window.
    count->ShowPopupMenu(dlgOrder::LinePopupKind(0, count->mlngGridTypeC, count->mlngPropType, 56));
    QStringList captions;
    for (const Bars::ShownItem& item : menus.Shown().back()) captions << item.caption;
    EXPECT_EQ(captions, (QStringList{"增加", "删除", "批量修改", "查找", "显示隐藏列", "自动盘点", "计算当前库存", "上移", "下移"}));

    auto fee = Window(81);
    // Choosing an entry runs its command: the fee bill gets one line with a fee object behind it.
    menus.Choose(dlgOrder::kAddFeeLine);
    fee->ShowPopupMenu(1);
    EXPECT_EQ(Lines(*fee), 1);
    EXPECT_TRUE(FeeRows::RowFee(*fee->grdPage, First(*fee)));
}

// The greatest stored number of the type is 00000041, so the three new lines get 00000042 to
// 00000044, counted on from line to line with the leading zeros kept.
TEST_P(LineGridTest, BatchNumbersFollowTheGreatestOfTheTypesOtherBills) {
    Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (991, 'SH991', 31, '2026-12-01')"));
    Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Code, Unit, CKName, IOType, Amount, PiHao) "
                        "Values (991, 'SH991', '9787020024759', '9787020024759', '本', '门市库', 1, 1, '00000041')"));
    auto w = Window(31);
    for (const QString& code : {kWeiCheng, kPingFan, kHuoZhe}) w->InsertMtl(Book(code), true);
    w->CmdBars_Execute(15, {});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Line(*w, i)->PiHao, QStringLiteral("0000004%1").arg(i + 2));
}

// Scans keep the bill's totals line by line, the other edits recount them:
// after each step of a mixed sequence the header and the total row hold what
// the lines add up to, figured from their quantities and prices.
TEST_P(LineGridTest, TheTotalsFollowTheLinesThroughScansEditsDiscountsAndDeletes) {
    auto w = Window(41);
    // Checks the total in two places, the header and the row under the grid, since either could
    // fall behind alone.
    const auto expectTotal = [&w](const char* total) {
        EXPECT_EQ(w->mOrder->TotalPrice, M(total));
        EXPECT_EQ(w->grdSum->TextMatrix(0, w->grdSum->ColIndex(QStringLiteral("SumP"))), QString::fromLatin1(total));
    };
    // A scanned book's line goes after the current one: lines are picked by their goods.
    const auto select = [&w](const QString& goods) {
        for (int r = w->grdPage->FixedRows(); r < w->grdPage->Rows(); ++r)
            if (mdlMtl::RowMtl(*w->grdPage, r)->Code == goods) {
                w->grdPage->SetRow(r);
                w->grdPage->SetRowSel(r);
            }
    };
    Scan(*w, kWeiCheng);
    Scan(*w, kPingFan);
    // A second scan of the same goods raises the quantity of its line instead of adding a new one.
    Scan(*w, kWeiCheng);
    expectTotal("186");  // 2 × 39 + 108
    select(kPingFan);
    Type(*w, w->grdPage->Row(), "Amount", QStringLiteral("3"));
    expectTotal("402");  // 2 × 39 + 3 × 108
    select(kWeiCheng);
    Type(*w, w->grdPage->Row(), "Price", QStringLiteral("35.5"));
    expectTotal("395");  // 2 × 35.5 + 324
    Scan(*w, kHuoZhe);
    expectTotal("440");  // + 45
    select(kWeiCheng);
    // Answers the input box of the batch edit. The discount replaces the typed price of 35.5: 39 ×
    // 0.9 = 35.1 for each of the two copies.
    prompts.ThenText(QStringLiteral("0.9"));
    w->ProcBacthEdit(QStringLiteral("Agio"));
    expectTotal("439.2");  // a discount is off the list price: 2 × 39 × 0.9 + 324 + 45
    select(kPingFan);
    prompts.ThenButton(Ui::Answer::Yes);
    w->ProcAddDelMtl(4);
    ASSERT_EQ(Lines(*w), 2);
    expectTotal("115.2");  // 70.2 + 45
    Scan(*w, kWeiCheng);
    // The part after the tab is the quantity. Both scans join existing lines: 2 + 1 = 3 at the
    // discounted 35.1, and 1 + 2 = 3 at 45.
    Scan(*w, kHuoZhe + QStringLiteral("\t2"));
    expectTotal("240.3");  // 3 × 35.1 + 3 × 45
}

TEST_P(LineGridTest, ADiscountGoesToTheSelectedLinesOnly) {
    auto w = Window(41);
    for (int i = 0; i < 5; ++i) w->InsertMtl(Book(), true);
    w->CalcOrderMtlPrice();
    prompts.ThenButton(Ui::Answer::Ok);
    // Row 0 is the heading, so this selection holds no line and the command ends with a message.
    w->grdPage->SetRow(0);
    w->grdPage->SetRowSel(0);
    w->ProcBacthEdit(QStringLiteral("Agio"));
    ASSERT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("请选择要打折的数据行！")});

    w->grdPage->SetRow(First(*w) + 1);
    w->grdPage->SetRowSel(First(*w) + 2);
    prompts.ThenText(QStringLiteral("0.9"));
    // Command 20 leads to the same batch discount as the direct call above. Two of five lines
    // change: 3 × 39 + 2 × 35.1 = 187.2.
    w->CmdBars_Execute(20, {});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Line(*w, i)->Agio(), M(i == 1 || i == 2 ? "0.9" : "1")) << i;
    EXPECT_EQ(w->mOrder->TotalPrice, M("187.2"));
}

// Command 33 fills the count from the book stock. Without a warehouse it stops with a message and
// adds no lines; with lines already there it asks first, and No keeps them.
TEST_P(LineGridTest, AStockCountAsksForItsWarehouseAndTakesTheBookStock) {
    auto w = Window(56);
    prompts.ThenButton(Ui::Answer::Ok);
    w->CmdBars_Execute(33, {});
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("请选择要盘点的仓库！")});
    EXPECT_EQ(Lines(*w), 0);

    w->mCtrlItems->GetItem(QStringLiteral("InCK"))->SetText(QStringLiteral("门市库"));
    w->InsertMtl(Book(), true);
    prompts.ThenButton(Ui::Answer::No);  // the lines there stay
    w->CmdBars_Execute(33, {});
    EXPECT_EQ(Lines(*w), 1);
    prompts.ThenButton(Ui::Answer::Yes);
    w->CmdBars_Execute(33, {});
    ASSERT_GT(Lines(*w), 1);
    // The expected book quantity is summed straight from the stock view, with IOType giving the
    // sign of each movement, so it does not depend on the code under test.
    const RecordsetPtr book = gDbAdo->OpenRecordset(
        QStringLiteral("Select Sum(Amount*IOType) From v_cjkc Where CKName='门市库' And CLCode=") + Sql::Text(kWeiCheng));
    const int row = w->grdPage->FindRow(kWeiCheng, -1, w->grdPage->ColIndex(QStringLiteral("CLCode")));
    // The heading is row 0, so a found line has to have a greater index.
    ASSERT_GT(row, 0);
    EXPECT_EQ(Number(Cell(*w, row, "QMAmount")), Number(book->Value(0).toString()));
    // The counted quantity starts at the book quantity: nothing to post yet.
    EXPECT_EQ(Number(Cell(*w, row, "PDAmount")), Number(Cell(*w, row, "QMAmount")));
    EXPECT_EQ(Number(Cell(*w, row, "Amount")), Money());
    // The rows of a second count replace the user's rows of the analysis table.
    RecordsetPtr rs;
    // Runs the analysis once more with the same warehouse. The record count equals the grid's
    // lines only if the rows of the first run were replaced and not added to.
    ASSERT_TRUE(mdlRpt::AnlyPDCKCJB(true, rs, nullptr, QStringLiteral("CKName='门市库'"), QStringLiteral("CLCode"), 0, 0));
    EXPECT_EQ(rs->RecordCount(), Lines(*w));
    // A sort text that is more than a column name is refused.
    EXPECT_FALSE(mdlRpt::AnlyPDCKCJB(true, rs, nullptr, {}, QStringLiteral("CLCode;Drop"), 0, 0));

    w->resize(1100, 640);
    w->show();
    Type(*w, row, "PDAmount", QStringLiteral("3"));
    // The line's quantity is the counted amount less the book amount, so it turns negative when
    // fewer are found than booked.
    EXPECT_EQ(Number(Cell(*w, row, "Amount")), Money::FromInt(3) - Number(Cell(*w, row, "QMAmount")));
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgOrder_count.png"))));
    prompts.ThenButton(Ui::Answer::No);  // closing without saving the count
    w->close();
}

// The return marks the original line and adds a second one with the quantity negated, 3 to -3, so
// the pair cancels out.
TEST_P(LineGridTest, AReturnedConsumptionLineGetsItsNegativeLineOnce) {
    auto w = Window(41);
    clsMtl portions = Book();
    portions.SetAmount(M("3"));
    w->InsertMtl(portions, true);
    w->grdPage->SetRow(First(*w));
    w->ProcXFTD();
    ASSERT_EQ(Lines(*w), 2);
    EXPECT_EQ(Line(*w, 0)->Remark, QStringLiteral("已退单"));
    EXPECT_EQ(Line(*w, 0)->TDFlag, 1);
    EXPECT_EQ(Line(*w, 1)->Remark, QStringLiteral("退单"));
    EXPECT_EQ(Line(*w, 1)->Amount(), M("-3"));
    EXPECT_EQ(w->grdPage->TextMatrix(First(*w) + 1, 0), "2");
    // Neither half can be returned again: the marked original and the negative line both answer
    // with the message, and the line count stays at 2.
    for (int row : {0, 1}) {
        w->grdPage->SetRow(First(*w) + row);
        prompts.ThenButton(Ui::Answer::Ok);
        w->ProcXFTD();
    }
    EXPECT_EQ(Lines(*w), 2);
    EXPECT_EQ(prompts.AskedTexts(),
              (QStringList{QStringLiteral("消费退单不能重复退单！"), QStringLiteral("消费退单不能重复退单！")}));
}

TEST_P(LineGridTest, AGiftNeedsTheAdministratorsRealPassword) {
    // A manager with the right to manage the operators (command 1073, operation 1), and a clerk without it.
    for (const auto& [id, name] : {std::pair{90, "店长"}, {91, "店员"}})
        Exec(QStringLiteral("Insert Into Sys_Users (ID, Name, Pwd, ParentID, PermID) Values (%1, '%2', %3, 1, 0)")
                 .arg(id)
                 .arg(QString::fromUtf8(name))
                 .arg(Sql::Text(PasswordHash::MakeWithSalt("Secret1", "salt", 1000))));
    // Only 店长 gets a permission row. 店员 has the same valid password, so the refusal of that user
    // can come only from the missing right.
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (90, 191, 'AXXXXXXXXXXXXXX')"));
    auto w = Window(41);
    w->InsertMtl(Book(), true);
    w->CalcOrderMtlPrice();
    w->grdPage->SetRow(First(*w));
    Ui::ModalScript modals([](const QString& what) { ADD_FAILURE() << "unexpected window " << what.toStdString(); });
    // Queues the answers for the next confirmation window, so it has to be called before ProcXFZD.
    // User and password are captured by value because the handler runs later, after this call has
    // returned.
    const auto confirmAs = [&](const char* user, const char* password) {
        modals.Then(QStringLiteral("dlgInput"), [user, password](QDialog& d) {
            auto& input = static_cast<dlgInput&>(d);
            input.cmbField->setEditText(QString::fromUtf8(user));
            input.txtEdit->setText(QString::fromUtf8(password));
            input.cmdOK->click();
        });
    };
    confirmAs("店长", "secret1");  // the stored hash is checked: a near miss is refused
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcXFZD();
    confirmAs("店员", "Secret1");  // the right password of a user without the right
    // No answer is queued for this refusal: the recorded texts hold just the message about the
    // wrong password, and the price is still 39.
    w->ProcXFZD();
    EXPECT_EQ(Line(*w, 0)->CJPrice(), M("39"));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("用户店长不存在或者密码错误！请重新输入")});
    // With password and right both in place the deal price goes to 0, the line is marked 赠 and the
    // bill total follows to 0.
    confirmAs("店长", "Secret1");
    w->ProcXFZD();
    EXPECT_EQ(Line(*w, 0)->CJPrice(), M("0"));
    EXPECT_EQ(Line(*w, 0)->Remark, QStringLiteral("赠"));
    EXPECT_EQ(w->mOrder->TotalPrice, M("0"));
}

OSTREL_ON_EVERY_ENGINE(LineGridTest);

}  // namespace
