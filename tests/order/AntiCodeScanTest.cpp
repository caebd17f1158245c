/*
 * Checks how the length and leading characters of a scanned anti-counterfeit code become a number
 * of units, and how scans change the lines of a bill. The first test calls the two rule sets
 * directly with a table of codes. The others drive an order window: a goods barcode or an inserted
 * line supplies the goods, the codes scanned afterwards raise its amount, and the accepted codes
 * are read back from the detail grid. The global gAnitCodeMode selects the rules, 0 for the first
 * set and 1 for the second, and is set again for each window.
 */
#include "OrderFixture.h"
#include "bills/MoneyLiteral.h"
#include "order/AntiCodeSizes.h"
#include "stock/GoodsLookups.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>

namespace {

using AntiCodeSizes::Kind;

// Under the first rules the length alone decides: 8 characters give 48 units, 9 give 96, 10 and 11
// give 12. The second rules also look at the digits and the direction: 91234567 is 20 units when
// receiving but 48 when issuing, and 81234567 is the reverse. A plain barcode or an ignored code
// carries 0 units.
TEST(AntiCodeSizesTest, PackageSizesByLengthAndLeadingCharacters) {
    struct Case {
        int rules;
        const char* code;
        bool receiving;
        Kind kind;
        int units;
    } cases[] = {
        {0, "12345678", true, Kind::Package, 48},       {0, "123456789", false, Kind::Package, 96},
        {0, "1234567890", true, Kind::Package, 12},     {0, "12345678901", false, Kind::Package, 12},
        {0, "1234567890123", true, Kind::PlainBarcode, 0}, {0, "1234567890123", false, Kind::Ignored, 0},
        {0, "1234567", true, Kind::Ignored, 0},         {0, "123456789012", true, Kind::Ignored, 0},
        {1, "91234567", true, Kind::Package, 20},       {1, "91234567", false, Kind::Package, 48},
        {1, "81234567", true, Kind::Package, 48},       {1, "81234567", false, Kind::Package, 20},
        {1, "71234567", false, Kind::Package, 48},      {1, "1134567890", true, Kind::Package, 36},
        {1, "2134567890", false, Kind::Package, 36},    {1, "2234567890", true, Kind::Package, 24},
        {1, "3334567890", true, Kind::Package, 12},     {1, "923456789000", true, Kind::Package, 5},
        {1, "123456789000", false, Kind::Package, 12},  {1, "123456789012", true, Kind::Package, 1},
        {1, "X23456789012", true, Kind::Package, 1},    {1, "123456789", true, Kind::PlainBarcode, 0},
        {1, "1234567890123", false, Kind::Ignored, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rules << " " << c.code << " " << c.receiving);
        const QString code = QString::fromLatin1(c.code);
        const auto r = c.rules == 0 ? AntiCodeSizes::FirstRules(code, c.receiving)
                                    : AntiCodeSizes::SecondRules(code, c.receiving);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.units, c.units);
    }
    // A leading character that is compared with a digit must be one.
    EXPECT_THROW(AntiCodeSizes::SecondRules(QStringLiteral("X2345678"), true), VbError);
    // The same leading X passes in X23456789012, which counts as 1 unit, because the first
    // character matters only for a twelve-character code ending in 00.
    EXPECT_THROW(AntiCodeSizes::SecondRules(QStringLiteral("X23456789000"), false), VbError);
}

// Fixture for bills in scanning mode. A test opens a window with ScanWindow, scans into it and
// then compares the amounts of the lines with the codes kept in the detail grid.
class AntiCodeScanTest : public OrderTest {
protected:
    std::unique_ptr<dlgOrder> ScanWindow(int orderType, int mode) {
        gAnitCodeMode = mode;
        auto w = Window(orderType);
        w->chkBarCodeMode->setChecked(true);
        return w;
    }
    // Counts lines from 0 below the fixed rows; the line must exist, since the row's goods are
    // dereferenced unchecked.
    static Money Amount(const dlgOrder& w, int n) {
        return mdlMtl::RowMtl(*w.grdPage, w.grdPage->FixedRows() + n)->Amount();
    }
    // Returns the codes in grid order, so a comparison also proves the order of scanning and that
    // a refused code left no row.
    static QStringList Codes(const dlgOrder& w) {
        QStringList codes;
        const int c = w.grdDetail->ColIndex(QStringLiteral("AntiCode"));
        for (int r = w.grdDetail->FixedRows(); r < w.grdDetail->Rows(); ++r) codes << w.grdDetail->TextMatrix(r, c);
        return codes;
    }
    // A receipt that recorded the anti-counterfeit code for 围城.
    void Received(const QString& antiCode) {
        Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, BillDate) Values (950, 'R950', 31, '2026-12-01')"));
        // The goods code fills CLCode, Code and BarCode alike, and the batch text in CusText1 is
        // what the issue test expects to find on its own line.
        Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Code, BarCode, Unit, CKName, IOType, Amount, "
                            "CusText1) Values (950, 'R950', '%1', '%1', '%1', '本', '门市库', 1, 96, '第一批')")
                 .arg(kWeiCheng));
        // This row ties the anti-counterfeit code to the goods; 96 is the size of a nine-character
        // code under the first rules.
        Exec(QStringLiteral("Insert Into JXC_IOCKCJBAnti (ID, BillCode, CLCode, BarCode, AntiCode, Amount) "
                            "Values (950, 'R950', '%1', '%1', '%2', 96)")
                 .arg(kWeiCheng, antiCode));
    }
};

// In this mode the goods barcode only opens a line with amount 0. The codes then add their units
// to it: 48 for eight characters, 96 for nine, 144 together.
TEST_P(AntiCodeScanTest, FirstRulesOnAReceiptRaiseTheLineOfTheScannedBarcode) {
    auto w = ScanWindow(31, 0);
    Scan(*w, kWeiCheng);
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(Amount(*w, 0), M("0"));
    Scan(*w, QStringLiteral("A1234567"));
    EXPECT_EQ(Amount(*w, 0), M("48"));
    Scan(*w, QStringLiteral("B12345678"));
    EXPECT_EQ(Amount(*w, 0), M("144"));
    // A code already on the bill adds nothing, neither to the amount nor to the detail grid.
    Scan(*w, QStringLiteral("A1234567"));
    EXPECT_EQ(Amount(*w, 0), M("144"));
    EXPECT_EQ(Codes(*w), (QStringList{"A1234567", "B12345678"}));
    // Each code row carries the goods code of its line, which is how the codes stay attached to
    // the goods.
    EXPECT_EQ(w->grdDetail->TextMatrix(1, w->grdDetail->ColIndex(QStringLiteral("CLCode"))), kWeiCheng);
    EXPECT_EQ(w->grdDetailSum->TextMatrix(0, w->grdDetailSum->ColIndex(QStringLiteral("Amount"))), "144");
    EXPECT_EQ(w->mOrder->TotalPrice, M("3369.6"));  // 144 at the cost price 23.4
    // Thirteen characters are a plain barcode on a receipt, so this goes to the goods look-up,
    // finds none and leaves the lines alone; the box is still emptied for the next scan.
    Scan(*w, QStringLiteral("6900000000999"));  // unknown plain barcode
    EXPECT_EQ(Lines(*w), 1);
    EXPECT_TRUE(w->txtBarCode->text().isEmpty());
}

// An issue needs no goods barcode first: the code itself leads to the goods through the rows that
// Received stores.
TEST_P(AntiCodeScanTest, FirstRulesOnAnIssueFindTheGoodsFromTheReceipt) {
    Received(QStringLiteral("123456789"));
    auto w = ScanWindow(41, 0);
    Scan(*w, QStringLiteral("55555555"));  // never received
    EXPECT_EQ(Lines(*w), 0);
    // Eleven characters beginning with the recorded 123456789, so the goods are found by that
    // beginning, while the length makes it 12 units.
    Scan(*w, QStringLiteral("12345678901"));  // a unit of the recorded box
    ASSERT_EQ(Lines(*w), 1);
    const MtlPtr line = mdlMtl::RowMtl(*w->grdPage, w->grdPage->FixedRows());
    EXPECT_EQ(line->Code, kWeiCheng);
    EXPECT_EQ(line->Amount(), M("12"));
    EXPECT_EQ(line->CusText1, QStringLiteral("第一批"));
    EXPECT_EQ(Codes(*w), QStringList{"12345678901"});
    // Nine characters are 96 units, and 12 + 96 = 108 on the one line.
    Scan(*w, QStringLiteral("123456789"));  // the box itself joins the same line
    EXPECT_EQ(Lines(*w), 1);
    EXPECT_EQ(Amount(*w, 0), M("108"));
    EXPECT_EQ(w->mOrder->TotalPrice, M("4212"));  // 108 at 39
}

// The receipt counts 20 + 48 = 68 for the codes beginning with 9 and 8. The issue shows that the
// amount of a line is the sum of its codes, not an addition to what was there before.
TEST_P(AntiCodeScanTest, SecondRulesCountBySideAndSumTheCodesOfALine) {
    auto in = ScanWindow(31, 1);
    Scan(*in, kWeiCheng);
    Scan(*in, QStringLiteral("91234567"));
    EXPECT_EQ(Amount(*in, 0), M("20"));
    Scan(*in, QStringLiteral("81234567"));
    EXPECT_EQ(Amount(*in, 0), M("68"));
    Scan(*in, QStringLiteral("123456789"));  // a plain barcode of no goods
    EXPECT_EQ(Lines(*in), 1);

    auto out = ScanWindow(41, 1);
    clsMtl book = *mdlGridEx::LoadMtlByField(kWeiCheng, 2, {}, QStringLiteral("Code"));
    // This amount is replaced by the first codes: 24 + 12 + 1 = 37, not 42.
    book.SetAmount(M("5"));
    out->InsertMtl(book, true);
    out->grdPage->SetRow(0);  // no current line: the last one is taken
    for (const char* code : {"1212345678", "3312345678", "123456789012"}) Scan(*out, QString::fromLatin1(code));
    EXPECT_EQ(Amount(*out, 0), M("37"));
    // On an issue the leading 9 means 48 units, so 37 becomes 85.
    Scan(*out, QStringLiteral("91234567"));
    EXPECT_EQ(Amount(*out, 0), M("85"));
    // It begins with 91234567, which is already counted, so its units must not be added a second
    // time.
    Scan(*out, QStringLiteral("9123456711"));  // inside the case just counted
    // The ending 00 marks a box of 12 here, giving 97; the next code shares its first ten
    // characters and is therefore taken as part of it.
    Scan(*out, QStringLiteral("555555555500"));
    Scan(*out, QStringLiteral("555555555512"));  // inside that box
    EXPECT_EQ(Amount(*out, 0), M("97"));
    EXPECT_EQ(Codes(*out), (QStringList{"1212345678", "3312345678", "123456789012", "91234567", "555555555500"}));
    Scan(*out, QStringLiteral("X2345678"));  // logged and dropped
    EXPECT_EQ(Amount(*out, 0), M("97"));
    EXPECT_TRUE(out->txtBarCode->text().isEmpty());
}

// The detail grid needs both the entry row and the mixed input; unchecking the latter hides it and
// returns the window to plain scanning.
TEST_P(AntiCodeScanTest, TheCodeGridShowsOnlyWithTheEntryRowAndTheMixedInput) {
    auto w = ScanWindow(31, 0);
    w->show();
    w->chkShowFZInPut->setChecked(true);
    EXPECT_TRUE(w->grdDetail->isVisible());
    w->chkBarCodeMode->setChecked(false);
    EXPECT_FALSE(w->grdDetail->isVisible());
    EXPECT_EQ(w->mlngBarCodeMode, 0);
    // In plain mode the text after the tab is the quantity, so the line gets 3 at once instead of
    // starting at 0.
    Scan(*w, kWeiCheng + QStringLiteral("\t3"));  // plain scanning again, with its quantity
    EXPECT_EQ(Amount(*w, 0), M("3"));
}

// Codes go to the line of the goods scanned last: 48 + 96 + 12 = 156 for the first book and 48 for
// the second, 204 in the sum row.
TEST_P(AntiCodeScanTest, ShowsAReceiptWithItsCodesBesideTheLines) {
    auto w = ScanWindow(31, 0);
    w->resize(1200, 640);
    w->show();
    w->chkShowFZInPut->setChecked(true);
    Scan(*w, kWeiCheng);
    for (const char* code : {"A1234567", "B12345678", "C123456789"}) Scan(*w, QString::fromLatin1(code));
    Scan(*w, kHuoZhe);
    Scan(*w, QStringLiteral("D1234567"));
    EXPECT_EQ(Amount(*w, 0), M("156"));
    EXPECT_EQ(Amount(*w, 1), M("48"));
    EXPECT_EQ(w->grdDetailSum->TextMatrix(0, w->grdDetailSum->ColIndex(QStringLiteral("Amount"))), "204");
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DrawnPixels(w->grdDetail->grab().toImage(), 4), 200);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgOrder_anticode.png"))));
    // The answer has to be queued before close, which asks its question while it runs.
    prompts.ThenButton(Ui::Answer::No);  // scanned lines are a change: closing asks first
    w->close();
    EXPECT_FALSE(w->isVisible());
}

OSTREL_ON_EVERY_ENGINE(AntiCodeScanTest);

}  // namespace
