// A newcomer's first sale as the manual walks it: the customer typed, a
// barcode scanned with the cursor in the empty lines, saved without
// touching the warehouse.
#include "HeaderFixture.h"
#include "bills/MoneyLiteral.h"
#include "platform/ui/Modal.h"

#include <QLineEdit>
#include <QStyle>
#include <QTest>

namespace {

class FirstSaleTest : public HeaderTest {
protected:
    void TearDown() override {
        gDftCK.clear();
        HeaderTest::TearDown();
    }
};

// A new bill starts from this workstation's default warehouse when the set
// has it, else from the set's first one: the sale from its 出库仓库, the
// receipt into its 入库仓库.
TEST_P(FirstSaleTest, ANewBillTakesTheDefaultWarehouse) {
    const struct {
        const char* own;
        int orderType;
        const char* field;
        const char* expected;
    } cases[] = {
        {"门市库", 41, "OutCK", "门市库"},
        {"", 41, "OutCK", "总仓"},
        {"已拆除的库", 41, "OutCK", "总仓"},
        {"门市库", 31, "InCK", "门市库"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " " + c.field);
        gDftCK = QString::fromUtf8(c.own);
        auto w = Window(c.orderType);
        EXPECT_EQ(Text(*w, c.field), QString::fromUtf8(c.expected));
        // The field drops down the warehouses, keeping the one shown.
        ControlItem* field = Field(*w, c.field);
        ASSERT_TRUE(field && field->cmbBox);
        w->mCtrlItems_GotFocus(field);
        QStringList listed;
        for (int i = 0; i < field->cmbBox->count(); ++i) listed << field->cmbBox->itemText(i);
        EXPECT_TRUE(listed.contains("总仓") && listed.contains("门市库") && listed.contains("退货库")) << listed.join(u',').toStdString();
        EXPECT_EQ(Text(*w, c.field), QString::fromUtf8(c.expected));
        w->mbChanged = false;
    }
}

// The number each bill type makes shows whole in its box, prefix, date and serial.
TEST_P(FirstSaleTest, TheNewBillsNumberShowsWhole) {
    for (int orderType : {41, 31, 2}) {
        SCOPED_TRACE(orderType);
        auto w = Window(orderType);
        w->show();
        QCoreApplication::processEvents();
        const QLineEdit& box = *w->txtCode;
        ASSERT_GE(box.text().size(), 10);
        const int frame = 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()) + frame + 4, box.width()) << box.text().toStdString();
        w->mbChanged = false;
    }
}

// The barcode typed into lines without a line goes into the barcode box,
// which shows; its Enter makes the line at the book's price and the
// customer's discount, and the next scan goes to the box too. Saved as it
// stands, the bill leaves the default warehouse's stock.
TEST_P(FirstSaleTest, AScanIntoTheEmptyLinesMakesTheLineAndTheBillSavesFromTheDefaultWarehouse) {
    auto w = Window(41);
    w->show();
    {
        TestModals none;
        Enter(*w, "Customer", QStringLiteral("文三路小学"));
    }
    ASSERT_EQ(w->mOrder->CustomerCode, "C001");
    w->grdPage->setFocus();
    QTest::keyClicks(w->grdPage, kWeiCheng);
    EXPECT_TRUE(w->txtBarCode->isVisible());
    EXPECT_EQ(w->txtBarCode->text(), kWeiCheng);
    QTest::keyClick(w->txtBarCode, Qt::Key_Return);
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(Cell(*w, 1, "CLName"), "围城");
    EXPECT_EQ(w->mOrder->TotalPrice, M("35.1"));  // 39 at the school's 0.9
    QTest::keyClicks(w->txtBarCode, kWeiCheng);
    QTest::keyClick(w->txtBarCode, Qt::Key_Return);
    ASSERT_EQ(Lines(*w), 1);
    EXPECT_EQ(w->mOrder->TotalPrice, M("70.2"));

    const auto stock = [] {
        return gDbAdo->Scalar("Select Amount From JXC_CKCJB Where CLCode='9787020024759' And CKName='总仓'").toDouble();
    };
    const double before = stock();
    prompts.ThenButton(Ui::Answer::Ok);
    ASSERT_TRUE(w->ProcSaveOrder(false));
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("已经成功保存到数据库中!"));
    EXPECT_EQ(gDbAdo->Scalar("Select OutCK From JXC_IOCK Where Code=" + Sql::Text(w->mOrder->Code)).toString(), "总仓");
    EXPECT_EQ(stock(), before - 2);
}

OSTREL_ON_EVERY_ENGINE(FirstSaleTest);

}  // namespace
