#include "SmokeCommands.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/os/DesktopTools.h"
#include "platform/os/Shell.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"
#include "shell/mdlNavCommands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <cstdio>
#include <functional>

namespace SmokeCommands {
namespace {

// Lets the window lay itself out and paint before it is pictured.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QSet<QWidget*> openWindows(const frmMain& main) {
    QSet<QWidget*> windows;
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList()) windows.insert(sub);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) windows.insert(w);
    }
    return windows;
}

// The window the command opened: a new child window first, then a new
// top-level window.
QWidget* openedWindow(const frmMain& main, const QSet<QWidget*>& before) {
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList()) {
        if (!before.contains(sub)) return sub;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &main && w->isVisible() && !before.contains(w)) return w;
    }
    return nullptr;
}

const QWidget& innerOf(const QWidget& window) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(&window);
    return sub && sub->widget() ? *sub->widget() : window;
}

QString nameOf(const QWidget& window) {
    const QWidget& inner = innerOf(window);
    return inner.objectName().isEmpty() ? QString::fromLatin1(inner.metaObject()->className()) : inner.objectName();
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The main window's work area on the screen: its child area, below the menu and the toolbar.
QRect workArea(const frmMain& main) {
    const QMdiArea* area = main.MdiArea();
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

struct Outcome {
    QString name;     // the window's object name, "message" or "none"
    QString title;    // the window's caption
    QString message;  // the first message shown, or the address handed to the desktop
    QRect frame;      // where the window stands on the screen
    QStringList held; // buttons whose drop-down opens only when held down
};

// The window's buttons with a drop-down that a click does not open.
QStringList heldMenus(const QWidget& window) {
    QStringList held;
    for (const QToolButton* tool : window.findChildren<QToolButton*>()) {
        const QMenu* menu = tool->menu() ? tool->menu() : tool->defaultAction() ? tool->defaultAction()->menu() : nullptr;
        if (!menu || !tool->isVisible() || tool->popupMode() != QToolButton::DelayedPopup) continue;
        const QString key = tool->defaultAction() ? tool->defaultAction()->objectName() : tool->objectName();
        held << (key.isEmpty() ? tool->text() : key);
    }
    return held;
}

Outcome runOne(frmMain& main, const std::function<void()>& command, const QString& picture) {
    const QSet<QWidget*> before = openWindows(main);
    Outcome out;
    QString opened;
    {
        // Nobody answers during a smoke run: a message is cancelled, a modal
        // window pictured and cancelled, and nothing is handed to the desktop.
        Ui::PromptScript prompts([](const QString&) {});
        Ui::ModalScript modal;
        modal.Then({}, [&](QDialog& dialog) {
            settle();
            dialog.grab().save(picture);
            out.name = nameOf(dialog);
            out.title = dialog.windowTitle();
            out.frame = dialog.frameGeometry();
            out.held = heldMenus(dialog);
            dialog.reject();
        });
        const Os::Shell::OpenerScope desktop([&opened](const QUrl& url) {
            opened = url.toString();
            return true;
        });
        const Os::DesktopTools::StarterScope tools([&opened](const QString& program) {
            opened = program;
            return true;
        });
        command();
        if (!prompts.Asked().empty()) out.message = prompts.Asked().front().text;
    }
    if (out.message.isEmpty()) out.message = opened;
    if (!out.name.isEmpty()) return out;
    settle();
    QWidget* window = openedWindow(main, before);
    if (!window) {
        out.name = out.message.isEmpty() ? QStringLiteral("none") : QStringLiteral("message");
        return out;
    }
    window->grab().save(picture);
    out.name = nameOf(*window);
    out.title = innerOf(*window).windowTitle();
    out.frame = window->frameGeometry();
    out.held = heldMenus(*window);
    if (qobject_cast<QMdiSubWindow*>(window)) out.frame.moveTopLeft(window->parentWidget()->mapToGlobal(out.frame.topLeft()));
    window->close();
    settle();
    return out;
}

QString oneLine(QString text) { return text.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' '); }

void printWalked(const QString& kind, const QString& place, int id, const QString& label, const Outcome& out,
                 const frmMain& main) {
    const QString line = QStringList{kind, place, QString::number(id), oneLine(label), out.name, oneLine(out.title),
                                     oneLine(out.message), rectText(out.frame), rectText(workArea(main)),
                                     out.held.join(u',')}
                             .join(u'\t');
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Every icon of every workbench page, clicked as a user clicks it.
void walkWorkbench(frmMain& main, const QString& folder) {
    QWidget* workbench = main.GetActiveDoc();
    auto* tabs = workbench ? workbench->findChild<QTabWidget*>(QStringLiteral("TabMain")) : nullptr;
    if (!tabs) return;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (!tabs->isTabVisible(tab)) continue;
        tabs->setCurrentIndex(tab);
        settle();
        for (const char* listName : {"lstNav", "lstRelFunc"}) {
            auto* list = workbench->findChild<QListWidget*>(QString::fromLatin1(listName));
            const int count = list ? list->count() : 0;
            for (int row = 0; row < count; ++row) {
                QListWidgetItem* item = list->item(row);
                const QString label = item->text();
                const Outcome out = runOne(main, [list, item] { emit list->itemClicked(item); },
                                           QDir(folder).filePath(QStringLiteral("icon-%1-%2-%3.png").arg(tab).arg(listName).arg(row)));
                printWalked(QStringLiteral("icon"), tabs->tabText(tab), item->data(Qt::UserRole).toString().chopped(1).toInt(),
                            label, out, main);
                main.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(workbench->parentWidget()));
                tabs->setCurrentIndex(tab);
            }
        }
    }
}

// Every entry of the menus that a user sees and can choose.
void walkMenu(frmMain& main, Bars::CommandBar& bar, const QString& path, const QString& folder) {
    main.CmdBars().UpdateControls(bar);  // as the menu does when it opens
    for (int i = 0; i < bar.Count(); ++i) {
        Bars::Control* control = bar.At(i);
        // What the user sees: the bars' update rules hide entries through their actions.
        if (!control || !control->Visible() || (control->Action() && !control->Action()->isVisible())) continue;
        const QString caption = path + u'/' + control->Caption();
        if (control->Type() == Bars::ControlType::Popup) {
            if (control->Bar()) walkMenu(main, *control->Bar(), caption, folder);
            continue;
        }
        if (!control->Enabled() || !control->Action()) continue;
        QAction* action = control->Action();
        const QRect areaBefore = workArea(main);
        const Outcome out = runOne(main, [action] { action->trigger(); },
                                   QDir(folder).filePath(QStringLiteral("menu-%1.png").arg(control->Id())));
        printWalked(QStringLiteral("menu"), path, control->Id(), control->Caption(), out, main);
        // The entries that show or hide a bar are chosen again: the next ones see the bars as they were.
        if (workArea(main) != areaBefore) {
            action->trigger();
            settle();
        }
    }
}

// The window a button of the command's window opens; the command's window
// is closed after it.
Outcome runButton(frmMain& main, const Request& r, const QString& picture) {
    const QSet<QWidget*> before = openWindows(main);
    {
        Ui::PromptScript prompts([](const QString&) {});
        mdlNav::WinCmdMsg(r.id);
    }
    settle();
    QWidget* window = openedWindow(main, before);
    if (!window) return {QStringLiteral("none")};
    QAction* button = nullptr;
    for (QAction* a : innerOf(*window).findChildren<QAction*>())
        if (!button && a->objectName() == r.button && a->isEnabled()) button = a;
    const Outcome out = button ? runOne(main, [button] { button->trigger(); }, picture) : Outcome{QStringLiteral("none")};
    window->close();
    settle();
    return out;
}

}  // namespace

QList<Request> Requested() {
    QList<Request> requests;
    for (const QString& part : qEnvironmentVariable("OSTREL_SMOKE_COMMANDS").split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.section(u'-', 0, 0).trimmed().toInt(&ok);
        if (ok) requests << Request{id, part.section(u'-', 1).trimmed()};
    }
    return requests;
}

bool WalkRequested() { return qEnvironmentVariable("OSTREL_SMOKE_WALK") == QLatin1String("1"); }

void Run(frmMain& main, const QString& folder) {
    for (const Request& r : Requested()) {
        const QString name = r.button.isEmpty() ? QString::number(r.id) : QStringLiteral("%1-%2").arg(r.id).arg(r.button);
        const QString picture = QDir(folder).filePath(name + QStringLiteral(".png"));
        const Outcome out = r.button.isEmpty() ? runOne(main, [&r] { mdlNav::WinCmdMsg(r.id); }, picture)
                                               : runButton(main, r, picture);
        std::printf("%s %s\n", qPrintable(name), qPrintable(out.name));
        std::fflush(stdout);
    }
    if (!WalkRequested()) return;
    walkWorkbench(main, folder);
    main.CmdBars().UpdateVisibleBars();
    walkMenu(main, main.CmdBars().MenuBar(), QString(), folder);
}

}  // namespace SmokeCommands
