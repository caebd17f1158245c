/*
 * Wraps Qt menu bars, toolbars and pop-ups in bars of controls, each control standing for one
 * QAction and, unless it is a plain button, owning a sub-bar with its own menu. Commands flow
 * outwards: a triggered action reaches Triggered, which emits Execute with the control's id. State
 * flows back through Update: listeners adjust a ControlState that is then applied to the control,
 * on a timer for visible bars, when a menu opens, and before a bound key runs. Bars own their
 * controls, and controls refer back to bar and owner, so neither may outlive its parent.
 */
#include "platform/commandbars/CommandBars.h"

#include "platform/commandbars/PopupScript.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

namespace Bars {
namespace {

constexpr int kIdleMs = 250;

// On these Qt platforms nobody can click, so a menu's exec would wait without end.
bool noScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// A scripted answer opens no menu, so aboutToShow never fires; this refreshes all levels up front
// instead.
void updateTree(CommandBars& bars, CommandBar& bar) {
    bars.UpdateControls(bar);
    for (int i = 0; i < bar.Count(); ++i) {
        if (CommandBar* sub = bar.At(i)->Bar()) updateTree(bars, *sub);
    }
}

// Searches the sub-menus too, because QMenu::exec may return an action from any of them.
Control* findByAction(const CommandBar& bar, const QAction* action) {
    for (int i = 0; i < bar.Count(); ++i) {
        Control* c = bar.At(i);
        if (c->Action() == action) return c;
        if (c->Bar()) {
            if (Control* inner = findByAction(*c->Bar(), action)) return inner;
        }
    }
    return nullptr;
}

}  // namespace

// ---- Control ----

Control::Control(CommandBar& parent, ControlType type, int id, const QString& caption)
    : parent_(parent), type_(type), id_(id), caption_(caption) {
    if (type == ControlType::Button) {
        action_ = new QAction(caption, parent.Widget());
    } else {
        // The control's action is the menu's own menuAction here, so action and menu live and die
        // together.
        bar_ = std::make_unique<CommandBar>(parent.Owner(), BarType::Popup, caption, id,
                                            parent.Owner().NewMenu(caption));
        action_ = bar_->Menu()->menuAction();
    }
    CommandBars* owner = &parent.Owner();
    QObject::connect(action_, &QAction::triggered, owner, [owner, this] { owner->Triggered(*this); });
}

Control::~Control() {
    delete separator_;
    if (type_ == ControlType::Button) delete action_;
    bar_.reset();  // deletes the menu and with it its action
}

void Control::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Refresh();
}

void Control::SetShortcutText(const QString& text) {
    shortcutText_ = text;
    Refresh();
}

bool Control::Enabled() const { return action_ && action_->isEnabled(); }

void Control::SetEnabled(bool on) {
    if (action_ && action_->isEnabled() != on) action_->setEnabled(on);
}

bool Control::Checked() const { return action_ && action_->isChecked(); }

void Control::SetChecked(bool on) {
    // Setting false on an action that was never checked returns early and leaves it non-checkable.
    // The first true makes it checkable, and it stays so after a later false.
    if (!action_ || (action_->isChecked() == on && (action_->isCheckable() || !on))) return;
    action_->setCheckable(true);
    action_->setChecked(on);
}

void Control::SetVisible(bool on) {
    visible_ = on;
    if (action_ && action_->isVisible() != on) action_->setVisible(on);
    // The separator follows its control, so hiding the first item of a group leaves no stray line.
    if (separator_) separator_->setVisible(on);
}

void Control::SetBeginGroup(bool on) {
    beginGroup_ = on;
    QWidget* w = parent_.Widget();
    if (on && !separator_ && w && action_) {
        separator_ = new QAction(w);
        separator_->setSeparator(true);
        separator_->setVisible(visible_);
        // The line sits directly before the control's own action; ActionAfter relies on this
        // pairing.
        w->insertAction(action_, separator_);
    } else if (!on && separator_) {
        delete separator_;
    }
}

void Control::SetIcon(const QIcon& icon) {
    if (action_) action_->setIcon(icon);
}

void Control::SetToolTip(const QString& text) {
    if (action_) action_->setToolTip(text);
}

ControlState Control::State() const { return {Enabled(), Checked(), Visible(), caption_}; }

// The setters leave the action alone when a value is unchanged, so the idle refresh four times a
// second causes no needless redraw.
void Control::SetState(const ControlState& state) {
    SetEnabled(state.enabled);
    SetChecked(state.checked);
    SetVisible(state.visible);
    SetCaption(state.caption);
}

void Control::Refresh() {
    if (!action_) return;
    // Qt menus show the text after a tab in the shortcut column: "Save" with "Ctrl+S" becomes
    // "Save", tab, "Ctrl+S". caption_ itself stays plain, and that is what Execute passes on.
    action_->setText(shortcutText_.isEmpty() ? caption_ : caption_ + u'\t' + shortcutText_);
    if (bar_ && bar_->Menu()) bar_->Menu()->setTitle(caption_);
}

// ---- CommandBar ----

CommandBar::CommandBar(CommandBars& owner, BarType type, const QString& title, int barId, QWidget* widget)
    : owner_(owner), type_(type), title_(title), barId_(barId), widget_(widget) {
    if (QMenu* menu = Menu()) {
        // Sub-menus are bars with this same connection, so each level is refreshed as it opens.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { owner_.UpdateControls(*this); });
    }
}

CommandBar::~CommandBar() {
    // Controls go first: their button actions and separators are children of the widget, which
    // would otherwise delete them while the controls still refer to them.
    controls_.clear();
    delete widget_;
}

Control* CommandBar::At(int index) const {
    return index >= 0 && index < Count() ? controls_[size_t(index)].get() : nullptr;
}

Control& CommandBar::Add(ControlType type, int id, const QString& caption, int before) {
    // A position outside the existing items appends: with three controls, 1 inserts before the
    // second, while -1 and 3 both add at the end.
    const int index = before >= 0 && before < Count() ? before : Count();
    auto control = std::make_unique<Control>(*this, type, id, caption);
    Control& c = *control;
    // The control must be in the list before Insert runs, because ActionAfter looks for its
    // neighbour at index + 1. Adding at 1 to A, B, C gives A, new, B, C, and the neighbour is B.
    controls_.insert(controls_.begin() + index, std::move(control));
    Insert(c, index);
    return c;
}

void CommandBar::Insert(Control& control, int index) {
    if (!widget_) return;
    widget_->insertAction(ActionAfter(index), control.Action());
    auto* toolBar = qobject_cast<QToolBar*>(widget_.data());
    if (toolBar && control.Type() != ControlType::Button) {
        // The tool button exists only once the action has been inserted. A Popup opens its menu on
        // any click; the other menu types get a separate arrow, and their main part triggers the
        // command.
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(control.Action()))) {
            button->setPopupMode(control.Type() == ControlType::Popup ? QToolButton::InstantPopup
                                                                      : QToolButton::MenuButtonPopup);
        }
    }
}

// The first action of the item after position index, or null at the end.
QAction* CommandBar::ActionAfter(int index) const {
    const Control* next = At(index + 1);
    if (!next) return nullptr;
    // Returning the neighbour's separator keeps a new item from landing between that line and the
    // control it belongs to. Null makes insertAction append.
    return next->Separator() ? next->Separator() : next->Action();
}

void CommandBar::Remove(Control* control) {
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        if (it->get() == control) {
            // Erasing destroys the control, so the caller's pointer is invalid afterwards. A
            // pointer that isn't in this bar matches nothing and changes nothing.
            controls_.erase(it);
            return;
        }
    }
}

void CommandBar::Clear() { controls_.clear(); }

Control* CommandBar::Find(int id, bool recursive) const {
    // This level is searched completely before any sub-menu, so on a duplicate id the outer
    // control wins.
    for (const auto& c : controls_) {
        if (c->Id() == id) return c.get();
    }
    if (!recursive) return nullptr;
    for (const auto& c : controls_) {
        if (c->Bar()) {
            if (Control* inner = c->Bar()->Find(id, true)) return inner;
        }
    }
    return nullptr;
}

// isHidden looks at the bar's own state, so a bar in a window that isn't on screen still counts as
// visible.
bool CommandBar::Visible() const { return widget_ && !widget_->isHidden(); }

void CommandBar::SetVisible(bool on) {
    if (widget_ && type_ != BarType::Popup) widget_->setVisible(on);
}

void CommandBar::SetIconSize(int pixels) {
    if (auto* toolBar = qobject_cast<QToolBar*>(widget_.data())) toolBar->setIconSize(QSize(pixels, pixels));
}

int CommandBar::IconSize() const {
    auto* toolBar = qobject_cast<QToolBar*>(widget_.data());
    return toolBar ? toolBar->iconSize().width() : 16;
}

QMenu* CommandBar::Menu() const { return qobject_cast<QMenu*>(widget_.data()); }

// ---- CommandBars ----

CommandBars::CommandBars(QWidget* host) : QObject(host), host_(host) {
    setObjectName(QStringLiteral("CmdBars"));
}

CommandBars::~CommandBars() {
    if (!bindings_.empty()) qApp->removeEventFilter(this);
    toolBars_.clear();
    menuBar_.reset();
}

CommandBar& CommandBars::MenuBar() {
    if (!menuBar_) {
        auto* bar = new QMenuBar(host_);
        if (auto* window = qobject_cast<QMainWindow*>(host_.data())) {
            window->setMenuBar(bar);
        } else if (host_ && host_->layout()) {
            host_->layout()->setMenuBar(bar);
        }
        ApplyTheme(bar);
        menuBar_ = std::make_unique<CommandBar>(*this, BarType::MenuBar, QString(), 1, bar);
        StartIdleTimer();
    }
    return *menuBar_;
}

CommandBar& CommandBars::AddToolBar(const QString& title, int barId) {
    auto* bar = new QToolBar(title, host_);
    if (auto* window = qobject_cast<QMainWindow*>(host_.data())) {
        window->addToolBar(bar);
    } else if (auto* box = host_ ? qobject_cast<QBoxLayout*>(host_->layout()) : nullptr) {
        // The toolbar count is the insert position, so toolbars stack above the content in the
        // order added: the first at 0, the second at 1. The push_back must therefore come later.
        box->insertWidget(int(toolBars_.size()), bar);
    }
    ApplyTheme(bar);
    toolBars_.push_back(std::make_unique<CommandBar>(*this, BarType::ToolBar, title, barId, bar));
    StartIdleTimer();
    return *toolBars_.back();
}

int CommandBars::BarCount() const { return (menuBar_ ? 1 : 0) + int(toolBars_.size()); }

// Once a menu bar exists it takes index 0 and the toolbars move up by one, so index 2 is then the
// second toolbar.
CommandBar* CommandBars::Bar(int index) const {
    if (menuBar_) {
        if (index == 0) return menuBar_.get();
        --index;
    }
    return index >= 0 && index < int(toolBars_.size()) ? toolBars_[size_t(index)].get() : nullptr;
}

// Pop-ups from CreatePopup belong to their caller and aren't searched here.
Control* CommandBars::FindControl(int id) const {
    for (int i = 0; i < BarCount(); ++i) {
        if (Control* c = Bar(i)->Find(id)) return c;
    }
    return nullptr;
}

std::unique_ptr<CommandBar> CommandBars::CreatePopup(const QString& title) {
    return std::make_unique<CommandBar>(*this, BarType::Popup, title, 0, NewMenu(title));
}

int CommandBars::ShowPopup(CommandBar& popup, const QPoint& globalPos, bool execute) {
    int id = 0;
    if (PopupScript* script = PopupScript::Active()) {
        updateTree(*this, popup);
        // The script's answer stands in for the click. An id that isn't in the pop-up is still
        // executed, with an empty caption.
        id = script->Answer(popup);
        if (id != 0 && execute) {
            const Control* chosen = popup.Find(id);
            ExecuteId(id, chosen ? chosen->Caption() : QString());
        }
        return id;
    }
    if (noScreen() || !popup.Menu()) {
        std::fprintf(stderr, "pop-up menu \"%s\" not shown: no screen\n", qPrintable(popup.Title()));
        return 0;
    }
    // The chosen action triggers while exec is still running and so reaches Triggered. This flag
    // suppresses Execute there when the caller wants just the id; otherwise the command has
    // already run by the time exec returns.
    returnOnly_ = !execute;
    QAction* chosen = popup.Menu()->exec(globalPos);
    returnOnly_ = false;
    const Control* c = chosen ? findByAction(popup, chosen) : nullptr;
    return c ? c->Id() : 0;
}

void CommandBars::AddKeyBinding(const QKeySequence& key, int id) {
    if (key.isEmpty()) return;
    // The application-wide filter is installed with the first binding only, so this test has to
    // come before the push_back.
    if (bindings_.empty()) qApp->installEventFilter(this);
    bindings_.push_back({key[0], id});
}

void CommandBars::AddKeyBinding(Qt::KeyboardModifiers modifiers, Qt::Key key, int id) {
    AddKeyBinding(QKeySequence(QKeyCombination(modifiers, key)), id);
}

void CommandBars::ClearKeyBindings() {
    // Tested before the list is cleared, since a filled list is the sign that the filter is
    // installed.
    if (!bindings_.empty()) qApp->removeEventFilter(this);
    bindings_.clear();
}

void CommandBars::UpdateControls(CommandBar& bar) {
    for (int i = 0; i < bar.Count(); ++i) UpdateOne(*bar.At(i));
}

void CommandBars::UpdateVisibleBars() {
    if (menuBar_) UpdateControls(*menuBar_);
    for (auto& bar : toolBars_) {
        if (bar->Visible()) UpdateControls(*bar);
    }
}

void CommandBars::SetVisualTheme(Theme theme) {
    theme_ = theme;
    for (int i = 0; i < BarCount(); ++i) ApplyTheme(Bar(i)->Widget());
    // Deleted pop-ups leave null pointers in menus_; they are dropped before the new style is
    // applied.
    std::erase_if(menus_, [](const QPointer<QMenu>& m) { return m.isNull(); });
    for (const auto& menu : menus_) ApplyTheme(menu);
}

void CommandBars::ExecuteId(int id, const QString& caption) { Q_EMIT Execute(id, caption); }

bool CommandBars::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees events for the whole application. Only the host and widgets inside its
    // window go on, so keys typed in another dialog pass through.
    if (!widget || !host_ || (widget != host_ && !host_->isAncestorOf(widget))) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // Dropping the keypad flag lets a numeric keypad key match a binding made without it.
    const QKeyCombination pressed(keyEvent->modifiers() & ~Qt::KeypadModifier, Qt::Key(keyEvent->key()));
    for (const Binding& binding : bindings_) {
        if (binding.key != pressed) continue;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // keep other shortcuts from taking the key first
            return true;
        }
        // Bound ids often belong to hidden buttons: only a disabled one stops the key.
        Control* control = FindControl(binding.id);
        ControlState state = control ? control->State() : ControlState{};
        // Listeners are asked even when no control carries the id; the default state then decides
        // unless they change it. A disabled command isn't run, yet the key is still consumed.
        Q_EMIT Update(binding.id, state);
        if (control) control->SetState(state);
        if (state.enabled) ExecuteId(binding.id, state.caption);
        return true;
    }
    return false;
}

QMenu* CommandBars::NewMenu(const QString& title) {
    auto* menu = new QMenu(title, host_);
    ApplyTheme(menu);
    menus_.emplace_back(menu);
    return menu;
}

void CommandBars::Triggered(Control& control) {
    if (control.Action() && control.Action()->isCheckable()) {
        // The window's Update handler owns the check mark; undo Qt's toggle.
        control.Action()->setChecked(!control.Action()->isChecked());
    }
    // A Popup control merely opens its menu and has no command of its own.
    if (returnOnly_ || control.Type() == ControlType::Popup) return;
    ExecuteId(control.Id(), control.Caption());
}

void CommandBars::UpdateOne(Control& control) {
    // Starts from the current state, so an id that no listener handles stays as it is.
    ControlState state = control.State();
    Q_EMIT Update(control.Id(), state);
    control.SetState(state);
}

void CommandBars::ApplyTheme(QWidget* widget) const {
    if (widget) widget->setStyleSheet(ThemeStyleSheet(theme_));
}

void CommandBars::StartIdleTimer() {
    // One timer serves all bars, however many are added.
    if (idle_) return;
    idle_ = new QTimer(this);
    idle_->setInterval(kIdleMs);
    connect(idle_, &QTimer::timeout, this, [this] {
        if (host_ && host_->isVisible()) UpdateVisibleBars();
    });
    idle_->start();
}

}  // namespace Bars
