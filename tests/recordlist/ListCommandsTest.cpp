// The command handler and the pop-up menus of the demo supplier list: ids
// without an action, the rights each command asks, the fallback command
// id, order numbers, the collapse and property-area switches, the menus as
// the panes show them, the e-mail to chosen rows and a picture of the menu.
#include "ListFixture.h"

#include <tuple>

#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"
#include "grid/GridRowOrder.h"
#include "grid/dlgGridSet.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/os/Shell.h"
#include "platform/treeview/TreeView.h"
#include "recordlist/ListMail.h"
#include "recordlist/ListMenus.h"
#include "shell/WindowRequest.h"
#include "support/RefusedUpdates.h"
#include "support/TestModals.h"
#include "support/TestRights.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>

namespace {

// Sends command ids to the supplier list and checks what comes of them: prompts, requested
// windows, stored rows and settings. Rights are set in gPermDict before the list is built, and
// answers are queued before the command runs, since prompts, dialogs and menus are answered while
// the command is still running. Scope objects catch windows and URLs that would otherwise really
// open. Snapshots of the table taken before a refused command show that it wrote nothing.
constexpr int kSuppliers = 1;
// The window's own command id. A right of 0 in the cases of CommandsThatWriteRecordsAskTheirRight
// is replaced by it.
constexpr int kSupplierCommand = 1241;

// Gives the top-level ids of one shown menu in their order, leaving out the items of sub-menus.
// The index counts from 0 over all menus the script has seen, so callers check the size of Shown()
// first.
std::vector<int> ShownIds(const Bars::PopupScript& script, size_t menu) {
    std::vector<int> ids;
    for (const Bars::ShownItem& item : script.Shown().at(menu))
        if (item.depth == 0) ids.push_back(item.id);
    return ids;
}

class ListCommandsTest : public ListFixture {
protected:
    // The extra settings run after the two made here and can therefore override them. The function
    // is copied into the inner lambda, so it does not depend on the caller's temporary.
    dlgCustomer& Suppliers(const std::function<void(dlgCustomer&)>& more = {}) {
        return Loaded(kSuppliers, [more](dlgCustomer& w) {
            w.SetMsgID(kSupplierCommand);
            w.SetLoadAll(1);
            if (more) more(w);
        });
    }
    // Every row of the supplier table, as text.
    QString Rows() {
        QStringList rows;
        // The fixed order makes two snapshots comparable as plain text: a changed field or an
        // added or missing row makes them differ. A recordset that could not be opened gives an
        // empty text.
        RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_Vender Order By ID"));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->FieldCount(); ++i) fields << rs->Value(i).toString();
            rows << fields.join(u'|');
        }
        return rows.join(u'\n');
    }
    // Takes in the fixed rows and columns as well, so a changed heading or row number is noticed
    // too.
    QStringList GridTexts() const {
        QStringList texts;
        for (int r = 0; r < window->grdPage->Rows(); ++r)
            for (int c = 0; c < window->grdPage->Cols(); ++c) texts << window->grdPage->TextMatrix(r, c);
        return texts;
    }
};

TEST_P(ListCommandsTest, IdsWithoutAnActionDoNothing) {
    dlgCustomer& w = Suppliers();
    ASSERT_GT(w.grdPage->Rows(), w.grdPage->FixedRows());
    const QString rows = Rows();
    const QStringList grid = GridTexts();
    auto prompts = StrictPrompts();
    TestModals modals;
    mdlNav::WindowOpenerScope noWindow([](const mdlNav::WindowRequest& r) {
        ADD_FAILURE() << "opened " << r.window.toStdString();
    });
    for (int id : {999, 1182, 1154, 1, 143, 1133, 1073, 57600, 57665, 1901, -99}) {
        // The command is sent even though Serves denies it, to show that WinCmdMsg itself ignores
        // the id.
        EXPECT_FALSE(w.Serves(id)) << id;
        w.WinCmdMsg(id);
    }
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(GridTexts(), grid);
    // The id sent must not replace the window's own; the fallback test below shows that mlngMsgID
    // can change during a command.
    EXPECT_EQ(w.mlngMsgID, kSupplierCommand);
}

// 提醒显示 of the pop-up menu asks for the reminder window, as the user asked for it.
TEST_P(ListCommandsTest, TheRemindersEntryOpensTheReminderWindow) {
    dlgCustomer& w = Suppliers();
    QList<mdlNav::WindowRequest> opened;
    mdlNav::WindowOpenerScope recorded([&opened](const mdlNav::WindowRequest& r) { opened << r; });
    EXPECT_TRUE(w.Serves(1156));
    w.WinCmdMsg(1156);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].window, "ShowRemind");
    EXPECT_TRUE(opened[0].Has(QStringLiteral("Asked")));
}

TEST_P(ListCommandsTest, GroupAdministrationNeedsBothAdministratorRights) {
    const struct {
        int command;
        const char* refusal;
    } commands[] = {{1034, "没有对该操作的权限"}, {1037, "只有管理员才有此权限"},
                    {1123, "没有对该操作的权限"},   // the navigation lists of every workstation
                    {1150, "没有对该操作的权限"}};  // and their property tabs (属性页显示设置)
    for (const auto& c : commands) {
        // Each right is denied alone while the other stays allowed. A command that checked only
        // one of them would get past its refusal in one of the two passes.
        for (int right : {1073, 1249}) {
            // A fresh dictionary drops the denial of the pass before; otherwise the pass for 1249
            // would still be refused because of 1073 and prove nothing.
            gPermDict = PermDictionary{};
            gPermDict.CommandRightsUnread = false;
            TestRights::Deny(right, 1);
            dlgCustomer& w = Suppliers();
            // Gives 1037 a group it could delete, so the count at the end of the pass really tests
            // the refusal.
            w.treeGroup->SetSelectedItem(w.treeGroup->Find("2K"));
            auto prompts = StrictPrompts();
            prompts.ThenButton(Ui::Answer::Ok);
            TestModals modals;
            w.WinCmdMsg(c.command);
            ASSERT_EQ(prompts.Asked().size(), 1u) << c.command << " without " << right;
            EXPECT_TRUE(prompts.Asked()[0].text.contains(QString::fromUtf8(c.refusal))) << c.command;
            EXPECT_EQ(Count("Select Count(*) From Pub_VenGroup Where ID=2"), 1);
        }
    }
    // With both rights the group delete goes on to its confirmation.
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    // Written before the list is built, so that the tree can find it as 3K. RelKey names the
    // parent 2 and then the group itself.
    Exec("Insert Into Pub_VenGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (3, 2, '0201', '本地发行', 1, ',2,3')");
    dlgCustomer& w = Suppliers();
    ASSERT_NE(w.treeGroup->Find("3K"), nullptr);
    w.treeGroup->SetSelectedItem(w.treeGroup->Find("3K"));
    auto prompts = StrictPrompts();
    // Cancel lets the test see that the command got as far as its question while the group stays
    // in the table.
    prompts.ThenButton(Ui::Answer::Cancel);
    w.WinCmdMsg(1037);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("确实要删除分组")) << prompts.Asked()[0].text.toStdString();
    EXPECT_EQ(Count("Select Count(*) From Pub_VenGroup Where ID=3"), 1);
    // An administrator chooses the navigation lists.
    TestModals lists;
    lists.Cancel("dlgTypeSet");
    w.WinCmdMsg(1123);
    // Nothing pending means the queued dialog did appear and was cancelled.
    EXPECT_EQ(lists.Pending(), 0u);
}

TEST_P(ListCommandsTest, BatchEditAndImportWorkUnderTheFallbackCommand) {
    const struct {
        int command;
        const char* refusal;
    } commands[] = {{-2, "操作【执行】权限,才能批量修改数据！"}, {1076, "操作【执行】权限,才能批量导入数据！"}};
    // The right is denied on 1133 and not on the list's usual 1241, so a refusal can only come
    // from the fallback id.
    TestRights::Deny(1133, 6);
    for (const auto& c : commands) {
        dlgCustomer& w = Suppliers();
        w.mlngMsgID = 0;  // a window opened without a command id
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        w.WinCmdMsg(c.command);
        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_TRUE(prompts.Asked()[0].text.contains(QString::fromUtf8(c.refusal))) << c.command;
        EXPECT_TRUE(prompts.Asked()[0].text.contains(w.windowTitle()));
        // The fallback is stored in the window, not just used for the one check.
        EXPECT_EQ(w.mlngMsgID, 1133);
    }
    // Allowed, the import opens for the list's table and group under 1133.
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    dlgCustomer& w = Suppliers();
    // Suppliers gives each new window 1241, so the id has to be cleared again.
    w.mlngMsgID = 0;
    std::vector<mdlNav::WindowRequest> opened;
    mdlNav::WindowOpenerScope capture([&](const mdlNav::WindowRequest& r) { opened.push_back(r); });
    w.WinCmdMsg(1076);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, "dlgImpData");
    EXPECT_EQ(opened[0].msgId, 1133);
    EXPECT_EQ(opened[0].Arg("Init", 4).toString(), "Pub_Vender");
    EXPECT_EQ(opened[0].Arg("Init", 7).toInt(), 0) << "rows into the list's table";
}

TEST_P(ListCommandsTest, CommandsThatWriteRecordsAskTheirRight) {
    // 1138 and 1159 appear twice because they ask two rights, and lacking either one must stop
    // them. {1159, 1133, 6} denies operation 6 on 1133 alone, {1159, 0, 6} denies it on the
    // window's own 1241 alone.
    const struct {
        int command;
        int right;  // 0: the window's own command
        int operation;
    } cases[] = {
        {1137, 1133, 4}, {1138, 1133, 4}, {1138, 0, 4}, {1159, 1133, 6}, {1159, 0, 6}, {1092, 0, 3},
        {3, 0, 3},       {1068, 0, 3},    {1069, 0, 3}, {25, 0, 3},      {26, 0, 3},   {2, 0, 7},
    };
    // Taken once for all cases: none of the refused commands may change a row, so the same text
    // holds throughout.
    const QString rows = Rows();
    for (const auto& c : cases) {
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        TestRights::Deny(c.right ? c.right : kSupplierCommand, c.operation);
        dlgCustomer& w = Suppliers();
        // Selects a supplier, so that a command cannot stop merely for want of a row.
        w.grdPage->Select(w.grdPage->FixedRows(), 1);
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        TestModals modals;
        w.WinCmdMsg(c.command);
        ASSERT_EQ(prompts.Asked().size(), 1u) << c.command << " without " << c.right << "/" << c.operation;
        EXPECT_TRUE(prompts.Asked()[0].text.contains("没有对该操作的权限")) << c.command;
        EXPECT_EQ(Rows(), rows) << c.command;
    }
}

TEST_P(ListCommandsTest, OrderNumbersFollowTheListsOrder) {
    // With all numbers at 0, any other number found later was written by the command.
    Exec("Update Pub_Vender Set OrderNo=0");
    dlgCustomer& w = Suppliers();
    const int idCol = w.grdPage->ColIndex("ID");
    ASSERT_GE(idCol, 0);
    const int first = w.grdPage->FixedRows(), last = w.grdPage->Rows() - 1;
    // With a single row there would be no order to change and the test would prove nothing.
    ASSERT_GT(last, first);
    // The list shows its last supplier first.
    const auto lastFirst = [&] {
        // Read before the move, because afterwards the last row holds another supplier.
        const QString lastId = w.grdPage->TextMatrix(last, idCol);
        w.grdPage->SetRow(last);
        ASSERT_TRUE(mdlGridEx::GridGotoPosEx(*w.grdPage, "first"));
        ASSERT_EQ(w.grdPage->TextMatrix(first, idCol), lastId);
    };
    lastFirst();
    w.WinCmdMsg(3);
    // The number follows the place in the grid and not the ID: the supplier standing in grid row r
    // gets OrderNo r.
    for (int r = first; r <= last; ++r)
        EXPECT_EQ(Count("Select OrderNo From Pub_Vender Where ID=" + w.grdPage->TextMatrix(r, idCol)), r) << r;
    EXPECT_EQ(w.grdPage->TextMatrix(first, 0), "1");

    // A row the table refuses leaves every order number as it was, and says so.
    const QString rows = Rows();
    // Changes the order once more. Without it the command would write the numbers already stored,
    // and a half-finished update could not be told from none.
    lastFirst();
    // The refused supplier stands in the grid's last row, so a pass from the top would already
    // have numbered the others, and those numbers must not remain.
    TestDb::RefuseUpdates(*gDbAdo, "Pub_Vender", "Old.ID = " + w.grdPage->TextMatrix(last, idCol));
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    w.WinCmdMsg(3);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("新的序号未能保存")) << prompts.Asked()[0].text.toStdString();
    EXPECT_EQ(Rows(), rows);
}

TEST_P(ListCommandsTest, TheCollapseAndPropertyAreaSwitchesKeepTheirState) {
    dlgCustomer& w = Suppliers();
    const QString collapsed = QStringLiteral("GridCollapsed") + QString::number(w.mlngGridType);
    w.WinCmdMsg(27);
    EXPECT_EQ(w.mlngGridCollapsed, 1);
    // The default of -1 tells a setting that was never written from a stored 0.
    EXPECT_EQ(mdlReg::GetRegSetting(collapsed, -1).toInt(), 1);
    w.WinCmdMsg(27);
    EXPECT_EQ(w.mlngGridCollapsed, 0);
    EXPECT_EQ(mdlReg::GetRegSetting(collapsed, -1).toInt(), 0);

    // The starting state is read and not assumed; the checks below only expect the switch to
    // change it and the second switch to bring it back.
    const int state = w.mlngElcState;
    // The name includes the grid type, so each list layout has its own stored state: grid type 1
    // would give dlgCustomer1elcRight.
    const QString name = QStringLiteral("dlgCustomer") + QString::number(w.mlngGridType) + QStringLiteral("elcRight");
    const auto saved = [&] {
        // Queries the table at each call, so every check sees what the command has just stored.
        return gDbSys->Scalar(QStringLiteral("Select State From RegPostion Where Name='") + name + u'\'', -1).toInt();
    };
    w.WinCmdMsg(1158);
    EXPECT_EQ(w.mlngElcState, state == 1 ? 0 : 1);
    EXPECT_EQ(saved(), w.mlngElcState);
    w.WinCmdMsg(1158);
    EXPECT_EQ(w.mlngElcState, state);
    EXPECT_EQ(saved(), state);
}

TEST_P(ListCommandsTest, TheGridMenuRunsTheChosenCommand) {
    dlgCustomer& w = Suppliers();
    w.show();
    Bars::PopupScript script;
    // The choice is queued before the click, because the menu is answered while the mouse event is
    // being handled.
    script.Choose(1155);
    // A right click on a row brings the menu.
    const int y = w.grdPage->RowPos(w.grdPage->FixedRows()) / 15 + 3;  // twips to pixels
    QTest::mousePress(w.grdPage->viewport(), Qt::RightButton, {}, QPoint(40, y));
    QTest::mouseRelease(w.grdPage->viewport(), Qt::RightButton, {}, QPoint(40, y));
    ASSERT_EQ(script.Shown().size(), 1u);
    // Vectors compare element by element, so an entry in the wrong place fails just as a missing
    // one does.
    EXPECT_EQ(ShownIds(script, 0), (std::vector<int>{1134, 1135, 1137, 1138, 1155, 1156, 1159, 1149, 1142, 1158, 1092, 2,
                                                     3, 9, 11, 10, -2}));
    // 自定义排列顺序: the column settings of the list's grid type, with the sort order.
    dlgGridSet* settings = ShownWindow<dlgGridSet>();
    ASSERT_NE(settings, nullptr);
    // The settings window stays open after the command has returned, so the test has to delete it.
    delete settings;

    // The tree and the navigation lists have their own menus.
    script.Dismiss().Dismiss();
    // Emitting the signal calls the handler without a real click. Each of the two menus uses up
    // one of the queued Dismiss answers.
    emit w.treeGroup->customContextMenuRequested(QPoint(20, 8));
    emit w.treeNavigate->customContextMenuRequested(QPoint(20, 8));
    // The script still counts the grid's menu, so the tree's menu is number 1 and the navigation
    // list's is number 2.
    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_EQ(ShownIds(script, 1), (std::vector<int>{1035, 1036, 1037, 1038, 1041, 1042, 1034, 1903, 1904}));
    EXPECT_EQ(ShownIds(script, 2), (std::vector<int>{1123}));
}

TEST_P(ListCommandsTest, ApprovalListsAndPickersOfferTheirOwnItems) {
    Bars::PopupScript script;
    dlgCustomer& approval = Suppliers([](dlgCustomer& w) { w.SetAuthState(1); });
    script.Dismiss();
    approval.ShowPopupMenu(ListMenus::ListGrid);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(ShownIds(script, 0), (std::vector<int>{1155, 1142, 1158}));

    QWidget caller;
    // Destroys the approval list, so the reference to it must not be used from here on.
    window = std::make_unique<dlgCustomer>();
    window->Init(kSuppliers, &caller);
    window->Form_Load();
    script.Dismiss();
    // Raises the grid's own signal with the right button, so no window has to be shown and no
    // mouse position worked out.
    emit window->grdPage->MouseDown(Flex::ButtonRight, 0, 10, 10);
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(ShownIds(script, 1), (std::vector<int>{1145, 1142}));
}

TEST_P(ListCommandsTest, TheTabCommandsWorkOnTheCurrentTab) {
    dlgCustomer& w = Suppliers();
    Flex::FlexGrid related, pictures;
    ListPropTab tab;
    tab.gridType = 0;
    tab.grdProp = &related;
    tab.grdPropPic = &pictures;
    bool hasTab = false;
    // The lambda reads hasTab and tab anew at each call. The test can therefore switch the tab on
    // or change its grid type without setting the function again.
    w.CurrentPropTab = [&]() -> std::optional<ListPropTab> { return hasTab ? std::optional(tab) : std::nullopt; };
    auto prompts = StrictPrompts();
    TestModals modals;
    QList<QUrl> opened;
    Os::Shell::OpenerScope desktop([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // Without a current tab the tab commands do nothing.
    for (int id : {20, 1127, -3, 7, 1129, 1052, 1131, 22, 1044}) w.WinCmdMsg(id);
    EXPECT_EQ(ShownWindow<dlgGridSet>(), nullptr);

    // The sort order of a tab's grid type; a picture tab (grid type 0) has
    // the picture grid's, 1002, the attachment list's layout.
    hasTab = true;
    // Inside this loop, opened is the grid type expected in the settings window and hides the list
    // of URLs of the same name.
    for (const auto& [gridType, title, opened] : {std::tuple{1001, "列设置[供应商列表]", 1001},
                                                  std::tuple{0, "列设置[附件列表]", 1002}}) {
        tab.gridType = gridType;
        w.WinCmdMsg(20);
        dlgGridSet* settings = ShownWindow<dlgGridSet>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->windowTitle(), QString::fromUtf8(title));
        EXPECT_EQ(settings->GridType(), opened);
        // Deleted in each pass, so that ShownWindow cannot find the previous tab's settings the
        // next time.
        delete settings;
    }

    // Pictures kept as files open from their file: browse mode 0, and a tab
    // without a layout row opens nothing.
    gImgSaveMode = 0;
    // Starts from a value other than 0, so that the 0 checked below must come from command 1131.
    gImgBrowMode = 2;
    tab.gridType = 987654;
    w.WinCmdMsg(1131);
    EXPECT_EQ(gImgBrowMode, 0);
    EXPECT_TRUE(opened.isEmpty());
    w.WinCmdMsg(21);
    EXPECT_EQ(gImgSaveMode, 1);
    // The mode is a global that outlives the test, so it is set back to 0 for the tests that
    // follow.
    gImgSaveMode = 0;
}

TEST_P(ListCommandsTest, MailToTheSelectedRows) {
    const struct {
        QStringList cells;
        const char* list;
        int leftOut;
    } lists[] = {
        {{}, "", 0},
        {{"a@x.cn"}, "a@x.cn", 0},
        {{"", " a@x.cn ", "", "b@x.cn"}, "a@x.cn;b@x.cn", 0},  // an empty cell is no address
        {{"a@x.cn;b@y.cn", "c@z.cn"}, "c@z.cn", 1},
        {{"a@x.cn, b@y.cn"}, "", 1},
        {{"a@x.cn,b@y.cn"}, "", 1},
        {{"张三 <a@x.cn>"}, "", 1},
        {{"a@x.cn?cc=boss@z.cn", "no address", "a@x", "b@y.cn"}, "b@y.cn", 3},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.cells.join(u'|').toStdString());
        const ListMail::Recipients to = ListMail::Collect(l.cells);
        EXPECT_EQ(to.list, QString::fromUtf8(l.list));
        EXPECT_EQ(to.leftOut, l.leftOut);
    }
    // A cell cannot smuggle a subject, a copy or a body into the message.
    const QString link = ListMail::MailLink("a@x.cn;b@y.cn?cc=boss@z.cn&body=hi");
    // The characters ?, = and & are percent-encoded, while ; and @ stay as they are because they
    // belong to the recipient list.
    EXPECT_EQ(link, "mailto:a@x.cn;b@y.cn%3Fcc%3Dboss@z.cn%26body%3Dhi");
    EXPECT_TRUE(QUrl(link).query().isEmpty());

    dlgCustomer& w = Suppliers();
    QList<QUrl> opened;
    Os::Shell::OpenerScope desktop([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // The shipped supplier layout has no addresses.
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    w.WinCmdMsg(1149);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, "在选定的用户中没有Email，请重新选择！");

    // The old column count is the index of the column added next, which gets the key Email by
    // which the command can find the addresses.
    const int col = w.grdPage->Cols();
    w.grdPage->SetCols(col + 1);
    w.grdPage->SetColKey(col, "Email");
    const int first = w.grdPage->FixedRows();
    w.grdPage->SetTextMatrix(first, col, "a@x.cn");
    // Two addresses in one cell: this row is left out, while the rows above and below it still get
    // the mail.
    w.grdPage->SetTextMatrix(first + 1, col, "c@x.cn;d@x.cn");
    w.grdPage->SetTextMatrix(first + 2, col, "b@x.cn");
    w.grdPage->Select(first, 1, first + 2, 1);
    prompts.ThenButton(Ui::Answer::Ok);
    w.WinCmdMsg(1149);
    // Asked() keeps the prompts of the whole test, so the note about the row left out is the
    // second entry, after the refusal above.
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.Asked()[1].text, ListMail::LeftOutNote(1));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "mailto:a@x.cn;b@x.cn");
}

TEST_P(ListCommandsTest, PictureOfTheSupplierListWithItsMenu) {
    dlgCustomer& w = Suppliers();
    w.show();
    QCoreApplication::processEvents();
    std::unique_ptr<Bars::CommandBar> popup = w.BuildPopupMenu(ListMenus::ListGrid);
    ASSERT_NE(popup, nullptr);
    QMenu* menu = popup->Menu();
    ASSERT_NE(menu, nullptr);
    // The menu is never popped up, so its style and size have to be settled by hand before it can
    // be drawn into an image.
    menu->ensurePolished();
    menu->adjustSize();
    const QImage items = menu->grab().toImage();
    // Guards against saving a picture with an empty menu.
    EXPECT_GT(DrawnPixels(items, 2), 500);

    QImage shot = w.grab().toImage();
    // Places the menu at the list's second supplier; RowPos gives twips, hence the division by 15.
    const QPoint at = w.grdPage->mapTo(&w, QPoint(120, w.grdPage->RowPos(w.grdPage->FixedRows() + 1) / 15));
    QPainter painter(&shot);
    painter.drawImage(at, items);
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    // The engine's name in the file name keeps the runs from overwriting each other's picture.
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/dlgCustomer-suppliers-menu-%1.png").arg(TestDb::EngineName(GetParam()))));
}

OSTREL_ON_EVERY_ENGINE(ListCommandsTest);

}  // namespace
