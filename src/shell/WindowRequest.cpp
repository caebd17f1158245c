/*
 * Keeps the registered openers in function-local statics and hands each request to the first that
 * fits: the scoped opener, then a conditional one, then the window's own, and last the
 * placeholder. The set-up calls of a request are a plain list that is searched by name.
 */
#include "shell/WindowRequest.h"

#include "shell/frmPlaceholder.h"

#include <QHash>

namespace mdlNav {
namespace {

// Built on first use, so a registration made during static initialisation of another source file
// still finds a ready table.
QHash<QString, WindowOpener>& openers() {
    static QHash<QString, WindowOpener> table;
    return table;
}

struct PartialOpener {
    RequestTest accepts;
    WindowOpener open;
};
QMultiHash<QString, PartialOpener>& partialOpeners() {
    static QMultiHash<QString, PartialOpener> table;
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

// Searched from the end, so a repeated call overrides the earlier one. A missing call and a
// missing argument both give an invalid value; Has tells them apart.
QVariant WindowRequest::Arg(const QString& call, int index) const {
    for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
        if (it->name == call) return index < it->args.size() ? it->args.at(index) : QVariant();
    }
    return {};
}

namespace {

// The opener that takes the request; none when only the placeholder would.
WindowOpener openerOf(const WindowRequest& request) {
    if (const WindowOpener& scoped = scopedOpener()) return scoped;
    const auto partial = partialOpeners().equal_range(request.window);
    for (auto it = partial.first; it != partial.second; ++it)
        if (it->accepts(request)) return it->open;
    // An unknown window gives an empty function, which tests false and so leads to the
    // placeholder.
    return openers().value(request.window);
}

}  // namespace

// A second registration for the same window replaces the first, whereas conditional openers add
// up.
void RegisterWindowOpener(const QString& window, WindowOpener opener) { openers().insert(window, std::move(opener)); }

void RegisterWindowOpenerFor(const QString& window, RequestTest accepts, WindowOpener opener) {
    partialOpeners().insert(window, {std::move(accepts), std::move(opener)});
}

bool HasWindowOpener(const WindowRequest& request) { return bool(openerOf(request)); }

void OpenWindow(const WindowRequest& request) {
    // The opener is held as a copy, so it stays valid even if the tables change while it runs.
    if (const WindowOpener opener = openerOf(request)) return opener(request);
    frmPlaceholder::Open(request);
}

WindowOpenerScope::WindowOpenerScope(WindowOpener opener) : previous_(std::move(scopedOpener())) {
    scopedOpener() = std::move(opener);
}

// Puts back what the constructor took over, so nested scopes have to end in reverse order, as
// local variables do.
WindowOpenerScope::~WindowOpenerScope() { scopedOpener() = std::move(previous_); }

}  // namespace mdlNav
