/*
 * Tests dlgInputDB, the dialog for a code and a name, on its own. Init sets title and presets and
 * puts Modal back to 2; OK trims both texts into mstrCode and mstrName and sets Modal to 1, while
 * Cancel leaves the presets there.
 */
#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "dialogs/dlgInputDB.h"
#include "platform/os/Registry.h"
#include "platform/ui/Prompt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class InputDBTest : public testing::Test {
protected:
    QTemporaryDir dir;
    dlgInputDB dlg;

    void SetUp() override {
        Os::Registry::SetUserFile(dir.filePath("registry.ini"));
        // The reset follows the switch to the new file, and TearDown takes the two steps in
        // reverse, the same order as UseOwnHive and DropOwnHive.
        mdlReg::ResetStore();
    }
    void TearDown() override {
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
    }
    QLineEdit* Box(const char* name) { return dlg.findChild<QLineEdit*>(name); }
    void Press(const char* name) { dlg.findChild<QPushButton*>(name)->click(); }
};

TEST_F(InputDBTest, PresetsShowAndOkReturnsTrimmedTexts) {
    dlg.Init("新建帐套列表", "ostrel1", "");
    EXPECT_EQ(dlg.Modal, 2);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "新建帐套列表");
    EXPECT_EQ(Box("txtCode")->text(), "ostrel1");
    Box("txtCode")->setText("  shop_a ");
    Box("txtName")->setText(" 晨光二店  ");
    Press("cmdOK");
    EXPECT_EQ(dlg.Modal, 1);
    EXPECT_EQ(dlg.mstrCode, "shop_a");
    EXPECT_EQ(dlg.mstrName, "晨光二店");
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(InputDBTest, AnEmptyNameIsRefusedButBlanksPassAndTheCodeMayBeEmpty) {
    dlg.Init("", "", "");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "");
    {
        // The script lives in its own block so that it has ended before the second OK, which must
        // go through without a question.
        Ui::PromptScript prompts([](const QString& q) { ADD_FAILURE() << q.toStdString(); });
        prompts.ThenButton(Ui::Answer::Ok);
        Press("cmdOK");
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"名称不能为空!"});
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Modal, 2);
    // The check looks at the untrimmed text: three blanks are not empty, so OK accepts them, and
    // trimming then leaves an empty name.
    Box("txtName")->setText("   ");
    Press("cmdOK");
    EXPECT_EQ(dlg.Modal, 1);
    EXPECT_EQ(dlg.mstrName, "");
    EXPECT_EQ(dlg.mstrCode, "");
}

TEST_F(InputDBTest, CancelAndEachInitStartFromTwo) {
    dlg.Init("分组维护", "01", "图书");
    dlg.show();
    Box("txtName")->setText("改过");
    Press("cmdCancel");
    EXPECT_EQ(dlg.Modal, 2);
    // The typed 改过 stays in the box only; the field still holds the preset.
    EXPECT_EQ(dlg.mstrName, "图书");
    // Shown again after a new Init, the boxes take the new presets.
    dlg.Init("分组维护", "02", "文具");
    dlg.show();
    EXPECT_EQ(Box("txtCode")->text(), "02");
    EXPECT_EQ(Box("txtName")->text(), "文具");
}

}  // namespace
