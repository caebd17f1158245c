#pragma once
// The borderless pick list that opens under a grid cell or a text box: one
// grid, grdPage, whose size the window takes. Enter or a double click
// accepts the current row (ModalResult 1); Esc, the small close button in
// the grid's corner or the list losing the focus dismiss it (2). The caller
// styles and fills the grid, places and shows the window, then reads the
// grid's current row.
#include <QDialog>

class QToolButton;
namespace Flex { class FlexGrid; }

class popBillCode : public QDialog {
    Q_OBJECT
public:
    explicit popBillCode(QWidget* owner = nullptr);

    // The callers style the grid themselves: nothing to set up.
    void Init(int lGridType);

    Flex::FlexGrid* grdPage = nullptr;
    QToolButton* CmdExit = nullptr;
    int ModalResult = 0;
    // False lets a single left click pick; every showing sets it true again,
    // so that a click only moves the highlight.
    bool IsDblClick = true;
    // Takes the grid's size, at most the screen's.
    void FitToGrid();
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void finish(int result);
    bool wasActive_ = false, closed_ = false;
};
