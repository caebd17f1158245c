#pragma once
// The borderless pick list that opens under a grid cell or a text box: one
// grid, grdPage, whose size the window takes. Enter or a double click
// accepts the current row (ModalResult 1), Esc cancels (2); the caller
// styles and fills the grid, places and shows the window, then reads the
// grid's current row.
#include <QDialog>

namespace Flex { class FlexGrid; }

class popBillCode : public QDialog {
    Q_OBJECT
public:
    explicit popBillCode(QWidget* owner = nullptr);

    Flex::FlexGrid* grdPage = nullptr;
    int ModalResult = 0;
    // Takes the grid's size, at most the screen's.
    void FitToGrid();
    void reject() override;

private:
    void finish(int result);
};
