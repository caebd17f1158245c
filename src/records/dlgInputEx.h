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
#include "formbind/FieldActions.h"
#include "lookups/OrderCode.h"
#include "records/InputLayout.h"
#include "records/RecordOpen.h"

#include <QDialog>
#include <QHash>
#include <memory>

class ControlItem;
class ControlItems;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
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
    int GetMsgID() const { return mLayout.MsgID; }
    QString GetRelPath() const;
    bool IsHasStartFlow();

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

    // --- the child-record grid, its totals and goods lines (dlgInputExChild.cpp)

    // --- toolbar commands, audit and execute, printing (dlgInputExCommands.cpp)

    // --- the approval panel and approver lists (dlgInputExAuth.cpp)

    // --- save checks of contracts and customers (dlgInputExChecks.cpp)
    // The amount rules of payment requests, contracts and cost rows.
    bool IsValidHTFK();
    // The layout's duplicate-check fields against the other rows of the
    // table: lForce 1 refuses a duplicate, 0 lets the user go on.
    bool IsValidCrm(ControlItems& items, const QString& strTableName, int lForce);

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    DbLink& db() const;
    void InitDynamicControl();
    void LoadRptFiles();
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
    bool numbersAreNumbers();
    bool refusesTypedCode();
    mdlSystem::OrderCodeRequest codeRequest(const QString& column, const QString& pattern) const;
    QString orderCode(const QString& column, const QString& pattern) const;
    void setFieldText(const QString& name, const QString& text);
    void scrollFields(int value);

    // fields (dlgInputExFields.cpp)

    // child grid (dlgInputExChild.cpp)

    // commands (dlgInputExCommands.cpp)

    // approval panel (dlgInputExAuth.cpp)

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
