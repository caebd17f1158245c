#pragma once
// The bill list window: the bills of one bill type between two dates,
// narrowed by audit state, maker, number, voided state and the bill type's
// filter fields. One window serves as plain list, receivables list (1404),
// payables list (1405) and related-bills picker of a bill window; from the
// receivables and payables lists it builds receipts and payments.
#include "billlist/ListQuery.h"
#include "bills/clsMtl.h"
#include "order/OrderPeers.h"
#include "shell/ChildCommands.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class ControlItems;
class clsOrder;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;
namespace Flex { class FlexGrid; }

class dlgFindOrder : public QDialog, public OrderPeers::OrderListReceiver, public ChildCommands {
    Q_OBJECT
public:
    explicit dlgFindOrder(QWidget* parent = nullptr);
    ~dlgFindOrder() override;

    // Set-up before the window loads.
    void Init(const clsOrder* cOrder, int lngOrderType);
    void InitEx(QWidget* frmP, int lngOrderType);
    void SetMsgID(int lMsgID) { mlngMsgID = lMsgID; }
    // A picker's choice for the filter field whose picker is open: a
    // supplier or customer from the list window, goods from the goods window.
    Q_INVOKABLE void SetControlText(const QString& sCode, const QString& sText, int lID);
    Q_INVOKABLE void SetMtl(const clsMtl& mtl);

    void Form_Load();
    void LoadOrderList();
    void SelectType(int index);
    int GetOrderGridType(int lID);
    void ToggleFilterPanel();
    void InitDynamicControl();

    // The list.
    BillListQuery::ListFilter ListFilterOf();
    QString GetSqlContent();
    void LoadRsOrderToGrid();
    void UpdateWSFMoney(Flex::FlexGrid& grid, int lType);
    // After a run of receipts or payments over the bills of codes
    // (ListRefresh.cpp): the rows a reload of the whole list would show,
    // without reading every bill of the period again.
    void RefreshListedBills(const QStringList& codes);

    // The main window's entries on this window (ListMainCommands.cpp):
    // 导出到Excel exports the list, 统计查询 prints it through its report,
    // 显示隐藏列 chooses its columns and 显示隐藏属性 shows or hides the
    // attachments of the selected bill. The list has no order to change:
    // 上移 and 下移 stay disabled. The bookmarks mark bills of the list.
    bool CanRunMainCommand(int id) const override;
    void RunMainCommand(int id) override;
    Flex::FlexGrid* BookmarkGrid() const override { return grdPage; }

    // Commands. The list grid's pop-up entries by the window's use.
    QList<std::pair<int, QString>> ListMenuItems() const;
    void RunCommand(int id);
    void ProcSeeOrder();
    void ProcInsertMtl();
    void ProcBuildOrder();
    void SetOrderListHidden();
    // The category window over every list (the toolbar's "Set" button).
    void OpenTypeSet();
    // Template print of the selected (or all) bills, and print of the list.
    void PrintOrderList(bool allRows);
    void ProcPrintPreview();
    QString TemplatePath() const;
    // The attachments of the selected bill; adding and deleting need the bill's edit right.
    void LoadProp(int billId);
    void WinCmdMsg(int id);
    // Edits of the amounts marked in the receivables and payables lists.
    bool BeforeEdit(int row, int col);
    bool ValidateEdit(int row, int col, QString& text);

    // The bill window saved a bill this list shows (or a new one: operation 2).
    void LoadOrderToGridByRow(const clsOrder& order, int operation) override;

    // State.
    int mlngOrderType = 0, mlngGridType = 0, mlngMsgID = 0, mlngSelMode = 0, mlngPropGridType = 0, mlngSelID = 0;
    QString mstrTableName, mstrRptFile, mstrRptPath, mstrCurField, mstrListSql;
    bool mbShowSql = false;
    QPointer<QWidget> mfrmParent;
    std::unique_ptr<ControlItems> mCtrlItems;

    // Controls.
    QDateEdit *dtpStart = nullptr, *dtpEnd = nullptr;
    QToolBar* tbrTop = nullptr;
    QComboBox *cmbFile = nullptr, *cmbType = nullptr, *cmbAutdit = nullptr, *cmbUserID = nullptr;
    QLabel* lblType = nullptr;
    QPushButton* cmdSql = nullptr;
    QCheckBox *chkShowDel = nullptr, *chkShowWSF = nullptr;
    QLineEdit* txtCode = nullptr;
    QWidget* frameLine = nullptr;
    Flex::FlexGrid *grdPage = nullptr, *grdSum = nullptr, *grdProp = nullptr;
    QAction* Button(const QString& key) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row's open amount (red while some is open) and its mark cleared.
    void updateOpenAmount(Flex::FlexGrid& grid, int row, int openCol, int markCol);
    void buildControls();
    void styleGrids();
    void keepLastColumnInView();
    void loadTemplates();
    void onTypeChosen();
    void saveSettings();
    void showListMenu();
    void onFieldClick(const QString& fieldName);
    QString placementKey() const;
    bool mbLoaded = false;
    // The last shown column's width in the layout and as fitted into view, in twips.
    int lastColumnWidth_ = 0, fittedWidth_ = 0, fittedColumn_ = 0;
};

namespace BillListWindows {
// Lets the dispatcher open the bill list ("dlgFindOrder" requests).
void Register();
// The related-bills picker of a bill window, shown modeless over it.
dlgFindOrder* OpenPicker(QWidget* billWindow, int orderType);
}  // namespace BillListWindows
