/*
 * Works dlgInputDate and dlgInputDB through their child widgets, as a user would, and then reads
 * the results from their public fields. Init presets a dialog and sets it to unanswered; Modal is
 * 1 after an accepted OK and 2 otherwise. The month dialog hands back its numbers as text.
 */
#include "DialogsFixture.h"

#include "dialogs/dlgInputDB.h"
#include "dialogs/dlgInputDate.h"
#include "platform/ui/Prompt.h"
#include "support/TestModals.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

class InputDateTest : public testing::Test {
protected:
    QTemporaryDir dir;
    // Members are built before SetUp runs, so the constructor of this dialog runs before the hive
    // is switched; Init and show come after it.
    dlgInputDate dlg;

    void SetUp() override {
        UseOwnHive(dir);
    }
    // TearDown runs before the members are destroyed, so the hive is let go while its directory
    // still exists.
    void TearDown() override {
        DropOwnHive();
    }
    QLineEdit* Year() { return dlg.findChild<QLineEdit*>("txtYear"); }
    QComboBox* Month() { return dlg.findChild<QComboBox*>("cmbPeriod"); }
    void Press(const char* name) { dlg.findChild<QPushButton*>(name)->click(); }
};

TEST_F(InputDateTest, OpensOnTheCurrentMonthAndReturnsTheNumbersTyped) {
    dlg.Init();
    // An empty caption gives the standard title checked below; a later call with a text replaces
    // it.
    dlg.SetCaption(QString());
    ExpectDrawn(dlg);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(dlg.windowTitle(), "时间选择");
    EXPECT_EQ(Year()->text(), QString::number(today.year()));
    EXPECT_EQ(Month()->currentText(), QString::number(today.month()));
    EXPECT_EQ(Month()->count(), 12);
    dlg.findChild<QSpinBox*>("UpDownYear")->stepUp();
    EXPECT_EQ(Year()->text(), QString::number(today.year() + 1));

    // The boxes are read as numbers and written back as text, so blanks and leading zeros go: "07"
    // comes back as "7".
    Year()->setText("  2031 ");
    Month()->setEditText("07");
    Press("cmdOK");
    EXPECT_EQ(dlg.Modal, 1);
    EXPECT_EQ(dlg.mlngYear, "2031");
    EXPECT_EQ(dlg.mlngMonth, "7");

    // No range check: a month 13 and a year of letters pass as 13 and 0.
    dlg.Init();
    dlg.SetCaption("新工资期间");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "新工资期间");
    Year()->setText("abc");
    // Reading stops at the first character that is no digit, so 13月 gives 13.
    Month()->setEditText("13月");
    Press("cmdOK");
    EXPECT_EQ(dlg.mlngYear, "0");
    EXPECT_EQ(dlg.mlngMonth, "13");
}

TEST_F(InputDateTest, EmptyBoxesAreRefusedAndCancelGivesTwo) {
    dlg.Init();
    dlg.show();
    Ui::PromptScript prompts([](const QString& q) { ADD_FAILURE() << q.toStdString(); });
    // One answer for each expected refusal, in the order of the two presses; the callback fails
    // the test for a question that reaches it.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    Year()->clear();
    Press("cmdOK");
    Year()->setText("2026");
    Month()->setEditText("");
    Press("cmdOK");
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"年份不能为空!", "月份不能为空!"}));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Modal, 2);
    Press("cmdCancel");
    EXPECT_EQ(dlg.Modal, 2);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(InputDateTest, TheCodeAndNameDialogDrawsAndAnswersThroughTheModalDoor) {
    dlgInputDB input;
    input.Init("分组维护", "01", "");
    ExpectDrawn(input);
    // ExpectDrawn left the window open without a modal loop, so it is hidden before ExecModal
    // opens it again.
    input.hide();
    TestModals modals;
    modals.On<dlgInputDB>([](dlgInputDB& d) {
        d.findChild<QLineEdit*>("txtName")->setText(" 教辅 ");
        d.findChild<QPushButton*>("cmdOK")->click();
    });
    Ui::ExecModal(input);
    EXPECT_EQ(input.Modal, 1);
    EXPECT_EQ(input.mstrCode, "01");
    EXPECT_EQ(input.mstrName, "教辅");
}

}  // namespace
