// The field collection: kinds, keys, events with their by-reference
// arguments, and the operations on all fields.
#include "FormHost.h"
#include "forms/Controls.h"
#include "platform/treeview/ImageCombo.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Works on a FormHost alone, without a database. Fields are made through Add and then examined
// through the collection or through the widget each one holds.
class ControlItemsTest : public testing::Test {
protected:
    // Places each new field 400 twips below the last: 120, 520, 920 and so on. The result comes
    // from a lookup by code and not from AddCtrl, so it is null when the collection has no field
    // under that code, as for a label or a refused field. Mind the order: notNull comes before
    // isMul here, the reverse of AddCtrl.
    ControlItem* Add(int type, const char* code, int notNull = 0, int isMul = 0, int cmbStyle = 0) {
        items().AddCtrl(type, QString::fromLatin1(code), QString::fromLatin1(code), 120, 120 + 400 * n_++, 2000, 300,
                        isMul, 0, notNull, cmbStyle);
        return items().GetItem(QString::fromLatin1(code));
    }
    ControlItems& items() { return host.items; }
    FormHost host;
    int n_ = 0;
};

TEST_F(ControlItemsTest, KindsKeysAndLookups) {
    Add(-1, "Title");
    ControlItem* text = Add(0, "Name");
    // For type 2 the notNull argument decides the widget. With 1 it is a date picker; with 0 it is
    // a plain text box that remembers its origin as ControlTypeEx 2, since a picker cannot be left
    // empty. Another value such as 5 leaves ControlTypeEx at 0.
    ControlItem* date = Add(2, "DateL", 1);
    ControlItem* optionalDate = Add(2, "DateN", 0);
    ControlItem* oddDate = Add(2, "DateX", 5);
    EXPECT_EQ(text->Key, "FrameParentName");
    EXPECT_EQ(date->ControlType, CtrlKind::DTPicker);
    EXPECT_EQ(optionalDate->ControlType, CtrlKind::TextBox);
    EXPECT_EQ(optionalDate->ControlTypeEx, 2);
    EXPECT_EQ(oddDate->ControlTypeEx, 0);
    EXPECT_EQ(items().Count(), 4);  // labels are not counted
    // Positions count from 1, and the label added first does not take one.
    EXPECT_EQ(items().Item(1), text);
    // GetItem takes the bare code in any case, whereas IsExist wants the full key, frame name
    // included, in its exact case.
    EXPECT_EQ(items().GetItem("NAME"), text);
    EXPECT_TRUE(items().IsExist("FrameParentName"));
    EXPECT_FALSE(items().IsExist("frameparentname"));
    ASSERT_TRUE(items().GetLableItem("title"));
    EXPECT_EQ(items().GetLableItem("title")->Key, "lblFrameParentTitle");
    EXPECT_EQ(items().GetItemCtrl("Name"), text->txtBox);
}

TEST_F(ControlItemsTest, WithoutAFrameKeysAreTheBareCodes) {
    FormHost bare(false);
    bare.items.AddCtrl(0, "Code", "书号", 120, 120, 2000, 300);
    ASSERT_TRUE(bare.items.GetItem("Code"));
    EXPECT_EQ(bare.items.GetItem("Code")->Key, "Code");
    EXPECT_EQ(bare.items.GetItem("Code")->mCtrl->parentWidget(), &bare.window);
}

TEST_F(ControlItemsTest, ADuplicateNameIsReportedAndNotMade) {
    Add(0, "Name");
    Ui::PromptScript prompts;
    // The answer has to be queued before AddCtrl runs, because the warning is raised inside that
    // call.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(items().AddCtrl(0, "Name", "again", 0, 0, 100, 100), nullptr);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("设计产生了错误，请仔细检查错误，是否有重复字段设计"));
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Warning);
    EXPECT_EQ(items().Count(), 1);
}

TEST_F(ControlItemsTest, RemarkBoxesAndTheGridAreTakenFromTheWindow) {
    // A multi-line field takes over one of the remark boxes the window already has. There are
    // three, so the fourth request yields no field.
    for (const char* code : {"R1", "R2", "R3", "R4"}) Add(0, code, 0, 1);
    EXPECT_EQ(items().RemarkCount(), 3);
    EXPECT_FALSE(items().GetItem("R4"));
    // The field itself refuses its tag, but the box it took over carries the field's code there.
    // Box numbers start at 0, so 1 is R2, and 11 is out of range.
    EXPECT_THROW(items().GetItem("R1")->Tag(), VbError);
    EXPECT_EQ(FormCtrl::Tag(items().txtRemark(1)), "R2");
    EXPECT_THROW(items().txtRemark(11), VbError);
    EXPECT_TRUE(Add(10, "Lines"));
    // The window has one grid and Lines holds it, so this request makes nothing. The count of 4 is
    // three remarks plus that grid.
    Add(10, "More");
    EXPECT_FALSE(items().GetItem("More"));
    EXPECT_EQ(items().Count(), 4);
    items().Clear();
    EXPECT_EQ(items().Count(), 0);
    EXPECT_TRUE(host.window.findChild<Flex::FlexGrid*>("GridMain"));  // the window's own controls stay
}

TEST_F(ControlItemsTest, TextValueAndTagByKind) {
    ControlItem* check = Add(3, "IsHide");
    check->SetText("1");
    EXPECT_EQ(check->Text(), "1");
    EXPECT_EQ(check->chkBox->checkState(), Qt::Checked);
    // An empty text unticks the box, while "3" raises an error instead of being rounded to some
    // state.
    check->SetText("");
    EXPECT_EQ(check->Value(), 0);
    EXPECT_THROW(check->SetText("3"), VbError);
    ControlItem* date = Add(2, "DateL", 1);
    date->SetText("2024-03-05");
    // A picker has no empty state, so the empty text is ignored and the earlier date stays.
    // SetValue is stricter and raises an error for text that is no date.
    date->SetText("");
    EXPECT_EQ(date->Text(), "2024-03-05");
    date->SetText("1901-01-01");
    EXPECT_EQ(date->Text(), "1901-01-01");
    EXPECT_THROW(date->SetValue("morgen"), VbError);
    ControlItem* button = Add(4, "Pick");
    button->SetText("x");
    EXPECT_EQ(button->Text(), "");
    ControlItem* combo = Add(1, "Unit");
    combo->SetText("本");
    EXPECT_EQ(combo->Text(), "本");
    // Text that matches no list entry shows in the box but gives no value.
    EXPECT_FALSE(combo->Value().isValid());
    ControlItem* tree = Add(11, "GroupID");
    EXPECT_FALSE(tree->Value().isValid());
    tree->cmbTree->AddItem("3K", "文学", 0, 0, 1);
    tree->cmbTree->AddItem("12K", "少儿", 0, 0, 1);
    // An id missing from the tree is passed over without an error. The next call finds 12 through
    // the key "12K", which is the id followed by K.
    tree->SetSelect(99);
    tree->SetSelect(12);
    EXPECT_EQ(tree->Value().toDouble(), 12.0);
    ControlItem* grid = Add(10, "Lines");
    grid->SetTag("7");
    EXPECT_EQ(grid->Tag().toInt(), 7);
}

TEST_F(ControlItemsTest, EnableLockAndMove) {
    ControlItem* a = Add(0, "A");
    ControlItem* b = Add(1, "B");
    ControlItem* remark = Add(0, "R", 0, 1);
    // A code counts only when a bar closes it. In "A|B" the last code has none, so B stays
    // enabled; "A|B|" reaches both.
    items().EnalbleByField("A|B", false);
    EXPECT_FALSE(a->Enabled());
    EXPECT_TRUE(b->Enabled());
    items().EnalbleByField("A|B|", false);
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(a->txtBox->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    // Showing the field brings back the normal background by itself; EnalbleAll has not run yet at
    // this point.
    a->SetVisible(true);
    EXPECT_EQ(a->txtBox->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    items().EnalbleAll(true);
    EXPECT_TRUE(items().Enalble());
    items().LockAll(true);
    EXPECT_TRUE(a->txtBox->isReadOnly());
    // LockAll passes over multi-line remarks, which stay writable.
    EXPECT_FALSE(remark->txtBoxMul->isReadOnly());
    // MoveStep counts in rows of this height. At 15 twips a pixel, 300 twips are 20 pixels, so a
    // step of -1 lifts the field by 20.
    items().RowHeight = 300;
    const int y = a->mCtrl->y();
    const int labelY = items().GetLableItem("A") ? items().GetLableItem("A")->mCtrl->y() : -1;
    items().MoveStep(-1);
    EXPECT_EQ(a->mCtrl->y(), y - 20);
    EXPECT_EQ(labelY, -1);  // no label was made for A
}

TEST_F(ControlItemsTest, EventsRelayWithTheirArguments) {
    ControlItem* text = Add(0, "Name");
    ControlItem* combo = Add(1, "Unit", 0, 0, 1);
    ControlItem* other = Add(0, "Other");
    QStringList heard;
    // The key code comes by reference, and what the handler leaves in it is what the box receives.
    // Typing "bxa" therefore gives "bA": 0 swallows the x and the a is replaced.
    QObject::connect(&items(), &ControlItems::KeyPress, [&](ControlItem* f, int& keyAscii) {
        heard << f->FieldName + ":" + QString::number(keyAscii);
        if (keyAscii == 'x') keyAscii = 0;
        if (keyAscii == 'a') keyAscii = 'A';
    });
    QObject::connect(&items(), &ControlItems::KeyDown, [&](ControlItem* f, int& code, int&) { heard << "down" + QString::number(code); });
    // Captured by reference, so changing it later turns the connected handler from refusing to
    // accepting.
    bool cancel = true;
    QObject::connect(&items(), &ControlItems::Validate, [&](ControlItem* f, bool& c) {
        heard << "validate:" + f->FieldName;
        c = cancel;
    });
    QObject::connect(&items(), &ControlItems::LostFocus, [&](ControlItem* f) { heard << "lost:" + f->FieldName; });
    host.window.show();
    host.window.activateWindow();
    // Focus changes are delivered to an active window, so the focus checks below depend on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    text->SetFocus();
    QTest::keyClicks(text->txtBox, "bxa");
    EXPECT_EQ(text->Text(), "bA");
    combo->cmbBox->setFocus();
    QTest::keyClicks(combo->cmbBox, "q");
    EXPECT_EQ(combo->Text(), "");
    // The drop-down reports its key as 0 and its text stays empty, unlike the text box, which
    // reports 98 for b.
    EXPECT_TRUE(heard.contains("Unit:0"));
    EXPECT_TRUE(heard.contains("Name:98"));
    EXPECT_TRUE(heard.contains("down66"));

    // Starts the record afresh so that the first entry is the validation caused by leaving Name. A
    // refusal puts the focus back on Name and holds back LostFocus; events are processed first so
    // that the return of the focus has taken place.
    heard.clear();
    text->SetFocus();
    other->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(heard.value(0), "validate:Name");
    EXPECT_FALSE(heard.contains("lost:Name"));
    EXPECT_EQ(QApplication::focusWidget(), text->txtBox);
    cancel = false;
    other->SetFocus();
    EXPECT_TRUE(heard.contains("lost:Name"));
}

TEST_F(ControlItemsTest, AnXButtonClearsItsFieldBeforeClick) {
    ControlItem* date = Add(2, "DateN", 0);
    // Shares the code of the date field without being refused as a duplicate. The handler below
    // reads the date while Click is being relayed, so "DateN=" proves the field was emptied before
    // the handler ran.
    items().AddCtrl(4, "DateN", "X", 2200, 120, 250, 300);
    date->SetText("2024-01-01");
    QStringList clicks;
    QObject::connect(&items(), &ControlItems::Click, [&](ControlItem* f) { clicks << f->FieldName + "=" + date->Text(); });
    host.window.findChild<QPushButton*>("cmdFrameParentDateN")->click();
    EXPECT_EQ(clicks, QStringList({"DateN="}));
}

}  // namespace
