#pragma once
// Installed by a test for its lifetime: pop-up menus are answered from a
// queue instead of waiting for a user, and what each menu offered is kept.
// Without a script, a pop-up on a platform without a screen returns 0 at once.
#include <QString>
#include <deque>
#include <vector>

namespace Bars {

class CommandBar;

struct ShownItem {
    int id = 0;
    QString caption;
    bool enabled = true;
    bool checked = false;
    int depth = 0;  // 0 for the menu's own items, 1 inside its sub-menus …
    bool beginGroup = false;
};

class PopupScript {
public:
    PopupScript();
    ~PopupScript();
    PopupScript(const PopupScript&) = delete;
    PopupScript& operator=(const PopupScript&) = delete;

    // The next menu chooses the id; an id the menu does not offer as a
    // visible, enabled item counts as dismissing it.
    PopupScript& Choose(int id);
    PopupScript& Dismiss() { return Choose(0); }

    // The visible items of every menu shown, in order.
    const std::vector<std::vector<ShownItem>>& Shown() const { return shown_; }
    size_t Pending() const { return choices_.size(); }

    static PopupScript* Active();
    // Used by CommandBars::ShowPopup: records the menu, returns the choice.
    int Answer(const CommandBar& popup);

private:
    std::deque<int> choices_;
    std::vector<std::vector<ShownItem>> shown_;
    PopupScript* previous_ = nullptr;
};

}  // namespace Bars
