#pragma once
// The goods catalogue "商品管理": goods groups in a tree on the left, the
// goods of the chosen group (or of a query) in a grid with a query bar
// above it, and tabs below with the stock, the prices and the bill of
// material of the current goods. The same window is the goods picker of
// the other windows (mode 1): a double click hands the row's goods to the
// window that opened it.
#include "shell/ChildCommands.h"
#include "stock/GoodsRowData.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class DbLink;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;
class QTabWidget;
class QToolBar;
class Recordset;
class TreeNode;
class TreeView;
namespace Bars { class CommandBars; struct ControlState; }
namespace Flex { class FlexGrid; }

class frmGoods : public QDialog, public ChildCommands {
    Q_OBJECT
public:
    explicit frmGoods(QWidget* owner = nullptr);
    ~frmGoods() override;

    // Before the window loads: lngType 0 catalogue, 1 picker for frmParent,
    // cMtl the goods to locate (or none).
    void Init(int lngType, QWidget* frmParent, const clsMtl* cMtl);
    void SetMsgID(int lMsgID) { mlngMsgID = lMsgID; }
    // The pick goes to the parent's SetMtl (an entry box) instead of InsertMtl.
    void SetEditTextBox() { mlngEditTextBox = 1; }
    void Form_Load();

    // The command whose rights the window tests: its own, or the goods
    // window's command when it was opened without one.
    int RightCommand() const;

    // The goods list; strSql an extra condition (trimmed in place). True when rows were loaded.
    bool LoadMainRSToGrid(QString& strSql);
    int FindPos(const clsMtl& cMtl, const QString& ColKey, bool bShowFindMsg);
    bool FindGridRow(Flex::FlexGrid& grid, const QString& colKey, const QString& text);
    QString GetQuerySql() const;
    void ProcAdvSearch();
    void ChooseQueryField(int index);

    // Group tree.
    void NodeClick(TreeNode* node);
    // Moves the selected goods rows of the dragged grid into the group.
    void DropOnGroup(TreeNode* target);

    // The main window's entries on this window (GoodsMainCommands.cpp): 上移
    // and 下移 move the selected group among its siblings, 导出到Excel exports
    // the list, 统计查询 previews its print, 显示隐藏列 chooses the list
    // columns and 显示隐藏属性 shows or hides the pane of tabs and pictures;
    // the bookmarks mark goods of the list (or of the tab grid in use).
    bool CanRunMainCommand(int id) const override;
    void RunMainCommand(int id) override;
    Flex::FlexGrid* BookmarkGrid() const override { return grdPage; }

    // Commands.
    void ButtonClick(const QString& key);
    void ProcMenuCmd(int id);
    void ShowPopupMenu(int kind);

    // Goods records.
    void ProcEditMtl();
    void ProcAddMtl(int operType);
    void ProcDelMtlInfo();
    void ProcInsertMtl();
    void ProcReplaceMtl();
    void ProcAudit(int flag);
    // The double click on a data row: a pick in picker mode, else editing.
    void PickRow(int row);
    // A second goods window picking components for the current goods.
    frmGoods* ShowBomPicker();

    // Tabs.
    // The page of the goods, then its pictures (not when the stock query failed).
    void LoadProp(int tab, const MtlPtr& mtl);
    // A date typed into a cell of a tab grid: prices and batch rows keep it.
    void WriteDateCell(int tab, int row, int col, const QDate& date);

    // ---- editing the property tabs (GoodsPropEdit.cpp), the bill of
    // material (GoodsBom.cpp), the pictures (GoodsPictures.cpp) and the goods
    // library and maintenance commands (GoodsDataCommands.cpp).
    void TabProp_Switch(int oldTab, int newTab);
    // Stock page: only the limits and dates are edited.
    void grdProp_BeforeEdit(int tab, int row, int col, bool& cancel);
    // A stock limit goes to every goods selected in the list, a price cell
    // to its row at once; bill-of-material cells stay in the grid and its
    // row records until SaveBOM.
    void grdProp_ValidateEdit(int tab, int row, int col, QString& editText, bool& cancel);
    // The picker button of the bill of material's code cell.
    void Grid_BeforeMouseDown(int button, int x);
    // oper 2 adds a line (a warehouse row written at once), 4 deletes the selected ones.
    void ProcAddDelMtl(Flex::FlexGrid& grid, int oper);
    void ProcAddDelKC(Flex::FlexGrid& grid, int oper);
    // A component picked by a goods window opened from this one, as a new line.
    void InsertMtlBom(const clsMtl& mtl);
    // Replaces the stored bill of material of the goods by the grid's lines,
    // with the maker on its first save, in one transaction. False when the
    // lines form a cycle or a statement failed: then nothing changed.
    bool SaveBOM(Flex::FlexGrid& grid, const MtlPtr& mtl);
    void tbrProp_ButtonClick(const QString& key);
    void tbrProp_ButtonMenuClick(const QString& key);
    void tbrPropEx_ButtonClick(const QString& key);
    void lstProp_DblClick();
    // The group toolbar's goods library commands: "Open", "Save", "ImpMtl" (letter case ignored).
    void GroupButtonClick(const QString& key);
    void ProcSaveDBFile();
    // A goods library file shown in place of the account set until the window closes.
    void ProcOpenDBFile();
    void ProcImpMtlFile();
    // field "Unit": the units, else the names into the bill lines of the selected goods.
    bool UpdateMtlIO(Flex::FlexGrid& grid, const QString& field);

    // Printing through the report window: the label print of the selected
    // goods with the template chosen in cmbFile ("商品条码标签" when none),
    // and the print of the current tab with the template its page names.
    // View type 0 previews, 1 opens the template for editing.
    void LoadPrintFiles();
    void ProcPrintMain(int viewType, bool direct);
    void ProcPrintPreview(int viewType, bool direct);
    QString mstrRptFile;      // the text of cmbFile
    QString mstrPrintTitle;   // the current tab's template, set when a page loads
    int mlngPrintGridType = 0;
    QComboBox* cmbFile = nullptr;

    // State (names as the rest of the system knows them).
    int mlngType = 0;
    QPointer<QWidget> mfrmParent;
    MtlPtr mCurMtl;
    QString mstrTable, mstrTableGroup, mstrView;
    DbLink* mDbAdo = nullptr;
    int mlngEditTextBox = 0, mlngMsgID = 0, mlngGridType = 4;
    int mCurGroupIndex = -1;
    QString mstrNodeIndexs, mstrGroupIds;
    int mlngShowCode = 0, mlngExpandAll = 0, mlngShowCK = 0, mlngShowPiHao = 0;
    int mlngCurTab = 0, mlngQueryKind = 1;
    std::shared_ptr<Recordset> mAdvRs;
    MtlPtr mTabMtl;                   // the goods the tabs show
    std::unique_ptr<DbLink> mFileDb;  // an opened goods library file
    bool mbLoaded = false;

    // Controls, found by name in tests.
    QSplitter* elcMain;
    QSplitter* elcRight;
    QToolBar* tbrGroup;
    TreeView* treeGroup;
    QToolBar* tbrTop0;
    QCheckBox* chkShowCK;
    QComboBox* cmbField;
    QFrame* frameSqlDate;
    QFrame* frameSqlValue;
    QDateEdit* dtpStart;
    QDateEdit* dtpEnd;
    QComboBox* cmbValue;
    QLineEdit* txtValue;
    QToolBar* tbrTop2;
    Flex::FlexGrid* grdPage;
    QTabWidget* TabProp;
    std::array<Flex::FlexGrid*, 3> grdProp;
    Flex::FlexGrid* grdMoves = nullptr;  // the goods' movements through the stored bills
    std::array<QDateEdit*, 3> dtPick;  // date editors over the tab grids
    QToolBar* tbrProp0;  // bill of material
    QLabel* lblFlag;
    std::array<QLineEdit*, 4> txtAudit;  // txtBillMan, txtBillDate, txtAuthMan, txtAuthDate
    QToolBar* tbrProp1;  // stock
    QToolBar* tbrPropEx;
    QListWidget* lstProp;
    Bars::CommandBars* CmdBars;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbars();
    QAction* addButton(QToolBar* bar, const QString& key, const QString& caption, const QString& tip = {});
    void loadTree();
    void expandNode(TreeNode* node);
    void rowChanged(int oldRow, int newRow);
    // The goods line of a list row (nullptr outside the data rows), read
    // from the list's source unless the row keeps one; see ListedGoods.h.
    // The current row keeps its line: it is the current goods (mCurMtl)
    // that the window's commands change.
    MtlPtr rowGoods(int row, bool keep);
    void handToParent(const clsMtl& mtl, bool byDoubleClick);
    void showAuditState();
    void buildTabToolbars();
    void loadPictures(int ownerId);
    void bomCodeButton(int row, int col, const MtlPtr& line);
    // The warning when a line of the grid other than row (-1: any) holds the
    // code or it is the goods' own code; true when the code is refused.
    bool bomCodeRefused(const QString& code, int row, const QString& again);
    enum class BomClash { None, Held, Own };  // no clash, held by another line, the goods' own code
    BomClash bomCodeClash(const QString& code, int row) const;
    void importBomLines(Flex::FlexGrid& grid);  // the lines of a file, less those the checks refuse
    void showDatePicker(int tab);
    bool hasDefaultPriceColumns() const;  // the price tab can hand a cost and sale price to its goods
    void cmdBarsUpdate(int id, Bars::ControlState& state);
    void openGridSet(Flex::FlexGrid* grid, int gridType, int showSqlNo);
    bool denied(int oper) const;  // with the denial message
    void saveSettings();
    int selectedChildren() const;

    bool closed_ = false;

    void buildPrintControls();
    void printThrough(const char* proc, int viewType, bool direct, const QString& templateName,
                      const std::function<void()>& prepareRecords);
    std::shared_ptr<Recordset> mPrintHead, mPrintLines;  // kept for a print without a current row
};
