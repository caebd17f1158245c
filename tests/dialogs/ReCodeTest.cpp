/*
 * Checks how dlgReCode loads its options, takes changes and hands them back. The constructor reads
 * the stored options, so a test stores them before it creates the dialog. Check boxes pass a
 * change to their field at once, while the numbering rule is taken over on OK, which also stores
 * the options for the next dialog.
 */
#include "DialogsFixture.h"

#include "dialogs/dlgReCode.h"
#include "support/TestModals.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Holds no dialog as a member: that would be constructed before SetUp switches the hive and would
// read its options from elsewhere.
class ReCodeTest : public testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override {
        UseOwnHive(dir);
    }
    void TearDown() override {
        DropOwnHive();
    }
};

TEST_F(ReCodeTest, OpensWithTheDesignedOptionsWhenNothingIsStored) {
    dlgReCode dlg;
    ExpectDrawn(dlg);
    // The result starts at 2, the same value that Cancel gives, so a dialog nobody confirmed
    // counts as cancelled.
    EXPECT_EQ(dlg.mRet, 2);
    EXPECT_EQ(dlg.optType->checkedId(), 0);
    EXPECT_EQ(dlg.optRange->checkedId(), 0);
    EXPECT_EQ(dlg.optReCodeType->checkedId(), 0);
    EXPECT_EQ(dlg.txtPreCode->text(), "A");
    EXPECT_EQ(dlg.txtCodeLen->text(), "6");
    EXPECT_FALSE(dlg.chkAddTpye[0]->isChecked());
    EXPECT_TRUE(dlg.chkAddTpye[1]->isChecked());
    for (QCheckBox* box : {dlg.chkStartNo, dlg.chkReCodeNull, dlg.chkReCodeGroup, dlg.chkRecodeAutoExport})
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(dlg.txtStartNo->text(), "0");
}

TEST_F(ReCodeTest, StoredOptionsLoadAndAnIndexBeyondAGroupChoosesNothing) {
    // Stored as text here and as a number in the next line; both forms must load.
    mdlReg::SaveRegSetting("dlgReCodeoptRange", "1");
    mdlReg::SaveRegSetting("dlgReCodeoptType", 3);
    mdlReg::SaveRegSetting("dlgReCodechkStartNo", 7);  // no value of a check box: left as designed
    dlgReCode dlg;
    EXPECT_EQ(dlg.mlngRange, 1);
    EXPECT_TRUE(dlg.optRange->button(1)->isChecked());
    EXPECT_EQ(dlg.mlngType, 3);
    // No button of the group has the id 3, so none is checked and checkedId gives -1, while
    // mlngType keeps the stored 3.
    EXPECT_EQ(dlg.optType->checkedId(), -1);
    EXPECT_FALSE(dlg.chkStartNo->isChecked());

    dlg.chkReCodeNull->setChecked(true);
    EXPECT_EQ(dlg.mlngReCodeNull, 1);
    dlg.chkReCodeNull->setChecked(false);
    EXPECT_EQ(dlg.mlngReCodeNull, 0);
    dlg.optReCodeType->button(2)->click();
    EXPECT_EQ(dlg.mlngReCodeType, 0);  // rules and columns are read at confirmation
}

TEST_F(ReCodeTest, ConfirmationHandsBackTheChosenOptionsAndTheNextLoadRestoresThem) {
    dlgReCode dlg;
    TestModals modals;
    // Registered before ExecModal, which blocks until the handler has clicked OK.
    modals.On<dlgReCode>([](dlgReCode& d) {
        d.optType->button(1)->click();
        d.optRange->button(1)->click();
        d.optReCodeType->button(1)->click();
        d.chkStartNo->setChecked(true);
        d.txtStartNo->setText("120");
        d.txtPreCode->setText("SH");
        d.chkAddTpye[0]->setChecked(true);
        d.findChild<QPushButton*>("cmdOk")->click();
    });
    Ui::ExecModal(dlg);
    EXPECT_EQ(dlg.mRet, 1);
    EXPECT_EQ(dlg.mlngType, 1);
    EXPECT_EQ(dlg.mlngRange, 1);
    EXPECT_EQ(dlg.mlngReCodeType, 1);
    EXPECT_EQ(dlg.mlchkStartNo, 1);
    // The text "120" comes back as a number.
    EXPECT_EQ(dlg.mlngStartNo, 120);
    EXPECT_EQ(dlg.txtPreCode->text(), "SH");  // still readable after the window closed

    // A new dialog shares no widgets with the first, so the values it shows must come from the
    // hive.
    dlgReCode again;
    EXPECT_EQ(again.optType->checkedId(), 1);
    EXPECT_EQ(again.optReCodeType->checkedId(), 1);
    EXPECT_EQ(again.txtPreCode->text(), "SH");
    EXPECT_EQ(again.txtStartNo->text(), "120");
    EXPECT_TRUE(again.chkAddTpye[0]->isChecked());
    modals.On<dlgReCode>([](dlgReCode& d) { d.findChild<QPushButton*>("cmdCancel")->click(); });
    Ui::ExecModal(again);
    // Cancel gives 2 although the loaded options come from a confirmed run.
    EXPECT_EQ(again.mRet, 2);
}

}  // namespace
