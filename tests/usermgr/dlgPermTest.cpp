/*
 * Runs the operator manager window against real tables: a click on a tree node loads an owner's
 * rights into the grid and the report tree, the test changes checks or sends a command, and the
 * outcome is read back from the database, the prompts and the globals. Command rights are stored
 * as strings of 15 letters, where position n belongs to column Rn, and report rights as ids
 * between bars. Prompts and modal windows block, so their answers are set up before the call that
 * raises them. The second fixture repeats the setting with rights held by permission groups
 * instead of users.
 */
#include "UserMgrFixture.h"

#include "accounts/LoginCheck.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "usermgr/OperatorManager.h"
#include "usermgr/PermGrid.h"
#include "usermgr/dlgAddUser.h"
#include "usermgr/dlgPerm.h"
#include "usermgr/dlgPickTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Commands the stored tree lists but the edition does not offer: the
// contract commands, the bill types off the workbench and the bank payroll
// settings.
const QList<int> kNotOffered = {1478, 1486, 1487, 1488, 1492, 1494, 1498, 1499,
                                1501, 1502, 1505, 1512, 1601, 1602, 1612, 1355};

// The operator manager on the demo book shop, shown offscreen.
class dlgPermTest : public UserMgrTest {
protected:
    // Stays null where OperatorManager creates the window itself; dlg then points at that window.
    std::unique_ptr<dlgPerm> owned;
    dlgPerm* dlg = nullptr;  // the window the steps act on

    // A second call builds the new window before the old one is destroyed. Tree nodes fetched from
    // the old window must not be used afterwards.
    void Open() {
        owned = std::make_unique<dlgPerm>();
        dlg = owned.get();
        dlg->show();
    }
    // Node keys are the id followed by K, so user 3 is 3K. The handler is called directly, without
    // a mouse event.
    void Click(const char* key) {
        TreeNode* node = dlg->treeUser->Find(QString::fromLatin1(key));
        ASSERT_TRUE(node) << key;
        dlg->treeUser_NodeClick(node);
    }
    // Gives -1 when the grid has no row for the command, so a caller that goes on to use the row
    // must know that it exists.
    int Row(int commandId) { return dlg->grdPage->FindRow(QString::number(commandId), 1, 0); }
    int Col(const char* key) { return dlg->grdPage->ColIndex(QString::fromLatin1(key)); }
    bool Checked(int commandId, const char* key) { return PermGrid::IsChecked(*dlg->grdPage, Row(commandId), Col(key)); }
    // Sets this one cell and does not spread: checking R9 here would leave the row's operations as
    // they are.
    void Check(int commandId, const char* key, bool on) {
        PermGrid::SetChecked(*dlg->grdPage, Row(commandId), Col(key), on);
    }
};

TEST_P(dlgPermTest, ClickingAUserLoadsHisStoredRights) {
    // Read by position, AXSA checks R1 and R4 and leaves R2 unchecked. The S in position 3 shows
    // as an unchecked red cell.
    Grant(3, 101, "AXSA");  // command 1221
    Grant(3, 100059, "|3|12|");
    Open();
    EXPECT_EQ(dlg->treeUser->Tag, "Sys_Users");
    Click("3K");
    EXPECT_EQ(dlg->windowTitle(), "权限管理[张三]");
    Flex::FlexGrid& grid = *dlg->grdPage;
    EXPECT_EQ(grid.TextMatrix(1, 1), "全选列");
    EXPECT_EQ(grid.TextMatrix(2, 0), "1221");  // the first command of the tree
    EXPECT_TRUE(Checked(1221, "R1"));
    EXPECT_FALSE(Checked(1221, "R2"));
    EXPECT_FALSE(Checked(1221, "R3"));
    EXPECT_EQ(grid.Cell(Flex::CellProp::BackColor, Row(1221), Col("R3")).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(Checked(1221, "R4"));
    EXPECT_FALSE(Checked(1221, "R9"));
    // No stored row: unchecked, whatever the default allows.
    EXPECT_FALSE(Checked(1381, "R1"));
    // The report right is a row of the same table but has no grid row; the report tree shows it
    // instead.
    EXPECT_EQ(Row(100059), -1);
    QStringList reports;
    for (TreeNode* n : dlg->treeRpt->Nodes())
        if (n->Checked()) reports << n->Key();
    // Report 1 stays unchecked although its child 3 is checked, so loading shows the stored ids
    // without the spreading that a user's check causes.
    EXPECT_EQ(reports, QStringList({"3K", "12K"}));
}

TEST_P(dlgPermTest, TheGridOffersOnlyCommandsTheEditionHas) {
    Open();
    Click("3K");
    for (int absent : kNotOffered) EXPECT_EQ(Row(absent), -1) << absent;
    // Row 0 is the header and row 1 the select-all row, so commands start at row 2.
    for (int present : {1221, 1603, 1611}) EXPECT_GT(Row(present), 1) << present;
}

TEST_P(dlgPermTest, SaveWritesWholeStringsOnceAndKeepsS) {
    // An S stands in positions 3 and 5, and both must survive checking and clearing everything.
    Grant(3, 101, "AXSAS");
    Open();
    Click("3K");
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    // Command words are accepted in either case: selall is used elsewhere, and save appears as
    // Save too.
    dlg->SelectPerm("SelAll");
    dlg->SavePermission();
    dlg->SelButton("save");  // saving again adds no row
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"已经成功保存！", "已经成功保存！"}));
    // Positions 3 and 5 keep their S, and the other positions with a column become A. Positions 8
    // and 12 to 15 have no column and are filled with X, which brings the five stored letters to
    // 15.
    EXPECT_EQ(Stored(3, 101), "AASASAAXAAAXXXX");
    EXPECT_EQ(Stored(3, 102), "AAAAAAAXAAAXXXX");
    EXPECT_EQ(Stored(3, 100059), "|1|2|3|12|");
    QStringList absent;
    for (int code : kNotOffered) absent << QStringLiteral("'%1'").arg(code);
    // Counts the commands that should have a grid row: below the top level, neither the root code
    // nor the report right, and offered by the edition.
    const int commands = Scalar("Select Count(*) From Sys_Roles Where Code<>'0' And Code<>'100059' And ParentID<>0 And Code Not In (" +
                                absent.join(u',') + ")")
                             .toInt();
    // One row per command plus the single row for the reports.
    EXPECT_EQ(RightsRows(3), commands + 1);
    EXPECT_EQ(Scalar("Select IsRpt From Sys_Permission Where UserID=3 And RoleID=100059").toInt(), 1);
    EXPECT_EQ(Scalar("Select Count(*) From Sys_Permission Where PermID<>UserID").toInt(), 0);

    dlg->SelectPerm("unselall");
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->SavePermission();
    EXPECT_EQ(Stored(3, 101), "XXSXSXXXXXXXXXX");
    // With no report checked, the list shrinks to a single bar, and the row stays.
    EXPECT_EQ(Stored(3, 100059), "|");
}

TEST_P(dlgPermTest, AFailedSaveIsToldAndWritesNothing) {
    Open();
    Click("3K");
    Exec("Alter Table Sys_Permission Drop Column IsRpt");  // the last statements of the save fail
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->SelectPerm("selall");
    dlg->SavePermission();
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("权限没有保存"));
    // The command rows come before the failing statements, so a count of zero shows that the save
    // is undone as a whole.
    EXPECT_EQ(RightsRows(3), 0);
}

TEST_P(dlgPermTest, AnAdministratorsGrantHoldsAtTheUsersNextLogin) {
    Grant(3, 101, "XXXXXXXXXXXXXXX");
    LoginAs(3, "张三");
    // The second argument is the position in the rights string, here the first X.
    EXPECT_TRUE(mdlSystem::IsOperDenied(1221, 1));

    LoginAs(2, "Admin");
    TestModals modals;
    // The handler runs while Open blocks. It points dlg at the window so that Click, Row and Col
    // work on it, which holds just for that time.
    modals.On<dlgPerm>([&](dlgPerm& window) {
        dlg = &window;
        Click("3K");
        const int row = Row(1221);
        window.grdPage->Select(row, Col("R1"));
        PermGrid::SetChecked(*window.grdPage, row, Col("R1"), true);
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        window.SelButton("Save");
        // Closes the window, which lets Open return.
        window.accept();
    });
    EXPECT_TRUE(OperatorManager::Open(1073, nullptr));

    const LoginCheck::Result login = LoginCheck::Check(*gDbAdo, "张三", "123");
    ASSERT_EQ(login.outcome, LoginCheck::Outcome::Accepted);
    // The id comes from the password check, so the rights are loaded for the account that really
    // logged in.
    LoginAs(login.userId.toInt(), "张三");
    EXPECT_FALSE(mdlSystem::IsOperDenied(1221, 1));
    // Just position 1 was checked, so position 2 is still denied.
    EXPECT_TRUE(mdlSystem::IsOperDenied(1221, 2));
}

TEST_P(dlgPermTest, OnlyAnAdministratorOpensTheWindow) {
    // Being allowed 1073 is not enough on its own: without the rights command both entries are
    // refused, each with one prompt.
    Grant(3, 191, "AAAAAAAAAAAAAAA");  // 1073 allowed, 1249 denied
    LoginAs(3, "张三");
    TestModals modals;  // nothing may open
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(OperatorManager::Open(1073, nullptr));
    EXPECT_FALSE(OperatorManager::Open(1249, nullptr));
    EXPECT_EQ(prompts.Asked().size(), 2u);
}

TEST_P(dlgPermTest, TemplatesLendTheirRights) {
    Grant(4, 101, "AAAAAAAAAAAAAAA");
    Open();
    auto prompts = StrictPrompts();
    Click("4K");
    prompts.ThenButton(Ui::Answer::Ok);
    // Command 12 marks the selected user as a template, 13 takes the mark away, and 14 opens the
    // chooser.
    dlg->OnCommand(12);
    EXPECT_EQ(Scalar("Select IsTemp From Sys_Users Where ID=4").toInt(), 1);
    EXPECT_EQ(dlg->windowTitle(), "权限管理[李四]-(权限模板)");

    Click("3K");
    TestModals modals;
    modals.On<dlgPickTemplate>([](dlgPickTemplate& pick) {
        // The first entry stands for no template and the second is 李四.
        ASSERT_EQ(pick.cmbEdit->count(), 2);
        pick.cmbEdit->setCurrentIndex(1);
        pick.findChild<QPushButton*>("cmdOk")->click();
    });
    dlg->OnCommand(14);
    // Borrowing stores a link to the template's id. No rights rows are copied, as the count of
    // zero for user 3 confirms below.
    EXPECT_EQ(Scalar("Select UserAuthID From Sys_Users Where ID=3").toInt(), 4);
    EXPECT_EQ(dlg->windowTitle(), "权限管理[张三]-[李四]");
    EXPECT_TRUE(Checked(1221, "R1"));  // the template's rights

    // Saving a borrower is refused: the template is to be changed instead.
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->SavePermission();
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("用户[张三]是取了权限模板[李四]"));
    EXPECT_EQ(RightsRows(3), 0);
    LoginAs(3, "张三");
    // After login, the rights owner is the template while gUserID stays 3.
    EXPECT_EQ(gPermUserID, 4);

    // Choosing no template makes him his own owner again.
    modals.On<dlgPickTemplate>([](dlgPickTemplate& pick) { pick.findChild<QPushButton*>("cmdOk")->click(); });
    // The chooser is confirmed without touching the box, and that clears the link even though he
    // is borrowing at this moment.
    dlg->OnCommand(14);
    EXPECT_EQ(Scalar("Select UserAuthID From Sys_Users Where ID=3").toInt(), 0);
    Click("4K");
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->OnCommand(13);
    EXPECT_EQ(Scalar("Select IsTemp From Sys_Users Where ID=4").toInt(), 0);
    Click("3K");
    Click("4K");
    EXPECT_EQ(dlg->windowTitle(), "权限管理[李四]");
}

TEST_P(dlgPermTest, CopyingAFoldersRightsReplacesTheUsers) {
    // Rights can be stored under a folder's id as well; 1 is the folder both users are in.
    Grant(1, 101, "AXAXAXAXAXAXAXA");
    // A right the folder lacks. It must be gone after the copy, which is why one row is expected
    // and not two.
    Grant(3, 102, "AAAAAAAAAAAAAAA");
    Open();
    Click("3K");
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->OnCommand(11);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"已经成功复制了权限！"});
    EXPECT_EQ(RightsRows(3), 1);
    EXPECT_EQ(Stored(3, 101), "AXAXAXAXAXAXAXA");
    // The grid is refreshed with the copied rights without another click.
    EXPECT_TRUE(Checked(1221, "R1"));
    // A folder is refused.
    Click("1K");
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->OnCommand(11);
    EXPECT_EQ(prompts.AskedTexts().last(), "请选定要授权的用户");
}

TEST_P(dlgPermTest, DeletingAUserTakesHisRightsAndHisIdStaysUnused) {
    Grant(4, 101, "AAAAAAAAAAAAAAA");
    Open();
    auto prompts = StrictPrompts();
    // Admin and a folder with users are refused.
    Click("2K");
    prompts.ThenButton(Ui::Answer::Ok);
    // Deleting can be reached by this command number as well as by the DelUser button used below.
    dlg->OnCommand(1037);
    Click("1K");
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->OnCommand(1037);
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"系统管理员不能删除!\r\r", "不能删除管理员分组,请先删除该分组的用户!\r\r"}));

    Click("4K");
    // The first press is cancelled and must leave the user in place; the second is confirmed.
    prompts.ThenButton(Ui::Answer::Cancel);
    dlg->TopButton("DelUser");
    EXPECT_EQ(Scalar("Select Count(*) From Sys_Users Where ID=4").toInt(), 1);
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->TopButton("DelUser");
    EXPECT_EQ(Scalar("Select Count(*) From Sys_Users Where ID=4").toInt(), 0);
    EXPECT_EQ(RightsRows(4), 0);
    EXPECT_FALSE(dlg->treeUser->Find("4K"));

    // A user added next gets an id no rights row refers to.
    Click("1K");
    TestModals modals;
    // The password boxes stay empty, which the dialog accepts as an empty password.
    modals.On<dlgAddUser>([](dlgAddUser& add) {
        add.findChild<QLineEdit*>("txtUserName")->setText("王五");
        add.findChild<QPushButton*>("cmdOk")->click();
    });
    dlg->TopButton("AddUser");
    const int id = Scalar("Select ID From Sys_Users Where Name='王五'").toInt();
    // Group rights share this table under ids such as 102 and 104. An id counted on from the users
    // alone could meet one of them, and the new user would inherit those rights.
    EXPECT_GT(id, Scalar("Select Max(UserID) From Sys_Permission").toInt());
    TreeNode* added = dlg->treeUser->Find(QString::number(id) + "K");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Parent(), dlg->treeUser->Find("1K"));
    EXPECT_EQ(added->Tag.toInt(), 2);
}

TEST_P(dlgPermTest, GridPopupOffersTheSelectionCommands) {
    Open();
    Click("3K");
    Bars::PopupScript menus;
    // The choice is set before the click because the menu is answered while MouseDown is being
    // handled.
    menus.Choose(7);
    dlg->grdPage->Select(Row(1381), 1);
    // The signal is emitted directly, and the left button must not open the menu.
    emit dlg->grdPage->MouseDown(Flex::ButtonLeft, 0, 0, 0);
    EXPECT_TRUE(menus.Shown().empty());
    emit dlg->grdPage->MouseDown(Flex::ButtonRight, 0, 0, 0);
    ASSERT_EQ(menus.Shown().size(), 1u);
    EXPECT_EQ(menus.Shown()[0].size(), 4u);
    EXPECT_TRUE(Checked(1381, "R11"));
    // The command acts on the selected row and leaves the other rows alone.
    EXPECT_FALSE(Checked(1221, "R1"));
}

// The demo shop as it ships: rights by permission group, Admin in 系统管理员
// (102) with no rows of his own.
class dlgPermModeTest : public dlgPermTest {
protected:
    // The base class gives Admin rows of his own, so they are deleted to leave his group as the
    // one source of his rights. The mode has to be set before the second login, which loads the
    // rights by it.
    void SetUp() override {
        dlgPermTest::SetUp();
        Exec("Delete From Sys_Permission Where UserID=2");
        gUsePermGroup = 1;
        LoginAs(2, "Admin");
        ASSERT_TRUE(mdlSystem::IsAdministrator());
    }
    // Every rights row as text, to see which a save wrote.
    QStringList AllRights() {
        QStringList rows;
        // The fixed order makes two lists comparable as a whole. A recordset that fails to open
        // gives an empty list.
        RecordsetPtr rs = db->OpenRecordset("Select UserID, RoleID, PermString From Sys_Permission Order By UserID, RoleID");
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            rows << rs->Value(0).toString() + u'/' + rs->Value(1).toString() + u'/' + rs->Value(2).toString();
        return rows;
    }
    // The stored mode is separate from gUsePermGroup, and a change of mode must reach both.
    QString StoredMode() { return Scalar("Select [Value] From Pub_ParmSet Where Code='UsePermGroup'").toString(); }
    // What an administrator must keep: the operator manager, its rights, the system options.
    void ExpectAdministrator() {
        EXPECT_TRUE(mdlSystem::IsAdministrator());
        EXPECT_FALSE(mdlSystem::IsOperDenied(1266, 1));
    }
};

TEST_P(dlgPermModeTest, TheModeChangesOnlyWhenSavedAndAdminKeepsTheOperatorManager) {
    const QString modeBefore = StoredMode();
    const QStringList before = AllRights();
    Open();
    Click("104K");  // 营业员
    // Flipping the box changes neither the global nor the table; that waits for the save.
    dlg->chkUserPermGorup->click();
    EXPECT_EQ(gUsePermGroup, 1);  // not yet
    ExpectAdministrator();
    dlg->reject();
    EXPECT_EQ(StoredMode(), modeBefore);
    EXPECT_EQ(AllRights(), before);

    Open();
    Click("104K");
    dlg->chkUserPermGorup->click();
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->SelButton("save");
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("已经成功保存！"));
    EXPECT_EQ(gUsePermGroup, 0);
    EXPECT_EQ(StoredMode(), "0");
    ExpectAdministrator();
    // 营业员's rows as they were; Admin got his group's rows as his own.
    QStringList after = AllRights();
    // Admin's rows are taken out of both lists, since he is the one owner expected to gain some.
    // The slash keeps an owner such as 20 from matching.
    after.erase(std::remove_if(after.begin(), after.end(), [](const QString& r) { return r.startsWith("2/"); }), after.end());
    QStringList kept = before;
    kept.erase(std::remove_if(kept.begin(), kept.end(), [](const QString& r) { return r.startsWith("2/"); }), kept.end());
    EXPECT_EQ(after, kept);
    // The number of rows shows that Admin received his group's complete set.
    EXPECT_EQ(RightsRows(2), RightsRows(102));
    EXPECT_EQ(dlg->treeUser->Tag, "Sys_Users");  // the window now shows users
    EXPECT_TRUE(dlg->treeUser->Find("2K"));

    // And back: 系统管理员 holds the rights, so nothing is copied.
    const QStringList userMode = AllRights();
    dlg->chkUserPermGorup->click();
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->SelButton("save");
    EXPECT_EQ(prompts.AskedTexts().last(), "已经成功保存！");
    EXPECT_EQ(gUsePermGroup, 1);
    EXPECT_EQ(StoredMode(), "1");
    // The rows copied to Admin earlier stay in the table after the switch back.
    EXPECT_EQ(AllRights(), userMode);
    EXPECT_EQ(dlg->treeUser->Tag, "Sys_PermGroup");
    ExpectAdministrator();
}

TEST_P(dlgPermModeTest, AGroupWithoutTheOperatorManagerIsRefusedAsAdminsNewOwner) {
    // These rows make Admin an administrator in user mode, so that the refusal can come just from
    // the group he would move to.
    for (int role : {191, 192, 193}) Grant(2, role, "AAAAAAAAAAAAAAA");
    // PermID names the group whose rights count for him once the mode is switched.
    Exec("Update Sys_Users Set PermID=104 Where ID=2");  // Admin put in 营业员
    gUsePermGroup = 0;
    LoginAs(2, "Admin");
    const QString modeBefore = StoredMode();
    const QStringList before = AllRights();
    Open();
    dlg->chkUserPermGorup->click();
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    dlg->SelButton("save");
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("权限组[营业员]没有操作员管理")) << prompts.AskedTexts()[0].toStdString();
    EXPECT_EQ(gUsePermGroup, 0);
    // The refusal also puts the box back, so the window shows the mode still in force.
    EXPECT_FALSE(dlg->chkUserPermGorup->isChecked());
    EXPECT_EQ(StoredMode(), modeBefore);
    EXPECT_EQ(AllRights(), before);
    ExpectAdministrator();
}

TEST_P(dlgPermModeTest, SavingWritesOnlyTheRowsTheUserChanged) {
    Open();
    Click("104K");  // 营业员
    const QStringList before = AllRights();
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    dlg->SelButton("save");  // nothing ticked: nothing written
    EXPECT_EQ(AllRights(), before);
    // The demo data decides the starting state, so the test reads it and flips it, which
    // guarantees a real change.
    const bool deleting = Checked(1221, "R4");
    Check(1221, "R4", !deleting);
    dlg->SelButton("save");
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"已经成功保存！", "已经成功保存！"}));
    const QStringList after = AllRights();
    QStringList changed;
    // A row whose string changed no longer matches its old text, so both changed and added rows
    // would be collected here.
    for (const QString& row : after)
        if (!before.contains(row)) changed << row;
    ASSERT_EQ(changed.size(), 1) << changed.join(' ').toStdString();
    EXPECT_TRUE(changed[0].startsWith("104/101/")) << changed[0].toStdString();
    // The prefix 104/101/ takes 8 characters, so index 8 is position 1 of the string and index 11
    // is position 4, the column R4.
    EXPECT_EQ(changed[0].mid(8 + 3, 1), deleting ? "X" : "A");  // position 4 of the string
    EXPECT_EQ(after.size(), before.size());
}

TEST_P(dlgPermTest, ReportChecksSpreadToChildrenAndAncestors) {
    Open();
    TreeNode* sales = dlg->treeRpt->Find("1K");
    TreeNode* daily = dlg->treeRpt->Find("2K");
    TreeNode* monthly = dlg->treeRpt->Find("3K");
    ASSERT_TRUE(sales && daily && monthly);
    // A check on a parent goes down to its children, and so does clearing it.
    sales->SetChecked(true);
    EXPECT_TRUE(daily->Checked() && monthly->Checked());
    sales->SetChecked(false);
    EXPECT_FALSE(daily->Checked() || monthly->Checked());
    // A check on a child goes up to its parent but not across to the other child.
    daily->SetChecked(true);
    EXPECT_TRUE(sales->Checked());
    EXPECT_FALSE(monthly->Checked());
    daily->SetChecked(false);
    // Clearing the child leaves the parent checked, so a parent can stand alone.
    EXPECT_TRUE(sales->Checked());
}

TEST_P(dlgPermTest, GroupSettingsShowTheTablesGroupsAndTheNextOpeningIsOrdinary) {
    TestModals modals;
    modals.On<dlgPerm>([](dlgPerm& window) {
        EXPECT_EQ(window.treeRpt->Tag, "Sys_UGroup");
        EXPECT_TRUE(window.Label1->text().startsWith("分组权限设置"));
        EXPECT_TRUE(window.treeRpt->Find("2K"));
        EXPECT_FALSE(window.grdPage->isVisible());
        window.reject();
    });
    EXPECT_TRUE(OperatorManager::OpenGroupSettings("Sys_UGroup", nullptr));
    // The second opening shows that the group table chosen before does not carry over into the
    // ordinary window.
    modals.On<dlgPerm>([](dlgPerm& window) {
        EXPECT_EQ(window.treeRpt->Tag, "AnlyList");
        EXPECT_EQ(window.Label1->text(), "报表查询权限设置");
        EXPECT_TRUE(window.grdPage->isVisible());
        window.reject();
    });
    EXPECT_TRUE(OperatorManager::Open(1073, nullptr));
}

TEST_P(dlgPermTest, ScreenshotOnTheDemoShop) {
    Grant(3, 101, "AXSA");
    Open();
    Click("3K");
    // A fixed size keeps the pixel count comparable between runs. The threshold tells a drawn
    // window from a blank one.
    dlg->resize(1000, 600);
    EXPECT_GT(DrawnPixels(*dlg), 5000);
}

OSTREL_ON_EVERY_ENGINE(dlgPermTest);
// A derived fixture does not inherit the tests of its base, so this suite needs its own line.
OSTREL_ON_EVERY_ENGINE(dlgPermModeTest);

}  // namespace
