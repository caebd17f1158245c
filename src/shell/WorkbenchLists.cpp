/*
 * Fills the icon lists of the workbench from two fixed catalogues or from tables of the system
 * database, and keeps the icons where the user put them. The loaders empty the list and add items
 * through AddItem, which turns away repeated keys and missing icons. Stored places arrive in twips
 * through SetItemPos, are kept per item in pixels and are applied again after each layout.
 * SaveListViewPos reads the places from the view and writes them back in twips.
 */
#include "shell/WorkbenchLists.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFormPos.h"
#include "core/mdlParmSet.h"
#include "core/mdlSysSetting.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "shell/WorkbenchIcons.h"

#include <iterator>

namespace {

// 1440 twips to the inch at 96 pixels to the inch. Dividing a QPoint rounds, so a stored 1267
// becomes 84 pixels and is saved again as 1260.
constexpr int kTwipsPerPixel = 15;
constexpr int kKeyRole = Qt::UserRole;
// The report's number, set by LoadRptList alone.
constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kPlaceRole = Qt::UserRole + 2;  // the place in pixels, once given

// The picture is a position, from 1, in WorkbenchIcons::Keys, not a command id. The id becomes the
// item's key.
struct CatalogueEntry {
    int page;
    const char16_t* caption;
    int id;
    int picture;
};

// Rows of one page are added in the order they stand here. A command may appear on several pages,
// as 1294 does on 15 and 108, but a second row with the same id on one page would be dropped by
// AddItem.
constexpr CatalogueEntry kNavEntries[] = {
    {1, u"采购订单", 1221, 1},
    {1, u"采购收货", 1381, 2},
    {1, u"估计入库", 1079, 3},
    {1, u"采购退货", 1080, 4},
    {1, u"现款采购", 1081, 5},
    {1, u"采购付款", 1082, 6},
    {2, u"销售订单", 1083, 1},
    {2, u"销售开单", 1084, 2},
    {2, u"销售收款", 1085, 3},
    {2, u"销售退货", 1086, 4},
    {2, u"委托代销", 1087, 5},
    {2, u"代销结算", 1088, 6},
    {2, u"现款销售", 1089, 6},
    {2, u"Pos销售", 1626, 6},
    {3, u"领料", 1090, 1},
    {3, u"退料", 1047, 2},
    {3, u"生产入库", 1091, 3},
    {3, u"存货调价", 1049, 4},
    {3, u"组装拆卸", 1092, 5},
    {3, u"库存变更单", 1051, 6},
    {3, u"库存盘点", 1382, 6},
    {3, u"库存调拨", 1094, 6},
    {4, u"期末结账", 1210, 4},
    {4, u"凭证查找", 1241, 6},
    {4, u"结转损益", 1220, 5},
    {4, u"凭证登帐", 1205, 3},
    {4, u"凭证审核", 1204, 2},
    {4, u"凭证录入", 1203, 1},
    {5, u"费用开支", 1063, 1},
    {5, u"业务查找", 1076, 4},
    {5, u"其他收入", 1095, 3},
    {5, u"银行存取款", 1064, 2},
    {7, u"调动管理", 1310, 1},
    {7, u"考评管理", 1315, 1},
    {7, u"职称管理", 1313, 1},
    {7, u"培训管理", 1311, 1},
    {7, u"奖惩管理", 1314, 1},
    {7, u"人事档案", 1312, 1},
    {8, u"帐套设置", 1199, 1},
    {8, u"月度处理", 1308, 4},
    {8, u"工资表", 1305, 3},
    {15, u"人事资料", 1244, 3},
    {15, u"公司信息", 1294, 1},
    {15, u"类别维护", 1246, 5},
    {16, u"采购收货", 1381, 2},
    {16, u"采购退货", 1080, 4},
    {16, u"领料", 1090, 1},
    {16, u"库存盘点", 1382, 6},
    {16, u"库存调拨", 1094, 6},
    {107, u"采购分析", 1237, 1},
    {107, u"往来分析", 1240, 4},
    {107, u"仓库分析", 1239, 3},
    {107, u"销售分析", 1238, 2},
    {108, u"客户资料", 1242, 1},
    {108, u"公司信息", 1294, 1},
    {108, u"类别维护", 1246, 5},
    {108, u"商品资料", 1245, 4},
    {108, u"员工资料", 1244, 3},
    {108, u"供应商", 1243, 2},
    {109, u"系统选项", 1266, 5},
    {109, u"系统日志", 1293, 6},
    {109, u"操作员管理", 1249, 8},
    {109, u"口令设置", 1292, 2},
    {109, u"数据恢复", 1248, 7},
    {109, u"数据备份", 1247, 6},
};

// A page without rows here, such as 4 or 7, gets an empty list.
constexpr CatalogueEntry kRelEntries[] = {
    {1, u"供应商", 1243, 2},
    {1, u"公司信息", 1294, 1},
    {1, u"收付款方式", 1297, 5},
    {1, u"商品资料", 1245, 4},
    {1, u"员工资料", 1244, 3},
    {2, u"客户资料", 1242, 1},
    {2, u"公司信息", 1294, 1},
    {2, u"收付款方式", 1297, 5},
    {2, u"商品资料", 1245, 4},
    {2, u"员工资料", 1244, 3},
    {3, u"仓库变动类型", 1296, 2},
    {3, u"公司信息", 1294, 1},
    {3, u"类别维护", 1246, 5},
    {3, u"货品类别", 1245, 4},
    {3, u"资料仓库", 1295, 1},
    {5, u"收支类别", 1298, 5},
    {5, u"公司信息", 1294, 1},
    {5, u"收付款方式", 1297, 5},
    {5, u"现金银行", 1067, 5},
    {8, u"加班工种设置", 1317, 1},
    {8, u"产品工序设置", 1318, 1},
    {8, u"个税设置", 1319, 1},
    {15, u"收支类别", 1298, 5},
    {15, u"地区设置", 1357, 5},
    {15, u"收付款方式", 1297, 5},
    {15, u"现金银行", 1067, 5},
    {16, u"供应商", 1243, 2},
    {16, u"类别维护", 1246, 5},
    {16, u"商品资料", 1245, 4},
    {107, u"商品资料", 1245, 4},
    {107, u"地区设置", 1357, 5},
    {107, u"公司信息", 1294, 1},
    {107, u"类别维护", 1246, 5},
    {108, u"收支类别", 1298, 5},
    {108, u"地区设置", 1357, 5},
    {108, u"收付款方式", 1297, 5},
    {108, u"现金银行", 1067, 5},
    {108, u"仓库变动类型", 1296, 2},
    {109, u"员工资料", 1244, 3},
    {109, u"地区设置", 1357, 5},
    {109, u"公司信息", 1294, 1},
};

// Taking the array by reference lets the compiler deduce its length, so a row can be added to a
// table without touching a count. For the entry with id 1381 and picture 2, the key is "1381K" but
// the icon is that of position 2, "1423K". A position outside the picture list gives a null icon,
// and the row is then left out.
template <size_t N>
void loadCatalogue(WorkbenchList& list, int page, const CatalogueEntry (&entries)[N]) {
    list.clear();
    for (const CatalogueEntry& e : entries) {
        if (e.page == page)
            list.AddItem(QString::number(e.id) + u'K', QString::fromUtf16(e.caption),
                         WorkbenchIcons::AtPosition(e.picture));
    }
}

}  // namespace

WorkbenchList::WorkbenchList(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setViewMode(QListView::IconMode);
    // Free movement keeps the stored places; moving by mouse needs drag mode.
    setMovement(QListView::Free);
    setIconSize(QSize(40, 40));
    setGridSize(QSize(84, 84));  // the step of the stored places: labels of seven characters wrap, never overlap
    setWordWrap(true);
    // Without tracking, the list hears of mouse moves only while a button is held, and itemEntered
    // would not fire on plain hovering.
    setMouseTracking(true);
    // Has to come after setMovement, because free movement switches dragging on in Qt.
    SetDragMode(false);
}

// Null means that nothing was added, so callers must allow for it. An added item belongs to the
// list, and clear() deletes it; no pointer to it may be kept across a reload.
QListWidgetItem* WorkbenchList::AddItem(const QString& key, const QString& caption, const QIcon& icon) {
    if (icon.isNull() || FindKey(key)) return nullptr;
    auto* item = new QListWidgetItem(icon, caption, this);
    item->setData(kKeyRole, key);
    return item;
}

QListWidgetItem* WorkbenchList::FindKey(const QString& key) const {
    for (int i = 0; i < count(); ++i) {
        if (KeyOf(item(i)) == key) return item(i);
    }
    return nullptr;
}

QString WorkbenchList::KeyOf(const QListWidgetItem* item) { return item ? item->data(kKeyRole).toString() : QString(); }

// Val reads the leading number and stops at the K, so "1221K" gives 1221; a null item has an empty
// key and gives 0.
int WorkbenchList::CommandIdOf(const QListWidgetItem* item) { return int(Vb::Val(KeyOf(item))); }

// Null is accepted, so the result of AddItem can be passed on unchecked. The place is kept in the
// item as well as set in the view, because the next layout discards what the view alone knows.
void WorkbenchList::SetItemPos(QListWidgetItem* item, QPoint twips) {
    if (!item) return;
    item->setData(kPlaceRole, twips / kTwipsPerPixel);
    setPositionForIndex(twips / kTwipsPerPixel, indexFromItem(item));
}

// The base class arranges the icons on the grid, so the kept places must be applied after it; in
// the other order they would be lost on each new layout.
void WorkbenchList::doItemsLayout() {
    QListWidget::doItemsLayout();
    applyPlaces();
}

void WorkbenchList::applyPlaces() {
    for (int i = 0; i < count(); ++i) {
        const QVariant place = item(i)->data(kPlaceRole);
        // Items without a place stay where the layout has put them.
        if (place.isValid()) setPositionForIndex(place.toPoint(), indexFromItem(item(i)));
    }
}

void WorkbenchList::dropEvent(QDropEvent* event) {
    QListWidget::dropEvent(event);
    // Keep where the user put the icons for the next layout.
    for (int i = 0; i < count(); ++i) item(i)->setData(kPlaceRole, rectForIndex(indexFromItem(item(i))).topLeft());
}

// Read from the view rather than from the kept place, so it also serves items that were never
// given one. rectForIndex uses contents coordinates, so scrolling does not change the result.
QPoint WorkbenchList::ItemPos(QListWidgetItem* item) const {
    return item ? rectForIndex(indexFromItem(item)).topLeft() * kTwipsPerPixel : QPoint();
}

void WorkbenchList::SetDragMode(bool on) {
    dragMode_ = on;
    setDragEnabled(on);
    setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

namespace mdlSystem {

void LoadListViewPos(WorkbenchList& list, int page) {
    // Emptied before the checks, so a closed database or a failed query leaves an empty list and
    // not the items of another page.
    list.clear();
    if (!gDbSys) return;
    RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select  * From ") + Sql::Name(list.Tag) +
                                            QStringLiteral(" Where CurPage=") + Sql::Num(page) + u' ');
    if (!rs) return;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString key = rs->ValueOr(QStringLiteral("Key")).toString();
        QListWidgetItem* item =
            list.AddItem(key, rs->ValueOr(QStringLiteral("Name")).toString(), WorkbenchIcons::ForKey(key));
        // A row whose key has no picture or is already in the list yields a null item here, which
        // SetItemPos skips.
        list.SetItemPos(item, QPoint(int(rs->ValueOr(QStringLiteral("Left")).toDouble()),
                                     int(rs->ValueOr(QStringLiteral("Top")).toDouble())));
    }
    mdlReg::ApplyLanCaption(&list, QStringLiteral("lstView") + QString::number(page),
                            QStringLiteral("列表设置") + QString::number(page));
}

// Returns an empty string on success and the error text otherwise. The list's Tag names the table,
// the same one that LoadListViewPos reads.
QString SaveListViewPos(WorkbenchList& list, int page) {
    if (!gDbSys) return QStringLiteral("系统数据库没有打开");
    DbLink& db = *gDbSys;
    const QString table = Sql::Name(list.Tag);
    // The page's rows are replaced as a whole: a failure keeps the old ones.
    if (!db.BeginTrans()) return db.LastErrorText();
    bool ok = db.ExecuteSql(QStringLiteral("Delete From ") + table + QStringLiteral(" Where CurPage =") + Sql::Num(page));
    // The flag in the loop condition stops at the first failed statement, and the rollback below
    // then also undoes the delete.
    for (int i = 0; ok && i < list.count(); ++i) {
        QListWidgetItem* item = list.item(i);
        const QPoint pos = list.ItemPos(item);
        // The number counts from 1 in list order. Several column names are in brackets because
        // they are also SQL keywords.
        ok = db.ExecuteSql(QStringLiteral("Insert Into ") + table +
                           QStringLiteral(" (CurPage, [No], [Key], Name, [Left], [Top]) Values (") + Sql::Num(page) +
                           u',' + Sql::Num(i + 1) + u',' + Sql::Text(WorkbenchList::KeyOf(item)) + u',' +
                           Sql::Text(item->text()) + u',' + Sql::Num(pos.x()) + u',' + Sql::Num(pos.y()) + u')');
    }
    // Taken before the rollback, which is a further call on the same link and could replace the
    // text.
    const QString error = ok ? QString() : db.LastErrorText();
    if (ok && db.CommitTrans()) return {};
    db.RollbackTrans();
    return error.isEmpty() ? db.LastErrorText() : error;
}

int ReportGroupOfPage(int page) {
    switch (page) {
        case 161:
        case 181: return 1;
        case 162: return 2;
        case 182: return 11;
        case 171:
        case 172: return 20;
        default: break;
    }
    // Has to stand before the subtractions, or page 163 would turn into 13.
    if (page >= 156) return page;
    int group = page;
    // Each of the three ranges maps to a small group number: 153 gives 3, 145 gives 5 and 135
    // gives 5, while 107 stays 107. The order matters, highest first; a reduced number is at most
    // 10, so the later tests leave it alone.
    if (group > 150) group -= 150;
    if (group > 140) group -= 140;
    if (group > 130) group -= 130;
    return group;
}

namespace {

// The payroll page: its number is the contract reports' group in this
// catalogue, and the payroll has no report group of its own.
constexpr int kPayrollPage = 8;

// Whether the page's report group is one the report tree shows: a top
// group of the catalogue, not hidden unless hidden reports are shown.
bool groupShown(DbLink& db, int group) {
    // Group 0 is the parent of the top groups and not one of them, so there is no row to look up.
    if (group == 0) return true;
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select IsHide From AnlyList Where ParentID=0 And ID=") +
                                             Sql::Num(group));
    // A group that is missing or cannot be read counts as not shown.
    if (!rs || rs->IsEOF()) return false;
    return gShowHideRpt == 1 || Vb::Val(rs->ValueOr(QStringLiteral("IsHide")).toString()) != 1;
}

}  // namespace

void LoadRptList(WorkbenchList& list, int page) {
    list.clear();
    // The test uses the page number before it is mapped, since ReportGroupOfPage would return 8
    // unchanged and the list would fill with the reports of group 8.
    if (!gDbSys || page == kPayrollPage) return;
    const int parent = ReportGroupOfPage(page);
    if (!groupShown(*gDbSys, parent)) return;
    const QString group = Sql::Num(parent);
    // The hotel reports' group belongs to the overview of a hotel edition only.
    const QString editionGroups = parent == 0 && gHotelSoftID == 0
                                      ? QStringLiteral(" And ID<>") + Sql::Num(mdlSystem::kHotelReportGroup)
                                      : QString();
    const QString sql = gShowHideRpt == 1
                            ? QStringLiteral("Select * From AnlyList Where ParentID=") + group + editionGroups +
                                  QStringLiteral("    Order By OrderNo")
                            : QStringLiteral("Select * From AnlyList Where ParentID=") + group + editionGroups +
                                  QStringLiteral("  And IsHide<>1   Order By OrderNo");
    RecordsetPtr rs = gDbSys->OpenRecordset(sql);
    if (!rs) return;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int id = int(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
        // The key looks like a command key but holds the report's number, so CommandIdOf gives a
        // report id for these items.
        QListWidgetItem* item = list.AddItem(QString::number(id) + u'K', rs->ValueOr(QStringLiteral("Name")).toString(),
                                             WorkbenchIcons::Report(1));
        // AddItem gives null for an id that is already in the list.
        if (item) item->setData(kTagRole, id);
    }
    mdlReg::ApplyLanCaption(&list, QStringLiteral("lstRpt") + QString::number(page),
                            QStringLiteral("报表设置") + QString::number(page));
}

// Like LoadRelFuncList, it needs no database. The items get no stored place, so the view lines
// them up in table order until the user moves one.
void LoadNavFuncList(WorkbenchList& list, int page) { loadCatalogue(list, page, kNavEntries); }

void LoadRelFuncList(WorkbenchList& list, int page) { loadCatalogue(list, page, kRelEntries); }

}  // namespace mdlSystem
