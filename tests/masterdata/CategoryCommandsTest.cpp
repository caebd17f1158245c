// The category commands of the menus, the workbench and the permission tree,
// run through the dispatcher on the shipped settings and the demo shop:
// each opens the category list window on its own list, with its entries.
#include "TypeFixture.h"

#include "lookups/TypeLists.h"
#include "masterdata/TypeWindows.h"
#include "masterdata/dlgTypeSet.h"
#include "masterdata/dlgTypeSetEx.h"
#include "platform/treeview/TreeView.h"
#include "shell/mdlNavCommands.h"
#include "support/TestModals.h"

#include <QApplication>
#include <QPointer>
#include <QSplitter>
#include <QTest>

namespace {

class CategoryCommandsTest : public TypeWindowTest {
protected:
    void SetUp() override {
        TypeWindowTest::SetUp();
        mdlTypeWindows::Register();
    }
    // The windows have to go while the databases still exist, because the base TearDown resets
    // gDbAdo and gDbSys. QPointer turns null if deleting one window takes another with it, so
    // nothing is deleted twice. The deferred deletes are flushed by hand, since no event loop runs
    // here to carry them out.
    void TearDown() override {
        QList<QPointer<dlgTypeSet>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* set = qobject_cast<dlgTypeSet*>(w)) open << set;
        qDeleteAll(open);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<dlgTypeSetEx*>(w)) w->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TypeWindowTest::TearDown();
    }
    // Returns the first visible window found, or null, so callers depend on at most one being
    // visible at a time.
    static dlgTypeSet* OpenWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* set = qobject_cast<dlgTypeSet*>(w); set && set->isVisible()) return set;
        return nullptr;
    }
};

struct Command {
    int id;
    const char* key;
    const char* title;
    const char* table;
    // Whether the navigation tree is expected beside the entries.
    bool nav;
    const char* firstEntry;
};

const Command kCommands[] = {
    {1067, "82K", "现金银行", "Pub_TypeDetail", false, "现金"},
    {1071, "13K", "开户银行", "Pub_TypeDetail", true, "中国工商银行"},
    {1246, "1K", "计量单位", "Pub_TypeDetail", true, "本"},
    {1295, "71K", "资料仓库", "JXC_CK", true, "总仓"},
    {1296, "72K", "出入库类别", "Pub_TypeDetail", true, "采购入库"},
    {1297, "83K", "收付款方式", "Pub_TypeDetail", true, "现金"},
    {1298, "81K", "收支类别", "Pub_TypeDetail", true, "图书销售收入"},
    {1317, "131K", "加班工种设置", "GZ_GZSZ", false, "普通加班"},
    {1406, "82K", "现金银行", "Pub_TypeDetail", false, "现金"},
    {1409, "141K", "图书开本", "Pub_TypeDetail", false, "16开"},
    {1410, "142K", "图书语种", "Pub_TypeDetail", false, "中文"},
    {1416, "123K", "读者对象", "Pub_TypeDetail", false, "少年儿童"},
    {1417, "124K", "印刷方式", "Pub_TypeDetail", false, "胶印"},
    {1500, "197K", "书架位置", "Pub_TypeDetail", false, "A区1号架"},
    {1516, "211K", "自定义类别一", "Pub_TypeDetail", false, "畅销"},
    {1517, "212K", "自定义类别二", "Pub_TypeDetail", false, "本地版"},
    {1518, "213K", "自定义类别三", "Pub_TypeDetail", false, "有签名"},
};

TEST_P(CategoryCommandsTest, EachCommandOpensItsOwnListWithItsEntries) {
    auto prompts = StrictPrompts();
    QStringList titles;
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.id);
        const auto check = [&](dlgTypeSet& w) {
            EXPECT_EQ(w.CurrentKey(), c.key);
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(w.EntryTable(), c.table);
            // A splitter pane can be squeezed to zero width while its widget still counts as
            // visible, so both the flag and the width are tested.
            EXPECT_EQ(w.treeNavigate->isVisibleTo(&w) && w.elcMain->sizes().value(0) > 0, c.nav);
            const QStringList names = Column(*w.grdPage, "Name");
            EXPECT_EQ(names.value(0), QString::fromUtf8(c.firstEntry));
            titles << w.windowTitle();
        };
        if (c.id == 1500) {  // the only modal one
            TestModals modals;
            // WinCmdMsg does not return until a modal window closes, so the checks are scripted
            // beforehand and the script has to end with Exit.
            modals.On<dlgTypeSet>([&](dlgTypeSet& w) {
                check(w);
                w.ButtonClick("Exit");
            });
            mdlNav::WinCmdMsg(c.id);
            EXPECT_EQ(OpenWindow(), nullptr);
            continue;
        }
        mdlNav::WinCmdMsg(c.id);
        dlgTypeSet* w = OpenWindow();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        check(*w);
        if (c.id == 1067) ASSERT_TRUE(Screenshot(*w, QStringLiteral("dlgTypeSet-1067")));
    }
    // A command that left the previous list on screen would repeat a title and lower this count.
    titles.removeDuplicates();
    EXPECT_EQ(titles.size(), 16);  // 1067 and 1406 share a list
}

// 图书装帧 opens the type settings window on the binding kinds; a click on a
// kind shows its bindings, and the goods' 装帧 list offers every binding.
TEST_P(CategoryCommandsTest, BindingsOpenAsKindsWithTheirBindingsThatTheGoodsListOffers) {
    auto prompts = StrictPrompts();
    mdlNav::WinCmdMsg(1218);
    dlgTypeSetEx* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* ex = qobject_cast<dlgTypeSetEx*>(top); ex && ex->isVisible()) w = ex;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "图书装帧");
    EXPECT_EQ(Column(*w->grdLeft, "Name"), QStringList({"平装类", "精装类", "传统装帧"}));
    ASSERT_TRUE(Screenshot(*w, QStringLiteral("dlgTypeSetEx-1218")));
    const int nameCol = w->grdLeft->ColIndex(QStringLiteral("Name"));
    Flex::FlexGrid& kinds = *w->grdLeft;
    // Centre of the Name cell in row 2, the second kind. The grid measures in twips, so position
    // and size are converted to pixels before half the size is added. The click goes to the
    // viewport and so takes the mouse path, not just the signal.
    const QPoint cell(Flex::TwipsToPixels(kinds.ColPos(nameCol)) + Flex::TwipsToPixels(kinds.ColWidth(nameCol)) / 2,
                      Flex::TwipsToPixels(kinds.RowPos(2)) + Flex::TwipsToPixels(kinds.RowHeight(2)) / 2);
    QTest::mouseClick(kinds.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(Column(*w->grdPage[0], "Name"), QStringList({"精装", "布面精装"}));
    // The drop-down lists are loaded afresh from the account set before one is read. 精装 and 布面精装,
    // the entries of the clicked kind, sit in the middle of the result, which shows that the list
    // runs across the kinds.
    mdlSystem::InitSysComboList(*gDbAdo);
    EXPECT_EQ(mdlSystem::TypeListText(QStringLiteral("binding")).value_or(QString()), "||平装|胶订|骑马订|精装|布面精装|线装");
}

// The field commands name the list of the field's drop-down, and 1246 with
// a field name does the same.
TEST_P(CategoryCommandsTest, AFieldNameOpensTheListOfItsDropDown) {
    auto prompts = StrictPrompts();
    // Without a field name 1246 opens 1K, as the command table expects; the argument redirects it.
    // The second call comes while the first window is still open, and OpenWindow must then report
    // the new list.
    mdlNav::WinCmdMsg(1246, QStringLiteral("Custom2"));
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_EQ(OpenWindow()->CurrentKey(), "212K");
    mdlNav::WinCmdMsg(1246, QStringLiteral("SKMode"));
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_EQ(OpenWindow()->CurrentKey(), "83K");
    EXPECT_EQ(mdlTypeWindows::ListKey("bank"), "13K");
    // An unknown name comes back unchanged, not as an error or an empty key.
    EXPECT_EQ(mdlTypeWindows::ListKey("NoSuchList"), "NoSuchList");
}

// TEST_P bodies need an instantiation to run; this one supplies the database engines as
// parameters.
OSTREL_ON_EVERY_ENGINE(CategoryCommandsTest);

}  // namespace
