/*
 * Covers dlgInput, one dialog that serves many questions: Init takes a mode, a message and a table
 * name and from them sets the title, the prompt and which of five input controls show. The caller
 * fills the field list after Init, RegLoadCmbField then restores the last choice, and OK stores
 * the new one under the grid type. Other lists are filled by Init from the shop and system
 * databases. The tests call Init repeatedly on the same dialog, so they also show what must not
 * carry over from one mode to the next.
 */
#include "DialogsFixture.h"

#include "dialogs/dlgInput.h"
#include "lookups/TypeLists.h"
#include "support/TestModals.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class InputTest : public DemoShopTest {
protected:
    dlgInput dlg;

    // A drop-down list of the account set with its entries in order.
    void List(int id, const QString& code, const QStringList& names) {
        // The id also serves as order number and the code as name, since arg fills each repeat of
        // a place marker with the same value.
        Exec(shop, QStringLiteral("Insert Into Pub_TypeList (ID, Code, Name, GridType, DataField, tblName, NotDropDown, OrderNo) "
                                  "Values (%1, '%2', '%2', 0, '', '', 0, %1)").arg(id).arg(code));
        // Detail ids start at a hundred times the list id, so list 90 uses 9000, 9001 and so on,
        // and lists of up to 100 names cannot collide.
        for (int i = 0; i < names.size(); ++i)
            Exec(shop, QStringLiteral("Insert Into Pub_TypeDetail (ID, ObjID, Code, Name, Data, OrderNo) Values (%1, %2, '', '%3', '', %4)")
                           .arg(id * 100 + i).arg(id).arg(names[i]).arg(i));
        // SetUp loaded the lists before these rows existed, so they must be loaded again for the
        // dialog to find them.
        mdlSystem::InitSysComboList(*gDbAdo);
    }
    QStringList Items(QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    QStringList Ticked() {
        QStringList ticked;
        for (int i = 0; i < dlg.lstBox->count(); ++i)
            if (dlg.lstBox->item(i)->checkState() == Qt::Checked) ticked << dlg.lstBox->item(i)->text();
        return ticked;
    }
    // Which of field list, value list, text box, long text and tick list show.
    QString Shown() {
        // isVisibleTo tells whether a control would show if the dialog did, so the result holds
        // before the dialog is opened. Field list and value list alone give "11000".
        QString shown;
        // The casts give the braced list a single element type, without which it would not
        // compile.
        for (QWidget* w : {static_cast<QWidget*>(dlg.cmbField), static_cast<QWidget*>(dlg.cmbEdit),
                           static_cast<QWidget*>(dlg.txtEdit), static_cast<QWidget*>(dlg.txtEditMul),
                           static_cast<QWidget*>(dlg.lstBox)})
            shown += w->isVisibleTo(&dlg) ? u'1' : u'0';
        return shown;
    }
};

TEST_P(InputTest, EveryModeOpensWithItsTitlePromptAndControls) {
    struct Case {
        int mode;
        const char* title;
        // Null leaves the prompt unchecked, as for modes 19 and 20.
        const char* prompt;
        const char* shown;  // field list, value list, text box, long text, tick list
    };
    // Where "msg" is expected, the mode shows the message passed to Init. Modes 25 and -1 must
    // look like mode 1, which fixes what happens to numbers outside 0 to 24.
    const Case cases[] = {
        {0, "输入框", "请输入相应的信息", "01100"},
        {1, "输入框", "请选择相应字段", "11100"},
        {2, "请输入密码", "msg", "00100"},
        {3, "输入框", "请选择对应的字段信息进行批量修改", "11000"},
        {4, "请选择计费方法", "请选择计费方法", "01000"},
        {5, "请输入数量", "请选择消费数量", "00100"},
        {6, "设置当班时间段", "请输入班次时间段 类似 02:00:00 这样！当班时间会自动 从当天的 02:00:00 到 第二天的  01:59:59", "00100"},
        {7, "msg", "msg", "00001"},
        {8, "输入框", "请选择相应字段", "11100"},
        {9, "输入框", "请选择要导出的字段,在下面输入每行的列数", "10100"},
        {10, "删除单据", "请选择用户，并在下面输入密码！需要有管理员权限才能删除单据！", "10100"},
        {11, "赠单消费", "请选择用户，并在下面输入密码！需要有管理员权限才能赠单！", "10100"},
        {12, "输入框", "请选择字体", "11000"},
        {13, "输入框", "请输入数据", "00100"},
        {14, "隐藏下拉订单列表", "选择不想显示的订单形式", "00001"},
        {15, "设置校验字段", "请设置需要校验的字段", "00001"},
        {16, "请输入评审意见", "请输入评审意见", "01000"},
        {17, "请选择供应商", "请选择供应商", "01000"},
        {18, "请选择领料人", "请选择领料人", "01000"},
        {19, "设置保密字段", nullptr, "00001"},
        {20, "设置严管字段", nullptr, "00001"},
        {21, "请选择审核流程", "请选择审核流程", "01000"},
        {22, "请选择权限模板", "请选择权限模板", "01000"},
        {23, "请选择仓库", "请选择仓库", "01000"},
        {24, "设置用户自定义字符串值", "请输入用户自定义字符串值", "00010"},
        {25, "输入框", "请选择相应字段", "11100"},
        {-1, "输入框", "请选择相应字段", "11100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        dlg.Init(c.mode, QStringLiteral("msg"));
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.title));
        if (c.prompt) EXPECT_EQ(dlg.lblInput->text(), QString::fromUtf8(c.prompt));
        EXPECT_EQ(Shown(), QString::fromLatin1(c.shown));
        ExpectDrawn(dlg);
        // Hidden again so that each mode is set up on a closed dialog, as a caller would do it.
        dlg.hide();
    }
    // The tall tick list, and the password modes mask what is typed.
    dlg.Init(15, QString());
    EXPECT_EQ(dlg.height(), 9000 / 15);
    dlg.Init(2, QStringLiteral("卡号 001"));
    EXPECT_EQ(dlg.txtEdit->echoMode(), QLineEdit::Password);
    dlg.Init(13, QStringLiteral("12"));
    EXPECT_EQ(dlg.txtEdit->echoMode(), QLineEdit::Normal);  // nothing of the earlier mode carries over
    // Mode 13 puts the message into the box and selects all of it, so that typing replaces the old
    // value.
    EXPECT_EQ(dlg.txtEdit->text(), "12");
    EXPECT_EQ(dlg.txtEdit->selectedText(), "12");
}

TEST_P(InputTest, TheFieldChoiceIsRememberedPerGridTypeAndANonNumberGivesZero) {
    // Stands in for the caller. The entries must come first, because a remembered index has
    // nothing to select in an empty list.
    const auto fill = [this] {
        dlg.cmbField->addItems({"Code|代码", "Name|项目", "GroupID|分组"});
        dlg.RegLoadCmbField();
    };
    // Mode 3 reads the grid type from the message; this one is no number, so the type is 0 and the
    // choice is stored under the key ending in 0.
    dlg.Init(3, QStringLiteral("批量"), QStringLiteral("Pub_CusGroup"));
    EXPECT_EQ(dlg.GridType(), 0);
    fill();
    EXPECT_EQ(dlg.cmbField->currentIndex(), 0);
    dlg.cmbField->setCurrentIndex(2);  // GroupID with the group table: the groups
    // Only the first two groups are compared. The entry data holds the id of the group, so 学校 at
    // index 1 carries 2.
    EXPECT_EQ(Items(dlg.cmbEdit).mid(0, 2), QStringList({"零售客户", "学校"}));
    EXPECT_EQ(dlg.cmbEdit->itemData(1).toInt(), 2);
    dlg.cmdOK->click();
    EXPECT_EQ(dlg.mRet, 1);
    EXPECT_EQ(dlg.FieldKey(), "GroupID");
    // The fallback 9 differs from the expected 2, so a value that was never written would be
    // noticed.
    EXPECT_EQ(mdlReg::GetRegSetting("dlgInputcmbField0", 9).toInt(), 2);

    dlg.Init(3, QStringLiteral("529"));
    EXPECT_EQ(dlg.GridType(), 529);
    fill();
    EXPECT_EQ(dlg.cmbField->currentIndex(), 0);  // 529 keeps a choice of its own
    // "x" is again no number, so the type falls back to 0 and index 2, stored by the first OK,
    // returns.
    dlg.Init(3, QStringLiteral("x"));
    fill();
    EXPECT_EQ(dlg.cmbField->currentIndex(), 2);

    // Without a group table GroupID gives nothing; "groupid" is a field list name.
    dlg.Init(3, QStringLiteral("0"));
    fill();
    // The restored index 2 selects GroupID again, but this Init was given no table name.
    EXPECT_EQ(dlg.cmbEdit->count(), 0);
    List(90, "groupid", {"甲", "乙"});
    // The group table is passed, yet the lower-case key brings the entries of the list: upper and
    // lower case decide between the two sources.
    dlg.Init(1, {}, QStringLiteral("Pub_CusGroup"));
    dlg.cmbField->addItems({"groupid|分组"});
    dlg.cmbField->setCurrentIndex(0);
    EXPECT_EQ(Items(dlg.cmbEdit), QStringList({"甲", "乙"}));
    // Mode 8 never fills the value list.
    dlg.Init(8);
    dlg.cmbField->addItems({"groupid|分组"});
    dlg.cmbField->setCurrentIndex(0);
    // The list "groupid" still exists here, so the empty box is due to the mode.
    EXPECT_EQ(dlg.cmbEdit->count(), 0);
}

TEST_P(InputTest, OkWritesNoChoiceForAnEmptyListAndMinusOneForATypedText) {
    dlg.Init(1);
    dlg.cmdOK->click();
    // OK on an empty field list must not write, so the fallback "none" comes back.
    EXPECT_EQ(mdlReg::GetRegSetting("dlgInputcmbField0", "none").toString(), "none");
    dlg.Init(1);
    dlg.cmbField->addItems({"Code|代码", "Name|项目"});
    dlg.cmbField->setEditText(QStringLiteral("手写"));
    dlg.cmdOK->click();
    // The typed text matches no entry and is stored as -1; the fallback 9 would mean that nothing
    // was written.
    EXPECT_EQ(mdlReg::GetRegSetting("dlgInputcmbField0", 9).toInt(), -1);

    TestModals modals;
    modals.On<dlgInput>([](dlgInput& d) { d.cmdCancel->click(); });
    dlg.Init(2, QStringLiteral("输入正确的密码才能从储值卡扣除！"));
    Ui::ExecModal(dlg);
    EXPECT_EQ(dlg.mRet, 2);
    // A new handler for the same dialog type gives the second run its own answer.
    modals.On<dlgInput>([](dlgInput& d) {
        d.txtEdit->setText(QStringLiteral("s3cret"));
        d.cmdOK->click();
    });
    dlg.Init(2, QStringLiteral("输入正确的密码才能从储值卡扣除！"));
    Ui::ExecModal(dlg);
    EXPECT_EQ(dlg.mRet, 1);
    EXPECT_EQ(dlg.txtEdit->text(), "s3cret");
}

TEST_P(InputTest, TickListsTickTheListedKeysOnlyAndTheHiddenBillKinds) {
    // Order number 6 puts this field sixth, at index 5, behind those already held for type 529.
    // Key is bracketed because it is a reserved word in SQL.
    Exec(sys, "Insert Into GridDisp (GridType, [Key], Caption, OrderNo, SQLFlag) Values (529, 'CodeEx', '辅码', 6, 0)");
    dlg.SetGridType(529);
    // In mode 15 the message is the list of keys to tick, each closed by a bar. Keys are compared
    // whole: Code is ticked, but CodeEx, which begins with it, is not.
    dlg.Init(15, QStringLiteral("Code|Name|"));
    EXPECT_EQ(Ticked(), QStringList({"Code|代码", "Name|项目"}));
    EXPECT_EQ(dlg.TickedKeys(), "Code|Name|");
    dlg.Init(19, QString());
    EXPECT_EQ(Ticked(), QStringList());
    EXPECT_EQ(dlg.lstBox->item(5)->text(), "CodeEx|辅码");  // in OrderNo order
    dlg.lstBox->item(5)->setCheckState(Qt::Checked);
    EXPECT_EQ(dlg.TickedKeys(), "CodeEx|");

    Exec(sys, "Delete From OrderList");  // only these bill kinds, not the shipped ones
    Exec(sys, "Insert Into OrderList (ID, Name, SoftID, IsHide) Values (7, '退货单', 2, 0)");
    Exec(sys, "Insert Into OrderList (ID, Name, SoftID, IsHide) Values (9, '订货单', 1, 1)");
    Exec(sys, "Insert Into OrderList (ID, Name, SoftID, IsHide) Values (3, '销售单', 2, 2)");
    dlg.Init(14);
    ASSERT_EQ(dlg.lstBox->count(), 3);
    // The rows went in as 7, 9, 3 and come out as 9, 3, 7, so SoftID ranks before ID.
    EXPECT_EQ(dlg.lstBox->item(0)->text(), "订货单");
    EXPECT_EQ(dlg.lstBox->item(1)->data(Qt::UserRole).toInt(), 3);
    // IsHide values 1 and 2 both tick the entry; only 0 leaves it clear.
    EXPECT_EQ(Ticked(), QStringList({"订货单", "销售单"}));
}

TEST_P(InputTest, QueryListsCarryTheRowIdsAndQuoteTheUserName) {
    // UserListPerm holds names between commas, with one at each end as well. The doubled quote is
    // SQL for a single one, so the stored name is O'Neil.
    Exec(shop, "Insert Into OA_FlowList (ID, Name, DBID, UserListPerm, StepS) Values (1, '主管审核', 12, ',O''Neil,李四,', 2)");
    Exec(shop, "Insert Into OA_FlowList (ID, Name, DBID, UserListPerm, StepS) Values (2, '公开流程', 12, ',[所有人],', 1)");
    // Where brackets in a Like pattern form a set, [所有人] would match its single characters, and
    // the 人 in this list could let the flow through.
    Exec(shop, "Insert Into OA_FlowList (ID, Name, DBID, UserListPerm, StepS) Values (5, '人事流程', 12, ',人事,', 1)");  // no set of characters
    Exec(shop, "Insert Into OA_FlowList (ID, Name, DBID, UserListPerm, StepS) Values (3, '别的单据', 13, ',O''Neil,', 1)");
    Exec(shop, "Insert Into OA_FlowList (ID, Name, DBID, UserListPerm, StepS) Values (4, '他人流程', 12, ',王五,', 3)");
    gUserName = QStringLiteral("O'Neil");
    dlg.SetGridType(12);
    dlg.Init(21);
    // Flow 3 belongs to type 13 and flow 4 lists someone else, so two remain. The entry data is
    // the flow's ID, which is 1 for the second entry.
    EXPECT_EQ(Items(dlg.cmbEdit), QStringList({"公开流程", "主管审核"}));
    EXPECT_EQ(dlg.cmbEdit->itemData(1).toInt(), 1);
    // A part of a listed name is no name of the list.
    for (const char* part : {"李", "Neil", "O'Ne"}) {
        gUserName = QString::fromUtf8(part);
        dlg.Init(21);
        EXPECT_EQ(Items(dlg.cmbEdit), QStringList({"公开流程"})) << part;
    }
    gUserName = QStringLiteral("O'Neil");

    Exec(shop, "Insert Into Sys_Users (ID, Name, ParentID, IsTemp, OrderNo) Values (801, '模板甲', 1, 1, 1)");
    dlg.Init(22);
    EXPECT_EQ(Items(dlg.cmbEdit), QStringList({"模板甲"}));
    EXPECT_EQ(dlg.cmbEdit->itemData(0).toInt(), 801);
    // In mode 10 the message names the user to preselect in the field list.
    dlg.Init(10, QStringLiteral("张三"));
    EXPECT_EQ(dlg.cmbField->currentText(), "张三");
    EXPECT_GT(dlg.cmbField->count(), 0);
}

TEST_P(InputTest, ReviewOpinionsChooseTheFirstOrTheMessage) {
    // The shipped words of the list "AuthCont".
    dlg.Init(16, QString());
    EXPECT_EQ(Items(dlg.cmbEdit), QStringList({"同意", "通过", "未通过", "不同意"}));
    EXPECT_EQ(dlg.cmbEdit->currentText(), "同意");
    dlg.Init(16, QStringLiteral("未通过"));
    // 未通过 contains 通过, the entry at index 1, so index 2 shows that the whole text is compared.
    EXPECT_EQ(dlg.cmbEdit->currentIndex(), 2);
    dlg.Init(24, QStringLiteral("第一行\n第二行"));
    EXPECT_EQ(dlg.txtEditMul->toPlainText(), "第一行\n第二行");
}

TEST_P(InputTest, EachModeReopensWhereItWasAndTickListsKeepTheirHeight) {
    dlg.Init(2, QStringLiteral("密码"));
    dlg.show();
    dlg.setGeometry(40, 50, 420, 210);
    dlg.cmdCancel->click();
    // Another mode opens in between: a placement shared by all modes would give it the 420 by 210
    // of mode 2.
    dlg.Init(5, QStringLiteral("1"));
    dlg.show();
    const QRect other = dlg.geometry();
    dlg.cmdCancel->click();
    dlg.Init(2, QStringLiteral("密码"));
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(420, 210));
    EXPECT_NE(other.size(), QSize(420, 210));
    dlg.cmdCancel->click();
    dlg.Init(14);
    dlg.show();
    // Of this size only the width is kept. The tick list reopens 420 wide but 600 high, not 300.
    dlg.resize(420, 300);
    dlg.cmdCancel->click();
    dlg.Init(14);
    dlg.show();
    EXPECT_EQ(dlg.height(), 9000 / 15);
    EXPECT_EQ(dlg.width(), 420);
    dlg.cmdCancel->click();
}

OSTREL_ON_EVERY_ENGINE(InputTest);

}  // namespace
