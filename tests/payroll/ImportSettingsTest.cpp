#include "PayrollFixture.h"

#include "payroll/dlgImpSet.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/flexgrid/CellText.h"

#include <QComboBox>

namespace {

class ImportSettingsTest : public PayrollTest {};

// The demo scheme's months and its one item that an import takes over
// (基本工资, ticked in the demo); OK hands back the chosen month.
TEST_P(ImportSettingsTest, ShowsTheSchemesMonthsAndItemsAndHandsBackTheMonth) {
    auto prompts = StrictPrompts();
    dlgImpSet w;
    w.Init(8002);
    ASSERT_TRUE(Screenshot(w, QStringLiteral("dlgImpSet")));
    EXPECT_EQ(w.windowTitle(), "工资帐套导入设置");
    EXPECT_EQ(w.cmbZT->currentText(), "门店员工工资");
    EXPECT_EQ(w.cmbGZZT->count(), 2);
    EXPECT_EQ(w.cmbGZZT->currentText(), "2026年10月");
    EXPECT_EQ(Column(*w.grdPage, "Name"), QStringList({"基本工资"}));
    EXPECT_TRUE(Flex::TextIsTrue(Column(*w.grdPage, "IsUse").value(0)));
    w.cmbGZZT->setCurrentIndex(1);
    w.ButtonClick("OK");
    EXPECT_EQ(w.mRet, 1);
    EXPECT_EQ(w.mlngGZZTID, 2);
    EXPECT_FALSE(w.isVisible());
}

// 选择所有 then 取消所有选择 leaves no tick and writes nothing; a scheme
// without months refuses OK and keeps the dialog open.
TEST_P(ImportSettingsTest, TicksStayInTheGridAndOkNeedsAMonth) {
    Exec("Insert Into GZ_ZTB (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '临时工工资', 2, '2')");
    Exec("Insert Into GZ_ZTDetail (ID, ObjID, Code, Name, OrderNo, TypeF) Values (5, 2, 'JBGZ', '基本工资', 1, 0)");
    Exec("Insert Into GZ_ZTDetail (ID, ObjID, Code, Name, OrderNo, TypeF) Values (6, 2, 'BTGZ', '岗位补贴', 2, 0)");
    auto prompts = StrictPrompts();
    dlgImpSet w;
    w.Init(8002);
    w.show();
    w.cmbZT->setCurrentIndex(1);
    EXPECT_EQ(w.cmbGZZT->count(), 0);
    Bars::PopupScript popups;
    popups.Choose(2).Choose(3);
    w.ShowPopupMenu();
    EXPECT_EQ(Column(*w.grdPage, "IsUse"), QStringList({Flex::CheckedText(true), Flex::CheckedText(true)}));
    w.ShowPopupMenu();
    EXPECT_EQ(Column(*w.grdPage, "IsUse"), QStringList({Flex::CheckedText(false), Flex::CheckedText(false)}));
    EXPECT_EQ(Count("Select Count(*) From GZ_ZTDetail Where IsUse=1"), 1);  // the demo's own tick

    prompts.ThenButton(Ui::Answer::Ok);
    w.ButtonClick("OK");
    EXPECT_EQ(prompts.AskedTexts().last(), "请选择要导入的工资帐套！");
    EXPECT_EQ(w.mRet, 0);
    EXPECT_TRUE(w.isVisible());
    w.ButtonClick("Cancel");
    EXPECT_EQ(w.mRet, 2);
}

// A user whose group rights hide the demo scheme sees neither it, nor its
// months, nor its items.
TEST_P(ImportSettingsTest, GroupRightsHideASchemeWithItsMonthsAndItems) {
    Exec("Insert Into GZ_ZTB (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '临时工工资', 2, '2')");
    Exec("Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (5, 175059, '|2|', 0, 5)");
    auto prompts = StrictPrompts();
    dlgImpSet w;
    w.Init(8002);
    w.show();
    EXPECT_EQ(w.cmbZT->count(), 1);
    EXPECT_EQ(w.cmbZT->currentText(), "临时工工资");
    EXPECT_EQ(w.cmbGZZT->count(), 0);
    EXPECT_EQ(w.grdPage->Rows(), w.grdPage->FixedRows());
}

OSTREL_ON_EVERY_ENGINE(ImportSettingsTest);

}  // namespace
