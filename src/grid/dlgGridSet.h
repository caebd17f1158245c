#pragma once
// The column settings window "表格设置" of one grid type: which columns
// show, their captions, widths, data types, formats and alignment, their
// order, the search flag and summary, and the grid-wide settings (row
// height, header rows, frozen columns, word wrap, formula list). Moves and
// deletes are written at once; Apply and OK write GridList and GridDisp
// and restyle the grid that opened the window.
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Recordset;
class QToolBar;
namespace Flex { class FlexGrid; }

class dlgGridSet : public QDialog {
    Q_OBJECT
public:
    explicit dlgGridSet(QWidget* parent = nullptr);
    ~dlgGridSet() override;

    // Before the window shows: the grid to restyle (may be null), its grid
    // type, 1 for the sort-order view (0 the column view), and the totals
    // grid of the same grid type (may be null).
    void Init(Flex::FlexGrid* grid, int lGridType, int lShowSqlNo, Flex::FlexGrid* gridSum);
    // The grid type whose columns the window edits (its caption names the layout only).
    int GridType() const { return mlngGridType; }
    // Opens the window over a grid: modal (gone on return) or left open on its own.
    // lMsgID: the command whose rights the window tests (0: none).
    static void Open(QWidget* parent, Flex::FlexGrid* grid, int lGridType, int lShowSqlNo, Flex::FlexGrid* gridSum,
                     bool modal, int lMsgID = 0);
    void SetMsgID(int lMsgID) { mlngMsgID = lMsgID; }

    // A toolbar button by its key, in any letter case ("OK", "Apply", "Up", ...).
    void ButtonClick(const QString& key);
    // Writes the grid-wide settings and, once a column cell was edited,
    // every column row, in one transaction. False when nothing was written.
    bool SaveGridSetting();
    // Saves, then restyles the caller's grids from the saved layout; false
    // (the reason told) when the save was refused.
    bool ApplyChanges();
    // A new column row after the current one (first under the header), written
    // at once: width 1000, left, unshown and not searchable. Its row, or -1.
    int AddColumnRow();
    // Whether the grid type's data table has the field; true without a table.
    bool IsExistField(const QString& sField) const;

    int ModalResult = 2;

    // Controls, found by name in tests.
    QComboBox* cmbGrid;
    QToolBar* tbrTop;
    Flex::FlexGrid* grdCols;
    QCheckBox* chkShow;
    QCheckBox* chkWordWrap;
    QLineEdit* txtRowHeigh;
    QLineEdit* txtFixRows;
    QLineEdit* txtFrozenCols;
    QPlainTextEdit* txtFuncList;
    QPushButton* cmdCheck;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool load();
    void gridChosen(int gridType);
    void loadGridType(int gridType);
    void openDataTable();
    void fillRow(int r, Recordset& rs);
    void hideUnshown();
    void deleteRows();
    QString showSetting() const;

    QPointer<Flex::FlexGrid> mGrid, mGridSum;
    QString mstrTable;
    std::optional<QSet<QString>> mRsTable;  // the data table's fields in lower case, when it could be read
    int mlngGridType = 0, mlngInitGridType = 0, mlngShowSqlNo = 0, mlngMsgID = 0;
    bool IsChangeGrid = false;
    bool loaded_ = false, closed_ = false;
};

namespace mdlGridEx {

// The column settings of a grid's grid type, modally over the owner (the
// main window), without the sort-order view or a totals grid.
void ShowGridSet(Flex::FlexGrid* grid, int gridType, QWidget* owner);

}  // namespace mdlGridEx
