/*
 * Shows one of several trees at a time, with a column of checkable buttons to switch between them.
 * A button click and a group chosen in the pop-up menu both end in ShortcutBar::Select, which
 * turns the stack, updates the buttons and announces a real change. For a right click the bar only
 * emits MenuRequested, and paneDoc builds the menu with the main window's command bars. Group ids
 * 1 to 8 double as indexes into treeNavigate, so the two must stay in step.
 */
#include "settings/paneDoc.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/ui/Progress.h"
#include "shell/frmMain.h"

#include <QCursor>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// These share one number range with the group ids 1 to 8 in the pop-up menu, so they have to stay
// clear of them and of 0, which ShowBarMenu takes as no choice.
constexpr int kMoreButtons = 300, kFewerButtons = 301;

}  // namespace

ShortcutBar::ShortcutBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wndShortcutBar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    clients_ = new QStackedWidget(this);
    layout->addWidget(clients_, 1);
    buttons_ = new QVBoxLayout;
    buttons_->setSpacing(1);
    layout->addLayout(buttons_);
}

void ShortcutBar::AddItem(int id, const QString& caption, QWidget* client) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("group_%1").arg(id));
    button->setCheckable(true);
    button->setAutoExclusive(false);
    buttons_->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, id] { Select(id); });
    clients_->addWidget(client);
    items_.push_back({id, caption, client, button});
    // Each added group resets the count, so SetButtonCount must be called after the last AddItem.
    buttonCount_ = Count();
    if (selected_ < 0) Select(id);
    Relayout();
}

int ShortcutBar::SelectedId() const { return selected_ >= 0 ? items_[selected_].id : 0; }

void ShortcutBar::Select(int id) {
    for (int i = 0; i < Count(); ++i)
        if (items_[i].id == id) {
            const bool changed = i != selected_;
            selected_ = i;
            clients_->setCurrentWidget(items_[i].client);
            // Runs even if the group was already selected: a click has then just unchecked its
            // button, and this checks it again.
            Relayout();
            if (changed) Q_EMIT SelectedChanged(id);
            return;
        }
}

void ShortcutBar::SetButtonCount(int count) {
    // The count may exceed the number of groups: 9 with eight groups shows all eight, 7 hides the
    // last one. Hiding a button does not deselect its group.
    buttonCount_ = std::clamp(count, 0, 9);
    Relayout();
}

void ShortcutBar::Relayout() {
    for (int i = 0; i < Count(); ++i) {
        auto* button = static_cast<QPushButton*>(items_[i].button);
        button->setVisible(i < buttonCount_);
        button->setChecked(i == selected_);
    }
}

void ShortcutBar::contextMenuEvent(QContextMenuEvent* event) {
    bool handled = false;
    // The flag is read right after the signal, so the receiver must be connected directly and set
    // it before returning. Left false, the event is ignored and goes on to the parent widget.
    Q_EMIT MenuRequested(handled);
    event->setAccepted(handled);
}

paneDoc::paneDoc(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("paneDoc"));
    setWindowTitle(QStringLiteral("Form1"));
    wndShortcutBar = new ShortcutBar(this);
    for (int i = 0; i < 9; ++i) {
        treeNavigate[i] = new QTreeWidget(this);
        treeNavigate[i]->setObjectName(QStringLiteral("treeNavigate_%1").arg(i));
        treeNavigate[i]->setHeaderHidden(true);
        connect(treeNavigate[i], &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
            if (column == 0) NodeCheck(node);
        });
    }
    treeNavigate[0]->hide();  // belongs to no group
    CreateShortcutBar();
    // Connected after the groups are in place, so the selections made while building reach no
    // slot; the stack itself shows the tree.
    connect(wndShortcutBar, &ShortcutBar::SelectedChanged, this, &paneDoc::SelectedChanged);
    connect(wndShortcutBar, &ShortcutBar::MenuRequested, this, [this](bool& handled) {
        handled = true;
        ShowBarMenu();
    });
    resize(200, 400);
}

void paneDoc::CreateShortcutBar() {
    const char* groups[] = {"采购管理", "销售管理", "仓库管理", "帐务系统", "现金银行", "固定资产", "经营分析", "系统维护"};
    for (int id = 1; id <= 8; ++id) wndShortcutBar->AddItem(id, QString::fromUtf8(groups[id - 1]), treeNavigate[id]);
    wndShortcutBar->Select(2);
    wndShortcutBar->SetButtonCount(9);
    // The pane wears the colour of the main window's bars.
    if (frmMain* main = frmMain::Instance()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, main->CmdBars().Host()->palette().color(QPalette::Window));
        setPalette(palette);
        setAutoFillBackground(true);
    }
}

void paneDoc::resizeEvent(QResizeEvent* event) {
    // The bar is in no layout, so its size has to follow the pane here.
    wndShortcutBar->setGeometry(rect());
    wndShortcutBar->raise();
    QWidget::resizeEvent(event);
}

void paneDoc::SelectedChanged(int id) {
    for (int i = 0; i < 9; ++i) treeNavigate[i]->setVisible(i == id);
}

void paneDoc::ShowBarMenu() {
    frmMain* main = frmMain::Instance();
    if (!main) return;
    std::unique_ptr<Bars::CommandBar> popup = main->CmdBars().CreatePopup();
    popup->AddButton(kMoreButtons, QStringLiteral("显示更多按钮")).SetEnabled(wndShortcutBar->ButtonCount() != 9);
    popup->AddButton(kFewerButtons, QStringLiteral("显示更少按钮")).SetEnabled(wndShortcutBar->ButtonCount() != 1);
    for (int i = 0; i < wndShortcutBar->Count(); ++i)
        popup->AddButton(wndShortcutBar->Id(i), wndShortcutBar->Caption(i)).SetBeginGroup(i == 0);
    const int chosen = main->CmdBars().ShowPopup(*popup, QCursor::pos(), false);
    // A choice of 301 at a count of 8 gives 7, while a choice of 5 selects group 5.
    if (chosen == kMoreButtons) wndShortcutBar->SetButtonCount(wndShortcutBar->ButtonCount() + 1);
    else if (chosen == kFewerButtons) wndShortcutBar->SetButtonCount(wndShortcutBar->ButtonCount() - 1);
    else if (chosen != 0) wndShortcutBar->Select(chosen);
}

// A ticked node ticks its parent and passes its state down to its children.
void paneDoc::NodeCheck(QTreeWidgetItem* node) {
    QTreeWidget* tree = node->treeWidget();
    // Checking the parent or a child would come back through itemChanged into NodeCheck. With the
    // signals blocked the change stops after one level: grandchildren and the grandparent keep
    // their state.
    const QSignalBlocker block(tree);
    if (QTreeWidgetItem* parent = node->parent()) parent->setCheckState(0, Qt::Checked);
    tree->setCurrentItem(node);
    Ui::ProgressScope progress(QStringLiteral("正在生成报表"));
    const int children = node->childCount();
    for (int i = 0; i < children; ++i) {
        QTreeWidgetItem* child = node->child(i);
        child->setCheckState(0, node->checkState(0));
        // Only children without children of their own move the progress: of four, a childless
        // third one gives Set(3, 4).
        if (child->childCount() == 0) progress.Set(i + 1, children);
    }
}
