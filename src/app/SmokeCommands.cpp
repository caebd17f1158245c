/*
 * Runs each requested command through the shell's dispatcher and works out what it opened by
 * comparing the windows before and after. A modal dialog is handled inside the dispatch call,
 * while its own loop holds up the caller; other windows are looked for once that call has
 * returned. Whatever was found is closed before the next id, so that one command's window is not
 * taken for another's.
 */
#include "SmokeCommands.h"

#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"
#include "shell/mdlNavCommands.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <cstdio>

namespace SmokeCommands {
namespace {

// Lets the window lay itself out and paint before it is pictured.
void settle() {
    // One pass may post further events, such as a repaint after a layout, so several passes are
    // made.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Child windows count even when hidden, top-level ones only when visible; a hidden top-level
// window that a command shows therefore counts as new.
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

// For a child window the name comes from the widget inside the frame; the class name stands in for
// an empty object name, so the result is not empty.
QString nameOf(const QWidget& window) {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(&window);
    const QWidget* inner = sub && sub->widget() ? sub->widget() : &window;
    return inner->objectName().isEmpty() ? QString::fromLatin1(inner->metaObject()->className()) : inner->objectName();
}

QString runOne(frmMain& main, int id, const QString& picture) {
    const QSet<QWidget*> before = openWindows(main);
    bool messageShown = false;
    QString modalName;
    {
        // Nobody answers during a smoke run: a message is cancelled, a modal
        // window pictured and cancelled.
        Ui::PromptScript prompts([&messageShown](const QString&) { messageShown = true; });
        Ui::ModalScript modal;
        modal.Then({}, [&](QDialog& dialog) {
            settle();
            dialog.grab().save(picture);
            modalName = nameOf(dialog);
            dialog.reject();
        });
        mdlNav::WinCmdMsg(id);
    }
    // Filled only by the modal answer above, so a non-empty name means the picture is already
    // saved.
    if (!modalName.isEmpty()) return modalName;
    settle();
    QWidget* window = openedWindow(main, before);
    if (!window) return messageShown ? QStringLiteral("message") : QStringLiteral("none");
    window->grab().save(picture);
    // Read before closing, since a window may be deleted when it closes.
    const QString name = nameOf(*window);
    window->close();
    settle();
    return name;
}

}  // namespace

QList<int> Requested() {
    QList<int> ids;
    // For example "12, x,,7" gives 12 and 7: the blank is trimmed, x fails the conversion and the
    // empty part is skipped.
    for (const QString& part : qEnvironmentVariable("OSTREL_SMOKE_COMMANDS").split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok) ids << id;
    }
    return ids;
}

void Run(frmMain& main, const QString& folder) {
    for (int id : Requested()) {
        const QString name = runOne(main, id, QDir(folder).filePath(QString::number(id) + QStringLiteral(".png")));
        std::printf("%d %s\n", id, qPrintable(name));
        std::fflush(stdout);
    }
}

}  // namespace SmokeCommands
