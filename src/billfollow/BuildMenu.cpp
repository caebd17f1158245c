/*
 * Answers from one table which entries a bill type's menu offers, which bill type a key generates
 * and which key belongs to a command id. A bill type gives a list of ids, each id indexes the
 * table, and the rows found become buttons that carry the id. UpdateBuildOrderMenu goes the other
 * way, from the id on a button back to its key, so its enabling takes effect on buttons
 * LoadBuildOrderMenu has already added.
 */
#include "billfollow/BuildMenu.h"

#include "platform/commandbars/CommandBars.h"

#include <QSet>

namespace mdlJxc {
namespace {

// Every key with its fixed command id; the targets of the generate keys.
const BuildMenuEntry kEntries[] = {
    {QStringLiteral("buildcgrkd"), QStringLiteral("生成采购收货单"), 9601, 31},
    {QStringLiteral("buildxsckd"), QStringLiteral("生成销售出库单"), 9602, 41},
    {QStringLiteral("buildcklld"), QStringLiteral("生成领料出库单"), 9603, 51},
    {QStringLiteral("buildscddtocgdd"), QStringLiteral("生成采购订单"), 9604, 1},
    {QStringLiteral("buildcgthd"), QStringLiteral("生成采购退货单"), 9605, 33},
    {QStringLiteral("buildxsthd"), QStringLiteral("生成销售退货单"), 9606, 42},
    {QStringLiteral("SelYSD"), QStringLiteral("选择验收单"), 9607, 0},
    {QStringLiteral("FinishWork"), QStringLiteral("完工处理"), 9608, 0},
    {QStringLiteral("UnFinishWork"), QStringLiteral("反完工处理"), 9609, 0},
    {QStringLiteral("SelJHD"), QStringLiteral("选择计划单"), 9610, 0},
    {QStringLiteral("BuildLLD"), QStringLiteral("生产领料单"), 9611, 0},
    {QStringLiteral("BuildTLD"), QStringLiteral("生成退料单"), 9612, 0},
    {QStringLiteral("BuildYSD"), QStringLiteral("生成验收单"), 9613, 0},
    {QStringLiteral("CheckBom"), QStringLiteral("检查加工单"), 9614, 0},
    {QStringLiteral("SelJGD"), QStringLiteral("选择加工单"), 9615, 0},
    {QStringLiteral("CheckBom"), QStringLiteral("检查验收单"), 9616, 0},
};

// The ids must follow the table order without a gap, since the position is computed: 9604 gives
// row 3. The id has to be within 9601 to 9616.
const BuildMenuEntry& entry(int id) { return kEntries[id - 9601]; }

QList<int> idsOf(int orderType) {
    switch (orderType) {
    case 1: return {9601};
    case 2: return {9602};
    case 6: return {9603, 9604};
    case 31: return {9605};
    case 41: return {9606};
    case 53: case 4703: return {9607};
    case 4701: return {9608, 9609};
    case 4702: return {9610, 9611, 9612, 9613, 9608, 9609, 9614};
    case 4704: return {9615, 9616};
    default: return {};
    }
}

bool isProduction(int orderType) { return orderType >= 4701 && orderType <= 4704; }

}  // namespace

QList<BuildMenuEntry> BuildOrderMenuEntries(int orderType) {
    QList<BuildMenuEntry> entries;
    for (int id : idsOf(orderType)) entries << entry(id);
    return entries;
}

int BuildOrderTarget(const QString& key) {
    // Only the argument is lowered, so a table row with a target must have its key in lower case
    // to be found here.
    const QString k = key.toLower();
    if (k == QLatin1String("buildcgdd")) return 1;
    if (k == QLatin1String("buildxsddtoscdd")) return 6;
    if (k == QLatin1String("buildsczld")) return 10;
    for (const BuildMenuEntry& e : kEntries)
        if (e.Target != 0 && e.Key == k) return e.Target;
    return 0;
}

// With 16 rows the last valid id is 9616. The way back is not unique: 9614 and 9616 both give
// "CheckBom".
QString BuildOrderKey(int id) { return id >= 9601 && id < 9601 + int(std::size(kEntries)) ? entry(id).Key : QString(); }

void LoadBuildOrderMenu(Bars::Control& oper, int orderType) {
    Bars::CommandBar* menu = oper.Bar();
    const QList<BuildMenuEntry> entries = BuildOrderMenuEntries(orderType);
    if (entries.isEmpty() || !menu) {
        oper.SetVisible(false);
        return;
    }
    // For the other types the buttons are added behind whatever the drop-down already holds.
    if (orderType == 4701) menu->Clear();
    for (const BuildMenuEntry& e : entries) menu->AddButton(e.Id, e.Caption);
}

void UpdateBuildOrderMenu(Bars::Control& oper, int orderType, bool finished) {
    oper.SetVisible(isProduction(orderType));
    if (orderType != 4702 || !oper.Bar()) return;
    static const QSet<QString> whileOpen = {QStringLiteral("BuildLLD"), QStringLiteral("BuildTLD"),
                                            QStringLiteral("BuildYSD"), QStringLiteral("FinishWork")};
    for (int i = 0; i < oper.Bar()->Count(); ++i) {
        Bars::Control* item = oper.Bar()->At(i);
        // A button with a foreign id gets an empty key, matches neither test and keeps its state,
        // as do "SelJHD" and "CheckBom".
        const QString key = BuildOrderKey(item->Id());
        if (whileOpen.contains(key)) item->SetEnabled(!finished);
        if (key == QLatin1String("UnFinishWork")) item->SetEnabled(finished);
    }
}

}  // namespace mdlJxc
