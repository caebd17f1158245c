#pragma once
// The record entry dialog: adds (2), edits (3), approves (5) or copies (8)
// one record of any table that has an input layout row in DBTblList. The
// opener sets it up (Init or InitEx and the setters), shows it modally and
// reads mRet (1 saved, 2 not) and mAdoRs after it has hidden itself.
//
// Opening: the fields are built from the layout rows, the report list is
// filled, the start right of an approval flow is tested, the record is
// loaded into the fields (with the presets of a new record), then the
// options and the field rights are set. Saving runs the checks in order and
// stores the record, its system columns, the edition's after-save work and
// the caller's extra writes in one transaction: either all of it is stored
// or nothing, and a failed store keeps the dialog open with the reason shown.
// A stored record is saved onto its row as it stands: what another
// workstation changed meanwhile in the fields left alone is kept, a field
// both changed is asked about first.
#include "bills/clsMtl.h"
#include "formbind/FieldActions.h"
#include "lookups/OrderCode.h"
#include "records/InputLayout.h"
#include "records/RecordOpen.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>

class ControlItem;
class QDateEdit;
class QTabWidget;
namespace Bars { class CommandBars; }
namespace Ui { class ProgressScope; }
class ControlItems;
class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSplitter;
class QToolBar;
class QTreeWidget;

class dlgInputEx : public QDialog, public mdlDoc::RecordDialog, public mdlControl::RecordOwnerWindow {
    Q_OBJECT
public:
    explicit dlgInputEx(QWidget* parent = nullptr);
    ~dlgInputEx() override;

    // --- set-up, before the dialog is shown
    void Init(int lngOperType, int lngGridType, int lParentID, Flex::FlexGrid* grid, RecordsetPtr rs,
              const QString& strObjDetail, Recordset* rsParent, const QString& strTableGroup, int lMsgID) override;
    // For a window that works on a tree: no caller grid row is rewritten.
    void InitEx(int lngOperType, int lngGridType, int lParentID, QTreeWidget* trvView, RecordsetPtr rs, int lMsgID);
    void SetDbAdo(DbLink* db) override { mDbAdo = db; }
    void SetNeedAuth(int lNeedAuth) override { mLayout.NeedAuth = lNeedAuth; }
    void SetShowSelObj(int lShowSelObj) override { mlngShowSelObjSet = lShowSelObj; }
    void SetSub(const QString& strTableSub, int lGridTypeC, const QString& strTableRel, const QString& strDateCode,
                int lngShowNav);
    // Also sets ParentID of the handed record when it has a row.
    void SetPID(int lParentID) override;
    void SetRelID(int lngRelID) override { mlngRelID = lngRelID; }
    void SetObjID(int lngObjID) override { mlngObjID = lngObjID; }
    void SetCaptionFlag(const QString& strCaptionFlag) { mstrCaptionFlag = strCaptionFlag; }
    void SetSaveStep(mdlDoc::SaveStep step) override { mSaveStep = std::move(step); }
    int ShowModal(QWidget* owner) override;

    // --- queries the field actions ask the owning window
    Q_INVOKABLE int GetMsgID() const { return mLayout.MsgID; }
    QString GetRelPath() const;
    bool IsHasStartFlow();
    // The file last placed by a file field (empty after a cancelled choice);
    // its content goes into the record's ContB while files are kept in the database.
    QString mstrFileName;
    // The relative folder that file went to, which the stored row names.
    std::optional<QString> mPlacedRelPath;

    // --- the window's life
    // False when the dialog closed itself (an add without a flow to start).
    bool Form_Load();
    // Saves the options and the placement; the opener's unload.
    void Form_Unload();
    // The close question; false keeps the dialog open.
    bool Form_QueryUnload();

    // --- record binding and saving
    // bLoad true: record into fields; false: fields into a fresh row.
    bool SerialControls(bool bLoad, int lMode, QString* error = nullptr);
    bool SaveData(bool bHide);
    // Fills the automatic codes; answers the BillCode text (empty without one).
    QString GenNewCode();
    void RefreshGridRow(int lRow);
    void cmdAddLike_Click();

    // --- fields: picks, change rules, click, key and focus actions (dlgInputExFields.cpp)
    // A picker's hand-back, one call per chosen row (called by name): into
    // the field named by mstrCurField, into the child grid when none is
    // named, or, in a viewer of records (mlngObjID -3), as the record shown.
    Q_INVOKABLE void SetControlText(const QString& sCode, const QString& sText, int lID);
    // A goods pick into the fields of the same names: CLCode, CLName, Unit,
    // XHType, JGAmount and Amount, ProductArea, CostPrice (called by name).
    Q_INVOKABLE void SetMtl(const clsMtl& tMtl);
    // A group of the list window's tree, into the field named by mstrCurField.
    Q_INVOKABLE void SetSelGroup(int lID, const QString& sText, const QString& strTalbe);
    // The caller's grid row that now shows the stored record: in the add
    // modes a new row below the current one (and the next codes drawn),
    // else the current row. 0 without a grid.
    int UpdateCallerGridRow(int lMode, Flex::FlexGrid* grid);
    // An unset recordset becomes the table's row with the id.
    void UpdateObjectState(const QString& table, int id, RecordsetPtr& rs);
    // Opens the owning-object picker of the main table.
    void cmdSelObj_Click();
    // The commission rows of the grid from the fields JSVal1 to JSVal20.
    void GridCalcField(ControlItems& items, Flex::FlexGrid* grid);
    // The field events: Change and Validate run the value rules, Click,
    // KeyPress and GotFocus the choice, key and focus rules.
    void mCtrlItems_Change(ControlItem* item);
    void mCtrlItems_Validate(ControlItem* item, bool& cancel);
    void mCtrlItems_Click(ControlItem* item);
    void mCtrlItems_KeyPress(ControlItem* item, int& keyAscii);
    void mCtrlItems_GotFocus(ControlItem* item);
    // The dialog's shared date picker over a date field shown as text.
    QDateTimeEdit* dtPickMain = nullptr;
    // The field that receives the next pick, and where a picked user goes
    // besides it (0 nowhere, 1 the child grid's cell, 2 the next approvers).
    QString mstrCurField;
    int mlngSelUserMode = 0;
    // 0 while the inspection state is "在检": the child grid's inspection
    // columns stay locked.
    int mlngJYEditable = 0;

    // --- the child-record grid, its totals and goods lines (dlgInputExChild.cpp)
    // The stored record's child rows into grdPage (no totals are figured).
    void LoadProp();
    // Asks, then takes the selected rows out of the grid and figures the
    // totals again; stored rows leave the child table with the record's next
    // save, so Cancel keeps them.
    void DelProp();
    // The header's total fields from the child grid's columns.
    void CalcSubTotals();
    // A copy of the goods line as a new row (after the current one with
    // bAddRow), unless its goods code already has one; quantity 0 becomes 1.
    Q_INVOKABLE void InsertMtl(const clsMtl& tMtl, bool bAddRow = true);
    // The picker's selected rows appended, last selected first, cells by
    // column key, ID "0" and RelID the source row's ID; false without a
    // selected row or when a source ID is no whole number (nothing added).
    bool InsertRelOrderInfo(Flex::FlexGrid& grdSrc);
    // Enter in the barcode box: a goods code or barcode becomes a line.
    void ProcBarCode();
    void InsertMtlByCode();
    void ShowPopupMenu(int lngKind, int lngIndex);
    void ShowRelPicker();
    QTabWidget* TabProp;
    QToolBar* tbrProp;
    QLabel* lblTXM;
    QLineEdit* txtBarCode;
    Flex::FlexGrid* grdPage;

    // --- equipment lines of the child grid and its edit check (dlgInputExEquipLines.cpp)
    // The check of an edited child cell before its text is stored: the
    // quantity limits of the bill kind (header field ZCIOType), a line's
    // recomputation, the goods lines' quantity and price; the header totals
    // follow every time. cancel refuses the text.
    void grdPage_ValidateEdit(int row, int col, QString& editText, bool& cancel);
    // The quantity, difference and amount columns of one equipment line,
    // by the line kind of the layout (stock count, issue, direct use, receipt).
    void CalcEquipAmount(Flex::FlexGrid& grid, int row);
    // A picked record of the related table as a line, unless its code has one.
    void InsertSBByID(const QString& sCode, const QString& sText, int lID);
    // The equipment record the recordset stands on as a new line after the
    // current one; quantity: the counted quantity in, the line's quantity out.
    void InsertSBRecord(Recordset* rs, Money& quantity);
    // The barcode box: one code a line, "code,quantity" with a counted quantity.
    void InsertSBByBarCode();
    // One scanned code: its line's counted quantity, or a new line for the
    // equipment with that barcode. dAmount returns the line's difference.
    void InsertSBBarCodeEx(const QString& sBarCode, Money& dAmount);
    // Every equipment used by the header's department as the lines of a stock count.
    void AutoEquipPD();

    // --- toolbar commands, audit and execute, printing (dlgInputExCommands.cpp)
    // The bottom toolbar's buttons by key; OK and Cancel as their actions do.
    void tbrTop_ButtonClick(const QString& key);
    // A drop-down entry of the bottom toolbar by its key (any letter case).
    void tbrTop_ButtonMenuClick(const QString& key);
    // The child toolbar's buttons by key.
    void tbrProp_ButtonClick(const QString& key);
    void cmbFile_Click();
    // A command of the dialog's pop-up menus by its id: 3 the child grid's
    // columns, 4 the approval history's columns.
    void CmdBars_Execute(int id);
    // The date picker over a date cell of the child grid: the cell takes its
    // date; Esc gives the cell back the text it had, Enter keeps the date.
    void dtPick_Change();
    void dtPick_KeyDown(int keyCode, int shift);
    void dtPick_LostFocus();
    // Opens the date picker on a cell of the grid, keeping the cell's text;
    // it starts on the cell's date, or on start when one is given.
    void ShowDatePicker(Flex::FlexGrid& grid, int row, int col, const std::optional<QDate>& start = std::nullopt);
    // The remark boxes of a user without the edit right take no paste.
    void txtRemark_KeyDown(int index, int& keyCode, int shift);
    void txtRemark_KeyPress(int index, int& keyAscii);
    void txtRemark_MouseDown(int index, int button, int shift, int x, int y);
    void mnuEditCopy_Click();
    // The contract's cost rows of a contract payment's print (HTParentID of the main row).
    RecordsetPtr GetSubRs2(Recordset& main);

    QAction* cmdPrint;
    QAction* cmdExcel;
    QAction* cmdSet;
    QAction* cmdDesign;
    QAction* cmdAudit;
    QAction* cmdExec;
    QAction* cmdBatchSubmit;
    QDateEdit* dtPick;
    QMenu* mnuEdit;
    int mlngEditRow = -1, mlngEditCol = -1;

    // --- the approval panel and approver lists (dlgInputExAuth.cpp)
    // Sets the panel up from the record, its flow and its history.
    void LoadAuthInfo();
    // The steps of the dialog's flow into the grid (grid type 8165).
    void LoadAuthStep(Flex::FlexGrid& grid);
    // Submits or approves the record: the record and the action are stored
    // in one transaction and the dialog closes; a refused action stores
    // neither and keeps the dialog open.
    void SaveAuthInfo();
    // A payment or receipt kept under a main record waits for its approval.
    bool IsParentAuthDone();
    // A child record in a second entry dialog of the child table: added (2),
    // the grid's current row edited (3), or only seen with viewOnly.
    void ProcProp(int lOperType, bool viewOnly = false);
    void cmbFlow_Click();
    void cmbAuthResult_Click();
    void cmdSelAuth_Click();
    void grdAuth_BeforeEdit(int row, int col, bool& cancel);
    void grdAuth_CellButtonClick(int row, int col);
    // A press on a user-list or execution cell of the child grid: the first
    // shows the cell's button, a press on the button opens its picker.
    void grdPage_BeforeMouseDown(Flex::FlexGrid& grid, int button, int shift, int x, int y);
    // A picked user name into the list the pick mode names (1 the pressed
    // child cell, 2 the next approvers), unless it is already one of its names.
    void AddToAuthManList(int lMode, const QString& sName);

    QComboBox* cmbFlow;
    Flex::FlexGrid* grdAuthStep;
    Flex::FlexGrid* grdAuth;
    QLabel* lblStepNo;
    QLabel* lblAuthStatus;
    QLabel* lblAuthResult;
    QComboBox* cmbAuthResult;
    QLabel* lblAuthsug;
    QComboBox* cmbAuthNote;
    QLineEdit* txtAuthManList;
    QLabel* lblAuthManList;
    QLabel* lblAuthManListNext;
    QLineEdit* txtNextAuthManList;
    QPushButton* cmdSelAuth;
    QLabel* lblAuthing;
    QLabel* lblAuthed;

    // --- save checks of contracts and customers (dlgInputExChecks.cpp)
    // The amount rules of payment requests, contracts and cost rows.
    bool IsValidHTFK();
    // The layout's duplicate-check fields against the other rows of the
    // table: lForce 1 refuses a duplicate, 0 lets the user go on.
    bool IsValidCrm(ControlItems& items, const QString& strTableName, int lForce);

    // --- equipment records: what a saved record leaves on its equipment (dlgInputExEquipSave.cpp)
    // Inside the record's save, by the layout's grid type: the register's
    // states, places and keepers, the plans carried out, the running
    // records' maintenance marks, the stock quantities and the monthly
    // figures follow the saved record. False, with the reason, when a step
    // failed or the layout lacks a field the case reads (named in the reason).
    bool CalcProp(Flex::FlexGrid& grid, ControlItems& items, QString* why);
    // After a repair record was stored: unless an outside firm repairs it,
    // the goods lines of the child grid become a picking bill of the parts
    // store, shown in a bill window.
    void IssueRepairParts();

    ControlItems& Fields() { return *mCtrlItems; }
    ControlItem* Field(const QString& name) const;
    const InputLayout::Settings& Layout() const { return mLayout; }

    // --- state the openers and tests read
    int mRet = 2;
    RecordsetPtr mAdoRs;
    // The layout's own members (table, numbering, child set-up, command id,
    // approval) are in Layout(); these are the record's and the window's.
    int mlngGridType = 0, mlngSoftID = 0;
    int mlngOperType = 0, mlngObjID = 0, mlngParentID = 0, mlngPID = 0, mlngRelID = 0;
    int mlngID = 0, mlngCheckFlag = 0, mlngFlagE = 0, mlngAuthFlag = 0, mlngFlowID = 0;
    int mlngShowSelObjSet = 0, mlngCheckCode = 0;
    int mlngShowNav = -1;
    bool mbChanged = false, mbSaved = false, mbCancel = false, mbFormReady = false, mbFromTree = false;
    QString mstrFieldList, mstrFieldCrypt, mstrFieldStrict, mstrBillMan, mstrCaptionFlag, mstrObjDetail;

    // --- controls, by their names
    QToolBar* tbrTop;
    QAction* cmdOK;
    QAction* cmdCancel;
    QComboBox* cmbFile;
    QCheckBox* chkAddType;
    QCheckBox* chkCheckCode;
    QPushButton* cmdAddLike;
    QPushButton* cmdSelObj;
    QLabel* lblFlag;
    QLabel* lblExec;
    QPlainTextEdit* txtDetail;
    QWidget* frameAuth;
    QWidget* frameParent;
    QScrollBar* VScrollFrame;
    QSplitter* elcTop;   // the detail panel beside the fields
    QSplitter* elcMain;  // the upper area above the child grid

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    DbLink& db() const;
    // The record is stored and this dialog edits it: not a new one, also
    // not after a continuous add stored the previous one.
    bool storedRecordEdited() const;
    void InitDynamicControl();
    void LoadRptFiles();
    void ProcDesign();
    void InitFormState();
    void ApplyFieldRights();
    void ProcCancel();
    void LoadRecordState(Recordset& rs);
    void LoadGroupList(ControlItem* item);
    void LoadPwdFields(Recordset& rs);
    bool PreLoadSerialControl();
    void SetSystemFields(Recordset& rs, const QVariant& storedPwd);
    bool storeInTransaction(QString* why);
    bool storeRow(QString* why);
    bool claimCodes(QString* why);
    bool valuesFitColumns();
    bool refusesTypedCode();
    mdlSystem::OrderCodeRequest codeRequest(const QString& column, const QString& pattern) const;
    QString orderCode(const QString& column, const QString& pattern) const;
    void setFieldText(const QString& name, const QString& text);
    // The RegPostion row of the panel sizes.
    QString panelKey() const;
    void restorePanelSizes();
    void scrollFields(int value);

    // fields (dlgInputExFields.cpp)
    void connectFieldEvents();
    // The record is in the fields: the rules run from now on, and the
    // strictly controlled fields are remembered as loaded.
    void fieldsReady();
    // False (after saying so) when a strictly controlled field was changed
    // by a user without the right to change it.
    bool strictFieldsKept();
    void changeDateText(ControlItem& item, const QString& name);
    void changeValue(const QString& name);
    void receiptPlan();
    bool validateText(ControlItem& item, const QString& name);
    void pickOwner(int id);
    void pickSeal(const QString& text, int id);
    void takeGroup(const QString& text, int id);
    void loadGroupUsers(int groupId);
    bool recalcFormulas(const ControlItem& item);
    void clickList(ControlItem& item, const QString& name);
    bool clickCheck(ControlItem& item, const QString& name);
    void clickButton(ControlItem& item, const QString& name);
    void clickTree(ControlItem& item, const QString& name);
    void pressEnter(ControlItem& item, const QString& name, int& keyAscii);
    void moveToNextField(ControlItem& item);
    void focusList(ControlItem& item, const QString& name);
    void openDatePicker(ControlItem& item);
    void datePicked();
    void showObjectList();
    Flex::FlexGrid* childGrid() const;
    QHash<QString, QString> mStrictTexts;

    // two workstations on one record (dlgInputExMerge.cpp)
    RecordsetPtr openStoredRow() const;
    // The stored row and the fields' states as the dialog shows it, just
    // loaded or just stored.
    void rememberLoaded();
    // The fields onto the stored row, those the user left alone keeping the
    // stored value; overtaken gets the columns (and captions) the user
    // changed that another changed meanwhile to something else.
    bool writeFields(Recordset& rs, QStringList* overtaken, QStringList* captions);
    // Before the store: asks about the fields both changed; false keeps the dialog.
    bool confirmOverwrites();
    QHash<QString, QVariant> mLoadedRow;      // by lower-case column
    QHash<QString, QString> mLoadedStates;    // by field name
    QStringList mOverwrites;                  // the columns the user agreed to overwrite

    // child grid (dlgInputExChild.cpp)
    QWidget* BuildChildPanel();
    void connectChildGrid();
    void InitChildGrid();
    // Which buttons of the child toolbar the layout offers.
    void InitChildCommands();
    QAction* childButton(const char* key) const;
    // Inside the record's save: the grid's rows become the record's child rows.
    bool SaveProp(QString* why);
    void AddChildRow();
    bool ChildCellEditable(int row, int col) const;
    bool StartDateEdit(int row, int col);
    // The grid-type fields of the layout (GridMain): their delete, up and
    // down pictures and their pop-up 删除.
    Flex::FlexGrid* gridField(int index) const;
    void connectGridFields();
    void gridFieldPress(Flex::FlexGrid& grid, int button, bool& cancel);
    int mintGridMainIndex = 0;  // the grid field whose pop-up opened last
    Bars::CommandBars* mChildBars = nullptr;
    // The grid holds the record's child rows (read, or a new record's): only then does the save rewrite them.
    bool mbChildRowsKept = false;

    // equipment lines (dlgInputExEquipLines.cpp)
    QString billKind() const;
    bool checkEquipQuantity(int row, int col, QString& editText);
    bool checkSplitQuantity(int row, int col, Money v, bool refused);
    // The quantity or price of a line: its amount follows (through the
    // line object for goods lines).
    void editLineAmount(int row, int col, QString& editText);
    void editLinePrice(int row, int col, QString& editText);

    // commands (dlgInputExCommands.cpp)
    void BuildCommands();
    // Which commands the record offers, once it is loaded.
    void InitCommandState();
    void GuardRemarkBoxes();
    void ProcAudit(int state);
    void ProcExecute(int state);
    // The mark statement of audit or execute with its checks and messages;
    // true when the record's mark changed.
    bool SetRecordMark(bool audit, int state);
    void ProcFieldSet(const QString& key);
    bool FieldSetDenied();
    void ShowSelPicker();
    void ProcPrintPreview(int printType, int direct);
    QString RecordTemplatePath() const;
    Flex::FlexGrid* mDateGrid = nullptr;

    // approval panel (dlgInputExAuth.cpp)
    void BuildAuthPanel();
    // A layout that may go through approval needs none in an account set
    // that has no flow for it: its records are kept and printed as any others.
    void DropApprovalWithoutFlows();
    // Once the record is loaded: the history grid styled, the panel set up,
    // the results offered from the list "AuthResult".
    void InitAuthPanel();
    void ShowAuthFinished();
    void loadStartableFlows();
    // The approval action of SaveAuthInfo, run last in the record's transaction.
    std::function<bool(QString* why)> mAuthStep;
    bool mbAuthRefused = false;  // the last store failed on a refused action
    QString mstrAuthAuthor;
    int mlngAuthLastStep = 0;  // the step of the record's newest approval action
    Flex::FlexGrid* mUserListGrid = nullptr;  // the child grid whose list cell is picking

    // equipment records (dlgInputExEquipSave.cpp)
    // Asked before the store, so that no transaction waits on the user: with
    // DelFlag 1 a scrapping removes its equipment from the register (OK) or
    // leaves the equipment as it is (Cancel).
    void askScrapRemoval();
    void calcRepair(ControlItems& items);
    void calcInspection(Flex::FlexGrid& grid, ControlItems& items, Ui::ProgressScope& progress);
    void calcTransfer(Flex::FlexGrid& grid, ControlItems& items, Ui::ProgressScope& progress);
    void calcScrapping(Flex::FlexGrid& grid, ControlItems& items, Ui::ProgressScope& progress);
    enum class ScrapChoice { Keep, Remove, Skip };
    ScrapChoice mScrapChoice = ScrapChoice::Keep;

    // save checks (dlgInputExChecks.cpp)
    bool CheckProjectRights();
    bool CheckTableRules();

    InputLayout::Settings mLayout;
    std::unique_ptr<ControlItems> mCtrlItems;
    DbLink* mDbAdo = nullptr;
    Flex::FlexGrid* mGridSrc = nullptr;
    QTreeWidget* mTrvView = nullptr;
    Recordset* mRsParent = nullptr;
    RecordsetPtr mOwnerRs;  // an owner read by the dialog itself
    mdlDoc::SaveStep mSaveStep;
    // The codes the dialog proposed, by column: only these may be replaced
    // without asking when another save took them meanwhile.
    QHash<QString, QString> mProposedCodes;
    QAction* fileListAction_ = nullptr;
    int mlngScrollValue = 0;
    bool mbUnloaded = false;
};
