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
#include "support/TestModals.h"

#include <QComboBox>
#include <QLineEdit>

// A form that asks for records and goods lines, as the entry dialogs do.
class AskingForm : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void SetControlText(const QString& code, const QString& text, int id) {
        got << QStringLiteral("%1|%2|%3").arg(code, text).arg(id);
    }
    Q_INVOKABLE void SetMtl(const clsMtl& mtl) { got << "mtl " + mtl.Code; }
    QStringList got;
};

namespace {

class PickersTest : public RecordsTest {
protected:
    PickerLog log;
    AskingForm form;
    mdlDoc::ListPickerFactory previous;
    void SetUp() override {
        RecordsTest::SetUp();
        form.setObjectName("frmAsking");
        previous = mdlDoc::SetListPickerFactory([this] { return std::make_unique<FakeListPicker>(log); });
    }
    void TearDown() override {
        mdlDoc::SetListPickerFactory(previous);
        gUseGroup = 0;
        gSoftID = 0;
        gIsSoftID22 = 0;
        RecordsTest::TearDown();
    }
    QStringList Calls(const std::function<void()>& pick) {
        log.calls.clear();
        pick();
        return log.calls;
    }
};

TEST_P(PickersTest, EachPickerOpensItsEntryWithItsSettingsInOrder) {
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
        EXPECT_EQ(Calls([&] { c.pick(&form); }), c.calls + shown) << c.name;
        EXPECT_EQ(form.got, QStringList{"C01|新华书店|5"}) << c.name;
    }

    // User groups switch the user pickers to their grouped entries; the
    // second user picker is owned by the form that asked.
    form.got.clear();
    EXPECT_EQ(Calls([&] { mdlDoc::ShowUserPickerEx(&form); }),
              (QStringList{"InitEx(533,DBTblList)", "SetShowNav(0)", "SetHideToolBar(1)", "Show(frmAsking)"}));
    EXPECT_EQ(form.got, QStringList{"C01|新华书店|5"});
    gUseGroup = 1;
    EXPECT_EQ(Calls([&] { mdlDoc::ShowUserPicker(&form, 0); }).mid(0, 2), (QStringList{"InitEx(523,DBTblList)", "SetShowNav(1)"}));
    EXPECT_EQ(Calls([&] { mdlDoc::ShowUserPickerEx(&form); }).mid(0, 3),
              (QStringList{"InitEx(5121,DBTblList)", "SetShowNav(1)", "SetShowTree(1)"}));
    // Once the edition 22 ran, customers are members for the rest of the run.
    gSoftID = 22;
    EXPECT_EQ(Calls([&] { mdlDoc::ShowObjPickerByType(&form, 0, "", 0); }).first(), "Init(3)");
    gSoftID = 59;
    EXPECT_EQ(Calls([&] { mdlDoc::ShowObjPickerByType(&form, 0, "", 0); }).first(), "Init(3)");
    EXPECT_EQ(gIsSoftID22, 1);
    EXPECT_EQ(log.windows, int(std::size(cases)) + 5);  // a fresh window every time
}

TEST_P(PickersTest, ChosenRowsReachTheFormThatAsked) {
    log.chosen = {{"SB0001", "收银机", 1}, {"SB0003", "立式空调", 3}};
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
    log.held = ado->OpenRecordset("Select * From EquipMent Where ID=2");
    EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 2);
    EXPECT_EQ(log.calls, (QStringList{"InitEx(6001,DBTblList)", "SetSqlCont( ParentID =0 )", "SetMulInsert(0)", "SetBrowState(1)",
                                      "SetSelState(1)", "SetHideToolBar(1)", "Show(-)"}));
    log.held = ado->OpenRecordset("Select * From EquipMent Where ID=-1");
    EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 0);
    log.held.reset();
    EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 0);
    // No list window registered yet: the user is told (the placeholder of
    // the list window), nothing is chosen.
    mdlDoc::SetListPickerFactory({});
    log.calls.clear();
    QStringList asked;
    mdlNav::WindowOpenerScope windows([&](const mdlNav::WindowRequest& r) {
        asked << r.window + (r.modal ? QStringLiteral(" modal") : QString());
    });
    mdlDoc::ShowObjPicker(&form, 0);
    EXPECT_EQ(mdlDoc::ShowParentPicker(6001), 0);
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_EQ(asked, (QStringList{"dlgCustomer modal", "dlgCustomer modal"}));
}

TEST_P(PickersTest, TheCategoryPickerWritesTheChosenNameIntoTheField) {
    ControlItems items;
    items.SetForm(&form, &form);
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
    EXPECT_EQ(field->Tag().toInt(), 3);
    // A drop-down field lists the entries added meanwhile once a choice is made.
    ControlItems boxes;
    boxes.SetForm(&form, &form);
    auto* box = new QComboBox(&form);
    ControlItem* combo = boxes.Add(box, "cmbPayType", "PayType", "结算方式", 0, 0, {}, 0, 0);
    mdlSystem::LoadCmbList(box, "PayType", true, 0);
    combo->IsLoadList = true;
    Exec("Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (90, 3, '09', '购书卡', '', 9)");
    {
        TestModals modals;
        modals.On<dlgTypeSet>([](dlgTypeSet& w) { w.ButtonClick("Select"); });
        EXPECT_EQ(box->findText("购书卡"), -1);
        EXPECT_TRUE(mdlDoc::ShowTypeDetailPicker(boxes, *combo));
    }
    EXPECT_GE(box->findText("购书卡"), 0);
    // The cached list id opens the same list without a lookup; a cancel changes nothing.
    Exec("Delete From Pub_TypeList Where ID=3");
    {
        TestModals modals;
        modals.On<dlgTypeSet>([](dlgTypeSet& w) {
            EXPECT_EQ(w.CurrentKey(), "3K");
            w.reject();
        });
        EXPECT_FALSE(mdlDoc::ShowTypeDetailPicker(items, *field));
    }
    EXPECT_EQ(field->Text(), "微信支付");
}

// Stands in for the goods window.
struct GoodsLog {
    QStringList calls;
    bool alive = false;
};
class FakeGoods : public mdlDoc::GoodsPicker {
public:
    explicit FakeGoods(GoodsLog& log) : log_(log) { log_.alive = true; }
    ~FakeGoods() override { log_.alive = false; }
    void Init(int kind, QObject* parent) override { log_.calls << QStringLiteral("Init(%1)").arg(kind), parent_ = parent; }
    void SetEditTextBox() override { log_.calls << "SetEditTextBox"; }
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
        modeless = w.get();
        return w;
    });
    mdlDoc::ShowGoodsEditPicker(&form, 1);
    EXPECT_EQ(goods.calls, (QStringList{"Init(1)", "SetEditTextBox", "modal"}));
    EXPECT_FALSE(goods.alive);
    mdlDoc::ShowGoodsEditPicker(&form, 0);
    EXPECT_TRUE(goods.alive);  // stays open after the call
    EXPECT_EQ(form.got, (QStringList{"mtl 9787020002207", "mtl 9787020002207"}));
    delete modeless;
    mdlDoc::SetGoodsPickerFactory(before);
}

OSTREL_ON_EVERY_ENGINE(PickersTest);

}  // namespace

#include "PickersTest.moc"
