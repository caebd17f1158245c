#pragma once
// The desktop's own small programs, a calculator and a text editor, started
// as a user starts them from the desktop: the program a setting names, or
// else the first of the usual ones found on the PATH. Started without a shell
// and without arguments, so nothing of the setting is interpreted.
#include <QString>
#include <QStringList>
#include <functional>

namespace Os::DesktopTools {

enum class Tool { Calculator, TextEditor };

// The usual programs of the kind, in the order they are tried.
QStringList Usual(Tool tool);
// The full path of the program to start: the named one (a name on the PATH,
// or a path to an executable file) when it is there, else the first usual
// one on the PATH; empty when there is none.
QString Find(Tool tool, const QString& named = {});
// Starts the program found, without waiting for it. False when none was
// found or it could not be started.
bool Start(Tool tool, const QString& named = {});

// Replaces the start of a program for the lifetime of the object (tests
// record instead of starting anything).
class StarterScope {
public:
    using Starter = std::function<bool(const QString& program)>;
    explicit StarterScope(Starter starter);
    ~StarterScope();
    StarterScope(const StarterScope&) = delete;
    StarterScope& operator=(const StarterScope&) = delete;

private:
    Starter previous_;
};

}  // namespace Os::DesktopTools
