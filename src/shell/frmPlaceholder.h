#pragma once
// Stands in for a window that the program does not have yet, so that every
// command still opens something that says so, and for the windows still to
// come what they will do: one shared window owned by the main window, or
// for a modal window a dialog of its own.
#include <QWidget>

class QKeyEvent;
class QLabel;

namespace mdlNav {
struct WindowRequest;
}

class frmPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit frmPlaceholder(QWidget* parent = nullptr);

    // Shows the shared instance (or, when the request is modal, a dialog
    // named dlgPlaceholder) for the request.
    static void Open(const mdlNav::WindowRequest& request);
    // The text shown for the request.
    static QString Describe(const mdlNav::WindowRequest& request);
    // What the window of a command still to come will do; empty for any
    // other command. Their list is ComingCommands().
    static QString Coming(int msgId);
    static QList<int> ComingCommands();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblInfo_ = nullptr;
};
