// The shop day at the customer list's settings: the administrator hides
// the photo tab and renames the remark tab in 属性页显示设置 and the list
// shows its tabs so at once; then adds the fax column to the list in
// 表格设置, checks the list's formula and sees every customer's fax.
#include "ShopDaySteps.h"
#include "UserHands.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

namespace ShopDay {
namespace {

using namespace UserHands;

// The caption 备注 bears between the two visits to the settings. tabSettings types it on the first
// visit and must look the row up by it on the second.
const QString kRemarkTab = QStringLiteral("客户备注");
// The fax expected in the school's row, compared as exact text, so spacing and hyphens count.
const QString kSchoolFax = QStringLiteral("0571-88120002");

}  // namespace

// Chooses the school's group before looking for its row, and asks SchoolGroup() on each call
// because earlier steps decide which group that is. The school's row is left chosen, which
// faxColumn relies on when it opens the cell menu at grid->Row(). The caller closes the window.
QWidget* OpenSchoolInCustomerList() {
    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    ClickGroup(list, SchoolGroup());
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = RowOf(*grid, QStringLiteral("Name"), kSchool);
    Require(row >= 0, QStringLiteral("客户资料 does not list %1").arg(kSchool));
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    Settle(200);
    return list;
}

namespace {

// The strip's count can include tabs that are hidden, so visibility is asked tab by tab. The
// captions come back in strip order.
QStringList shownTabs(QWidget* list) {
    auto* strip = Find<QTabBar>(list, QStringLiteral("TabPropEx"));
    QStringList shown;
    for (int i = 0; i < strip->count(); ++i)
        if (strip->isTabVisible(i)) shown << strip->tabText(i);
    return shown;
}

void closeDialog(QWidget* dialog, const QString& button) {
    // The pointer turns null if closing deletes the dialog, so the wait below accepts a deleted
    // window as well as a hidden one without touching freed memory.
    const QPointer<QWidget> open(dialog);
    const QString title = dialog->windowTitle();  // the window goes as it closes
    ClickButton(Action(dialog, button));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("%1 stayed open after %2").arg(title, button));
}

// In the tab settings: the switch of a tab clicked, or its caption retyped.
int tabRow(Flex::FlexGrid* tabs, const QString& caption) {
    // Rows are found by the caption they bear now: once 备注 has been retyped, only the new caption
    // finds its row.
    const int row = RowOf(*tabs, QStringLiteral("TabCaption"), caption);
    Require(row >= 0, QStringLiteral("属性页显示设置 lists no %1").arg(caption));
    return row;
}
// Replaces a cell's whole text: Ctrl+A selects the old text so that typing overwrites it, and
// Enter commits it. The cell is then read back, so a refused or altered entry fails here and not
// in some later check.
void retype(Flex::FlexGrid* grid, int row, const QString& key, const QString& text) {
    ClickCell(grid, row, grid->ColIndex(key));
    Press(Qt::Key_F2);  // the cell's editor takes what an input method commits
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(text);
    Press(Qt::Key_Return);
    Require(grid->TextMatrix(row, grid->ColIndex(key)) == text,
            QStringLiteral("the cell %1 shows \"%2\" after typing %3").arg(key, grid->TextMatrix(row, grid->ColIndex(key)), text));
}

// The Set action is looked up inside the tbrTab toolbar, not in the whole list window. Each call
// returns a newly awaited settings window, and closeDialog ends it.
QWidget* openTabSettings(QWidget* list) {
    ClickButton(Action(Find(list, QStringLiteral("tbrTab")), QStringLiteral("Set")));
    QWidget* settings = AwaitWindow(QStringLiteral("dlgPropSet"), QStringLiteral("设置"));
    AwaitShown(settings);
    return settings;
}

// Makes a round trip: hide and rename, check the list, then undo both through the same window. The
// undoing matters because ClickPropTab finds tabs by caption, and schoolTabs asks for 备注.
void tabSettings(Day& day) {
    QWidget* list = OpenSchoolInCustomerList();
    // The click on TabVisible flips the tick and does not set it, so 照片 must start out shown for
    // one click to hide it.
    Require(shownTabs(list).contains(QStringLiteral("照片")), QStringLiteral("the customer tabs do not show 照片"));
    // The script stands until the function returns and so covers both visits. A message is only
    // noted when it comes; ThrowNoted after each closing turns it into a failure.
    Ui::PromptScript prompts(NoteFailure);  // nothing is asked on the way
    QWidget* settings = openTabSettings(list);
    auto* tabs = Find<Flex::FlexGrid>(settings, QStringLiteral("grdPage"));
    ClickCell(tabs, tabRow(tabs, QStringLiteral("照片")), tabs->ColIndex(QStringLiteral("TabVisible")));
    retype(tabs, tabRow(tabs, QStringLiteral("备注")), QStringLiteral("TabCaption"), kRemarkTab);
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-tab-settings.png")));
    closeDialog(settings, QStringLiteral("OK"));
    ThrowNoted();

    const QStringList shown = shownTabs(list);
    // contains compares whole captions, so 客户备注 in the list does not count as 备注. With tabs 客户备注
    // and 销售单据 all three conditions hold; had the old tab stayed beside the new one, the last
    // would fail.
    Require(!shown.contains(QStringLiteral("照片")) && shown.contains(kRemarkTab) && !shown.contains(QStringLiteral("备注")),
            QStringLiteral("after 确定 the customer tabs show %1").arg(shown.join(u',')));
    ClickPropTab(list, kRemarkTab);
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-renamed-tab.png")));

    // Put back as the shop had them: the settings show what was saved.
    settings = openTabSettings(list);
    // The grid belongs to the newly opened window, so it is fetched again; the earlier pointer
    // went with the first dialog.
    tabs = Find<Flex::FlexGrid>(settings, QStringLiteral("grdPage"));
    const int photo = tabRow(tabs, QStringLiteral("照片"));
    // An unticked box here shows that the setting was kept, and it is also what lets the next
    // click tick 照片 again.
    Require(!Flex::TextIsTrue(tabs->TextMatrix(photo, tabs->ColIndex(QStringLiteral("TabVisible")))),
            QStringLiteral("属性页显示设置 shows 照片 still ticked"));
    ClickCell(tabs, photo, tabs->ColIndex(QStringLiteral("TabVisible")));
    retype(tabs, tabRow(tabs, kRemarkTab), QStringLiteral("TabCaption"), QStringLiteral("备注"));
    closeDialog(settings, QStringLiteral("OK"));
    ThrowNoted();
    Require(shownTabs(list).contains(QStringLiteral("照片")) && shownTabs(list).contains(QStringLiteral("备注")),
            QStringLiteral("the customer tabs show %1 after putting them back").arg(shownTabs(list).join(u',')));
    CloseWindow(list);
}

// Adds a column and a formula through the settings window, then reopens the list to see the
// result. Unlike tabSettings it puts nothing back, so the first check fails if the column was left
// by an earlier run.
void faxColumn(Day& day) {
    QWidget* list = OpenSchoolInCustomerList();
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    Require(grid->ColIndex(QStringLiteral("CorpFax")) < 0, QStringLiteral("the customer list shows a fax column already"));
    ChooseCellMenu(grid, grid->Row(), grid->ColIndex(QStringLiteral("Name")), QStringLiteral("显示隐藏列"));
    QWidget* settings = AwaitWindow(QStringLiteral("dlgGridSet"), QStringLiteral("显示隐藏列"));
    AwaitShown(settings);
    auto* cols = Find<Flex::FlexGrid>(settings, QStringLiteral("grdCols"));
    const int name = RowOf(*cols, QStringLiteral("Key"), QStringLiteral("Name"));
    Require(name >= 0, QStringLiteral("表格设置 does not list the name column"));
    // The name row is chosen first because 增加 is expected to put its row after the chosen one:
    // with the name in row 3, the new row is 4.
    ClickCell(cols, name, cols->ColIndex(QStringLiteral("Caption")));
    ClickButton(Action(settings, QStringLiteral("Add")));
    const int added = name + 1;
    // An empty key shows that this is the new row; otherwise the retyping below would overwrite an
    // existing column's settings.
    Require(cols->TextMatrix(added, cols->ColIndex(QStringLiteral("Key"))).isEmpty(),
            QStringLiteral("增加 put no empty row after 客户名称"));
    retype(cols, added, QStringLiteral("Key"), QStringLiteral("CorpFax"));
    retype(cols, added, QStringLiteral("Caption"), QStringLiteral("传真"));
    ClickCell(cols, added, cols->ColIndex(QStringLiteral("IsShow")));
    Require(Flex::TextIsTrue(cols->TextMatrix(added, cols->ColIndex(QStringLiteral("IsShow")))),
            QStringLiteral("the new column's 显示 is not ticked"));

    // The list's formula, checked before it is kept.
    const QString formula = QStringLiteral("[TotalWSFMoney]=[TotalJE]-[TotalYSFMoney]");
    auto* formulas = Find<QPlainTextEdit>(settings, QStringLiteral("txtFuncList"));
    Click(formulas->viewport());
    // Selecting everything first makes the typed formula replace whatever the box held.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(formula);
    Require(formulas->toPlainText() == formula, QStringLiteral("the formula box shows \"%1\"").arg(formulas->toPlainText()));
    {
        Ui::PromptScript prompts(NoteFailure);
        // The answer is queued before the click, since the message comes up while the click is
        // still being handled. The script ends with this block, so its answer cannot serve the
        // closing below.
        prompts.ThenButton(Ui::Answer::Ok);
        Click(Find<QPushButton>(settings, QStringLiteral("cmdCheck")));
        ThrowNoted();
        // Comparing the whole list demands exactly one message with this text; a second message
        // fails too.
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("公式完全正确")},
                QStringLiteral("检查公式 answered %1").arg(prompts.AskedTexts().join(u'|')));
    }
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-columns-added.png")));
    {
        Ui::PromptScript prompts(NoteFailure);  // the fax is a field of the list's table: nothing to tell
        closeDialog(settings, QStringLiteral("OK"));
        ThrowNoted();
    }

    // The list takes a new column when it opens again.
    CloseWindow(list);
    // The old window is closed, so both the list and its grid are fetched anew before anything is
    // read.
    list = OpenSchoolInCustomerList();
    grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int fax = grid->ColIndex(QStringLiteral("CorpFax"));
    // The index is tested first, as the other two checks need a valid column. Row 0 holds the
    // headings.
    Require(fax >= 0 && !grid->ColHidden(fax) && grid->TextMatrix(0, fax) == QStringLiteral("传真"),
            QStringLiteral("the customer list shows no column 传真 after 确定"));
    // The column's place follows the row's place in the settings: name in column 2 means fax in
    // column 3.
    Require(fax == grid->ColIndex(QStringLiteral("Name")) + 1, QStringLiteral("传真 does not follow 客户名称"));
    const int row = RowOf(*grid, QStringLiteral("Name"), kSchool);
    // RowOf gives -1 for a missing school, so both the check and its message test the row before
    // reading the cell.
    Require(row >= 0 && grid->TextMatrix(row, fax) == kSchoolFax,
            QStringLiteral("%1's 传真 shows \"%2\"").arg(kSchool, row >= 0 ? grid->TextMatrix(row, fax) : QString()));
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-fax-column.png")));
    CloseWindow(list);
}

}  // namespace

std::vector<Step> TabSettingSteps() {
    return {{QStringLiteral("customer-tab-settings"), tabSettings}, {QStringLiteral("customer-fax-column"), faxColumn}};
}

}  // namespace ShopDay
