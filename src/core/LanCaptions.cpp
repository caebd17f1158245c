#include "core/LanCaptions.h"

#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <functional>
#include <vector>

namespace mdlReg {
namespace {

struct Item {
    QString code;
    QString caption;
    QString seed;
    std::function<void(const QString&)> setCaption;
    QString mark;  // appended in debug mode to an applied caption; empty for none
};
using Items = std::vector<Item>;

DbLink* languageDb() {
    if (!gDbLan) return nullptr;
    return gDbLan->IsOpen() || gDbLan->Open() ? gDbLan.get() : nullptr;
}

QString removed(QString text, std::initializer_list<const char*> parts) {
    for (const char* part : parts) text.remove(QLatin1String(part));
    return text;
}

QString nameOf(const QObject* object) {
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

// A control of the window itself, not of a window nested in it.
bool ownControl(const QWidget* control, const QWidget* window) {
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (w->isWindow()) return false;
    return true;
}

void addControl(Items& items, QWidget* control) {
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return;
    const QString seed = removed(name, {"lblframeParent", "lbl", "chk", "cmd"});
    if (auto* label = qobject_cast<QLabel*>(control)) {
        items.push_back({name, label->text(), seed, [label](const QString& t) { label->setText(t); }, {}});
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        items.push_back({name, box->title(), seed, [box](const QString& t) { box->setTitle(t); }, {}});
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QPushButton*>(control)) {
        auto* button = static_cast<QAbstractButton*>(control);
        items.push_back({name, button->text(), seed, [button](const QString& t) { button->setText(t); }, {}});
    }
}

Items windowItems(QWidget* window) {
    Items items;
    const QString name = nameOf(window);
    items.push_back({name, window->windowTitle(), removed(name, {"frm"}),
                     [window](const QString& t) { window->setWindowTitle(t); }, {}});
    for (QWidget* control : window->findChildren<QWidget*>())
        if (ownControl(control, window)) addControl(items, control);
    return items;
}

Item barItem(Bars::Control* control, const QString& code, const QString& mark) {
    return {code, control->Caption(), code + control->Caption(),
            [control](const QString& t) { control->SetCaption(t); }, mark};
}

Items commandBarItems(Bars::CommandBars& bars) {
    Items items;
    for (int b = 0; b < bars.BarCount(); ++b) {
        Bars::CommandBar* bar = bars.Bar(b);
        for (int i = 0; bar && i < bar->Count(); ++i) {
            Bars::Control* control = bar->At(i);
            const QString code = QString::number(control->Id()) + QString::number(i + 1);
            items.push_back(barItem(control, code, u'[' + code + u']'));
            Bars::Control* found = bar->Find(control->Id(), false);
            Bars::CommandBar* own = found && found->Type() != Bars::ControlType::Button ? found->Bar() : nullptr;
            for (int j = 0; own && j < own->Count(); ++j)
                items.push_back(barItem(own->At(j), QString::number(own->At(j)->Id()), {}));
        }
    }
    return items;
}

Items gridItems(Flex::FlexGrid& grid) {
    Items items;
    const int lastHeader = std::max(grid.FixedRows() - 1, 0);
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const QString key = grid.ColKey(c);
        items.push_back({key, grid.TextMatrix(0, c), key,
                         [&grid, c, lastHeader](const QString& t) {
                             for (int r = 0; r <= lastHeader; ++r) grid.SetTextMatrix(r, c, t);
                         },
                         {}});
    }
    return items;
}

Items treeItems(TreeView& tree, const QString& mark) {
    Items items;
    for (TreeNode* node : tree.Nodes())
        items.push_back({node->Key(), node->Text(), node->Key(), [node](const QString& t) { node->SetText(t); }, mark});
    return items;
}

Items toolbarItems(QToolBar& toolbar) {
    Items items;
    const auto add = [&items](QAction* action, const QString& code) {
        items.push_back({code, action->text(), code, [action](const QString& t) { action->setText(t); }, {}});
    };
    for (QAction* button : toolbar.actions()) {
        const QString key = button->objectName();
        if (button->isSeparator() || key.isEmpty()) continue;
        if (QMenu* menu = button->menu())
            for (QAction* entry : menu->actions())
                if (!entry->isSeparator()) add(entry, key + entry->objectName());
        add(button, key);
    }
    return items;
}

Items listItems(QListWidget& list, const QString& mark) {
    Items items;
    for (int i = 0; i < list.count(); ++i) {
        QListWidgetItem* item = list.item(i);
        const QString key = item->data(Qt::UserRole).toString();
        items.push_back({key, item->text(), key + u'|' + item->text(),
                         [item](const QString& t) { item->setText(t); }, mark});
    }
    return items;
}

Items tabItems(QTabWidget& tabs, const QString& mark) {
    Items items;
    for (int i = 0; i < tabs.count(); ++i) {
        const int data = tabs.tabBar()->tabData(i).toInt();
        const QString code = QString::number(data > 0 ? data : i) + u'K';
        items.push_back({code, tabs.tabText(i), code + u'_' + tabs.tabText(i),
                         [&tabs, i](const QString& t) { tabs.setTabText(i, t); }, mark});
    }
    return items;
}

Items itemsOf(QObject* target, int groupId) {
    const QString groupMark = u'[' + QString::number(groupId) + u']';
    if (auto* bars = qobject_cast<Bars::CommandBars*>(target)) return commandBarItems(*bars);
    if (auto* grid = qobject_cast<Flex::FlexGrid*>(target)) return gridItems(*grid);
    if (auto* tree = qobject_cast<TreeView*>(target)) return treeItems(*tree, groupMark);
    if (auto* toolbar = qobject_cast<QToolBar*>(target)) return toolbarItems(*toolbar);
    if (auto* list = qobject_cast<QListWidget*>(target)) return listItems(*list, groupMark);
    if (auto* tabs = qobject_cast<QTabWidget*>(target)) return tabItems(*tabs, groupMark);
    if (auto* window = qobject_cast<QWidget*>(target)) return windowItems(window);
    return {};  // the report control and anything else keep their captions
}

RecordsetPtr openGroup(DbLink& db, const QString& groupCode) {
    return db.OpenRecordset(QStringLiteral("Select * From FrmList Where Code=") + Sql::Text(groupCode), 2, 3, 3, 300);
}

// The id of the new group row, or 0 when it could not be written.
int addGroup(DbLink& db, Recordset& rs, const QString& groupCode, const QString& groupName) {
    bool ok = false;
    const int id = mdlIndex::GetNewID(db, QStringLiteral("FrmList"), QStringLiteral("ID"), &ok);
    if (!ok) return 0;
    rs.AddNew();
    rs.SetValue(QStringLiteral("ID"), id);
    rs.SetValue(QStringLiteral("OrderNo"), id);
    rs.SetValue(QStringLiteral("Code"), groupCode);
    rs.SetValue(QStringLiteral("Name"), groupName);
    if (rs.Update()) return id;
    rs.CancelUpdate();
    return 0;
}

}  // namespace

void SerialLan(QObject* target, const QString& groupCode, const QString& groupName, LanMode mode) {
    DbLink* db = target ? languageDb() : nullptr;
    if (!db) return;
    try {
        const RecordsetPtr rs = openGroup(*db, groupCode);
        if (!rs) {
            mdlFile::WriteErrLog("mdlSystem", QStringLiteral("SerialLan"), {}, db->LastErrorText());
            return;
        }
        int groupId = 0;
        if (rs->RecordCount() > 0) {
            groupId = int(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
            // The bill window's caption names its bill type: keep the translator's list current.
            if (mode == LanMode::Collect && gLanDebug == 1 &&
                QLatin1String(target->metaObject()->className()) == QLatin1String("dlgOrder")) {
                rs->SetValue(QStringLiteral("Name"), groupName);
                if (!rs->Update()) rs->CancelUpdate();
            }
        } else if (mode == LanMode::Collect) {
            groupId = addGroup(*db, *rs, groupCode, groupName);
            if (groupId == 0) {
                mdlFile::WriteErrLog("mdlSystem", QStringLiteral("SerialLan"), {}, db->LastErrorText());
                return;
            }
        } else {
            return;  // a group without a row shows its designed captions
        }
        SerialLanCtrl(target, groupId, mode);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("SerialLan"), {}, e);
    }
}

void SerialLanCtrl(QObject* target, int groupId, LanMode mode) {
    const QHash<QString, QString> titles = mode == LanMode::Apply ? GetLanTitles(groupId) : QHash<QString, QString>();
    for (const Item& item : itemsOf(target, groupId)) {
        if (item.code.isEmpty()) continue;
        if (mode == LanMode::Collect) {
            SetLanCtrlCaption(groupId, item.code, item.caption, item.seed);
            continue;
        }
        const auto title = titles.constFind(item.code);
        if (title == titles.cend()) continue;
        item.setCaption(gLanDebug == 1 && !item.mark.isEmpty() ? *title + item.mark : *title);
    }
}

void SetLanCtrlCaption(int groupId, const QString& itemCode, const QString& caption, const QString& titleSeed) {
    DbLink* db = languageDb();
    if (!db) return;
    const QString sql = QStringLiteral("Select * From FrmDetail Where Code=") + Sql::Text(itemCode) +
                        QStringLiteral(" And ObjID=") + Sql::Num(groupId);
    try {
        const RecordsetPtr rs = db->OpenRecordset(sql, 2, 3, 3, 300);
        if (!rs) throw std::runtime_error(db->LastErrorText().toStdString());
        if (rs->RecordCount() > 0) return;
        bool ok = false;
        const int id = mdlIndex::GetNewID(*db, QStringLiteral("FrmDetail"), QStringLiteral("ID"), &ok);
        if (!ok) throw std::runtime_error(db->LastErrorText().toStdString());
        rs->AddNew();
        rs->SetValue(QStringLiteral("ID"), id);
        rs->SetValue(QStringLiteral("OrderNo"), id);
        rs->SetValue(QStringLiteral("ObjID"), groupId);
        rs->SetValue(QStringLiteral("Code"), itemCode);
        rs->SetValue(QStringLiteral("Name"), caption);
        rs->SetValue(QStringLiteral("Caption"), caption);
        rs->SetValue(QStringLiteral("Title"), titleSeed);
        if (!rs->Update()) {
            rs->CancelUpdate();
            throw std::runtime_error(db->LastErrorText().toStdString());
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("SetLanCtrlCaption"), sql, e);
    }
}

QHash<QString, QString> GetLanTitles(int groupId) {
    QHash<QString, QString> titles;
    DbLink* db = languageDb();
    const RecordsetPtr rs =
        db ? db->OpenRecordset(QStringLiteral("Select * From FrmDetail Where  ObjID=") + Sql::Num(groupId), 2, 3, 3, 300)
           : nullptr;
    if (!rs) return titles;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString code = rs->ValueOr(QStringLiteral("Code")).toString();
        if (!titles.contains(code)) titles.insert(code, rs->ValueOr(QStringLiteral("Title")).toString());
    }
    return titles;
}

}  // namespace mdlReg
