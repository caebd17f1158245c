#pragma once
// What the dispatcher asks of a window: its class name, the command that
// asked, how it is shown, and its public set-up calls in the order they are
// made. The windows live in folders built on top of this one, so each
// registers an opener for its class name; a class that nobody registered
// yet opens the placeholder window (frmPlaceholder, or dlgPlaceholder when
// the window is modal), which says that the window is not there yet.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace mdlNav {

struct SetupCall {
    QString name;  // "Init", "SetMsgID", ...
    QVariantList args;
};

struct WindowRequest {
    QString window;  // "dlgOrder", "dlgCustomer", ... or the action's name
    int msgId = 0;   // the command id that asked
    bool modal = false;
    bool newInstance = false;  // a window of its own rather than the shared one
    QList<SetupCall> calls;
    // A modal window's result (its mRet) handed to the caller when it closes;
    // the placeholder hands none.
    std::function<void(int result)> closed{};

    WindowRequest& Call(const QString& name, QVariantList args = {});
    bool Has(const QString& call) const;
    // Argument index of the last call of that name; invalid when there is none.
    QVariant Arg(const QString& call, int index = 0) const;
};

using WindowOpener = std::function<void(const WindowRequest&)>;

using RequestTest = std::function<bool(const WindowRequest&)>;

// A window's folder registers how its window is set up and shown.
void RegisterWindowOpener(const QString& window, WindowOpener opener);
// An opener that serves only the requests it accepts (one list of a shared
// window, say): asked before the window's own opener; the rest go on to that
// one, or to the placeholder while there is none.
void RegisterWindowOpenerFor(const QString& window, RequestTest accepts, WindowOpener opener);
// Whether an opener (a test's scope included) would take the request rather
// than the placeholder.
bool HasWindowOpener(const WindowRequest& request);
// Hands the request to the opener of its window, or to the placeholder.
void OpenWindow(const WindowRequest& request);

// Installed by a test for its lifetime: every request goes to the opener
// instead (nested scopes: the newest wins).
class WindowOpenerScope {
public:
    explicit WindowOpenerScope(WindowOpener opener);
    ~WindowOpenerScope();
    WindowOpenerScope(const WindowOpenerScope&) = delete;
    WindowOpenerScope& operator=(const WindowOpenerScope&) = delete;

private:
    WindowOpener previous_;
};

}  // namespace mdlNav
