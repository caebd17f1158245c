/*
 * Describes the menu bar and the standard toolbar as nested Item lists and turns them into
 * controls. BuildMainBars comes first, since InitMenuTheme and InitToolBarTherme look up the bars
 * and entries it creates. InitMenuTheme then removes and appends entries for this installation,
 * while ApplyUpdateRule only changes the state it is handed for one id. Several lookups go by
 * position, so the order of the design lists matters.
 */
#include "shell/MainMenus.h"

#include "core/mdlSysSetting.h"
#include "shell/MainCommandIds.h"

#include <vector>

namespace mdlMainMenus {
namespace {

struct Item {
    int id = 0;
    QString caption;
    bool group = false;     // a separator line above the item
    QString shortcut = {};  // shown beside the caption only
    // Holds Item inside itself, which std::vector allows for a type not yet complete, so popups
    // can nest to any depth.
    std::vector<Item> popup = {};
    // Kept apart from the popup list, because an entry such as 工具条 is a popup although its list is
    // empty in the design.
    bool isPopup = false;
};

Item button(int id, const char* caption, bool group = false, const char* shortcut = "") {
    return {id, QString::fromUtf8(caption), group, QString::fromUtf8(shortcut)};
}

Item popup(int id, const char* caption, std::vector<Item> items, bool group = false) {
    return {id, QString::fromUtf8(caption), group, {}, std::move(items), true};
}

// 视图 must stay the third menu and 工具条 its first entry, because toolbarListBar finds them by these
// positions.
std::vector<Item> menuDesign() {
    return {
        popup(0, "文件(&F)",
              {button(ID_BILL_ADD, "新增单据", false, "Ctrl+N"), button(ID_BILL_SAVE, "保存单据", false, "Ctrl+S"),
               button(ID_BILL_AUDIT, "审核单据", false, "F12"), button(ID_BILL_PREVIEW, "打印预览", false, "F10"),
               button(ID_FILE_OPEN, "打开帐套", true), button(ID_FILE_CONVERTUSER, "切换用户"), button(ID_FILE_USERSET, "用户设置"),
               button(ID_FILE_SAFESET, "密码修改"), button(ID_FILE_IMPORT, "导入数据", true),
               button(ID_FILE_EXPORT, "导出数据"), button(ID_FILE_BACKUP, "备份数据", true),
               button(ID_FILE_RESTORE, "恢复数据"), button(ID_FILE_COMPACT, "压缩数据", true),
               button(ID_FILE_DBUPDATE, "数据库升级"), button(ID_FILE_CLEAR, "清空数据", true),
               button(ID_FILE_CLOSE, "退出(&C)", true)}),
        popup(0, "编辑(&E)",
              {button(ID_EDIT_CUT, "剪切", false, "Ctrl+X"), button(ID_EDIT_COPY, "复制(&C)", false, "Ctrl+C"),
               button(ID_EDIT_PASTE, "粘贴(P)", false, "Ctrl+V"),
               button(ID_EDIT_SELECTALL, "全选", false, "Ctrl+A"),
               popup(ID_BOOKMARK, "书签",
                     {button(ID_BOOKMARK_SET, "设置书签"), button(ID_BOOKMARK_PRE, "上一书签"),
                      button(ID_BOOKMARK_NEXT, "下一书签"), button(ID_BOOKMARK_CLEARALL, "清除所有书签")})}),
        popup(0, "视图(&V)",
              {popup(0, "工具条", {}), button(ID_VIEW_STATUS_BAR, "状态条"),
               button(ID_OBJECT_SHOWHIDECOL, "显示隐藏列", true), button(ID_OBJECT_SHOWDETAIL, "显示隐藏属性"),
               popup(ID_VIEW_TOOLBARICON, "工具条图标",
                     {button(ID_VIEW_SHOWBIGICON, "显示大图标"), button(ID_VIEW_SHOWICONMIDDLE, "显示中等图标"),
                      button(ID_VIEW_SHOWICONSMALLL, "显示小图标")},
                     true),
               button(ID_VIEW_SKIN, "界面方案")}),
        popup(ID_ADDRESS, "操作",
              {button(ID_GROUP_ADD, "增加分组"), button(ID_GROUP_ADDCHILD, "增加子分组"),
               button(ID_GROUP_DEL, "删除分组"), button(ID_GROUP_RENAME, "重命名分组"),
               button(ID_GROUP_MOVEUP, "分组上移", true), button(ID_GROUP_MOVEDOWN, "分组下移")}),
        popup(ID_TOOL, "工具(&T)",
              {button(ID_TOOL_CALC, "计算器"), button(ID_TOOL_NOTEPAD, "记事本", true),
               button(ID_TOOL_QUERYIDCARD, "身份证验证"), button(ID_TOOL_QUERYMOBILE, "电话号码归属地"),
               button(ID_TOOL_QUERYPOSTCODE, "邮编查询"), button(ID_TOOL_QUERYTIME, "万年历"),
               button(ID_TOOL_QUERYIP, "IP地址查询"), button(ID_TOOL_CORPSET, "公司信息"),
               button(ID_TOOL_SETTING, "系统选项")}),
        // The open child windows are listed after the last entry when the menu opens.
        popup(0, "窗口(&W)",
              {button(ID_WINDOW_CASCADE, "层叠(&C)"), button(ID_WINDOW_TILE_HORZ, "平铺"),
               button(ID_WINDOW_ARRANGE, "排列图标")}),
        popup(0, "帮助(&H)",
              {button(ID_HELP_MANUAL, "软件操作手册", false, "F1"), button(ID_HELP_SENDEMAIL, "给我Email"),
               button(ID_HELP_SHOWWEB, "访问主页"), button(ID_HELP_UPDATEONLINE, "在线更新"),
               button(ID_HELP_ADVERTISE, "查看公告"), button(ID_APP_ABOUT, "关于")}),
    };
}

std::vector<Item> toolbarDesign() {
    return {button(ID_EDIT_CUT, "剪切"),
            button(ID_EDIT_COPY, "复制"),
            button(ID_EDIT_PASTE, "粘贴"),
            button(ID_FILE_SAVE, "保存(&S)", true),
            button(ID_GROUP_MOVEUP, "上移", true),
            button(ID_GROUP_MOVEDOWN, "下移"),
            button(ID_BOOKMARK_SET, "设置书签", true),
            button(ID_BOOKMARK_PRE, "上一书签"),
            button(ID_BOOKMARK_NEXT, "下一书签"),
            button(ID_BOOKMARK_CLEARALL, "清除所有书签"),
            button(ID_FILE_EXPORTEXCEL, "导出到Excel", true),
            button(ID_FILE_PREVIEW, "统计查询"),
            button(ID_TOOL_SETTING, "系统选项"),
            button(ID_HELP_SHOWWEB, "访问主页"),
            button(ID_APP_ABOUT, "关于")};
}

// Adds the items in list order and calls itself for the bar of each popup, so the controls nest
// just as the design does.
void addItems(Bars::CommandBar& bar, const std::vector<Item>& items) {
    for (const Item& item : items) {
        Bars::Control& c = bar.Add(item.isPopup ? Bars::ControlType::Popup : Bars::ControlType::Button, item.id,
                                   item.caption);
        if (item.group) c.SetBeginGroup(true);
        if (!item.shortcut.isEmpty()) c.SetShortcutText(item.shortcut);
        if (item.isPopup) addItems(*c.Bar(), item.popup);
    }
}

// The popup of the view menu that lists the toolbars.
Bars::CommandBar* toolbarListBar(Bars::CommandBars& bars) {
    // Index 2 is the view menu, after 文件 and 编辑. A missing step gives null, and BuildMainBars then
    // leaves the list unfilled.
    Bars::CommandBar* view = bars.MenuBar().At(2) ? bars.MenuBar().At(2)->Bar() : nullptr;
    Bars::Control* list = view ? view->At(0) : nullptr;
    return list ? list->Bar() : nullptr;
}

}  // namespace

void BuildMainBars(Bars::CommandBars& bars) {
    addItems(bars.MenuBar(), menuDesign());
    Bars::CommandBar& standard = bars.AddToolBar(QStringLiteral("标准"), IDR_STANDARD);
    standard.Widget()->setObjectName(QStringLiteral("IDR_STANDARD"));
    addItems(standard, toolbarDesign());
    if (Bars::CommandBar* list = toolbarListBar(bars)) {
        // Starts at 1 to pass over the menu bar, and runs after AddToolBar so that the new toolbar
        // is counted. The entries share one id and differ only by caption.
        for (int i = 1; i < bars.BarCount(); ++i) list->AddButton(XTP_ID_TOOLBARLIST, bars.Bar(i)->Title());
    }
}

// A second call changes nothing: the first has removed the group popup, and the test for it ends
// the method before any program is appended again.
void InitMenuTheme(Bars::CommandBars& bars, const std::array<QString, 5>& externExe, bool lanDebug) {
    Bars::CommandBar* menuBar = bars.BarCount() > 0 ? bars.Bar(0) : nullptr;
    if (!menuBar) return;
    Bars::Control* address = menuBar->Find(ID_ADDRESS);
    Bars::Control* tool = menuBar->Find(ID_TOOL);
    if (!address || !address->Bar()) return;
    // Removed before the tools popup is tested, so the group popup goes even when there is no
    // tools popup to shape.
    address->Parent().Remove(address);
    if (!tool || !tool->Bar()) return;
    Bars::CommandBar& tools = *tool->Bar();
    for (int id : {ID_TOOL_QUERYIP, ID_TOOL_QUERYMOBILE, ID_TOOL_QUERYPOSTCODE, ID_TOOL_QUERYIDCARD}) {
        tools.Remove(tools.Find(id, false));
    }
    tool->SetVisible(true);
    for (int i = 0; i < int(externExe.size()); ++i) {
        const QStringList parts = externExe[size_t(i)].split(u'|');
        // An entry without a caption is skipped, but the others keep the id of their position:
        // with the second one empty, the third still gets 1653.
        if (parts.size() < 2 || parts.at(1).isEmpty()) continue;
        tools.AddButton(ID_TOOL_EXTERN_FIRST + i, parts.at(1));
    }
    if (lanDebug) {
        tools.AddButton(ID_TOOL_LANEDIT, QStringLiteral("语言翻译"));
        tools.AddButton(ID_TOOL_LANSWITCH, QStringLiteral("切换为中英文"));
    }
}

void InitToolBarTherme(Bars::CommandBars& bars, int showIconSize) {
    // Bar 1 is the toolbar that BuildMainBars adds after the menu bar. Without it the method
    // returns before gShowIconSize is set.
    Bars::CommandBar* toolBar = bars.Bar(1);
    if (!toolBar) return;
    gShowIconSize = showIconSize;
    static constexpr std::array<int, 3> kPixels = {16, 24, 32};
    // The range is tested before the cast to size_t, which would turn a negative code into a huge
    // index.
    if (showIconSize >= 0 && showIconSize < int(kPixels.size())) toolBar->SetIconSize(kPixels[size_t(showIconSize)]);
}

// Conditional entries have visible set both ways, so they come back when the context changes; the
// first group of ids is hidden whatever the context.
void ApplyUpdateRule(int id, Bars::ControlState& state, const UpdateContext& context) {
    switch (id) {
    case ID_HELP_UPDATEONLINE:
    case ID_TOOL_QUERYIP:
    case ID_TOOL_QUERYTIME:
    // Hides only the 书签 popup of the edit menu; the bookmark buttons on the toolbar have ids of
    // their own and no rule here.
    case ID_BOOKMARK:
    case ID_FILE_EXPORT:
    case ID_FILE_IMPORT:
    case ID_TOOL_QUERYPOSTCODE:
    case ID_TOOL_QUERYIDCARD:
    case ID_FILE_SAVE:
        state.visible = false;
        break;
    case ID_FILE_CONVERTUSER:
        state.visible = context.hasActiveChild;
        break;
    case ID_FILE_COMPACT:
        state.visible = context.dbType == 0;
        break;
    case ID_FILE_DBUPDATE:
        state.visible = context.showDebug == 1;
        break;
    // Lies just past the external programs, whose five positions end at 1655.
    case 1656:  // a companion tool of the editions 13 to 15
        state.visible = context.softId >= 13 && context.softId <= 15;
        break;
    case ID_TOOL_LANSWITCH:
        // Names the language to switch to, not the one in use: kind 1 offers Chinese, any other
        // value English. It replaces the caption given in InitMenuTheme.
        state.caption = context.lanKind == 1 ? QStringLiteral("切换为中文") : QStringLiteral("切换为英文");
        break;
    default:
        break;
    }
}

// Minor and revision are joined without a dot: 3, 7 and 2 give V3.72, and 3, 7 and 12 give V3.712.
QString VersionCaption(const QString& title, int major, int minor, int revision) {
    return title + u'V' + QString::number(major) + u'.' + QString::number(minor) + QString::number(revision);
}

}  // namespace mdlMainMenus
