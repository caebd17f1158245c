#pragma once
// The command bars of a window: a menu bar, toolbars, pop-up menus and key
// bindings whose items carry numeric command ids. Whatever the user chooses
// (menu entry, toolbar button, pop-up entry, bound key) reaches the window
// through one signal, Execute(id, caption). Before a menu shows, and on a
// short idle tick for the menu bar and the toolbars, every item is offered to
// the window's Update handler, which may enable, check, re-caption or hide it
// by id.
#include "platform/commandbars/Themes.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QTimer;

namespace Bars {

class CommandBar;
class CommandBars;

// What an Update handler may change on an item.
struct ControlState {
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    QString caption;
};

enum class ControlType {
    Button,       // runs its id
    Popup,        // opens its own bar (a sub-menu; on a toolbar a drop-down button)
    SplitButton,  // on a toolbar: the button runs its id, the arrow opens its bar
};

enum class BarType { MenuBar, ToolBar, Popup };

class Control {
public:
    Control(CommandBar& parent, ControlType type, int id, const QString& caption);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int Id() const { return id_; }
    ControlType Type() const { return type_; }
    CommandBar& Parent() const { return parent_; }
    // The bar of a Popup or SplitButton; null for a Button.
    CommandBar* Bar() const { return bar_.get(); }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // Shown beside the caption in menus ("Ctrl+C"); binds no key.
    void SetShortcutText(const QString& text);
    bool Enabled() const;
    void SetEnabled(bool on);
    bool Checked() const;
    void SetChecked(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    // A separator line before the item.
    bool BeginGroup() const { return beginGroup_; }
    void SetBeginGroup(bool on);
    void SetIcon(const QIcon& icon);
    void SetToolTip(const QString& text);

    ControlState State() const;
    void SetState(const ControlState& state);

    QAction* Action() const { return action_; }
    QAction* Separator() const { return separator_; }

private:
    void Refresh();

    CommandBar& parent_;
    ControlType type_;
    int id_;
    QString caption_;
    QString shortcutText_;
    bool visible_ = true;
    bool beginGroup_ = false;
    QPointer<QAction> action_;
    QPointer<QAction> separator_;
    std::unique_ptr<CommandBar> bar_;
};

class CommandBar {
public:
    CommandBar(CommandBars& owner, BarType type, const QString& title, int barId, QWidget* widget);
    ~CommandBar();
    CommandBar(const CommandBar&) = delete;
    CommandBar& operator=(const CommandBar&) = delete;

    CommandBars& Owner() const { return owner_; }
    BarType Type() const { return type_; }
    QString Title() const { return title_; }
    int BarId() const { return barId_; }

    int Count() const { return int(controls_.size()); }
    Control* At(int index) const;  // counted from 0; null outside
    // Appends the item, or puts it before the item at position `before`.
    Control& Add(ControlType type, int id, const QString& caption, int before = -1);
    Control& AddButton(int id, const QString& caption) { return Add(ControlType::Button, id, caption); }
    Control& AddPopup(int id, const QString& caption) { return Add(ControlType::Popup, id, caption); }
    void Remove(Control* control);  // ignores a control of another bar
    void Clear();
    // The first item with the id, searching the bars of pop-ups too.
    Control* Find(int id, bool recursive = true) const;

    bool Visible() const;
    void SetVisible(bool on);  // toolbars and the menu bar
    void SetIconSize(int pixels);
    int IconSize() const;

    // QMenuBar, QToolBar or QMenu.
    QWidget* Widget() const { return widget_; }
    QMenu* Menu() const;

private:
    friend class Control;
    void Insert(Control& control, int index);
    QAction* ActionAfter(int index) const;

    CommandBars& owner_;
    BarType type_;
    QString title_;
    int barId_;
    QPointer<QWidget> widget_;
    std::vector<std::unique_ptr<Control>> controls_;
};

class CommandBars : public QObject {
    Q_OBJECT
public:
    // Attaches to a QMainWindow (menu bar and toolbar areas) or to any widget
    // (the bars are put on top of its layout).
    explicit CommandBars(QWidget* host);
    ~CommandBars() override;

    QWidget* Host() const { return host_; }

    // The menu bar, made on first use; it is the first bar.
    CommandBar& MenuBar();
    CommandBar& AddToolBar(const QString& title, int barId = 0);
    // The menu bar (when made) and the toolbars, by position counted from 0.
    int BarCount() const;
    CommandBar* Bar(int index) const;
    Control* FindControl(int id) const;

    // A pop-up bar built at run time; the caller keeps it as long as it wants.
    std::unique_ptr<CommandBar> CreatePopup(const QString& title = QStringLiteral("Popup"));
    // Offers every item to Update, shows the bar at the position and waits.
    // The chosen id, or 0 when nothing was chosen; with execute the choice is
    // also sent through Execute. A PopupScript answers in place of the user.
    int ShowPopup(CommandBar& popup, const QPoint& globalPos, bool execute = true);

    // The key runs the id while the focus is inside the host; a bound key
    // takes precedence over the focused control, as on the original bars.
    void AddKeyBinding(const QKeySequence& key, int id);
    void AddKeyBinding(Qt::KeyboardModifiers modifiers, Qt::Key key, int id);
    void ClearKeyBindings();
    int KeyBindingCount() const { return int(bindings_.size()); }

    // Offers the items of the bar to Update (its own items, not those of its
    // pop-ups, which are offered when they open).
    void UpdateControls(CommandBar& bar);
    // What the idle tick does: the menu bar's items and those of every
    // visible toolbar.
    void UpdateVisibleBars();

    void SetVisualTheme(Theme theme);
    Theme VisualTheme() const { return theme_; }

    // Raises Execute for the id as a chosen item would.
    void ExecuteId(int id, const QString& caption = {});

Q_SIGNALS:
    void Execute(int id, const QString& caption);
    void Update(int id, Bars::ControlState& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CommandBar;
    friend class Control;
    QMenu* NewMenu(const QString& title);
    void Triggered(Control& control);
    void UpdateOne(Control& control);
    void ApplyTheme(QWidget* widget) const;
    void StartIdleTimer();

    struct Binding {
        QKeyCombination key;
        int id;
    };

    QPointer<QWidget> host_;
    std::unique_ptr<CommandBar> menuBar_;
    std::vector<std::unique_ptr<CommandBar>> toolBars_;
    std::vector<Binding> bindings_;
    std::vector<QPointer<QMenu>> menus_;
    QTimer* idle_ = nullptr;
    Theme theme_ = Theme::Office2003;
    bool returnOnly_ = false;  // a pop-up shown without execute
};

}  // namespace Bars
