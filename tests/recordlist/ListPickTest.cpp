// The list window as a picker of other windows and as the door to the
// bills of a bill-type list: chosen rows and groups handed to the caller,
// the technician and room states, a picker-mode record, the bill window's
// customer button, a row's bill, and what the bill and goods windows hand back.
#include "ListFixture.h"

#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlGridEx.h"
#include "order/dlgOrder.h"
#include "pickers/ListPicker.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "recordlist/ListPickRules.h"
#include "recordlist/RecordListWindows.h"
#include "support/TestModals.h"
#include "support/TestRights.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A window that opens lists to choose from, as the entry dialog and the bill window do.
class Caller : public QWidget {
    Q_OBJECT
public:
    // The list knows its caller only as a QObject, so the receiving methods are invokable and the
    // calls are matched by name and parameters. Each call is recorded as one string, which lets
    // the tests compare content and order together.
    Q_INVOKABLE void SetControlText(const QString& code, const QString& text, int id) {
        got << QStringLiteral("%1|%2|%3").arg(code, text).arg(id);
    }
    Q_INVOKABLE void InsertMtlEx(const QString& code, const QString& name, const QString& orderNo) {
        got << QStringLiteral("ex %1|%2|%3").arg(code, name, orderNo);
    }
    // The number of parts after the ex prefix tells the overloads apart: technicians arrive with
    // an order number, rooms without one.
    Q_INVOKABLE void InsertMtlEx(const QString& code, const QString& name) { got << QStringLiteral("ex %1|%2").arg(code, name); }
    Q_INVOKABLE void SetSelGroup(int id, const QString& text, const QString& table) {
        got << QStringLiteral("group %1|%2|%3").arg(id).arg(text, table);
    }
    // Calls in the order they arrived. Tests that loop have to clear it before each round.
    QStringList got;
};

namespace {

class ListPickTest : public ListFixture {
protected:
    // The customers of the demo shop, every row loaded, shown for the caller.
    dlgCustomer& Customers(QObject* caller, const std::function<void(dlgCustomer&)>& options = {}) {
        // Replaces the fixture's window, so references and grid pointers taken from an earlier
        // call are no longer valid.
        window = std::make_unique<dlgCustomer>();
        window->Init(2, caller);
        window->SetLoadAll(1);
        // The options run after Init and before Form_Load, so the window is already configured
        // when it loads.
        if (options) options(*window);
        window->Form_Load();
        window->show();
        return *window;
    }
    // Turns a position in the column into a grid row by adding the fixed rows: with one header
    // row, the first record is row 1. The first match wins, and -1 means the text is not listed.
    int RowOf(const QString& key, const QString& text) const {
        const QStringList texts = Column(key);
        const int i = texts.indexOf(text);
        return i < 0 ? -1 : window->grdPage->FixedRows() + i;
    }
    // Uses a folder beside the binaries when OSTREL_BIN_DIR is set and the temporary folder
    // otherwise. It is created on demand.
    static QString ScreenshotFolder() {
        const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
        const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        return folder;
    }
    Caller caller;
};

TEST_P(ListPickTest, ChosenRowsGoToTheCallerInOrderAndLeaveTheList) {
    // The rows are handed over and removed either way. The setting decides only whether the list
    // stays open, 1, or hides after the choice, 0.
    for (const int mulInsert : {0, 1}) {
        SCOPED_TRACE(mulInsert);
        caller.got.clear();
        Customers(&caller, [&](dlgCustomer& w) { w.SetMulInsert(mulInsert); });
        // Starts at the second record, so the selected rows are positions 1 to 3 of the columns
        // read below with mid(1, 3).
        const int first = window->grdPage->FixedRows() + 1;
        // Chosen from the bottom up: the calls still follow the list.
        window->grdPage->Select(first + 2, 1, first, 1);
        // Read before the hand-over, because ProcSelObj takes these rows out of the grid.
        const QStringList ids = Column("ID").mid(1, 3), codes = Column("Code").mid(1, 3), names = Column("Name").mid(1, 3);
        const int rows = window->grdPage->Rows();
        window->ProcSelObj(0);
        QStringList expected;
        for (int i = 0; i < 3; ++i) expected << codes[i] + u'|' + names[i] + u'|' + ids[i];
        EXPECT_EQ(caller.got, expected);
        EXPECT_EQ(window->grdPage->Rows(), rows - 3);
        for (const QString& id : ids) EXPECT_FALSE(Column("ID").contains(id)) << id.toStdString();
        EXPECT_EQ(window->isVisible(), mulInsert == 1);
    }
}

// The picker of a field's "…" button takes the selected row with 确定 as
// with a double click; the list opened as a window of its own has none.
TEST_P(ListPickTest, APickerHasItsOkButtonAndTheListWindowNone) {
    Customers(nullptr);
    EXPECT_FALSE(window->cmdOK->isVisible());
    Customers(&caller, [](dlgCustomer& w) { w.SetHideToolBar(1); });
    ASSERT_TRUE(window->cmdOK->isVisible());
    EXPECT_EQ(window->cmdOK->text(), QStringLiteral("确定"));
    const int row = RowOf("Name", "文三路小学");
    ASSERT_GE(row, 0);
    window->grdPage->Select(row, 1);
    // Clicks the real button instead of calling ProcSelObj, so the connection between the two is
    // tested as well.
    QTest::mouseClick(window->cmdOK, Qt::LeftButton);
    ASSERT_EQ(caller.got.size(), 1);
    // Only code and name are compared; the customer's ID after the last bar is left open.
    EXPECT_TRUE(caller.got.first().startsWith(QStringLiteral("C001|文三路小学|")));
    EXPECT_FALSE(window->isVisible());
}

TEST_P(ListPickTest, ACallerThatTakesNothingIsToldAndTheRowsStay) {
    // A plain QWidget has none of the receiving methods, so neither the rows nor the group can be
    // delivered.
    QWidget deaf;
    Customers(&deaf);
    const int rows = window->grdPage->Rows();
    window->grdPage->Select(window->grdPage->FixedRows(), 1);
    Ui::PromptScript prompts = StrictPrompts();
    // Two answers, one for the rows and one for the group, since each attempt is reported
    // separately.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    window->ProcSelObj(0);
    window->treeGroup->SetSelectedItem(window->treeGroup->Find("3K"));
    window->ProcSelObj(1);
    EXPECT_EQ(prompts.AskedTexts(), QStringList({ListPick::NoReceiverText(), ListPick::NoReceiverText()}));
    // Rows may leave the list only once a caller has taken them; otherwise the choice would be
    // lost.
    EXPECT_EQ(window->grdPage->Rows(), rows);
    EXPECT_TRUE(window->isVisible());
}

TEST_P(ListPickTest, TheSelectedGroupGoesToTheCaller) {
    Customers(&caller);
    window->treeGroup->SetSelectedItem(window->treeGroup->Find("3K"));
    window->ProcSelObj(1);
    // The group arrives as its number, taken from key 3K, with its caption and the table it
    // belongs to.
    EXPECT_EQ(caller.got, QStringList({"group 3|中小学|Pub_CusGroup"}));
}

TEST_P(ListPickTest, TechniciansAndRoomsAreTakenOnlyWhenFree) {
    // Technicians are judged by JSState and must be 闲. Rooms are judged by State, where both 0 and
    // an empty value count as free and 1 refuses.
    const struct {
        int softId;
        const char *jsState, *state, *refusal, *call;
    } cases[] = {
        {ListPick::kTechnicians, "闲", "", nullptr, "ex T01|李技师|3"},
        {ListPick::kTechnicians, "忙", "", "只有处于闲状态的技师才能够上钟！", nullptr},
        {ListPick::kRooms, "", "0", nullptr, "ex T01|李技师"},
        {ListPick::kRooms, "", "", nullptr, "ex T01|李技师"},
        {ListPick::kRooms, "", "1", "该房间已经处于占用状态，非可供状态，不能选用！", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.jsState) + c.state + std::to_string(c.softId));
        caller.got.clear();
        // The window is never loaded. Its grid is built by hand below, so the case does not need
        // technicians or rooms in the demo shop.
        dlgCustomer list;
        list.Init(0, &caller);
        list.mlngSoftID = c.softId;
        list.SetMulInsert(1);
        Flex::FlexGrid& grid = *list.grdPage;
        const QStringList keys{"ID", "Code", "Name", "OrderNo", "JSState", "State"};
        const QStringList texts{"7", "T01", "李技师", "3", QString::fromUtf8(c.jsState), QString::fromUtf8(c.state)};
        grid.SetCols(int(keys.size()));
        grid.SetRows(2);
        grid.SetFixedRows(1);
        // The column keys are set along with the texts, because the choice has to find code, name
        // and state by key.
        for (int col = 0; col < int(keys.size()); ++col) {
            grid.SetColKey(col, keys[col]);
            grid.SetTextMatrix(1, col, texts[col]);
        }
        grid.SetRow(1);
        Ui::PromptScript prompts = StrictPrompts();
        // An answer is prepared only where a refusal is expected, and the texts asked are compared
        // in both cases, so an unexpected message fails too.
        if (c.refusal) prompts.ThenButton(Ui::Answer::Ok);
        list.ProcSelObj(0);
        EXPECT_EQ(prompts.AskedTexts(), c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList{});
        EXPECT_EQ(caller.got, c.call ? QStringList{QString::fromUtf8(c.call)} : QStringList{});
        // Unlike chosen customers, which are removed from the list, the row remains after both a
        // hand-over and a refusal.
        EXPECT_EQ(grid.Rows(), 2) << "a technician or room stays listed";
    }
}

TEST_P(ListPickTest, APickerKeepsTheChosenRecordAndHides) {
    window = std::make_unique<dlgCustomer>();
    // There is no caller here: in the picker state the choice is kept in mbPicked and mAdoRs for
    // the opener to read.
    window->Init(2, nullptr);
    window->SetSelState(1);
    window->Form_Load();
    window->show();
    // The kept group is listed; with no row current the user is asked to choose first.
    ASSERT_GT(window->grdPage->Rows(), window->grdPage->FixedRows());
    // The last fixed row is a header, so setting it current leaves no record selected.
    window->grdPage->SetRow(window->grdPage->FixedRows() - 1);
    {
        // The scope ends this prompt script before the valid choice below, which must get by
        // without a message.
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        window->ProcSelObj(0);
        EXPECT_EQ(prompts.AskedTexts(), QStringList({"还未选择项目，请先选中然后双击确认！"}));
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->mbPicked);
    // Moves the list to group 3, where the customer looked up next is found.
    window->treeGroup_NodeClick(window->treeGroup->Find("3K"));
    const int row = RowOf("Name", "文三路小学");
    ASSERT_GE(row, 0);
    window->grdPage->SetRow(row);
    window->ProcSelObj(0);
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(window->mbPicked && window->mAdoRs);
    EXPECT_EQ(window->mAdoRs->ValueOr("Code").toString(), "C001");
}

// The pickers' list window: the record of the row Enter chose, none when closed without a choice.
TEST_P(ListPickTest, ThePickersListHoldsARecordOnlyAfterAChoice) {
    // Registration comes first, since NewListPicker is what hands out the list window here and the
    // test requires it to give one.
    RecordListWindows::Register();
    for (const bool choose : {true, false}) {
        SCOPED_TRACE(choose);
        const std::unique_ptr<mdlDoc::ListPicker> picker = mdlDoc::NewListPicker();
        ASSERT_TRUE(picker);
        picker->Init(2, nullptr);
        picker->SetSelState(1);
        TestModals modals;
        // The handler acts as the user while ShowModal is running. It has to close the list in
        // both branches, by choosing or by close(), so that the call can return.
        modals.On<dlgCustomer>([&](dlgCustomer& list) {
            list.treeGroup_NodeClick(list.treeGroup->Find("3K"));
            // The second record of group 3, whose code C004 is expected below. It is selected in
            // both rounds, so merely having a current row must not count as a choice.
            list.grdPage->Select(list.grdPage->FixedRows() + 1, 1);
            if (choose) QTest::keyClick(list.grdPage, Qt::Key_Return);
            else list.close();
        });
        picker->ShowModal(nullptr);
        const RecordsetPtr held = picker->HeldRecord();
        // After closing without a choice the picker has to return a null record, not the row that
        // was current.
        EXPECT_EQ(bool(held), choose);
        if (held) {
            EXPECT_EQ(held->ValueOr("Code").toString(), "C004");
        }
    }
}

TEST_P(ListPickTest, TheBillWindowsCustomerButtonFillsTheHeaderThroughTheList) {
    // The grid layouts are read from the database before the bill window opens.
    mdlGridEx::InitGridDispFromDB();
    RecordListWindows::Register();
    dlgOrder bill;
    ASSERT_TRUE(bill.Init(nullptr, 41, 0, 0, {}));
    bill.Form_Load();
    bill.show();
    QApplication::processEvents();
    ControlItem* button = nullptr;
    // Looks for the item that owns a button, as the click has to go through the control the user
    // would press. The field name is compared without regard to case.
    for (ControlItem* f : bill.mCtrlItems->Fields())
        if (f->cmdButton && f->FieldName.compare(QStringLiteral("Customer"), Qt::CaseInsensitive) == 0) button = f;
    ASSERT_TRUE(button);
    // Reads the grid directly because this list is opened by the bill window and is not the
    // fixture's own window. A missing Name column gives an empty result.
    const auto names = [](const dlgCustomer& list) {
        QStringList texts;
        const int col = list.grdPage->ColIndex("Name");
        for (int r = list.grdPage->FixedRows(); col >= 0 && r < list.grdPage->Rows(); ++r) texts << list.grdPage->TextMatrix(r, col);
        return texts;
    };
    // What the field holds chooses the rows the list opens on, the text taken literally.
    ControlItem* customer = bill.mCtrlItems->GetItem("Customer");
    ASSERT_TRUE(customer);
    // The underscore stands for any one character in a Like pattern, so 文_ would find 文三路小学 if it
    // were passed on as it is. Taken literally it finds nothing. For the first text the expected
    // number is counted in the table, by name or code.
    const struct {
        const char* typed;
        int rows;
    } cases[] = {{"文三", Count("Select Count(*) From Pub_Customer Where Name Like '%文三%' Or Code Like '%文三%'")},
                 {"文_", 0}};
    for (const auto& c : cases) {
        customer->SetText(QString::fromUtf8(c.typed));
        TestModals modals;
        QStringList shown;
        modals.On<dlgCustomer>([&](dlgCustomer& list) {
            shown = names(list);
            list.close();
        });
        button->cmdButton->click();
        EXPECT_EQ(shown.size(), c.rows) << c.typed;
        // Stricter than the count, which also admits a match by code alone: such a row would fail
        // here.
        for (const QString& name : shown) EXPECT_TRUE(name.contains(QString::fromUtf8(c.typed))) << name.toStdString();
    }
    // Makes sure the search case really had rows to show, or two empty lists would have agreed.
    EXPECT_GT(cases[0].rows, 0);
    // Empties the field, so the next opening is governed by the kept group and not by the last
    // text typed.
    customer->SetText({});
    // Declared outside the modal scope because the picture is taken inside the handler, while the
    // list is still visible, and checked after the list has closed.
    QImage listShot;
    {
        TestModals modals;
        modals.On<dlgCustomer>([&](dlgCustomer& list) {
            EXPECT_FALSE(list.tbrTop1->isVisible()) << "the picker hides the top toolbar";
            EXPECT_GT(list.elcRight->sizes().value(1), 100) << "without the property area the rows still show";
            // An empty field: the list opens on the kept group's rows, without a click.
            EXPECT_EQ(list.treeGroup->SelectedItem()->Key(), "2K");
            const int col = list.grdPage->ColIndex("Name");
            int row = -1;
            for (int r = list.grdPage->FixedRows(); r < list.grdPage->Rows(); ++r)
                if (list.grdPage->TextMatrix(r, col) == QStringLiteral("文三路小学")) row = r;
            ASSERT_GE(row, 0);
            list.grdPage->Select(row, col);
            // Lets the selection be painted before the window is grabbed.
            QApplication::processEvents();
            listShot = list.grab().toImage();
            QTest::keyClick(list.grdPage, Qt::Key_Return);
            EXPECT_FALSE(list.isVisible()) << "Enter hands the row over and closes the list";
        });
        button->cmdButton->click();
    }
    EXPECT_EQ(bill.mCtrlItems->GetItem("Customer")->Text(), "文三路小学");
    ASSERT_TRUE(bill.mOrder);
    // The choice must reach the order object too, not only the text shown in the header field.
    EXPECT_EQ(bill.mOrder->CustomerCode, "C001");
    QApplication::processEvents();
    const QImage billShot = bill.grab().toImage();
    const QString engine = TestDb::EngineName(GetParam());
    // Guards against a blank picture: saving an empty image would succeed just as well.
    EXPECT_GT(DrawnPixels(listShot, 4), 2000);
    EXPECT_TRUE(listShot.save(ScreenshotFolder() + QStringLiteral("/dlgCustomer-customer-picker-%1.png").arg(engine)));
    EXPECT_TRUE(billShot.save(ScreenshotFolder() + QStringLiteral("/dlgOrder-customer-picked-%1.png").arg(engine)));
    bill.mbChanged = false;
}

// A list over the stored sales issues (a bill-type list) opens a row's bill.
TEST_P(ListPickTest, ARowsBillOpensInTheBillWindow) {
    mdlGridEx::InitGridDispFromDB();
    // Points bill type 41 at the table of stored sales issues, and has to happen before the list
    // is set up for that type.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update OrderList Set tblName='JXC_IOCK' Where ID=41"));
    window = std::make_unique<dlgCustomer>();
    window->InitEx(41, QStringLiteral("OrderList"), nullptr);
    // Restricts the rows to the bills of type 41 in that table.
    window->SetSqlCont(QStringLiteral(" OrderType=41 "));
    window->SetNeedAuth(1);
    window->Form_Load();
    ASSERT_EQ(window->mlngOrderType, 41);
    // The smallest code gives the same bill on each engine, whatever order the rows come back in.
    const int stored = RowOf("Code", gDbAdo->Scalar("Select Min(Code) From JXC_IOCK Where OrderType=41").toString());
    ASSERT_GE(stored, 0);
    const QString code = window->grdPage->TextMatrix(stored, window->grdPage->ColIndex("Code"));
    // Operations 3 and 5 open the bill of the current row, while 2 opens a new one and needs no
    // row. Operation 3 without a row must open nothing.
    const struct {
        int operation;
        bool onRow;
        const char* shows;  // the bill number shown, "new" for a new bill, null: no bill window
    } cases[] = {{3, true, "stored"}, {5, true, "stored"}, {3, false, nullptr}, {2, false, "new"}};
    for (const auto& c : cases) {
        // Operation and row flag form one number: 31 is operation 3 on a row, 30 the same without
        // one.
        SCOPED_TRACE(c.operation * 10 + c.onRow);
        window->grdPage->SetRow(c.onRow ? stored : window->grdPage->FixedRows() - 1);
        TestModals modals;
        QString shown;
        if (c.shows)
            modals.On<dlgOrder>([&](dlgOrder& bill) {
                // Read while the bill window is open; the checks after ProcOpenOrder then compare
                // it with the row's number.
                shown = bill.txtCode->text();
                // The bill takes over the list's own approval setting, and in the next check the
                // list as its opener.
                EXPECT_EQ(bill.mlngNeedAuth, 1);
                EXPECT_EQ(bill.mfrmOpener, window.get());
                bill.mbChanged = false;
            });
        window->ProcOpenOrder(c.operation, 41, window->grdPage);
        if (c.shows && QByteArray(c.shows) == "stored") {
            EXPECT_EQ(shown, code);
        } else if (c.shows) {
            // A new bill shows a number of its own, so it must be neither empty nor that of the
            // stored row.
            EXPECT_TRUE(!shown.isEmpty() && shown != code) << shown.toStdString();
        }
    }
    // A bill window the caller set up: the result says whether it ended saved.
    for (const int result : {1, 2}) {
        // The bill window is prepared anew in each round, before ShowOrderModal shows it.
        ASSERT_TRUE(window->PreparedOrder().Init(nullptr, 41, 1, 0, {}));
        TestModals modals;
        modals.On<dlgOrder>([&](dlgOrder& bill) {
            EXPECT_EQ(bill.mlngMsgID, 1084);
            // Stands in for the user ending the bill. ShowOrderModal has to return this very
            // value, so two different ones are tried.
            bill.mlngResult = result;
            bill.mbChanged = false;
        });
        EXPECT_EQ(window->ShowOrderModal(1084, window->grdPage), result);
    }
    // Without the right to open sales issues no bill window shows.
    TestRights::Deny(1084, 1);
    Ui::PromptScript prompts = StrictPrompts();
    // One message for each of the two ways in, the row's bill and the prepared window. Both have
    // to ask for the right themselves.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    TestModals none;
    window->grdPage->SetRow(stored);
    window->ProcOpenOrder(3, 41, window->grdPage);
    // With the right denied the result is 0, which differs from both results tried above.
    EXPECT_EQ(window->ShowOrderModal(1084, window->grdPage), 0);
    EXPECT_EQ(prompts.AskedTexts().size(), 2);
}

// The related records of the current customer: a child grid of the list
// with the tab's columns, and a table of goods per customer.
class ListHandBackTest : public ListPickTest {
protected:
    // Sets up what the hand-back methods rely on: a current customer, a tab table and a grid for
    // the related records. The list is opened without a caller.
    void SetUp() override {
        ListPickTest::SetUp();
        if (HasFatalFailure()) return;
        Exec("Create Table Cus_Goods (ID Long, CustomerID Long, Code Text(50), Name Text(100), SalePrice Double)");
        Customers(nullptr);
        window->treeGroup_NodeClick(window->treeGroup->Find("3K"));
        const int row = RowOf("Name", "文三路小学");
        ASSERT_GE(row, 0);
        window->grdPage->SetRow(row);
        // Set by hand to match the customer row made current above, so the related records have a
        // record to belong to.
        window->mlngCurObjID = 1;
        // The window is the parent and deletes the grid, so prop is valid only while this window
        // lives.
        prop = new Flex::FlexGrid(window.get());
        // The grid is handed to the window in no other way than as a named child, so the name is
        // what it can be found by.
        prop->setObjectName("grdProp");
        const QStringList keys{"", "Code", "CLCode", "Name", "SalePrice", "TotalPrice"};
        prop->SetCols(int(keys.size()));
        // Starts with the header row alone, which makes PropRows 0 before the first hand-back.
        prop->SetRows(1);
        prop->SetFixedRows(1);
        for (int c = 0; c < int(keys.size()); ++c) prop->SetColKey(c, keys[c]);
        window->mstrPropTabTable = "Cus_Goods";
    }
    int PropRows() const { return prop->Rows() - prop->FixedRows(); }
    Flex::FlexGrid* prop = nullptr;
};

TEST_P(ListHandBackTest, AGoodsLineIsStoredAndListedOnce) {
    clsMtl line;
    line.Code = "9787020024759";
    line.Name = "围城";
    // The two prices differ so that the query below can tell them apart: the SalePrice column
    // receives the original price of 39, not the 30 of the line.
    line.SetOriginPrice(Money::FromInt(39));
    line.SalePrice = Money::FromInt(30);
    window->InsertMtl(line);
    ASSERT_EQ(PropRows(), 1);
    EXPECT_EQ(prop->TextMatrix(1, prop->ColIndex("Name")), "围城");
    EXPECT_EQ(Count("Select Count(*) From Cus_Goods Where Code='9787020024759' And SalePrice=39"), 1);
    // The same goods again: the code is listed already.
    prop->SetTextMatrix(1, prop->ColIndex("CLCode"), line.Code);
    // With CLCode filled, the second hand-over finds the code in the grid and must neither add a
    // row nor store one.
    window->InsertMtl(line);
    EXPECT_EQ(PropRows(), 1);
    EXPECT_EQ(Count("Select Count(*) From Cus_Goods"), 1);
    // Without a current record nothing is stored or listed.
    line.Code = "9787506365437";
    // The code was changed beforehand, so this refusal comes from the missing record and not from
    // the duplicate check.
    window->grdPage->SetRow(window->grdPage->FixedRows() - 1);
    window->InsertMtl(line);
    EXPECT_EQ(PropRows(), 1);
    EXPECT_EQ(Count("Select Count(*) From Cus_Goods"), 1);
}

TEST_P(ListHandBackTest, ASavedBillIsAddedOrRewrittenInTheRelatedRecords) {
    clsOrder bill;
    bill.Code = gDbAdo->Scalar("Select Min(Code) From JXC_IOCK Where OrderType=41").toString();
    bill.SetOrderType(41);
    const QString total = gDbAdo->Scalar("Select TotalPrice From JXC_IOCK Where Code='" + bill.Code + "'").toString();
    // A bill that is not stored adds no empty row.
    clsOrder missing;
    missing.Code = "XS00000000000";
    missing.SetOrderType(41);
    // The second argument is the operation: 2 adds a row for the bill, while 3 below rewrites the
    // current one.
    window->LoadOrderToGridByRow(missing, 2);
    EXPECT_EQ(PropRows(), 0);
    window->LoadOrderToGridByRow(bill, 2);
    ASSERT_EQ(PropRows(), 1);
    EXPECT_EQ(prop->TextMatrix(1, prop->ColIndex("Code")), bill.Code);
    // An edited bill rewrites the current row.
    prop->SetTextMatrix(1, prop->ColIndex("Code"), "changed");
    // An edit goes to the current row, so the row whose code was just overwritten has to be
    // selected first.
    prop->SetRow(1);
    window->LoadOrderToGridByRow(bill, 3);
    // Still one row: the edited bill replaced the texts in place instead of being appended.
    EXPECT_EQ(PropRows(), 1);
    EXPECT_EQ(prop->TextMatrix(1, prop->ColIndex("Code")), bill.Code);
    // Compared as amounts, since the grid and the database may write the same total differently.
    EXPECT_EQ(Money::FromText(prop->TextMatrix(1, prop->ColIndex("TotalPrice"))), Money::FromText(total));
    // The customer's row is read again from its record.
    EXPECT_EQ(window->mAdoRs->ValueOr("Name").toString(), "文三路小学");
}

OSTREL_ON_EVERY_ENGINE(ListPickTest);
// Instantiated separately: the tests of ListPickTest are not inherited, and this suite would
// otherwise have no engine to run on.
OSTREL_ON_EVERY_ENGINE(ListHandBackTest);

}  // namespace

#include "ListPickTest.moc"
