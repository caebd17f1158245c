/*
 * Drives the dlgPrice window as a user would, by typing into its boxes and clicking its buttons,
 * and compares the texts shown with the figures held in mcMtl. Init gives the window a line to
 * work on, and a finished edit recalculates the other figures. The last test shows a stored line
 * of the demo data on each engine.
 */
#include "BillDb.h"
#include "MoneyLiteral.h"
#include "bills/dlgPrice.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Selecting first makes the typed text replace the old one. The signal is emitted by hand because
// neither Enter nor a change of focus ends the edit here.
void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
    Q_EMIT box->editingFinished();
}

clsMtl WorkedLine() {
    clsMtl m;
    m.Name = QStringLiteral("围城");
    m.SetOriginPrice(M("10"));
    m.SetAmount(M("3"));
    m.SetCess(M("13"));
    return m;
}

TEST(dlgPrice, ADiscountFollowsThroughEveryBox) {
    MoneyLen two(2);
    const clsMtl line = WorkedLine();
    dlgPrice d;
    d.Init(line);
    d.show();
    // 10 x 0.8 = 8 net, 8 x 1.13 = 9.04 with tax; for three pieces 24 net, 3.12 tax and 27.12
    // together.
    Type(d.txtAgio, "0.8");
    EXPECT_EQ(d.mcMtl.CJPrice(), M("8"));
    EXPECT_EQ(d.txtOriginPrice->text(), "10");
    EXPECT_EQ(d.txtCJPrice->text(), "8");
    EXPECT_EQ(d.txtPrice->text(), "9.04");
    EXPECT_EQ(d.txtHK->text(), "24");
    EXPECT_EQ(d.txtSumCess->text(), "3.12");
    EXPECT_EQ(d.txtSumP->text(), "27.12");
    // A zero price pulls the original price to 0 but keeps the discount, which 0 / 0 could not
    // give.
    Type(d.txtCJPrice, "0");
    EXPECT_EQ(d.txtOriginPrice->text(), "0");
    EXPECT_EQ(d.mcMtl.Agio(), M("0.8"));
    Type(d.txtCess, "12abc");
    EXPECT_EQ(d.mcMtl.Cess(), M("12"));
    d.cmdCancel->click();
    EXPECT_EQ(d.mRet, 2);
    EXPECT_EQ(line.CJPrice(), M("10"));  // the caller's line is never touched
}

TEST(dlgPrice, LeavingAnUnchangedBoxWritesNothing) {
    MoneyLen none(0);
    clsMtl line = WorkedLine();
    line.SetCess(M("12.5"));
    line.SetCJPrice(M("3.33335"));
    dlgPrice d;
    d.Init(line);
    d.show();
    EXPECT_EQ(d.txtCess->text(), "12");
    // The boxes show rounded texts, here "12" for 12.5. Writing them back on every editingFinished
    // would lose the decimals of a line nobody changed.
    for (QLineEdit* box : {d.txtOriginPrice, d.txtAgio, d.txtCJPrice, d.txtCess, d.txtPrice}) Q_EMIT box->editingFinished();
    EXPECT_EQ(d.mcMtl.Cess(), M("12.5"));
    EXPECT_EQ(d.mcMtl.Agio(), line.Agio());
    Type(d.txtPrice, "113");
    EXPECT_EQ(d.mcMtl.CJPrice(), M("100.4444"));  // 113 / 1.125
    d.cmdOK->click();
    EXPECT_EQ(d.mRet, 1);
}

class dlgPriceShopTest : public BillDbTest {};

TEST_P(dlgPriceShopTest, ShowsALineOfTheShopsDelivery) {
    MoneyLen two(2);
    ASSERT_TRUE(TestDb::LoadData(db.Link(), "demo"));
    RecordsetPtr rs = db->OpenRecordset("Select * From JXC_IOCKCJB Where BillCode='XS20261205001' Order By OrderNo");
    ASSERT_TRUE(rs && !rs->IsEOF());
    clsMtl line;
    line.Serial(true, *rs);
    dlgPrice d;
    d.Init(line);
    d.show();
    EXPECT_EQ(d.txtName->text(), QStringLiteral("小猪唏哩呼噜"));
    EXPECT_EQ(d.txtAmount->text(), "45");
    EXPECT_EQ(d.txtOriginPrice->text(), "25");
    EXPECT_EQ(d.txtAgio->text(), "0.8");
    // 25 x 0.8 = 20, and 45 pieces make 900.
    EXPECT_EQ(d.txtSumP->text(), "900");
    const QImage shot = d.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir::temp().filePath("dlgPrice.png")));
}

OSTREL_ON_EVERY_ENGINE(dlgPriceShopTest);

}  // namespace
