#pragma once
// The pass or no-pass dialog of a list of check items kept as JSON in one
// cell of a child row: one grid row per item (the columns of grid type
// 199) with the operation cells "通过" and "不通过" in front; clicking the
// text of one copies it into the row's Result. OK gives the edited list
// back as JSON with the overall result and the names of the items that did
// not pass.
#include <QDialog>
#include <QString>
#include <optional>

class QPushButton;
namespace Flex { class FlexGrid; }

class dlgExec : public QDialog {
    Q_OBJECT
public:
    static constexpr int kItemGridType = 199;

    explicit dlgExec(QWidget* parent = nullptr);

    void Init(int lngType, const QString& strJson);
    // Type 0 fills the grid from the JSON array; any other type leaves it empty.
    void LoadEx(int lngType, const QString& strJson);

    // What OK hands back, in this order.
    struct Results {
        QString Result;    // "通过" when every item passed (an empty list too), else "不通过"
        QString NoPass;    // the names of the items that did not pass, each followed by a blank
        QString JsonGrid;  // the items as JSON, without the operation cells
    };
    static Results Collect(const Flex::FlexGrid& grid);

    // Whether x (twips from the grid's left edge, as the mouse events give
    // it) lies on the text of an operation cell of a data row: where the
    // pointer becomes the hand.
    bool IsOverOperText(int row, int col, int x) const;
    // A click on the text of an operation cell sets the row's Result.
    bool ClickOper(int row, int col, int x);

    int mRet = 2;
    std::optional<Results> mObjRet;

    Flex::FlexGrid* grdPage;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    void done(int result) override;

private:
    void mouseMoved(int x);
    void confirm();

    int type_ = 0;
};

namespace mdlDoc {

// The cell button of a child-record grid: for a cell of the column
// "execcont" (any letter case) the dialog opens over the main window with
// the cell's items; OK writes the edited items, the overall result and the
// items that did not pass into the row's ExecCont, Result and NoPass cells.
// True when the row was changed.
bool EditExecCont(Flex::FlexGrid& grid, int row, int col);

}  // namespace mdlDoc
