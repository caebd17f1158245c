#include "shell/WindowRequest.h"

#include "shell/frmPlaceholder.h"

#include <QHash>

namespace mdlNav {
namespace {

QHash<QString, WindowOpener>& openers() {
    static QHash<QString, WindowOpener> table;
    return table;
}

WindowOpener& scopedOpener() {
    static WindowOpener opener;
    return opener;
}

}  // namespace

WindowRequest& WindowRequest::Call(const QString& name, QVariantList args) {
    calls.append({name, std::move(args)});
    return *this;
}

bool WindowRequest::Has(const QString& call) const {
    for (const SetupCall& c : calls) {
        if (c.name == call) return true;
    }
    return false;
}

QVariant WindowRequest::Arg(const QString& call, int index) const {
    for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
        if (it->name == call) return index < it->args.size() ? it->args.at(index) : QVariant();
    }
    return {};
}

void RegisterWindowOpener(const QString& window, WindowOpener opener) { openers().insert(window, std::move(opener)); }

void OpenWindow(const WindowRequest& request) {
    if (const WindowOpener& scoped = scopedOpener()) return scoped(request);
    if (const WindowOpener opener = openers().value(request.window)) return opener(request);
    frmPlaceholder::Open(request);
}

WindowOpenerScope::WindowOpenerScope(WindowOpener opener) : previous_(std::move(scopedOpener())) {
    scopedOpener() = std::move(opener);
}

WindowOpenerScope::~WindowOpenerScope() { scopedOpener() = std::move(previous_); }

}  // namespace mdlNav
