#pragma once
// The category list window "类别维护": the lists of Pub_TypeList in a
// navigation tree on the left, the entries of the chosen list on the right
// as an editable grid or, for a tree list, as a tree of entries. Opened on
// all lists, on one list, as a picker, as a chooser of lists with check
// boxes, or on a configured list kind of the system table TypeList.
#include <QDialog>
#include <QHash>
#include <QPointer>

class DbLink;
class QAction;
class QMenu;
class QSplitter;
class QToolBar;
class TreeNode;
class TreeView;
namespace Flex { class FlexGrid; }

class dlgTypeSet : public QDialog {
    Q_OBJECT
public:
    explicit dlgTypeSet(QWidget* parent = nullptr);
    ~dlgTypeSet() override;

    // Set-up, before the window is shown. db null: the open account set.
    void Init(const QString& strKey, DbLink* db, const QString& strTableName, bool bShowNav);
    void SetMsgID(int lMsgID) { mlngMsgID = lMsgID; }
    void SetMulInsert(int lngIsMulInsert) { mulInsert_ = lngIsMulInsert; }
    // bShowCheck -1 shows the "OK" button beside the check boxes.
    void SetParm(int bShowCheck, const QString& strNavIndex);
    void SetReadMode() { readOnly_ = true; }
    void SetGridShowTree(int lGridShowTree) { treeFlag_ = lGridShowTree; }
    int GetGridShowTree() const { return treeFlag_; }
    void InitEx(int lTypeID, const QString& strCu);
    void SetParentInfo(QWidget* frmParent, QObject* contItem);

    // The commands of the pop-up menus (ids as the menus carry them).
    void WinCmdMsg(int iMsgID);
    // List 86 (equipment keepers): true, after telling the user, while the
    // current row's keeper still holds equipment.
    bool IsNotCanDel(Flex::FlexGrid& grid, int lCurTypeID);
    // A toolbar button by its key ("Add", "Delete", "Up", "OK", ...).
    void ButtonClick(const QString& key);

    int ModalResult = 2;
    QString mstrNavIndex;

    // Controls, found by name in tests.
    QToolBar* tbrTop;
    TreeView* treeNavigate;
    Flex::FlexGrid* grdPage;
    TreeView* treeRight;
    QSplitter* elcMain;

    QString CurrentKey() const { return curKey_; }
    QString EntryTable() const { return entryTable_; }
    int GridType() const { return gridType_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QAction* addButton(const QString& key, const QString& caption, const QString& tip = {});
    void setButtonVisible(const QString& key, bool visible);
    bool load();
    void closing();
    int listId() const;
    int rightCommand() const;
    void loadTreeFlag(int id);
    void loadListInfo(int id);
    void chooseList(TreeNode* node);
    void expandNavNode(TreeNode* node);
    void expandEntryNode(TreeNode* node);
    void showEntryTree();
    void showGrid(const QString& sql);
    void procType(int oper);
    void procSetTree(int flag);
    void indexAddDlg(int addType);
    // Both administrator commands' open rights, else the message and false.
    bool administrator() const;
    void copyListDefinitions();
    void importEntries();
    void exportGrid();
    void choose(bool collectTicks);
    void popupMenu(QWidget* over, const QPoint& globalPos);
    // Cell edits (flat display).
    void beforeEdit(int row, int col, bool& cancel);
    // False, after telling the user, when the database refused the edit.
    bool validateEdit(int row, int col, QString& editText, const QString& comboValue);
    void cellButtonClick(int row, int col);
    void pickTemplate(int row, int col, int rowId);
    void pickColour(int row, int col, int rowId);
    void paintColours();
    bool run(const QString& sql, const QString& proc);

    DbLink* db_ = nullptr;
    QString curKey_, entryTable_, navTable_ = QStringLiteral("Pub_TypeList"), listName_;
    int gridType_ = 0;
    bool showNav_ = false, configured_ = false, rptTemplate_ = false;
    int checkFlag_ = 0;
    bool picker_ = false;
    QPointer<QWidget> parentForm_;
    QPointer<QObject> parentField_;
    int treeFlag_ = 0;
    bool readOnly_ = false, editDenied_ = false;
    int mulInsert_ = 0;
    int showCode_ = 1;
    bool widthsChanged_ = false;
    bool loaded_ = false, closed_ = false;
    int mlngMsgID = 0;
    QHash<QString, QAction*> buttons_;
    QMenu* menuAdd_;
};
