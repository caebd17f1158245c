/*
 * Turns the font size setting into points and applies it to whatever object LoadCtrlFont is given.
 * Command bars go through their actions, a single grid, tree, list or tab widget is sized
 * directly, and any other widget except a toolbar is treated as a window whose descendants are
 * walked. The walk has two passes, because Qt hands a container's font down to its children.
 */
#include "core/CtrlFont.h"

#include "core/mdlSysSetting.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace mdlReg {
namespace {

// Works on a copy of the current font, so family and weight stay. Setting it also makes the size
// the widget's own, which a parent's later font no longer replaces.
void setPointSize(QWidget* widget, int size) {
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

bool isCaptionControl(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QPushButton*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QRadioButton*>(w);
}

// A font set on a container reaches the controls inside it; those that are
// not to grow keep the font they show now.
void keepInnerFonts(QWidget* container) {
    for (QWidget* inner : container->findChildren<QWidget*>()) {
        if (isCaptionControl(inner)) continue;
        const QWidget* owner = inner->parentWidget();
        while (owner != container && !isCaptionControl(owner)) owner = owner->parentWidget();
        // Writing back the size it already shows pins the widget. The climb stops at the nearest
        // caption control, so children of a nested group box are skipped here and pinned when that
        // box has its own turn.
        if (owner == container) setPointSize(inner, inner->font().pointSize());  // a combo box's parts grow with it
    }
}

// Reaches the controls on each bar and those one level down, on the bar a non-button control
// opens.
void setBarFonts(Bars::CommandBars& bars, int size) {
    const auto apply = [size](Bars::Control* control) {
        if (!control || !control->Action()) return;
        QFont font = control->Action()->font();
        font.setPointSize(size);
        control->Action()->setFont(font);
    };
    for (int b = 0; b < bars.BarCount(); ++b) {
        Bars::CommandBar* bar = bars.Bar(b);
        for (int i = 0; bar && i < bar->Count(); ++i) {
            Bars::Control* control = bar->At(i);
            apply(control);
            Bars::CommandBar* own = control->Type() != Bars::ControlType::Button ? control->Bar() : nullptr;
            for (int j = 0; own && j < own->Count(); ++j) apply(own->At(j));
        }
    }
}

// A control of its own: grids, trees, lists and tab bars; anything else keeps its font.
bool setControlFont(QObject* target, int size) {
    if (auto* grid = qobject_cast<Flex::FlexGrid*>(target)) {
        grid->SetFontSize(size);
    } else if (auto* tree = qobject_cast<TreeView*>(target)) {
        setPointSize(tree, size);
    } else if (auto* list = qobject_cast<QListView*>(target)) {
        setPointSize(list, size);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(target)) {
        setPointSize(tabs->tabBar(), size);  // the pages' controls keep theirs
    } else {
        return false;
    }
    return true;
}

void setWindowFonts(QWidget* window, int size) {
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    // Pinning must be finished before the first group box grows; afterwards a text box inside it
    // would already show the larger size and be pinned at that.
    for (QWidget* control : controls)
        if (qobject_cast<QGroupBox*>(control)) keepInnerFonts(control);
    for (QWidget* control : controls) {
        if (qobject_cast<QToolBar*>(control)) continue;
        if (isCaptionControl(control)) setPointSize(control, size);
        else setControlFont(control, size);
    }
}

}  // namespace

int CtrlFontSize(const QString& setting) {
    if (setting == QLatin1String("MiddleSize")) return 11;
    if (setting == QLatin1String("LargeSize")) return 13;
    return 0;
}

void LoadCtrlFont(QObject* target) {
    const int size = CtrlFontSize(gSysFontSize);
    if (size == 0 || !target) return;
    if (auto* bars = qobject_cast<Bars::CommandBars*>(target)) return setBarFonts(*bars, size);
    // A grid or tree passed by itself ends here, so its inner widgets are not walked as a window's
    // would be.
    if (setControlFont(target, size)) return;
    if (auto* window = qobject_cast<QWidget*>(target); window && !qobject_cast<QToolBar*>(window))
        setWindowFonts(window, size);
}

}  // namespace mdlReg
