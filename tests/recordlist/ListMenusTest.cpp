// The pop-up menus of the list window: items by list entry, tree display,
// grid type, table and edition, and the update step before a menu shows.
#include "recordlist/ListMenus.h"

#include "platform/commandbars/CommandBars.h"
#include "recordlist/ListState.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<int>;
using ListMenus::MenuState;

// Takes the top level only, so the ids of a sub-menu need a call of their own on its children.
// Separators do not show in the result.
Ids IdsOf(const std::vector<ListMenus::Item>& items) {
    Ids ids;
    for (const ListMenus::Item& item : items) ids.push_back(item.id);
    return ids;
}

// Takes the first list by value, so shared constants such as kCommon stay unchanged.
Ids Concat(Ids a, const Ids& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Without further arguments this describes the customer table in edition 59 shown without a tree.
// A case therefore spells out only what it varies, and the fields not set here keep the defaults
// of MenuState.
MenuState State(int softId, int showTree = 0, int gridType = 2013, const char* table = "Pub_Customer", int edition = 59) {
    MenuState st;
    st.softId = softId;
    st.showTree = showTree;
    st.gridType = gridType;
    st.tableName = QString::fromLatin1(table);
    st.edition = edition;
    return st;
}

// The block every list grid menu ends with, on a plain table of the running edition.
const Ids kCommon = {1092, 2, 3, 9, 11, 10, -2};

TEST(ListMenusTest, TheListGridMenuByEntryTreeTableAndEdition) {
    // State has no parameter for this flag, so the case is prepared apart from the table.
    MenuState withFile = State(7);
    withFile.filePathAfterFirst = true;
    // The comparison is by order as well as content: the items of the list entry come first, then
    // the common block, then what the table or edition adds. Entry 0 contributes no items, which
    // lets those rows show the common block and the additions by themselves.
    const struct {
        const char* name;
        MenuState st;
        Ids ids;
    } cases[] = {
        {"no entry: the common block only", State(0), kCommon},
        {"edition 38 has no pinyin codes", State(0, 0, 2013, "Pub_Customer", 38), {2, 3, 9, 11, 10, -2}},
        {"customers", State(2), Concat({1134, 1135, 1137, 1138, 1155, 1156, 1159, 1149, 1142, 1158}, kCommon)},
        {"entry 2082 as customers", State(2082, 1), Concat({1134, 1135, 1137, 1138, 1155, 1156, 1159, 1149, 1142, 1158}, kCommon)},
        {"members", State(3),
         Concat({20031, 20032, 20033, 1134, 1135, 1137, 1155, 1139, 1156, 1159, 1149, 1142, 1158}, kCommon)},
        {"members under the entry of the asset lists", State(5, 0, 3001, "Member"),
         Concat({20031, 20032, 20033, 1134, 1135, 1137, 1155, 1139, 1156, 1159, 1149, 1142, 1158}, kCommon)},
        {"contracts without the tree", State(4), Concat({1134, 1135, 1137, 1138, 1155, 1142, 1158, 1901}, kCommon)},
        {"contracts as a tree", State(82, 1), Concat({1134, 1135, 12, 1137, 1138, 1155, 1142, 1158, 1901}, kCommon)},
        {"assets", State(5),
         Concat({1134, 1135, 1137, 1155, 1139, 1151, 1159, 1142, 1158, 1154, 1855, 1467}, kCommon)},
        {"assets of edition 89", State(95, 0, 2013, "Pub_Customer", 89),
         Concat({1134, 1135, 1137, 1155, 1139, 1151, 1159, 1142, 1158, 1154, 1855, 1467, 1468}, kCommon)},
        {"any other entry", State(1), Concat({1134, 1135, 1137, 1138, 1155, 1156, 1159, 1149, 1142, 1158}, kCommon)},
        {"any other entry as a tree", State(1, 1),
         Concat({1134, 1135, 12, 28, 25, 26, 27, 1137, 1138, 1155, 1156, 1159, 1149, 1142, 1158}, kCommon)},
        {"employees recompute and take their group's department", State(7, 0, 7001, "RS_Employee"),
         Concat({1134, 1135, 1137, 1138, 1155, 1156, 1159, 1149, 1142, 1158}, {1092, 2, 3, 9, 11, 10, 1515, -2, -4})},
        {"an attachment column after the first", withFile,
         Concat({1134, 1135, 1137, 1138, 1155, 1156, 1159, 1149, 1142, 1158}, Concat(kCommon, {13}))},
        {"accessories of edition 95", State(0, 0, 5101, "Equipment", 95), Concat(kCommon, {1829, -4})},
        {"accessories need edition 95", State(0, 0, 5101, "Equip_X", 59), kCommon},
        {"a contract tree of grid type 5121", State(0, 1, 5121, "HTB"), Concat(kCommon, {12})},
        {"grid type 5121 without the tree", State(0, 0, 5121, "HTB"), kCommon},
        {"asset details", State(0, 0, 5301, "Equip_FS"), Concat(kCommon, {1829})},
    };
    // The case name goes into the message because the failed lists alone do not tell which state
    // produced them, and the loop goes on to the remaining cases.
    for (const auto& c : cases) EXPECT_EQ(IdsOf(ListMenus::Items(ListMenus::ListGrid, c.st)), c.ids) << c.name;
}

// Items are picked by position, in the order the previous test fixes, so inserting an item into
// one of these menus shifts the indexes used here.
TEST(ListMenusTest, CaptionsSeparatorsAndTheCheckDataSubMenu) {
    const auto members = ListMenus::Items(ListMenus::ListGrid, State(3));
    // Index 7 is id 1139: three card items, then 1134, 1135, 1137 and 1155 stand before it.
    const ListMenus::Item& check = members[7];
    EXPECT_EQ(check.caption, "检查数据");
    EXPECT_FALSE(check.separator);
    EXPECT_EQ(IdsOf(check.children), (Ids{1152, 1146, 1147, 1148, 1153}));
    EXPECT_TRUE(members[3].separator);   // 增加 after the card items
    EXPECT_EQ(members[10].caption, "给选定用户发送Email");

    // Entry 6 gets the asset menu too. Id 1139 stands at index 4 here, as there are no card items
    // in front, and its sub-menu has two items where that of the members has five.
    const auto assets = ListMenus::Items(ListMenus::ListGrid, State(6));
    EXPECT_EQ(assets[0].caption, "新增资产");
    EXPECT_EQ(IdsOf(assets[4].children), (Ids{1152, 1146}));

    // One id for different captions.
    const auto contracts = ListMenus::Items(ListMenus::ListGrid, State(4, 1));
    // Index 2 is id 12 both here and in the tree menu below, yet the captions differ.
    EXPECT_EQ(contracts[2].caption, "增加子合同");
    const auto tree = ListMenus::Items(ListMenus::ListGrid, State(1, 1));
    EXPECT_EQ(tree[2].caption, "增加子节点");
    EXPECT_TRUE(tree[2].separator);
    const auto details = ListMenus::Items(ListMenus::ListGrid, State(0, 0, 5301));
    EXPECT_EQ(details.back().caption, "自动生成资产明细");
    // The table is X on purpose: for Equipment the menu ends with -4, and back() would no longer
    // be item 1829.
    EXPECT_EQ(ListMenus::Items(ListMenus::ListGrid, State(0, 0, 5101, "X", 95)).back().caption, "自动生成附属设备");
}

TEST(ListMenusTest, TheOtherPanesMenus) {
    // One state serves the whole table, with only the property tab's grid type changing from case
    // to case. It matters for the property grid, where 6005 adds item 14 and both 6021 and 6025
    // add item 1044.
    MenuState st = State(2);
    const struct {
        int kind;
        int propGridType;
        Ids ids;
    } cases[] = {
        {ListMenus::GroupTree, 0, {1035, 1036, 1037, 1038, 1041, 1042, 1034, 1903, 1904}},
        {ListMenus::PropGrid, 0, {1124, 1126, 1131, 1129, 1127, 20}},
        {ListMenus::PropGrid, 6005, {1124, 1126, 1131, 1129, 1127, 20, 14}},
        {ListMenus::PropGrid, 6021, {1124, 1126, 1131, 1129, 1127, 20, 1044}},
        {ListMenus::PropGrid, 6025, {1124, 1126, 1131, 1129, 1127, 20, 1044}},
        {ListMenus::PickerGrid, 0, {1145, 1142}},
        {ListMenus::TabStrip, 0, {}},  // until the tab settings window exists
        {ListMenus::AttachList, 0, {1125, 23}},
        {ListMenus::NavTree, 0, {1123}},
        {ListMenus::ChildGrid, 0, {-3}},
        {ListMenus::PictureGrid, 0, {1124, 1126, 1131, 1129, 7, 22}},
        {3, 0, {}},
        {4, 0, {}},
        {11, 0, {}},
    };
    for (const auto& c : cases) {
        st.propGridType = c.propGridType;
        // The tab type is part of the message because the property grid appears several times
        // under the same kind.
        EXPECT_EQ(IdsOf(ListMenus::Items(c.kind, st)), c.ids) << "kind " << c.kind << " tab " << c.propGridType;
    }
    // Set explicitly, so the checks below do not depend on which case happens to stand last in the
    // table.
    st.propGridType = 0;
    // This flag alone takes the tab strip's menu from empty to its single item 1150.
    st.tabSettingsBuilt = true;
    EXPECT_EQ(IdsOf(ListMenus::Items(ListMenus::TabStrip, st)), Ids({1150}));
    st.tabSettingsBuilt = false;
    const auto tree = ListMenus::Items(ListMenus::GroupTree, st);
    // Indexes 4 and 6 are ids 1041 and 1034, the items that begin a new block.
    EXPECT_TRUE(tree[4].separator);
    EXPECT_TRUE(tree[6].separator);
    EXPECT_FALSE(ListMenus::Items(ListMenus::PickerGrid, st)[1].separator);
    EXPECT_TRUE(ListMenus::Items(ListMenus::AttachList, st)[1].separator);
}

TEST(ListMenusTest, TheUpdateStepBeforeAMenuShows) {
    // Starts from a fresh control state for each item, so nothing carries over between calls. The
    // preset caption differs from both expected ones, which proves that UpdateItem wrote the
    // caption of item 27.
    const auto update = [](const ListState& st, int id) {
        Bars::ControlState state;
        state.caption = QStringLiteral("自动收缩子节点");
        ListMenus::UpdateItem(st, id, state);
        return state;
    };
    ListState st;
    EXPECT_EQ(update(st, 27).caption, "收缩节点");
    st.mlngGridCollapsed = 1;
    EXPECT_EQ(update(st, 27).caption, "展开节点");
    // Item 1158 depends on mbShowProp: hidden while it is unset and visible once it is set, with
    // nothing else changed in between.
    EXPECT_FALSE(update(st, 1158).visible);
    st.mbShowProp = true;
    EXPECT_TRUE(update(st, 1158).visible);
    EXPECT_TRUE(update(st, 1134).visible);

    // Mode 0 sets the approval state and mode 1 the browse state, each on a new ListState, so the
    // two are shown to hide the same items independently.
    for (int mode : {0, 1}) {
        ListState readOnly;
        // Needed for item 1158 below, which would otherwise be hidden for lack of the property
        // area and not because of the mode.
        readOnly.mbShowProp = true;
        (mode == 0 ? readOnly.mlngAuthState : readOnly.mlngBrowState) = 1;
        for (int id : {1134, 1137, 27, -2, 1092}) EXPECT_FALSE(update(readOnly, id).visible) << id;
        for (int id : {1155, 1158, 1142, 1034}) EXPECT_TRUE(update(readOnly, id).visible) << id;
    }
}

}  // namespace
