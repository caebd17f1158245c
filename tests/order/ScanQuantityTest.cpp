// Scanning into the barcode box as a user keys it: a code alone, a code with
// its quantity behind the chosen separator, and a code of no goods, for each
// separator the box offers.
#include "OrderFixture.h"
#include "bills/MoneyLiteral.h"

#include <QComboBox>
#include <QTest>

namespace {

class ScanQuantityTest : public OrderTest {
protected:
    static Money Amount(const dlgOrder& w) { return mdlMtl::RowMtl(*w.grdPage, w.grdPage->FixedRows())->Amount(); }
};

TEST_P(ScanQuantityTest, EachSeparatorTakesACodeItsQuantityAndRefusesAWrongCode) {
    struct Case {
        const char* separator;
        Qt::Key key;  // the key that ends the code
        char typed;
    } cases[] = {{"Tab键", Qt::Key_Tab, 0}, {"逗号", Qt::Key_unknown, ','}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        auto w = Window(41);
        w->cmbSep->setCurrentText(QString::fromUtf8(c.separator));
        w->mstrSep = w->cmbSep->currentText();
        QLineEdit& box = *w->txtBarCode;
        const auto codeWithQuantity = [&](const QString& code, const char* quantity) {
            QTest::keyClicks(&box, code);
            if (c.typed) QTest::keyClick(&box, c.typed);
            else QTest::keyClick(&box, c.key);
            QTest::keyClicks(&box, QString::fromLatin1(quantity));
            QTest::keyClick(&box, Qt::Key_Return);
        };
        QTest::keyClicks(&box, kWeiCheng);
        QTest::keyClick(&box, Qt::Key_Return);
        ASSERT_EQ(Lines(*w), 1);
        EXPECT_EQ(Amount(*w), M("1"));
        EXPECT_TRUE(box.text().isEmpty());
        codeWithQuantity(kWeiCheng, "3");
        EXPECT_EQ(Lines(*w), 1);
        EXPECT_EQ(Amount(*w), M("4")) << "the quantity behind the separator joins the line";
        EXPECT_EQ(w->mOrder->TotalPrice, M("156"));
        codeWithQuantity(QStringLiteral("6900000000999"), "2");
        EXPECT_EQ(Lines(*w), 1) << "a code of no goods adds no line";
        EXPECT_EQ(Amount(*w), M("4"));
    }
}

TEST_P(ScanQuantityTest, TabLeavesTheBoxWhenTheSeparatorIsAnotherOne) {
    auto w = Window(41);
    w->mstrSep = QStringLiteral("逗号");
    QTest::keyClicks(w->txtBarCode, kWeiCheng);
    QTest::keyClick(w->txtBarCode, Qt::Key_Tab);
    EXPECT_EQ(w->txtBarCode->text(), kWeiCheng);
    // With the Tab separator a Tab before any code, or a second one, adds nothing.
    w->mstrSep = QStringLiteral("Tab键");
    w->txtBarCode->clear();
    QTest::keyClick(w->txtBarCode, Qt::Key_Tab);
    EXPECT_TRUE(w->txtBarCode->text().isEmpty());
    QTest::keyClicks(w->txtBarCode, kWeiCheng);
    QTest::keyClick(w->txtBarCode, Qt::Key_Tab);
    QTest::keyClick(w->txtBarCode, Qt::Key_Tab);
    EXPECT_EQ(w->txtBarCode->text(), kWeiCheng + QStringLiteral("\t"));
}

OSTREL_ON_EVERY_ENGINE(ScanQuantityTest);

}  // namespace
