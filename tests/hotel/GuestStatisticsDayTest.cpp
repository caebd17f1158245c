// 宾客统计 of a day at the demo hotel's desk, through the checkout window: the
// suite's stay cancelled (退单) and a night in 101 paid in cash. The day
// counts 101 alone, at its night's price, which is what the day's receipts
// took; the cancelled suite is neither revenue nor a room let.
#include "core/DbGlobals.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "hotel/HotelAnalyses.h"
#include "hotel/HotelCommands.h"
#include "hotel/RoomCommands.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "RoomBillModuleFixture.h"

#include <QCheckBox>
#include <QDate>
#include <gtest/gtest.h>

namespace {

class GuestStatisticsDayTest : public WithRoomBillModule<> {
protected:
    void Checkout(const char* room, const std::function<void(dlgOrder&)>& settle) {
        std::unique_ptr<clsHotel> unit =
            mdlHotel::GetHotelByCode(QString::fromLatin1(room), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
        ASSERT_TRUE(unit);
        window = std::make_unique<dlgOrder>();
        ASSERT_TRUE(window->InitEx(*unit, 2105, 0, unit->ID, {}));
        window->SetMsgID(1166);
        window->Form_Load();
        settle(*window);
        ASSERT_TRUE(window->SaveOrderEx()) << room;
    }
};

TEST_P(GuestStatisticsDayTest, TheDaysRevenueIsTheDaysReceiptsAndACancelledStayLetsNothing) {
    Ui::PromptScript prompts;
    Checkout("205", [](dlgOrder& w) {
        w.chkFkType[3]->click();  // 退单
        w.mCtrlItems->GetItem(QStringLiteral("Remark"))->SetText(QStringLiteral("登记错误"));
    });
    clsHotel room = *mdlHotel::GetHotelByCode(QStringLiteral("101"), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
    room.Customer = QStringLiteral("林晓");
    QString error;
    ASSERT_TRUE(mdlHotel::OpenRoomBill(room, &error)) << error.toStdString();
    Checkout("101", [](dlgOrder& w) { w.mCtrlItems->GetItem(QStringLiteral("SKMode"))->SetText(QStringLiteral("现金")); });

    const QDate today = QDate::currentDate();
    RecordsetPtr rs;
    std::shared_ptr<QVariantMap> counts;
    const QString day = today.toString(Qt::ISODate);
    ASSERT_EQ(mdlRpt::AnlyHotel(rs, nullptr, counts, day + QStringLiteral(" 00:00:00"), day + QStringLiteral(" 23:59:59"), {}),
              mdlRpt::HotelRun::Done);
    QVariantMap total;
    QStringList names;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        names << rs->Value(QStringLiteral("Name")).toString();
        if (names.last() == QStringLiteral("合计"))
            for (const QString& f : rs->FieldNames()) total.insert(f.toLower(), rs->Value(f));
    }
    EXPECT_EQ(names.size(), 2) << names.join(u',').toStdString();  // 101's guest source and 合计
    EXPECT_EQ(total["daysjsr"].toDouble(), 180);  // one night of a standard room
    EXPECT_EQ(total["dayfjs"].toDouble(), 1);
    EXPECT_EQ(total["daysjsr"].toDouble(),
              Value(QStringLiteral("Select Sum(TotalPrice) From Hotel_SFB Where OrderCaption='结账单' And BillDate >= ") + Sql::Date(today) +
                    QStringLiteral(" And BillDate < ") + Sql::Date(today.addDays(1)))
                  .toDouble());
    EXPECT_NEAR(total["daykfl"].toDouble(), 100.0 / 12, 1e-9);  // 101's night of the twelve rooms'
    EXPECT_TRUE(prompts.Asked().empty()) << prompts.AskedTexts().join(u'|').toStdString();
}

OSTREL_ON_EVERY_ENGINE(GuestStatisticsDayTest);

}  // namespace
