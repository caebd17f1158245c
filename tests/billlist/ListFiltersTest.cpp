/*
 * Drives the bill list window's filter panel through its real buttons, with fake pickers in place
 * of the list and goods windows. The fixture swaps the picker factories in before a test and puts
 * the old ones back afterwards. A test fills log.chosen if it needs a list choice, builds a window
 * with Filters, clicks a browse button, then checks both the recorded calls and the text that
 * reached the field. The last test leaves the pickers aside and follows the Set button to its
 * category window and its menu, reading the outcome from the OrderList table.
 */
#include "billlist/dlgFindOrder.h"
#include "core/mdlReg.h"
#include "masterdata/dlgTypeSet.h"
#include "order/OrderFixture.h"
#include "records/FakeListPicker.h"
#include "records/Pickers.h"
#include "dialogs/dlgInput.h"
#include "forms/CmbListSources.h"
#include "platform/treeview/TreeView.h"
#include "support/TestModals.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// Stands in for the goods window as a picker: notes its set-up and hands
// one goods line to the parent when shown.
class FakeGoodsPicker : public mdlDoc::GoodsPicker {
public:
    // The log is held by reference, so it must outlive the picker; the fixture passes its own
    // goodsLog.
    FakeGoodsPicker(QStringList& log, QString code) : log_(log), code_(std::move(code)) {}
    void Init(int kind, QObject* parent) override { log_ << QStringLiteral("Init(%1)").arg(kind), parent_ = parent; }
    void SetEditTextBox() override { log_ << QStringLiteral("SetEditTextBox"); }
    // The choice is handed over before Show returns, so a test can read the field straight after
    // the click. Init must have run first, because it supplies the parent that receives the goods
    // line.
    void Show(bool modal, QWidget*) override {
        log_ << QStringLiteral("Show(%1)").arg(modal);
        clsMtl mtl;
        mtl.Code = code_;
        mtl.Name = QStringLiteral("围城");
        mdlDoc::HandMtlToParent(parent_, mtl);
    }

private:
    QStringList& log_;
    QString code_;
    QObject* parent_ = nullptr;
};

class ListFiltersTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        gPermDict = PermDictionary();
        mdlReg::InitRegPath(QStringLiteral("Software/OstrelTest"), QStringLiteral("Postion"), QStringLiteral("Setting"));
        // Setting a factory returns the one it replaces, kept here for TearDown. Both lambdas
        // capture this fixture, so they must not stay installed after it is gone.
        previousList = mdlDoc::SetListPickerFactory([this] { return std::make_unique<FakeListPicker>(log); });
        previousGoods = mdlDoc::SetGoodsPickerFactory([this] { return std::make_unique<FakeGoodsPicker>(goodsLog, kWeiCheng); });
    }
    void TearDown() override {
        mdlDoc::SetListPickerFactory(previousList);
        mdlDoc::SetGoodsPickerFactory(previousGoods);
        // These globals outlive a single test, so a soft ID of 22 left by one case would otherwise
        // carry over into the next test.
        gSoftID = 0;
        gIsSoftID22 = 0;
        gPermDict = PermDictionary();
        OrderTest::TearDown();
    }
    // A loaded list window with its filter panel open.
    std::unique_ptr<dlgFindOrder> Filters(int orderType, int msgId) {
        auto w = std::make_unique<dlgFindOrder>();
        w->Init(nullptr, orderType);
        w->SetMsgID(msgId);
        w->Form_Load();
        w->ToggleFilterPanel();
        return w;
    }
    // The field's input control, or its browse button.
    static ControlItem* Field(const dlgFindOrder& w, const QString& name, bool button) {
        // The input and its browse button share a field name, so the control type tells them
        // apart. Items count from 1 and the loop ends at the first null item.
        if (!w.mCtrlItems) return nullptr;
        for (int i = 1; ControlItem* item = w.mCtrlItems->Item(i); ++i)
            if (item->FieldName.compare(name, Qt::CaseInsensitive) == 0 &&
                (item->ControlType == CtrlKind::CommandButton) == button)
                return item;
        return nullptr;
    }
    static void ClickBrowse(const dlgFindOrder& w, const QString& name) {
        ControlItem* button = Field(w, name, true);
        // A failed ASSERT leaves only this helper, not the calling test, and it needs a function
        // that returns void.
        ASSERT_TRUE(button && button->cmdButton) << name.toStdString();
        button->cmdButton->click();
    }
    static QString FieldText(const dlgFindOrder& w, const QString& name) {
        const ControlItem* input = Field(w, name, false);
        // The marker text makes a missing field show up as a readable mismatch instead of a null
        // dereference.
        return input ? input->Text() : QStringLiteral("<none>");
    }
    static QAction* MenuItem(QAction* button, const QString& key) {
        return button && button->menu() ? button->menu()->findChild<QAction*>(key) : nullptr;
    }
    template <class Window>
    static Window* OpenWindow() {
        // Hidden top-level widgets are skipped, so a window that exists but was not shown gives
        // null.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<Window*>(top); w && w->isVisible()) return w;
        return nullptr;
    }

    PickerLog log;
    QStringList goodsLog;
    mdlDoc::ListPickerFactory previousList;
    mdlDoc::GoodsPickerFactory previousGoods;
};

TEST_P(ListFiltersTest, ThePartyButtonsOpenTheirListAndTheChoiceFillsTheField) {
    struct Case {
        int type, msgId;
        const char* field;
        int softId;
        const char* entry;
        const char* chosen;
    };
    // The same Customer button on type 41 must open list 2 with soft ID 0 but list 3 with soft ID
    // 22; Vender on type 31 opens list 1.
    const Case cases[] = {{41, 1404, "Customer", 0, "Init(2)", "文三路小学"},
                          {41, 1404, "Customer", 22, "Init(3)", "陈会员"},
                          {31, 1405, "Vender", 0, "Init(1)", "人民文学出版社"}};
    for (const Case& c : cases) {
        gSoftID = c.softId;
        gIsSoftID22 = 0;
        log.calls.clear();
        // The field must end up with the second value, the name, and not with the code X01.
        log.chosen = {{QStringLiteral("X01"), QString::fromUtf8(c.chosen), 7}};
        auto w = Filters(c.type, c.msgId);
        ClickBrowse(*w, QString::fromLatin1(c.field));
        ASSERT_FALSE(log.calls.isEmpty()) << c.field;
        EXPECT_EQ(log.calls.first(), QString::fromLatin1(c.entry)) << c.field << " " << c.softId;
        EXPECT_EQ(FieldText(*w, QString::fromLatin1(c.field)), QString::fromUtf8(c.chosen)) << c.field;
        EXPECT_EQ(w->mstrCurField, QString::fromLatin1(c.field));
    }
}

TEST_P(ListFiltersTest, TheGoodsCodeButtonOpensTheGoodsWindowModallyForTheCode) {
    // Adds a CLCode field with HasButton 1 to type 41. It goes in before Filters builds the window
    // that is expected to show it.
    ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral(
        "Insert Into OrderField (ID, ObjID, GridType, OrderType, [Row], Col, RowCount, ColCount, Title, Name, Code, Field, "
        "Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (900, 41, 0, 41, 4, 2, 1, 1, '商品编码', "
        "'商品编码', 'CLCode', 'CLCode', 0, 1, 0, 0, 0, 0, 8)")))
        << gDbSys->LastErrorText().toStdString();
    auto w = Filters(41, 1404);
    ClickBrowse(*w, QStringLiteral("CLCode"));
    EXPECT_EQ(goodsLog, (QStringList{"Init(1)", "SetEditTextBox", "Show(1)"}));
    EXPECT_EQ(FieldText(*w, QStringLiteral("CLCode")), kWeiCheng);
    // The goods button must not go through the list picker as well.
    EXPECT_TRUE(log.calls.isEmpty());
}

TEST_P(ListFiltersTest, ShowsTheDemoListNarrowedToTheCustomerAPickerChose) {
    log.chosen = {{QStringLiteral("C001"), QStringLiteral("文三路小学"), 1}};
    auto w = Filters(41, 1404);
    w->resize(1100, 560);
    w->show();
    ClickBrowse(*w, QStringLiteral("Customer"));
    w->dtpStart->setDate(QDate(2026, 12, 1));
    w->dtpEnd->setDate(QDate(2026, 12, 31));
    w->LoadRsOrderToGrid();
    const Flex::FlexGrid& g = *w->grdPage;
    // Without at least one data row the loop below would check nothing and still pass.
    ASSERT_GT(g.Rows(), g.FixedRows());
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        EXPECT_EQ(g.TextMatrix(r, g.ColIndex(QStringLiteral("Customer"))), QStringLiteral("文三路小学")) << r;
    EXPECT_FALSE(w->frameLine->isHidden());
    const QImage shot = w->grab().toImage();
    EXPECT_GT(DrawnPixels(shot, 4), 1000);
    // The picture goes to the temp folder under a fixed name, so a later run overwrites it.
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgFindOrderFilters.png"))));
    w->close();
}

TEST_P(ListFiltersTest, SetOpensTheCategoryWindowAndItsMenuHidesBillTypes) {
    auto w = Filters(41, 0);
    w->Button(QStringLiteral("Set"))->trigger();
    dlgTypeSet* types = OpenWindow<dlgTypeSet>();
    ASSERT_NE(types, nullptr);
    EXPECT_FALSE(types->treeNavigate->isHidden());
    types->close();
    // Opening and closing the category window alone must leave type 41 visible.
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select IsHide From OrderList Where ID=41")).toInt(), 0);

    QAction* hide = MenuItem(w->Button(QStringLiteral("Set")), QStringLiteral("SetOrderList"));
    ASSERT_NE(hide, nullptr);
    {
        TestModals modals;
        // The handler is registered before the trigger because it has to answer the dialog while
        // that call is running. It finds the entry by its stored ID, 44, so list order does not
        // matter.
        modals.On<dlgInput>([](dlgInput& d) {
            for (int i = 0; i < d.lstBox->count(); ++i)
                if (d.lstBox->item(i)->data(Qt::UserRole).toInt() == 44) d.lstBox->item(i)->setCheckState(Qt::Checked);
            d.cmdOK->click();
        });
        hide->trigger();
    }
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select IsHide From OrderList Where ID=44")).toInt(), 1);
    // Type 41 was left unticked, so only the ticked type 44 may change to 1.
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select IsHide From OrderList Where ID=41")).toInt(), 0);
}

OSTREL_ON_EVERY_ENGINE(ListFiltersTest);

}  // namespace
