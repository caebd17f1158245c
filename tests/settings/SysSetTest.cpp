// The system options dialog on the demo book shop: what it loads, what
// Apply writes and Cancel keeps, the administrator rule and its pictures.
#include "../shell/ShellTestFolder.h"
#include "DenyRight.h"
#include "core/clsIniFile.h"
#include "core/mdlParmSet.h"
#include "core/mdlString.h"
#include "core/mdlSysSetting.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "dialogs/mdlColor.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Printers.h"
#include "support/TestModals.h"
#include "support/TestWindows.h"
#include "settings/dlgSysSet.h"
#include "support/TestDb.h"
#include "users/UserGlobals.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The parameter is the database engine, so every test below runs once on each. A new fixture
// object is made for each run, and with it a new shop database, so what one test saves does not
// reach the next.
class SysSetTest : public ShellTestFolder, public testing::WithParamInterface<int> {
protected:
    TestDb::FreshDb shop{GetParam(), TestDb::DemoShopData()};

    // The ini file and the connection are set before the two loads that fill the run-time values.
    // Admin with an empty permission dictionary is let into the dialog; the one test about denial
    // adds its own entry.
    void SetUp() override {
        ShellTestFolder::SetUp();
        ASSERT_TRUE(shop->IsOpen());
        gIniFile.SpecifyIni(Bin() + QStringLiteral("/SysInfo.ini"), true);
        gDbAdo = shop.Connect();
        gUserName = QStringLiteral("Admin");
        gPermDict = PermDictionary();
        mdlSystem::LoadSysSetting();
        mdlSystem::LoadParmSet();
    }
    void TearDown() override {
        // The global connection is let go here because the shop itself is a member and is
        // destroyed only after TearDown.
        gDbAdo.reset();
        gIniFile.SpecifyIni(QString());
        gPermDict = PermDictionary();
        ShellTestFolder::TearDown();
    }
    static QCheckBox* Box(QWidget& w, const char* name) { return w.findChild<QCheckBox*>(QString::fromLatin1(name)); }
    static QLineEdit* Edit(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static QRadioButton* Option(QWidget& w, const char* name) {
        return w.findChild<QRadioButton*>(QString::fromLatin1(name));
    }
    static void Click(QWidget& w, const char* name) { w.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    // Opens a page by sending the tree's own click signal for the node with this key, which works
    // without showing the dialog. A key that no node has leaves the page as it is, so callers that
    // depend on the change check CurrentKey.
    static void Page(dlgSysSet& dlg, const QString& key) {
        auto* tree = dlg.findChild<QTreeWidget*>(QStringLiteral("treeNavigate"));
        for (QTreeWidgetItem* node : tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
            if (node->data(0, Qt::UserRole).toString() == key) emit tree->itemClicked(node, 0);
    }
    // Changes one option of every kind, on every page.
    static void ChangeEverything(dlgSysSet& dlg) {
        Box(dlg, "chkNeedAudit")->setChecked(false);
        Box(dlg, "chkOnlySeeMe")->setChecked(true);
        Box(dlg, "chkOnlyOperMe")->setChecked(true);
        Box(dlg, "chkAutoCKTip_1")->setChecked(false);
        Box(dlg, "chkShowRemind")->setChecked(true);
        // Left empty on purpose: it must be saved as 0.
        Edit(dlg, "txtMoneyDecimalLen")->setText(QString());
        Edit(dlg, "txtAmountDecimalLen")->setText(QStringLiteral("3"));
        // The unit stays in the text, and only the number 26 may be saved.
        Edit(dlg, "txtZDDays")->setText(QStringLiteral("26天"));
        Edit(dlg, "txtCess")->setText(QStringLiteral("13"));
        // The blanks around the server and the password must be gone once saved.
        Edit(dlg, "txtServer")->setText(QStringLiteral(" db.shop.example "));
        Edit(dlg, "txtPwd")->setText(QStringLiteral(" secret "));
        Edit(dlg, "txtFtpUser")->setText(QStringLiteral("ftp"));
        Option(dlg, "optGoodsPriceCalcType_2")->setChecked(true);
        Option(dlg, "optEnter_3")->setChecked(true);
        Option(dlg, "optVersion_1")->setChecked(true);
        dlg.findChild<QComboBox*>(QStringLiteral("cmbDftPriceType"))->setCurrentIndex(2);
        dlg.findChild<QComboBox*>(QStringLiteral("cmbBarCodeMode"))->setCurrentText(QStringLiteral("FFWWWWWEEEEEC"));
        // Leaves the dialog on another page than it opened on, so Apply has a new page to remember
        // and Cancel one to forget.
        Page(dlg, QStringLiteral("04K"));
    }
    QString Ini(const char* key) { return gIniFile.ReadString(QStringLiteral("DBSet"), QString::fromLatin1(key)); }
    // As with Parm below, "none" stands for a value that was never written, so that a saved "0" or
    // empty text can be told from it.
    QString Setting(const QString& name) { return mdlReg::GetRegSetting(name, QStringLiteral("none")).toString(); }
    QString Parm(const char* code) {
        return mdlSystem::GetParmValue(QString::fromLatin1(code), QStringLiteral("none")).toString();
    }
};

TEST_P(SysSetTest, LoadsTheRunTimeValuesOnTheRememberedPage) {
    // The globals are changed after SetUp loaded them, so the dialog can only have these values
    // from the running program and not from what is stored.
    gDBPwd = QStringLiteral("hidden");
    gKeyEnter = 7;  // out of range: clamped, and the options after it still load
    gMoneyLen = 4;
    dlgSysSet dlg;
    // Load is a step of its own after the constructor and returns false when the user may not open
    // the dialog, so each test checks it before touching a control.
    ASSERT_TRUE(dlg.Load());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("系统选项"));
    EXPECT_EQ(dlg.CurrentKey(), QStringLiteral("01K"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblCaption"))->text(), QStringLiteral("进销存设置"));
    // 7 lies above the last choice, so the last one, 3, is selected.
    EXPECT_TRUE(Option(dlg, "optEnter_3")->isChecked());
    EXPECT_EQ(Edit(dlg, "txtMoneyDecimalLen")->text(), QStringLiteral("4"));
    EXPECT_EQ(Edit(dlg, "txtPwd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Edit(dlg, "txtFtpPwd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Edit(dlg, "txtSoftVerPwd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.findChild<QComboBox*>(QStringLiteral("cmbBarCodeMode"))->count(), 5);
    // Single workstation: the connection frame stays hidden until chosen.
    dlg.show();
    // isHidden() asks for the frame's own flag. isVisible() would also be false just because
    // another page is in front.
    EXPECT_TRUE(dlg.findChild<QWidget*>(QStringLiteral("fraConnect"))->isHidden());
    Option(dlg, "optVersion_1")->setChecked(true);
    EXPECT_FALSE(dlg.findChild<QWidget*>(QStringLiteral("fraConnect"))->isHidden());
    // The stock warning shows on two pages as one value.
    Box(dlg, "chkAutoCKTip_1")->setChecked(false);
    EXPECT_FALSE(Box(dlg, "chkAutoCKTip_0")->isChecked());
    // Group nodes keep the page; digits only in the decimal places.
    auto* tree = dlg.findChild<QTreeWidget*>(QStringLiteral("treeNavigate"));
    emit tree->itemClicked(tree->topLevelItem(1), 0);
    EXPECT_EQ(dlg.CurrentKey(), QStringLiteral("01K"));
    // The print page has no node in the edition the tests run under.
    EXPECT_EQ(tree->findItems(QStringLiteral("打印设置"), Qt::MatchRecursive).size(), 0);
    QLineEdit* decimals = Edit(dlg, "txtAmountDecimalLen");
    decimals->clear();
    // Typed key by key, since setText() does not ask a validator. The letter and the point are
    // refused, so "1a.2" leaves "12".
    QTest::keyClicks(decimals, QStringLiteral("1a.2"));
    EXPECT_EQ(decimals->text(), QStringLiteral("12"));
}

TEST_P(SysSetTest, ApplyWritesEveryKindOfOptionAndReadsThemBack) {
    // Starts from the single workstation, so the 1 found after Apply comes from the option chosen
    // in the dialog.
    gIniFile.WriteString(QStringLiteral("DBSet"), QStringLiteral("DBType"), QStringLiteral("0"));
    dlgSysSet dlg;
    ASSERT_TRUE(dlg.Load());
    ChangeEverything(dlg);
    Click(dlg, "cmdApply");
    EXPECT_EQ(Ini("DBSource"), QStringLiteral("db.shop.example"));
    // The password is not stored as typed, but decoding gives it back without its blanks.
    EXPECT_NE(Ini("DBPwd"), QStringLiteral("secret"));
    EXPECT_EQ(mdlString::DecodePwd(Ini("DBPwd")), QStringLiteral("secret"));
    EXPECT_EQ(Ini("DBType"), QStringLiteral("1"));
    EXPECT_EQ(gDBType, 1);  // the chosen version is read back by the same save
    EXPECT_EQ(Setting(QStringLiteral("KeyEnter")), QStringLiteral("3"));
    EXPECT_EQ(Setting(QStringLiteral("AutoCKTip")), QStringLiteral("0"));
    EXPECT_EQ(Setting(QStringLiteral("ShowRemind59")), QStringLiteral("1"));
    EXPECT_EQ(Setting(QStringLiteral("DftPriceType")), QStringLiteral("2"));
    EXPECT_EQ(Setting(QStringLiteral("SysKey")), QStringLiteral("04K"));
    EXPECT_EQ(Setting(QStringLiteral("grdFontSize")), QStringLiteral("14"));
    // The options of a page that the edition does not have are not written at all, not even with a
    // default.
    EXPECT_EQ(Setting(QStringLiteral("PrintAfter")), QStringLiteral("none"));  // no kitchen printing here
    EXPECT_EQ(Parm("NeedAudit"), QStringLiteral("0"));
    EXPECT_EQ(Parm("OnlyOperMe"), QStringLiteral("1"));
    // The emptied field. An empty number counts as 0 both in the store and in gMoneyLen.
    EXPECT_EQ(Parm("MoneyLen"), QStringLiteral("0"));
    EXPECT_EQ(Parm("ZDDays"), QStringLiteral("26"));
    EXPECT_EQ(Parm("GoodsPriceCalcType"), QStringLiteral("2"));
    EXPECT_EQ(Parm("StrBarCodeMode"), QStringLiteral("FFWWWWWEEEEEC"));
    EXPECT_EQ(Parm("FtpUser"), QStringLiteral("ftp"));
    EXPECT_EQ(Parm("ImgPath"), QStringLiteral("0"));
    // Apply also renews the run-time values, so the open program works with the new options
    // without a restart.
    EXPECT_EQ(gMoneyLen, 0);
    EXPECT_EQ(gAmountLen, 3);
    EXPECT_EQ(gKeyEnter, 3);
    EXPECT_EQ(gNeedAudit, 0);
    EXPECT_DOUBLE_EQ(gCess, 13);
    // The next opening without a key starts on the page shown last.
    dlgSysSet again;
    // ChangeEverything went to 04K before Apply, which saved it under SysKey; no Init is called
    // here, so that key decides.
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.CurrentKey(), QStringLiteral("04K"));
}

// A password whose connection test failed is not saved in place of the one
// that works; another one is.
TEST_P(SysSetTest, APasswordWhoseTestFailedIsNotSaved) {
    gIniFile.WriteString(QStringLiteral("DBSet"), QStringLiteral("DBPwd"), mdlString::EncodePwd(QStringLiteral("kept")));
    dlgSysSet dlg;
    ASSERT_TRUE(dlg.Load());
    Option(dlg, "optVersion_1")->setChecked(true);
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails
    // without any server being needed.
    Edit(dlg, "txtServer")->setText(QStringLiteral("127.0.0.1:1"));
    Edit(dlg, "txtPwd")->setText(QStringLiteral("tried"));
    {
        Ui::PromptScript prompts = StrictPrompts();
        // One answer for the failed connection and one for the notice on Apply. The number of
        // texts asked is checked below, so a further message would be noticed.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        Click(dlg, "cmdTest");
        Click(dlg, "cmdApply");
        ASSERT_EQ(prompts.AskedTexts().size(), 2u);
        // Only the start is compared, because the reason after the address comes from the system
        // and differs between machines.
        EXPECT_TRUE(prompts.AskedTexts()[0].startsWith(
            QStringLiteral("连接服务器错误，请确定PostgreSQL服务器是否开启以及网络连接是否正确!错误信息：无法连接服务器 127.0.0.1:1: ")))
            << prompts.AskedTexts()[0].toStdString();
        EXPECT_EQ(prompts.AskedTexts()[1], QStringLiteral("测试连接失败的密码没有保存！"));
    }
    EXPECT_EQ(mdlString::DecodePwd(Ini("DBPwd")), QStringLiteral("kept"));
    // This password was never tested, so no failure is held against it and Apply saves it without
    // a message.
    Edit(dlg, "txtPwd")->setText(QStringLiteral("other"));
    Click(dlg, "cmdApply");
    EXPECT_EQ(mdlString::DecodePwd(Ini("DBPwd")), QStringLiteral("other"));
}

TEST_P(SysSetTest, CancelKeepsEverythingButAPageKeyGivenToInit) {
    // The demo data decides this value, so it is read first and not assumed.
    const QString before = Parm("NeedAudit");
    dlgSysSet dlg;
    dlg.Init(QStringLiteral("07K"));
    ASSERT_TRUE(dlg.Load());
    EXPECT_EQ(dlg.CurrentKey(), QStringLiteral("07K"));
    ChangeEverything(dlg);
    Click(dlg, "cmdCancel");
    EXPECT_EQ(Parm("NeedAudit"), before);
    EXPECT_EQ(Parm("MoneyLen"), QStringLiteral("2"));
    EXPECT_EQ(Ini("DBSource"), QString());
    EXPECT_EQ(Setting(QStringLiteral("KeyEnter")), QStringLiteral("none"));
    // The key given to Init is stored although the dialog was cancelled, while 04K, the page shown
    // at the end, is not.
    EXPECT_EQ(Setting(QStringLiteral("SysKey")), QStringLiteral("07K"));
}

TEST_P(SysSetTest, ConsumptionListsComeFromTheShop) {
    // One value that the shop's list has and one that it lacks.
    gDftCK = QStringLiteral("门市库");
    gCurDept = QStringLiteral("不在列表的部门");
    dlgSysSet dlg;
    ASSERT_TRUE(dlg.Load());
    auto* ck = dlg.findChild<QComboBox*>(QStringLiteral("cmbCK"));
    EXPECT_GE(ck->findText(QStringLiteral("退货库")), 0);
    EXPECT_EQ(ck->currentText(), QStringLiteral("门市库"));
    // A stored text that the list lacks is still shown, and saved as it is.
    EXPECT_EQ(dlg.findChild<QComboBox*>(QStringLiteral("cmbDept"))->currentText(), QStringLiteral("不在列表的部门"));
    EXPECT_EQ(dlg.findChild<QComboBox*>(QStringLiteral("cmbDftPriceType"))->itemText(3), QStringLiteral("最近客户售价"));
    // The blanks make this text different from every entry, so it counts as typed text. It is
    // trimmed on saving and ends as 退货库.
    ck->setCurrentText(QStringLiteral(" 退货库 "));
    Click(dlg, "cmdApply");
    EXPECT_EQ(gDftCK, QStringLiteral("退货库"));
    EXPECT_EQ(gCurDept, QStringLiteral("不在列表的部门"));
}

TEST_P(SysSetTest, FolderPickedIsStoredAtOnceEvenOnCancel) {
    const QString folder = Bin() + QStringLiteral("/reports");
    QDir().mkpath(folder);
    // Answers the folder question in advance; it is asked only when the cell's button is clicked
    // below.
    prompts.ThenText(folder);
    dlgSysSet dlg;
    ASSERT_TRUE(dlg.Load());
    auto* grid = dlg.findChild<Flex::FlexGrid*>(QStringLiteral("grdFilePath"));
    ASSERT_EQ(grid->Rows(), 8);
    EXPECT_EQ(grid->TextMatrix(4, 1), QStringLiteral("报表文件"));
    // The grid hands this flag to its listeners by reference, and the dialog sets it to refuse
    // typing in the name column.
    bool cancel = false;
    emit grid->BeforeEdit(4, 1, cancel);
    EXPECT_TRUE(cancel);  // only the folders take typing
    // Stands for a click on the button in the folder cell of the same row.
    emit grid->CellButtonClick(4, 2);
    EXPECT_EQ(grid->TextMatrix(4, 2), folder);
    Click(dlg, "cmdCancel");
    // Saved when it was picked, so the Cancel after it no longer matters.
    EXPECT_EQ(Setting(QStringLiteral("DftPathRpt")), folder);
}

TEST_P(SysSetTest, ColourPageEditsTheTypeColours) {
    // The default background for the reset further down. No ForeColor is given, so that one falls
    // back to 0.
    gIniFile.WriteString(QStringLiteral("Color"), QStringLiteral("BackColor"), QStringLiteral("255"));
    // The table is made here with a single type in it, and gTableColor and gColorObjID below point
    // the colour page to it.
    shop.Link().ExecuteSql(QStringLiteral("Create Table TypeColor (ID Long, ObjID Long, Name1 Text(50), Name Text(50), "
                                          "RowOutlineLevel Long, OrderNo Long, ForeColor Long Default 0, BackColor Long Default 0)"));
    shop.Link().ExecuteSql(QStringLiteral("Insert Into TypeColor (ID, ObjID, Name1, Name, RowOutlineLevel, OrderNo) "
                                          "Values (1, 8, '单据', '进货单', 0, 1)"));
    gTableColor = QStringLiteral("TypeColor");
    gColorObjID = 8;
    // Called after both globals are set, and again at the end after they are cleared, so that no
    // colours read for the other table stay in use.
    mdlColor::ResetColorTable();
    // Reads the row in the database itself, so a check sees what was saved and not what the grid
    // shows.
    const auto stored = [this](const char* column) {
        return gDbAdo->Scalar(QStringLiteral("Select %1 From TypeColor Where ID=1").arg(QString::fromLatin1(column))).toInt();
    };
    {
        dlgSysSet dlg;
        ASSERT_TRUE(dlg.Load());
        auto* grid = dlg.findChild<Flex::FlexGrid*>(QStringLiteral("grdColor"));
        // The heading and the one type inserted above.
        ASSERT_EQ(grid->Rows(), 2);
        // The answers are used up in the order given: blue for the text colour, green for the
        // background, then a cancelled dialog.
        TestModals modals;
        modals.On<QColorDialog>([](QColorDialog& d) {
            d.setCurrentColor(QColor(0, 0, 255));
            d.accept();
        });
        modals.On<QColorDialog>([](QColorDialog& d) {
            d.setCurrentColor(QColor(0, 255, 0));
            d.accept();
        });
        modals.Cancel(QStringLiteral("QColorDialog"));
        emit grid->CellButtonClick(1, grid->ColIndex(QStringLiteral("ForeColor")));
        Click(dlg, "cmdSetBackColor");
        Click(dlg, "cmdSetBackColor");  // cancelled: the green stays
        // The picked background already counts before Apply; the database and the setting follow
        // with it.
        EXPECT_EQ(mdlColor::BackColor(9), 0x00FF00);
        Click(dlg, "cmdApply");
        // Colours are numbers with blue in the highest byte and red in the lowest. Blue, QColor(0,
        // 0, 255), is therefore stored as 0xFF0000, and the 255 used as default is red.
        EXPECT_EQ(stored("ForeColor"), 0xFF0000);
        EXPECT_EQ(Setting(QStringLiteral("ObjBackColor9")), QString::number(0x00FF00));
        // The defaults of "SysInfo.ini" replace the picked colours on saving.
        Click(dlg, "cmdResetColor");
        Click(dlg, "cmdApply");
        // The reset alone is not enough, the second Apply writes it: the blue 0xFF0000 becomes 0
        // and the background 255.
        EXPECT_EQ(stored("ForeColor"), 0);
        EXPECT_EQ(stored("BackColor"), 255);
    }
    // The next opening in the same run shows the saved colours.
    dlgSysSet again;
    ASSERT_TRUE(again.Load());
    auto* grid = again.findChild<Flex::FlexGrid*>(QStringLiteral("grdColor"));
    EXPECT_EQ(mdlColor::NumberOf(grid->Cell(Flex::CellProp::BackColor, 1, 4)), 255);
    // These globals belong to the whole test program, so they are put back for the tests that
    // follow.
    gColorObjID = 0;
    gTableColor.clear();
    mdlColor::ResetColorTable();
}

TEST_P(SysSetTest, PrintPageOnlyUnderTheKitchenEditions) {
    // The edition and the two printer names are kept and put back below, as later tests expect the
    // usual edition.
    const int edition = gSoftID;
    gSoftID = 22;
    gPrintAfter = 1;
    // Replaces the machine's printers for this test with two, the first being the current one, so
    // the result does not depend on where it runs.
    const Os::Printers::PrintersScope installed({"前台 打印机", "厨房"}, "前台 打印机");
    const QString frontDesk = gPrinterDftNamePre, kitchen = gPrinterDftNameAfter;
    // One printer without a stored name and one whose stored name is not installed: the two cases
    // the boxes must tell apart.
    gPrinterDftNamePre.clear();
    gPrinterDftNameAfter = QStringLiteral("旧厨房");
    {
        dlgSysSet dlg;
        dlg.Init(QStringLiteral("08K"));
        ASSERT_TRUE(dlg.Load());
        dlg.show();
        EXPECT_EQ(dlg.CurrentKey(), QStringLiteral("08K"));
        EXPECT_TRUE(dlg.findChild<QWidget*>(QStringLiteral("fraPrintByType"))->isHidden());
        // The choice by goods category is offered only while this box is off. It starts on because
        // gPrintAfter is 1.
        Box(dlg, "chkPrintAfter")->setChecked(false);
        EXPECT_FALSE(dlg.findChild<QWidget*>(QStringLiteral("fraPrintByType"))->isHidden());
        Box(dlg, "chkPrintByType")->setChecked(true);
        auto* grid = dlg.findChild<Flex::FlexGrid*>(QStringLiteral("grdPrint"));
        ASSERT_EQ(grid->Rows(), 10);  // the nine goods categories
        auto* front = dlg.findChild<QComboBox*>(QStringLiteral("cmbPrint_0"));
        auto* after = dlg.findChild<QComboBox*>(QStringLiteral("cmbPrint_1"));
        // The two installed printers only; no empty entry is added for the missing name.
        EXPECT_EQ(front->count(), 2);
        EXPECT_EQ(front->currentText(), QStringLiteral("前台 打印机")) << "no stored printer: the current one";
        EXPECT_EQ(after->currentText(), QStringLiteral("旧厨房")) << "a stored printer not installed stays";
        EXPECT_EQ(grid->ColComboList(grid->ColIndex(QStringLiteral("DftPrint"))), QStringLiteral("前台 打印机|厨房||"));
        EXPECT_EQ(grid->TextMatrix(1, grid->ColIndex(QStringLiteral("DftPrint"))), QStringLiteral("前台 打印机"))
            << "a category without a printer of its own shows the current one";
        // Starts below the heading. If the code is not found, the loop stops at Rows() and the
        // assertion after it reports that.
        int row = 1;
        while (row < grid->Rows() && grid->TextMatrix(row, grid->ColIndex(QStringLiteral("Code"))) != QStringLiteral("0101")) ++row;
        ASSERT_LT(row, grid->Rows());
        EXPECT_EQ(grid->TextMatrix(row, grid->ColIndex(QStringLiteral("Name"))), QStringLiteral("文学"));
        // A printer name with a quote reaches the table as it stands.
        grid->SetTextMatrix(row, grid->ColIndex(QStringLiteral("DftPrint")), QStringLiteral("Kitchen's"));
        Click(dlg, "cmdApply");
    }
    EXPECT_EQ(Setting(QStringLiteral("PrintAfter")), QStringLiteral("0"));
    EXPECT_EQ(Setting(QStringLiteral("PrintByType")), QStringLiteral("1"));
    // Asked from the database, where the name must arrive with its quote intact and on the row of
    // this category only by its code.
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select DftPrint From Pub_CJGroup Where Code='0101'")).toString(),
              QStringLiteral("Kitchen's"));
    gSoftID = edition;
    gPrinterDftNamePre = frontDesk;
    gPrinterDftNameAfter = kitchen;
    // The dialog before was saved on 08K. Without the print page that remembered key leads
    // nowhere, so the first page opens.
    dlgSysSet other;
    ASSERT_TRUE(other.Load());
    EXPECT_EQ(other.CurrentKey(), QStringLiteral("01K"));  // "08K" names no node here
}

// The till's receipt printer is chosen from the machine's printers on the
// 进销存设置 page, in every edition; the first entry is the default printer.
TEST_P(SysSetTest, TheTillsReceiptPrinterIsChosenFromThePrinters) {
    const Os::Printers::PrintersScope installed({"收银台 POS-58", "办公室"}, "办公室");
    // An empty text means no choice was made yet.
    mdlReg::SaveRegSetting(QStringLiteral("PosPrinter"), QString());
    {
        dlgSysSet dlg;
        ASSERT_TRUE(dlg.Load());
        Page(dlg, QStringLiteral("01K"));
        auto* box = dlg.findChild<QComboBox*>(QStringLiteral("cmbPosPrinter"));
        ASSERT_TRUE(box);
        // The entry for the default printer and the two machine printers after it.
        EXPECT_EQ(box->count(), 3);
        EXPECT_EQ(box->currentIndex(), 0) << "nothing stored: the default printer";
        box->setCurrentIndex(box->findText(QStringLiteral("收银台 POS-58")));
        Click(dlg, "cmdApply");
    }
    EXPECT_EQ(Setting(QStringLiteral("PosPrinter")), QStringLiteral("收银台 POS-58"));
    {
        dlgSysSet dlg;
        ASSERT_TRUE(dlg.Load());
        auto* box = dlg.findChild<QComboBox*>(QStringLiteral("cmbPosPrinter"));
        EXPECT_EQ(box->currentText(), QStringLiteral("收银台 POS-58"));
        // Entry 0 is saved as an empty text and not as 办公室, the name of the present default
        // printer.
        box->setCurrentIndex(0);
        Click(dlg, "cmdApply");
    }
    EXPECT_EQ(Setting(QStringLiteral("PosPrinter")), QString());
}

TEST_P(SysSetTest, OnlyAdministratorsSeeIt) {
    // Load tests the right of 1249 itself. With it denied, one message is shown and answered, and
    // the dialog is not loaded.
    DenyRight(1249);
    prompts.Then(Ui::Reply::Button(Ui::Answer::Ok));
    dlgSysSet dlg;
    EXPECT_FALSE(dlg.Load());
}

TEST_P(SysSetTest, PictureOfEveryPage) {
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    const int edition = gSoftID;
    gSoftID = 22;  // the print page too
    dlgSysSet dlg;
    ASSERT_TRUE(dlg.Load());
    dlg.show();
    // The 08K page is in the tree only because of the edition set above.
    for (const char* key : {"01K", "04K", "02K", "03K", "05K", "07K", "08K"}) {
        Page(dlg, QString::fromLatin1(key));
        // Page does nothing for a key without a node, so without this check the picture of the
        // page before would be saved under the wrong name.
        ASSERT_EQ(dlg.CurrentKey(), QString::fromLatin1(key));
        QCoreApplication::processEvents();
        const QImage shot = dlg.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        // The engine is part of the file name, so the run on one engine does not overwrite the
        // pictures of another.
        EXPECT_TRUE(shot.save(
            folder + QStringLiteral("/dlgSysSet-%1-%2.png").arg(QString::fromLatin1(key), TestDb::EngineName(GetParam()))));
    }
    gSoftID = edition;
}

// The tests above are only patterns until they are instantiated; this line makes them run for the
// engines.
OSTREL_ON_EVERY_ENGINE(SysSetTest);

}  // namespace
