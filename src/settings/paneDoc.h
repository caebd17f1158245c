#pragma once
// The navigation pane: a borderless window filled by a shortcut bar whose
// eight groups each show a tree. Nothing in the program opens it; users
// navigate from the workbench page.
#include <QWidget>

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// A column of group buttons below the client window of the selected group;
// only the first ButtonCount groups (0 to 9) show as buttons.
class ShortcutBar : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutBar(QWidget* parent = nullptr);

    void AddItem(int id, const QString& caption, QWidget* client);
    int Count() const { return int(items_.size()); }
    int SelectedId() const;
    void Select(int id);
    int ButtonCount() const { return buttonCount_; }
    void SetButtonCount(int count);
    QString Caption(int index) const { return items_[index].caption; }
    int Id(int index) const { return items_[index].id; }

Q_SIGNALS:
    void SelectedChanged(int id);
    // The bar's context menu is asked for; handled stops the bar's own.
    void MenuRequested(bool& handled);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Item {
        int id;
        QString caption;
        QWidget* client;
        QWidget* button;
    };
    void Relayout();

    std::vector<Item> items_;
    int selected_ = -1;
    int buttonCount_ = 0;
    QStackedWidget* clients_;
    QVBoxLayout* buttons_;
};

class paneDoc : public QWidget {
    Q_OBJECT
public:
    explicit paneDoc(QWidget* parent = nullptr);

    // The pane answers no command.
    void WinCmdMsg(int, const QVariant& = {}, const QVariant& = {}) {}
    ShortcutBar* Bar() const { return wndShortcutBar; }
    QTreeWidget* Tree(int index) const { return treeNavigate[index]; }
    // The bar's pop-up menu through the main window's command bars.
    void ShowBarMenu();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateShortcutBar();
    void SelectedChanged(int id);
    void NodeCheck(QTreeWidgetItem* node);

    ShortcutBar* wndShortcutBar;
    QTreeWidget* treeNavigate[9];
};
