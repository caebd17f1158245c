/*
 * Checks that menu entries, toolbar buttons, popups and bound keys reach the program through two
 * signals of CommandBars: Update, where a handler edits an item's state by id, and Execute, which
 * reports the id to run. The fixtures build bars on a window or a plain widget and record what
 * Execute delivers. The tests then trigger actions, emit signals, send key events or script popup
 * choices, and compare the record and the Qt widgets with what is expected. The last tests cover
 * themes and an icon folder without a fixture.
 */
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ImageList.h"
#include "platform/commandbars/PopupScript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Bars;

namespace {

struct Executed {
    int id;
    QString caption;
};

// A main window with the shape the program's frame uses: a file menu with a
// group, a tools popup holding a sub-menu, and a toolbar with a drop-down.
class BarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CommandBar& menu = bars_.MenuBar();
        file_ = &menu.AddPopup(0, "文件(&F)");
        file_->Bar()->AddButton(1078, "切换用户");
        // The group start adds a separator in front of this entry, so the file menu has three
        // controls but four actions.
        file_->Bar()->AddButton(1188, "压缩数据").SetBeginGroup(true);
        file_->Bar()->AddButton(57602, "退出(&C)");
        edit_ = &menu.AddPopup(0, "编辑(&E)");
        edit_->Bar()->AddButton(57634, "复制(&C)").SetShortcutText("Ctrl+C");
        Control& bookmarks = edit_->Bar()->AddPopup(1065, "书签");
        bookmarks.Bar()->AddButton(1069, "设置书签");
        toolbar_ = &bars_.AddToolBar("标准", 143);
        toolbar_->AddButton(57635, "剪切");
        // A split button has an id of its own and a bar for its drop-down, so 1094 and 1095 are
        // both commands.
        toolbar_->Add(ControlType::SplitButton, 1094, "导出到Excel").Bar()->AddButton(1095, "导出到CSV");
        QObject::connect(&bars_, &CommandBars::Execute, [this](int id, const QString& caption) {
            executed_.push_back({id, caption});
        });
    }

    QMenu* FileMenu() const { return file_->Bar()->Menu(); }

    // Declared before bars_, which takes its address; members are destroyed in reverse order, so
    // the window outlives the bars.
    QMainWindow window_;
    CommandBars bars_{&window_};
    Control* file_ = nullptr;
    Control* edit_ = nullptr;
    CommandBar* toolbar_ = nullptr;
    std::vector<Executed> executed_;
};

TEST_F(BarsTest, MenusAndToolbarsAreBuiltInOrderWithGroups) {
    EXPECT_EQ(window_.menuBar(), bars_.MenuBar().Widget());
    // The menu bar and the toolbar count as bars; the popups and the split button's drop-down do
    // not. An index past the end gives null.
    EXPECT_EQ(bars_.BarCount(), 2);
    EXPECT_EQ(bars_.Bar(1), toolbar_);
    EXPECT_EQ(bars_.Bar(2), nullptr);
    QStringList texts;
    for (QAction* a : FileMenu()->actions()) texts << (a->isSeparator() ? "--" : a->text());
    EXPECT_EQ(texts, (QStringList{"切换用户", "--", "压缩数据", "退出(&C)"}));
    // The shortcut is joined to the action's text after a tab, which Qt menus draw as a column of
    // its own; the caption stays without it.
    EXPECT_EQ(bars_.FindControl(57634)->Action()->text(), "复制(&C)\tCtrl+C");
    EXPECT_EQ(bars_.FindControl(57634)->Caption(), "复制(&C)");

    // Inserting before a grouped item keeps the item's separator with it.
    file_->Bar()->Add(ControlType::Button, 1073, "用户设置", 1);
    // Index 1 was the place of the grouped entry, so the new one must land before the separator,
    // not between it and 压缩数据. The list is cleared because the loop appends.
    texts.clear();
    for (QAction* a : FileMenu()->actions()) texts << (a->isSeparator() ? "--" : a->text());
    EXPECT_EQ(texts, (QStringList{"切换用户", "用户设置", "--", "压缩数据", "退出(&C)"}));

    auto* tb = qobject_cast<QToolBar*>(toolbar_->Widget());
    auto* split = qobject_cast<QToolButton*>(tb->widgetForAction(bars_.FindControl(1094)->Action()));
    ASSERT_NE(split, nullptr);
    // In this mode only the arrow opens the menu, which leaves a click on the main part free to
    // run 1094.
    EXPECT_EQ(split->popupMode(), QToolButton::MenuButtonPopup);
    toolbar_->SetIconSize(32);
    EXPECT_EQ(tb->iconSize(), QSize(32, 32));
}

TEST_F(BarsTest, EveryKindOfItemRunsItsIdThroughExecute) {
    bars_.FindControl(57602)->Action()->trigger();          // menu entry
    bars_.FindControl(57635)->Action()->trigger();          // toolbar button
    bars_.FindControl(1094)->Action()->trigger();           // main part of a split button
    bars_.FindControl(1095)->Action()->trigger();           // its drop-down entry
    bars_.FindControl(1065)->Action()->trigger();           // a sub-menu opener runs nothing
    // Five triggers, four records: the sub-menu opener adds none. The assertion stops the test
    // before the indexes below could read past a shorter list.
    ASSERT_EQ(executed_.size(), 4u);
    EXPECT_EQ(executed_[0].id, 57602);
    EXPECT_EQ(executed_[0].caption, "退出(&C)");
    EXPECT_EQ(executed_[1].id, 57635);
    EXPECT_EQ(executed_[2].id, 1094);
    EXPECT_EQ(executed_[3].id, 1095);
}

TEST_F(BarsTest, UpdateRulesApplyBeforeAMenuShows) {
    bool childActive = false;
    // The handler answers by changing the state in place. It holds childActive by reference, so a
    // later change of the flag counts the next time it is asked.
    QObject::connect(&bars_, &CommandBars::Update, [&](int id, ControlState& s) {
        if (id == 1078) s.visible = childActive;
        if (id == 1188) s.enabled = false;
        if (id == 57602) {
            s.checked = true;
            s.caption = "离开";
        }
    });
    // Emitting the signal by hand does what opening the menu would, without putting it on screen.
    Q_EMIT FileMenu()->aboutToShow();
    EXPECT_FALSE(bars_.FindControl(1078)->Action()->isVisible());
    EXPECT_FALSE(bars_.FindControl(1188)->Action()->isEnabled());
    EXPECT_TRUE(bars_.FindControl(57602)->Action()->isChecked());
    EXPECT_EQ(bars_.FindControl(57602)->Action()->text(), "离开");
    EXPECT_TRUE(bars_.FindControl(57634)->Action()->isEnabled());  // other menus wait for their turn

    childActive = true;
    Q_EMIT FileMenu()->aboutToShow();
    EXPECT_TRUE(bars_.FindControl(1078)->Visible());

    // A hidden grouped item takes its separator along.
    bars_.FindControl(1188)->SetVisible(false);
    EXPECT_FALSE(bars_.FindControl(1188)->Separator()->isVisible());
}

TEST_F(BarsTest, ToolbarsAndTheMenuBarAreUpdatedOnTheIdleTick) {
    QObject::connect(&bars_, &CommandBars::Update, [](int id, ControlState& s) {
        if (id == 57635) s.enabled = false;
        // Both top-level popups were added with id 0, so this rule renames 编辑 as well as 文件.
        if (id == 0) s.caption = "File";
    });
    // Qt counts the children of a hidden window as not visible, so the window is shown before its
    // visible bars are updated.
    window_.show();
    bars_.UpdateVisibleBars();
    EXPECT_FALSE(bars_.FindControl(57635)->Enabled());
    EXPECT_EQ(file_->Caption(), "File");
    // A popup's caption has two places to reach, the opener in the menu bar and the title of the
    // menu itself.
    EXPECT_EQ(file_->Bar()->Menu()->title(), "File");
}

// A checkable QAction flips its mark when triggered, which would clear it here. With no Update
// handler connected the mark must stay as SetChecked left it, while the command still runs once.
TEST_F(BarsTest, ClickingACheckedItemLeavesTheMarkToTheUpdateHandler) {
    Control* copy = bars_.FindControl(57634);
    copy->SetChecked(true);
    copy->Action()->trigger();
    EXPECT_TRUE(copy->Checked());
    ASSERT_EQ(executed_.size(), 1u);
}

TEST_F(BarsTest, RemovingAPopupTakesItsEntriesAlong) {
    // 设置书签 lies two levels down, in 书签 within 编辑; finding it first shows that the null after the
    // removal comes from the removal.
    EXPECT_NE(bars_.FindControl(1069), nullptr);
    bars_.MenuBar().Remove(edit_);
    EXPECT_EQ(bars_.FindControl(1069), nullptr);
    EXPECT_EQ(bars_.FindControl(57634), nullptr);
    EXPECT_EQ(bars_.MenuBar().Count(), 1);
    EXPECT_EQ(window_.menuBar()->actions().size(), 1);
}

class KeyBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layout and the line edit are children of host_, which deletes them, so the fixture
        // frees neither.
        auto* layout = new QVBoxLayout(&host_);
        edit_ = new QLineEdit(&host_);
        layout->addWidget(edit_);
        QObject::connect(&bars_, &CommandBars::Execute, [this](int id, const QString&) { ids_.push_back(id); });
    }
    // Sends the pair of events Qt delivers for a real key, the shortcut override first. They go
    // straight to the target, so neither focus nor a visible window is needed, and a bound key
    // must still run only once for the pair.
    bool Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent override(QEvent::ShortcutOverride, key, mods);
        QApplication::sendEvent(target, &override);
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(target, &press);
        return press.isAccepted();
    }
    QWidget host_;
    QLineEdit* edit_ = nullptr;
    CommandBars bars_{&host_};
    std::vector<int> ids_;
};

TEST_F(KeyBindingTest, BoundKeysRunTheirIdsAheadOfTheFocusedControl) {
    bars_.AddKeyBinding(Qt::NoModifier, Qt::Key_F3, 65532);
    bars_.AddKeyBinding(Qt::NoModifier, Qt::Key_Delete, 6);
    bars_.AddKeyBinding(QKeySequence("Ctrl+P"), 8);
    edit_->setText("978");
    // With the cursor at the start, a Delete that reached the line edit would leave "78"; the text
    // checked below must still be "978".
    edit_->setCursorPosition(0);
    Press(edit_, Qt::Key_F3);
    Press(edit_, Qt::Key_Delete);  // the till's Delete removes a line, not a character
    Press(&host_, Qt::Key_P, Qt::ControlModifier);
    Press(edit_, Qt::Key_F4);  // not bound
    // Modifiers have to match exactly: F3 is bound without any, so Shift+F3 adds no id.
    Press(edit_, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(ids_, (std::vector<int>{65532, 6, 8}));
    EXPECT_EQ(edit_->text(), "978");

    QWidget stranger;  // keys outside the host are none of its business
    Press(&stranger, Qt::Key_F3);
    EXPECT_EQ(ids_.size(), 3u);
    bars_.ClearKeyBindings();
    Press(edit_, Qt::Key_F3);
    EXPECT_EQ(ids_.size(), 3u);
}

TEST_F(KeyBindingTest, ADisabledCommandSwallowsItsKeyWithoutRunning) {
    // Id 2 has a control, though in a popup that is never shown, and id 3 has none at all. Update
    // must be able to disable both.
    auto hidden = bars_.CreatePopup();
    hidden->AddButton(2, "保存");
    bars_.AddKeyBinding(Qt::NoModifier, Qt::Key_F9, 2);
    bars_.AddKeyBinding(Qt::NoModifier, Qt::Key_F10, 3);
    bool saveAllowed = false;
    QObject::connect(&bars_, &CommandBars::Update, [&](int id, ControlState& s) {
        if (id == 2 || id == 3) s.enabled = saveAllowed;
    });
    Press(edit_, Qt::Key_F9);
    Press(edit_, Qt::Key_F10);
    EXPECT_TRUE(ids_.empty());
    // The same binding runs once the flag turns, so the state is asked at the key press and not
    // kept from the earlier one.
    saveAllowed = true;
    Press(edit_, Qt::Key_F9);
    EXPECT_EQ(ids_, std::vector<int>{2});
}

// Adds nothing to the fixture; it gives the popup tests a suite name of their own.
class PopupTest : public BarsTest {};

TEST_F(PopupTest, APopupOffersUpdatedItemsAndReturnsTheChoice) {
    auto popup = bars_.CreatePopup();
    popup->AddButton(1060, "增加");
    popup->AddButton(1062, "删除");
    popup->AddButton(31, "上移").SetBeginGroup(true);
    Control& check = popup->AddPopup(1139, "检查数据");
    check.Bar()->AddButton(1140, "检查编码");
    QObject::connect(&bars_, &CommandBars::Update, [](int id, ControlState& s) {
        if (id == 1062) s.enabled = false;
        if (id == 31) s.visible = false;
        if (id == 1140) s.caption = "检查重复编码";
    });

    PopupScript script;
    // One answer is used up by each ShowPopup below, in this order, so the script must be filled
    // before the first call.
    script.Choose(1140).Choose(1062).Choose(1139).Dismiss().Choose(1060);
    EXPECT_EQ(bars_.ShowPopup(*popup, {10, 10}), 1140);
    EXPECT_EQ(bars_.ShowPopup(*popup, {10, 10}), 0);  // disabled
    EXPECT_EQ(bars_.ShowPopup(*popup, {10, 10}), 0);  // a sub-menu is no command
    EXPECT_EQ(bars_.ShowPopup(*popup, {10, 10}), 0);
    // With false as the last argument the choice is only handed back, which is why executed_ still
    // holds just the 1140 of the first call.
    EXPECT_EQ(bars_.ShowPopup(*popup, {10, 10}, false), 1060);  // returned, not executed
    ASSERT_EQ(executed_.size(), 1u);
    EXPECT_EQ(executed_[0].id, 1140);
    EXPECT_EQ(executed_[0].caption, "检查重复编码");

    ASSERT_EQ(script.Shown().size(), 5u);
    const auto& items = script.Shown()[0];
    // Sub-menu entries are listed after their opener, one level deeper: 1060, 1062, 1139, then
    // 1140 at index 3 with depth 1.
    ASSERT_EQ(items.size(), 4u);  // 上移 is hidden
    EXPECT_EQ(items[1].id, 1062);
    EXPECT_FALSE(items[1].enabled);
    EXPECT_EQ(items[3].id, 1140);
    EXPECT_EQ(items[3].depth, 1);
}

TEST_F(PopupTest, WithoutAScriptAnOffscreenPopupReturnsAtOnce) {
    auto popup = bars_.CreatePopup();
    popup->AddButton(1, "确定");
    // The result is 0, the same as for a dismissed popup.
    EXPECT_EQ(bars_.ShowPopup(*popup, {0, 0}), 0);
    EXPECT_TRUE(executed_.empty());
}

TEST(ThemeTest, ThemesByTheStoredNumber) {
    EXPECT_EQ(ThemeNames().size(), 5);
    EXPECT_EQ(ThemeNames()[2], "Office 2003");
    EXPECT_EQ(ThemeFromIndex(4), Theme::Whidbey);
    // Five names make 0 to 4 the valid numbers; one outside gives no theme instead of an invalid
    // enum value.
    EXPECT_EQ(ThemeFromIndex(5), std::nullopt);
    EXPECT_EQ(ThemeFromIndex(-1), std::nullopt);
    EXPECT_TRUE(ThemeStyleSheet(Theme::Native).isEmpty());

    QMainWindow window;
    CommandBars bars(&window);
    bars.MenuBar().AddPopup(0, "文件").Bar()->AddButton(1, "x");
    // The popup and the menu exist before the theme is set, so the change has to reach bars
    // already built, including those not attached to the window.
    auto popup = bars.CreatePopup();
    bars.SetVisualTheme(Theme::OfficeXP);
    EXPECT_EQ(bars.MenuBar().Widget()->styleSheet(), ThemeStyleSheet(Theme::OfficeXP));
    EXPECT_EQ(popup->Menu()->styleSheet(), ThemeStyleSheet(Theme::OfficeXP));
    EXPECT_EQ(bars.MenuBar().At(0)->Bar()->Menu()->styleSheet(), ThemeStyleSheet(Theme::OfficeXP));
    // The native theme's sheet is empty, so going back must clear the earlier sheet.
    bars.SetVisualTheme(Theme::Native);
    EXPECT_TRUE(popup->Menu()->styleSheet().isEmpty());
}

TEST(ImageListTest, IconsByNameOrIdFromAFolder) {
    QTemporaryDir dir;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    ASSERT_TRUE(pixmap.save(dir.filePath("Save.png")));
    ASSERT_TRUE(pixmap.save(dir.filePath("1094.png")));
    // The temporary QFile closes at the end of the statement and leaves an empty file, which must
    // not count among the two images loaded.
    QFile(dir.filePath("readme.txt")).open(QIODevice::WriteOnly);
    ImageList images;
    EXPECT_EQ(images.LoadFolder(dir.path()), 2);
    // The file is Save.png: names match whatever their case, and a numeric id matches a file named
    // by its digits.
    EXPECT_FALSE(images.Icon("save").isNull());
    EXPECT_FALSE(images.Icon(1094).isNull());
    EXPECT_TRUE(images.Icon("AddNew").isNull());
    EXPECT_FALSE(images.Contains("readme"));
}

}  // namespace
