#include "HeaderFixture.h"
#include "bills/RowValues.h"
#include "grid/popBillCode.h"
#include "stock/GoodsLookups.h"
#include "order/OrderHotel.h"
#include "platform/treeview/TreeView.h"
#include "support/TestModals.h"
#include "users/UserGlobals.h"
#include "users/clsPerm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>

namespace {

// An exact name needs no choice, so one Enter fills the discount, contact, phone, address and
// employee from the customer's row.
TEST_P(HeaderTest, ACustomerNameTypedAsStoredFillsTheBillFromItsRow) {
    auto w = Window(2);
    TestModals none;  // no pick list
    Enter(*w, "Customer", QStringLiteral("文三路小学"));
    EXPECT_EQ(w->mOrder->Customer, "文三路小学");
    EXPECT_EQ(w->mOrder->CustomerCode, "C001");
    EXPECT_EQ(w->mOrder->Agio, Money::FromText("0.9").value());
    EXPECT_EQ(Text(*w, "Agio"), "0.9");
    EXPECT_EQ(Text(*w, "LinkMan"), "王老师");
    EXPECT_EQ(Text(*w, "LinkCall"), "0571-88120001");
    EXPECT_EQ(Text(*w, "JHAddress"), "杭州市西湖区文三路 120 号");
    EXPECT_EQ(Text(*w, "EmpMan"), "林晓月");
    EXPECT_TRUE(w->mbChanged);
}

TEST_P(HeaderTest, PartOfANameOrACodeGoesThroughThePickList) {
    auto w = Window(2);
    {
        TestModals modals;
        QStringList listed;
        PickRow(modals, 0, &listed);
        Enter(*w, "Customer", QStringLiteral("图书馆"));
        // A part of the name matches several customers, listed in order of their codes. Index 0
        // then picks C002.
        EXPECT_EQ(listed, QStringList({"C002", "C006", "C008", "C009", "C024", "C025", "C026"}));
    }
    EXPECT_EQ(Text(*w, "Customer"), "西湖区图书馆");
    EXPECT_EQ(w->mOrder->Agio, Money::FromText("0.85").value());
    EXPECT_EQ(Text(*w, "LinkMan"), "赵馆长");
    {
        // A code typed exactly is no name: the list still asks.
        TestModals modals;
        PickRow(modals, 0);
        Enter(*w, "Customer", QStringLiteral("C003"));
    }
    EXPECT_EQ(Text(*w, "Customer"), "求是读书会");
    EXPECT_EQ(w->mOrder->Agio, Money::FromInt(1)) << "an empty discount is no discount";
    // Cleared so that the check below can tell whether the closed list marked the bill as changed.
    w->mbChanged = false;
    {
        TestModals modals;
        PickRow(modals, -1);
        Enter(*w, "Customer", QStringLiteral("学"));
    }
    EXPECT_FALSE(w->mbChanged) << "a closed list ends the look-up";
    EXPECT_EQ(w->mOrder->Customer, "求是读书会");
}

TEST_P(HeaderTest, TypedQuotesReachTheQueryAsText) {
    auto w = Window(2);
    TestModals none;  // nothing matches, so no list opens and the user is told
    prompts.ThenButton(Ui::Answer::Ok);
    // If the quotes ended the literal, the rest of the text would be read as part of the
    // condition. Instead the whole string is searched for and comes back unaltered in the message.
    Enter(*w, "Customer", QStringLiteral("x' Or '1'='1"));
    EXPECT_EQ(prompts.AskedTexts().last(), "没有找到客户【x' Or '1'='1】，请输入名称或编码中的几个字后按回车，从列表中选择！");
    EXPECT_TRUE(w->mOrder->Customer.isEmpty());
    EXPECT_TRUE(Text(*w, "LinkMan").isEmpty());
}

// Three cases to keep apart: a value is taken over, an empty value means 1, and a row without the
// column leaves the discount as it was.
TEST_P(HeaderTest, APartysDiscountByItsRow) {
    auto w = Window(2);
    const struct {
        const char* sql;
        const char* preset;
        const char* expected;
    } cases[] = {
        {"Select Code, Name, YHAgio From Pub_Customer Where Code='C001'", "1", "0.9"},
        {"Select Code, Name, YHAgio From Pub_Customer Where Code='C003'", "0.8", "1"},   // empty
        {"Select Code, Name From Pub_Customer Where Code='C002'", "0.8", "0.8"},         // no such column
    };
    for (const auto& c : cases) {
        // The preset differs from the value a wrong branch would give. With 0.8 set beforehand,
        // the empty column must change it to 1 and the missing column must keep it.
        w->mOrder->Agio = Money::FromText(QString::fromLatin1(c.preset)).value();
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QString::fromLatin1(c.sql));
        ASSERT_TRUE(rs);
        w->UpdateCtrlByRs(rs.get());
        EXPECT_EQ(w->mOrder->Agio.ToText(), QString::fromLatin1(c.expected)) << c.sql;
        EXPECT_EQ(Text(*w, "Agio"), QString::fromLatin1(c.expected)) << c.sql;
    }
}

TEST_P(HeaderTest, AMemberByCardCode) {
    auto w = Window(2);
    // The card supplies name, address and discount. The contact belongs to a customer row, and the
    // member has none, so LinkMan stays empty.
    EXPECT_TRUE(w->UpdateByCustomerCode(nullptr, QStringLiteral("M0001")));
    EXPECT_EQ(w->mOrder->Customer, "郑小雨");
    EXPECT_EQ(w->mOrder->JHAddress, "杭州市西湖区古荡新村 3 幢");
    EXPECT_EQ(Text(*w, "Agio"), "0.9");
    EXPECT_TRUE(Text(*w, "LinkMan").isEmpty()) << "no customer of that name";
    prompts.ThenButton(Ui::Answer::Ok);
    // An unknown code is reported to the user and returns false.
    EXPECT_FALSE(w->UpdateByCustomerCode(nullptr, QStringLiteral("M9999")));
    EXPECT_EQ(prompts.AskedTexts().value(0), "编号M9999不存在，请重新输入!");
}

TEST_P(HeaderTest, AnEmployeeCodeGivesItsName) {
    auto w = Window(2);
    TestModals none;
    // The typed code is replaced by the name, both in the field and in the order.
    Enter(*w, "EmpMan", QStringLiteral("E002"));
    EXPECT_EQ(Text(*w, "EmpMan"), "周建国");
    EXPECT_EQ(w->mOrder->EmpMan, "周建国");
}

TEST_P(HeaderTest, ASupplierFillsItsContacts) {
    auto w = Window(1);
    TestModals none;
    Enter(*w, "Vender", QStringLiteral("浙江少年儿童出版社"));
    // A supplier is kept in the same order members as a customer, so its code lands in
    // CustomerCode.
    EXPECT_EQ(w->mOrder->CustomerCode, "V002");
    EXPECT_EQ(w->mOrder->JHAddress, "杭州市天目山路 40 号");
    EXPECT_EQ(Text(*w, "LinkMan"), "钱经理");
    EXPECT_EQ(Text(*w, "LinkCall"), "0571-88909001");
}

TEST_P(HeaderTest, TheDiscountRefusesAUserWithoutTheEditRight) {
    clsPerm noEdit;
    noEdit.UserID = gPermUserID;
    noEdit.MsgID = 1602;
    // The X in third place is the one right taken away. The entry carries the current user and
    // 1602, the id that both windows below are given.
    noEdit.PermString = QStringLiteral("AAXAAAAAAAAAAAA");
    gPermDict.Put(noEdit);
    auto w = Window(1);
    w->SetMsgID(1602);
    ControlItem* agio = AddField(*w, CtrlKind::TextBox, "agio");
    prompts.ThenButton(Ui::Answer::Ok);
    // The handler takes the key by reference and refuses it by setting it to 0.
    int key = '5';
    w->mCtrlItems_KeyPress(agio, key);
    EXPECT_EQ(key, 0) << "the key is swallowed";
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith(QStringLiteral("用户张三没有对该操作的权限")));
    // The shipped field is spelt "Agio" and is not guarded by name.
    auto sales = Window(2);
    sales->SetMsgID(1602);
    key = '5';
    sales->mCtrlItems_KeyPress(Field(*sales, "Agio"), key);
    EXPECT_EQ(key, '5');
    // The dictionary is global, so the denial would otherwise carry over into later tests.
    gPermDict = PermDictionary();
}

TEST_P(HeaderTest, GoodsByCode) {
    auto w = Window(6);
    AddField(*w, CtrlKind::TextBox, "CLCode");
    AddField(*w, CtrlKind::TextBox, "CLName");
    AddField(*w, CtrlKind::TextBox, "Amount");
    {
        TestModals modals;
        // Closing the list leaves the goods name empty, yet the bill counts as changed, unlike a
        // customer look-up that is closed.
        PickRow(modals, -1);
        Enter(*w, "CLCode", QStringLiteral("无此书"));
    }
    EXPECT_TRUE(Text(*w, "CLName").isEmpty());
    EXPECT_TRUE(w->mbChanged);
    // The exact code is found without a list. It fills the name, sets the quantity to 1 and makes
    // the goods the window's mMtl.
    Enter(*w, "CLCode", kWeiCheng);
    EXPECT_EQ(Text(*w, "CLName"), "围城");
    EXPECT_EQ(Text(*w, "Amount"), "1");
    ASSERT_TRUE(w->mMtl);
    EXPECT_EQ(w->mMtl->Code, kWeiCheng);
}

TEST_P(HeaderTest, DropDownReactions) {
    auto w = Window(2);
    ControlItem* invoice = Field(*w, "InvoiceType");
    // 2 comes first and sets the tax to 17, so the following 1 really has to bring it back to 0.
    for (const auto& [data, cess] : std::vector<std::pair<int, int>>{{2, 17}, {1, 0}, {0, 0}}) {
        Choose(*w, *invoice, data);
        EXPECT_EQ(w->mOrder->Cess, Money::FromInt(cess)) << data;
    }
    ControlItem* kind = Field(*w, "AgioType");
    Choose(*w, *kind, 773);
    EXPECT_EQ(w->mOrder->Agio, Money::FromText("0.9").value());
    EXPECT_EQ(w->mOrder->Remark, "教辅:0.95;");
    EXPECT_EQ(Text(*w, "Agio"), "0.9");
    // No row belongs to 9999, so the discount must fall back to 1 and not keep the 0.9 of the kind
    // chosen before.
    kind->cmbBox->addItem(QStringLiteral("已删除的类别"), 9999);
    Choose(*w, *kind, 9999);
    EXPECT_EQ(w->mOrder->Agio, Money::FromInt(1)) << "a kind without its row";
    // Another kind is chosen in between, so that moving to the empty entry is a real change.
    Choose(*w, *kind, 774);
    Choose(*w, *kind, -1);
    EXPECT_EQ(w->mOrder->Agio, Money::FromInt(1)) << "the empty entry";
    kind->cmbBox->addItem(QStringLiteral("...置空"), 0);
    // The entry with data 0 clears the field and does not leave its own caption standing there.
    Choose(*w, *kind, 0);
    EXPECT_TRUE(kind->Text().isEmpty());
}

TEST_P(HeaderTest, AWarehouseOfAStoredBillIsMarkedChanged) {
    auto w = Window(2);
    ControlItem* store = AddField(*w, CtrlKind::ComboBox, "InCK");
    Choose(*w, *store, 2);
    EXPECT_FALSE(w->mbCKChanged);
    // The row carries the bill's own code. Before it exists a change of warehouse is not marked;
    // afterwards it is.
    Exec(QStringLiteral("Insert Into JXC_Order (ID, Code, OrderType) Values (900, %1, 2)").arg(Sql::Text(w->mOrder->Code)));
    Choose(*w, *store, 3);
    EXPECT_TRUE(w->mbCKChanged);
}

TEST_P(HeaderTest, OnlyANewBillIsRenumberedByItsDate) {
    auto w = Window(2);
    w->dtpDate->setDate(QDate(2025, 3, 1));
    EXPECT_TRUE(w->txtCode->text().contains(QStringLiteral("20250301"))) << w->txtCode->text().toStdString();
    EXPECT_EQ(w->mOrder->BillDate, "2025-03-01");
    // An ID set by hand makes the bill count as stored. A new date then changes neither the number
    // nor the order's BillDate.
    w->mOrder->ID = 5;
    const QString stored = w->mOrder->Code;
    w->dtpDate->setDate(QDate(2025, 4, 2));
    EXPECT_EQ(w->mOrder->Code, stored);
    EXPECT_EQ(w->mOrder->BillDate, "2025-03-01");
}

TEST_P(HeaderTest, ANewCustomerAsksBeforeTheSourceLinesGo) {
    auto w = Window(1);
    ControlItem* customer = AddField(*w, CtrlKind::ComboBox, "Customer");
    // Marks the list as loaded, so Choose skips the focus handler and works with the two entries
    // added here.
    customer->IsLoadList = true;
    customer->cmbBox->addItem(QStringLiteral("文三路小学"), 1);
    customer->cmbBox->addItem(QStringLiteral("西湖区图书馆"), 2);
    customer->cmbBox->setCurrentIndex(0);
    w->mCtrlItems_Click(customer);
    AddLine(*w, kWeiCheng, 2);
    // Marks the lines as coming from another order, which is what makes a change of customer ask
    // first.
    w->mOrder->HasRelOrder = true;
    // The No keeps the line and puts the old customer back in the field. The Yes removes the line
    // and takes the new customer. Two questions in total also show that the first choice, made
    // without lines, asked nothing.
    prompts.ThenButton(Ui::Answer::No).ThenButton(Ui::Answer::Yes);
    Choose(*w, *customer, 2);
    EXPECT_EQ(Lines(*w), 1);
    EXPECT_EQ(customer->Text(), "文三路小学");
    Choose(*w, *customer, 2);
    EXPECT_EQ(Lines(*w), 0);
    EXPECT_EQ(w->mOrder->Customer, "西湖区图书馆");
    EXPECT_EQ(prompts.Asked().size(), 2u);
}

TEST_P(HeaderTest, TheHeaderQuantityScalesTheLinesAndRefusesZero) {
    auto w = Window(6);
    AddField(*w, CtrlKind::TextBox, "Amount");
    AddLine(*w, kWeiCheng, 2);
    AddLine(*w, kPingFan, 3);
    // The lines go from 2 and 3 to 4 and 6.
    Enter(*w, "Amount", QStringLiteral("2"));  // the work object had no quantity: ratio 2
    EXPECT_EQ(Cell(*w, 1, "Amount"), "4");
    // A ratio of 1.5 takes them on to 6 and 9. The scaling starts from the current quantities, not
    // from those first entered.
    Enter(*w, "Amount", QStringLiteral("3"));  // 3 / 2
    EXPECT_EQ(Cell(*w, 2, "Amount"), "9");
    prompts.ThenButton(Ui::Answer::Ok);
    // Zero would wipe out the lines and leave no ratio to scale back by. It is refused with a
    // message, and both the lines and mMtl keep their quantities.
    Enter(*w, "Amount", QStringLiteral("0"));
    EXPECT_EQ(Cell(*w, 1, "Amount"), "6");
    EXPECT_EQ(w->mMtl->Amount(), Money::FromInt(3));
}

TEST_P(HeaderTest, BookedDaysRoundHalfToEven) {
    auto w = Window(2);
    AddField(*w, CtrlKind::TextBox, "YZDays");
    AddField(*w, CtrlKind::TextBox, "YJMoney");
    // The booking is supplied by hand, with a deposit of 100 a day as the base for both amounts.
    w->mHotel = std::make_unique<clsHotel>();
    w->mHotel->PriceYJ = Money::FromInt(100);
    // Rounding half up would turn 2.5 into 3, and rounding half down would turn 3.5 into 3, so the
    // pair together pins the rule. The amounts follow the rounded days: 200 and 400.
    for (const auto& [typed, days] : std::vector<std::pair<const char*, int>>{{"2.5", 2}, {"3.5", 4}}) {
        Enter(*w, "YZDays", QString::fromLatin1(typed));
        EXPECT_EQ(w->mHotel->YZDays, days) << typed;
        EXPECT_EQ(Text(*w, "YJMoney"), QString::number(days * 100));
        EXPECT_EQ(Text(*w, "TotalPrice"), QString::number(days * 100));
    }
}

TEST_P(HeaderTest, ScreenshotOfASalesOrderAfterChoosingACustomer) {
    auto w = Window(2);
    // The line is added before the customer is known, so the discount has to reach a line that
    // already exists: 30 at 39 is 1170, and at 0.9 it is 1053.
    AddLine(*w, kWeiCheng, 30);
    {
        TestModals modals;
        PickRow(modals, 0);
        Enter(*w, "Customer", QStringLiteral("小学"));
    }
    EXPECT_EQ(Text(*w, "TotalPrice"), "1053") << "the customer's discount reaches the line";
    w->show();
    // Lets the pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    EXPECT_EQ(Text(*w, "LinkMan"), "王老师");
    EXPECT_EQ(Text(*w, "Agio"), "0.9");
    const QImage shot = w->grab().toImage();
    // Guards against a blank picture; it does not compare the layout.
    EXPECT_GT(DrawnPixels(shot, 4), 500);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgOrder-customer.png"))));
    // Cleared so that close() finds no pending changes.
    w->mbChanged = false;
    w->close();
}

// A room module standing in for the hotel edition.
class FakeRooms : public mdlHotel::HotelModule {
public:
    // Sets values on the window that the test can read back as proof that the installed module was
    // called.
    void LoadOrderEx(dlgOrder& w) override {
        w.mlngPropType = 3;
        w.mstrPlaceWord = QStringLiteral("房间");
    }
    bool SaveOrderEx(dlgOrder&) override { return true; }
    // Accepts whatever code it is given, so the test needs no room data. The price of 200 at 0.9
    // is where the 180 below comes from.
    std::unique_ptr<clsHotel> GetHotelByCode(const QString& code, const QString&, const QString&) override {
        auto room = std::make_unique<clsHotel>();
        room->Code = code;
        room->Name = QStringLiteral("标准间");
        room->PriceDay = Money::FromInt(200);
        room->Agio = Money::FromText("0.9").value();
        return room;
    }
    void ProcEditStopJS(Flex::FlexGrid&, clsHotel&, int) override {}
};

TEST_P(HeaderTest, RoomsPickedFromTheTreeOnceEach) {
    // Installing returns the module that was there before. It is kept and put back at the end,
    // because the setting is shared by the whole process.
    auto previous = mdlHotel::InstallHotelModule(std::make_unique<FakeRooms>());
    {
        auto w = std::make_unique<dlgOrder>();
        clsHotel given;
        given.Code = QStringLiteral("101");
        ASSERT_TRUE(w->InitEx(given, 2, 1, 0, {}));
        w->Form_Load();
        ASSERT_TRUE(w->treeNavigate);
        EXPECT_EQ(w->mlngPropType, 3);
        EXPECT_TRUE(w->SaveOrderEx());
        TreeNode* floor = w->treeNavigate->Add(nullptr, TreeView::Relation::Last, QStringLiteral("1K"), QStringLiteral("一楼"));
        TreeNode* room = w->treeNavigate->Add(floor, TreeView::Relation::Child, QStringLiteral("1K5C"), QStringLiteral("102|标准间"));
        // A floor is only a group in the tree, so a double click on it adds no line.
        w->treeNavigate->SetSelectedItem(floor);
        w->treeNavigate_DblClick();
        EXPECT_EQ(Lines(*w), 0) << "a group adds nothing";
        w->treeNavigate->SetSelectedItem(room);
        w->treeNavigate_DblClick();
        ASSERT_EQ(Lines(*w), 1);
        EXPECT_EQ(w->grdPage->RowData(1).value<HotelPtr>()->Price, Money::FromInt(180));
        prompts.ThenButton(Ui::Answer::Ok);
        // The same room a second time is refused with a message, and the line count stays at 1.
        w->treeNavigate_DblClick();
        EXPECT_EQ(Lines(*w), 1);
        EXPECT_EQ(prompts.AskedTexts().value(0), "该房间已经选择！");
    }
    mdlHotel::InstallHotelModule(std::move(previous));
    dlgOrder none;
    EXPECT_FALSE(none.SaveOrderEx()) << "no hotel module stores nothing";
}

OSTREL_ON_EVERY_ENGINE(HeaderTest);

}  // namespace
