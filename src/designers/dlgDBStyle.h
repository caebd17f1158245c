#pragma once
// The layout designer "数据字段设置": an administrator lays out the input
// form of a bill kind (bill mode, Init) or of a record kind (record mode,
// InitEx). The upper grid lists the layouts of one group; the lower half
// shows the cells of the current layout as title/content pairs beside the
// properties of the current cell, its default print templates and its
// formulas. Every accepted edit is stored at once (LayoutStore); there is
// no save step. OK hides the window with mRet 1 once no field stands
// twice; Close unloads it with mRet 2.
#include "designers/LayoutStore.h"

#include <QDialog>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolBar;
namespace Flex { class FlexGrid; }
namespace Bars { class CommandBars; }

class dlgDBStyle : public QDialog {
    Q_OBJECT
public:
    explicit dlgDBStyle(QWidget* parent = nullptr);
    ~dlgDBStyle() override;

    // ---- set-up by the caller, before the window shows
    // Bill mode on the bill kind (its OrderList.ID) of the bill group.
    void Init(int lngOrderType, int lngSoftID, const QString& strDftTblRptFile);
    // Record mode on the record layout (its DBTblList.ID) of the edition.
    void InitEx(int lngGridType, int lngSoftID, const QString& strDftTblRptFile);
    // Group mode: the base layout's family, to choose the layout of a group.
    // A new layout of the family copies the grid layout of lngListGridType
    // (the list the group is shown in), or the base's own when it is 0.
    void SetGroupType(int lngGridType, int lngGridTypeSel, const QString& sGName, int lngListGridType = 0);
    int GetSelObj() const { return mlngObjID; }

    int mRet = 0;

    // ---- the window's work (public for the tests and the opener)
    // The rights test and the loading; false (after the warning) when the
    // user may not design layouts: the window is not to be shown.
    bool Form_Load();
    void LoadTypeList();
    void LoadTableList(int softId);
    void LoadTableField(int layoutId);
    void LoadFieldList(int gridType);
    void LoadFieldProp(int id);
    void ExecuteCommand(int id);
    void ShowPopupMenu(int kind);
    void ProcAdd();
    void AutoFillLayout();
    // The formulas of the layout id on the page 计算公式 (from version 7).
    void LoadFuncList(int id);
    void SaveFuncList(int id);
    // Runs the page's formulas over a record of the layout on a copy and
    // tells the fields they wrote, or the first formula that fails.
    void CheckFuncList();
    void ProcRowDelete(int mode);
    // 0: a new layout derived from the family's base; else the selected
    // derived layouts deleted (LayoutTypes).
    void ProcAddDelGridType(int lngDel);
    bool HasSameEx();
    bool HasSame();
    // The window's toolbar by key: "PrintPreview", "OK", "Save", "Help", "Close".
    void ButtonClick(const QString& key);
    // The list tools: "GridSet" (the current layout's list columns) and, for
    // bills, "BillStyle" (the bill style window).
    void tbrTop2_ButtonClick(const QString& key);
    // The default print templates of the layout (缺省报表).
    void LoadDftRptList(int id);
    void tbrTop_ButtonClick(const QString& key);
    void grdProp_CellButtonClick(int row, int col);

    LayoutStore::Mode Mode() const { return mMode; }

    QToolBar* tbrToolBar;
    QToolBar* tbrTop2;
    QToolBar* tbrTop;
    QComboBox* cmbType;
    QLabel* lblMsg;
    Flex::FlexGrid* grdPage;
    QTabWidget* TabPropEx;
    QSplitter* elcProp;
    Flex::FlexGrid* grdField;
    Flex::FlexGrid* grdPropEx;
    Flex::FlexGrid* grdProp;
    QWidget* pageFormula;
    QLineEdit* txtFieldListCalc;
    QPlainTextEdit* txtFuncList;
    QPushButton* cmdSave;
    QPushButton* cmdCheck;
    Bars::CommandBars* CmdBars;

protected:
    void done(int result) override;

private:
    void setUp(LayoutStore::Mode mode, int layoutId, int softId, const QString& templateTable);
    void buildPropPanel();
    void buildToolbars();
    QWidget* buildTemplatePage();
    void showLayoutTools();
    void PreviewForm();
    QString templateTable() const;
    void buildFormulaPage();
    void connectHeaderGrid();
    void connectCellGrid();
    void connectPropPanel();
    void cmbType_Click();
    void grdPage_AfterRowColChange(int oldRow, int newRow);
    void grdPage_CellButtonClick(int row, int col);
    void grdPage_ValidateEdit(int row, int col, const QString& text, bool& cancel);
    void grdField_ValidateEdit(int row, int col, QString& text, const QString& item, bool& cancel);
    void grdPropEx_BeforeEdit(int row, int col, bool& cancel);
    void grdPropEx_ValidateEdit(int row, int col, const QString& text, const QString& item, bool& cancel);
    // Tells a failed change and answers false; true when it was stored.
    bool told(const LayoutStore::Stored& outcome);
    // The warning when the user may not design layouts.
    bool designDenied();
    int cellId(int row, int col) const;
    void setCellId(int row, int col, int id);
    void numberRows(int from);
    void Form_Unload();

    LayoutStore::Mode mMode = LayoutStore::Mode::Bill;
    int mlngSoftID = 0;
    int mlngObjID = 0;
    QString mstrTblName;
    QString mstrDftRptTable;
    int mlngListGridType = 114;
    int mlngCurGridType = 0;
    int mbGroupMode = 0;
    int mlngGroupGridType = 0;
    int mlngGroupListGrid = 0;
    QString mstrGroupName;
    std::vector<LayoutStore::FieldChoice> mFields;
    QString mstrFieldComboList, mstrTitleComboList;
    bool unloaded_ = false;
};
