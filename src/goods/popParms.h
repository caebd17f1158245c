#pragma once
// The pop-up editor under a grid cell: a caption with a text box (kind 0),
// a choice list (1; 3 answers the number before each item's name), or the
// goods picker (2): groups in a tree, the goods of the chosen group in a
// grid, the stock, prices and bill of material of the current goods in
// tabs below. Enter accepts (ModalResult 1), Esc cancels (2); the goods
// picker also answers "" ("置空") and "Find" ("查找").
#include "stock/GoodsRowData.h"

#include <QDialog>
#include <array>

class DbLink;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;
class QTabWidget;
class QToolBar;
class TreeNode;
class TreeView;
namespace Flex { class FlexGrid; }

class popParms : public QDialog {
    Q_OBJECT
public:
    explicit popParms(QWidget* owner = nullptr);
    ~popParms() override;

    void Init(const QString& sTitle, const QString& sResult, int lType, DbLink* db);

    int ModalResult = 0;
    QString ResultText;

    void NodeClick(TreeNode* node);
    void LoadMtlList();
    void LoadProp(int tab, const MtlPtr& mtl);
    void ButtonClick(const QString& key);
    // Enter: true when the key was taken.
    bool Accept();
    void Cancel();

    int CurrentGroup() const { return curGroup_; }
    int CurrentTab() const { return curTab_; }

    QLabel* lblTil;
    QToolBar* tbrTop;
    QCheckBox* chkShowProp;
    QCheckBox* chkShowCK;
    TreeView* treeGroup;
    Flex::FlexGrid* grdPage;
    QTabWidget* TabProp;
    std::array<Flex::FlexGrid*, 3> grdProp;
    QLineEdit* txtValue;
    QListWidget* lstValue;
    QSplitter* elcMain;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void finish(int result);
    void setupGoods();
    void applyTabHeight();
    void saveSettings();
    void rowChanged(int oldRow, int newRow);
    void tabChanged(int tab);

    DbLink* db_ = nullptr;
    int kind_ = 0;
    int curGroup_ = 0, curTab_ = 0;
    int showProp_ = 1, showCK_ = 0, tabHeight_ = 1500;
    MtlPtr curMtl_;
    bool saved_ = false;
};
