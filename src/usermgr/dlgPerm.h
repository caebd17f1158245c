#pragma once
// The operator manager: the tree of rights owners (users and their folders,
// or permission groups), the report queries with check boxes and the grid
// of the edition's commands with a check box per operation. Clicking an
// owner loads its rights; saving writes them back in one transaction and
// rebuilds the logged-in user's dictionary. Opened for group settings
// (SetGroupSet), the middle tree shows a group table's groups instead and
// the function pane is hidden.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class DbLink;
class QCheckBox;
class QLabel;
class QToolBar;
class TreeNode;
class TreeView;

namespace Bars {
class CommandBars;
}
namespace Flex {
class FlexGrid;
}

class dlgPerm : public QDialog {
    Q_OBJECT
public:
    explicit dlgPerm(QWidget* parent = nullptr);

    // Before the window shows: the groups of the table are edited instead of
    // the command rights.
    void SetGroupSet(const QString& groupTable);

    // Menu and toolbar commands by id (context menus 5 to 8, 11 to 14, 1035
    // to 1042); any other id does nothing.
    void OnCommand(int id);
    // The toolbars' buttons by key (any letter case).
    void TopButton(const QString& key);
    void SelButton(const QString& key);

    void SelectPerm(const QString& sSelType);
    void SavePermission();
    void ProcUserAdd(TreeView& tree, int mode);
    void UserDel(TreeView& treeIndex, DbLink& db, const QString& strRelTblName, bool bAllow);
    void ShowPopupMenu(int kind);
    // Template flag 1 or 0 with mode 0 marks or unmarks the selected user as a
    // template; mode 1 lets him choose the template whose rights he borrows.
    void ProcPermCopyPaste(int templateFlag, int mode);
    // Replaces the selected user's rights with those of his folder.
    void ProcPermCopyFromGroup();

    // The events of the trees, also raised by clicks.
    void treeUser_NodeClick(TreeNode* node);
    void treeRole_NodeClick(TreeNode* node);

    // The grid is filled for the selected owner (the grid emptied first).
    void LoadPerm();
    void LoadUserRptPerm();

    int CurrentUserId() const { return mlngCurUserID; }

    QToolBar* tbrTop;
    TreeView* treeUser;
    QToolBar* tblSel;
    QCheckBox* chkUserPermGorup;
    QLabel* Label1;
    TreeView* treeRpt;
    QLabel* Label2;
    TreeView* treeRole;
    Flex::FlexGrid* grdPage;
    Bars::CommandBars* CmdBars;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void formLoad();
    // The user tree, its buttons and the mode's check box for the running mode.
    void loadOwners();
    // Writes the rows of the owner the user changed; false when refused or failed (told).
    bool saveRights(TreeNode& node);
    // The report list the report tree's checks make.
    QString checkedReports() const;
    void reloadGrid();
    void treeRpt_NodeCheck(TreeNode* node);
    // The rights owner shown for the user-tree id; the caption marks of a
    // borrowed template or of a template user.
    int ownerOf(int id, QString* marks) const;
    // The selected user-tree node fit for the template and copy commands, or
    // nullptr after the warning.
    TreeNode* templateTarget();
    void setReportChecks(const std::function<bool(TreeNode*)>& checked);

    int mlngCurUserID = -1;
    int mlngCurRoleID = 0;
    int mlngGroupSet = 0;
    int mlngGroupKind = 0;
    QString mstrGroupTable;
    QString captionBase_;
    QWidget* functionPane_ = nullptr;
    bool loaded_ = false;
    bool settingChecks_ = false;
    // The grid rows' check marks and the report list as loaded (or last saved).
    QStringList shownChecks_;
    QString shownReports_;
};
