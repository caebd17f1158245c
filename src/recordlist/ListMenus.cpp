/*
 * Builds the context menus of the list window as plain data. StateOf takes what the menus depend
 * on from the window's state, Items chooses the commands for one kind of menu, and UpdateItem
 * adjusts a command's caption and visibility to the current modes. The ids are the commands'
 * identity: ListCommandRights tests rights by the same numbers, so an id changed here loses its
 * check there.
 */
#include "recordlist/ListMenus.h"

#include "platform/commandbars/CommandBars.h"
#include "recordlist/ListModes.h"
#include "recordlist/ListState.h"

#include <initializer_list>

namespace ListMenus {
namespace {

using Items_ = std::vector<Item>;

// Makes an entry without a submenu; checkData makes the one kind that has children.
Item item(int id, const char* caption, bool separator = false) { return Item{id, QString::fromUtf8(caption), separator, {}}; }

void append(Items_& to, std::initializer_list<Item> items) { to.insert(to.end(), items.begin(), items.end()); }

// 检查数据: the duplicate finders of the query bar, by field.
Item checkData(std::initializer_list<Item> finders) { return Item{1139, QStringLiteral("检查数据"), false, finders}; }

bool oneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// Adds the commands that depend on the list's softId; the first matching branch wins. The member
// test stands before the asset test, so softId 5 with the table "member" gets the member commands.
// With softId 0 nothing is added here, and the list menu starts with the common commands.
void entryItems(Items_& out, const MenuState& st) {
    const bool tree = st.showTree != 0;
    if (st.softId == 0) return;
    if (oneOf(st.softId, {2, 2082})) {
        append(out, {item(1134, "增加"), item(1135, "复制增加"), item(1137, "删除", true), item(1138, "删除名称为空的记录"),
                     item(1155, "自定义排列顺序"), item(1156, "提醒显示"), item(1159, "重新编码"), item(1149, "发送Email"),
                     item(1142, "显示隐藏列", true), item(1158, "显示隐藏属性")});
    } else if (st.softId == 3 || st.tableName.compare(QLatin1String("Member"), Qt::CaseInsensitive) == 0) {
        // The members, also under the entry the asset lists have in other editions.
        append(out, {item(20031, "会员卡挂失"), item(20032, "取消挂失"), item(20033, "会员卡换卡"), item(1134, "增加", true),
                     item(1135, "复制增加"), item(1137, "删除"), item(1155, "自定义排列顺序"),
                     checkData({item(1152, "编码相同"), item(1146, "名称相同"), item(1147, "手机相同"),
                                item(1148, "邮件相同"), item(1153, "公司相同")}),
                     item(1156, "提醒显示"), item(1159, "重新编码", true), item(1149, "给选定用户发送Email", true),
                     item(1142, "显示隐藏列", true), item(1158, "显示隐藏属性")});
    } else if (oneOf(st.softId, {4, 82})) {
        append(out, {item(1134, "增加"), item(1135, "复制增加")});
        // Child contracts need a parent row to hang under, so the command appears only when the
        // list is shown as a tree.
        if (tree) out.push_back(item(12, "增加子合同"));
        append(out, {item(1137, "删除", true), item(1138, "删除名称为空的记录"), item(1155, "自定义排列顺序"),
                     item(1142, "显示隐藏列", true), item(1158, "显示隐藏属性"), item(1901, "发送通知信息", true)});
    } else if (oneOf(st.softId, {5, 6, 35, 36, 38, 89, 95})) {
        append(out, {item(1134, "新增资产"), item(1135, "复制增加"), item(1137, "删除"), item(1155, "自定义排列顺序"),
                     checkData({item(1152, "编码相同"), item(1146, "名称相同")}), item(1151, "资产清理"),
                     item(1159, "重新编码"), item(1142, "显示隐藏列", true), item(1158, "显示隐藏属性"),
                     item(1154, "查看折旧信息"), item(1855, "资产拆分"), item(1467, "自动报废", true)});
        if (st.edition == 89) out.push_back(item(1468, "自动计算日租金", true));
    } else {
        // Every other softId gets the general set, with the node commands in between when the list
        // is a tree.
        append(out, {item(1134, "增加"), item(1135, "复制增加")});
        if (tree)
            append(out, {item(12, "增加子节点", true), item(28, "复制增加子节点"), item(25, "设置父节点", true),
                         item(26, "取消父节点"), item(27, "自动收缩子节点")});
        append(out, {item(1137, "删除", true), item(1138, "删除名称为空的记录"), item(1155, "自定义排列顺序"),
                     item(1156, "提醒显示"), item(1159, "重新编码"), item(1149, "发送Email"),
                     item(1142, "显示隐藏列", true), item(1158, "显示隐藏属性")});
    }
}

// Follows entryItems in the list grid's menu, whatever that added. Table names are compared in one
// letter case, so "RS_Employee" and "rs_employee" get the same commands.
void commonItems(Items_& out, const MenuState& st) {
    if (st.edition != 38) out.push_back(item(1092, "生成拼音码"));
    append(out, {item(2, "导出选定字段"), item(3, "按照当前排序生产新序号"), item(9, "查找编码相同", true),
                 item(11, "查找条形码相同"), item(10, "查找名称相同")});
    const QString lower = st.tableName.toLower();
    if (lower == QLatin1String("rs_employee") || lower == QLatin1String("ht_zwb")) out.push_back(item(1515, "自动计算", true));
    // Negative ids are ordinary commands too: ListCommandRights asks the execute right for -2.
    out.push_back(item(-2, "批量修改", true));
    if (st.filePathAfterFirst) out.push_back(item(13, "查看附件", true));
    // Id 1829 carries two captions, one for grid type 5101 in edition 95 and one for 5301. A grid
    // has one type, so both never appear in the same menu.
    if (st.gridType == 5101 && st.edition == 95) out.push_back(item(1829, "自动生成附属设备", true));
    if (st.gridType == 5121 && st.showTree == 1) out.push_back(item(12, "增加子节点"));
    if (st.gridType == 5301) out.push_back(item(1829, "自动生成资产明细", true));
    const QString upper = st.tableName.toUpper();
    if (upper == QLatin1String("RS_EMPLOYEE") || upper == QLatin1String("EQUIPMENT"))
        out.push_back(item(-4, "自动让部门等于分组", true));
}

}  // namespace

// Copies only what ListState knows. propGridType, filePathAfterFirst and tabSettingsBuilt keep
// MenuState's defaults, so they must be set on the result before Items is called for menus that
// depend on them.
MenuState StateOf(const ListState& st, int edition) {
    MenuState m;
    m.softId = st.mlngSoftID;
    m.showTree = st.mlngShowTree;
    m.gridType = st.mlngGridType;
    m.tableName = st.mstrTableName;
    m.edition = edition;
    return m;
}

// The order of the entries is the order in the returned list. An unknown kind, or a tab strip
// whose settings are not built, gives an empty list.
std::vector<Item> Items(int kind, const MenuState& st) {
    Items_ out;
    switch (kind) {
        case GroupTree:
            append(out, {item(1035, "增加分组"), item(1036, "增加子分组"), item(1037, "删除分组"), item(1038, "重命名分组"),
                         item(1041, "分组上移", true), item(1042, "分组下移"), item(1034, "查看权限设置", true),
                         item(1903, "设置分组录入界面", true), item(1904, "设置本组及下级分组录入界面")});
            break;
        case ListGrid:
            entryItems(out, st);
            commonItems(out, st);
            break;
        case PropGrid:
            // Showing and hiding columns has a different id by grid: 1127 here, 7 for the picture
            // grid, -3 for the child grid, and 1142 for the list and the picker.
            append(out, {item(1124, "增加"), item(1126, "删除"), item(1131, "查看"), item(1129, "导出", true),
                         item(1127, "显示隐藏列", true), item(20, "设置自定义排列顺序", true)});
            if (st.propGridType == 6005) out.push_back(item(14, "拷贝属性到选定主表内容"));
            if (oneOf(st.propGridType, {6021, 6025})) out.push_back(item(1044, "执行此计划", true));
            break;
        case PickerGrid: append(out, {item(1145, "选择插入"), item(1142, "显示隐藏列")}); break;
        case TabStrip:
            if (st.tabSettingsBuilt) out.push_back(item(1150, "属性页显示设置"));
            break;
        // Id 23 sets the record's picture and 22 in the picture grid its printed picture;
        // ListCommandRights asks the edit right for both.
        case AttachList: append(out, {item(1125, "重命名文件"), item(23, "设置为缺省照片", true)}); break;
        case NavTree: out.push_back(item(1123, "导航显示设置")); break;
        case ChildGrid: out.push_back(item(-3, "显示隐藏列")); break;
        case PictureGrid:
            append(out, {item(1124, "增加"), item(1126, "删除"), item(1131, "查看"), item(1129, "导出", true),
                         item(7, "显示隐藏列", true), item(22, "设置为缺省打印照片", true)});
            break;
        default: break;
    }
    return out;
}

// Replaces the caption Items gave command 27 with the action that applies now: 展开节点 when the nodes
// are collapsed, else 收缩节点.
void UpdateItem(const ListState& st, int id, Bars::ControlState& state) {
    if (id == 27) state.caption = st.mlngGridCollapsed == 1 ? QStringLiteral("展开节点") : QStringLiteral("收缩节点");
    if (id == 1158) state.visible = st.mbShowProp;
    // This test comes last and only ever hides, so a command the mode forbids stays hidden even
    // when mbShowProp has just made 1158 visible.
    if (!ListModes::CommandAllowed(st, id)) state.visible = false;
}

}  // namespace ListMenus
