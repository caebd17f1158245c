#pragma once
// The last stop of an exception on its way out of an event handler or a
// slot: Qt's event loop cannot carry one, and the program would end with
// the user's unsaved work. The application's notify() delivers every event
// through DeliverGuarded; the exception is logged and the user told that
// the action stopped, and the program goes on.
#include <QString>
#include <functional>

namespace Ui {

// Runs deliver and returns its result. An exception it throws is caught:
// log receives its text, the user sees a message (unless one is already
// showing), and the event counts as not handled.
bool DeliverGuarded(const std::function<bool()>& deliver, const std::function<void(const QString&)>& log);

}  // namespace Ui
