#pragma once
// The bill window: one window per bill type, built from the bill type's
// configuration row, its header-field rows and the grid layouts of its line
// grids. It starts new bills, takes goods lines from pickers, the quick
// entry panel and the barcode box, and keeps the line sums and the bill
// totals in step.
#include "bills/clsOrder.h"
#include "order/OrderConfig.h"
#include "order/OrderPeers.h"
#include "order/RunningTotals.h"
#include "platform/commandbars/CommandBars.h"
#include "stock/GoodsRowData.h"

#include <QDialog>
#include <memory>

class ControlItems;
class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;
class QToolButton;
namespace Flex { class FlexGrid; }

class dlgOrder : public QDialog, public OrderPeers::GoodsLineReceiver {
    Q_OBJECT
public:
    explicit dlgOrder(QWidget* parent = nullptr);
    ~dlgOrder() override;

    // Set-up before the window loads. Init refuses (with a message, false)
    // a bill type id that has no configuration row.
    bool Init(const clsOrder* cOrder, int lngID, int lngModal, int lngObjID, const QString& strMsg);
    void SetMsgID(int lRoleID) { mlngMsgID = lRoleID; }
    int GetMsgID() const override { return mlngMsgID; }
    void SetSeeMode(int lSeeMode) { mlngSeeMode = lSeeMode; }
    void SetNeedAuth(int lNeedAuth) { mlngNeedAuth = lNeedAuth; }
    void SetModal() { mlngModal = 1; }
    void SetParentForm(QWidget* opener) { mfrmOpener = opener; }
    void SetKDModal(int lType) { mlngKDModal = lType; }
    static int GetPropType(int lngOrderType) { return OrderConfig::GetPropType(lngOrderType); }

    // Builds the window for its bill type and shows the first bill; run once.
    void Form_Load();
    // False when the window stays open (the user chose to save first).
    bool Form_Unload();
    void LoadStartOrder();
    void InitDynamicControl();
    // 2 starts a new bill; saving, voiding and deleting are not offered here.
    void ProcOrder(int lngOperType, bool bCollect);

    // Goods lines.
    void InsertMtl(const clsMtl& tMtl, bool bAddRow = false) override;
    void ReplaceMtl(const clsMtl& tMtl);
    void SetMtl(clsMtl& tMtl) override;

    // Totals.
    void CalcOrderMtlPrice();
    void CalcOrderFeePrice(const QString& fieldName);
    void ApplyOrderAgio(const QString& colKey, Money value);
    void UpdateMtlAgio(clsMtl& mtl, Money dAgio, const QString& strAgioList);

    // The entry row.
    void InsertMtlByCode();
    void InsertMtlByCodeOne(const QString& code, Money quantity);
    void InsertMtlByPiHao();
    void InsertMtlByInputPanel();
    void LookUpPanelCode();
    void SetInputFocus(int lMode);

    // Commands shown.
    void InitToolbarButtons();
    void CmdBars_Update(int id, Bars::ControlState& state);
    QAction* TopButton(const QString& key) const;
    QAction* RelMenuItem(const QString& key) const;

    // State (read by the other windows and the window's own parts).
    int mlngID = 0, mlngOrderType = 0, mlngGridType = 0, mlngGridTypeC = 0, mlngGridTypeD = 0;
    int mlngRelGridType = 0, mlngBusinessType = 0, mlngInOutType = 0, mlngPropType = 0;
    QString mstrCaption, mstrPreCode, mstrFormat, mstrParentPath, mstrRptFileName;
    QString mstrTableGroup, mstrTableGroupEx, mstrTableName, mstrTableProp;
    int mlngMsgID = 0, mlngSeeMode = 0, mlngModal = 0, mlngObjID = 0, mlngNeedAuth = 0, mlngOpenForAuth = 0;
    int mlngKDModal = 0, mlngOperType = 0, mlngResult = 0, mlngAddAfterOpen = 0;
    QString mstrMsg;
    QWidget* mfrmOpener = nullptr;
    std::unique_ptr<clsOrder> mOrder;
    std::unique_ptr<clsOrder> mOrderOld;
    std::unique_ptr<ControlItems> mCtrlItems;
    MtlPtr mMtl;
    bool mbChanged = false, mbSaved = false, mbLoaded = false, mbHotel = false;
    int mlngPickForPanel = 0;
    QString mstrCurField, mstrPosCode;
    // Options of the entry row.
    int mlngShowFZInPut = 0, mlngBarCodeMode = 0, mlngInputMode = 0, mlngShowCode = 1;
    int mlngPrintDirect = 0, mlngMergeCode = 0, mlngPrintGroup = 0, mlngBCard = 0, mlngPrintOrder = 0;
    QString mstrSep = QStringLiteral("Tab键");

    // Controls.
    QLabel *lblOrderName = nullptr, *lblFlag = nullptr, *lblFlagF = nullptr;
    QDateTimeEdit* dtpDate = nullptr;
    QLineEdit *txtCode = nullptr, *txtBillMan = nullptr, *txtBillDate = nullptr, *txtAuthMan = nullptr,
              *txtAuthDate = nullptr;
    QWidget* frameLine = nullptr;
    QToolBar *tbrTop0 = nullptr, *tbrTop1 = nullptr, *tbrTop2 = nullptr, *tbrProp = nullptr, *tbrRelOper = nullptr;
    QCheckBox *chkShowFZInPut = nullptr, *chkBarCodeMode = nullptr, *chkMergeCode = nullptr, *chkPrintGroup = nullptr;
    QRadioButton* optInputMode[2] = {nullptr, nullptr};
    QGroupBox* frameInput[2] = {nullptr, nullptr};
    QLineEdit *txtBarCode = nullptr, *txtCLCode = nullptr, *txtCLName = nullptr, *txtAmount = nullptr,
              *txtPrice = nullptr;
    QComboBox *cmbSep = nullptr, *cmbUnit = nullptr;
    QToolButton* cmdBrow = nullptr;
    Flex::FlexGrid *grdPage = nullptr, *grdSum = nullptr;
    Bars::CommandBars* CmdBars = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildToolbars();
    void readOptions();
    void writeOptions();
    void showEntryRow();
    void loadUIFromOrder();
    void onCommand(int id);
    void setFieldText(const QString& field, const QString& text);
    QString fieldText(const QString& field) const;
    bool hasField(const QString& field) const;
    int currentDataRow() const;
    QString optionKey(const QString& word) const;
    // The row the line went into, -1 when none was added.
    int insertLine(const clsMtl& tMtl, bool bAddRow);
    // The row a scan changed or added, with what it added to the totals before; -1 when none.
    int scanOne(const QString& code, Money quantity, RunningTotals::RowFigures& before);
    void showTotals();

    bool mbCodeTaken = false;  // the number shown was drawn by this window and is not stored
    // The bill's sums as the last recount left them, kept in step by the scans.
    RunningTotals::RowFigures mTotals;
    bool mbTotalsInStep = false;
};

// Lines taken from source bills into a bill window (OrderRelLines.cpp). Each
// copy is refused with a message when the window already refers to the bill.
namespace OrderRelLines {
// Every selected row of the picker's bill grid ("Code", "OrderType"); false after a failure.
bool InsertRelOrderInfo(dlgOrder& window, Flex::FlexGrid& grdSrc);
// The open goods lines of a source bill, or its one line lID with goods sCLCode.
bool InsertMtlByRelOrder(dlgOrder& window, const QString& sCode, int lngOrderType, const QString& sCLCode = {},
                         int lID = 0);
// The unpaid amount of a source bill as a fee line.
bool InsertFeeByRelOrder(dlgOrder& window, const QString& sCode, int lngOrderType);
// The request lines that ask to pay the bill sCode, as fee lines.
bool InsertFeeBySQD(dlgOrder& window, const QString& sCode, int lngOrderType);
}  // namespace OrderRelLines
