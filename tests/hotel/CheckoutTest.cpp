// The checkout of the demo hotel's suite (205 with 206 joined to it) in the
// bill window: the set-up with its room group, settlement panel and money
// fields, the checks before the save, the save with its receipt and the
// stored-value card, a cancelled stay, and a failure that leaves every
// table as it was.
#include "Figures.h"
#include "billfollow/PrintData.h"
#include "bills/RowValues.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlGridEx.h"
#include "hotel/Checkout.h"
#include "hotel/HotelCommands.h"
#include "hotel/RoomBill.h"
#include "hotel/RoomCommands.h"
#include "hotel/mdlHotel.h"
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"
#include "RoomBillModuleFixture.h"
#include "StayDates.h"
#include "stock/GoodsRowData.h"
#include "support/DrawnPixels.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Holds one checkout window at a time: Open and OpenReceipt each replace it with a new dlgOrder,
// and the tests then work through its fields, boxes and SaveOrderEx. The results are read back
// from the tables with Value, so a test sees what was stored and not only what is shown.
class CheckoutTest : public WithRoomBillModule<> {
protected:
    // The suite's stay as of today: one night, charged once at 380.
    void SetUp() override {
        // A fatal failure in the base set-up returns only from that function, so it is asked for
        // before the stay's dates are changed.
        WithRoomBillModule::SetUp();
        if (!HasFatalFailure()) StaysBegun(0);
    }
    void TearDown() override {
        // This global outlives the test that sets it, so it is emptied for the next one.
        gJFParm[8].clear();
        WithRoomBillModule::TearDown();
    }
    // The checkout window of the suite, the room's paid amount set first when given.
    void Open(const char* paid = nullptr, const char* room = "205") {
        // Looks the room up by its code in v_Hotel. A failed ASSERT in here ends Open only, not
        // the test that called it.
        std::unique_ptr<clsHotel> suite = mdlHotel::GetHotelByCode(QString::fromLatin1(room), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
        ASSERT_TRUE(suite);
        window = std::make_unique<dlgOrder>();
        ASSERT_TRUE(window->InitEx(*suite, 2105, 0, suite->ID, {}));
        // Has to come between InitEx, which gives the window its mHotel, and Form_Load, which fits
        // the paid amount to what is due: 120 set here becomes 100.
        if (paid) window->mHotel->BKZFMoney = M(paid);
        window->SetMsgID(1166);
        window->Form_Load();
    }
    // The water's quantity typed into its line, as the clerk changes it.
    void TypeWaterAmount(const char* amount) {
        // Finds the line by its goods code and not by its position, then calls the two edit
        // handlers in the order of a real edit: BeforeEdit may forbid it, ValidateEdit takes the
        // text. The window's totals have followed by the time this returns.
        Flex::FlexGrid& lines = *window->grdPage;
        int row = -1;
        // Ends at the first match, since row is no longer negative then; a row without goods data
        // is passed over.
        for (int r = lines.FixedRows(); r < lines.Rows() && row < 0; ++r)
            if (const MtlPtr line = mdlMtl::RowMtl(lines, r); line && line->Code == QStringLiteral("SP001")) row = r;
        ASSERT_GE(row, 0);
        const int col = lines.ColIndex(QStringLiteral("Amount"));
        ASSERT_NE(lines.Editable(), Flex::EditNone) << "the clerk can type into the lines";
        bool cancel = false;
        window->grdPage_BeforeEdit(row, col, cancel);
        ASSERT_FALSE(cancel) << "a stored line's quantity may be changed";
        QString text = QString::fromLatin1(amount);
        window->grdPage_ValidateEdit(row, col, text, {}, cancel);
        ASSERT_FALSE(cancel);
        // An accepted quantity takes the saved mark off the line; the tests then find the new
        // amount stored after the save.
        ASSERT_FALSE(mdlMtl::RowMtl(lines, row)->IsSaved);
    }
    // The checkout window opened again on a stored 结账单.
    void OpenReceipt(const QString& code) {
        window->mbChanged = false;
        // A stored checkout is found by its number in Hotel_SFB, where Open finds a room by its
        // code in v_Hotel. The rest of the opening runs the same steps.
        std::unique_ptr<clsHotel> receipt = mdlHotel::GetHotelByCode(code, QStringLiteral("Hotel_SFB"), QStringLiteral("BillCode"));
        ASSERT_TRUE(receipt);
        window = std::make_unique<dlgOrder>();
        ASSERT_TRUE(window->InitEx(*receipt, 2105, 0, receipt->ID, {}));
        window->SetMsgID(1166);
        window->Form_Load();
        ASSERT_EQ(window->grdLeft->Rows() - window->grdLeft->FixedRows(), 2) << "the suite's two room bills";
        EXPECT_EQ(window->grdPage->Rows() - window->grdPage->FixedRows(), 5);
        EXPECT_EQ(window->lblFlag->text(), QStringLiteral("结账单号：") + code);
        EXPECT_FALSE(window->chkFkType[1]->isEnabled()) << "挂账 is no choice any more";
    }
    // Reads a field through the window's control items; the name has to be one of them, as the
    // item is used directly.
    QString Field(const char* name) { return window->mCtrlItems->GetItem(QString::fromLatin1(name))->Text(); }
    void SetField(const char* name, const QString& text) { window->mCtrlItems->GetItem(QString::fromLatin1(name))->SetText(text); }
    // What a failed checkout must leave alone.
    QString Tables() {
        // Five figures in one text, so that a single comparison covers receipts, bill lines, room
        // states, departed stays and the member's balance. They are counts and sums: a changed
        // quantity within a line does not show, and the test that needs it asks for it separately.
        QStringList parts;
        for (const char* sql : {"Select Count(*) From Hotel_SFB", "Select Count(*) From Hotel_XFMX",
                                "Select Sum(State) From Hotel", "Select Count(*) From Hotel_BKKD Where RZState='离店'",
                                "Select TotalJE From Member Where Code='M0001'"})
            parts << Value(QString::fromLatin1(sql));
        return parts.join(u'/');
    }
};

TEST_P(CheckoutTest, TheSuitesCheckoutShowsItsGroupPanelAndNumber) {
    Open();
    // 205 and 206 beside the lines of both bills; 380 + 10 + 88 + 24 and the top-up 98 to the minimum 600.
    ASSERT_EQ(window->grdLeft->Rows() - window->grdLeft->FixedRows(), 2);
    const int code = window->grdLeft->ColIndex(QStringLiteral("Code"));
    // The main room comes first and the joined room after it.
    EXPECT_EQ(window->grdLeft->TextMatrix(window->grdLeft->FixedRows(), code), QStringLiteral("205"));
    EXPECT_EQ(window->grdLeft->TextMatrix(window->grdLeft->FixedRows() + 1, code), QStringLiteral("206"));
    // Four charges and the top-up line make five.
    EXPECT_EQ(window->grdPage->Rows() - window->grdPage->FixedRows(), 5);
    EXPECT_EQ(window->lblFlag->text(), QStringLiteral("消费金额：600"));
    EXPECT_TRUE(window->txtCode->text().startsWith(QStringLiteral("JZ"))) << window->txtCode->text().toStdString();
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("F7开始结账")));
    // The window is never shown in this test, so isVisible() would be false for its children in
    // any case; isHidden() tells whether the widget itself was hidden.
    EXPECT_FALSE(window->frameFkType->isHidden());
    EXPECT_FALSE(window->chkRelOper->isHidden());
    EXPECT_EQ(window->chkRelOper->text(), QStringLiteral("结帐后立刻打印账单"));
    EXPECT_TRUE(window->lblDate->text().startsWith(QStringLiteral("时间:")));
    Picture(*window, "dlgOrder-checkout-suite-panel.png");
}

TEST_P(CheckoutTest, TheCheckoutOfAJoinedRoomShowsItsMainRoomOrItselfAlone) {
    // Reaches the window through this at each call, so it also reads the one that a later Open
    // puts in place.
    const auto rooms = [this] {
        QStringList codes;
        const int code = window->grdLeft->ColIndex(QStringLiteral("Code"));
        for (int r = window->grdLeft->FixedRows(); r < window->grdLeft->Rows(); ++r) codes << window->grdLeft->TextMatrix(r, code);
        return codes;
    };
    Open(nullptr, "206");
    EXPECT_EQ(rooms(), (QStringList{QStringLiteral("205"), QStringLiteral("206")}));
    EXPECT_EQ(window->grdPage->Rows() - window->grdPage->FixedRows(), 5) << "the lines of both bills";
    window->mbChanged = false;
    // 205 no longer open: 206 is settled on its own.
    Exec(QStringLiteral("Update Hotel Set State=0 Where Code='205'"));
    // With 205 in state 0 the group is no longer gathered, although 206 is opened in the same way
    // as before.
    Open(nullptr, "206");
    EXPECT_EQ(rooms(), QStringList{QStringLiteral("206")});
}

// A checkout is the last step of a stay: going on from it closes the bill
// window and opens no other.
TEST_P(CheckoutTest, GoingOnFromACheckoutClosesTheBillWindowAndOpensNothing) {
    // Stands for the whole test, since it is asked at the end which bill window it knows.
    frmMain main;
    Open();
    window->show();
    window->mbChanged = false;
    // A copy of its own: the call below may destroy the window and its mHotel while the room is
    // still being used.
    const clsHotel room = window->mHotel->Clone();
    // Ownership is given up because a closing window may delete itself, and a unique_ptr would
    // then delete it twice. The QPointer turns null when that happens.
    QPointer<dlgOrder> open = window.release();
    mdlHotel::OpenHotelOrder(1166, &room);
    // deleteLater() only posts an event, and no event loop runs here, so the deletion is delivered
    // by hand before the window is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull() || !open->isVisible());
    // Holds in both outcomes: null equals null when the window is gone, and a window that is
    // merely closed may only be this one.
    EXPECT_EQ(main.GetActiveFormByName(QStringLiteral("dlgOrder")), open.data()) << "no other bill window";
}

TEST_P(CheckoutTest, ThePaidAndChangeFieldsFollowTheAmountDue) {
    // Due 600 − 500 = 100: a paid amount of 120 given before becomes 100.
    Open("120");
    EXPECT_EQ(window->mHotel->BKZFMoney, M("100"));
    EXPECT_EQ(Field("BKZFMoney"), QStringLiteral("100"));
    EXPECT_EQ(Field("ZLMoney"), QStringLiteral("0"));
    window->mbChanged = false;
    // A deposit of 650 is 50 more than the bill: nothing to pay, 50 back.
    Exec(QStringLiteral("Update Hotel_YJGL Set TotalPrice=650 Where BillCode='KF20261217001'"));
    // The deposit stands in two places, its own entry and the bill, and both are set to 650 so
    // that they agree.
    Exec(QStringLiteral("Update Hotel_BKKD Set YJMoney=650 Where BillCode='KF20261217001'"));
    Open();
    EXPECT_EQ(Field("BKZFMoney"), QStringLiteral("0"));
    // 650 less the bill of 600.
    EXPECT_EQ(Field("ZLMoney"), QStringLiteral("50"));
}

TEST_P(CheckoutTest, TheChecksBeforeTheSave) {
    // One row for each way through CheckoutAllowed, which needs only a clsHotel and no window. A
    // shortfall is treated differently by kind: with an amount on account a change of −50 still
    // passes, while an ordinary payment of 299 on 300 is refused for the missing 1.
    struct Case {
        const char* name;
        QString kind, remark;
        const char* total;
        const char* minimum;
        const char* paid;  // the due is the total less a deposit of 0
        const char* onAccount;
        Ui::Answer answer;  // to the minimum's question, when asked
        // Serves twice: its length sets how many replies are scripted, and its texts are compared
        // with the questions that came.
        QStringList asked;
        bool allowed;
        // The SKMode expected afterwards, compared for allowed cases only; it is empty for the
        // on-account case.
        QString payment;
    } const cases[] = {
        {"below the minimum, No", {}, {}, "260", "300", "260", "0", Ui::Answer::No,
         {QStringLiteral("当前消费小于最低消费[300]，是否确定结账？")}, false, {}},
        {"below the minimum, Yes", {}, {}, "260", "300", "260", "0", Ui::Answer::Yes,
         {QStringLiteral("当前消费小于最低消费[300]，是否确定结账？")}, true, QStringLiteral("现金")},
        {"free without a reason", QStringLiteral("免费"), {}, "300", "0", "0", "0", Ui::Answer::Ok,
         {QStringLiteral("请在备注处输入免费或退单的原因!")}, false, {}},
        {"free with a reason", QStringLiteral("免费"), QStringLiteral("老顾客"), "300", "0", "0", "0", Ui::Answer::Ok, {}, true,
         QStringLiteral("免费")},
        {"cancelled without a reason", QStringLiteral("退单"), QStringLiteral("  "), "300", "0", "0", "0", Ui::Answer::Ok,
         {QStringLiteral("请在备注处输入免费或退单的原因!")}, false, {}},
        {"on account of 0", QStringLiteral("挂账"), {}, "300", "0", "0", "0", Ui::Answer::Ok,
         {QStringLiteral("挂账金额必须大于0，否则没必要挂账操作!")}, false, {}},
        // 50 on account leaves 250 due: 200 paid is a change of −50, 190 of −60.
        {"on account, change −50", QStringLiteral("挂账"), {}, "300", "0", "200", "50", Ui::Answer::Ok, {}, true, {}},
        {"on account, change −60", QStringLiteral("挂账"), {}, "300", "0", "190", "50", Ui::Answer::Ok,
         {QStringLiteral("付款金额不足!")}, false, {}},
        {"paid short", {}, {}, "300", "0", "299", "0", Ui::Answer::Ok, {QStringLiteral("付款金额不足!")}, false, {}},
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure inside the loop, as the cases share the same lines.
        SCOPED_TRACE(c.name);
        // A new room for each case, since CheckoutAllowed writes SKMode into it.
        clsHotel room;
        room.JSState = c.kind;
        room.Remark = c.remark;
        room.TotalPrice = M(c.total);
        room.MinConsume = M(c.minimum);
        room.BKZFMoney = M(c.paid);
        Ui::PromptScript prompts;
        for (int i = 0; i < c.asked.size(); ++i) prompts.ThenButton(c.answer);
        EXPECT_EQ(mdlHotel::CheckoutAllowed(room, M(c.onAccount)), c.allowed);
        // The whole list is compared, so a missing question fails as much as a wrong one.
        EXPECT_EQ(prompts.AskedTexts(), c.asked);
        if (c.allowed) EXPECT_EQ(room.SKMode, c.payment);
    }
}

TEST_P(CheckoutTest, TheStoredValueCardPaysTheSuiteAndItsRoomsAreCleaned) {
    gJFParm[8] = QStringLiteral("20");
    Open();
    SetField("SKMode", QStringLiteral("储值卡扣除"));
    // Names the member whose card pays; M0001's balance is the one checked below.
    SetField("CustomerCode", QStringLiteral("M0001"));
    // No reply is scripted, because this save should ask nothing.
    Ui::PromptScript prompts;
    ASSERT_TRUE(window->SaveOrderEx());
    EXPECT_TRUE(prompts.AskedTexts().isEmpty()) << prompts.AskedTexts().join(u'|').toStdString();
    const QString code = window->txtCode->text();
    EXPECT_TRUE(code.startsWith(QStringLiteral("JZ")));
    // The common tail of the queries below; its leading space lets it follow straight after a
    // "Select ..." text.
    const QString receipt = QStringLiteral(" From Hotel_SFB Where BillCode='") + code + u'\'';
    EXPECT_EQ(Value(QStringLiteral("Select Count(*)") + receipt), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice") + receipt).toDouble(), 600.0);
    EXPECT_EQ(Value(QStringLiteral("Select SKMode") + receipt), QStringLiteral("储值卡扣除"));
    EXPECT_EQ(Value(QStringLiteral("Select JSState") + receipt), QStringLiteral("已结账"));
    // The deposit of 500 paid its part: the card pays the 100 still due, 1000 less 100 stays on it.
    EXPECT_EQ(Value(QStringLiteral("Select CardMoney") + receipt).toDouble(), 100.0);
    EXPECT_EQ(Value(QStringLiteral("Select TotalJE From Member Where Code='M0001'")).toDouble(), 900.0);
    EXPECT_EQ(Value(QStringLiteral("Select TotalXFCZK From Member Where Code='M0001'")).toDouble(), 100.0);
    // Both rooms must reach state 3 and have let go of their bill; a room that still names one
    // would not be counted.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel Where Code In ('205','206') And State=3 And BillCode=''")),
              QStringLiteral("2"));
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_BKKD Where RZState='离店' And JSState='已结账'")), QStringLiteral("2"));
    // The suite's bill keeps what the guest paid: 600 less the deposit 500.
    EXPECT_EQ(Value(QStringLiteral("Select SSMoney From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 100.0);

    // Printed after the save, the 结账单 shows the suite's 600, not 205's own bill.
    mdlJxc::BillPrint print;
    print.MsgID = 1166;
    print.Saved = true;
    print.GoodsGrid = window->grdPage;
    print.LeftGrid = window->grdLeft;
    // The table names are taken from the window as it stands after the save.
    print.HeaderTable = window->mstrTableName;
    print.OrderType = 2105;
    print.LinesTable = window->mstrTableProp;
    // Adds the room's part to the fields set above, so it has to run before the print query is
    // built.
    window->FillRoomPrint(print);
    const RecordsetPtr head = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(head && !head->IsEOF()) << mdlJxc::PrintOrderSql(print).toStdString();
    // Each value goes through text to a number, so the comparison does not depend on the type in
    // which the database returns it. The three figures fit together: 600 less 500 leaves 100.
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("TotalPrice")))), M("600"));
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("YJMoney")))), M("500"));
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("SSMoney")))), M("100"));
}

TEST_P(CheckoutTest, ACancelledStayLosesTheLinesOfEveryBillOfTheGroup) {
    Open();
    // A click and not a set JSState, so that the window's own handler runs and brings the amount
    // due to 0.
    window->chkFkType[3]->click();
    EXPECT_EQ(window->mHotel->JSState, QStringLiteral("退单"));
    EXPECT_EQ(Field("BKZFMoney"), QStringLiteral("0")) << "nothing is due for a cancelled stay";
    // Without a reason in Remark the save would be refused, as for the cancelled case in the
    // checks above.
    SetField("Remark", QStringLiteral("登记错误"));
    ASSERT_TRUE(window->SaveOrderEx());
    // The second bill is 206's: the whole group loses its lines, not only the room that was
    // opened.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode In ('KF20261217001','KF20261217002')")),
              QStringLiteral("0"));
    // A cancelled stay still gets its receipt, with 退单 as its way of payment.
    EXPECT_EQ(Value(QStringLiteral("Select SKMode From Hotel_SFB Where BillCode='") + window->txtCode->text() + u'\''),
              QStringLiteral("退单"));
}

TEST_P(CheckoutTest, OnAccountShowsItsAmountAndAFailureLeavesEveryTableAsBefore) {
    Open();
    window->chkFkType[1]->click();
    // 600 less the deposit 500 stays owed.
    EXPECT_EQ(window->txtGZMoney->text(), QStringLiteral("100"));
    // The second click takes the choice back: the amount returns to 0 and the kind is empty again.
    window->chkFkType[1]->click();
    EXPECT_EQ(window->txtGZMoney->text(), QStringLiteral("0"));
    EXPECT_TRUE(window->mHotel->JSState.isEmpty());

    // Gives the save a member, so that it gets as far as the member's totals, which are made to
    // fail below.
    SetField("CustomerCode", QStringLiteral("M0001"));
    const QString before = Tables();
    // The member's totals, the checkout's last write, cannot be worked out.
    Exec(QStringLiteral("Alter Table Mem_Pay Rename To Mem_Pay_Away"));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(window->SaveOrderEx());
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts().first().startsWith(QStringLiteral("保存失败："))) << prompts.AskedTexts().first().toStdString();
    Exec(QStringLiteral("Alter Table Mem_Pay_Away Rename To Mem_Pay"));
    // The failure comes late in the save, so equal figures mean that the writes before it were
    // taken back too.
    EXPECT_EQ(Tables(), before);
    // Asked separately because Tables() only holds the sum of all states: 205 itself must still be
    // in state 1.
    EXPECT_EQ(Value(QStringLiteral("Select State From Hotel Where Code='205'")), QStringLiteral("1"));
}

TEST_P(CheckoutTest, TheDepositGoesBackOnlyWhenItPaysNothingOfTheBill) {
    // The deposit stays out of the bill when the stay is free or cancelled, whatever mbTYJ says.
    // On account it takes both the return of the deposit and an amount above 0: 1 with 600 gives
    // true, 0 with 600 and 1 with 0 give false. A stay paid in the ordinary way gives false even
    // with mbTYJ at 1.
    struct Case {
        const char* name;
        QString kind;
        int back;
        const char* onAccount;
        bool out;
    } const cases[] = {
        {"on account, 退押金", QStringLiteral("挂账"), 1, "600", true},
        {"on account, deposit kept", QStringLiteral("挂账"), 0, "600", false},
        {"退押金 without an amount on account", QStringLiteral("挂账"), 1, "0", false},
        {"free", QStringLiteral("免费"), 0, "0", true},
        {"cancelled", QStringLiteral("退单"), 0, "0", true},
        {"paid, 退押金", {}, 1, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsHotel room;
        room.JSState = c.kind;
        room.mbTYJ = c.back;
        room.GZMoney = M(c.onAccount);
        EXPECT_EQ(mdlHotel::DepositStaysOut(room), c.out);
    }
}

TEST_P(CheckoutTest, TheWholeSuiteOnAccountWithItsDepositReturned) {
    Open();
    window->chkFkType[4]->click();  // 退押金
    window->chkFkType[1]->click();  // 挂账
    // The whole 600 is owed here, and not the 100 of a kept deposit, because the returned 500 pays
    // nothing.
    window->txtGZMoney->setText(QStringLiteral("600"));
    SetField("BKZFMoney", QStringLiteral("0"));
    SetField("CustomerCode", QStringLiteral("M0001"));
    Ui::PromptScript prompts;
    ASSERT_TRUE(window->SaveOrderEx()) << prompts.AskedTexts().join(u'|').toStdString();
    const QString receipt = window->txtCode->text();
    // The 500 taken at the opening goes back under the checkout's number.
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_YJGL Where BillCode='") + receipt +
                    QStringLiteral("' And RelBillCode='KF20261217001'")).toDouble(), -500.0);
    // The bill's deposit falls from 500 to 0, matching the entry of −500, so the full 600 stands
    // on account and nothing counts as received.
    EXPECT_EQ(Value(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 0.0);
    EXPECT_EQ(Value(QStringLiteral("Select GZMoney From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 600.0);
    EXPECT_EQ(Value(QStringLiteral("Select SSMoney From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 0.0);
    EXPECT_EQ(Value(QStringLiteral("Select JSState From Hotel_SFB Where BillCode='") + receipt + u'\''), QStringLiteral("挂账"));
}

TEST_P(CheckoutTest, TheGuestSignsForWhatTheDepositLeavesDue) {
    Open();
    window->chkFkType[0]->click();  // 签单
    // 600 less the deposit 500.
    EXPECT_EQ(window->txtQDMoney->text(), QStringLiteral("100"));
    // With the whole 100 signed for, nothing is left to pay at once.
    EXPECT_EQ(Field("BKZFMoney"), QStringLiteral("0"));
    // More than is due is refused, nothing written.
    window->txtQDMoney->setText(QStringLiteral("150"));
    // Taken after the amount is typed and just before the save, so only the refused save lies
    // between the two readings.
    const QString before = Tables();
    Ui::PromptScript refused;
    refused.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(window->SaveOrderEx());
    EXPECT_EQ(refused.AskedTexts(), QStringList{QStringLiteral("签单金额不能小于0，也不能大于应收金额!")});
    EXPECT_EQ(Tables(), before);
    // 60 signed leaves 40 to pay.
    window->txtQDMoney->setText(QStringLiteral("60"));
    // 100 due less 60 signed. Signed, paid and deposit together make the bill: 60 + 40 + 500 =
    // 600.
    SetField("BKZFMoney", QStringLiteral("40"));
    Ui::PromptScript prompts;
    ASSERT_TRUE(window->SaveOrderEx()) << prompts.AskedTexts().join(u'|').toStdString();
    EXPECT_EQ(Value(QStringLiteral("Select QDMoney From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 60.0);
    EXPECT_EQ(Value(QStringLiteral("Select SSMoney From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 40.0);
}

TEST_P(CheckoutTest, ALineChangedAtCheckoutStopsAtItsNewFiguresAndTheTotalFollows) {
    Open();
    // The guest took 20 bottles of water at 5, not 2: 380 + 100 + 88 + 24 = 592, topped up by 8 to 600.
    TypeWaterAmount("20");
    // The dearer water only shrinks the top-up from 98 to 8, so the total and the 100 due stay as
    // they were.
    EXPECT_EQ(window->lblFlag->text(), QStringLiteral("消费金额：600"));
    EXPECT_EQ(Field("BKZFMoney"), QStringLiteral("100"));
    Ui::PromptScript prompts;
    ASSERT_TRUE(window->SaveOrderEx()) << prompts.AskedTexts().join(u'|').toStdString();
    // ID 2 is the water's line: 20 bottles at 5 make 100.
    EXPECT_EQ(Value(QStringLiteral("Select Amount From Hotel_XFMX Where ID=2")).toDouble(), 20.0);
    EXPECT_EQ(Value(QStringLiteral("Select SumP From Hotel_XFMX Where ID=2")).toDouble(), 100.0);
    // The line changed by hand is marked as stopped, so its new figures stand.
    EXPECT_EQ(Value(QStringLiteral("Select StopJS From Hotel_XFMX Where ID=2")), QStringLiteral("1"));
    // The sum over the three other charges is 0 only if none of them was marked.
    EXPECT_EQ(Value(QStringLiteral("Select Sum(StopJS) From Hotel_XFMX Where ID In (1, 3, 4)")), QStringLiteral("0"))
        << "unchanged lines keep their timing";
    // The top-up is summed over its lines, so a leftover 98 beside the new 8 would show.
    EXPECT_EQ(Value(QStringLiteral("Select Sum(SumP) From Hotel_XFMX Where CLName='") + mdlHotel::kMinConsumeLine + u'\'').toDouble(),
              8.0);
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_SFB Where BillCode='") + window->txtCode->text() + u'\'').toDouble(),
              600.0);
}

TEST_P(CheckoutTest, ALineRaisedAtCheckoutPastWhatWasPaidIsRefusedAndNothingChanges) {
    Open();
    // 40 bottles: 380 + 200 + 88 + 24 = 692, no top-up; 192 due past the deposit.
    TypeWaterAmount("40");
    // 692 is above the minimum of 600, so the lines alone make the total.
    EXPECT_EQ(window->lblFlag->text(), QStringLiteral("消费金额：692"));
    EXPECT_EQ(Field("BKZFMoney"), QStringLiteral("192"));
    // The clerk takes only 100.
    SetField("BKZFMoney", QStringLiteral("100"));
    // The typed 40 is still only in the window; the tables hold the 2 that is checked after the
    // refusal.
    const QString before = Tables();
    Ui::PromptScript refused;
    refused.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(window->SaveOrderEx());
    EXPECT_EQ(refused.AskedTexts(), QStringList{QStringLiteral("付款金额不足!")});
    EXPECT_EQ(Tables(), before);
    EXPECT_EQ(Value(QStringLiteral("Select Amount From Hotel_XFMX Where ID=2")).toDouble(), 2.0);
    // The same window goes on after the refusal and still holds the 40 bottles; only the paid
    // amount is put right.
    SetField("BKZFMoney", QStringLiteral("192"));
    Ui::PromptScript prompts;
    ASSERT_TRUE(window->SaveOrderEx()) << prompts.AskedTexts().join(u'|').toStdString();
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_SFB Where BillCode='") + window->txtCode->text() + u'\'').toDouble(),
              692.0);
    // The top-up of the first opening must not stay behind as a line once the bill has passed the
    // minimum.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where CLName='") + mdlHotel::kMinConsumeLine + u'\''),
              QStringLiteral("0"));
}

TEST_P(CheckoutTest, ASettledCheckoutSettledAgainKeepsItsNumberDateAndRooms) {
    Open();
    Ui::PromptScript first;
    ASSERT_TRUE(window->SaveOrderEx()) << first.AskedTexts().join(u'|').toStdString();
    const QString code = window->txtCode->text();
    const QString receipt = QStringLiteral(" From Hotel_SFB Where BillCode='") + code + u'\'';
    // Kept from the first settling, to show later that the same record was corrected.
    const QString date = Value(QStringLiteral("Select BillDate") + receipt), id = Value(QStringLiteral("Select ID") + receipt);
    // Both bills of the suite carry the receipt's number in RelBillCode, which ties them to it
    // when it is opened again.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_BKKD Where RelBillCode='") + code + u'\''), QStringLiteral("2"));
    // The next guest has since taken 205: settling the last stay again leaves the room to him.
    Exec(QStringLiteral("Update Hotel Set State=1, BillCode='KF20261218001' Where Code='205'"));
    // Counted by room and not by number, so a second receipt under a new number would show as
    // well.
    const QString receipts = Value(QStringLiteral("Select Count(*) From Hotel_SFB Where Code='205'"));

    OpenReceipt(code);
    EXPECT_EQ(window->txtCode->text(), code) << "a settled checkout keeps its number";
    EXPECT_TRUE(window->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Enabled()) << "its total may be corrected";
    Picture(*window, "dlgOrder-checkout-settled-again.png");
    SetField("TotalPrice", QStringLiteral("580"));
    SetField("BKZFMoney", QStringLiteral("580"));
    SetField("SKMode", QStringLiteral("微信"));
    Ui::PromptScript again;
    ASSERT_TRUE(window->SaveOrderEx()) << again.AskedTexts().join(u'|').toStdString();
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_SFB Where Code='205'")), receipts) << "corrected, not added";
    // New figures under the old date and ID: the receipt was changed in its place.
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice") + receipt).toDouble(), 580.0);
    EXPECT_EQ(Value(QStringLiteral("Select SKMode") + receipt), QStringLiteral("微信"));
    EXPECT_EQ(Value(QStringLiteral("Select BillDate") + receipt), date);
    EXPECT_EQ(Value(QStringLiteral("Select ID") + receipt), id);
    // State 1 and the new guest's bill are still there; freeing the room again would have taken
    // both from him.
    EXPECT_EQ(Value(QStringLiteral("Select State From Hotel Where Code='205'")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("Select BillCode From Hotel Where Code='205'")), QStringLiteral("KF20261218001"));
    // The correction reaches both bills of the suite and not only the receipt.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_BKKD Where RelBillCode='") + code + QStringLiteral("' And SKMode='微信'")),
              QStringLiteral("2"));
}

TEST_P(CheckoutTest, AnOnAccountCheckoutIsPaidLaterUnderANewNumber) {
    Open();
    window->chkFkType[1]->click();  // 600 less the deposit 500 stays owed
    Ui::PromptScript first;
    ASSERT_TRUE(window->SaveOrderEx()) << first.AskedTexts().join(u'|').toStdString();
    // Remembered now, because opening the receipt again puts another number into txtCode.
    const QString owed = window->txtCode->text();
    EXPECT_EQ(Value(QStringLiteral("Select GZMoney From Hotel_SFB Where BillCode='") + owed + u'\'').toDouble(), 100.0);
    // Read after the first checkout has freed the rooms, so the payment later on must leave this
    // sum unchanged.
    const QString rooms = Value(QStringLiteral("Select Sum(State) From Hotel"));

    OpenReceipt(owed);
    EXPECT_NE(window->txtCode->text(), owed) << "the payment is a 结账单 of its own";
    // 10 short of the 100 owed. The shortfall allowed for a checkout on account does not apply
    // when the debt itself is paid.
    SetField("BKZFMoney", QStringLiteral("90"));
    Ui::PromptScript shortPaid;
    shortPaid.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(window->SaveOrderEx());
    EXPECT_EQ(shortPaid.AskedTexts(), QStringList{QStringLiteral("付款金额不足!")}) << "the 100 owed is due";
    SetField("BKZFMoney", QStringLiteral("100"));
    Ui::PromptScript paid;
    ASSERT_TRUE(window->SaveOrderEx()) << paid.AskedTexts().join(u'|').toStdString();
    // Read again after the save, so that the queries below use the number it was stored under.
    const QString code = window->txtCode->text();
    EXPECT_NE(code, owed);
    // The new 结账单 replaces the one on account: the stay's 600 is counted once.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_SFB Where BillCode='") + owed + u'\''), QStringLiteral("0"));
    const QString receipt = QStringLiteral(" From Hotel_SFB Where BillCode='") + code + u'\'';
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice") + receipt).toDouble(), 600.0);
    EXPECT_EQ(Value(QStringLiteral("Select JSState") + receipt), QStringLiteral("已结账"));
    // Nothing is owed any more, and the 600 above is the stay's full total and not just the 100
    // paid now.
    EXPECT_EQ(Value(QStringLiteral("Select GZMoney") + receipt).toDouble(), 0.0);
    // Both bills have moved from the replaced receipt to the new one.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_BKKD Where RelBillCode='") + code + QStringLiteral("' And JSState='已结账'")),
              QStringLiteral("2"));
    EXPECT_EQ(Value(QStringLiteral("Select Sum(State) From Hotel")), rooms) << "no room is freed again";
}

// TEST_P only defines the tests; they run once the fixture is given its parameters, so the fixture
// has to be named here.
OSTREL_ON_EVERY_ENGINE(CheckoutTest);

}  // namespace
