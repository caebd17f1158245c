// Every enabled menu entry and toolbar button of every window that the
// workbench and the main menus open, on the demo shop, reaches a window that
// has an opener or does its own work: none of them shows the placeholder.
// Each window's entries are tried once per class and caption, with every
// prompt cancelled and every modal window rejected.
#include "ConfigCheck.h"
#include "WiredDemoShop.h"

#include "platform/db/DbLink.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSet>

namespace {

bool isPlaceholder(const QString& className) {
    return className == QLatin1String("frmPlaceholder") || className == QLatin1String("dlgPlaceholder");
}

QList<QWidget*> shownWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w;
    return shown;
}

// Closes the windows opened since; one that keeps itself open (a bill asking
// to be saved) is hidden.
void closeAllBut(const QList<QWidget*>& keep) {
    for (const QPointer<QWidget> w : shownWindows()) {
        if (keep.contains(w)) continue;
        w->close();
        if (w && w->isVisible()) w->hide();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString caption(const QAction& action) { return action.text().remove(u'&'); }

class WindowActionsTest : public WiredDemoShop {
protected:
    // The entries of the windows the commands open that ask for a window no
    // opener serves, or show the placeholder themselves.
    static QStringList UnservedEntries(const QList<ConfigCheck::Command>& commands) {
        QStringList unserved;
        QSet<QString> tried;
        const Ui::PromptScript prompts([](const QString&) {});
        Ui::ModalScript modals([](const QString&) {});
        const QList<QWidget*> before = shownWindows();
        for (const ConfigCheck::Command& c : commands)
            for (const mdlNav::WindowRequest& r : c.requests) {
                // Modal windows are rejected here; placeholders are the command check's.
                if (r.modal || !mdlNav::HasWindowOpener(r)) continue;
                mdlNav::OpenWindow(r);
                QList<QPointer<QWidget>> opened;
                for (QWidget* w : shownWindows())
                    if (!before.contains(w)) opened << w;
                for (const QPointer<QWidget>& window : opened) {
                    if (!window) continue;
                    const QString title = QString::fromLatin1(window->metaObject()->className()) + u' ' + window->windowTitle();
                    QList<QPointer<QAction>> actions;
                    for (QAction* a : window->findChildren<QAction*>()) actions << a;
                    for (const QPointer<QAction>& action : actions) {
                        // An entry that closed the window (退出) ends its entries here; the
                        // window's next instance goes on with the ones not tried yet.
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        if (!window || !window->isVisible()) break;
                        if (!action || action->isSeparator() || action->menu() || !action->isEnabled() ||
                            !action->isVisible() || caption(*action).isEmpty())
                            continue;
                        const QString entry = QString::fromLatin1(window->metaObject()->className()) + u'/' + caption(*action);
                        if (tried.contains(entry)) continue;
                        tried << entry;
                        QList<mdlNav::WindowRequest> asked;
                        const QList<QWidget*> beforeEntry = shownWindows();
                        const qsizetype modalsBefore = modals.Shown().size();
                        {
                            const mdlNav::WindowOpenerScope recorded([&asked](const mdlNav::WindowRequest& q) { asked << q; });
                            action->trigger();
                        }
                        const QString where = QStringLiteral("command %1 %2 opens %3, whose %4").arg(c.id).arg(c.caption, title, entry.section(u'/', 1));
                        for (const mdlNav::WindowRequest& q : asked)
                            if (!mdlNav::HasWindowOpener(q)) unserved << where + QStringLiteral(" asks for ") + q.window + QStringLiteral(", which no opener serves");
                        for (QWidget* w : shownWindows())
                            if (!beforeEntry.contains(w) && isPlaceholder(QString::fromLatin1(w->metaObject()->className())))
                                unserved << where + QStringLiteral(" shows the placeholder");
                        for (qsizetype i = modalsBefore; i < modals.Shown().size(); ++i)
                            if (isPlaceholder(modals.Shown().at(i))) unserved << where + QStringLiteral(" shows the placeholder");
                    }
                }
                closeAllBut(before);
            }
        return unserved;
    }
};

TEST_P(WindowActionsTest, EveryEntryOfTheOpenedWindowsReachesAWindow) {
    const QList<ConfigCheck::Command> commands = ConfigCheck::WorkbenchCommands() + ConfigCheck::MenuCommands();
    const QStringList unserved = UnservedEntries(commands);
    EXPECT_TRUE(unserved.isEmpty()) << unserved.join(u'\n').toStdString();
}

// One pass on the embedded engine: the entries ask for windows the same way on both.
INSTANTIATE_TEST_SUITE_P(Engines, WindowActionsTest, testing::Values(DbEngine::SQLite), TestDb::EngineNamePrinter());

}  // namespace
