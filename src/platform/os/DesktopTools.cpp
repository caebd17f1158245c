#include "platform/os/DesktopTools.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Os::DesktopTools {
namespace {

StarterScope::Starter& currentStarter() {
    static StarterScope::Starter starter = [](const QString& program) { return QProcess::startDetached(program, {}); };
    return starter;
}

QString executable(const QString& name) {
    if (name.contains(u'/')) {
        const QFileInfo file(name);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(name);
}

}  // namespace

QStringList Usual(Tool tool) {
    if (tool == Tool::Calculator)
        return {QStringLiteral("gnome-calculator"), QStringLiteral("galculator"), QStringLiteral("kcalc"),
                QStringLiteral("qalculate-gtk"), QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
    return {QStringLiteral("gedit"), QStringLiteral("gnome-text-editor"), QStringLiteral("mousepad"), QStringLiteral("kate"),
            QStringLiteral("kwrite"), QStringLiteral("xed"), QStringLiteral("pluma"), QStringLiteral("leafpad")};
}

QString Find(Tool tool, const QString& named) {
    if (!named.trimmed().isEmpty()) {
        if (QString path = executable(named.trimmed()); !path.isEmpty()) return path;
    }
    for (const QString& name : Usual(tool))
        if (QString path = executable(name); !path.isEmpty()) return path;
    return {};
}

bool Start(Tool tool, const QString& named) {
    const QString program = Find(tool, named);
    return !program.isEmpty() && currentStarter()(program);
}

StarterScope::StarterScope(Starter starter) : previous_(std::move(currentStarter())) {
    currentStarter() = std::move(starter);
}

StarterScope::~StarterScope() { currentStarter() = std::move(previous_); }

}  // namespace Os::DesktopTools
