// The command dispatcher: every id of the command table reaches the window
// of its group after the open right is tested, denied ids open nothing, and
// the ids with extra rights, parameters or conditions set their windows up
// as the table says. The windows are recorded, not opened.
#include "ShellTestFolder.h"
#include "core/mdlReg.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "shell/MainCommandRoute.h"
#include "shell/frmDocument.h"
#include "shell/frmPlaceholder.h"
#include "shell/mdlNavCommands.h"
#include "users/UserGlobals.h"

#include <QKeyEvent>
#include "users/mdlPermission.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <map>

namespace {

using mdlNav::WindowRequest;

// The command table by group, written out from the table of ids.
const std::map<char, QList<int>> kTable = {
    {'A', {1047, 1049, 1051, 1056, 1063, 1064, 1079, 1080, 1081, 1082, 1083, 1084, 1085, 1086,
           1087, 1088, 1089, 1090, 1091, 1092, 1094, 1095, 1221, 1268, 1381, 1382, 1400, 1401,
           1402, 1403, 1474, 1475, 1485, 1601, 1602, 1603, 1604, 1605, 1611, 1612, 1613}},
    {'B', {1076, 1404, 1405, 1473, 1606, 1607, 1608, 1609}},
    {'C', {1242, 1243, 1244, 1312, 1491, 1714}},
    {'D', {1206, 1316, 1470, 1476, 1477, 1479, 1493, 1495, 1497, 1503, 1504, 1506, 1507, 1508,
           1509, 1510, 1511, 1513, 1514, 1610, 1806, 8111}},
    {'E', {1054, 1209, 1211, 1220, 1310, 1311, 1313, 1314, 1315}},
    {'F', {1431, 1432, 1434, 1435}},
    {'G', {1067, 1071, 1246, 1295, 1296, 1297, 1298, 1317, 1357, 1406, 1409, 1410, 1416, 1417, 1500,
           1516, 1517, 1518, 1704}},
    {'H', {1199, 1218, 1303, 1355}},
    {'I', {1077, 1203, 1204, 1237, 1238, 1239, 1240, 1309, 1418, 1656}},
    {'J', {1478, 1486, 1487, 1488, 1492, 1494, 1498, 1499, 1501, 1502, 1505, 1512, 1804, 1805}},
    {'K', {2, 3, 1031, 1073, 1175, 1195, 1196, 1186, 1187, 1245, 1247, 1248, 1249, 1266, 1292, 1293, 1294, 1305,
           1308, 1419, 1433, 1626, 1711, 1712, 1713, 1906}},
    {'L', {1219, 1540, 1541, 1542, 1543, 1544, 1545, 1546, 1547, 1548, 1549, 1550,
           1619, 1623, 1625, 1811, 1812, 1813, 1814, 1815, 1816, 1817, 1818, 1819, 1820, 1821,
           1822, 1823, 1824, 1825, 1826, 1827, 1828, 1830, 1831, 1832, 1833, 1841, 1842, 1851,
           1852, 1853, 1854, 1855}},
};

// The window of group K's ids; empty: nothing opens.
const std::map<int, QString> kOther = {
    {2, "CompanionProgram"}, {3, "CompanionProgram"}, {1031, "dlgSysLog"}, {1073, "dlgPerm"},
    {1175, "frmGoods"},      {1195, "frmHotel"},      {1196, "dlgCustomer"},   {1186, "dlgBackup"},     {1187, "dlgRestore"},    {1245, "frmGoods"},  {1247, "dlgBackup"},
    {1248, "dlgRestore"},    {1249, "dlgPerm"},       {1266, "dlgSysSet"}, {1292, "dlgPwd"},
    {1293, "dlgSysLog"},     {1294, "dlgSysInfo"},    {1305, "dlgWzdGZ"},  {1308, "dlgWzdGZ"},  {1419, ""},     {1433, ""},
    {1626, "dlgPosMain"},    {1711, "dlgCustomer"},   {1712, ""},              {1713, ""},          {1906, "ToggleSystemLock"},
};

QString groupWindow(char group, int id) {
    switch (group) {
        case 'A': return QStringLiteral("dlgOrder");
        case 'B': return QStringLiteral("dlgFindOrder");
        case 'C':
        case 'D':
        case 'E':
        case 'F': return QStringLiteral("dlgCustomer");
        case 'G': return QStringLiteral("dlgTypeSet");
        case 'H': return QStringLiteral("dlgTypeSetEx");
        case 'I': return id == 1077 ? QStringLiteral("ShowReport") : QStringLiteral("frmReport");
        case 'J': return QStringLiteral("ObjectAddEdit");
        case 'K': return kOther.at(id);
        default: return {};
    }
}

// Starts each test with an empty rights dictionary and a known user, and provides helpers that
// deny a right or record what a command asks to open. An id without an entry in the dictionary
// counts as allowed, so tests state just the denials they need.
class DispatcherTest : public ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        gPermDict = PermDictionary();
        gPermUserID = 7;
        gUserName = QStringLiteral("张三");
        // With no shared folder set, command 1419 answers with a message instead of opening
        // something, which the table test relies on.
        gServerSharePath.clear();
    }
    void TearDown() override {
        // The rights are globals, so a denial left here would reach whichever test runs next.
        gPermDict = PermDictionary();
        gPermUserID = 0;
        ShellTestFolder::TearDown();
    }

    // Stores an entry for the current user whose right string is all X, which the dispatcher
    // treats as refused. It takes the user from gPermUserID, so a test that changes the user has
    // to do so before calling this.
    void Deny(int msgId) {
        clsPerm perm;
        perm.UserID = gPermUserID;
        perm.MsgID = msgId;
        perm.PermString = QStringLiteral("XXXXXXXXXXXXXXX");
        gPermDict.Put(perm);
    }
    // The requests of one command, with its message parameters.
    QList<WindowRequest> Dispatch(int msgId, const QVariant& w = {}, const QVariant& l = {}) {
        QList<WindowRequest> out;
        // The scope diverts requests into the list while this function runs. Tests that want a
        // real window or the placeholder therefore call WinCmdMsg directly instead of using this
        // helper.
        mdlNav::WindowOpenerScope scope([&out](const WindowRequest& r) { out << r; });
        mdlNav::WinCmdMsg(msgId, w, l);
        return out;
    }
    WindowRequest One(int msgId, const QVariant& w = {}, const QVariant& l = {}) {
        const QList<WindowRequest> requests = Dispatch(msgId, w, l);
        // This check does not stop the test, so value(0) below returns a default request when the
        // list is empty, where indexing would be out of range.
        EXPECT_EQ(requests.size(), 1) << msgId;
        return requests.value(0);
    }
};

TEST_F(DispatcherTest, EveryIdOfTheTableDispatchesToTheWindowOfItsGroup) {
    QList<int> all;
    for (const auto& [group, ids] : kTable) all << ids;
    // The map yields ids by group, while CommandIds() is expected in ascending order, so the
    // joined list is sorted before the two are compared. An id entered twice here would break both
    // the count and the comparison.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all.size(), 207);
    EXPECT_EQ(mdlNav::CommandIds(), all);

    for (const auto& [group, ids] : kTable) {
        for (int id : ids) {
            EXPECT_EQ(mdlNav::CommandGroup(id), group) << id;
            // The shared folder is not set: its message is the only thing shown.
            if (id == 1419) prompts.ThenButton(Ui::Answer::Ok);
            const QList<WindowRequest> requests = Dispatch(id);
            const QString window = groupWindow(group, id);
            // Holds for all of group L and for 1419, 1433, 1712 and 1713 of group K. The loop goes
            // on here because the assertion below demands exactly one request.
            if (window.isEmpty()) {
                EXPECT_TRUE(requests.isEmpty()) << id;
                continue;
            }
            ASSERT_EQ(requests.size(), 1) << id;
            EXPECT_EQ(requests[0].window, window) << id;
            EXPECT_EQ(requests[0].msgId, id);
            // Bills (group A), group F and the two lists 1242 and 1243 open a further window each
            // time; the others ask for no new instance.
            EXPECT_EQ(requests[0].newInstance, group == 'A' || group == 'F' || id == 1242 || id == 1243) << id;
            // 1073 and 1249 both open dlgPerm, but just 1073 does so modally.
            EXPECT_EQ(requests[0].modal, id == 1073 || id == 1292 || id == 1500) << id;
        }
    }
    // A single prompt over the whole table, the one of 1419, also shows that no allowed command
    // raised the permission message.
    EXPECT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_EQ(prompts.AskedTexts().value(0),
              "还没有设置共享文件夹。\r可在【工具】-【系统选项】-【文件设置】中设置共享文件夹。");
}

// These ids have group 0 and open nothing, yet their right is still tested: a denied 1651 shows
// the message. The final comparison expects one prompt in total, so the allowed ids before it must
// have stayed silent.
TEST_F(DispatcherTest, IdsOutsideTheTableOnlyTestTheirRight) {
    for (int id : {1020, 1078, 1183, 1651, 1902, 1905, 57601, 57664, 59393}) {
        EXPECT_EQ(mdlNav::CommandGroup(id), 0) << id;
        EXPECT_TRUE(Dispatch(id).isEmpty()) << id;
    }
    Deny(1651);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(Dispatch(1651).isEmpty());
    EXPECT_EQ(prompts.AskedTexts(), QStringList{mdlSystem::OperDeniedMessage()});
}

TEST_F(DispatcherTest, ADeniedIdShowsThePermissionMessageOnceAndOpensNothing) {
    for (int id : mdlNav::CommandIds()) {
        // Cleared on each round so that exactly one id is denied at a time. Otherwise earlier
        // denials would pile up and could hide an id that tests the wrong right.
        gPermDict = PermDictionary();
        Deny(id);
        // The prompts accumulate over the loop, so the test compares against the count before the
        // dispatch.
        const size_t asked = prompts.Asked().size();
        // The answer is queued before the dispatch because the message box asks for it during the
        // call.
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_TRUE(Dispatch(id).isEmpty()) << id;
        // Stops the test if no prompt came, since back() below needs an entry that belongs to this
        // id.
        ASSERT_EQ(prompts.Asked().size(), asked + 1) << id;
        EXPECT_EQ(prompts.Asked().back().text, mdlSystem::OperDeniedMessage());
        EXPECT_EQ(prompts.Asked().back().icon, Ui::Icon::Warning);
    }
}

// Denies just the guarding right and leaves the command's own right untouched. With 1246 denied,
// for example, 1295 opens nothing although 1295 itself has no entry. 1073 and 1249 guard each
// other, so both rights are needed for either.
TEST_F(DispatcherTest, CommandsGuardedByTheRightOfAnotherIdOpenNothingWhenItIsDenied) {
    const struct {
        int id, guard;
    } cases[] = {{1054, 1246}, {1295, 1246}, {1296, 1246}, {1607, 1474}, {1608, 1605},
                 {1609, 1221}, {1073, 1249}, {1249, 1073}};
    for (const auto& c : cases) {
        gPermDict = PermDictionary();
        Deny(c.guard);
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_TRUE(Dispatch(c.id).isEmpty()) << c.id;
        EXPECT_EQ(prompts.AskedTexts().last(), mdlSystem::OperDeniedMessage()) << c.id;
    }
    // With the denials gone the same command opens its window again, which shows that the guard
    // was what had stopped it.
    gPermDict = PermDictionary();
    EXPECT_EQ(One(1249).window, "dlgPerm");
    EXPECT_FALSE(One(1249).modal);
}

// Samples the set-up calls that travel with a request. Arg(name) reads the first argument of the
// named call and a second number picks a later one, counted from zero: for 1204, Init carries 6036
// at position 0 and "38" at position 2.
TEST_F(DispatcherTest, SetUpCallsFollowTheRowsOfTheTable) {
    // Two commands share TypeList row 402 and the rights of 1476.
    for (int id : {1470, 1476}) {
        const WindowRequest r = One(id);
        EXPECT_EQ(r.Arg("InitEx"), 402);
        EXPECT_EQ(r.Arg("SetMsgID"), 1476);
    }
    // The list opened by 1432 is given the id 1711 rather than its own.
    EXPECT_EQ(One(1432).Arg("SetMsgID"), 1711);
    // 维修计划 and 检验计划 bring their plans' states to today, then open their report to run.
    EXPECT_EQ(One(1203).Arg("UpdateJHStateAll"), "Equip_WXJH");
    EXPECT_EQ(One(1204).Arg("UpdateJHStateAll"), "Equip_JYJH");
    EXPECT_EQ(One(1204).Arg("Init"), 6036);
    EXPECT_EQ(One(1204).Arg("Init", 2), "38");
    EXPECT_EQ(One(1209).Arg("InitEx"), 6001);
    EXPECT_EQ(One(1056).Arg("Init", 1), 31);
    EXPECT_EQ(One(1381).Arg("Init", 1), 31);
    EXPECT_EQ(One(1067).Arg("Init"), "82K");
    EXPECT_EQ(One(1406).Arg("Init", 3), false);
    EXPECT_EQ(One(1317).Arg("Init", 2), "GZ_GZSZ");
    EXPECT_EQ(One(1357).Arg("Init"), "25K");
    EXPECT_EQ(One(1218).Arg("Init"), 79);
    EXPECT_EQ(One(1199).Arg("Init"), 261);  // 帐套设置: the payroll schemes and their items
    // Compared with each other instead of with a fixed value: the two commands have to stay on the
    // same first argument, whatever it is.
    EXPECT_EQ(One(1704).Arg("Init"), One(1295).Arg("Init"));
    EXPECT_EQ(One(1656).Arg("Init"), 315);
    EXPECT_EQ(One(1305).Arg("Init"), 0);  // 工资表 opens a month, 月度处理 closes one
    EXPECT_EQ(One(1308).Arg("Init"), 1);
    EXPECT_EQ(One(1505).Arg("ObjectAddEdit", 1), -1);

    // 1246 on a field name is the category list of that field, as 1516 is.
    const WindowRequest field = One(1246, QStringLiteral("Custom1"), QString());
    const WindowRequest custom1 = One(1516);
    EXPECT_EQ(field.Arg("KeyOfField"), "Custom1");
    EXPECT_EQ(custom1.Arg("KeyOfField"), "Custom1");
    EXPECT_EQ(field.Arg("Init", 3), false);
    EXPECT_EQ(custom1.Arg("Init", 3), false);
    // Without a field name 1246 makes no KeyOfField call at all, and the fourth argument of Init
    // turns from false to true.
    EXPECT_FALSE(One(1246).Has("KeyOfField"));
    EXPECT_EQ(One(1246).Arg("Init", 3), true);

    // The text "12" arrives as the number 12 with false. An empty text and a missing parameter are
    // treated alike and give -1 with true, so neither is mistaken for report 0.
    EXPECT_EQ(One(1077, QStringLiteral("12")).calls[0].args, QVariantList({12, false}));
    EXPECT_EQ(One(1077, QString()).calls[0].args, QVariantList({-1, true}));
    EXPECT_EQ(One(1077).calls[0].args, QVariantList({-1, true}));
}

// The requests are just recorded here, so the old search window has to be closed by the dispatcher
// itself before it asks for the new one. The second half checks that the bill type of the latest
// search is stored.
TEST_F(DispatcherTest, BillSearchReplacesTheOpenOneAndRemembersItsBillType) {
    frmMain main;
    auto* open = new QWidget;
    // The open window is recognised by its object name; a plain widget with the right name is
    // enough.
    open->setObjectName(QStringLiteral("dlgFindOrder"));
    main.ShowChild(open);
    // Becomes null when the widget is destroyed, so the test can look without touching a deleted
    // object.
    QPointer<QWidget> watch(open);
    EXPECT_EQ(One(1404).Arg("Init", 1), 41);
    // No event loop runs in the test, so a deferred deletion would stay pending unless it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(One(1606).Arg("Init", 1), 9);
    // After the types 41 and then 9 the setting reads "9", so the later search wins.
    EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("OrderListIndex"), {}).toString(), "9");
}

// The first message parameter carries a word about the layout and the second a filter condition.
// The lists differ in what they accept: 1243 takes both, 1242 is checked with HideProp and 1491
// with a filter, while 1244 gets no filter even when one is sent.
TEST_F(DispatcherTest, ReminderParametersReachOnlyTheListsThatReadThem) {
    const WindowRequest suppliers = One(1243, QStringLiteral("HideNav"), QStringLiteral("Balance>0"));
    EXPECT_EQ(suppliers.Arg("SetShowNav"), false);
    EXPECT_EQ(suppliers.Arg("SetSqlCont"), "Balance>0");
    // From the main window both are missing: an unfiltered list with its navigation.
    const WindowRequest plain = One(1243);
    EXPECT_FALSE(plain.Has("SetShowNav"));
    // The filter call is still made with an empty text, whereas the navigation call above is left
    // out altogether.
    EXPECT_EQ(plain.Arg("SetSqlCont"), "");
    EXPECT_EQ(One(1242, QStringLiteral("HideProp")).Arg("SetShowProp"), false);
    EXPECT_EQ(One(1491, QString(), QStringLiteral("x=1")).Arg("SetSqlCont"), "x=1");
    EXPECT_FALSE(One(1244, QStringLiteral("HideNav"), QStringLiteral("x=1")).Has("SetSqlCont"));
}

TEST_F(DispatcherTest, TheUsersOwnRecordsQuoteTheUserName) {
    // The name holds both characters that matter in SQL text: a quote, which would end the
    // literal, and an underscore, which is a wildcard in a like pattern.
    gUserName = QStringLiteral("O'Neil_1");
    // An equality test needs just the quote doubled, so the underscore stays as it is.
    EXPECT_EQ(One(1434).Arg("SetSqlCont"), "BillMan='O''Neil_1' And ParentID=0");
    EXPECT_EQ(One(1434).Arg("SetShowNav"), true);
    const WindowRequest approved = One(1435);
    // In a like pattern the underscore is bracketed as well, so O'Neil_1 becomes O''Neil[_]1 and
    // does not match a name such as O'NeilX1.
    EXPECT_EQ(approved.Arg("SetSqlCont"), " AuthEdManList like '%O''Neil[_]1%' And ParentID=0");
    EXPECT_EQ(approved.Arg("SetBrowState"), 1);
    EXPECT_EQ(approved.Arg("SetShowNav"), false);
    const WindowRequest waiting = One(1431);
    EXPECT_EQ(waiting.Arg("SetSqlCont"), "nextauthman like '%O''Neil[_]1%' And ParentID=0");
    EXPECT_EQ(waiting.Arg("SetAuthState"), 1);
}

// The placeholder is the main window's owned window at its own size, never
// a child of the frame that a maximised workbench would fill.
frmPlaceholder* shownPlaceholder() {
    // Searches the top-level windows, so a placeholder embedded in the frame would not be found. A
    // hidden one counts as none, and the result is then null.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmPlaceholder*>(w); p && p->isVisible()) return p;
    return nullptr;
}

// Sends commands without the recording scope, so they take the real path and end in the
// placeholder, because no opener is registered for these windows. The steps build on each other:
// one placeholder is shown, set up again twice, closed with Esc, and then a modal command follows.
TEST_F(DispatcherTest, AWindowNotThereYetOpensThePlaceholder) {
    frmMain main;
    mdlNav::WinCmdMsg(1221);
    frmPlaceholder* placeholder = shownPlaceholder();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->objectName(), "frmPlaceholder");
    // Nothing passes the main window in; the placeholder finds it by itself, so main has to exist
    // before the first command.
    EXPECT_EQ(placeholder->parentWidget(), &main);
    EXPECT_TRUE(placeholder->isWindow());
    EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(placeholder->findChild<QLabel*>("lblInfo")->text().contains("本版本不包含"));
    // The next command sets the one placeholder up again.
    mdlNav::WinCmdMsg(1244);
    // The same pointer proves that the window was reused and not replaced by a second one.
    EXPECT_EQ(shownPlaceholder(), placeholder);
    // Texts the user reads: the window by its Chinese name, no set-up calls.
    EXPECT_EQ(placeholder->windowTitle(), "资料列表（本版本不包含）");
    EXPECT_EQ(placeholder->findChild<QLabel*>("lblInfo")->text(), "本版本不包含资料列表。");
    // A window still to come says what it will do.
    mdlNav::WinCmdMsg(1309);
    EXPECT_EQ(placeholder->findChild<QLabel*>("lblInfo")->text(),
              "「报表窗口」将按期间统计进货、销售和库存。\n\n"
              "本版本不包含这个窗口。");
    // Ids listed as coming must have a description, while 1221, which is not among them, gives an
    // empty one.
    for (int id : frmPlaceholder::ComingCommands()) EXPECT_FALSE(frmPlaceholder::Coming(id).isEmpty()) << id;
    EXPECT_TRUE(frmPlaceholder::Coming(1221).isEmpty());
    // Esc closes it.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the label, not to the window. The label leaves it unhandled and Qt passes it
    // up to the parent, so Esc has to work wherever the focus is.
    QApplication::sendEvent(placeholder->findChild<QLabel*>("lblInfo"), &esc);
    EXPECT_EQ(shownPlaceholder(), nullptr);

    Ui::ModalScript modal;
    // Queued before the command because 1292 is modal: WinCmdMsg does not return until the dialog
    // has been answered.
    modal.ThenCancel(QStringLiteral("dlgPlaceholder"));
    mdlNav::WinCmdMsg(1292);
    EXPECT_EQ(modal.Shown(), QStringList{"dlgPlaceholder"});
}

}  // namespace

namespace {

// Sends one command in three situations: with no child window, with a foreign child in front, and
// with a frmDocument in front. Just the last one reaches the opener, so the count goes from 0 to
// 1.
TEST_F(DispatcherTest, TheMainWindowHandsCommandsOnOnlyWhileTheWorkbenchIsActive) {
    frmMain main;
    int opened = 0;
    mdlNav::WindowOpenerScope scope([&opened](const WindowRequest&) { ++opened; });
    mdlNav::RouteMainCommand(main, 1221);
    auto* other = new QWidget;
    other->setObjectName(QStringLiteral("frmOther"));
    main.ShowChild(other);
    mdlNav::RouteMainCommand(main, 1221);
    EXPECT_EQ(opened, 0);
    main.ShowChild(new frmDocument);
    mdlNav::RouteMainCommand(main, 1221);
    EXPECT_EQ(opened, 1);
}

// One list of a shared window may have an opener of its own; every other
// request still counts as a window not there yet, until the window's own
// opener is registered.
TEST_F(DispatcherTest, AnOpenerForSomeRequestsLeavesTheRestToTheWindowsOwn) {
    const QString shared = QStringLiteral("dlgSharedForTest");
    // Being static, it can be used by the lambdas without a capture; a captured reference to a
    // local would dangle once the test had ended.
    static QStringList opened;  // the openers stay registered after the test
    opened.clear();
    mdlNav::RegisterWindowOpenerFor(
        shared, [](const WindowRequest& r) { return r.Arg("InitEx").toInt() == 4213; },
        [](const WindowRequest&) { opened << "approval"; });
    WindowRequest approval{shared};
    approval.Call("InitEx", {4213});
    WindowRequest other{shared};
    other.Call("Init", {2});
    EXPECT_TRUE(mdlNav::HasWindowOpener(approval));
    EXPECT_FALSE(mdlNav::HasWindowOpener(other));
    // Registered after the special opener and for the same window name, yet it does not displace
    // it: the approval request below still goes to its own opener.
    mdlNav::RegisterWindowOpener(shared, [](const WindowRequest&) { opened << "own"; });
    EXPECT_TRUE(mdlNav::HasWindowOpener(other));
    mdlNav::OpenWindow(other);
    mdlNav::OpenWindow(approval);
    // The order follows the two OpenWindow calls. Exactly two entries also show that the approval
    // request was not handed to both openers.
    EXPECT_EQ(opened, (QStringList{"own", "approval"}));
}

}  // namespace
