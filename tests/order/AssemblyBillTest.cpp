#include "StoredBillFixture.h"

#include <QLineEdit>

namespace {

// The assembly bill (58): the goods it makes, in the header, stored as a row
// of its own beside the parts.
class AssemblyBillTest : public StoredBillTest {
protected:
    Money Num(const QString& sql) { return Money::FromDouble(Text(sql).toDouble()); }
};

TEST_P(AssemblyBillTest, TheMadeGoodsIsStoredFromTheHeaderAndShownThereAgain) {
    struct Case {
        int zzcx;
        int madeIo, partIo;
    } cases[] = {{0, 1, -1}, {1, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zzcx);
        auto w = Window(58);
        Field(*w, "InCK", QStringLiteral("门市库"));
        Field(*w, "CLCode", kPingFan);
        Field(*w, "Amount", QStringLiteral("2"));
        w->mCtrlItems->GetItem(QStringLiteral("ZZCXType"))->cmbBox->setCurrentIndex(c.zzcx);
        Add(*w, kWeiCheng, "2");
        Add(*w, kHuoZhe, "1");
        // The unit price of the made goods follows the parts: their total over its quantity.
        const Money total = w->mOrder->TotalPrice;
        ASSERT_GT(total, Money());
        EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("Price"))->Text(), total.DividedBy(M("2")).ToText());
        Ok();
        ASSERT_TRUE(w->ProcSaveOrder(false));
        const QString code = w->mOrder->Code;
        const QString made = "JXC_IOCKCJB Where BillCode='" + code + "' And IsZZCX=1";
        ASSERT_EQ(Count(made), 1);
        EXPECT_EQ(Text("Select CLCode From " + made), kPingFan);
        EXPECT_EQ(Num("Select Amount From " + made), M("2"));
        EXPECT_EQ(Num("Select CJPrice From " + made), total.DividedBy(M("2")));
        EXPECT_EQ(Text("Select IOType From " + made).toInt(), c.madeIo);
        EXPECT_EQ(Text("Select CKName From " + made), "门市库");
        EXPECT_EQ(Count("JXC_IOCKCJB Where BillCode='" + code + "' And IOType=" + QString::number(c.partIo) +
                        " And (IsZZCX Is Null Or IsZZCX=0)"),
                  2);
        // Saving again keeps one made row.
        Ok();
        ASSERT_TRUE(w->ProcSaveOrder(false));
        EXPECT_EQ(Count(made), 1);

        auto shown = Stored(58, code);
        EXPECT_EQ(shown->mCtrlItems->GetItem(QStringLiteral("CLCode"))->Text(), kPingFan);
        EXPECT_EQ(Money::FromDouble(shown->mCtrlItems->GetItem(QStringLiteral("Amount"))->Text().toDouble()), M("2"));
        EXPECT_EQ(Lines(*shown), 2);  // the made row is no line of the grid
        EXPECT_EQ(shown->mCtrlItems->GetItem(QStringLiteral("ZZCXType"))->cmbBox->currentIndex(), c.zzcx);
    }
}

OSTREL_ON_EVERY_ENGINE(AssemblyBillTest);

}  // namespace
