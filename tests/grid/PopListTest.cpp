// The pick list of a code table under a text box: the rows it lists, the
// pick it hands back, cancelling, typed text kept out of the SQL, and the
// shipped lists of the demo shop's code tables pictured.
#include "GridFixture.h"
#include "core/DbGlobals.h"
#include "grid/popBillCode.h"
#include "platform/flexgrid/KeyCodes.h"
#include "support/TestModals.h"

#include "support/DrawnPixels.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QDeadlineTimer>
#include <functional>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// sendEvent delivers the event before it returns and does not take ownership, which is why the
// event can live on the stack. No key release follows.
void Press(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

// A left click at the point, or a double click: the second press comes as one.
void Click(QWidget& target, const QPoint& at, bool twice) {
    const QPointF local(at), global(target.mapToGlobal(at));
    // held is the button state after the event, as Qt reports it: the left button for a press, no
    // button for a release.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (!twice) return;
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// Lets events run until done or two seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
    // Each pass handles events for at most 20 ms, so the condition is asked again often and the
    // wait ends soon after it comes true.
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so that a condition met in the last pass still counts.
    return done();
}

// Uses two databases on the engine given as parameter: sys holds the grid layouts and ado the
// supplier rows.
class PopList : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        CreateLayoutTables(sys.Link());  // with the shipped supplier list (1001)
        UseSysDb(&sys);
        ASSERT_TRUE(ado->ExecuteSql("Create Table Pub_Vender (ID Long, Code Text(50), Name Text(100), GroupID Long)"));
        int id = 0;
        // The codes are inserted out of order so that a list sorted by code differs from one in ID
        // order. The "%" in V04's name is not followed by a digit, so the later arg call for the
        // group does not take it for a place marker.
        for (const auto& [code, name, group] : std::vector<std::tuple<QString, QString, int>>{
                 {"V03", "新华书店", 1}, {"V01", "三联书店", 1}, {"V02", "纸张公司", 1}, {"V04", "50%折扣书店", 2},
                 {"V05", "O'Neil书店", 1}})
            ASSERT_TRUE(ado->ExecuteSql(QString("Insert Into Pub_Vender Values (%1, %2, %3, %4)")
                                            .arg(++id).arg(Sql::Text(code), Sql::Text(name)).arg(group)));
        gDbAdo = ado.Connect();
        box.resize(120, 20);
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the globals let go of both
        // databases while these still exist.
        gDbAdo.reset();
        UseSysDb(nullptr);
    }
    // The codes the list showed, then the pick of the data row at index
    // pick (Enter) or Esc when pick is -1.
    QStringList Listed(QString& code, QString& name, const QString& condition, int pick, bool* result) {
        QStringList codes;
        TestModals modals;
        // The handler has to be registered before the call below, which returns only after the
        // list has closed. It runs while the list is open, so the codes are read from the live
        // grid.
        modals.On<popBillCode>([&](popBillCode& pop) {
            codes = Column(*pop.grdPage, "Code");
            // The list must open with its first data row current, so that Enter at once would pick
            // the first match.
            EXPECT_EQ(pop.grdPage->Row(), pop.grdPage->FixedRows());
            if (pick < 0) return Press(*pop.grdPage, Qt::Key_Escape);
            pop.grdPage->SetRow(pop.grdPage->FixedRows() + pick);
            Press(*pop.grdPage, Qt::Key_Return);
        });
        *result = mdlGridEx::ShowPopCodeListByTextBoxEx(box, code, "Pub_Vender", name, condition);
        return codes;
    }
    TestDb::FreshDb sys{GetParam()};
    TestDb::FreshDb ado{GetParam()};
    QLineEdit box;
};

TEST_P(PopList, ListsMatchesByCodeOrderAndHandsBackThePick) {
    QString code = "书店", name = "书店";
    bool picked = false;
    // The typed text is in no code, so the matches come from the names. V02 has no 书店 in its name
    // and V04 is in group 2, which leaves V01, V03 and V05; index 1 is V03.
    EXPECT_EQ(Listed(code, name, " GroupID=1", 1, &picked), (QStringList{"V01", "V03", "V05"}));
    EXPECT_TRUE(picked);
    EXPECT_EQ(code, "V03");
    EXPECT_EQ(name, "新华书店");
}

TEST_P(PopList, EscGivesBackTheNamePassedIn) {
    QString code = "V0", name = "旧名";
    bool picked = true;
    // "V0" begins all five codes and " 1=1" excludes none. After Esc, code holds the old name that
    // was passed in and not the typed "V0".
    EXPECT_EQ(Listed(code, name, " 1=1", -1, &picked).size(), 5);
    EXPECT_FALSE(picked);
    EXPECT_EQ(code, "旧名");
}

TEST_P(PopList, TypedWildcardsAndQuotesMatchThemselves) {
    // Taken as a wildcard, "%" would list all five suppliers; it must find just the name that
    // contains a percent sign. The quote in "O'N" would end the SQL text if it were not escaped.
    for (const auto& [typed, expected] : std::vector<std::pair<QString, QString>>{{"%", "V04"}, {"O'N", "V05"}}) {
        QString code = typed, name;
        bool picked = false;
        EXPECT_EQ(Listed(code, name, " 1=1", 0, &picked), QStringList{expected});
        EXPECT_TRUE(picked);
        EXPECT_EQ(code, expected);
    }
}

TEST_P(PopList, NoMatchOpensNothing) {
    TestModals none;
    QString code = "无此", name = "原样";
    EXPECT_FALSE(mdlGridEx::ShowPopCodeListByTextBoxEx(box, code, "Pub_Vender", name, " 1=1"));
    // With no match the typed text stays, unlike after Esc, where code receives the old name.
    EXPECT_EQ(code, "无此");
    // A table name with more text behind it makes the call return false and changes nothing.
    EXPECT_FALSE(mdlGridEx::ShowPopCodeListByTextBoxEx(box, code, "Pub_Vender; Drop Table x", name, " 1=1"));
    // The table is found whatever the case of its letters, and one without a pick list gives 0.
    EXPECT_EQ(mdlGridEx::GetCodeListGridType("PUB_customer"), 2013);
    EXPECT_EQ(mdlGridEx::GetCodeListGridType("Pub_Goods"), 0);
}

// The list's own ways out, each on its own showing: a single click only
// moves the highlight and a double click picks; with IsDblClick off one
// click picks; the small close button and losing the focus dismiss it.
TEST_P(PopList, ClicksTheCloseButtonAndLosingTheFocus) {
    // Grid positions are in twips and mouse events in pixels, so both are converted; 4 more pixels
    // land the click inside the cell, off its border. The click goes to the viewport, which
    // receives the mouse in a scroll area.
    const auto clickRow = [](popBillCode& pop, int dataRow, bool twice) {
        FlexGrid& grid = *pop.grdPage;
        const int r = grid.FixedRows() + dataRow;
        const QPoint at(Flex::TwipsToPixels(grid.ColPos(1)) + 4, Flex::TwipsToPixels(grid.RowPos(r)) + 4);
        Click(*grid.viewport(), at, twice);
    };
    using Act = std::function<void(popBillCode&)>;
    const struct {
        const char* what;
        Act act;
        bool picked;
        QString code;  // after the list
    } cases[] = {
        {"one click, then a double click", [&](popBillCode& pop) {
             const int cols = pop.grdPage->Cols();
             // Setting up the same layout a second time must not add its columns again.
             pop.Init(1001);
             EXPECT_EQ(pop.grdPage->Cols(), cols);
             EXPECT_TRUE(pop.IsDblClick);
             clickRow(pop, 2, false);
             EXPECT_TRUE(pop.isVisible());
             EXPECT_EQ(pop.grdPage->Row(), pop.grdPage->FixedRows() + 2);
             // "V0" lists V01 to V05 in order, so data row 1 is V02. The single click before it
             // was on row 2, so V02 shows that the double click made the pick.
             clickRow(pop, 1, true);
         }, true, "V02"},
        {"one click with IsDblClick off", [&](popBillCode& pop) {
             pop.IsDblClick = false;
             clickRow(pop, 2, false);
         }, true, "V03"},
        {"the close button", [](popBillCode& pop) {
             ASSERT_TRUE(pop.CmdExit->isVisible());
             EXPECT_LE(pop.CmdExit->width(), 24);
             pop.CmdExit->click();
         }, false, "旧名"},
        {"another window taking the focus", [](popBillCode& pop) {
             // The list has to be the active window first, or it would have no focus to lose.
             pop.activateWindow();
             ASSERT_TRUE(WaitFor([&] { return pop.isActiveWindow(); }));
             // Lives until the lambda ends, so it keeps the focus for the whole wait.
             QWidget other;
             other.show();
             other.activateWindow();
             EXPECT_TRUE(WaitFor([&] { return !pop.isVisible(); }));
         }, false, "旧名"},
    };
    for (const auto& c : cases) {
        QString code = "V0", name = "旧名";
        // Starts at a value that is neither 1 (picked) nor 2 (dismissed), so a handler that never
        // ran shows up in the check below.
        int result = 0;
        TestModals modals;
        modals.On<popBillCode>([&](popBillCode& pop) {
            c.act(pop);
            // Read inside the handler, while pop is still there to ask.
            result = pop.ModalResult;
        });
        EXPECT_EQ(mdlGridEx::ShowPopCodeListByTextBoxEx(box, code, "Pub_Vender", name, " 1=1"), c.picked) << c.what;
        EXPECT_EQ(result, c.picked ? 1 : 2) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
    }
}

OSTREL_ON_EVERY_ENGINE(PopList);

// The shipped system database and the demo shop: each code table's list shows
// its layout's columns over the shop's rows.
class DemoPopLists : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(sys->IsOpen() && shop->IsOpen());
        UseSysDb(&sys);
        gDbAdo = shop.Connect();
        box.resize(160, 22);
        // Shown so that the list opens under a text box that is really on the screen.
        box.show();
    }
    void TearDown() override {
        gDbAdo.reset();
        UseSysDb(nullptr);
    }
    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
    TestDb::FreshDb shop{GetParam(), TestDb::DemoShopData()};
    QLineEdit box;
};

// An empty typed text lists the table from its first code, while "出版社" and "出库" narrow the list.
// The captions are compared in column order, without the number column and the hidden ones.
TEST_P(DemoPopLists, EachCodeTableListsItsColumns) {
    struct Case {
        const char* table;
        const char* typed;
        QStringList captions;
        QString firstCode;
    };
    const Case cases[] = {{"Pub_Customer", "", {"客户编号", "客户名称", "客户分类", "联系人", "电话", "地区", "折扣", "累计金额", "地址"}, "C001"},
                          {"Pub_Vender", "出版社", {"供应商编号", "供应商名称", "分类", "联系人", "电话", "地区", "地址"}, "V001"},
                          {"RS_Employee", "", {"员工编号", "姓名", "部门", "部门分组", "入职日期", "工龄", "出生日期", "年龄", "在职状态"}, "E001"},
                          {"Pub_TypeDetail", "出库", {"代码", "名称", "简称", "数据", "字体颜色", "背景颜色", "备注"}, "04"}};
    for (const Case& c : cases) {
        QStringList captions;
        QString firstCode;
        QImage shot;
        TestModals modals;
        modals.On<popBillCode>([&](popBillCode& pop) {
            const FlexGrid& grid = *pop.grdPage;
            for (int col = 1; col < grid.Cols(); ++col)
                if (!grid.ColHidden(col)) captions << grid.TextMatrix(0, col);
            // value(0) gives an empty string when the list has no rows, so the check below fails
            // with the table's name instead of reading past the end.
            firstCode = Column(grid, "Code").value(0);
            // The picture has to be taken before Esc closes the list.
            shot = pop.grab().toImage();
            Press(*pop.grdPage, Qt::Key_Escape);
        });
        QString code = QString::fromUtf8(c.typed), name;
        EXPECT_FALSE(mdlGridEx::ShowPopCodeListByTextBoxEx(box, code, QString::fromLatin1(c.table), name, " 1=1"));
        EXPECT_EQ(captions, c.captions) << c.table;
        EXPECT_EQ(firstCode, c.firstCode) << c.table;
        ASSERT_FALSE(shot.isNull()) << c.table;
        // A list that opened but painted almost nothing would pass the checks on texts above; this
        // one catches it.
        EXPECT_GT(DrawnPixels(shot), 1500) << c.table;
        // Setting the variable keeps the pictures. Its value is the start of the file name: "shot"
        // gives "shot-Pub_Vender.png".
        if (qEnvironmentVariableIsSet("OSTREL_KEEP_SHOT"))
            shot.save(qEnvironmentVariable("OSTREL_KEEP_SHOT") + "-" + c.table + ".png");
    }
}

OSTREL_ON_EVERY_ENGINE(DemoPopLists);

}  // namespace
