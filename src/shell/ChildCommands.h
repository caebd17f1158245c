#pragma once
// The main window's entries that act on the window the user works in (a
// child window of the frame, or a bill, goods or list window of its own,
// frmMain::WorkingChild): 上移 and 下移 (1041, 1042), the four bookmark
// entries (1066 to 1069), 导出到Excel (1094), 统计查询 (1077), 显示隐藏列
// (1142), 显示隐藏属性 (1158) and the bill commands 新增, 保存, 审核 and
// 打印预览 (1961 to 1964). A window that offers them implements
// ChildCommands with its own commands; the bookmark entries also work on
// the grid of any other window. An entry that the window cannot carry out
// is disabled, so it never does something else.
#include <QList>

class QWidget;
namespace Flex { class FlexGrid; }

class ChildCommands {
public:
    virtual ~ChildCommands() = default;
    // True when the window can carry out the main window's command now.
    virtual bool CanRunMainCommand(int id) const = 0;
    virtual void RunMainCommand(int id) = 0;
    // The grid the bookmark entries act on while none of the window's grids
    // has the focus; null leaves it to the first visible grid.
    virtual Flex::FlexGrid* BookmarkGrid() const { return nullptr; }
};

namespace mdlChildCommands {

// The ids above, in the order the toolbar shows them.
const QList<int>& Ids();
bool ActsOnActiveChild(int id);
// Whether the child can carry out the id now; false without a child.
bool CanRun(QWidget* child, int id);
// Carries the id out on the child when it can; false when nothing ran.
bool Run(QWidget* child, int id);

// Row bookmarks of a grid: 设置书签 sets or clears the mark of the current
// row, 上一书签 and 下一书签 go to the marked row before or after it (from
// the last to the first and back), 清除所有书签 clears them all.
QList<int> Bookmarks(const Flex::FlexGrid& grid);
bool CanRunBookmark(const Flex::FlexGrid& grid, int id);
void RunBookmark(Flex::FlexGrid& grid, int id);

}  // namespace mdlChildCommands
