// The buttons of input fields on the demo shop: the category picker of a
// field's list, the clear button, departments as category or user-group
// tree, and a grid field that lists each chosen entry once.
#include "RecordsFixture.h"

#include "core/DbGlobals.h"
#include "formbind/FieldActions.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FormHost.h"
#include "masterdata/dlgTypeSet.h"
#include "pickers/dlgTree.h"
#include "records/FieldButtons.h"
#include "records/Pickers.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/TestModals.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>

// A form whose command id the department tree asks for by name.
class CommandForm : public QWidget {
    Q_OBJECT
public:
    // Q_INVOKABLE makes the method callable by name through Qt's meta-object, with no shared base
    // class; the moc include at the end of the file supplies that data.
    Q_INVOKABLE int GetMsgID() const { return 2101; }
    Q_INVOKABLE void SetSelGroup(int, const QString&, const QString&) {}
};

namespace {

// Holds a bare form with its controls and wires clicks to the button handler, so the buttons work
// without an entry dialog. Windows opened by a click are modal: a test registers what to do in
// them before clicking, and the click returns once the window has closed.
class FieldButtonsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        FieldButtons::Install();
        form.setObjectName("frmAsking");
        // The form is the parent and deletes the grid.
        auto* grid = new Flex::FlexGrid(&form);
        grid->setObjectName(QStringLiteral("GridMain"));
        grid->setProperty("Index", 0);
        items.SetForm(&form, &form);
        items.SetGrid(&form, 1);
        // The form hands its clicks on, as the entry dialog does.
        QObject::connect(&items, &ControlItems::Click, &form,
                         [this](ControlItem* item) { mdlControl::CtrlItems_Click(items, *item); });
    }
    void TearDown() override {
        // This switch is global; a test that turns it on would otherwise change which window the
        // department button opens in later tests.
        gUseSysUGruopDept = 0;
        RecordsTest::TearDown();
    }
    // A field and its button, as a layout with HasButton makes them.
    std::pair<ControlItem*, ControlItem*> WithButton(int kind, const char* code, const char* caption = "...") {
        // Field and button share one code, so the field is fetched by name while it is still the
        // only item carrying it. The button is then found by its cmdButton pointer.
        items.AddCtrl(kind, code, code, 0, 0, 1500, 300);
        ControlItem* field = items.GetItem(code);
        items.AddCtrl(CtrlKind::CommandButton, code, QString::fromUtf8(caption), 1500, 0, 350, 300);
        for (ControlItem* f : items.Fields())
            if (f->cmdButton && f->FieldName == QLatin1String(code)) return {field, f};
        // ASSERT macros cannot be used in a function that returns a value, hence a recorded
        // failure and the field returned twice.
        ADD_FAILURE() << "no button for " << code;
        return {field, field};
    }
    // Sets both the current row and the selection. A name that is not in the list changes nothing
    // here, so the miss shows up only in the caller's check of the field.
    static void ChooseRow(dlgTypeSet& w, const QString& name) {
        const int col = w.grdPage->ColIndex("Name");
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            if (w.grdPage->TextMatrix(r, col) == name) {
                w.grdPage->SetRow(r);
                w.grdPage->SetIsSelected(r, true);
            }
    }
    // Declared before items, so it is destroyed after them and their pointers to it stay valid
    // until then.
    CommandForm form;
    ControlItems items;
};

TEST_P(FieldButtonsTest, AFieldsButtonOpensTheCategoryPickerOfItsList) {
    auto [unit, button] = WithButton(CtrlKind::ComboBox, "Unit");
    auto prompts = StrictPrompts();
    {
        TestModals modals;
        modals.On<dlgTypeSet>([](dlgTypeSet& w) {
            // The key is the list's number followed by K, here list 1.
            EXPECT_EQ(w.CurrentKey(), "1K");  // 计量单位
            EXPECT_GT(w.grdPage->Rows(), w.grdPage->FixedRows());
            ChooseRow(w, "册");
            EXPECT_TRUE(Screenshot(w, "category-picker-unit"));
            w.ButtonClick("Select");
        });
        button->cmdButton->click();
    }
    EXPECT_EQ(unit->Text(), "册");
    // Besides the text, the choice leaves the list's number in the field's tag; the next test sets
    // that tag by hand for lists the set lacks.
    EXPECT_EQ(unit->Tag().toInt(), 1);
    // The clear button empties the field's text and opens nothing.
    auto [payType, clear] = WithButton(CtrlKind::TextBox, "PayType", "X");
    payType->SetText("现金");
    {
        TestModals none;
        clear->cmdButton->click();
    }
    EXPECT_EQ(payType->Text(), "");
}

TEST_P(FieldButtonsTest, SomeListsOpenReadOnlyOrForSeveralEntries) {
    // The shelf and unit lists are found by the field's name; the set ships
    // no lists 202 and 227, so those fields carry the id as if looked up.
    const struct {
        // Each case gives the field, its list, whether the set ships that list, and whether the
        // window allows adding entries and selecting several. List 202 allows both, 227 neither.
        const char* field;
        int list;
        bool shipped, editable, several;
    } cases[] = {{"ShelfPlace", 197, true, false, false}, {"Region227", 227, false, false, false},
                 {"Batch202", 202, false, true, true}, {"Unit", 1, true, true, false}};
    auto prompts = StrictPrompts();
    for (const auto& c : cases) {
        // Names the field in a failure message, as all cases run through the same checks.
        SCOPED_TRACE(c.field);
        auto [field, button] = WithButton(CtrlKind::ComboBox, c.field);
        if (!c.shipped) field->SetTag(c.list);
        TestModals modals;
        modals.On<dlgTypeSet>([&c](dlgTypeSet& w) {
            EXPECT_EQ(w.CurrentKey(), QString::number(c.list) + u'K');
            EXPECT_EQ(w.tbrTop->findChild<QAction*>("Add")->isVisible(), c.editable);
            // List-box selection is the grid mode for several entries at once.
            EXPECT_EQ(w.grdPage->SelectionMode() == Flex::SelListBox, c.several);
            // Closed without a choice, since only the window's set-up matters here.
            w.reject();
        });
        button->cmdButton->click();
    }
}

TEST_P(FieldButtonsTest, AFileFieldsButtonOutsideTheEntryDialogChoosesAFile) {
    // Not the category picker, which every other button falls to.
    QTemporaryDir files;
    const QString plan = files.filePath(QStringLiteral("Plan.doc"));
    QFile out(plan);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write("plan") == 4);
    // Closing flushes the four bytes, so the file is complete on disk before it is chosen.
    out.close();
    // The default caption keeps this from being a clear button; the field's name leads to the file
    // choice.
    auto [path, button] = WithButton(CtrlKind::TextBox, "FilePath");
    auto prompts = StrictPrompts();
    // Answers the file prompt with a list of one path.
    prompts.Then(Ui::Reply::Texts({plan}));
    {
        // No handler is registered, because the file choice goes through the prompt script and no
        // category window should open.
        TestModals none;
        button->cmdButton->click();
    }
    EXPECT_EQ(path->Text(), plan);
}

TEST_P(FieldButtonsTest, ADepartmentIsACategoryOrAUserGroup) {
    auto [dept, button] = WithButton(CtrlKind::ComboBox, "NewDepartMent");
    auto prompts = StrictPrompts();
    {
        TestModals modals;
        modals.On<dlgTypeSet>([](dlgTypeSet& w) {
            // With the switch off, departments are the entries of category list 215.
            EXPECT_EQ(w.CurrentKey(), "215K");
            ChooseRow(w, "采购部");
            w.ButtonClick("Select");
        });
        button->cmdButton->click();
    }
    EXPECT_EQ(dept->Text(), "采购部");

    // The same button now leads to the tree window instead; the switch is read at the click, not
    // when the button is made.
    gUseSysUGruopDept = 1;
    {
        TestModals modals;
        modals.On<dlgTree>([](dlgTree& w) { w.reject(); });
        button->cmdButton->click();
    }
}

TEST_P(FieldButtonsTest, AGridFieldListsEachChosenEntryOnce) {
    items.AddCtrl(CtrlKind::Grid, "Unit", "Unit", 0, 0, 3000, 1500);
    ControlItem* grid = items.GetItem("Unit");
    ASSERT_TRUE(grid && grid->Grid);
    // Column 0 is the fixed one and row 0 the heading, so the grid starts without entries. The key
    // Name marks the column that receives the chosen text.
    grid->Grid->SetCols(2);
    grid->Grid->SetRows(1);
    grid->Grid->SetColKey(1, "Name");
    // Picks the same entry twice, calling the picker directly because a grid field has no button
    // here.
    for (int pick = 0; pick < 2; ++pick) {
        TestModals modals;
        modals.On<dlgTypeSet>([](dlgTypeSet& w) {
            ChooseRow(w, "本");
            w.ButtonClick("Select");
        });
        EXPECT_TRUE(mdlDoc::ShowTypeDetailPicker(items, *grid));
    }
    // Heading plus one entry; a repeated entry would make it three rows.
    ASSERT_EQ(grid->Grid->Rows(), 2);
    EXPECT_EQ(grid->Grid->TextMatrix(1, grid->Grid->ColIndex("Name")), "本");
}

// The text after the bar is the name, and a node without a bar is taken whole.
TEST(FieldButtonNames, ASubjectNodeGivesItsName) {
    EXPECT_EQ(mdlDoc::EntryNameOfNode("1001|库存现金"), "库存现金");
    EXPECT_EQ(mdlDoc::EntryNameOfNode("库存现金"), "库存现金");
}

// Runs the TEST_P cases above once per engine; the plain TEST needs no database and stands outside
// this.
OSTREL_ON_EVERY_ENGINE(FieldButtonsTest);

}  // namespace

#include "FieldButtonsTest.moc"
