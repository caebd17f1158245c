#pragma once
// The type settings window "类型设置": groups (rows of a group table) on the
// left as a grid or a tree, and the detail rows of the chosen group (rows of
// a detail table whose ObjID is the group's ID) in a detail grid. Tables,
// layouts and the item list come from one row of the system table TypeList;
// payroll account sets (TypeList Code "ZTSZ") keep their items this way.
#include "lookups/clsCalcParm.h"

#include <QDialog>
#include <functional>
#include <QStringList>

class DbLink;
class QLabel;
class QSplitter;
class QToolBar;
class TreeNode;
class TreeView;
namespace Flex { class FlexGrid; }

class dlgTypeSetEx : public QDialog {
    Q_OBJECT
public:
    explicit dlgTypeSetEx(QWidget* parent = nullptr);
    ~dlgTypeSetEx() override;

    // Reads the TypeList row and the items of its GridTypeCmb; db null: the
    // open account set. lShowType 0 shows the groups as a grid, else as a tree.
    void Init(int lTypeID, DbLink* db, int lShowType);
    void SetMsgID(int lMsgID) { mlngMsgID = lMsgID; }
    void SetParm(int lShowType) { showType_ = lShowType; }

    // Toolbar buttons by key and pop-up commands by id.
    void GroupButtonClick(const QString& key);
    void DetailButtonClick(const QString& key);
    void CmdExecute(int id);

    // The group whose rows the detail grid shows (0 before any choice).
    int CurrentGroup() const { return mlngCurTypeID; }
    Flex::FlexGrid* ActiveDetailGrid() const;
    QString CodeNameList() const { return codeNameList_; }
    const CalcParmDict& Items() const { return items_; }

    // Controls, found by name in tests.
    QSplitter* elcMain;
    QToolBar* tbrGroup;
    Flex::FlexGrid* grdLeft;
    TreeView* treeGroup;
    QWidget* elcBottom;
    QToolBar* tbrTop[2];
    Flex::FlexGrid* grdPage[2];
    QLabel* lblMsg;
    QWidget* paneRight;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QToolBar* makeToolbar(const QString& name, bool group);
    bool load();
    void loadGroupRow(int row);
    void loadDetail(const QString& sql, bool adjustHeights);
    // The statement that stores the edit (empty: nothing to store).
    QString groupValidateEdit(int row, int col, QString& editText, const QString& comboValue);
    QString detailValidateEdit(Flex::FlexGrid& grid, int row, int col, QString& editText, const QString& comboValue);
    // Runs the edit's statement; a refused one puts the row back as it was,
    // tells the user and gives false (the edit is cancelled).
    bool storeEdit(Flex::FlexGrid& grid, int row, const std::function<QString()>& edit);
    bool deleteGuardsPass(Flex::FlexGrid& grid);
    void addSame(Flex::FlexGrid& grid);
    void refillPayrollItems();
    void reportRefillFailure(const QString& reason);
    void exportGrid(Flex::FlexGrid& grid);
    void popupMenu(bool detail, const QPoint& globalPos);
    bool run(const QString& sql, const QString& proc);
    int rightCommand() const { return mlngMsgID > 0 ? mlngMsgID : 1246; }

    DbLink* mDbAdo = nullptr;
    int mlngCurTypeID = 0;
    int mlngMsgID = 0;
    QString code_, name_, tableName_, tableGroup_;
    int gridType_ = 0, gridTypeG_ = 0, gridTypeCmb_ = 0;
    int showType_ = 0;
    int displayMode_ = 0;
    CalcParmDict items_;
    QString codeNameList_;
    bool loaded_ = false, closed_ = false;
};
