/*
 * Shows a frameless pick list around one grid and closes with ModalResult 1 for a pick or 2 for a
 * dismissal. Keys, clicks, the close button and loss of activation all lead to finish, which lets
 * only the first of them count. Each showing resets that state in showEvent, so one dialog can be
 * shown repeatedly.
 */
#include "grid/popBillCode.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/KeyCodes.h"

#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

popBillCode::popBillCode(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("popBillCode"));
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdPage->SetSelectionMode(Flex::SelByRow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdPage);
    // Over the grid's top-left corner cell, which holds no caption.
    CmdExit = new QToolButton(this);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    CmdExit->setToolTip(QStringLiteral("关闭"));
    CmdExit->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    CmdExit->setAutoRaise(true);
    CmdExit->setFocusPolicy(Qt::NoFocus);
    CmdExit->setGeometry(0, 0, Flex::TwipsToPixels(315), Flex::TwipsToPixels(324));
    connect(CmdExit, &QToolButton::clicked, this, [this] { finish(2); });
    connect(grdPage, &Flex::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == Flex::VkReturn) finish(1);
        else if (keyCode == Flex::VkEscape) finish(2);
        else return;
        // Cleared for Enter and Escape alone; other keys have returned by now and keep their code.
        keyCode = 0;
    });
    connect(grdPage, &Flex::FlexGrid::DblClick, this, [this] { finish(1); });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 1 && !IsDblClick) finish(1);
    });
    resize(480, 240);
}

void popBillCode::Init(int /*lGridType*/) {}

void popBillCode::FitToGrid() {
    // Visible columns of 100, 150 and 80 pixels give 330 + 24 = 354. Narrow grids are widened to
    // 200, wide ones stop at the screen's width, and the height is kept.
    int width = 0;
    for (int c = 0; c < grdPage->Cols(); ++c)
        if (!grdPage->ColHidden(c)) width += Flex::TwipsToPixels(grdPage->ColWidth(c));
    const QSize screen = this->screen() ? this->screen()->availableSize() : QSize(1024, 768);
    resize(qBound(200, width + 24, screen.width()), height());
}

void popBillCode::showEvent(QShowEvent* event) {
    // While this is set a single click does not pick; a double click or Enter does.
    IsDblClick = true;
    wasActive_ = closed_ = false;
    CmdExit->raise();
    QDialog::showEvent(event);
}

// Clicking elsewhere dismisses the list, as closing it would.
void popBillCode::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isVisible()) return;
    // Losing activation counts only after the window has once been active, so events during its
    // opening cannot dismiss it.
    if (isActiveWindow()) wasActive_ = true;
    else if (wasActive_ && !closed_) finish(2);
}

void popBillCode::finish(int result) {
    if (closed_) return;
    // Set before done, so the result is in place when the modal call returns.
    ModalResult = result;
    done(result == 1 ? QDialog::Accepted : QDialog::Rejected);
}

// The first way out of a showing counts: hiding deactivates the window,
// which must not turn a pick into a dismissal.
void popBillCode::done(int result) {
    closed_ = true;
    QDialog::done(result);
}

void popBillCode::reject() { finish(2); }
