// The system options dialog on the demo book shop: what it loads, what
// Apply writes and Cancel keeps, the administrator rule and its pictures.
#include "../shell/ShellTestFolder.h"
#include "DenyRight.h"
#include "core/clsIniFile.h"
#include "core/mdlParmSet.h"
#include "core/mdlString.h"
#include "core/mdlSysSetting.h"
#include "settings/dlgSysSet.h"
#include "support/TestDb.h"
#include "users/UserGlobals.h"

#include <QButtonGroup>
#include <QCheckBox>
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

class SysSetTest : public ShellTestFolder, public testing::WithParamInterface<int> {
protected:
    TestDb::FreshDb shop{GetParam()};

    void SetUp() override {
        ShellTestFolder::SetUp();
        ASSERT_TRUE(TestDb::LoadData(shop.Link(), QStringLiteral("tmpqz")));
        ASSERT_TRUE(TestDb::LoadData(shop.Link(), QStringLiteral("demo")));
        gIniFile.SpecifyIni(Bin() + QStringLiteral("/SysInfo.ini"), true);
        gDbAdo = shop.Connect();
        gUserName = QStringLiteral("Admin");
        gPermDict = PermDictionary();
        mdlSystem::LoadSysSetting();
        mdlSystem::LoadParmSet();
    }
    void TearDown() override {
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
        Edit(dlg, "txtMoneyDecimalLen")->setText(QString());
        Edit(dlg, "txtAmountDecimalLen")->setText(QStringLiteral("3"));
        Edit(dlg, "txtZDDays")->setText(QStringLiteral("26天"));
        Edit(dlg, "txtCess")->setText(QStringLiteral("13"));
        Edit(dlg, "txtServer")->setText(QStringLiteral(" db.shop.example "));
        Edit(dlg, "txtPwd")->setText(QStringLiteral(" secret "));
        Edit(dlg, "txtFtpUser")->setText(QStringLiteral("ftp"));
        Option(dlg, "optGoodsPriceCalcType_2")->setChecked(true);
        Option(dlg, "optEnter_3")->setChecked(true);
        Option(dlg, "optVersion_1")->setChecked(true);
        dlg.findChild<QComboBox*>(QStringLiteral("cmbDftPriceType"))->setCurrentIndex(2);
        dlg.findChild<QComboBox*>(QStringLiteral("cmbBarCodeMode"))->setCurrentText(QStringLiteral("FFWWWWWEEEEEC"));
        Page(dlg, QStringLiteral("04K"));
    }
    QString Ini(const char* key) { return gIniFile.ReadString(QStringLiteral("DBSet"), QString::fromLatin1(key)); }
    QString Setting(const QString& name) { return mdlReg::GetRegSetting(name, QStringLiteral("none")).toString(); }
    QString Parm(const char* code) {
        return mdlSystem::GetParmValue(QString::fromLatin1(code), QStringLiteral("none")).toString();
    }
};

TEST_P(SysSetTest, LoadsTheRunTimeValuesOnTheRememberedPage) {
    gDBPwd = QStringLiteral("hidden");
    gKeyEnter = 7;  // out of range: clamped, and the options after it still load
    gMoneyLen = 4;
    dlgSysSet dlg;
    ASSERT_TRUE(dlg.Load());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("系统选项"));
    EXPECT_EQ(dlg.CurrentKey(), QStringLiteral("01K"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblCaption"))->text(), QStringLiteral("进销存设置"));
    EXPECT_TRUE(Option(dlg, "optEnter_3")->isChecked());
    EXPECT_EQ(Edit(dlg, "txtMoneyDecimalLen")->text(), QStringLiteral("4"));
    EXPECT_EQ(Edit(dlg, "txtPwd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Edit(dlg, "txtFtpPwd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Edit(dlg, "txtSoftVerPwd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.findChild<QComboBox*>(QStringLiteral("cmbBarCodeMode"))->count(), 5);
    // Single workstation: the connection frame stays hidden until chosen.
    dlg.show();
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
    EXPECT_EQ(tree->findItems(QStringLiteral("打印设置"), Qt::MatchRecursive).size(), 0);
    QLineEdit* decimals = Edit(dlg, "txtAmountDecimalLen");
    decimals->clear();
    QTest::keyClicks(decimals, QStringLiteral("1a.2"));
    EXPECT_EQ(decimals->text(), QStringLiteral("12"));
}

TEST_P(SysSetTest, ApplyWritesEveryKindOfOptionAndReadsThemBack) {
    gIniFile.WriteString(QStringLiteral("DBSet"), QStringLiteral("DBType"), QStringLiteral("0"));
    dlgSysSet dlg;
    ASSERT_TRUE(dlg.Load());
    ChangeEverything(dlg);
    Click(dlg, "cmdApply");
    EXPECT_EQ(Ini("DBSource"), QStringLiteral("db.shop.example"));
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
    EXPECT_EQ(Parm("NeedAudit"), QStringLiteral("0"));
    EXPECT_EQ(Parm("OnlyOperMe"), QStringLiteral("1"));
    EXPECT_EQ(Parm("MoneyLen"), QStringLiteral("0"));
    EXPECT_EQ(Parm("ZDDays"), QStringLiteral("26"));
    EXPECT_EQ(Parm("GoodsPriceCalcType"), QStringLiteral("2"));
    EXPECT_EQ(Parm("StrBarCodeMode"), QStringLiteral("FFWWWWWEEEEEC"));
    EXPECT_EQ(Parm("FtpUser"), QStringLiteral("ftp"));
    EXPECT_EQ(Parm("ImgPath"), QStringLiteral("0"));
    EXPECT_EQ(gMoneyLen, 0);
    EXPECT_EQ(gAmountLen, 3);
    EXPECT_EQ(gKeyEnter, 3);
    EXPECT_EQ(gNeedAudit, 0);
    EXPECT_DOUBLE_EQ(gCess, 13);
    // The next opening without a key starts on the page shown last.
    dlgSysSet again;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.CurrentKey(), QStringLiteral("04K"));
}

TEST_P(SysSetTest, CancelKeepsEverythingButAPageKeyGivenToInit) {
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
    EXPECT_EQ(Setting(QStringLiteral("SysKey")), QStringLiteral("07K"));
}

TEST_P(SysSetTest, OnlyAdministratorsSeeIt) {
    DenyRight(1249);
    prompts.Then(Ui::Reply::Button(Ui::Answer::Ok));
    dlgSysSet dlg;
    EXPECT_FALSE(dlg.Load());
}

TEST_P(SysSetTest, PictureOfEveryPage) {
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    dlgSysSet dlg;
    ASSERT_TRUE(dlg.Load());
    dlg.show();
    for (const char* key : {"01K", "04K", "02K", "03K", "05K", "07K"}) {
        Page(dlg, QString::fromLatin1(key));
        ASSERT_EQ(dlg.CurrentKey(), QString::fromLatin1(key));
        QCoreApplication::processEvents();
        const QImage shot = dlg.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(
            folder + QStringLiteral("/dlgSysSet-%1-%2.png").arg(QString::fromLatin1(key), TestDb::EngineName(GetParam()))));
    }
}

OSTREL_ON_EVERY_ENGINE(SysSetTest);

}  // namespace
