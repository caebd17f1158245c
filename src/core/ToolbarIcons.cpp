#include "core/ToolbarIcons.h"

#include "core/SvgIcon.h"
#include "core/mdlFormPos.h"

#include <QAction>
#include <QHash>
#include <QToolBar>

namespace ToolbarIcons {
namespace {

// Signs on a 24-pixel grid, drawn as strokes.
namespace Sign {
constexpr const char* Plus = "M12 5v14M5 12h14";
constexpr const char* Cross = "M6 6l12 12M18 6L6 18";
constexpr const char* Disk = "M5 4h11l3 3v13H5zM8 4v5h7V4M8 20v-6h8v6";
constexpr const char* Check = "M5 12l5 5 9-10";
constexpr const char* Undo = "M9 7L5 11l4 4M5 11h9a5 5 0 0 1 0 10h-3";
constexpr const char* Redo = "M15 7l4 4-4 4M19 11h-9a5 5 0 0 0 0 10h3";
constexpr const char* Pencil = "M4 20l4-1 11-11-3-3L5 16zM14 7l3 3";
constexpr const char* Glass = "M10.5 4a6.5 6.5 0 1 0 0 13a6.5 6.5 0 1 0 0-13M15.5 15.5L20 20";
constexpr const char* Printer = "M7 9V4h10v5M5 9h14v7H5zM7 14h10v6H7z";
constexpr const char* Sheet = "M4 4h16v16H4zM4 9h16M4 14h16M10 4v16";
constexpr const char* Gear = "M12 8a4 4 0 1 0 0 8a4 4 0 1 0 0-8M12 2v3M12 19v3M2 12h3M19 12h3M5 5l2 2M17 17l2 2M19 5l-2 2M7 17l-2 2";
constexpr const char* Chart = "M4 20V4M4 20h16M8 16v-4M12 16V8M16 16v-6";
constexpr const char* First = "M6 5v14M18 5l-8 7 8 7";
constexpr const char* Pre = "M15 5l-7 7 7 7";
constexpr const char* Next = "M9 5l7 7-7 7";
constexpr const char* Last = "M18 5v14M6 5l8 7-8 7";
constexpr const char* Up = "M5 15l7-7 7 7";
constexpr const char* Down = "M5 9l7 7 7-7";
constexpr const char* Top = "M5 5h14M5 17l7-7 7 7";
constexpr const char* Bottom = "M5 19h14M5 7l7 7 7-7";
constexpr const char* Person = "M12 4a4 4 0 1 0 0 8a4 4 0 1 0 0-8M4 21c1-5 4-7 8-7s7 2 8 7";
constexpr const char* Page = "M6 3h9l4 4v14H6zM9 11h7M9 15h7";
constexpr const char* Book = "M4 5c3-1 6-1 8 1v14c-2-2-5-2-8-1zM20 5c-3-1-6-1-8 1v14c2-2 5-2 8-1z";
constexpr const char* Folder = "M3 6h6l2 2h10v11H3z";
constexpr const char* Base = "M5 6c0-3 14-3 14 0v12c0 3-14 3-14 0zM5 6c0 3 14 3 14 0M5 12c0 3 14 3 14 0";
constexpr const char* Door = "M5 4h9v16H5zM14 12h7M18 9l3 3-3 3";
}  // namespace Sign

struct Look {
    const char* key;
    const char* sign;
    const char* colour;
};

constexpr const char* kAdd = "#2e9a5a";
constexpr const char* kRemove = "#c0463c";
constexpr const char* kKeep = "#2f6fb5";
constexpr const char* kMove = "#44657f";
constexpr const char* kCheck = "#d9822b";
constexpr const char* kTool = "#6b7280";
constexpr const char* kPeople = "#1f8f94";
constexpr const char* kGoods = "#7b4fa6";

constexpr Look kLooks[] = {
    {"Delete", Sign::Cross, kRemove},     {"AddNew", Sign::Plus, kAdd},          {"AddGPY", Sign::Plus, kGoods},
    {"Sel", Sign::Check, kMove},          {"JZ", Sign::Check, kCheck},           {"Del", Sign::Cross, kRemove},
    {"Save", Sign::Disk, kKeep},          {"ChartWizard", Sign::Chart, kKeep},   {"PrintPaperSet", Sign::Printer, kTool},
    {"ZCJT", Sign::Chart, kCheck},        {"Apply", Sign::Check, kAdd},          {"SaveAs", Sign::Disk, kTool},
    {"Excel", Sign::Sheet, kAdd},         {"Edit", Sign::Pencil, kKeep},         {"ReName", Sign::Pencil, kTool},
    {"First", Sign::First, kMove},        {"Pre", Sign::Pre, kMove},             {"Next", Sign::Next, kMove},
    {"Last", Sign::Last, kMove},          {"Exit", Sign::Door, kRemove},         {"Close", Sign::Cross, kTool},
    {"Find", Sign::Glass, kMove},         {"FindNext", Sign::Glass, kKeep},      {"FindPre", Sign::Glass, kTool},
    {"Redo", Sign::Redo, kMove},          {"Audit", Sign::Check, kCheck},        {"Preview", Sign::Printer, kKeep},
    {"PrintPreview", Sign::Printer, kMove}, {"UnAudit", Sign::Undo, kCheck},     {"Set", Sign::Gear, kTool},
    {"SaveAdd", Sign::Disk, kAdd},        {"Undo", Sign::Undo, kMove},           {"Top", Sign::Top, kMove},
    {"Bottom", Sign::Bottom, kMove},      {"Up", Sign::Up, kMove},               {"Down", Sign::Down, kMove},
    {"Insert", Sign::Plus, kKeep},        {"Add", Sign::Plus, kAdd},             {"AddSame", Sign::Plus, kMove},
    {"AddLike", Sign::Plus, kGoods},      {"AddUser", Sign::Person, kAdd},       {"DelUser", Sign::Person, kRemove},
    {"DelNull", Sign::Cross, kTool},      {"CheckUser", Sign::Person, kCheck},   {"Import", Sign::Sheet, kKeep},
    {"GroupAdd", Sign::Folder, kAdd},     {"GroupAddChild", Sign::Folder, kGoods}, {"GroupEdit", Sign::Folder, kKeep},
    {"GroupDel", Sign::Folder, kRemove},  {"Export", Sign::Sheet, kCheck},       {"Restore", Sign::Undo, kKeep},
    {"Backup", Sign::Disk, kCheck},       {"Cancel", Sign::Cross, kRemove},      {"Open", Sign::Folder, kCheck},
    {"OK", Sign::Check, kAdd},            {"Design", Sign::Pencil, kGoods},      {"SearchOrder", Sign::Glass, kCheck},
    {"ReCode", Sign::Pencil, kCheck},     {"bkjz", Sign::Book, kCheck},          {"bkkd", Sign::Book, kKeep},
    {"AdvSql", Sign::Base, kTool},        {"HT", Sign::Page, kKeep},             {"Employee", Sign::Person, kPeople},
    {"Member", Sign::Person, kGoods},
};
static_assert(std::size(kLooks) == 64);

const Look* lookOf(const QString& key) {
    for (const Look& look : kLooks)
        if (key == QLatin1String(look.key)) return &look;
    return nullptr;
}

}  // namespace

const QStringList& Keys() {
    static const QStringList keys = [] {
        QStringList list;
        for (const Look& look : kLooks) list << QString::fromLatin1(look.key);
        return list;
    }();
    return keys;
}

QByteArray SvgFor(const QString& key) {
    const Look* look = lookOf(key);
    if (!look) return {};
    return QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
                             "<path fill='none' stroke-width='2' stroke-linecap='round' stroke-linejoin='round' stroke='") +
           look->colour + QByteArrayLiteral("' d='") + look->sign + QByteArrayLiteral("'/></svg>");
}

QIcon ForKey(const QString& key) {
    static QHash<QString, QIcon> cache;
    if (!lookOf(key)) return {};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, SvgIcon::Render(SvgFor(key)));
    return *it;
}

}  // namespace ToolbarIcons

namespace mdlSystem {
namespace {

QAction* findKey(QToolBar* toolbar, const QString& key) {
    for (QAction* action : toolbar->actions())
        if (action->objectName() == key) return action;
    return nullptr;
}

}  // namespace

void SetToolbarIcons(QToolBar* toolbar) {
    if (!toolbar) return;
    for (QAction* button : toolbar->actions()) {
        if (button->isSeparator() || button->objectName().isEmpty()) continue;
        const QIcon icon = ToolbarIcons::ForKey(button->objectName());
        if (!icon.isNull()) button->setIcon(icon);
    }
    mdlReg::ApplyLanCaption(toolbar, QStringLiteral("ToolBar"), QStringLiteral("ToolBar"));
}

void AddAssetToolbarItems(int gridType, QToolBar* first, QToolBar* second) {
    if (gridType != 5076 || !first || !second) return;
    QAction* replaced = first->actions().value(0);
    auto* accrue = new QAction(QStringLiteral("资产计提"), first);
    accrue->setObjectName(QStringLiteral("ZCJT"));
    accrue->setIcon(ToolbarIcons::ForKey(accrue->objectName()));
    first->insertAction(replaced, accrue);
    if (replaced) {
        first->removeAction(replaced);
        if (replaced->parent() == first) replaced->deleteLater();
    }
    for (const char* key : {"Add", "AddLike", "DelNull"})
        if (QAction* button = findKey(second, QString::fromLatin1(key))) second->removeAction(button);
}

}  // namespace mdlSystem
