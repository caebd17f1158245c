#include "PayrollFixture.h"

#include "core/mdlParmSet.h"
#include "core/mdlSoftParm.h"
#include "dialogs/dlgInputDate.h"
#include "payroll/PayrollWindows.h"
#include "payroll/PeriodRecords.h"
#include "payroll/dlgWzdGZ.h"
#include "shell/mdlNavCommands.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/flexgrid/CellText.h"
#include "support/TestModals.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QApplication>
#include <QTabWidget>
#include <memory>
#include <QToolBar>

namespace {

class WizardTest : public PayrollTest {
protected:
    static bool Shown(dlgWzdGZ& w, const char* key) {
        auto* action = w.tbrTop->findChild<QAction*>(QString::fromLatin1(key));
        return action && action->isVisible();
    }
    // The wizard the dispatcher opens for the command, as the workbench's icon does.
    std::unique_ptr<dlgWzdGZ> FromCommand(int msgId) {
        PayrollWindows::Register();
        mdlNav::WinCmdMsg(msgId);
        auto* shown = ShownWindow<dlgWzdGZ>();
        EXPECT_NE(shown, nullptr) << msgId << " opened no month wizard";
        if (!shown) return std::make_unique<dlgWzdGZ>();
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<dlgWzdGZ>(shown);
    }
    static void Current(dlgWzdGZ& w, int row) {
        w.grdPage->SetRow(row);
        w.grdPage->SetRowSel(row);
    }
    // The year and month dialog, answered as a user types them.
    static void PickMonth(TestModals& modals, int year, int month) {
        modals.On<dlgInputDate>([year, month](dlgInputDate& d) {
            d.findChild<QLineEdit*>("txtYear")->setText(QString::number(year));
            d.findChild<QComboBox*>("cmbPeriod")->setEditText(QString::number(month));
            d.findChild<QPushButton*>("cmdOK")->click();
        });
    }
};

// 月度处理 (command 1308) on the demo shop: its two months, only 结账 and
// 反结账, and a double-click that opens nothing.
TEST_P(WizardTest, MonthEndShowsTheSchemesMonthsAndOnlyItsTwoButtons) {
    auto prompts = StrictPrompts();
    const auto opened = FromCommand(1308);
    dlgWzdGZ& w = *opened;
    ASSERT_TRUE(Screenshot(w, QStringLiteral("dlgWzdGZ-monthend")));
    EXPECT_EQ(w.windowTitle(), "月末处理");
    EXPECT_EQ(w.cmbZT->currentText(), "门店员工工资");
    EXPECT_EQ(Column(*w.grdPage, "Name"), QStringList({"2026年10月", "2026年11月"}));
    EXPECT_TRUE(Flex::TextIsTrue(w.grdPage->TextMatrix(2, w.grdPage->ColIndex("IsJZ"))));
    for (const char* key : {"OK", "Cancel", "Add", "Delete", "Import", "Set"}) EXPECT_FALSE(Shown(w, key)) << key;
    for (const char* key : {"Audit", "UnAudit"}) EXPECT_TRUE(Shown(w, key)) << key;
    Current(w, 1);
    Q_EMIT w.grdPage->DblClick();
    EXPECT_EQ(w.ModalResult, 0);
    EXPECT_TRUE(w.isVisible());
}

// 工资表 (command 1305) opens the wizard in mode 0.
TEST_P(WizardTest, OpeningShowsEveryButtonButTheMonthEndOnes) {
    auto prompts = StrictPrompts();
    const auto opened = FromCommand(1305);
    dlgWzdGZ& w = *opened;
    ASSERT_TRUE(Screenshot(w, QStringLiteral("dlgWzdGZ-open")));
    EXPECT_EQ(w.windowTitle(), "打开工资表");
    for (const char* key : {"OK", "Cancel", "Add", "Delete"}) EXPECT_TRUE(Shown(w, key)) << key;
    for (const char* key : {"Import", "Set", "Audit", "UnAudit"}) EXPECT_FALSE(Shown(w, key)) << key;
    // Only 缺勤天数 is edited in place.
    for (const auto& [key, refused] : {std::pair{"Name", true}, {"IsJZ", true}, {"QQDays", false}}) {
        bool cancel = false;
        Q_EMIT w.grdPage->BeforeEdit(1, w.grdPage->ColIndex(key), cancel);
        EXPECT_EQ(cancel, refused) << key;
    }
}

// Opening: the header row asks for a month; with two employees missing from
// the month the question adds them on Yes and opens unchanged on No.
TEST_P(WizardTest, OpeningAMonthOffersTheMissingStaff) {
    Exec("Delete From GZ_GZDetail Where ObjID=1 And EmpID In (3,7)");
    const QString question = "帐套的员工数[8]大于工资表的员工数[6]，是否把那些员工加入到工资表中？";
    for (const Ui::Answer answer : {Ui::Answer::No, Ui::Answer::Yes}) {
        auto prompts = StrictPrompts();
        dlgWzdGZ w;
        w.Init(0);
        w.show();
        Current(w, 0);
        prompts.ThenButton(Ui::Answer::Ok);
        w.ButtonClick("OK");
        EXPECT_EQ(prompts.AskedTexts().last(), "请选定要打开的帐套！");
        EXPECT_EQ(w.ModalResult, 0);

        Current(w, 1);
        prompts.ThenButton(answer);
        Q_EMIT w.grdPage->DblClick();
        EXPECT_EQ(prompts.AskedTexts().last(), question);
        EXPECT_EQ(w.ModalResult, 1);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.mlngGZZTID, 1);
        EXPECT_EQ(w.mlngZTID, 1);
        EXPECT_EQ(w.mlngIsJZ, 0);
        EXPECT_EQ(w.FileName, "2026年10月");
        EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail Where ObjID=1"), answer == Ui::Answer::Yes ? 8 : 6);
    }
}

// 新建: February of a leap year gets 29 days and the default month's values;
// the same month again is refused and writes nothing.
TEST_P(WizardTest, AddingAMonthWritesItOnceAndShowsItsRow) {
    auto prompts = StrictPrompts();
    TestModals modals;
    dlgWzdGZ w;
    w.Init(0);
    w.show();
    Current(w, 2);
    PickMonth(modals, 2024, 2);
    w.ButtonClick("Add");
    ASSERT_EQ(Column(*w.grdPage, "Name"), QStringList({"2026年10月", "2026年11月", "2024年2月"}));
    const int id = Value("Select ID From GZ_GZZT Where GZYear=2024 And GZMonth=2").toInt();
    EXPECT_EQ(Column(*w.grdPage, "ID").last(), QString::number(id));
    EXPECT_EQ(Column(*w.grdPage, "GZDays").last(), "29");
    EXPECT_EQ(Count(QStringLiteral("Select Count(*) From GZ_GZDetail Where ObjID=%1 And JBGZ=4200 And EmpID=1").arg(id)), 1);

    PickMonth(modals, 2024, 2);
    prompts.ThenButton(Ui::Answer::Ok);
    w.ButtonClick("Add");
    EXPECT_EQ(prompts.AskedTexts().last(), "帐套 已经存在,请重新输入!");
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT"), 3);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail"), 24);
    modals.Cancel("dlgInputDate");
    w.ButtonClick("Add");
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT"), 3);
}

// 删除: declined keeps everything; a closed month in the selection refuses
// the whole delete; two open months go with every salary row of both.
TEST_P(WizardTest, DeletingMonthsTakesTheirRowsAndSparesClosedOnes) {
    Exec("Insert Into GZ_GZZT (ID, ZTID, Name, GZYear, GZMonth, GZDays, IsJZ, IsDft, OrderNo) "
         "Values (3, 1, '2026年12月', 2026, 12, 31, 0, 0, 3)");
    Exec("Insert Into GZ_GZDetail (ID, ObjID, EmpID, JBGZ) Values (40, 3, 1, 4200)");
    auto prompts = StrictPrompts();
    dlgWzdGZ w;
    w.Init(0);
    w.show();
    w.grdPage->SetRow(1);
    w.grdPage->SetRowSel(3);
    prompts.ThenButton(Ui::Answer::Ok);
    w.ButtonClick("Delete");
    EXPECT_EQ(prompts.AskedTexts().last(), "帐套2026年11月已经结账，不能删除！请先反结账。");
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT"), 3);

    Exec("Update GZ_GZZT Set IsJZ=0 Where ID=2");
    Exec("Update GZ_GZZT Set IsDft=0");
    w.grdPage->SetRow(2);
    w.grdPage->SetRowSel(3);
    prompts.ThenButton(Ui::Answer::No);
    w.ButtonClick("Delete");
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT"), 3);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail"), 17);
    prompts.ThenButton(Ui::Answer::Yes);
    w.ButtonClick("Delete");
    EXPECT_EQ(Column(*w.grdPage, "Name"), QStringList({"2026年10月"}));
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT"), 1);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail Where ObjID<>1"), 0);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail Where ObjID=1"), 8);
}

// 结账 after its question closes the month, and 删除 is then refused;
// 反结账 opens it again. The pop-up sets and clears the default month.
TEST_P(WizardTest, ClosingAMonthRefusesItsDeleteAndThePopupMovesTheDefault) {
    auto prompts = StrictPrompts();
    dlgWzdGZ w;
    w.Init(1);
    w.show();
    Current(w, 1);
    prompts.ThenButton(Ui::Answer::Yes);
    w.ButtonClick("Audit");
    EXPECT_EQ(prompts.AskedTexts().last(), "确定要结账帐套2026年10月吗？");
    EXPECT_EQ(Count("Select IsJZ From GZ_GZZT Where ID=1"), 1);
    EXPECT_TRUE(Flex::TextIsTrue(w.grdPage->TextMatrix(1, w.grdPage->ColIndex("IsJZ"))));
    prompts.ThenButton(Ui::Answer::Ok);
    w.ProcAddDelFile(4);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT Where ID=1"), 1);
    prompts.ThenButton(Ui::Answer::Ok);
    w.ButtonClick("Audit");
    EXPECT_EQ(prompts.AskedTexts().last(), "帐套2026年10月已经结账！");
    prompts.ThenButton(Ui::Answer::Yes);
    w.ButtonClick("UnAudit");
    EXPECT_EQ(Count("Select IsJZ From GZ_GZZT Where ID=1"), 0);

    Bars::PopupScript popups;
    Current(w, 2);
    popups.Choose(2);
    w.ShowPopupMenu(0);
    ASSERT_EQ(popups.Shown().size(), 1u);
    QStringList captions;
    for (const Bars::ShownItem& item : popups.Shown()[0]) captions << item.caption;
    // The administrator also finds who sees which scheme.
    EXPECT_EQ(captions, QStringList({"显示隐藏列", "设置为缺省帐套", "取消缺省帐套", "帐套分组权限"}));
    EXPECT_EQ(Count("Select ID From GZ_GZZT Where IsDft=1"), 2);
    EXPECT_EQ(Column(*w.grdPage, "IsDft"), QStringList({Flex::CheckedText(false), Flex::CheckedText(true)}));
    popups.Choose(3);
    w.ShowPopupMenu(0);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT Where IsDft=1"), 0);
    TestModals modals;
    modals.Cancel("dlgPerm");
    popups.Choose(4);
    w.ShowPopupMenu(0);
}

// The rights of the command that opened the wizard: 新建 and 删除 of 工资表,
// 结账 of 月度处理; a denied one says so and writes nothing.
TEST_P(WizardTest, EachWriteAsksTheRightOfItsCommand) {
    TestRights::Deny(1305, 2);
    TestRights::Deny(1305, 4);
    TestRights::Deny(1308, 5);
    for (const auto& [mode, key] : {std::pair{0, "Add"}, {0, "Delete"}, {1, "Audit"}}) {
        auto prompts = StrictPrompts();
        dlgWzdGZ w;
        w.Init(mode);
        w.show();
        Current(w, 1);
        prompts.ThenButton(Ui::Answer::Ok);
        w.ButtonClick(key);
        EXPECT_EQ(prompts.Asked().size(), 1u) << key;
    }
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT"), 2);
    EXPECT_EQ(Count("Select IsJZ From GZ_GZZT Where ID=1"), 0);
}

// 缺勤天数 typed into the grid as a clerk types it: 1.5 is stored, "abc" and
// a statement are refused with the message and leave the cell and the row,
// an unchanged value runs no statement, and the closed 2026年11月 takes
// nothing, with the closing's message.
TEST_P(WizardTest, AbsentDaysAreTypedCheckedAndStored) {
    auto prompts = StrictPrompts();
    dlgWzdGZ w;
    w.Init(0);
    w.show();
    QApplication::setActiveWindow(&w);
    const int col = w.grdPage->ColIndex("QQDays");
    const auto type = [&](int row, const QString& text) {
        w.grdPage->Select(row, col);
        w.grdPage->setFocus();
        QTest::keyClicks(w.grdPage, text.left(1));
        if (!w.grdPage->IsEditing()) return false;
        QTest::keyClicks(w.grdPage->EditWindow(), text.mid(1));
        QTest::keyClick(w.grdPage->EditWindow(), Qt::Key_Return);
        return true;
    };
    const auto stored = [&](int id) { return Value(QStringLiteral("Select QQDays From GZ_GZZT Where ID=%1").arg(id)).toDouble(); };

    ASSERT_TRUE(type(1, "1.5"));
    EXPECT_DOUBLE_EQ(stored(1), 1.5);
    EXPECT_EQ(w.grdPage->TextMatrix(1, col), "1.5");
    for (const char* wrong : {"abc", "-1", "1; Delete From GZ_GZZT"}) {
        prompts.ThenButton(Ui::Answer::Ok);
        ASSERT_TRUE(type(1, QString::fromUtf8(wrong))) << wrong;
        EXPECT_EQ(prompts.AskedTexts().last(), "缺勤天数只能是不小于0的数字！") << wrong;
        EXPECT_EQ(w.grdPage->TextMatrix(1, col), "1.5") << wrong;
    }
    EXPECT_DOUBLE_EQ(stored(1), 1.5);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZZT"), 2);
    const qlonglong before = gDbAdo->StatementsRun();
    ASSERT_TRUE(type(1, "1.5"));
    EXPECT_EQ(gDbAdo->StatementsRun(), before);

    // Another column opens no editor.
    w.grdPage->Select(1, w.grdPage->ColIndex("Name"));
    QTest::keyClicks(w.grdPage, "x");
    EXPECT_FALSE(w.grdPage->IsEditing());

    prompts.ThenButton(Ui::Answer::Ok);
    ASSERT_TRUE(type(2, "3"));
    EXPECT_EQ(prompts.AskedTexts().last(), "帐套2026年11月已经结账，不能修改！请先反结账。");
    EXPECT_DOUBLE_EQ(stored(2), 1);
    EXPECT_EQ(w.grdPage->TextMatrix(2, col), "1");
}

// The closed 2026年11月 opens as it stands: its missing staff are not offered
// and no salary row is added.
TEST_P(WizardTest, AClosedMonthOpensWithoutTakingRows) {
    Exec("Delete From GZ_GZDetail Where ObjID=2 And EmpID=3");
    auto prompts = StrictPrompts();
    dlgWzdGZ w;
    w.Init(0);
    w.show();
    Current(w, 2);
    w.ButtonClick("OK");
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(w.ModalResult, 1);
    EXPECT_EQ(w.mlngIsJZ, 1);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail Where ObjID=2"), 7);
    // Nor from another road to the same month.
    EXPECT_EQ(Payroll::AddMissingStaff(*gDbAdo, 2, 1), -1);
    EXPECT_EQ(Count("Select Count(*) From GZ_GZDetail Where ObjID=2"), 7);
}

// The stored scheme index: past the end picks the last scheme, below nought
// the first; closing keeps the index chosen.
TEST_P(WizardTest, TheStoredSchemeIndexIsKeptInsideTheList) {
    Exec("Insert Into GZ_ZTB (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '临时工工资', 2, '2')");
    for (const auto& [stored, shown] : {std::pair{7, "临时工工资"}, {-1, "门店员工工资"}}) {
        mdlReg::SaveRegSetting("dlgWzdGZcmbZT", stored);
        auto prompts = StrictPrompts();
        dlgWzdGZ w;
        w.Init(1);
        w.show();
        EXPECT_EQ(w.cmbZT->currentText(), shown) << stored;
        EXPECT_EQ(w.grdPage->Rows() - w.grdPage->FixedRows(), stored < 0 ? 2 : 0);
        w.close();
        EXPECT_EQ(mdlReg::GetRegSetting("dlgWzdGZcmbZT", 9).toInt(), stored < 0 ? 0 : 1);
    }
}

// The switch: the template set offers no 工资管理 tab, the demo shop does.
TEST_P(WizardTest, ThePayrollSwitchKeepsTheTab) {
    for (const auto& [folders, kept] : {std::pair{TestDb::BlankSetData(), false}, {TestDb::DemoShopData(), true}}) {
        TestDb::FreshDb set(GetParam(), folders);
        gDbAdo = set.Connect();
        mdlSystem::LoadParmSet();
        QTabWidget tabs;
        for (const char* caption : {"采购管理", "销售管理", "仓库管理", "生产管理", "现金银行", "固定资产", "经营分析",
                                    "人事管理", "工资管理", "基本资料", "系统维护"})
            tabs.addTab(new QWidget, QString::fromUtf8(caption));
        mdlSoftParm::InitEditionTabs(&tabs);
        QStringList captions;
        for (int i = 0; i < tabs.count(); ++i) captions << tabs.tabText(i);
        EXPECT_EQ(captions.contains("工资管理"), kept);
        EXPECT_FALSE(captions.contains("人事管理"));
    }
}

OSTREL_ON_EVERY_ENGINE(WizardTest);

}  // namespace
