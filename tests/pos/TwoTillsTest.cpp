// Two tills on one account set, each on a connection of its own: one held
// sale recalled at both, and a number shown at both.
#include "PosFixture.h"

#include "grid/GridStyle.h"
#include "platform/db/SqlQuote.h"
#include "pos/PosDialogs.h"
#include "pos/PosSale.h"
#include "pos/dlgPosMain.h"
#include "support/OtherSession.h"
#include "support/TestModals.h"
#include "support/TestWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

// The demo shop's held sale: 54.00 of goods at the counter, not paid.
const QString kHeld = QStringLiteral("XS20261213001");

class TwoTillsTest : public PosFixture {
protected:
    void SetUp() override {
        PosFixture::SetUp();
        if (HasFatalFailure()) return;
        other_ = std::make_unique<OtherSession>(shop.Connect(), QStringLiteral("李四"));
    }
    void TearDown() override {
        other_.reset();
        PosFixture::TearDown();
    }
    // The other till: 李四 on the second connection.
    void AtTheOther(const std::function<void()>& act) { other_->Run(act); }
    double Stock(const QString& goods) {
        return Number("Select Sum(Amount) From JXC_CKCJB Where CKName='门市库' And CLCode=" + Sql::Text(goods));
    }
    QString HeldLines() { return TestDb::Snapshot(*gDbAdo, {"JXC_IOCKCJB"}); }

    std::unique_ptr<OtherSession> other_;
};

TEST_P(TwoTillsTest, ASaleRecalledAtBothIsPaidOnceAndNeverHeldAgain) {
    Pos::Sale mine = Pos::Sale::Load(kHeld);
    ASSERT_TRUE(mine.Stored);
    ASSERT_FALSE(mine.Lines.isEmpty());
    const QString goods = mine.Lines.first().Code;
    const double before = Stock(goods);
    Pos::Sale other;
    AtTheOther([&] { other = Pos::Sale::Load(kHeld); });

    QString error;
    ASSERT_TRUE(mine.Store(true, &error)) << error.toStdString();
    const double paid = Stock(goods);
    EXPECT_LT(paid, before);
    const QString after = TestDb::Snapshot(*gDbAdo, {"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"});

    // Held again, paid again or changed at the other till: each refused, the sale stays paid.
    for (const bool pay : {false, true}) {
        AtTheOther([&] {
            QString why;
            EXPECT_FALSE(other.Store(pay, &why));
            EXPECT_EQ(why, "单据已被[张三]收款，请重新打开后再操作");
        });
        EXPECT_EQ(TestDb::Snapshot(*gDbAdo, {"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"}), after);
    }
    EXPECT_EQ(Number("Select CheckFlag From JXC_IOCK Where Code=" + Sql::Text(kHeld)), 1);
    EXPECT_EQ(Stock(goods), paid);
    EXPECT_FALSE(other.Lines.isEmpty()) << "the other till keeps its sale";
}

TEST_P(TwoTillsTest, AHeldSaleChangedAtOneTillIsNotPaidFromTheOthersCopy) {
    Pos::Sale mine = Pos::Sale::Load(kHeld);
    Pos::Sale other;
    AtTheOther([&] { other = Pos::Sale::Load(kHeld); });
    mine.ScanCode(kWeicheng, "1");
    ASSERT_TRUE(mine.Store(false));
    const QString held = TestDb::Snapshot(*gDbAdo, {"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"});
    AtTheOther([&] {
        QString why;
        EXPECT_FALSE(other.Store(true, &why));
        EXPECT_EQ(why, "单据已被[张三]修改，请重新打开后再操作");
    });
    EXPECT_EQ(TestDb::Snapshot(*gDbAdo, {"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"}), held);
    // Recalled again, it pays.
    AtTheOther([&] {
        other = Pos::Sale::Load(kHeld);
        EXPECT_TRUE(other.Store(true));
    });
}

// Both tills show the same next number; the second to pay is stored under
// the next free one and its till says so.
TEST_P(TwoTillsTest, TheTillShowsTheNumberItsSaleWasStoredUnder) {
    mdlGridEx::InitGridDispFromDB();
    dlgPosMain till;
    till.Form_Load();
    till.show();
    const QString shown = till.CurrentSale()->Header.Code;
    AtTheOther([&] {
        Pos::Sale first = Pos::Sale::New(QStringLiteral("门市库"));
        ASSERT_EQ(first.Header.Code, shown);
        first.ScanCode(kHuozhe, "1");
        ASSERT_TRUE(first.Store(true));
    });
    till.txtBarCode->setText(kWeicheng);
    till.Scan();
    {
        TestModals modals;
        modals.On<dlgPosJZ>([](dlgPosJZ& d) {
            d.txtZF->setText(QStringLiteral("100"));
            d.chkPrint->setChecked(false);
            QTest::keyClick(d.txtZF, Qt::Key_F5);
        });
        QTest::keyClick(till.txtBarCode, Qt::Key_F5);
    }
    // The sale paid last is the header stored last.
    const QString stored =
        gDbAdo->Scalar("Select Code From JXC_IOCK Where ID=(Select Max(ID) From JXC_IOCK Where OrderType=44)").toString();
    ASSERT_NE(stored, shown);
    EXPECT_EQ(Number("Select Count(*) From JXC_IOCKCJB Where BillCode=" + Sql::Text(stored) + " And CLCode=" +
                     Sql::Text(kWeicheng)),
              1);
    EXPECT_EQ(till.lblMsg->text(), "本单已保存为单号[" + stored + "]");
    // The till's own series, not the bill windows'.
    EXPECT_TRUE(shown.startsWith("LS")) << shown.toStdString();
    EXPECT_TRUE(stored.startsWith("LS")) << stored.toStdString();
    till.hide();
}

OSTREL_ON_EVERY_ENGINE(TwoTillsTest);

}  // namespace
