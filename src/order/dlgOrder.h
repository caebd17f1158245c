#pragma once
// The bill window: one window per bill type, built from the bill type's
// configuration row, its header-field rows and the grid layouts of its line
// grids. It starts new bills, takes goods lines from pickers, the quick
// entry panel and the barcode box, and keeps the line sums and the bill
// totals in step.
#include "bills/clsOrder.h"
#include "dataimport/ImportTargets.h"
#include "order/OrderConfig.h"
#include "order/OrderPeers.h"
#include "order/clsHotel.h"
#include "order/RunningTotals.h"
#include "lookups/Dictionary.h"
#include "platform/db/Recordset.h"
#include "platform/commandbars/CommandBars.h"
#include "shell/ChildCommands.h"
#include "stock/GoodsRowData.h"

#include <QDialog>
#include <functional>
#include <memory>

class ControlItem;
class ControlItems;
class QPushButton;
class Recordset;
class TreeNode;
class TreeView;
class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;
class QToolBar;
class QToolButton;
namespace Flex { class FlexGrid; }

namespace mdlJxc {
struct AssembledGoods;
struct BillPrint;
}  // namespace mdlJxc

class dlgOrder : public QDialog,
                 public OrderPeers::GoodsLineReceiver,
                 public DataImport::CodeListTarget,
                 public ChildCommands {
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
    // False when the window stays open: the user went back to the bill, or its save failed.
    bool Form_Unload();
    // Before the window leaves a changed bill (a new bill, another one,
    // closing): 是 saves it, 否 drops the changes, 取消 stays. True when the
    // window may go on; a refused save keeps the bill with its changes.
    bool MayLeaveChangedBill();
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
    // Shows the barcode box and puts the typed text and the cursor in it:
    // F3, and a scan into lines that have no line yet.
    void openScanBox(const QString& typed = {});

    // The main window's entries on this window (OrderMainCommands.cpp): 上移
    // and 下移 move the current goods line, 导出到Excel exports the lines,
    // 统计查询 previews the bill, 显示隐藏列 chooses the line columns and
    // 显示隐藏属性 shows or hides the attachment panel; the bookmarks mark lines.
    bool CanRunMainCommand(int id) const override;
    void RunMainCommand(int id) override;
    Flex::FlexGrid* BookmarkGrid() const override { return grdPage; }

    // Commands shown.
    void InitToolbarButtons();
    void CmdBars_Update(int id, Bars::ControlState& state);
    QAction* TopButton(const QString& key) const;
    QAction* RelMenuItem(const QString& key) const;
    QAction* RelButton(const QString& key) const;  // a button of tbrRelOper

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

    // Saving, showing, voiding, deleting and moving between bills; audit, execution, reference and approval.
    bool ProcSaveOrder(bool bAddNew);
    bool GetOrderFromControls(clsOrder& cOrder);
    // After the layout designer changed the bill kind: its caption, numbering
    // and templates read again and the header fields rebuilt, the bill's
    // header values kept.
    void ReloadLayout();
    bool IsValidMtl();
    // The lines of a stored bill with their follow-up work, inside the caller's transaction.
    bool SaveProp(clsOrder& cOrder, Flex::FlexGrid& grd, QString* error = nullptr);
    void SerailMtl(clsOrder& cOrder);
    bool LoadUIFromOrder(clsOrder* cOrder);
    void LockOrderControls(bool bLock);
    void LoadProp(clsOrder& cOrder, Flex::FlexGrid& grd);
    void ShowOrderFlags();
    void showPaymentState(const clsOrder& b);
    void FindOrder(int lngType);
    // 刷新: reads the shown bill again as it is stored.
    void RefreshOrder();
    bool showStoredBill(const QString& code);
    // The server's refusal when the last statement met a lost or silent server.
    void warnIfServerLost();
    void ProcAudit(int lngFlag);
    void ProcExecute(int lngFlag);
    void ProcReference(int lngFlag);
    void ProcAuth(int lngMode);
    void SaveAuthInfo();
    QLabel* lblSFK = nullptr;
    int mlngOrderID = 0;
    bool mbSaving = false;  // a save is writing: the window takes no input meanwhile
    QString mstrProposedCode;  // the number the window drew for a new bill, before the user changed it
    // Line toolbars, unit-code lists and anti-counterfeit scanning.
    void optInputMode_Click(int index);
    void tbrProp_ButtonClick(const QString& buttonKey);
    void tbrProp_ButtonMenuClick(const QString& entryKey);
    void tbrRelOper_ButtonClick(const QString& buttonKey);
    void tbrRelOper_ButtonMenuClick(const QString& entryKey);
    // Opens the source-bill picker with the parties of the header; the type may change on the way.
    void ProcRelOrder(int& lngRelOrderType);
    bool IsExistRelOrder() const;
    void ProcImpBarCodeList();
    // Called back by the import window with its grid of loaded rows.
    Q_INVOKABLE void GridImpMtlByBarCode(QObject* grdSrc) override;
    // The log folder, where each import leaves the file of its refused codes.
    static QString CodeRefusalFolder();
    void InsertMtlByAntiCode(const QString& code);
    void InsertMtlByAntiCodeEx(const QString& code);
    void SumDetailAmountToRow(const QString& goodsCode);
    Flex::FlexGrid *grdDetail = nullptr, *grdDetailSum = nullptr;
    bool mbLinesImported = false;  // the next save recounts the totals first
    // The bill's attachments, kept in the header table's name + "FJ".
    void tbrPropEx_ButtonClick(const QString& buttonKey);
    void lstProp_DblClick();
    void LoadAttachments();
    QString AttachTable() const;
    QWidget* elcPic = nullptr;
    QToolBar* tbrPropEx = nullptr;
    QListWidget* lstProp = nullptr;
    // Auxiliary unit columns in every grid layout, and the size columns of a line.
    void chkFZUnit_Click();
    void UpdateSizeCols();
    QCheckBox *chkFZUnit = nullptr, *chkGCLInPutType = nullptr;

    // Line grid: cell edits, grid events, rows and the pop-up menus.
    void grdPage_BeforeEdit(int Row, int Col, bool& Cancel);
    void grdPage_ValidateEdit(int Row, int Col, QString& editText, const QString& comboValue, bool& Cancel);
    void grdPage_KeyDownEx(Flex::FlexGrid& grid, int KeyCode, int Shift);
    void grdPage_BeforeMouseDown(int Button, int Shift, int X, int Y, bool& Cancel);
    void grdPage_MouseDown(int Button, int Shift, int X, int Y);
    void grdPage_AfterSelChange(int NewRowSel, int NewColSel);
    void grdPage_StartEdit(int Row, int Col, bool& Cancel);
    void grdPage_CellButtonClick(int Row, int Col);
    Q_INVOKABLE void ProcAddDelMtl(int lType);
    Q_INVOKABLE void ProcAddDelFee(int lType);
    // Hotel consumption lines: a return, and a gift confirmed by an administrator.
    // The row commands are also run by name from the line toolbar.
    Q_INVOKABLE void ProcXFTD();
    Q_INVOKABLE void ProcXFZD();
    // The pop-up kind a right click on the line grid asks for.
    static int LinePopupKind(int msgId, int gridTypeC, int propType, int orderType);
    void ShowPopupMenu(int lngType);
    void CmdBars_Execute(int id, const QString& caption);
    void ProcAutoPiHao();
    void ProcBacthEdit(const QString& strField);
    Q_INVOKABLE void ProcSelMtl();
    // The goods pop-up of a goods-code cell: empty clears the line, "Find"
    // opens the goods window, a code fills the line with one of that goods.
    void ProcGoodsPopup(int row, const MtlPtr& line);
    // A press this close to a cell's right edge (twips) hits the cell's button.
    static bool OnCellButton(int cellLeft, int cellWidth, int pressX) { return cellLeft + cellWidth - pressX <= 345; }
    // 33 fills a stock count with the book stock of its warehouse, 34 refreshes the lines' stock.
    void ProcStockCount(int id);
    void ProcLineTiming();
    QLabel* lblTip = nullptr;
    QDateTimeEdit* dtPick = nullptr;
    int mlngPickRow = -1, mlngPickCol = -1;
    // The id of "增加" on the fee-line menus.
    static constexpr int kAddFeeLine = 1063;
    // A consumption line's 停止计时/重新计时 and its technician by the rota (轮单).
    static constexpr int kLineTiming = 1057, kLineByRota = 1058;
private:
    void connectLineGrid();
    // The row's goods line, built from its cells when it has none yet.
    MtlPtr lineOfRow(int row);
    bool validateGoodsCell(int row, int col, QString& editText, const QString& comboValue, bool& cancel);
    bool validateGoodsCode(int row, clsMtl& line, QString& editText, const QString& cellText);
    bool validateFeeCell(int row, int col, QString& editText, bool& cancel);
    void validateVoucherCell(int row, int col, const QString& editText);
    QString pickCategory(const QString& colKey);
    bool lineChangeRefused() const;
    void deleteGoodsRows();
    void placeTip(int row, int col, bool besideCell);
    struct ConsumptionTexts {
        const char *noRow, *openedRoom, *returned, *reason, *reasonTitle;
    };
    MtlPtr consumptionLine(int row, const QString& room, const ConsumptionTexts& texts);

public:
    // Toolbar commands, their drop-down entries, printing and the print options.
    void tbrTop_ButtonClick(QAction* button);
    void tbrTop_ButtonMenuClick(const QString& key);
    void RefreshOpenerList();
    // Mode 0 preview (or print with lngDirect 1), 1 template design, 2
    // workbook export, 3 Word; lngSaveLines is for room bills.
    void ProcPrintPreview(int lngMode, int lngDirect, int lngMerge, int lngSaveLines);
    // In the hotel layout the print is a room bill's, with the money of the
    // window's room (due, change, discount, deposit) and its child rooms.
    void FillRoomPrint(mdlJxc::BillPrint& print);
    // The bill's lines with their sizes side by side, from the user's own rows of the work table.
    RecordsetPtr GetSubRsEx();
    QString TemplatePath() const;
    void cmbFile_Click();
    QAction* TopBarButton(const QString& key) const;  // a button of any of the three top toolbars
    QAction* TopMenuItem(const QString& key) const;   // an entry of their drop-down lists
    QCheckBox *chkPriintDirect = nullptr, *chkPrintCM = nullptr;
    QComboBox* cmbFile = nullptr;
    QString mstrCryptFields;  // confidential column keys of the line grid, each followed by "|"
    int mlngRelOper = 0;
    std::unique_ptr<Dictionary<QString>> mRptParms;
    // Header look-ups, party details and header field events.
    void mCtrlItems_KeyPress(ControlItem* item, int& keyAscii);
    void mCtrlItems_LostFocus(ControlItem* item);
    void mCtrlItems_Click(ControlItem* item);
    void mCtrlItems_GotFocus(ControlItem* item);
    void mCtrlItems_UpClick(ControlItem* item);
    void mCtrlItems_DownClick(ControlItem* item);
    // The hand-back of the pickers the header's buttons open.
    Q_INVOKABLE void SetControlText(const QString& code, const QString& text, int id);
    bool UpdateByCustomerCode(ControlItems* items, const QString& sCusCode);
    void UpdateCtrlByRs(Recordset* rs);
    void FillCustomerInfo();
    void FillVenderInfo(ControlItems* items);
    // The one way a chosen party fills the header: false when the party is
    // refused (its approval has not run through) or not there.
    bool TakeParty(Recordset& row, bool vender);
    bool TakePartyByName(const QString& name, bool vender, const QString& code = {});
    bool PartyRefused(Recordset& row, bool vender);
    QString partyTable(bool vender) const;
    QString partyGroupsCondition(bool vender) const;
    // A party of that name stored in a group the user may not use: told, and
    // the field shows the bill's own party again. False for any other name.
    bool RefusedOutsideRights(const QString& name, bool vender);
    void dtpDate_Change();
    void dtPickMain_Change();
    void dtPickMain_Close();
    bool mbCKChanged = false;  // a warehouse of a stored bill was changed

    // The hotel layout: a room, table or booth and the pickers beside the lines.
    bool InitEx(const clsHotel& cHotle, int lngOrderType, int lngModal, int lngObjID, const QString& strMsg);
    void InitHotelUI();
    void LoadOrderEx();
    bool SaveOrderEx();
    // A checkout paid from a stored-value card may go on (card known, usable,
    // holding the amount due, its password typed); any other payment may.
    bool IsCanJZ();
    void treeNavigate_DblClick();
    void treeNavigate_Expand(TreeNode* node);
    void grdLeft_DblClick();
    void grdLeft_Expand(int row);
    void grdLeft_AfterRowColChange(int oldRow, int newRow);
    void cmdSelect_Click(int index);
    // The checkout's settlement panel: the kinds 签单, 挂账, 免费, 退单, 退押金,
    // 开发票 (chkFkType 0-5), the amount put on account and the amount the
    // guest signs for; the options to go on with the next step (chkRelOper)
    // and to print after the command.
    void BuildSettlementPanel();
    void chkFkType_Click(int index);
    // The paid and change fields as the room's amount due gives them.
    void ShowHotelMoney();
    // The place in the window's layout of the row or column holding the widget; -1 when none.
    int MainLayoutIndexOf(QWidget* widget) const;
    // The clock in the date label while the date picker is hidden.
    void Timer1_Timer();
    // The OK procedure of the hotel layout: saved, printed as chosen, then
    // closed, and the room's next step opened when chosen.
    void HotelOk();
    QWidget *frameFkType = nullptr, *frameGZ = nullptr, *frameQD = nullptr;
    QCheckBox* chkFkType[6] = {};
    QCheckBox *chkRelOper = nullptr, *chkPrintOrder = nullptr;
    QLineEdit *txtGZMoney = nullptr, *txtQDMoney = nullptr;
    QLabel* lblDate = nullptr;
    QTimer* Timer1 = nullptr;
    std::unique_ptr<clsHotel> mHotel;
    // The 结账单 as stored, while the checkout settles it again.
    std::unique_ptr<clsHotel> mHotelSrc;
    int mlngJZMode = 0;
    QString mstrPlaceWord;
    QWidget* elcLeft = nullptr;
    TreeView* treeNavigate = nullptr;
    Flex::FlexGrid* grdLeft = nullptr;
    QPushButton* cmdSelect[2] = {nullptr, nullptr};
    // The steps of the header events and the room pickers.
    void connectHeaderEvents();
    void sendTab();
    bool lookUpParty(ControlItem& item, bool vender);
    void lookUpGoods(ControlItem& item);
    // False when the figure's action ends the handler without moving on.
    bool enterFigure(const QString& name, ControlItem& item);
    void clickList(ControlItem& item);
    void clickButton(ControlItem& item);
    void addRoom(const QString& code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildToolbars();
    void readOptions();
    void writeOptions();
    void showEntryRow();
    void loadUIFromOrder();
    void onCommand(int id);
    void focusFirstField();
    // The ids of the keys for 新增 and 审核, beside the bars' own ids 1 to 8.
    static constexpr int kAddKey = 9;
    static constexpr int kAuditKey = 10;
    void setFieldText(const QString& field, const QString& text);
    QString fieldText(const QString& field) const;
    mdlJxc::AssembledGoods assembledGoods() const;
    bool hasField(const QString& field) const;
    int currentDataRow() const;
    QString optionKey(const QString& word) const;
    // The row the line went into, -1 when none was added.
    int insertLine(const clsMtl& tMtl, bool bAddRow);
    void takeBillAgio(clsMtl& line, Money rate);
    // The row a scan changed or added, with what it added to the totals before; -1 when none.
    int scanOne(const QString& code, Money quantity, RunningTotals::RowFigures& before);
    void showTotals();

    bool mbCodeTaken = false;  // the number shown was drawn by this window and is not stored
    // The bill's sums as the last recount left them, kept in step by the scans.
    RunningTotals::RowFigures mTotals;
    bool mbTotalsInStep = false;

    // Saving and showing.
    void procOrderStored(int lngOperType, bool bCollect);
    bool procChangeOrder(bool bCollect);
    void procDeleteOrder();
    void procVoidOrder();
    // Header, lines and their follow-up work in one transaction; the error shown on failure.
    bool writeBill();
    bool knownWarehouses();
    void initDetailGrid();
    void loadVoucherLines(clsOrder& cOrder, Flex::FlexGrid& grd);
    bool writeFlag(const QString& column, int value, QString* why = nullptr);
    // The approval step the bill stood at when it was shown for approval:
    // the action is refused when another approver has moved it meanwhile.
    void rememberShownAuthStep();
    int shownAuthStep() const;
    void showApprovalButton();
    struct ShownAuthStep {
        int billId = 0, flowId = 0, step = -1;
    } mShownAuthStep;
    // Line toolbars, unit-code lists and anti-counterfeit scanning.
    void buildLineTools();
    void buildAttachPanel();
    // The list folds away while the bill has no attachments.
    void showAttachList();
    void fitHeaderFrame();
    void fitLineGrid();
    void fitLinesRow();
    void buildUnitOptions();
    // The stored content of the selected attachment, opened after the user agreed.
    bool openAttachment();
    void buildAntiCodeGrid();
    void showAntiCodeGrid();
    void importCodes(Flex::FlexGrid& source);
    // The refusal text of a listed code, empty when it is taken; an issue's stored line comes back in stored.
    QString codeRefusal(const QString& code, int sourceRow, MtlPtr& stored) const;
    void insertByAntiCodeText();
    bool antiCodeScanned(const QString& code) const;
    void addAntiCodeRow(const QString& code, const clsMtl& line, int units);
    int lineRowOf(const std::function<bool(const clsMtl&)>& match) const;
    void addToLine(int row, int units);
    void raiseLineOf(const QString& goodsCode, int units);
    void takePlainBarcode(const QString& code);
    MtlPtr currentRowLine() const;
};

// The option "显示尺码" of the bill window, shared by all bill types.
extern int gGCLInPutType;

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
