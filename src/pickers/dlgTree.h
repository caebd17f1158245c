#pragma once
// The tree picker: the groups of one group table that the user may use,
// with the ancestors needed to reach them; a choice is handed to the window
// that asked through its SetControlText(code, text, id), called by name
// (declare it Q_INVOKABLE with three arguments: QString, QString, int).
// It lies above the group trees, whose loader and rights it uses.
#include <QDialog>
#include <QPointer>
#include <QString>

class DbLink;
class QToolBar;
class TreeNode;
class TreeView;

class dlgTree : public QDialog {
    Q_OBJECT
public:
    explicit dlgTree(QWidget* parent = nullptr);

    void Init(DbLink* db, QObject* frmP, const QString& strTalbe, int lMsgID, int lID, const QString& sText = {});
    // 1: every group may be chosen, without filter or check.
    void SetAllRight(int lSetAllRight) { allRight_ = lSetAllRight; }

    // The chosen group after a choice; the preselected one before.
    int GroupId() const { return groupId_; }
    TreeView* treeGroup;
    QToolBar* tbrGroup;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void load();
    QString groupFilter(int withAncestors) const;
    void choose();
    void toolbarClick(const QString& key);
    QString placementKey() const;

    DbLink* db_ = nullptr;
    QPointer<QObject> requester_;
    QString table_;
    int msgId_ = 0;
    int groupId_ = 0;
    int allRight_ = 0;
    QString filter_;
    bool loaded_ = false;
};

namespace mdlDoc {

// Opens the picker over the main window for one choice, with the account
// set's connection and, unless allRight is 1, the user's own groups.
void ShowTreePicker(QObject* frmP, const QString& table, int msgId, int groupId, QWidget* owner = nullptr,
                    int allRight = 0);

}  // namespace mdlDoc
