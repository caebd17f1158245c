#pragma once
// The pop-up menus of the list window: which items each pane offers, by the
// list entry, the tree display, the grid type, the table and the edition;
// and how the command bars' update step adjusts an item before it shows.
#include <QString>
#include <vector>

struct ListState;
namespace Bars { struct ControlState; }

namespace ListMenus {

// The panes that ask for a menu, by the kind they pass.
enum Kind {
    GroupTree = 0,
    ListGrid = 1,     // the list of a window of its own
    PropGrid = 2,     // related records of a property tab
    PickerGrid = 5,   // the list of a window opened by another (picker use)
    TabStrip = 6,
    AttachList = 7,
    NavTree = 8,
    ChildGrid = 9,    // child grid of a property tab
    PictureGrid = 10,
};

// A menu item: its command id, caption and a separator line above it. An
// item with children is a sub-menu; its own id is never sent.
struct Item {
    int id = 0;
    QString caption;
    bool separator = false;
    std::vector<Item> children;
};

// What the menus depend on besides the kind.
struct MenuState {
    int softId = 0;          // the window's list entry
    int showTree = 0;        // the list shows records as a tree
    int gridType = 0;
    QString tableName;
    int edition = 0;         // the running edition's number
    int propGridType = 0;    // grid type of the current property tab (0 without one)
    bool filePathAfterFirst = false;  // the list grid has a "FilePath" column after its first
    bool tabSettingsBuilt = false;    // the property tab settings window exists
};
MenuState StateOf(const ListState& st, int edition);

// The items of the menu of a kind, in order; nothing for an unknown kind.
std::vector<Item> Items(int kind, const MenuState& st);

// The update step of the command bars for one item: 27 is captioned after
// the tree grid's collapse state, 1158 shows only with the property area,
// and approval and browse-only lists hide every item they do not allow.
void UpdateItem(const ListState& st, int id, Bars::ControlState& state);

}  // namespace ListMenus
