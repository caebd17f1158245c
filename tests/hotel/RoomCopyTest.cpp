// The room record copied to and from a room-bill row, the header fields
// and a room-list row, by name, with the conversions of each direction.
#include "bills/RowValues.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "order/clsHotel.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/DemoHotel.h"
#include "Figures.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using RoomCopyTest = DemoHotelFixture;

TEST_P(RoomCopyTest, ARoomBillRowLoadsByNameWithLooseNumbers) {
    // The aliases differ in case from the fields, PRICE and yzdays, and still match. A number is
    // read from the start of the text, so '12.5元' gives 12.5, and a column without a field is
    // passed over.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select '12.5元' As PRICE, '2.5' As yzdays, '3' As XZDays, 'x' As NoSuchName, Customer, YJMoney "
                       "From Hotel_BKKD Where BillCode='KF20261217001'"));
    ASSERT_TRUE(rs);
    clsHotel room;
    room.XZDays = 7;
    room.Serial(true, *rs);
    EXPECT_EQ(room.Price, M("12.5"));
    // Days are rounded half to even: 2.5 becomes 2 here and 3.5 becomes 4 further down.
    EXPECT_EQ(room.YZDays, 2);
    EXPECT_EQ(room.XZDays, 7);  // read from no record
    EXPECT_EQ(room.Customer, QStringLiteral("郑小雨"));
    EXPECT_EQ(room.YJMoney, M("500"));
    const RecordsetPtr odd = gDbAdo->OpenRecordset(QStringLiteral("Select '3.5' As YZDays From Hotel_Group Where ID=1"));
    ASSERT_TRUE(odd);
    // The second row has one column. Fields it does not name are simply not touched, so a partial
    // query can refresh part of a record.
    room.Serial(true, *odd);
    EXPECT_EQ(room.YZDays, 4);
}

TEST_P(RoomCopyTest, SavingFillsTheStayTimesAndKeepsAnEmptyEndDateOut) {
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_BKKD Where BillCode='KF20261217002'"));
    ASSERT_TRUE(rs);
    // The stored end date is kept for comparison, since an empty one on the record must not
    // overwrite it.
    const QString endBefore = RowValues::Text(rs->Value(QStringLiteral("EndDate")));
    clsHotel room;
    room.Serial(true, *rs);
    room.BeginDate.clear();
    room.EndDate.clear();
    room.JSState = QStringLiteral("免费");
    room.PriceYJ = M("450");
    room.XZDays = 2;
    // With false the record is copied into the row, which changes nothing in the table until
    // Update is called. The copy also fills the emptied start of the stay on the record itself.
    room.Serial(false, *rs);
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    EXPECT_FALSE(room.BeginDate.isEmpty());
    EXPECT_TRUE(RowValues::IsDate(room.RemainTimes) || !room.RemainTimes.isEmpty());
    const RecordsetPtr back = gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_BKKD Where BillCode='KF20261217002'"));
    ASSERT_TRUE(back);
    // Both sides are parsed before comparing, so a difference in how the date is written as text
    // does not count.
    EXPECT_EQ(FormCtrl::ParseDate(RowValues::Text(back->Value(QStringLiteral("BeginDate")))),
              FormCtrl::ParseDate(room.BeginDate));
    EXPECT_EQ(RowValues::Text(back->Value(QStringLiteral("EndDate"))), endBefore);
    // The settlement kind 免费 makes the amount due 0, and that computed amount is what the row
    // receives.
    EXPECT_EQ(back->Value(QStringLiteral("SSMoney")).toDouble(), 0.0);
    EXPECT_EQ(back->Value(QStringLiteral("PriceYJ")).toDouble(), 450.0);
    // XZDays goes one way only: it is written to the row here, while the loading test above shows
    // that it is not taken from one.
    EXPECT_EQ(back->Value(QStringLiteral("XZDays")).toInt(), 2);
    EXPECT_EQ(back->Value(QStringLiteral("Customer")).toString(), QStringLiteral("郑小雨"));
}

// Header fields as the bill window makes them.
struct Header {
    // The window is declared first because the frame is created as its child, and members are
    // built in the order of declaration. The window then owns the frame and the remark box.
    QWidget window;
    QFrame* frame = new QFrame(&window);
    ControlItems items;
    int n = 0;
    Header() {
        window.setObjectName(QStringLiteral("dlgOrder"));
        frame->setObjectName(QStringLiteral("FrameParent"));
        auto* remark = new QPlainTextEdit(&window);
        remark->setObjectName(QStringLiteral("txtRemark"));
        // The remark box is given the index 0 as a property, matching the txtRemark(0) through
        // which the test reaches it later.
        remark->setProperty("Index", 0);
        items.SetForm(&window, frame);
        items.SetRemarkTextBox(&window, 1);
    }
    ControlItem* Add(int type, const char* code, int isMul = 0) {
        // The counter n moves each field 400 further down, the first at 120 and the second at 520,
        // so that the fields do not overlap.
        items.AddCtrl(type, QString::fromLatin1(code), QString::fromLatin1(code), 120, 120 + 400 * n++, 2000, 300, isMul, 0, 0, 0);
        return items.GetItem(QString::fromLatin1(code));
    }
};

TEST_P(RoomCopyTest, AFieldThatDoesNotReadLeavesTheRoomAsItWas) {
    Header header;
    ControlItem* customer = header.Add(CtrlKind::TextBox, "Customer");
    ControlItem* paid = header.Add(CtrlKind::TextBox, "SKMoney");
    ControlItem* days = header.Add(CtrlKind::TextBox, "YZDays");
    ControlItem* deposit = header.Add(CtrlKind::TextBox, "YJMoney");
    header.Add(CtrlKind::TextBox, "Remark", 1);  // the multi-line remark box
    clsHotel room;
    room.Customer = QStringLiteral("郑小雨");
    room.SKMoney = M("80");
    room.YZDays = 1;
    customer->SetText(QStringLiteral("何志远"));
    paid->SetText(QString());
    days->SetText(QStringLiteral("3"));
    QString failed;
    // The customer's name comes before the unreadable payment and is valid, yet it is not taken
    // either: the copy takes all the fields or none. The name of the failing field is reported to
    // the caller.
    EXPECT_FALSE(room.SerialControls(false, &header.items, &failed));
    EXPECT_EQ(failed, QStringLiteral("SKMoney"));
    EXPECT_EQ(room.Customer, QStringLiteral("郑小雨"));
    EXPECT_EQ(room.SKMoney, M("80"));

    paid->SetText(QStringLiteral("95.5"));
    // An empty deposit counts as 0, whereas the empty SKMoney above was an error; the two money
    // fields are read by different rules.
    deposit->SetText(QString());  // a loose number: 0
    header.items.txtRemark(0)->setPlainText(QStringLiteral("加床"));
    ASSERT_TRUE(room.SerialControls(false, &header.items, &failed));
    EXPECT_EQ(room.Customer, QStringLiteral("何志远"));
    EXPECT_EQ(room.SKMoney, M("95.5"));
    EXPECT_EQ(room.YJMoney, Money());
    EXPECT_EQ(room.YZDays, 3);
    // The expected departure is worked out from the days just read: three days from today.
    EXPECT_EQ(FormCtrl::ParseDate(room.YDLKDate)->date(), QDate::currentDate().addDays(3));
    EXPECT_EQ(room.Remark, QStringLiteral("加床"));
    // Without header fields there is nothing to copy, and that counts as success.
    EXPECT_TRUE(room.SerialControls(false, nullptr));
}

TEST_P(RoomCopyTest, HeldHoursShowAndComeBackAsATime) {
    Header header;
    ControlItem* held = header.Add(CtrlKind::TextBox, "RemainTimes");
    held->DateType = 0;
    ControlItem* total = header.Add(CtrlKind::TextBox, "TotalSumHK");
    clsHotel room;
    // The held time is stored as a moment but shown as hours from the start: 14:00 to 20:00 gives
    // 6. Typing 12 turns back into 02:00 on the following day.
    room.BeginDate = QStringLiteral("2026-12-18 14:00:00");
    room.RemainTimes = QStringLiteral("2026-12-18 20:00:00");
    room.TotalSumHK = M("100.125");
    ASSERT_TRUE(room.SerialControls(true, &header.items));
    EXPECT_EQ(held->Text(), QStringLiteral("6"));
    // The amount 100.125 lies exactly between two cents and goes to the even one, 100.12.
    EXPECT_EQ(total->Text(), QStringLiteral("100.12"));
    held->SetText(QStringLiteral("12"));
    ASSERT_TRUE(room.SerialControls(false, &header.items));
    EXPECT_EQ(room.RemainTimes, QStringLiteral("2026-12-19 02:00:00"));
}

TEST(RoomGridRowTest, ARoomListRowShowsTheRoomAndHoldsIt) {
    Flex::FlexGrid grid;
    grid.SetCols(5);
    grid.SetRows(2);
    grid.SetFixedCols(1);
    const char* keys[] = {"ID", "Code", "Agio", "SKMode", "AmountBed"};
    // The cells are found by column key, so the record does not depend on the order of the
    // columns.
    for (int c = 0; c < 5; ++c) grid.SetColKey(c, QString::fromLatin1(keys[c]));
    grid.SetTextMatrix(1, 3, QStringLiteral("挂账"));
    auto room = std::make_shared<clsHotel>();
    room->Code = QStringLiteral("205");
    room->Agio = Money();
    room->AmountBed = 2;
    room->SerialGridRow(true, grid, 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("205"));
    // A discount of 0 means none was given and is shown as the factor 1.
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("挂账"));  // an empty payment kind keeps the cell
    // The row keeps a shared pointer to the very record, not a copy. The method can only get it
    // from the object itself, so the record has to be owned by a shared_ptr when this is called.
    EXPECT_EQ(grid.RowData(1).value<HotelPtr>(), room);
    grid.SetTextMatrix(1, 2, QStringLiteral("0.5"));
    grid.SetTextMatrix(1, 4, QStringLiteral("两张"));
    QString failed;
    // 两张 does not read as a number, so the row is refused and the column's key is given as the
    // reason.
    EXPECT_FALSE(room->SerialGridRow(false, grid, 1, &failed));
    EXPECT_EQ(failed, QStringLiteral("AmountBed"));
    grid.SetTextMatrix(1, 4, QStringLiteral("3"));
    ASSERT_TRUE(room->SerialGridRow(false, grid, 1));
    EXPECT_EQ(room->AmountBed, 3);
    // The cell holds 0.5 at this point, but the record keeps its own 0.
    EXPECT_EQ(room->Agio, Money());  // the grid never writes the discount back
    EXPECT_EQ(room->SKMode, QStringLiteral("挂账"));
}

OSTREL_ON_EVERY_ENGINE(RoomCopyTest);

}  // namespace
