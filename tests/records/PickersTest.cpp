#include "RecordsFixture.h"

#include "FakeListPicker.h"
#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "masterdata/dlgTypeSet.h"
#include "records/Pickers.h"
#include "shell/WindowRequest.h"
#include "grid/popBillCode.h"
#include "support/TestModals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

// A form that asks for records and goods lines, as the entry dialogs do.
class AskingForm : public QWidget {
    Q_OBJECT
public:
    // Invokable because the pickers know the form only as a QObject and must find this method by
    // name at run time. Renaming it or changing its parameters would still compile, but the rows
    // would no longer arrive.
    Q_INVOKABLE void SetControlText(const QString& code, const QString& text, int id) {
        got << QStringLiteral("%1|%2|%3").arg(code, text).arg(id);
    }
    Q_INVOKABLE void SetMtl(const clsMtl& mtl) { got << "mtl " + mtl.Code; }
    QStringList got;
};

namespace {

// Fixture that swaps the list picker factory for each test and keeps the log and the asking form
// the pickers work with.
class PickersTest : public RecordsTest {
protected:
    PickerLog log;
    AskingForm form;
    mdlDoc::ListPickerFactory previous;
    void SetUp() override {
        RecordsTest::SetUp();
        // The name appears in the log when the form owns the window, as "Show(frmAsking)"; a
        // window without an owner is logged as "Show(-)".
        form.setObjectName("frmAsking");
        previous = mdlDoc::SetListPickerFactory([this] { return std::make_unique<FakeListPicker>(log); });
    }
    void TearDown() override {
        // The registered factory captures this fixture, so it must be gone before the fixture is
        // destroyed.
        mdlDoc::SetListPickerFactory(previous);
        gUseGroup = 0;
        gSoftID = 0;
        // Nothing in the pickers' own run sets this back, so without the reset every later test
        // would get Init(3) for customers.
        gIsSoftID22 = 0;
        RecordsTest::TearDown();
    }
    // Returns only the calls of this one pick. The log's window counter is not cleared and runs on
    // through the whole test.
    QStringList Calls(const std::function<void()>& pick) {
        log.calls.clear();
        pick();
        return log.calls;
    }
};

TEST_P(PickersTest, EachPickerOpensItsEntryWithItsSettingsInOrder) {
    // Each case lists the set-up calls without the final Show, which is the same for all and is
    // added in the loop. Optional arguments show as extra calls: caption "往来单位" adds SetParm and
    // layout 4021 adds InitEx after Init(2), while an empty caption or a layout of 0 adds neither.
    struct Case {
        const char* name;
        std::function<void(QObject*)> pick;
        QStringList calls;
    };
    const QStringList shown{"Show(-)"};
    const Case cases[] = {
        {"table list", [](QObject* f) { mdlDoc::ShowTableListPicker(f); },
         {"InitEx(4018,DBTblList)", "SetShowNav(1)", "SetHideToolBar(1)", "SetShowProp(0)"}},
        {"table list ex", [](QObject* f) { mdlDoc::ShowTableListPickerEx(f); },
         {"InitEx(4139,DBTblList)", "SetShowNav(1)", "SetShowProp(0)"}},
        {"equipment", [](QObject* f) { mdlDoc::ShowObjPickerSql(f, 1, " GroupID=2 "); },
         {"Init(6)", "SetHideToolBar(1)", "SetMulInsert(1)", "SetShowProp(0)", "SetSqlCont( GroupID=2 )"}},
        {"employees", [](QObject* f) { mdlDoc::ShowObjPicker(f, 0); }, {"Init(7)", "SetShowProp(0)", "SetMulInsert(0)"}},
        {"users", [](QObject* f) { mdlDoc::ShowUserPicker(f, 1); },
         {"InitEx(533,DBTblList)", "SetShowNav(0)", "SetMulInsert(1)", "SetHideToolBar(1)"}},
        {"customers", [](QObject* f) { mdlDoc::ShowObjPickerByType(f, 0, "", 0); },
         {"Init(2)", "SetShowNav(1)", "SetHideToolBar(1)", "SetMulInsert(0)", "SetShowProp(0)"}},
        {"customers of a layout", [](QObject* f) { mdlDoc::ShowObjPickerByType(f, 1, "往来单位", 4021); },
         {"Init(2)", "InitEx(4021,DBTblList)", "SetParm(往来单位)", "SetShowNav(1)", "SetHideToolBar(1)", "SetMulInsert(1)",
          "SetShowProp(0)"}},
        {"object of a layout", [](QObject* f) { mdlDoc::ShowObjectPickerEx(f, 4056, 0); },
         {"InitEx(4056,DBTblList)", "SetShowNav(1)", "SetMulInsert(0)", "SetHideToolBar(1)"}},
        {"suppliers", [](QObject* f) { mdlDoc::ShowObjPickerCaption(f, 0, ""); },
         {"Init(1)", "SetHideToolBar(1)", "SetShowProp(0)", "SetMulInsert(0)"}},
        {"suppliers captioned", [](QObject* f) { mdlDoc::ShowObjPickerCaption(f, 0, "供货商"); },
         {"Init(1)", "SetParm(供货商)", "SetHideToolBar(1)", "SetShowProp(0)", "SetMulInsert(0)"}},
    };
    // Every one of them hands the chosen row to the form that asked.
    log.chosen = {{"C01", "新华书店", 5}};
    for (const Case& c : cases) {
        form.got.clear();
        // Whole lists are compared, so an extra, missing or swapped call fails.
        EXPECT_EQ(Calls([&] { c.pick(&form); }), c.calls + shown) << c.name;
        EXPECT_EQ(form.got, QStringList{"C01|新华书店|5"}) << c.name;
    }

    // User groups switch the user pickers to their grouped entries; the
    // second user picker is owned by the form that asked.
    form.got.clear();
    EXPECT_EQ(Calls([&] { mdlDoc::ShowUserPickerEx(&form); }),
              (QStringList{"InitEx(533,DBTblList)", "SetShowNav(0)", "SetHideToolBar(1)", "Show(frmAsking)"}));
    EXPECT_EQ(form.got, QStringList{"C01|新华书店|5"});
    // With groups on, entry 533 becomes 523 for the first user picker and 5121 for the second.
    // Only the start of each list is compared, as that is where the entry is chosen.
    gUseGroup = 1;
    EXPECT_EQ(Calls([&] { mdlDoc::ShowUserPicker(&form, 0); }).mid(0, 2), (QStringList{"InitEx(523,DBTblList)", "SetShowNav(1)"}));
    EXPECT_EQ(Calls([&] { mdlDoc::ShowUserPickerEx(&form); }).mid(0, 3),
              (QStringList{"InitEx(5121,DBTblList)", "SetShowNav(1)", "SetShowTree(1)"}));
    // Once the edition 22 ran, customers are members for the rest of the run.
    gSoftID = 22;
    EXPECT_EQ(Calls([&] { mdlDoc::ShowObjPickerByType(&form, 0, "", 0); }).first(), "Init(3)");
    // The edition is no longer 22, yet customers still open as Init(3), because the call before
    // has set gIsSoftID22 to 1 and that flag is what lasts.
    gSoftID = 59;
    EXPECT_EQ(Calls([&] { mdlDoc::ShowObjPickerByType(&form, 0, "", 0); }).first(), "Init(3)");
    EXPECT_EQ(gIsSoftID22, 1);
    // The five are the calls after the loop: three user pickers and two customer pickers. With the
    // ten cases that makes 15 windows.
    EXPECT_EQ(log.windows, int(std::size(cases)) + 5);  // a fresh window every time
}

TEST_P(PickersTest, ChosenRowsReachTheFormThatAsked) {
    log.chosen = {{"SB0001", "收银机", 1}, {"SB0003", "立式空调", 3}};
    // The 1 allows several rows, so both reach the form; the 0 in the ShowObjPicker call below
    // ends the pick after the first row.
    mdlDoc::ShowObjPickerSql(&form, 1, {});
    EXPECT_EQ(form.got, (QStringList{"SB0001|收银机|1", "SB0003|立式空调|3"}));
    form.got.clear();
    mdlDoc::ShowObjPicker(&form, 0);  // closes after the first
    EXPECT_EQ(form.got, QStringList{"SB0001|收银机|1"});
    // A form without the hand-back operation is told nothing and nothing breaks.
    QObject plain;
    EXPECT_FALSE(mdlDoc::HandToParent(&plain, "A", "B", 1));
    EXPECT_FALSE(mdlDoc::HandToParent(nullptr, "A", "B", 1));
}

TEST_P(PickersTest, TheParentPickerAnswersTheHeldRecord) {
    // The parent picker does not use the form: it reads the ID of the record the window still
    // holds after closing. An empty recordset and no recordset both give 0, so 0 means that no
    // parent was chosen.
    log.held = ado->OpenRecordset("Select * From EquipMent Where ID=2");
    EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 2);
    EXPECT_EQ(log.calls, (QStringList{"InitEx(6001,DBTblList)", "SetSqlCont( ParentID =0 )", "SetMulInsert(0)", "SetBrowState(1)",
                                      "SetSelState(1)", "SetHideToolBar(1)", "Show(-)"}));
    log.held = ado->OpenRecordset("Select * From EquipMent Where ID=-1");
    EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 0);
    log.held.reset();
    EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 0);
}

TEST_P(PickersTest, WithoutAListPickerTheListWindowOpenerGetsTheSetUpCalls) {
    mdlDoc::SetListPickerFactory({});
    QList<mdlNav::WindowRequest> asked;
    // With no factory registered, the set-up calls are collected into one request and passed to
    // this opener instead of being made on a window.
    mdlNav::WindowOpenerScope windows([&](const mdlNav::WindowRequest& r) { asked << r; });
    mdlDoc::ShowObjPickerByType(&form, 1, "往来单位", 0);
    EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 0);  // the opener hands no record back
    // Must stop the test on failure, since both entries are indexed below.
    ASSERT_EQ(asked.size(), 2);
    const mdlNav::WindowRequest& customers = asked[0];
    EXPECT_EQ(customers.window, "dlgCustomer");
    EXPECT_TRUE(customers.modal);
    QStringList calls;
    for (const mdlNav::SetupCall& c : customers.calls) calls << c.name;
    // InitEx is missing because the layout is 0, and SetParm is there because a caption was given.
    // The names are in the order in which a real window has to receive them.
    EXPECT_EQ(calls, (QStringList{"Init", "SetParm", "SetShowNav", "SetHideToolBar", "SetMulInsert", "SetShowProp"}));
    EXPECT_EQ(customers.Arg("Init").toInt(), mdlDoc::PickerEntry::Customers);
    EXPECT_EQ(customers.Arg("Init", 1).value<QObject*>(), &form) << "the window hands its rows to the form";
    EXPECT_EQ(customers.Arg("SetParm").toString(), "往来单位");
    EXPECT_EQ(asked[1].Arg("InitEx").toInt(), 6001);
    EXPECT_EQ(asked[1].Arg("SetSqlCont").toString(), " ParentID =0 ");
}

// With no list window at all, nothing modal opens in the middle of an entry:
// a party field's typed text gets its pick list, the rest a status line.
TEST_P(PickersTest, WithoutAnyListWindowThePickListOrTheStatusBarStandsIn) {
    mdlDoc::SetListPickerFactory({});
    // The status line needs a visible main window to appear in, and the checks further down read
    // it from this one.
    QMainWindow main;
    main.show();
    auto* typed = new QLineEdit(&form);
    const QString westLake = Value("Select Name From Pub_Customer Where Code='C002'").toString();
    const int westLakeId = Value("Select ID From Pub_Customer Where Code='C002'").toInt();
    ASSERT_FALSE(westLake.isEmpty());
    {
        TestModals modals;
        QStringList listed;
        // The handler has to be in place before the picker is called, because the call returns
        // only after the list has closed. It notes every name shown, then selects one row and
        // accepts.
        modals.On<popBillCode>([&](popBillCode& pop) {
            const int name = pop.grdPage->ColIndex("Name");
            for (int r = pop.grdPage->FixedRows(); r < pop.grdPage->Rows(); ++r) listed << pop.grdPage->TextMatrix(r, name);
            for (int r = pop.grdPage->FixedRows(); r < pop.grdPage->Rows(); ++r)
                if (pop.grdPage->TextMatrix(r, name) == "西湖区图书馆") pop.grdPage->SetRow(r);
            pop.ModalResult = 1;
            pop.accept();
        });
        typed->setText("图书馆");
        mdlDoc::ShowObjPickerByType(&form, 0, {}, 0, typed);
        EXPECT_TRUE(listed.contains(westLake));
        // filter keeps the names containing the typed text, so equality means that no listed row
        // lacks it.
        EXPECT_EQ(listed.filter("图书馆"), listed) << "the list holds the customers the typed text names";
    }
    // The form gets the code, name and ID of the row selected in the handler, so that row must be
    // customer C002.
    EXPECT_EQ(form.got, QStringList{QStringLiteral("C002|%1|%2").arg(westLake).arg(westLakeId)});
    // A cancelled list hands nothing back.
    form.got.clear();
    typed->setText("出版社");
    {
        TestModals modals;
        modals.On<popBillCode>([](popBillCode& pop) { pop.reject(); });
        mdlDoc::ShowObjPickerCaption(&form, 0, {}, typed);
    }
    EXPECT_TRUE(form.got.isEmpty());
    // Pickers with no typed look-up say it in the status bar, with no window.
    const std::function<void()> silent[] = {
        [&] { mdlDoc::ShowObjPickerByType(&form, 0, {}, 0); },
        [&] { mdlDoc::ShowObjectPickerEx(&form, 4, 0); },
        [&] { EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 0); },
        [&] { mdlDoc::ShowObjPickerByType(&form, 0, {}, 4021, typed); },  // a layout of its own: no party table
    };
    for (const auto& picker : silent) {
        TestModals none;
        // All the silent pickers give the same message; without clearing it, one that said nothing
        // would pass on the text of the one before.
        main.statusBar()->clearMessage();
        picker();
        EXPECT_EQ(main.statusBar()->currentMessage(), "选择列表尚未提供，请在字段中直接输入。");
    }
    EXPECT_TRUE(form.got.isEmpty());
}

TEST_P(PickersTest, TheCategoryPickerWritesTheChosenNameIntoTheField) {
    ControlItems items;
    items.SetForm(&form, &form);
    // The field name PayType decides which category list opens; the handler below sees it as key
    // "3K", the list with ID 3.
    ControlItem* field = items.Add(new QLineEdit(&form), "txtPayType", "PayType", "结算方式", 0, 0, {}, 0, 0);
    auto prompts = StrictPrompts();
    {
        TestModals modals;
        modals.On<dlgTypeSet>([](dlgTypeSet& w) {
            EXPECT_EQ(w.CurrentKey(), "3K");
            const int col = w.grdPage->ColIndex("Name");
            for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
                if (w.grdPage->TextMatrix(r, col) == "微信支付") w.grdPage->SetRow(r);
            w.ButtonClick("Select");
        });
        EXPECT_TRUE(mdlDoc::ShowTypeDetailPicker(items, *field));
    }
    EXPECT_EQ(field->Text(), "微信支付");
    // The picker leaves the list's ID in the field's Tag, and the last part of this test depends
    // on finding it there.
    EXPECT_EQ(field->Tag().toInt(), 3);
    // A drop-down field lists the entries added meanwhile once a choice is made.
    ControlItems boxes;
    boxes.SetForm(&form, &form);
    auto* box = new QComboBox(&form);
    ControlItem* combo = boxes.Add(box, "cmbPayType", "PayType", "结算方式", 0, 0, {}, 0, 0);
    // The box is filled before the new entry is inserted, so 购书卡 can only appear in it through a
    // reload after the choice.
    mdlSystem::LoadCmbList(box, "PayType", true, 0);
    combo->IsLoadList = true;
    Exec("Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (90, 3, '09', '购书卡', '', 9)");
    {
        TestModals modals;
        modals.On<dlgTypeSet>([](dlgTypeSet& w) { w.ButtonClick("Select"); });
        // Checked with the entry already in the table, which shows that inserting it does not
        // change the box by itself.
        EXPECT_EQ(box->findText("购书卡"), -1);
        EXPECT_TRUE(mdlDoc::ShowTypeDetailPicker(boxes, *combo));
    }
    EXPECT_GE(box->findText("购书卡"), 0);
    // The cached list id opens the same list without a lookup; a cancel changes nothing.
    Exec("Delete From Pub_TypeList Where ID=3");
    {
        TestModals modals;
        modals.On<dlgTypeSet>([](dlgTypeSet& w) {
            // The row of list 3 has just been deleted, so a lookup by field name could not find
            // it; the key can only come from the ID kept in the Tag.
            EXPECT_EQ(w.CurrentKey(), "3K");
            w.reject();
        });
        EXPECT_FALSE(mdlDoc::ShowTypeDetailPicker(items, *field));
    }
    EXPECT_EQ(field->Text(), "微信支付");
}

// Stands in for the goods window.
struct GoodsLog {
    // Kept outside the window, so the test can still read the calls, and whether the window is
    // alive, after its destruction.
    QStringList calls;
    bool alive = false;
};
class FakeGoods : public mdlDoc::GoodsPicker {
public:
    explicit FakeGoods(GoodsLog& log) : log_(log) { log_.alive = true; }
    ~FakeGoods() override { log_.alive = false; }
    // Remembers the parent for Show, so Init has to come first; otherwise the line would have no
    // form to go to.
    void Init(int kind, QObject* parent) override { log_.calls << QStringLiteral("Init(%1)").arg(kind), parent_ = parent; }
    void SetEditTextBox() override { log_.calls << "SetEditTextBox"; }
    // Hands over a line at once, in place of a user's choice, so the modal and the modeless call
    // each bring exactly one line to the form.
    void Show(bool modal, QWidget*) override {
        log_.calls << (modal ? "modal" : "modeless");
        clsMtl line;
        line.Code = "9787020002207";
        mdlDoc::HandMtlToParent(parent_, line);
    }

private:
    GoodsLog& log_;
    QObject* parent_ = nullptr;
};

TEST_P(PickersTest, TheGoodsPickerHandsItsLineToTheForm) {
    mdlDoc::ShowGoodsEditPicker(&form, 1);  // none registered: nothing
    EXPECT_TRUE(form.got.isEmpty());
    GoodsLog goods;
    FakeGoods* modeless = nullptr;
    const auto before = mdlDoc::SetGoodsPickerFactory([&] {
        auto w = std::make_unique<FakeGoods>(goods);
        // The factory gives the ownership away, so this plain pointer is the test's only way to
        // reach the window later.
        modeless = w.get();
        return w;
    });
    mdlDoc::ShowGoodsEditPicker(&form, 1);
    EXPECT_EQ(goods.calls, (QStringList{"Init(1)", "SetEditTextBox", "modal"}));
    // A modal window is destroyed before the call returns. The modeless one below outlives its
    // call, and the test has to delete it.
    EXPECT_FALSE(goods.alive);
    mdlDoc::ShowGoodsEditPicker(&form, 0);
    EXPECT_TRUE(goods.alive);  // stays open after the call
    EXPECT_EQ(form.got, (QStringList{"mtl 9787020002207", "mtl 9787020002207"}));
    // The window's destructor writes to goods, a local of this test, so it has to be destroyed
    // while goods still exists.
    delete modeless;
    // TearDown restores only the list picker factory. This one refers to locals of the test and
    // has to be replaced before they go out of scope.
    mdlDoc::SetGoodsPickerFactory(before);
}

OSTREL_ON_EVERY_ENGINE(PickersTest);

}  // namespace

#include "PickersTest.moc"
