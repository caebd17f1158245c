#pragma once
// One door for every window the program runs modally, beside the prompt
// door: a real exec() when run; in tests a ModalScript answers each window
// by its object name (a function that fills and accepts it, or a cancel),
// and a window nobody scripted fails the test at once instead of blocking.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

namespace Ui {

// Runs the dialog modally and returns its result code (QDialog::Accepted,
// QDialog::Rejected or the code given to done()).
int ExecModal(QDialog& dialog);

using ModalFailureHandler = std::function<void(const QString&)>;

// Installed by a test program once: told of a modal window that no script
// answers; the window is then rejected without showing. Without a handler
// such a window is still rejected (and logged) on a platform with no screen.
void SetUnscriptedModalHandler(ModalFailureHandler handler);

// Installed by a test for its lifetime; scripts nest, the newest answers.
class ModalScript {
public:
    using Act = std::function<void(QDialog&)>;
    explicit ModalScript(ModalFailureHandler onUnexpected = {});
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next modal window must carry this object name (an empty name
    // takes whichever window comes). It is shown (not
    // modally) while act runs; act fills it and accepts or rejects it, and a
    // window that act leaves open is rejected.
    ModalScript& Then(const QString& objectName, Act act);
    ModalScript& ThenCancel(const QString& objectName);

    // Object names of the windows run so far, expected or not.
    const QStringList& Shown() const { return shown_; }
    size_t Pending() const { return steps_.size(); }

    // Used by ExecModal.
    int Run(QDialog& dialog);

private:
    struct Step {
        QString objectName;
        Act act;
    };
    ModalFailureHandler onUnexpected_;
    std::deque<Step> steps_;
    QStringList shown_;
    ModalScript* previous_ = nullptr;
};

}  // namespace Ui
