#pragma once
// The list window of a configured table: the rows of customers, suppliers,
// members, employees or any table with a configuration row, page by page,
// beside the table's group tree and navigation lists. A caller sets it up
// (Init or InitEx, then the setters), then Form_Load builds the display
// from that state and the user's kept options; closing keeps them again.
#include "recordlist/ListPropTab.h"
#include "recordlist/ListState.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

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
namespace Bars {
class CommandBar;
class CommandBars;
struct ControlState;
}  // namespace Bars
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
    // The one door of the window's numeric commands: its menus, bars and
    // keys send them here. Only 1124 reads wParam, which it hands to ProcProp
    // (the tab toolbar's AddGPY sends 1).
    void WinCmdMsg(int commandId, const QVariant& wParam = {});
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

    // --- main grid events and inline editing (dlgCustomerGrid.cpp)

    // --- inline approval (dlgCustomerAuth.cpp)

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
    void recordCommand(int operType);
    void startRowDrag();
    QString formPosKey() const;

    // records (dlgCustomerRecords.cpp)

    // toolbar (dlgCustomerToolbar.cpp)

    // commands and menus (dlgCustomerCommands.cpp, dlgCustomerMenus.cpp)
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

    // property tabs (dlgCustomerProps.cpp)

    // picker mode (dlgCustomerPick.cpp)

    // inline approval (dlgCustomerAuth.cpp)

    DbLink* mDbAdo = nullptr;  // the account set, taken at load
    QString groupFilter_;      // the groups of the tree the user may see
};
