#pragma once
// The list window of a configured table: the rows of customers, suppliers,
// members, employees or any table with a configuration row, page by page,
// beside the table's group tree and navigation lists. A caller sets it up
// (Init or InitEx, then the setters), then Form_Load builds the display
// from that state and the user's kept options; closing keeps them again.
#include "recordlist/ListPropTab.h"
#include "bills/clsMtl.h"
#include "dataimport/ImportTargets.h"
#include "order/OrderPeers.h"
#include "recordlist/ListState.h"
#include "recordlist/ListStatement.h"
#include "recordlist/PropTabBar.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <QPointer>

class DbLink;
class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;
class QTextBrowser;
class QTextEdit;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolBar;
class TreeNode;
class TreeView;
namespace Bars {
class CommandBar;
class CommandBars;
struct ControlState;
}  // namespace Bars
class clsOrder;
class dlgOrder;
namespace Flex { class FlexGrid; }
namespace ListToolbarKeys { struct Action; }

class dlgCustomer : public QDialog,
                    public ListState,
                    public OrderPeers::OrderListReceiver,
                    public DataImport::ListTarget {
    Q_OBJECT
    // Read by the record entry dialog this window opens.
    Q_PROPERTY(int ShowSelObj READ GetShowSelObj)
public:
    explicit dlgCustomer(QWidget* parent = nullptr);

    void Init(int lType, QObject* frmP);
    void InitEx(int lType, const QString& strTable, QObject* frmP);
    void InitDBTbl();
    void SetCaption(const QString& s) { mstrCaption = s; }
    void SetParm(const QString& s) { mstrCaption = s; }
    void SetSqlCont(const QString& s) { mstrSqlCont = s; }
    void SetAuthState(int v) { mlngAuthState = v; }
    void SetAuthStateZH(int v) { mlngAuthStateZH = v; }
    void SetAuthAuthBatch(int v) { mlngAuthBatch = v; }
    void SetBrowState(int v) { mlngBrowState = v; }
    void SetSelState(int v) { mlngSelState = v; }
    void SetNeedAuth(int v) { mlngNeedAuth = v; }
    void SetHideToolBar(int v) { mlngHideToolBar = v; }
    void SetHideTreeGroup(int v) { mlngHideTreeGroup = v; }
    void SetShowSelObj(int v) { mlngShowSelObj = v; }
    void SetPropID(int v) { mlngPropID = v; }
    void SetMsgID(int v) { mlngMsgID = v; }
    void SetShowProp(bool v) { mbShowProp = v; }
    void SetShowNav(bool v) { mbShowNav = v; }
    void SetShowTree(int v) { mlngShowTree = v; }
    void SetLoadAll(int v) { mlngLoadAll = v; }
    void SetMulInsert(int v) { mlngMulInsert = v; }
    // A picker opens on the rows whose code or name holds this text.
    void SetFindText(const QString& s) { findText_ = s.trimmed(); }
    // Other windows ask these by name.
    Q_INVOKABLE int GetMsgID() const { return mlngMsgID; }
    int GetAuthState() const { return mlngAuthState; }
    int GetShowSelObj() const { return mlngShowSelObj; }
    Q_INVOKABLE QString GetTableGroup() const { return mstrTableGroup; }
    Q_INVOKABLE QString GetTableName() const { return mstrTableName; }
    int GetGridTye() const { return mlngGridType; }

    // The load handler: display set-up, panels, buttons, first rows.
    void Form_Load();
    // Fills grdPage with the first page of the list statement; false when
    // the statement failed (the user was told). A plain text converts.
    bool LoadMainRSToGrid(const ListStatement::Condition& condition, int rowLimit);
    // A page button: "First", "Pre", "Next", "Last".
    void tbrPage_ButtonClick(const QString& key);
    // The group of the node restricts the list (the node of the group that
    // is current already changes nothing).
    void treeGroup_NodeClick(TreeNode* node);
    // Rows of source dropped on the tree's highlighted group move into it,
    // when source is this window's list and the user may edit and use it.
    void treeGroup_OLEDragDrop(QObject* source);
    void treeNavigate_NodeClick(TreeNode* node);
    void UpdateUI();
    // The group's own layout, or the window's when the group has none.
    void UpdateDisp(int groupId);
    // The input layout of groups chosen in the layout designer's family of
    // the window's layout: for the current group (scope 0), for the selected
    // group and its sub-groups, or for every group when the root is selected
    // (scope 1). It applies at the next click on a group.
    void SetGroupLayout(int scope);

    // Controls, by their names.
    QToolBar* tbrTop0 = nullptr;   // batch submit, printing and the report file box
    QToolBar* tbrTop1 = nullptr;   // the editing row
    QToolBar* tbrGroup = nullptr;
    QToolBar* tbrPage = nullptr;
    QSplitter* elcMain = nullptr;
    QSplitter* elcLeft = nullptr;
    QSplitter* elcRight = nullptr;
    QTabWidget* TabNav = nullptr;
    TreeView* treeGroup = nullptr;
    TreeView* treeNavigate = nullptr;
    Flex::FlexGrid* grdPage = nullptr;
    Flex::FlexGrid* grdSum = nullptr;
    QComboBox* cmbField = nullptr;
    QComboBox* cmbFile = nullptr;
    QDateEdit* dtpStart = nullptr;
    QDateEdit* dtpEnd = nullptr;
    QLineEdit* txtPageSize = nullptr;
    QLabel* lblPageInfo = nullptr;
    QPushButton* cmdOK = nullptr;  // 确定 of the picker use: hands the selected rows back
    QCheckBox* chkShowSum = nullptr;
    QCheckBox* chkShowSelGroup = nullptr;
    QCheckBox* chkSqlUnion = nullptr;
    QCheckBox* chkSelType = nullptr;

    QAction* Button(QToolBar* bar, const QString& key) const;

    // Records of the list through the entry dialog (operation 2 add, 3 edit,
    // 8 copy-add) and the text describing the current record.
    void ObjectAddDelEx(int operType, int addChild);
    QString GetDetailInfo();
    // A blank record straight into the table and a new grid row (operation 2).
    void ObjectAddDel(int operType);
    // load true: the current record mAdoRs into the input fields; false: the
    // fields into a new record (operation 2) or mAdoRs's first, written at once.
    bool SerialControls(bool load, int operType);
    Flex::FlexGrid* GetActiveGrid() const { return grdPage; }
    // The list grid's keys after cell editing: Insert and Down add blank rows.
    void grdPage_KeyDownEx(Flex::FlexGrid* grid, int keyCode, int shift);
    // The pop-up menu of a pane, by its kind.
    void ShowPopupMenu(int kind);
    // Rows whose value of field occurs more than once.
    void FindDuplicateRows(const QString& field);
    // 查询: the list by the query bar's condition, all rows when it is empty.
    void FindByQueryBar();
    // The advanced query dialog (0) or the query page's condition fields (1).
    void ProcAdvSearch(int mode);
    // The current property tab's records (2 add, 3 edit, 4 delete).
    void ProcProp(int operType, int addFlag = 0);
    void PropPropCopy();
    // Picker answers and the bills of a list of bill types.
    // 0: the current or selected rows go to the caller (or, in picker mode,
    // the current row's record is kept in mAdoRs and the window hides);
    // 1: the group tree's selected group goes to the caller.
    void ProcSelObj(int what);
    // Operation 3 edits, 5 approves the bill of the grid's current row; any
    // other opens a new bill of the type. Modal, after the open right.
    void ProcOpenOrder(int operType, int orderType, Flex::FlexGrid* grid);
    // Shows the bill window the caller set up on PreparedOrder(): 0 when the
    // command's open right is denied, 1 when the bill window ended with
    // result 1, else 2. The bill window is released afterwards.
    int ShowOrderModal(int commandId, Flex::FlexGrid* grid);
    // The bill window the next ShowOrderModal shows, made on first use.
    dlgOrder& PreparedOrder();
    // The current record again after a saved bill or record of the table:
    // the party totals of a stock bill, the related totals and formulas,
    // then the current row of the list from the stored record.
    void RefreshCurRow(const QString& tableName, const clsOrder& order);
    // The bill window's hand-back: the bill's row of the property grid,
    // added after the current one for a new bill (operation 2).
    void LoadOrderToGridByRow(const clsOrder& order, int operation) override;
    // The import window's records of the list's table written into grdPage.
    void RowsImported(QObject* grid, const QString& table, int added) override;
    // The goods window's hand-back: the goods line into the property grid
    // and the current property tab's table, unless its code is listed.
    Q_INVOKABLE void InsertMtl(const clsMtl& mtl);

    // --- the top toolbar (dlgCustomerToolbar.cpp)
    QToolBar* tbrTop2 = nullptr;  // 查询 and 高级, at the end of the query bar
    QToolBar* tbrTop3 = nullptr;  // 按选定条件查询, on the query page
    // A button of any of the four bars, or an item of a button's drop-down
    // list, by its key (the object name); the bar's index is not used.
    void tbrTop_ButtonClick(int index, QAction* button);
    void tbrTop_ButtonMenuClick(int index, QAction* item);

    // --- the command handler (dlgCustomerCommands.cpp)
    // The one door of the window's numeric commands: its menus, bars and
    // keys send them here. Only 1124 reads wParam, which it hands to ProcProp
    // (the tab toolbar's AddGPY sends 1).
    void WinCmdMsg(int commandId, const QVariant& wParam = {});
    // Whether a command id (of a menu, bar or key) has an action in this window.
    bool Serves(int commandId);
    // The current property tab, as the property area shows it; the tab
    // commands do nothing while it is unset or gives no tab.
    std::function<std::optional<ListPropTab>()> CurrentPropTab;
    // One e-mail to the selected rows' addresses (1) or to the records of the
    // selected group (0), handed to the user's mail program.
    void SendEmail(int type);
    // The pop-up menu of a kind (ListMenus::Kind), built for the window's
    // present state with its items offered to the update step; null for a
    // kind without items.
    std::unique_ptr<Bars::CommandBar> BuildPopupMenu(int kind);
    Bars::CommandBars* CmdBars = nullptr;

    // --- the query bar (dlgCustomerQuery.cpp)
    // The condition of the query bar; empty when it asks for none.
    ListStatement::Condition GetSqlContent();
    // The query field chosen in cmbField: its value boxes and the field key.
    void cmbField_Click();
    // The answer of a value picker opened for mstrCtrlField.
    Q_INVOKABLE void SetControlText(const QString& sCode, const QString& sText, int lID);
    QWidget* FrameSql0 = nullptr;  // the date range
    QWidget* FrameSql1 = nullptr;  // the value box
    QComboBox* cmbValue = nullptr;

    // --- main grid events and inline editing (dlgCustomerGrid.cpp)
    void grdPage_DblClick();
    void grdPage_BeforeEdit(int row, int col, bool& cancel);
    void grdPage_StartEdit(int row, int col, bool& cancel);
    void grdPage_ValidateEdit(int row, int col, QString& editText, const QString& comboData, bool& cancel);
    // The tick logic of an edited approval column.
    void grdPage_AfterEdit(int row, int col);
    void grdPage_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void grdPage_KeyDown(int& keyCode, int shift);
    void grdPage_KeyUp(int& keyCode, int shift);
    void grdPage_MouseDown(int button, int shift, int x, int y);
    void grdPage_MouseMove(int button, int shift, int x, int y);
    void grdPage_Click();
    // The in-cell date picker: Enter or leaving it writes the date once, Esc restores the cell.
    QDateEdit* dtPick = nullptr;
    void dtPick_Commit();
    void dtPick_Cancel();

    // --- inline approval (dlgCustomerAuth.cpp)
    // After an edit of an approval tick of the row: approve and reject stay
    // apart, a tick of the select-all row goes down the list. The approval
    // state is passed and not used.
    void GridAuthSel(Flex::FlexGrid& grid, const QString& key, int authState, int row);
    // Opens the record behind the current row of a combined approval list
    // (operation 5 to approve it, 1 to look at it).
    void ProcAuthZH(int operType, Flex::FlexGrid& grid);

    // --- property tabs (dlgCustomerProps.cpp, dlgCustomerPropPages.cpp)
    void InitTabProp(int lObjID);
    // Also called by name, without arguments, by the tab settings window after it saved.
    Q_INVOKABLE void InitTabPropEx(int lObjID = 0);
    // The tables of the per-object tabs joined by "|"; throws while none is built.
    Q_INVOKABLE QString GetTablePropList() const;
    // The table of the entry form's child rows, pointing to their record by
    // PID (a customer's contacts); empty when the form has none.
    Q_INVOKABLE QString GetTableChild() const;
    // Reloads the current record, then fills the page of the tab (arrange:
    // the area is first laid out for it).
    void LoadProp(int page, int& objId, bool arrange);
    void LoadPropDisp(const clsProp& prop);
    // The list's current row moved: its record's tab is loaded.
    void LoadCurRowProp(int oldRow, int newRow);
    void TabPropM_Switch(int oldTab, int newTab);
    void TabPropEx_Switch(int oldTab, int newTab);
    void TabPropPic_Switch(int oldPage, int newPage);
    // The file groups the user may see, as tabs above the pictures: 全部
    // first, then one per group; the tab chosen before stays chosen. No tabs
    // without groups.
    void LoadPropPic();
    // A file-group tab chosen: new pictures go to its group, and the
    // pictures of that group alone are listed (全部: every picture).
    void TabLstPic_Switch(int tab);
    void tbrPropEx_ButtonClick(const QString& key);
    void tbrPropEx_ButtonMenuClick(const QString& key);
    void tbrProp_ButtonClick(const QString& key);
    // The remark box lost the focus: the remark is saved.
    void rtfProp_Validate();
    void grdProp_AfterRowColChange(int oldRow, int newRow);
    void grdProp_AfterSelChange(int newRow, int newCol);
    void grdProp_Click(int row, int col);

    QTabBar* TabPropM = nullptr;
    QTabBar* TabPropEx = nullptr;
    QToolBar* tbrTab = nullptr;
    QToolBar* tbrPropEx = nullptr;
    QCheckBox* chkShowPropSum = nullptr;
    QStackedWidget* TabProp = nullptr;
    QPlainTextEdit* txtRemark[3] = {};
    QLabel* picPhoto = nullptr;
    QToolBar* tbrProp = nullptr;
    QPlainTextEdit* txtDetail = nullptr;
    QPlainTextEdit* txtDetailEx = nullptr;
    QSplitter* elcGrid = nullptr;
    Flex::FlexGrid* grdProp = nullptr;
    Flex::FlexGrid* grdPropSum = nullptr;
    Flex::FlexGrid* grdPropEx = nullptr;
    QLabel* lblTip = nullptr;
    QTabWidget* TabPropPic = nullptr;
    QTabBar* TabLstPic = nullptr;
    QListWidget* lstProp = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;
    Flex::FlexGrid* grdPropPic = nullptr;
    QTextEdit* rtfProp = nullptr;

    // --- asset and member-card commands (dlgCustomerAssets.cpp)
    // Scraps the current asset: its scrapping form, then a copy in Equip_BF.
    void ProcEquipBF();
    // The member's card password; false (silent) outside the member list.
    bool CheckMemCardPwd();
    // Reports the current member's card lost (true) or cancels the report.
    void ProcMemCardLoss(bool lost);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildQueryBar();
    QWidget* buildNavigation();
    QWidget* buildList();
    void InitDisp();
    void loadGroupTree();
    void loadFirstRows();
    void applyButtonModes();
    void layoutMain();
    void layoutLeft();
    void InitRptFileList();
    void fillQueryFields();
    void styleGrids();
    void showPageCaption();
    // Rows added into grdPage since the load: numbered and counted.
    void countAddedRows(int added);
    // The total row's columns as wide as the list's.
    void alignSumColumns();
    void saveSettings();
    void ProcNavigateSet();
    void recordCommand(int operType);
    // 删除: the selected records with their attachments, photos and child
    // rows in one transaction; records that have bills are refused.
    void deleteRecords();
    // ObjectAddDelEx once the right is granted.
    void openRecord(int operType, int addChild);
    void startRowDrag();
    QString formPosKey() const;
    // The table or view of the list and the join of its groups.
    ListStatement::Input listSource() const;

    // toolbar (dlgCustomerToolbar.cpp)
    void buildTopBars();
    void hideCommandsNotBuilt();
    void runToolbarAction(const ListToolbarKeys::Action& action, const QString& procName);
    void runToolbarKind(const ListToolbarKeys::Action& action);
    void exportList();
    void importTables(bool withGroups);
    void designLayout();
    void batchSubmit();

    // commands and menus (dlgCustomerCommands.cpp, dlgCustomerMenus.cpp)
    struct Command {
        std::vector<int> ids;
        std::function<void()> run;
    };
    std::vector<Command> commands(const std::optional<ListPropTab>& tab, const QVariant& wParam);
    void runCommand(int commandId, const QVariant& wParam);
    int currentRecordId() const;
    void openGridSet(Flex::FlexGrid* grid, int gridType, int sortFlag, bool modal);
    void toggleTreeCollapse();
    void togglePropArea();
    void tabSortOrder(const ListPropTab& tab);
    void openTabAttachment(const ListPropTab& tab);
    QStringList groupAddresses();
    // The command bars of the pop-up menus and the panes' right clicks.
    void installMenus();
    void updateMenuItem(int id, Bars::ControlState& state);

    // query bar and grid events (dlgCustomerQuery.cpp, dlgCustomerGrid.cpp)
    QWidget* buildQueryValue(QWidget* bar);
    void connectGridEvents();
    // Esc in the date picker; true when the key was taken.
    bool dtPickKey(QEvent* event);
    void runQuery(const ListStatement::Condition& condition);
    // The edited cell's row id and key, -1 and empty outside the data rows.
    qlonglong rowId(int row) const;
    bool writeCell(int row, int col, const QString& sql, const QString& restoreText);
    bool overLink_ = false;       // the pointer is the hand over a link cell
    int pickRow_ = -1, pickCol_ = -1;  // the cell dtPick edits

    // property tabs (dlgCustomerProps.cpp, dlgCustomerPropPages.cpp)
    QWidget* buildProps();
    QWidget* buildPropPages();
    void wirePropGrids();
    void buildPropStrip(QTabBar* strip, const PropSet& props);
    void saveLeftTab();
    void applyPropBar();
    void preparePicturePages();
    void placeChildGrid();
    void procPropRecords(const clsProp& prop, int operType, const QString& code, const QString& name);
    // The current record's row read again (its totals may follow a tab's rows).
    void refreshCurrentRow();
    void procPropPictures(const clsProp& prop, int operType, int addFlag, const QString& name);
    bool saveRemark();
    void openBill(const clsProp& prop, int operType, const QString& code, const QString& name);
    void designPropTab(const clsProp& prop);
    // Whether a window of that class can open (its folder registered it):
    // the designers' buttons show only then.
    static bool windowBuilt(const QString& name);
    QString photoFolder() const;
    int propMTab_ = -1;         // the main tab selected last
    int propExTab_ = -1;        // the per-object tab selected last
    int childGridWidth_ = 1;    // pixels of the child grid beside the related records
    PropTabBar::State propBar_ = PropTabBar::Initial();

    // picker mode (dlgCustomerPick.cpp)
    Flex::FlexGrid* propGrid() const;
    int currentDataRow(const Flex::FlexGrid& grid) const;
    QWidget* billOwner(Flex::FlexGrid* grid);
    void handRowsToCaller();
    QPointer<dlgOrder> mPreparedOrder;

    // inline approval (dlgCustomerAuth.cpp)

    DbLink* mDbAdo = nullptr;  // the account set, taken at load
    QString groupFilter_;      // the groups of the tree the user may see
    int addedRows_ = 0;        // records added into the list since it was loaded
    QString findText_;         // what the caller's field held when it opened this picker
};
