/*
 * Opens bill windows of several types and feeds them goods through InsertMtl, ReplaceMtl, the
 * barcode box and the quick panel, then checks the lines and totals that result. Line() reads the
 * goods object behind a grid row and Cell() the text the grid shows, so a test can check either
 * side. The totals are read from mOrder after a Calc call or after the command that should have
 * updated them. SetUp stores one extra book with stock, which the count, scale and batch tests
 * rely on.
 */
#include "OrderFixture.h"
#include "bills/MoneyLiteral.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {

class OrderLinesTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the inserts would still run on a half-built fixture.
        if (HasFatalFailure()) return;
        // A book of its own with a five-digit code for the scale barcodes, 10 in 门市库.
        Exec(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name, BarCode, Unit, SalePrice, CostPrice, AgioFlag) "
                            "Values (901, '10001', '散装书签', '6900000000017', '本', 1.5, 1, 1)"));
        // The header and its line are tied by T901. The incoming 10 in 门市库 is the book stock the
        // count tests meet, and PH000001 is the batch number the batch test scans.
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (901, 'T901', 31, '2026-12-01')"));
        Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Code, Unit, CKName, IOType, Amount, PiHao) "
                            "Values (901, 'T901', '10001', '10001', '本', '门市库', 1, 10, 'PH000001')"));
    }
    // The goods line of a book as a goods record fills it.
    static clsMtl Book() {
        // The four prices all differ, so an expected price tells which field it was taken from. ID
        // stays at its default of 0.
        clsMtl m;
        m.Code = kWeiCheng;
        m.BarCode = kWeiCheng;
        m.Name = QStringLiteral("围城");
        m.Unit = QStringLiteral("本");
        m.SalePrice = M("39");
        m.Price1 = M("35.1");
        m.Price2 = M("29.25");
        m.CostPrice = M("23.4");
        m.SetAmount(M("1"));
        return m;
    }
    // n counts from 0 below the caption rows. The pointer is the grid's own line, so a test may
    // also write through it, as the discount test does with GroupName.
    static MtlPtr Line(const dlgOrder& w, int n) { return mdlMtl::RowMtl(*w.grdPage, w.grdPage->FixedRows() + n); }
};

TEST_P(OrderLinesTest, AnAddedLineIsPricedByTheBusinessSideAndThePriceSetting) {
    // An earlier sale to 城东书友会 at 12.5, a price Book() does not carry. Setting 3 finds it for that
    // customer, while no customer or 求是读书会 falls back to the sale price of 39.
    Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, Customer, BillDate) "
                        "Values (902, 'X902', 41, '城东书友会', '2026-12-02')"));
    Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Code, Unit, CKName, IOType, Amount, Price, CJPrice) "
                        "Values (902, 'X902', '9787020024759', '9787020024759', '本', '门市库', -1, 2, 12.5, 12.5)"));
    // On the sale, type 41, settings 1 and 2 pick Price1 and Price2, the unknown setting 9 falls
    // back to 39, and the chosen price also becomes the line's SalePrice. The receipt, type 31,
    // takes the cost of 23.4 in spite of setting 1 and keeps SalePrice at 39.
    struct Case {
        int type, setting;
        const char* customer;
        const char* origin;
        const char* sale;
        const char* cess;
    } cases[] = {
        {41, 0, "", "39", "39", "13"},       {41, 1, "", "35.1", "35.1", "13"},
        {41, 2, "", "29.25", "29.25", "13"}, {41, 3, "", "39", "39", "13"},
        {41, 3, "城东书友会", "12.5", "12.5", "13"}, {41, 3, "求是读书会", "39", "39", "13"},
        {41, 9, "", "39", "39", "13"},       {31, 1, "城东书友会", "23.4", "39", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " setting " << c.setting << " " << c.customer);
        gDftPriceType = c.setting;
        auto w = Window(c.type);
        w->mOrder->Customer = QString::fromUtf8(c.customer);
        clsMtl given = Book();
        // A rate other than zero goes in, so the 0 expected on the receipt shows that it was
        // dropped there and not merely never set.
        given.SetCess(M("13"));
        w->InsertMtl(given);
        ASSERT_EQ(Lines(*w), 1);
        const MtlPtr line = Line(*w, 0);
        EXPECT_EQ(line->ID, -1);
        EXPECT_EQ(line->OriginPrice(), M(c.origin));
        EXPECT_EQ(line->SalePrice, M(c.sale));
        EXPECT_EQ(line->Cess(), M(c.cess));
        EXPECT_EQ(line->Agio(), M("1"));
        EXPECT_EQ(given.ID, 0);  // the caller's line is not touched
        EXPECT_EQ(Cell(*w, w->grdPage->FixedRows(), "OriginPrice"), QString::fromUtf8(c.origin));
    }
}

TEST_P(OrderLinesTest, AGoodsAlreadyOnALineIsAddedAgainOnlyWithAddRow) {
    auto w = Window(41);
    w->InsertMtl(Book());
    w->InsertMtl(Book());
    // Without addRow the second call leaves the single line and raises no prompt; with it a second
    // line of the same code appears and becomes the current row.
    EXPECT_EQ(Lines(*w), 1);
    w->InsertMtl(Book(), true);
    EXPECT_EQ(Lines(*w), 2);
    EXPECT_EQ(w->grdPage->Row(), w->grdPage->FixedRows() + 1);
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_P(OrderLinesTest, ACountLineBooksTheDifferenceToTheBookStock) {
    auto w = Window(56);
    // The stock of 10 lies in 门市库, so the store is chosen before the line goes in and looks up its
    // book quantity.
    w->mCtrlItems->GetItem(QStringLiteral("InCK"))->SetText(QStringLiteral("门市库"));
    clsMtl mark;
    mark.Code = QStringLiteral("10001");
    mark.SetAmount(M("8"));
    w->InsertMtl(mark, true);
    const int row = w->grdPage->FixedRows();
    // Counted 8 against a book stock of 10 gives a difference of 8 - 10 = -2, and that difference
    // is what Amount holds.
    EXPECT_EQ(Cell(*w, row, "PDAmount"), "8");
    EXPECT_EQ(Cell(*w, row, "QMAmount"), "10");
    EXPECT_EQ(Cell(*w, row, "Amount"), "-2");
    // A quantity of zero is filled with the book stock: PDAmount becomes 10 and the difference 10
    // - 10 = 0.
    mark.SetAmount(Money());
    w->InsertMtl(mark, true);
    EXPECT_EQ(Cell(*w, row + 1, "PDAmount"), "10");
    EXPECT_EQ(Cell(*w, row + 1, "Amount"), "0");
}

TEST_P(OrderLinesTest, ReplacingNeedsALineAndKeepsTheTotals) {
    auto w = Window(41);
    // The answer is queued before the call, because the message comes up inside ReplaceMtl when
    // the bill has no line.
    prompts.ThenButton(Ui::Answer::Ok);
    w->ReplaceMtl(Book());
    ASSERT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("没有可供替换的行！")});
    EXPECT_EQ(Lines(*w), 0);
    w->InsertMtl(Book(), true);
    // Only the code and sale price differ from Book(), so 45 on the replaced line can have come
    // from nowhere but SalePrice.
    clsMtl other = Book();
    other.Code = kHuoZhe;
    other.SalePrice = M("45");
    w->ReplaceMtl(other);
    EXPECT_EQ(Lines(*w), 1);
    EXPECT_EQ(Line(*w, 0)->Code, kHuoZhe);
    EXPECT_EQ(Line(*w, 0)->OriginPrice(), M("45"));  // an issue takes the sale price
}

TEST_P(OrderLinesTest, HiddenLinesStayOutOfTheTotals) {
    auto w = Window(41);
    for (const auto& [code, price] : {std::pair{kWeiCheng, "39"}, {kPingFan, "108"}, {kHuoZhe, "45"}}) {
        clsMtl m = Book();
        m.Code = code;
        m.SalePrice = M(price);
        w->InsertMtl(m, true);
    }
    // 39 + 108 + 45 = 192. Hiding the middle line takes its 108 out at the next recount, which
    // leaves 84.
    w->CalcOrderMtlPrice();
    EXPECT_EQ(w->mOrder->TotalPrice, M("192"));
    w->grdPage->SetRowHidden(w->grdPage->FixedRows() + 1, true);
    w->CalcOrderMtlPrice();
    EXPECT_EQ(w->mOrder->TotalPrice, M("84"));
    EXPECT_EQ(w->mOrder->TotalSumHK, M("84"));  // no value column shown: the total stands for it
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), "84");
    // The hidden 108 must not turn up as a discount: the sum and the price both drop to 84, so
    // their difference stays 0.
    EXPECT_EQ(w->mOrder->YHMoney(), M("0"));
}

TEST_P(OrderLinesTest, TheHeaderDiscountGoesToTheLinesByTheGroupList) {
    auto w = Window(41);
    w->InsertMtl(Book(), true);
    // 图书 is also the tail of 办公图书, so the group has to match as a whole name. A match on part of
    // the text would give 0.5 and a total of 19.5 instead of 39 x 0.8 = 31.2.
    w->mOrder->Remark = QStringLiteral("办公图书:0.5;图书:;");
    Line(*w, 0)->GroupName = QStringLiteral("图书");
    w->ApplyOrderAgio(QStringLiteral("Agio"), M("0.8"));
    EXPECT_EQ(Line(*w, 0)->Agio(), M("0.8"));  // the empty ratio keeps the header's
    EXPECT_EQ(w->mOrder->TotalPrice, M("31.2"));
    // A column key the grid does not have leaves the discount and the total as they were.
    w->ApplyOrderAgio(QStringLiteral("NoSuchColumn"), M("0.5"));
    EXPECT_EQ(w->mOrder->TotalPrice, M("31.2"));
}

TEST_P(OrderLinesTest, AFeeBillTakesTheTypedDiscount) {
    auto w = Window(71);
    ASSERT_EQ(w->mlngPropType, 2);
    const int col = w->grdPage->ColIndex(QStringLiteral("BCSFMoney"));
    ASSERT_GT(col, 0);
    w->grdPage->SetRows(w->grdPage->FixedRows() + 2);
    w->grdPage->SetTextMatrix(w->grdPage->FixedRows(), col, "120");
    w->grdPage->SetTextMatrix(w->grdPage->FixedRows() + 1, col, "80");
    w->mCtrlItems->GetItem(QStringLiteral("YHMoney"))->SetText("30");
    // The argument names the field that was typed, so the 30 is kept and 120 + 80 - 30 = 170 is
    // due.
    w->CalcOrderFeePrice(QStringLiteral("YHMoney"));
    EXPECT_EQ(w->mOrder->TotalSumHK, M("200"));
    EXPECT_EQ(w->mOrder->TotalPrice, M("170"));
    EXPECT_EQ(w->mOrder->RealSFMoney, M("170"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), "170");
    // With no field named, the discount is not taken as typed: it goes back to 0 and the total to
    // the full 200.
    w->CalcOrderFeePrice({});
    EXPECT_EQ(w->mOrder->TotalPrice, M("200"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("YHMoney"))->Text(), "0");
}

TEST_P(OrderLinesTest, ScansAddLinesOrRaiseTheirQuantity) {
    auto w = Window(41);
    Scan(*w, kWeiCheng);
    Scan(*w, kWeiCheng);
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(Cell(*w, w->grdPage->FixedRows(), "Amount"), "2");
    EXPECT_TRUE(w->txtBarCode->text().isEmpty());
    Scan(*w, kWeiCheng + "\t5");          // the separator Tab键
    EXPECT_EQ(Line(*w, 0)->Amount(), M("7"));
    Scan(*w, kPingFan + "\t");            // nothing behind the separator: a line of 0
    EXPECT_EQ(Line(*w, 1)->Amount(), M("0"));
    Scan(*w, kHuoZhe + ",3");             // a comma is no separator here: an unknown code
    EXPECT_EQ(Lines(*w), 2);
    // The separator is read at each scan, so the comma that made the code unknown a moment ago now
    // splits off the quantity of 3.
    w->mstrSep = QStringLiteral("逗号");
    Scan(*w, kHuoZhe + ",3");
    EXPECT_EQ(Line(*w, 2)->Amount(), M("3"));
    // One text may hold several codes, one to a line. Each adds 1 to its own line: 7 to 8, 0 to 1
    // and 3 to 4.
    Scan(*w, kWeiCheng + "\r\n\r\n" + kPingFan + "\r\n  \r\n" + kHuoZhe);  // empty parts add nothing
    EXPECT_EQ(Lines(*w), 3);
    EXPECT_EQ(Line(*w, 0)->Amount(), M("8"));
    EXPECT_EQ(Line(*w, 1)->Amount(), M("1"));
    EXPECT_EQ(Line(*w, 2)->Amount(), M("4"));
    Scan(*w, "no-such-code");
    EXPECT_EQ(Lines(*w), 3);
    EXPECT_TRUE(w->txtBarCode->text().isEmpty());
    EXPECT_EQ(w->mOrder->TotalPrice, M("8").Times(M("39")) + M("108") + M("4").Times(M("45")));
    EXPECT_TRUE(prompts.Asked().empty());
    // The scans kept the totals as a recount makes them, a hidden line left out.
    w->grdPage->SetRowHidden(w->grdPage->FixedRows() + 1, true);
    // The totals start from a recount without the hidden line. The next two scans then add nothing
    // for kPingFan and raise kWeiCheng from 8 to 10, giving 390 + 180 = 570.
    w->CalcOrderMtlPrice();
    Scan(*w, kPingFan);
    Scan(*w, kWeiCheng + ",2");
    const auto totalRow = [&w] {
        QStringList cells;
        for (int c = 0; c < w->grdSum->Cols(); ++c) cells << w->grdSum->TextMatrix(0, c);
        return cells;
    };
    // Taken before the recount, so the comparison sets the totals the scans kept against those
    // built from all lines.
    const QStringList kept = totalRow();
    const Money keptTotal = w->mOrder->TotalPrice;
    w->CalcOrderMtlPrice();
    EXPECT_EQ(totalRow(), kept);
    EXPECT_EQ(w->mOrder->TotalPrice, keptTotal);
    EXPECT_EQ(keptTotal, M("10").Times(M("39")) + M("4").Times(M("45")));
}

TEST_P(OrderLinesTest, ACountScanReplacesTheCountedQuantity) {
    auto w = Window(56);
    w->mCtrlItems->GetItem(QStringLiteral("InCK"))->SetText(QStringLiteral("门市库"));
    // The barcode leads to goods 10001. A second scan leaves the count at 1 instead of raising it
    // to 2, so the difference is 1 - 10 = -9.
    Scan(*w, "6900000000017");
    Scan(*w, "6900000000017");
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(Line(*w, 0)->PDAmount, M("1"));
    EXPECT_EQ(Cell(*w, w->grdPage->FixedRows(), "Amount"), "-9");
}

TEST_P(OrderLinesTest, AScaleBarcodeCarriesTheQuantityOrTheMoney) {
    auto w = Window(41);
    const QString saved = gStrBarCodeMode;
    gStrBarCodeMode.clear();                 // the default mask FFWWWWWNNNNNC
    // Cut by the mask this is 20, 10001, 01250 and 7: goods 10001 with 01250 read to two decimals
    // as 12.50.
    Scan(*w, "2010001012507\t9");            // the typed quantity is not used
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(Line(*w, 0)->Code, "10001");
    EXPECT_EQ(Line(*w, 0)->Amount(), M("12.5"));
    gStrBarCodeMode = QStringLiteral("FFWWWWWEEEEEC");
    // The digits 00300 are now money, and 3.00 / 1.5 = 2. The goods already stand on a line, yet
    // this scan adds a second one.
    Scan(*w, "2010001003005");               // 3.00 at the sale price 1.5
    ASSERT_EQ(Lines(*w), 2);
    EXPECT_EQ(Line(*w, 1)->Amount(), M("2"));
    Scan(*w, "2099999003005");               // no such goods
    EXPECT_EQ(Lines(*w), 2);
    gStrBarCodeMode = saved;
}

TEST_P(OrderLinesTest, BatchModeTakesTheStoredLineAtTheRememberedPosition) {
    gAnitCodeMode = 2;
    auto w = Window(41);
    Scan(*w, "A010203040");                 // a position
    EXPECT_EQ(Lines(*w), 0);
    // The batch number finds the stored line of T901 and so goods 10001; the position scanned
    // before it, which added no line, goes into PosCode.
    Scan(*w, "PH000001");
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(Line(*w, 0)->Code, "10001");
    EXPECT_EQ(Line(*w, 0)->PosCode, "A010203040");
    Scan(*w, "PH000001");
    EXPECT_EQ(Lines(*w), 1);
    EXPECT_EQ(w->txtBarCode->text(), "PH000001");  // already on a line: left in the box
}

TEST_P(OrderLinesTest, TheQuickPanelAddsALineAtTheTypedPrice) {
    auto w = Window(41);
    w->txtCLCode->setText(kHuoZhe);
    w->LookUpPanelCode();
    EXPECT_EQ(w->txtCLName->text(), QStringLiteral("活着"));
    EXPECT_EQ(w->txtPrice->text(), "45");
    w->txtAmount->setText("2");
    // The typed 40 overrides the 45 that the lookup filled in, so the total is 2 x 40 = 80 and not
    // 90.
    w->txtPrice->setText("40");
    w->InsertMtlByInputPanel();
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(Line(*w, 0)->Amount(), M("2"));
    EXPECT_EQ(w->mOrder->TotalPrice, M("80"));
}

TEST_P(OrderLinesTest, ShowsANewSaleOfTheShopWithThreeScannedBooks) {
    auto w = Window(41);
    w->resize(1100, 640);
    w->show();
    for (const QString& code : {kWeiCheng, kPingFan, kHuoZhe}) Scan(*w, code);
    ASSERT_EQ(Lines(*w), 3);
    bool labelled = false;
    // The label may stand in any column of the sum row, so all of them are searched.
    for (int c = 0; c < w->grdSum->Cols(); ++c) labelled |= w->grdSum->TextMatrix(0, c) == QStringLiteral("合计：");
    EXPECT_TRUE(labelled);
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), "192");
    // Pending layout events have to run first, or the height measured below could be that of an
    // unfinished layout.
    QApplication::processEvents();
    EXPECT_GE(w->grdPage->viewport()->height(), 11 * Flex::TwipsToPixels(w->grdPage->RowHeight(1)))
        << "room for the caption row and ten lines";
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgOrder.png"))));
    prompts.ThenButton(Ui::Answer::No);  // scanned lines are a change: closing asks first
    w->close();
    EXPECT_FALSE(w->isVisible());
}

// TEST_P bodies run only for a suite that is instantiated, so a new fixture needs such a line of
// its own.
OSTREL_ON_EVERY_ENGINE(OrderLinesTest);

}  // namespace
