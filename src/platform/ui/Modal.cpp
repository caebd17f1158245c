/*
 * Decides who answers a modal dialog: the newest live script, else the installed handler, else a
 * refusal where there is no screen, else the dialog's own exec(). Scripts form a chain through
 * previous_ with its head in a function-local static, so they must be destroyed in reverse order
 * of construction. A script uses up its steps from front to back.
 */
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <cstdio>

namespace Ui {
namespace {

ModalScript*& activeModalScript() {
    static ModalScript* script = nullptr;
    return script;
}

ModalFailureHandler& unscriptedHandler() {
    static ModalFailureHandler handler;
    return handler;
}

QString dialogName(const QDialog& dialog) {
    return dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                         : dialog.objectName();
}

}  // namespace

int ExecModal(QDialog& dialog) {
    if (ModalScript* script = activeModalScript()) return script->Run(dialog);
    if (const ModalFailureHandler& handler = unscriptedHandler()) {
        handler(QStringLiteral("unscripted modal window: ") + dialogName(dialog));
        return QDialog::Rejected;
    }
    if (NoScreen()) {
        // Nobody can answer a window on a platform without a screen.
        std::fprintf(stderr, "unanswerable modal window: %s\n", qPrintable(dialogName(dialog)));
        return QDialog::Rejected;
    }
    return dialog.exec();
}

void SetUnscriptedModalHandler(ModalFailureHandler handler) { unscriptedHandler() = std::move(handler); }

ModalScript::ModalScript(ModalFailureHandler onUnexpected)
    : onUnexpected_(std::move(onUnexpected)), previous_(activeModalScript()) {
    activeModalScript() = this;
}

ModalScript::~ModalScript() { activeModalScript() = previous_; }

ModalScript& ModalScript::Then(const QString& objectName, Act act) {
    steps_.push_back({objectName, std::move(act)});
    return *this;
}

ModalScript& ModalScript::ThenCancel(const QString& objectName) {
    return Then(objectName, [](QDialog& d) { d.reject(); });
}

int ModalScript::Run(QDialog& dialog) {
    const QString name = dialogName(dialog);
    shown_ << name;
    // A mismatch leaves the step queued: with "A" at the front, a window "B" is rejected and "A"
    // can still be answered next.
    if (steps_.empty() || (!steps_.front().objectName.isEmpty() && steps_.front().objectName != name)) {
        const QString expected = steps_.empty() ? QStringLiteral("none") : steps_.front().objectName;
        const QString text = QStringLiteral("unexpected modal window: %1 (expected %2)").arg(name, expected);
        if (onUnexpected_) onUnexpected_(text);
        else if (const ModalFailureHandler& handler = unscriptedHandler()) handler(text);
        else std::fprintf(stderr, "%s\n", qPrintable(text));
        return QDialog::Rejected;
    }
    // The step leaves the queue before act runs, so a modal window opened by act itself is matched
    // against the following step.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    // Clears the result of an earlier run, so that a dialog that act merely hides does not return
    // a stale Accepted.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QCoreApplication::processEvents();
    step.act(dialog);
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
}

}  // namespace Ui
