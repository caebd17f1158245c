#pragma once
// The list window of a configured table: the rows of customers, suppliers,
// members, employees or any table with a configuration row, page by page,
// beside the table's group tree and navigation lists. A caller sets it up
// (Init or InitEx, then the setters), then Form_Load builds the display
// from that state and the user's kept options; closing keeps them again.
#include "recordlist/ListState.h"

#include <QDialog>

class DbLink;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QToolBar;
class TreeNode;
class TreeView;
namespace Flex { class FlexGrid; }

class dlgCustomer : public QDialog, public ListState {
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
    // the statement failed (the user was told).
    bool LoadMainRSToGrid(const QString& condition, int rowLimit);
    // A page button: "First", "Pre", "Next", "Last".
    void tbrPage_ButtonClick(const QString& key);
    // The group of the node restricts the list (the node of the group that
    // is current already changes nothing).
    void treeGroup_NodeClick(TreeNode* node);
    // Rows of source dropped on the tree's highlighted group move into it,
    // when source is this window's list and the user may edit and use it.
    void treeGroup_OLEDragDrop(QObject* source);
    void treeNavigate_NodeClick(TreeNode* node);
    // The group and navigation commands of the window's menus and bars.
    void WinCmdMsg(int commandId);
    void UpdateUI();
    // The group's own layout, or the window's when the group has none.
    void UpdateDisp(int groupId);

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
    QCheckBox* chkShowSum = nullptr;
    QCheckBox* chkShowSelGroup = nullptr;
    QCheckBox* chkSqlUnion = nullptr;
    QCheckBox* chkSelType = nullptr;

    QAction* Button(QToolBar* bar, const QString& key) const;

    // Records of the list through the entry dialog (operation 2 add, 3 edit,
    // 8 copy-add) and the text describing the current record.
    void ObjectAddDelEx(int operType, int addChild);
    QString GetDetailInfo();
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
    void ProcSelObj(int what);
    void ProcOpenOrder(int operType, int orderType, Flex::FlexGrid* grid);
    int ShowOrderModal(int commandId, Flex::FlexGrid* grid);

    // --- the top toolbar (dlgCustomerToolbar.cpp)

    // --- the command handler (dlgCustomerCommands.cpp)

    // --- main grid events and inline editing (dlgCustomerGrid.cpp)

    // --- inline approval (dlgCustomerAuth.cpp)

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
    void applyButtonModes();
    void layoutMain();
    void layoutLeft();
    void InitRptFileList();
    void fillQueryFields();
    void styleGrids();
    void showPageCaption();
    void saveSettings();
    void ProcNavigateSet();
    void groupDelete();
    void recordCommand(int operType);
    void startRowDrag();
    QString formPosKey() const;

    // records (dlgCustomerRecords.cpp)

    // toolbar (dlgCustomerToolbar.cpp)

    // commands and menus (dlgCustomerCommands.cpp, dlgCustomerMenus.cpp)

    // query bar and grid events (dlgCustomerQuery.cpp, dlgCustomerGrid.cpp)

    // property tabs (dlgCustomerProps.cpp)

    // picker mode (dlgCustomerPick.cpp)

    // inline approval (dlgCustomerAuth.cpp)

    DbLink* mDbAdo = nullptr;  // the account set, taken at load
    QString groupFilter_;      // the groups of the tree the user may see
};
