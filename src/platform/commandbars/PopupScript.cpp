/*
 * Answers pop-up menus from a queue through one process-wide pointer to the active script. Each
 * script remembers the one before it and puts it back when destroyed, so nested scripts must end
 * in reverse order of creation.
 */
#include "platform/commandbars/PopupScript.h"

#include "platform/commandbars/CommandBars.h"

namespace Bars {
namespace {

PopupScript*& activeScript() {
    static PopupScript* script = nullptr;
    return script;
}

void collect(const CommandBar& bar, int depth, std::vector<ShownItem>& items) {
    for (int i = 0; i < bar.Count(); ++i) {
        const Control& c = *bar.At(i);
        if (!c.Visible()) continue;
        items.push_back({c.Id(), c.Caption(), c.Enabled(), c.Checked(), depth, c.BeginGroup()});
        // A disabled sub-menu cannot open, so its items are neither recorded nor open to choice.
        if (c.Bar() && c.Enabled()) collect(*c.Bar(), depth + 1, items);
    }
}

}  // namespace

PopupScript::PopupScript() : previous_(activeScript()) { activeScript() = this; }

PopupScript::~PopupScript() { activeScript() = previous_; }

PopupScript& PopupScript::Choose(int id) {
    choices_.push_back(id);
    return *this;
}

PopupScript* PopupScript::Active() { return activeScript(); }

int PopupScript::Answer(const CommandBar& popup) {
    std::vector<ShownItem> items;
    collect(popup, 0, items);
    shown_.push_back(items);
    if (choices_.empty()) return 0;
    const int wanted = choices_.front();
    // The choice is used up even when this menu does not offer it; the next menu gets the next
    // one.
    choices_.pop_front();
    for (const ShownItem& item : items) {
        const Control* c = popup.Find(item.id);
        if (item.id == wanted && item.enabled && c && c->Type() != ControlType::Popup) return wanted;
    }
    return 0;
}

}  // namespace Bars
