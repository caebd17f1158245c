#pragma once
// A text-only toolbar of the small dialogs whose buttons are known by their
// keys (the action's object name), each press handed to one handler.
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QToolBar;
class QWidget;

namespace Dialogs {

// buttons: key and caption of each button, in order.
QToolBar* KeyedToolbar(QWidget* parent, const QString& name,
                       std::initializer_list<std::pair<const char*, const char*>> buttons,
                       std::function<void(const QString& key)> onPress);

}  // namespace Dialogs
