/*
 * Runs a record entry dialog from building its fields to storing the row. Init or InitEx takes the
 * mode, the record and the caller's grid or tree; ShowModal then loads the form, runs it and
 * returns mRet. Modes 2 and 8 add a row, 3 edits, 5 is an approval step, and mbSaved turns an
 * adding dialog into one that edits the row it has just stored. SaveData checks and asks first,
 * then storeInTransaction writes the row and what depends on it as one unit. mCtrlItems holds the
 * input, mAdoRs the record behind it.
 */
#include "records/dlgInputEx.h"

#include "approval/mdlDocApplications.h"
#include "approval/mdlDocFlow.h"
#include "billstore/RecordText.h"
#include "core/DbGlobals.h"
#include "core/PanelSizes.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlDocFields.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlIndex.h"
#include "core/mdlMachine.h"
#include "core/mdlParmSet.h"
#include "core/mdlReg.h"
#include "core/mdlString.h"
#include "formbind/FieldActions.h"
#include "formbind/RecordBinding.h"
#include "forms/ComboLoaders.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FieldChecks.h"
#include "forms/FieldNames.h"
#include "forms/FormBuilder.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "lookups/NumberingLock.h"
#include "lookups/OrderCode.h"
#include "lookups/RecordLookups.h"
#include "lookups/WorkstationHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/ImageCombo.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/EditionActions.h"
#include "equipment/EquipAmounts.h"
#include "equipment/EquipMonthStats.h"
#include "trees/GroupTreeLoad.h"
#include "users/DataScope.h"
#include "users/PasswordHash.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kWindowName = "dlgInputEx";
// The status of a record that is not in approval (not submitted or not passed). Init compares the
// stored AuthStatus with this exact text and SetSystemFields writes it, so the wording is data as
// well as display.
const QString kNotSubmitted = QStringLiteral("未提交/未通过");
// Ids drawn under the table's numbering lock cannot collide; the bound only
// keeps a broken table from looping for ever.
constexpr int kIdAttempts = 5;

// Both modes insert a row but fill the form differently: 2 starts from the defaults of
// PreLoadSerialControl, 8 from the handed record with its codes and approval fields renewed.
bool isAddMode(int mode) { return mode == 2 || mode == 8; }

QString nowText() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

int leadingNumber(const QVariant& v) { return int(Vb::Val(v.toString())); }

bool isNumericColumn(int type) { return mdlDoc::IsNumericFieldType(type); }

// The rows of a layout fill the frame in this many layout rows before it scrolls.
constexpr int kRowsWithoutScroll = 20;

// The layouts a layout was derived from (210101 for a group from 2101),
// nearest first, itself first: what a derived layout lacks it inherits.
QList<int> layoutLineage(DbLink& sys, int layout) {
    QList<int> lineage;
    // With 2101 as parent of 210101 and no parent above, the result is 210101, 2101. A parent that
    // reads as 0 ends the walk, an id already listed ends a ring of parents, and 8 layouts are the
    // limit in any case.
    for (int id = layout; id > 0 && !lineage.contains(id) && lineage.size() < 8;) {
        lineage << id;
        id = sys.Scalar(QStringLiteral("Select ParentID From DBTblList Where ID=") + Sql::Num(id)).toInt();
    }
    return lineage;
}

}  // namespace

// Creates the widgets once, before any layout is known. Which of them show, and with what texts,
// is settled later by Form_Load from the layout row and the mode.
dlgInputEx::dlgInputEx(QWidget* parent) : QDialog(parent), mCtrlItems(std::make_unique<ControlItems>()) {
    setObjectName(QString::fromLatin1(kWindowName));
    setWindowTitle(QStringLiteral("增加对象窗口"));

    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    cmbFile = new QComboBox(this);
    cmbFile->setObjectName(QStringLiteral("cmbFile"));
    cmbFile->setMinimumWidth(140);
    fileListAction_ = tbrTop->addWidget(cmbFile);
    cmdOK = tbrTop->addAction(QStringLiteral("确定"));
    cmdOK->setObjectName(QStringLiteral("OK"));
    // The record is saved from the keyboard as well: Enter only moves between fields.
    cmdOK->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    cmdCancel = tbrTop->addAction(QStringLiteral("取消"));
    cmdCancel->setObjectName(QStringLiteral("Cancel"));
    connect(cmdOK, &QAction::triggered, this, [this] { SaveData(true); });
    connect(cmdCancel, &QAction::triggered, this, [this] { ProcCancel(); });
    BuildCommands();
    // A typed name and a chosen one both arrive here, so mLayout.RptFileName follows the box
    // without a separate step.
    connect(cmbFile, &QComboBox::currentTextChanged, this, [this](const QString& t) { mLayout.RptFileName = t; });

    chkAddType = new QCheckBox(QStringLiteral("连续增加"), this);
    chkAddType->setObjectName(QStringLiteral("chkAddType"));
    chkCheckCode = new QCheckBox(QStringLiteral("编码校验"), this);
    chkCheckCode->setObjectName(QStringLiteral("chkCheckCode"));
    chkCheckCode->hide();
    connect(chkCheckCode, &QCheckBox::toggled, this, [this](bool on) { mlngCheckCode = on ? 1 : 0; });
    cmdAddLike = new QPushButton(QStringLiteral("复制增加"), this);
    cmdAddLike->setObjectName(QStringLiteral("cmdAddLike"));
    connect(cmdAddLike, &QPushButton::clicked, this, [this] { cmdAddLike_Click(); });
    cmdSelObj = new QPushButton(this);
    cmdSelObj->setObjectName(QStringLiteral("cmdSelObj"));
    cmdSelObj->hide();
    lblFlag = new QLabel(QStringLiteral("审核标志"), this);
    lblFlag->setObjectName(QStringLiteral("lblFlag"));
    lblFlag->hide();
    lblExec = new QLabel(QStringLiteral("执行标志"), this);
    lblExec->setObjectName(QStringLiteral("lblExec"));
    lblExec->hide();

    txtDetail = new QPlainTextEdit(this);
    txtDetail->setObjectName(QStringLiteral("txtDetail"));
    txtDetail->setReadOnly(true);
    frameAuth = new QWidget(this);
    frameAuth->setObjectName(QStringLiteral("frameAuth"));
    frameAuth->hide();
    BuildAuthPanel();
    frameParent = new QWidget(this);
    frameParent->setObjectName(QStringLiteral("frameParent"));
    frameParent->setMinimumSize(560, 220);
    // The grids a layout's grid-type fields take, in turn.
    for (int i = 0; i < 2; ++i) {
        auto* grid = new Flex::FlexGrid(frameParent);
        grid->setObjectName(QStringLiteral("GridMain"));
        grid->setProperty("Index", i);
        grid->hide();
    }
    // The boxes of several lines that a layout's tall text fields take, in turn.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QPlainTextEdit(frameParent);
        box->setObjectName(QStringLiteral("txtRemark"));
        box->setProperty("Index", i);
        box->hide();
    }
    VScrollFrame = new QScrollBar(Qt::Vertical, this);
    VScrollFrame->setObjectName(QStringLiteral("VScrollFrame"));
    VScrollFrame->hide();
    connect(VScrollFrame, &QScrollBar::valueChanged, this, [this](int v) { scrollFields(v); });

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(frameAuth);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(frameParent, 1);
    fieldRow->addWidget(VScrollFrame);
    rightLayout->addLayout(fieldRow, 1);
    elcTop = new QSplitter(Qt::Horizontal, this);
    elcTop->setObjectName(QStringLiteral("elcTop"));
    elcTop->addWidget(txtDetail);
    elcTop->addWidget(right);
    elcTop->setStretchFactor(1, 1);
    elcTop->setSizes({160, 600});
    // The fields above, the child grid below: the user sets the split.
    elcMain = new QSplitter(Qt::Vertical, this);
    elcMain->setObjectName(QStringLiteral("elcMain"));
    // Neither half can be dragged down to nothing, so the fields and the child grid can both still
    // be found again.
    elcMain->setChildrenCollapsible(false);
    elcMain->addWidget(elcTop);
    elcMain->addWidget(BuildChildPanel());
    elcMain->setStretchFactor(0, 1);
    elcMain->setStretchFactor(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkAddType);
    bottom->addWidget(cmdAddLike);
    bottom->addWidget(cmdSelObj);
    bottom->addWidget(lblFlag);
    bottom->addWidget(lblExec);
    bottom->addStretch();
    bottom->addWidget(tbrTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(elcMain, 1);
    layout->addLayout(bottom);

    connectFieldEvents();
}

// The items are cleared while the widgets they point to still exist: the base class destructor,
// which deletes the child widgets, runs after this body.
dlgInputEx::~dlgInputEx() { mCtrlItems->Clear(); }

// A link handed in by the caller goes before the global one, and without it gDbAdo has to be open.
// Some steps compare the result with gDbAdo to leave out calculations for records kept in another
// database.
DbLink& dlgInputEx::db() const { return mDbAdo ? *mDbAdo : *gDbAdo; }

// True as soon as a stored row stands behind the dialog: an opened record, or an added one after
// its first save.
bool dlgInputEx::storedRecordEdited() const { return (!isAddMode(mlngOperType) || mbSaved) && mlngID > 0; }

ControlItem* dlgInputEx::Field(const QString& name) const { return mCtrlItems->GetItem(name); }

// A layout that lacks the field is passed over silently, so the defaults can be set without asking
// which form is open.
void dlgInputEx::setFieldText(const QString& name, const QString& text) {
    if (ControlItem* f = Field(name)) f->SetText(text);
}

// ---------------------------------------------------------------- set-up

void dlgInputEx::Init(int lngOperType, int lngGridType, int lParentID, Flex::FlexGrid* grid, RecordsetPtr rs,
                      const QString& strObjDetail, Recordset* rsParent, const QString& strTableGroup, int lMsgID) {
    mlngOperType = lngOperType;
    mlngGridType = lngGridType;
    // Both ids start from one argument but part later: mlngObjID follows the ObjID of the loaded
    // row or a default group, while mlngParentID is the group that codes are numbered in. Negative
    // values are signals, not ids; -3 opens the dialog for viewing.
    mlngObjID = mlngParentID = lParentID;
    mstrObjDetail = strObjDetail;
    mRsParent = rsParent;
    mGridSrc = grid;
    mAdoRs = std::move(rs);
    mRet = 2;
    mbFormReady = false;
    mlngShowNav = -1;
    mLayout.TableGroup = strTableGroup;
    mLayout.MsgID = lMsgID;
    mbSaved = false;
    mlngSoftID = gSoftID;
    mLayout.PropType = 0;
    const InputLayout::GridTypePreset preset = InputLayout::PresetOf(lngGridType);
    mLayout.PropType = preset.PropType;
    // The preset of the grid type names the child table here, before the layout row is read, so
    // InitDynamicControl works on top of it.
    if (preset.HasSub) SetSub(preset.TableSub, preset.GridTypeC, preset.TableRel, preset.DateCode, preset.ShowNav);
    // These two types take the relation over from the row being edited. SetSystemFields writes
    // mlngRelID back whenever it is not 0.
    if ((lngGridType == 6003 || lngGridType == 6028) && lngOperType == 3 && mAdoRs && !mAdoRs->IsEOF() &&
        mAdoRs->HasField(QStringLiteral("RelID")))
        mlngRelID = leadingNumber(mAdoRs->Value(QStringLiteral("RelID")));
    if (mlngOperType == 5) {
        const bool readable = mAdoRs && !mAdoRs->IsEOF() && mAdoRs->HasField(QStringLiteral("AuthStatus"));
        // The flag tells whether the record is already in approval: any status other than the text
        // of kNotSubmitted gives 1. A missing record, an empty recordset or a table without
        // AuthStatus gives 0.
        mlngAuthFlag = readable && mAdoRs->Value(QStringLiteral("AuthStatus")).toString() != kNotSubmitted ? 1 : 0;
    }
}

void dlgInputEx::InitEx(int lngOperType, int lngGridType, int lParentID, QTreeWidget* trvView, RecordsetPtr rs,
                        int lMsgID) {
    // Unlike Init, this way in cannot do without a recordset; the exception comes before any
    // member has changed.
    if (!rs) throw std::invalid_argument("InitEx needs the record");
    mlngOperType = lngOperType;
    mlngGridType = lngGridType;
    mlngObjID = mlngParentID = lParentID;
    mTrvView = trvView;
    mAdoRs = std::move(rs);
    mRet = 2;
    mbFormReady = false;
    mlngShowNav = -1;
    // A record opened from the tree has no row in a caller's grid, and SaveData leaves out the
    // grid update for it.
    mbFromTree = true;
    mLayout.MsgID = lMsgID;
    mlngSoftID = gSoftID;
    mbSaved = false;
}

void dlgInputEx::SetSub(const QString& strTableSub, int lGridTypeC, const QString& strTableRel,
                        const QString& strDateCode, int lngShowNav) {
    mlngShowNav = lngShowNav;
    mLayout.GridTypeC = lGridTypeC;
    mLayout.TableSub = strTableSub;
    // The view's name is the table's with "v_" in front. An empty table name still gives "v_", so
    // test TableSub, not this, for whether there is a child table.
    mLayout.TableSubView = QStringLiteral("v_") + strTableSub;
    mLayout.TableRel = strTableRel;
    mLayout.DateCode = strDateCode;
}

// The parent is kept twice: in the handed record, from which the fields are filled, and in
// mlngPID, which SetSystemFields writes into the row that is stored unless the mode is 3.
void dlgInputEx::SetPID(int lParentID) {
    mlngPID = lParentID;
    if (mAdoRs && !mAdoRs->IsEOF() && mAdoRs->HasField(QStringLiteral("ParentID")))
        mAdoRs->SetValue(QStringLiteral("ParentID"), lParentID);
}

QString dlgInputEx::GetRelPath() const {
    // The parent record handed by the caller goes before the owner row that LoadRecordState looked
    // up by ObjID.
    const Recordset* owner = mRsParent ? mRsParent : mOwnerRs.get();
    if (InputLayout::HasRow(owner)) return InputLayout::RelPath(mLayout.ParentPath, owner);
    // A record of its own keeps its files in a folder of its own code, so
    // that two records' files of one name stay apart.
    const ControlItem* code = Field(QStringLiteral("Code"));
    // With the layout folder "docs" and the code " A1 " the files go to "docs/A1"; an empty or
    // blank code leaves "docs".
    const QString own = code ? code->Text().trimmed() : QString();
    return own.isEmpty() ? mLayout.ParentPath : mLayout.ParentPath + u'/' + own;
}

bool dlgInputEx::IsHasStartFlow() {
    DropApprovalWithoutFlows();
    // A flow is looked for only when the record needs approval and is not in it yet; in other
    // cases the answer is yes and mlngFlowID stays as it was.
    if (mLayout.NeedAuth != 1 || mlngAuthFlag != 0) return true;
    try {
        mlngFlowID = gDbAdo ? mdlDoc::GetUserFlowList(*gDbAdo, gUserName, mlngGridType) : 0;
    } catch (const std::exception&) {
        // A lookup that fails counts as no flow, so the user gets the same refusal as one without
        // the right to start a flow.
        mlngFlowID = 0;
    }
    if (mlngFlowID > 0) return true;
    Ui::MsgBox(QStringLiteral("用户") + gUserName + QStringLiteral("无发起流程权限，请联系管理员开通"), Ui::Buttons::Ok,
               Ui::Icon::Warning);
    return false;
}

int dlgInputEx::ShowModal(QWidget* owner) {
    // setParent alone would make the dialog a child inside the owner; with Qt::Dialog among the
    // flags it stays a window of its own.
    if (owner) setParent(owner, windowFlags() | Qt::Dialog);
    // Form_Unload runs on both ways, shown or not, and itself tells whether there is anything to
    // save. mRet keeps the 2 set by Init until a save changes it.
    if (Form_Load()) Ui::ExecModal(*this);
    Form_Unload();
    return mRet;
}

// ---------------------------------------------------------------- layout

void dlgInputEx::InitDynamicControl() {
    // The steps build on each other: the layout row fills mLayout, the field rows become controls,
    // and only then can the frame be measured from its children.
    if (!gDbSys) return;
    const RecordsetPtr row =
        gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblList Where ID= ") + Sql::Num(mlngGridType));
    if (!row || row->IsEOF()) {
        mdlFile::WriteErrLog(kWindowName, QStringLiteral("InitDynamicControl"), {},
                             row ? QStringLiteral("没有录入样式") + QString::number(mlngGridType) : gDbSys->LastErrorText());
        // When the dialog is opened for viewing (-3), the missing layout is logged but not
        // announced.
        if (mlngObjID != -3)
            Ui::MsgBox(QStringLiteral("系统无相关设置配置，请检查系统文件或者重新配置！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    QString badAutoCode;
    InputLayout::ReadRow(*row, gSysVer, mLayout, &badAutoCode);
    if (!badAutoCode.isEmpty()) {
        mdlFile::WriteErrLog(kWindowName, QStringLiteral("InitDynamicControl"), badAutoCode,
                             QStringLiteral("AutoCode 不是是否值"));
        Ui::MsgBox(QStringLiteral("录入样式的自动编号设置[") + badAutoCode + QStringLiteral("]无法识别，编码需手工录入！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
    }
    // A derived layout keeps its templates in the folder of the layout it came from.
    for (int ancestor : layoutLineage(*gDbSys, mlngGridType)) {
        // The nearest layout with a folder decides; those further up are not asked any more.
        if (!mLayout.ParentPath.isEmpty()) break;
        mLayout.ParentPath =
            gDbSys->Scalar(QStringLiteral("Select ParentPath From DBTblList Where ID=") + Sql::Num(ancestor)).toString();
    }
    // The caller can switch the object choice on but not off: any other value leaves the layout's
    // own setting.
    if (mlngShowSelObjSet == 1) mLayout.ShowSelObj = 1;
    if (mlngObjID == -3) setWindowTitle(mLayout.Caption + QStringLiteral("查看"));
    // The field rows with the layout's cell sizes (the two tables share
    // column names such as ID, so the layout adds only its sizes).
    const RecordsetPtr fields = gDbSys->OpenRecordset(
        QStringLiteral("Select F.*, L.lblWidth, L.ColWidth, L.RowHeight, L.SpaceColWidth, L.SpaceRowHeight From DBTblField F "
                       "Inner Join DBTblList L On F.ObjID = L.ID Where F.ObjID=") +
        Sql::Num(mlngGridType) + QStringLiteral(" Order By F.[Row], F.Col"));
    // Without field rows the method ends before any control is built. SerialControls then finds no
    // items and answers false.
    if (!fields || fields->IsEOF()) {
        if (mlngObjID != -3)
            Ui::MsgBox(QStringLiteral("系统无相关设置配置，请检查系统文件或者重新配置！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        frameAuth->hide();
        return;
    }
    mCtrlItems->SetForm(this, frameParent);
    mCtrlItems->SetRemarkTextBox(this, 3);
    mdlControl::InitControls(*mCtrlItems, *fields);
    connectGridFields();
    setWindowTitle(InputLayout::ModeCaption(mLayout.Caption, mstrCaptionFlag, mlngOperType, windowTitle()));
    if (mLayout.TableName == QLatin1String("Equip_DBM")) mLayout.TableGroup = QStringLiteral("equip_group");
    // For grid type 12 the table is not a matter of the layout: the tree the dialog was opened
    // from carries its name in the Tag property.
    if (mlngGridType == 12 && mTrvView) mLayout.TableName = mTrvView->property("Tag").toString();
    // A layout that names no table stores into the one its record was read from. When that is
    // missing too, SaveData refuses to store.
    if (mLayout.TableName.isEmpty() && mAdoRs) mLayout.TableName = mAdoRs->SourceTable();
    // The frame holds the whole form with its margin; past 20 rows it scrolls.
    const QRect form = frameParent->childrenRect();
    const int margin = Twips::ToPixels(120);
    // Exactly 20 rows still fit without the bar. With 25 the bar runs from 0 to 25 and the frame's
    // least height is that of 20 rows, where it would otherwise follow the form's bottom edge.
    const bool scrolls = mCtrlItems->rows > kRowsWithoutScroll;
    VScrollFrame->setVisible(scrolls);
    if (scrolls) {
        VScrollFrame->setRange(0, mCtrlItems->rows);
        frameParent->setMinimumSize(std::max(frameParent->minimumWidth(), form.right() + 1 + margin),
                                    Twips::ToPixels(mCtrlItems->RowHeight * kRowsWithoutScroll) + margin);
    } else {
        frameParent->setMinimumSize(std::max(frameParent->minimumWidth(), form.right() + 1 + margin),
                                    std::max(frameParent->minimumHeight(), form.bottom() + 1 + margin));
    }
}

void dlgInputEx::scrollFields(int value) {
    // The fields are moved by the difference to the last position: from 3 to 5 gives a step of -2,
    // back to 3 gives 2. The last line has to remember the new value or the next step would be
    // wrong.
    const int step = mlngScrollValue - value;
    if (mCtrlItems->Count() > 0) mCtrlItems->MoveStep(step);
    mlngScrollValue = value;
}

void dlgInputEx::LoadRptFiles() {
    cmbFile->setEditable(true);
    // Set before the system database is asked for, so the layout's own file name stands even when
    // the list cannot be loaded.
    cmbFile->setEditText(mLayout.RptFileName);
    if (!gDbSys) return;
    QString regName = QStringLiteral("dlgInputExcmbFile") + QString::number(mlngGridType);
    // The templates of the layout itself, else those of the nearest layout it was derived from.
    int owner = mlngGridType;
    for (int ancestor : layoutLineage(*gDbSys, mlngGridType))
        if (gDbSys->Scalar(QStringLiteral("Select Count(*) From DBTblDftRpt Where ObjID=") + Sql::Num(ancestor)).toInt() > 0) {
            owner = ancestor;
            break;
        }
    mdlControl::LoadComboListBySql(cmbFile, *gDbSys,
                                   QStringLiteral("Select * From DBTblDftRpt Where ObjID= ") + Sql::Num(owner) +
                                       QStringLiteral(" Order By OrderNo"),
                                   QStringLiteral("FileName"), regName, true);
    // A list with entries but none chosen takes its first; an empty list keeps the typed text,
    // which the next line reads back into the layout.
    if (cmbFile->count() > 0 && cmbFile->currentIndex() < 0) cmbFile->setCurrentIndex(0);
    mLayout.RptFileName = cmbFile->currentText();
    // A layout without report templates has nothing to choose from.
    fileListAction_->setVisible(!mLayout.RptFileName.isEmpty());
}

// ---------------------------------------------------------------- lifecycle

bool dlgInputEx::Form_Load() {
    // The order matters: InitDynamicControl sets the table name, approval need and options that
    // the later steps read, and rights are applied to fields that already hold their values. False
    // tells ShowModal not to show the dialog.
    mbChanged = false;
    mbCancel = false;
    txtDetail->setPlainText(mstrObjDetail);
    InitDynamicControl();
    LoadRptFiles();
    mdlReg::LoadFormPosEx(this, mLayout.TableName + QString::number(mlngGridType));
    // The button for choosing the object also needs a caption for the layout's main table; without
    // one it stays hidden.
    if (mlngObjID == -1 || mlngObjID == -2 || mlngObjID == -3 || mLayout.ShowSelObj == 1) {
        const QString caption = InputLayout::SelObjCaption(mLayout.TableMain);
        cmdSelObj->setText(caption);
        cmdSelObj->setVisible(!caption.isEmpty());
    }
    if (mlngObjID == -3) cmdOK->setVisible(false);
    // The flow question is put in every mode, as it also sets mlngFlowID, but a refusal ends the
    // opening just for the adding modes. In the others the record opens after the warning.
    if (!IsHasStartFlow() && isAddMode(mlngOperType)) {
        mbUnloaded = true;
        return false;
    }
    QString why;
    if (SerialControls(true, mlngOperType, &why)) {
        mdlControl::FillDependentLists(*mCtrlItems);
        InitChildGrid();
        InitFormState();
        ApplyFieldRights();
    } else if (mbUnloaded) {
        return false;
    }
    txtDetail->setVisible(mlngShowNav == -1 && !txtDetail->toPlainText().isEmpty());
    restorePanelSizes();
    fieldsReady();
    // A record being added has no stored state to remember yet; SaveData does it after the first
    // save.
    if (!isAddMode(mlngOperType)) rememberLoaded();
    return true;
}

void dlgInputEx::InitFormState() {
    cmdAddLike->setVisible(false);
    // The choice is kept for each grid type and written back by Form_Unload, so one kind of record
    // can be added in series while another is not.
    chkAddType->setChecked(mdlReg::GetRegSetting(QStringLiteral("AddType") + QString::number(mlngGridType), 0).toInt() == 1);
    chkAddType->setVisible(mlngOperType != 3);
    // The question about a code already in use starts switched on, without the check box being
    // set; refusesTypedCode asks only while this is 1.
    mlngCheckCode = 1;
    const QString tableGroupDefault = mLayout.TableGroup.compare(QLatin1String("Pub_CusGroup"), Qt::CaseInsensitive) == 0
                                          ? QStringLiteral("Code|Name|QQ|MobileTel|Phone|CorpWebUrl")
                                          : QString();
    mstrFieldList = mdlSystem::GetParmValue(QStringLiteral("fieldlist") + mLayout.TableName, tableGroupDefault).toString();
    mstrFieldCrypt = mdlSystem::GetParmValue(QStringLiteral("fieldcrypt") + QString::number(mlngGridType), {}).toString();
    mstrFieldStrict = mdlSystem::GetParmValue(QStringLiteral("fieldstrict") + QString::number(mlngGridType), {}).toString();
    if (mlngGridType == 6027) cmdAddLike->setText(QStringLiteral("入库确定"));
    if (InputLayout::InCheckList(gCheckList, mlngGridType)) {
        lblFlag->setText(mlngCheckFlag == 1 ? QStringLiteral("已审核") : QStringLiteral("未审核"));
        lblFlag->show();
    } else {
        lblFlag->hide();
    }
    if (mLayout.ShowExec == 1) {
        lblExec->setText(mlngFlagE != 0 ? QStringLiteral("已执行") : QStringLiteral("未执行"));
        lblExec->show();
    }
    // The window position was restored earlier in Form_Load; a remembered width below 8658 twips
    // is raised to 9200 here and the height is kept.
    if (width() < Twips::ToPixels(8658)) resize(Twips::ToPixels(9200), height());
    // Comes before the approval part, so that hiding Print and the template list below overrides
    // what is set here.
    InitCommandState();
    const bool approval = mlngAuthFlag > 0 || mLayout.NeedAuth == 1;
    frameAuth->setVisible(approval);
    if (!approval) return;
    // An approver, and with the print setting every user, prints a record
    // only once its approval is finished (the panel shows Print then).
    if (mlngAuthFlag == 1 || gPrintFlagAuth == 1) {
        cmdPrint->setVisible(false);
        fileListAction_->setVisible(false);
    }
    InitAuthPanel();
}

void dlgInputEx::ApplyFieldRights() {
    if (mCtrlItems->Count() == 0) return;
    ControlItem* pwd = Field(QStringLiteral("Pwd"));
    // The repeated password starts equal to the first, so the comparison in SaveData can fail only
    // after one of the two has changed.
    if (ControlItem* again = Field(QStringLiteral("PwdEx")); pwd && again) again->SetText(pwd->Text());
    // Without a command number no right is asked and nothing counts as denied.
    const auto denied = [this](int oper) { return mLayout.MsgID > 0 && mdlSystem::IsOperDenied(mLayout.MsgID, oper); };
    // The strict list (operation 10) locks fields of stored records and leaves them open while
    // adding. The list after it (operation 11) works in every mode.
    if (!isAddMode(mlngOperType) && !mstrFieldStrict.isEmpty() && denied(10))
        for (const QString& name : InputLayout::FieldListNames(mstrFieldStrict))
            if (ControlItem* f = Field(name)) f->SetEnabled(false);
    if (!mstrFieldCrypt.isEmpty() && denied(11)) {
        for (const QString& name : InputLayout::FieldListNames(mstrFieldCrypt)) {
            ControlItem* f = Field(name);
            if (!f) continue;
            f->SetEnabled(false);
            // A text box can mask its content and stays visible; a control without one cannot, so
            // it is hidden altogether.
            if (f->txtBox) f->txtBox->setEchoMode(QLineEdit::Password);
            else f->SetVisible(false);
        }
    }
    if (mlngGridType == 4108)
        for (const char* name : {"ZCIOType", "JCState"})
            if (ControlItem* f = Field(QString::fromLatin1(name))) f->SetEnabled(false);
    if ((mlngGridType == 5101 || mlngGridType == 5106) && mCtrlItems->Enalble()) {
        ControlItem* kind = Field(QStringLiteral("EquipType"));
        ControlItem* one = Field(QStringLiteral("EquipType1"));
        ControlItem* two = Field(QStringLiteral("EquipType2"));
        const QString text = kind ? kind->Text() : QString();
        const bool fixed = text == QStringLiteral("固定资产"), stock = text == QStringLiteral("库存物资");
        // 固定资产 opens EquipType2, closes EquipType1 and empties it; 库存物资 does the reverse. Any
        // other kind touches neither, and a layout that lacks one of the two fields is left alone.
        if ((fixed || stock) && one && two) {
            one->SetEnabled(stock);
            two->SetEnabled(fixed);
            (fixed ? one : two)->SetText({});
        }
    }
}

void dlgInputEx::ProcCancel() {
    mRet = 2;
    // Cancel is already the user's decision: the flag keeps Form_QueryUnload from asking, and the
    // base reject is called directly, past the override that would ask.
    mbCancel = true;
    QDialog::reject();
}

bool dlgInputEx::Form_QueryUnload() {
    // An untouched form closes without a question, and so does one that the user has cancelled.
    if (!mbChanged || mbCancel) return true;
    raise();
    // 是 saves and closes once stored, 否 closes without it, 取消 (and Esc)
    // goes back to the record: no answer loses an edit unasked.
    const Ui::Answer answer =
        Ui::MsgBox(QStringLiteral("单据已经改变，是否保存当前单据?"), Ui::Buttons::YesNoCancel, Ui::Icon::Question);
    if (answer == Ui::Answer::No) {
        // Cleared because QDialog::closeEvent calls reject(), which comes through this method
        // again: with the flag still set the user would be asked twice.
        mbChanged = false;
        return true;
    }
    if (answer == Ui::Answer::Yes) SaveData(true);
    return false;  // a save hides the dialog itself; otherwise it stays open
}

void dlgInputEx::closeEvent(QCloseEvent* event) {
    if (Form_QueryUnload()) QDialog::closeEvent(event);
    else event->ignore();
}

void dlgInputEx::reject() {
    if (Form_QueryUnload()) QDialog::reject();
}

void dlgInputEx::Form_Unload() {
    // A dialog given up before it was ready has no size or position of the user's, so the ones
    // remembered earlier stay.
    if (mbUnloaded && !mbFormReady) return;
    mdlReg::SaveRegSetting(QStringLiteral("AddType") + QString::number(mlngGridType), chkAddType->isChecked() ? 1 : 0);
    mdlReg::SaveFormPosEx(this, mLayout.TableName + QString::number(mlngGridType));
    // isHidden and not isVisible: the window is closed by now, so isVisible would be false for
    // every child, while isHidden still tells whether the panel itself was hidden.
    if (mlngShowNav == -1 && !txtDetail->isHidden())
        mdlControl::RegSaveElasticPos(panelKey(), elcTop, mdlControl::kPanelColumnKind, 0, 1);
    if (!TabProp->isHidden()) {
        mdlControl::RegSaveElasticPos(panelKey(), elcMain, mdlControl::kPanelRowKind, 1, 1);
        mdlGridEx::SaveGridColWidth(grdPage, mLayout.GridTypeC);
    }
}

// Grid type 5008 gives "dlgInputExelcTop5008". Both splitters use this key and are told apart by
// the column or row kind that goes with it.
QString dlgInputEx::panelKey() const {
    return QLatin1String(kWindowName) + QStringLiteral("elcTop") + QString::number(mlngGridType);
}

// The left panel's width and the lower area's height as the user left them last.
void dlgInputEx::restorePanelSizes() {
    int state = 1;
    if (mlngShowNav == -1 && !txtDetail->isHidden())
        mdlControl::RegLoadSaveElasticPos(panelKey(), elcTop, mdlControl::kPanelColumnKind, 0, state);
    state = 1;
    if (!TabProp->isHidden()) mdlControl::RegLoadSaveElasticPos(panelKey(), elcMain, mdlControl::kPanelRowKind, 1, state);
}

// ---------------------------------------------------------------- loading

bool dlgInputEx::SerialControls(bool bLoad, int lMode, QString* error) {
    // Storing goes to storeRow, which needs the transaction that storeInTransaction has opened;
    // lMode counts for loading alone.
    if (!bLoad) return storeRow(error);
    if (mCtrlItems->Count() == 0) return false;
    try {
        if (mAdoRs) LoadRecordState(*mAdoRs);
        // Defaults are set before the record's values, so a handed row overwrites them, while an
        // empty recordset leaves them standing.
        if (lMode == 2 && !PreLoadSerialControl()) return false;
        if (mAdoRs && !mAdoRs->IsEOF()) mdlControl::SerialAdoRs(mCtrlItems.get(), mAdoRs.get(), true);
        // A copy keeps the values of its model except what belongs to one record: bar codes,
        // booking date, codes and the approval trail, which starts again at step 0.
        if (lMode == 8) {
            if (mlngGridType == 6020 || mlngGridType == 6080) setFieldText(QStringLiteral("BarCode"), orderCode(QStringLiteral("BarCode"), mLayout.Format));
            if (mlngGridType == 6080) setFieldText(QStringLiteral("GBCode"), orderCode(QStringLiteral("GBCode"), mLayout.Format));
            setFieldText(QStringLiteral("BookInDate"), nowText());
            GenNewCode();
            for (const char* name : {"AuthResult", "AuthStatus", "AuthMan", "NextAuthMan"}) setFieldText(QString::fromLatin1(name), {});
            setFieldText(QStringLiteral("AuthStepNo"), QStringLiteral("0"));
        }
        // Comes last, because the values just loaded from the record may have filled the password
        // fields with what the table holds.
        if (mAdoRs) LoadPwdFields(*mAdoRs);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindowName, QStringLiteral("SerialControls"), QStringLiteral("|"), e);
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

void dlgInputEx::LoadRecordState(Recordset& rs) {
    // A new record arrives with an empty recordset: its group lists are still loaded, but whatever
    // is read from a row is skipped.
    const bool hasRow = !rs.IsEOF() && !rs.IsBOF();
    for (const char* name : {"groupid", "oldgroupid", "newgroupid"}) LoadGroupList(Field(QString::fromLatin1(name)));
    if (Field(QStringLiteral("ObjName")) && hasRow && rs.HasField(QStringLiteral("ObjID"))) {
        mlngObjID = leadingNumber(rs.Value(QStringLiteral("ObjID")));
        if (mlngObjID > 0 && !mLayout.TableGroup.isEmpty()) {
            mOwnerRs = mdlJxc::OpenRsByID(mlngObjID, mLayout.TableGroup);
            if (mOwnerRs && !mOwnerRs->IsEOF())
                setFieldText(QStringLiteral("ObjName"), mOwnerRs->ValueOr(QStringLiteral("Name")).toString());
        }
    }
    // The form shows the name, while the id behind it travels in the field's tag, from which
    // SetSystemFields writes XMID back.
    if (rs.HasField(QStringLiteral("XMID")) && hasRow)
        if (ControlItem* f = Field(QStringLiteral("XMName"))) f->SetTag(leadingNumber(rs.Value(QStringLiteral("XMID"))));
    if (rs.HasField(QStringLiteral("ObjID")) && hasRow) {
        mlngObjID = leadingNumber(rs.Value(QStringLiteral("ObjID")));
        // When the layout names a main table, its row replaces the group row fetched above for
        // ObjName. GetRelPath later uses whichever is left in mOwnerRs.
        if (!mLayout.TableMain.isEmpty()) {
            mOwnerRs = mdlJxc::OpenRsByID(mlngObjID, mLayout.TableMain);
            if (mOwnerRs && !mOwnerRs->IsEOF() && mlngGridType >= 5101 && mlngGridType <= 5107)
                txtDetail->setPlainText(mdlJxc::GetTextFromRs(5101, *mOwnerRs, 0));
        }
        if ((mLayout.ShowSelObj == 1 || (mlngObjID > 0 && mLayout.GridTypeG > 0)) && mOwnerRs) {
            // The id of the shown object is kept in this property. With ShowSelObj set,
            // SetSystemFields takes the ObjID to store from here.
            txtDetail->setProperty("Tag", QString::number(mlngObjID));
            txtDetail->setPlainText(mdlJxc::GetTextFromRs(mLayout.GridTypeG, *mOwnerRs, 0));
        }
    }
    if (!hasRow) return;
    // A parent id from the caller stands: the row's GroupID fills mlngParentID only while that is
    // 0. Names are compared in lower case, so the spelling in the table does not matter.
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString name = rs.Field(i).Name.toLower();
        const QVariant v = rs.Value(i);
        if (name == QLatin1String("objid") && mlngObjID == 0 && leadingNumber(v) != 0) mlngObjID = leadingNumber(v);
        else if (name == QLatin1String("groupid") && mlngParentID == 0 && leadingNumber(v) != 0) mlngParentID = leadingNumber(v);
        else if (name == QLatin1String("billman")) mstrBillMan = v.toString();
        else if (name == QLatin1String("htsftype") && mlngGridType == 4002)
            if (ControlItem* f = Field(QStringLiteral("SFKName"))) f->SetTag(leadingNumber(v));
    }
    if (rs.HasField(QStringLiteral("ID"))) mlngID = leadingNumber(rs.Value(QStringLiteral("ID")));
    if (rs.HasField(QStringLiteral("CheckFlag"))) mlngCheckFlag = leadingNumber(rs.Value(QStringLiteral("CheckFlag")));
    if (mLayout.ShowExec == 1 && rs.HasField(QStringLiteral("FlagE"))) mlngFlagE = leadingNumber(rs.Value(QStringLiteral("FlagE")));
}

void dlgInputEx::LoadGroupList(ControlItem* item) {
    // A list is loaded once per control. IsLoadList is set at the end even after an error, so a
    // table that cannot be read is logged once and not on every load.
    if (!item || item->IsLoadList || mLayout.TableGroup.isEmpty()) return;
    QString table = mLayout.TableGroup;
    static const QStringList kScoped{"pub_cusgroup", "equip_group", "mem_group", "ht_group", "rs_empgroup", "sys_ugroup"};
    QString where;
    try {
        // The filter is made for the layout's group table, before the next step may put another
        // table in its place for rs_ddgl. The list holds lower-case names, hence toLower.
        if (kScoped.contains(table.toLower()) && mlngGridType != 6082)
            where = mdlSystem::GetGroupFilterSql(table, QStringLiteral("ID"), 0, mLayout.MsgID, 0);
        if (mLayout.TableName.compare(QLatin1String("rs_ddgl"), Qt::CaseInsensitive) == 0)
            table = gMergeDeptGroup == 1 ? QStringLiteral("sys_ugroup") : QStringLiteral("rs_empgroup");
        const QString sql = QStringLiteral("Select * From ") + Sql::Name(table) +
                            (where.isEmpty() ? QString() : QStringLiteral(" Where ") + where) +
                            QStringLiteral("  Order By ParentID,OrderNo");
        if (item->ControlType == CtrlKind::ComboBox && item->cmbBox) {
            QString regName = QStringLiteral("-");
            // Only pub_cjgroup is read from the database handed to the dialog; the other group
            // tables come from the global one even then.
            DbLink& source = mDbAdo && table.compare(QLatin1String("pub_cjgroup"), Qt::CaseInsensitive) == 0 ? *mDbAdo : *gDbAdo;
            mdlControl::LoadComboListBySql(item->cmbBox, source, sql, QStringLiteral("Name"), regName, false);
        } else if (item->ControlType == CtrlKind::ImageCombo && item->cmbTree) {
            item->cmbTree->Tag = table;
            mdlIndex::LoadIndexAllEx(*item->cmbTree, *gDbAdo, 1, 0, where);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindowName, QStringLiteral("LoadGroupList"), table, e);
    }
    item->IsLoadList = true;
}

void dlgInputEx::LoadPwdFields(Recordset& rs) {
    // Stored passwords are one-way hashes: the fields start empty, and an
    // empty field keeps the stored password when the record is saved.
    if (!rs.HasField(QStringLiteral("Pwd"))) return;
    setFieldText(QStringLiteral("Pwd"), {});
    setFieldText(QStringLiteral("PwdEx"), {});
}

bool dlgInputEx::PreLoadSerialControl() {
    // General defaults come first and those of the grid type after them, which may overwrite: 5101
    // empties the DepartMent set just below. An error is logged and the form opens with what was
    // set so far; false comes only from type 6085.
    try {
        setFieldText(QStringLiteral("BillMan"), gUserName);
        setFieldText(QStringLiteral("EmpMan"), gUserName);
        setFieldText(QStringLiteral("DepartMent"), gUserDept);
        if (Field(QStringLiteral("LJYZHours"))) {
            const QDate today = QDate::currentDate();
            // An empty answer, no figure for the current month, leaves the field as it is instead
            // of showing 0.
            if (const auto hours = mdlRpt::CalcEquipTJByMonth(QStringLiteral("ljyzhours"), mlngObjID, today.year(), today.month(), 0))
                setFieldText(QStringLiteral("LJYZHours"), Vb::NumberText(*hours));
        }
        if (mlngGridType == 6060) setFieldText(QStringLiteral("PeriodUnit"), QStringLiteral("小时"));
        if (ControlItem* group = Field(QStringLiteral("GroupID"))) {
            // Without a chosen object the group named like the user's department becomes the
            // default. When no such group is found the id stays 0.
            if (mlngObjID == 0 && !mLayout.TableGroup.isEmpty() && !gUserDept.isEmpty())
                mlngObjID = gDbAdo->Scalar(QStringLiteral("Select ID From ") + Sql::Name(mLayout.TableGroup) +
                                           QStringLiteral(" Where Name=") + Sql::Text(gUserDept)).toInt();
            if (group->ControlType == CtrlKind::ComboBox && group->cmbBox) {
                // The entry is found by the id in its item data, not by its text; without a match
                // the selection is not changed.
                for (int i = 0; i < group->cmbBox->count(); ++i)
                    if (FormCtrl::ItemData(*group->cmbBox, i) == mlngObjID) FormCtrl::SetListIndex(*group->cmbBox, i);
            } else if (group->ControlType == CtrlKind::ImageCombo) {
                group->SetSelect(mlngObjID);
            }
        }
        setFieldText(QStringLiteral("ObjID"), QString::number(mlngObjID));
        GenNewCode();
        switch (mlngGridType) {
        case 4077: setFieldText(QStringLiteral("JCState"), QStringLiteral("进行中")); break;
        case 4108:
            setFieldText(QStringLiteral("ZCIOType"), QStringLiteral("出库"));
            setFieldText(QStringLiteral("JCState"), QStringLiteral("进行中"));
            break;
        case 4162:
            if (!mAdoRs) throw std::runtime_error("no record handed");
            for (const char* name : {"CQPrice1", "CQPrice2", "BQPrice"})
                setFieldText(QString::fromLatin1(name), mAdoRs->Value(QString::fromLatin1(name)).toString());
            break;
        case 5008: case 6008:
            if (mRsParent && !mRsParent->IsEOF()) {
                // Each pair is a field of this form and the parent's column it is filled from: the
                // parent's UseDepartMent becomes OldDepartMent here.
                const std::pair<const char*, const char*> copies[] = {{"OldDepartMent", "UseDepartMent"}, {"OldEmpMan", "EmpMan"},
                                                                      {"OldBGMan", "BGMan"}, {"OldAddress", "Address"},
                                                                      {"OldTeam", "UseTeam"}};
                for (const auto& [field, column] : copies)
                    setFieldText(QString::fromLatin1(field), mRsParent->ValueOr(QString::fromLatin1(column)).toString());
            }
            break;
        case 5101: case 5106:
            if (ControlItem* group = Field(QStringLiteral("GroupID"))) {
                // With 0 the loop in SetSystemFields leaves ObjID and GroupID alone. The group is
                // preset by the department's name, and then by the combo box entry whose item data
                // is 0, if there is one.
                mlngObjID = 0;
                group->SetText(gUserDept);
                if (group->cmbBox)
                    for (int i = 0; i < group->cmbBox->count(); ++i)
                        if (FormCtrl::ItemData(*group->cmbBox, i) == 0) FormCtrl::SetListIndex(*group->cmbBox, i);
                setFieldText(QStringLiteral("UseDepartMent"), gUserDept);
                setFieldText(QStringLiteral("DepartMent"), {});
                setFieldText(QStringLiteral("BGMan"), {});
            }
            break;
        case 6085: {
            int step = 0;
            // The call returns the step's name and puts its number into step. No name means that
            // nothing is left to approve: mbUnloaded makes Form_Load give up before the dialog is
            // shown.
            const QString name = mdlSystem::GetNextFlowStep(mlngGridType, mlngObjID, mLayout.TableName, step);
            if (name.isEmpty()) {
                Ui::MsgBox(QStringLiteral("已经审核完毕，无需再审核！"), Ui::Buttons::Ok, Ui::Icon::Warning);
                mbUnloaded = true;
                return false;
            }
            setFieldText(QStringLiteral("FlowCurNo"), QString::number(step));
            setFieldText(QStringLiteral("FlowCurStep"), name);
            break;
        }
        case 6107: setFieldText(QStringLiteral("Amount"), QStringLiteral("1")); break;
        case 7002:
            if (mRsParent) {
                // Here the parent is the previous change: its new department becomes the old one
                // of this record. HeadShip, GWType and the group follow the same way.
                setFieldText(QStringLiteral("OldDepartMent"), mRsParent->Value(QStringLiteral("NewDepartMent")).toString());
                setFieldText(QStringLiteral("OldHeadShip"), mRsParent->Value(QStringLiteral("HeadShip")).toString());
                setFieldText(QStringLiteral("oldGWType"), mRsParent->Value(QStringLiteral("GWType")).toString());
                if (ControlItem* f = Field(QStringLiteral("OldGroupID")))
                    f->SetSelect(leadingNumber(mRsParent->Value(QStringLiteral("GroupID"))));
            }
            break;
        default: break;
        }
        setFieldText(QStringLiteral("AuthMan"), gUserName);
        setFieldText(QStringLiteral("AuthDate"), nowText());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindowName, QStringLiteral("PreLoadSerialControl"), {}, e);
    }
    return true;
}

// ---------------------------------------------------------------- codes

mdlSystem::OrderCodeRequest dlgInputEx::codeRequest(const QString& column, const QString& pattern) const {
    // The proposal on screen and the claim at saving both build their request here, so prefix,
    // group and pattern are the same for the two.
    mdlSystem::OrderCodeRequest r;
    r.Column = column;
    r.Table = mLayout.TableName;
    r.GroupTable = mLayout.TableGroup;
    r.GroupId = mlngParentID;
    r.Prefix = mLayout.PreCode;
    r.Pattern = pattern;
    return r;
}

QString dlgInputEx::orderCode(const QString& column, const QString& pattern) const {
    mdlSystem::OrderCodeRequest r = codeRequest(column, pattern);
    return mdlSystem::GetOrderCode(db(), r);
}

QString dlgInputEx::GenNewCode() {
    // This only proposes and reserves nothing; claimCodes settles the number during the save. The
    // proposed texts are remembered so that the save can tell an untouched proposal from a typed
    // code. The result is the BillCode, empty when none was made.
    QString billCode;
    const auto propose = [this](const QString& column, const QString& pattern) {
        const QString code = orderCode(column, pattern);
        setFieldText(column, code);
        mProposedCodes.insert(column, code);
        return code;
    };
    if (mLayout.AutoCode) {
        if (Field(QStringLiteral("Code")) && mlngGridType != 6020) propose(QStringLiteral("Code"), mLayout.Format);
        if (Field(QStringLiteral("BillCode"))) billCode = propose(QStringLiteral("BillCode"), mLayout.Format);
    }
    if (Field(QStringLiteral("BarCode"))) {
        // A layout format that reads as a number also serves the bar code; one with letters, such
        // as "AB-000", does not, and the eight-digit pattern takes its place.
        const bool numeric = Vb::ToDouble(mLayout.Format).has_value();
        propose(QStringLiteral("BarCode"), numeric ? mLayout.Format : QStringLiteral("00000000"));
    }
    return billCode;
}

// Another save may have taken a proposed code meanwhile: inside the save's
// transaction, under the table's numbering lock, it is kept when still free
// and otherwise replaced by the next free one.
bool dlgInputEx::claimCodes(QString* why) {
    if (!isAddMode(mlngOperType) || mbSaved || !mLayout.AutoCode) return true;
    for (const QString column : {QStringLiteral("Code"), QStringLiteral("BillCode")}) {
        ControlItem* f = Field(column);
        // Only an untouched proposal is claimed; a changed text is the user's own. The odd default
        // matters for a column that was never proposed: with an empty one, an empty field would
        // pass as an untouched proposal.
        if (!f || f->Text() != mProposedCodes.value(column, QStringLiteral("\x01"))) continue;
        mdlSystem::OrderCodeRequest r = codeRequest(column, mLayout.Format);
        bool ok = false;
        const QString code = mdlSystem::ClaimOrderCode(db(), f->Text(), r, &ok);
        if (!ok) {
            if (why) *why = QStringLiteral("编号无法取得：") + db().LastErrorText();
            return false;
        }
        // If 0007 was proposed and is taken meanwhile, the claim may bring 0008. Field and
        // remembered proposal change together, so that a save failing later still finds the code
        // untouched on the next try.
        if (code != f->Text()) {
            f->SetText(code);
            mProposedCodes.insert(column, code);
        }
    }
    return true;
}

// A code typed by hand that another record has is asked about, never replaced.
bool dlgInputEx::refusesTypedCode() {
    // True means that the save stops. Any answer but yes to the question counts as a refusal,
    // closing the box included.
    if (!isAddMode(mlngOperType) || mlngCheckCode != 1) return false;
    ControlItem* f = Field(QStringLiteral("Code"));
    if (!f || f->Text().isEmpty()) return false;
    // An untouched proposal is not asked about, since claimCodes replaces it by itself when it is
    // taken.
    if (mLayout.AutoCode && f->Text() == mProposedCodes.value(QStringLiteral("Code"))) return false;
    if (!mdlSystem::IsExistRs(mLayout.TableName, f->Text(), QStringLiteral("Code"))) return false;
    return Ui::MsgBox(QStringLiteral("编码[") + f->Text() + QStringLiteral("]已存在，是否继续增加？"), Ui::Buttons::YesNo,
                      Ui::Icon::Question) != Ui::Answer::Yes;
}

// ---------------------------------------------------------------- saving

// The text boxes of number and date columns hold what their columns take:
// a text is never stored as 0 or as no date.
bool dlgInputEx::valuesFitColumns() {
    if (!mAdoRs) return true;
    // Ends at the first text that does not fit and puts the focus there. Controls other than text
    // boxes, fields without a column in the record and empty texts are passed over.
    for (ControlItem* field : mCtrlItems->Fields()) {
        const int column = mAdoRs->FieldIndex(field->FieldName);
        if (column < 0 || field->ControlType != CtrlKind::TextBox) continue;
        const QString text = field->Text().trimmed();
        if (text.isEmpty()) continue;
        const int type = mAdoRs->Field(column).Type;
        QString refusal;
        // A number column refuses "abc". A date column takes a date or the form's own text for no
        // date, kEmptyDate, and refuses the rest.
        if (isNumericColumn(type) && !Vb::ToDouble(text)) refusal = QStringLiteral("必须是数字！");
        else if (mdlDoc::IsDateFieldType(type) && text != mdlControl::kEmptyDate && !FormCtrl::IsDateText(text))
            refusal = QStringLiteral("不是日期：") + text;
        if (refusal.isEmpty()) continue;
        Ui::MsgBox(mdlControl::FieldTitle(field->Caption) + refusal, Ui::Buttons::Ok, Ui::Icon::Warning);
        field->SetFocus();
        return false;
    }
    return true;
}

void dlgInputEx::SetSystemFields(Recordset& rs, const QVariant& storedPwd) {
    const auto has = [this](const char* name) { return Field(QString::fromLatin1(name)) != nullptr; };
    const auto text = [this](const char* name) { return Field(QString::fromLatin1(name))->Text(); };
    // The form's values are in the row by now, so this sees what the user entered, and the rules
    // that ask it fill gaps only.
    const auto empty = [&rs](const QString& column) {
        const QVariant v = rs.Value(column);
        return v.isNull() || v.toString().isEmpty();
    };
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString column = rs.Field(i).Name;
        const QString lower = column.toLower();
        try {
            // Each column takes the first rule that fits. Only positive ids are written here, as 0
            // and the negative values of mlngObjID are signals.
            if (lower == QLatin1String("objid") && mlngObjID > 0) rs.SetValue(column, mlngObjID);
            else if (lower == QLatin1String("groupid") && !has("GroupID") && mlngObjID > 0) rs.SetValue(column, mlngObjID);
            else if (lower == QLatin1String("xmid") && has("XMName")) rs.SetValue(column, Field(QStringLiteral("XMName"))->Tag());
            else if (lower == QLatin1String("htsftype") && mlngGridType == 4002 && !has("HTSFType") && has("SFKName"))
                rs.SetValue(column, Field(QStringLiteral("SFKName"))->Tag());
            else if (mdlDoc::IsDateFieldType(rs.Field(i).Type) && !Field(column) && empty(column)) {
                static const QStringList kStamped{"billdate", "lrdate", "bookindate", "jddate"};
                // Of the empty date columns without a field, the four listed get the current time.
                // The others get a null of the date type, not an empty text.
                rs.SetValue(column, kStamped.contains(lower) ? QVariant(QDateTime::currentDateTime())
                                                             : QVariant(QMetaType::fromType<QDateTime>()));
            }
        } catch (const std::exception&) {
            // A value the column cannot take is passed over.
        }
    }
    const auto column = [&rs](const char* name) { return rs.HasField(QString::fromLatin1(name)); };
    // What the user typed goes first, even when it is empty; the initials are made from Name only
    // on a form without this field.
    if (column("SName"))
        rs.SetValue(QStringLiteral("SName"), has("SName") ? text("SName")
                                                          : mdlString::GetPinyinInitials(rs.ValueOr(QStringLiteral("Name")).toString()));
    if (column("Pwd") && has("Pwd")) {
        // The stored form is a one-way hash; an empty field keeps the stored one.
        const QString typed = text("Pwd");
        rs.SetValue(QStringLiteral("Pwd"), typed.isEmpty() ? storedPwd : QVariant(PasswordHash::Make(typed)));
    }
    if (column("AuthStatus") && empty(QStringLiteral("AuthStatus")))
        rs.SetValue(QStringLiteral("AuthStatus"), has("AuthStatus") ? text("AuthStatus") : kNotSubmitted);
    // An edit keeps the row's own parent; the id from SetPID counts for the other modes, and 0
    // means that none was given.
    if (column("ParentID") && mlngPID != 0 && mlngOperType != 3) rs.SetValue(QStringLiteral("ParentID"), mlngPID);
    if (column("RelID") && mlngRelID != 0) rs.SetValue(QStringLiteral("RelID"), mlngRelID);
    // The maker is filled in only while the column is empty and the form has no field for it, so a
    // later edit by someone else does not change whose record it is.
    if (column("BillMan") && empty(QStringLiteral("BillMan")) && !has("BillMan")) rs.SetValue(QStringLiteral("BillMan"), gUserName);
    if (column("BillCode") && empty(QStringLiteral("BillCode")) && !has("BillCode"))
        rs.SetValue(QStringLiteral("BillCode"), orderCode(QStringLiteral("BillCode"), mLayout.Format));
    if ((column("IsMain") && mlngGridType == 5106) || mlngGridType == 5101 || mlngGridType == 5301)
        if (column("AmountDJ") && column("Amount")) rs.SetValue(QStringLiteral("AmountDJ"), rs.Value(QStringLiteral("Amount")).toString());
    if (column("IsMain") && mlngGridType == 5106) rs.SetValue(QStringLiteral("IsMain"), 1);
    if (mlngGridType == 5115) {
        if (column("AuthMan")) rs.SetValue(QStringLiteral("AuthMan"), gUserName);
        if (column("AuthTime")) rs.SetValue(QStringLiteral("AuthTime"), QDateTime::currentDateTime());
    }
    // Runs after the loop and so overrides the ObjID set there: the object chosen in this dialog
    // decides.
    if (mLayout.ShowSelObj == 1 && column("ObjID")) rs.SetValue(QStringLiteral("ObjID"), leadingNumber(txtDetail->property("Tag")));
}

// The store direction, inside the save's transaction: a fresh row (or the
// record's row, which must still exist), the fields, the system columns,
// and for a new row its id, drawn under the numbering lock.
bool dlgInputEx::storeRow(QString* why) {
    // After its first save an adding dialog works on its own row: further saves edit that row
    // instead of inserting a second one.
    const int mode = mbSaved ? 3 : mlngOperType;
    const QString table = Sql::Name(mLayout.TableName);
    // For a new row the query asks for ID -1 to get the table's columns without data, which relies
    // on no row having that id.
    const RecordsetPtr rs = db().OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where ID=") +
                                               (isAddMode(mode) ? QStringLiteral(" -1") : Sql::Num(mlngID)));
    if (!rs) {
        if (why) *why = db().LastErrorText();
        return false;
    }
    if (!isAddMode(mode)) {
        if (rs->IsEOF()) {
            if (why) *why = QStringLiteral("记录已被删除");
            return false;
        }
        rs->MoveFirst();
        mlngID = leadingNumber(rs->Value(QStringLiteral("ID")));
    } else {
        rs->AddNew();
    }
    // Read before the fields are written: afterwards the row's Pwd may hold the text of the form,
    // and an emptied field could no longer keep the old password.
    const QVariant storedPwd = isAddMode(mode) ? QVariant(QString()) : rs->ValueOr(QStringLiteral("Pwd"));
    QStringList overtaken, captions;
    // A new row has no other writer to collide with, so the form is written as a whole. An
    // existing row goes through writeFields, whose list of overtaken columns is tested next.
    if (!(isAddMode(mode) ? mdlControl::SerialAdoRs(mCtrlItems.get(), rs.get(), false)
                          : writeFields(*rs, &overtaken, &captions))) {
        if (why) *why = QStringLiteral("字段无法写入");
        return false;
    }
    // confirmOverwrites put its question before the transaction began. A column that was not
    // agreed to there makes the save fail, and the rollback undoes the rest.
    for (const QString& column : overtaken)
        if (!mOverwrites.contains(column)) {
            // Changed again since the user agreed: nothing is stored unasked.
            if (why) *why = QStringLiteral("记录已被其他用户修改：") + captions.join(QStringLiteral("、"));
            return false;
        }
    SetSystemFields(*rs, storedPwd);
    if (!mstrFileName.isEmpty() && gFileSaveToDB == 1 && rs->HasField(QStringLiteral("ContB"))) {
        QFile file(mstrFileName);
        // An unreadable file fails the whole save, so no row is stored that lacks the content it
        // should carry.
        if (!file.open(QIODevice::ReadOnly)) {
            if (why) *why = QStringLiteral("无法读取文件：") + mstrFileName;
            return false;
        }
        rs->SetValue(QStringLiteral("ContB"), file.readAll());
    }
    // The row names the folder its file went to, whether added or edited.
    if (rs->HasField(QStringLiteral("RelPath")) && Field(QStringLiteral("FilePath")) && (mPlacedRelPath || isAddMode(mode)))
        rs->SetValue(QStringLiteral("RelPath"), mPlacedRelPath.value_or(GetRelPath()));
    if (isAddMode(mode)) {
        bool drawn = false;
        // Each round draws an id and counts the rows that have it already; one in use leads to
        // another draw. A failed draw ends the loop at once, since another try would meet the same
        // database error.
        for (int attempt = 0; attempt < kIdAttempts && !drawn; ++attempt) {
            bool ok = false;
            mlngID = mdlIndex::GetNewID(db(), table, {}, &ok);
            if (!ok) break;
            drawn = db().Scalar(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where ID=") +
                                Sql::Num(mlngID)).toInt() == 0;
        }
        if (!drawn) {
            if (why) *why = QStringLiteral("无法取得新的ID：") + db().LastErrorText();
            return false;
        }
        rs->SetValue(QStringLiteral("ID"), mlngID);
    }
    if (!rs->Update()) {
        if (why) *why = rs->LastError();
        return false;
    }
    // Runs after the row is written and in the same transaction, so a record that needs approval
    // is not stored when its entry in the approval list fails.
    if (mLayout.NeedAuth > 0 && !mdlDoc::AddEditAuthList(db(), mlngGridType, mLayout.Caption, mLayout.TableName, *rs, why))
        return false;
    // Replaced only at the end, so a store that failed on the way leaves mAdoRs on the record the
    // dialog had before.
    mAdoRs = rs;
    return true;
}

bool dlgInputEx::storeInTransaction(QString* why) {
    // Cleared for each attempt, as SaveData reads it afterwards to choose the message. From here
    // on the first step that fails skips the remaining ones, so its reason is the one reported,
    // and an exception ends in the same rollback.
    mbAuthRefused = false;
    if (!db().BeginTrans()) {
        *why = db().LastErrorText();
        return false;
    }
    bool stored = false;
    try {
        // The lock comes first because the claimed code and the new id both rely on no other save
        // numbering this table meanwhile. The comma expression stores the reason and yields false.
        stored = mdlSystem::LockNumbering(db(), mLayout.TableName) || (*why = db().LastErrorText(), false);
        stored = stored && claimCodes(why) && SerialControls(false, mlngOperType, why) && SaveProp(why);
        const QString upper = mLayout.TableName.toUpper();
        const bool layoutWithoutRecord = mlngGridType == 4077 || mlngGridType == 4106;
        stored = stored && mdlControl::UpdateAfterSave(*mCtrlItems, mLayout.TableName, mlngObjID,
                                                       layoutWithoutRecord ? 0 : mlngID, nullptr, why);
        static const QStringList kFormulaTables{"HTB", "HT_GCB", "HT_SKB", "HT_FKMX", "PUB_CUSTOMER"};
        // The recalculation is handed the id and not the values, so the row has to be written by
        // then; its failure undoes the save like any other.
        if (stored && kFormulaTables.contains(upper))
            stored = mdlControl::CalcGridFuncByID(mLayout.TableName, mlngID, mlngGridType, {}, 0, why);
        else if (stored && upper == QLatin1String("CRM_STOCK"))
            stored = mdlControl::CalcGridFuncByID(mLayout.TableName, mlngID, mlngGridType, mLayout.TableGroup, mlngObjID, why);
        // Left out, and counted as done, when the record lies in a database other than the global
        // one.
        stored = stored && (&db() != gDbAdo.get() || CalcProp(*grdPage, *mCtrlItems, why));
        // The caller's step and then the approval step come last: they meet the finished row, and
        // a refusal by either still takes everything back.
        stored = stored && (!mSaveStep || mSaveStep(*mAdoRs, why));
        stored = stored && (!mAuthStep || mAuthStep(why));
    } catch (const std::exception& e) {
        stored = false;
        *why = QString::fromUtf8(e.what());
    }
    if (!stored) {
        db().RollbackTrans();
        return false;
    }
    if (!db().CommitTrans()) {
        *why = db().LastErrorText();
        return false;
    }
    return true;
}

bool dlgInputEx::SaveData(bool bHide) {
    if (mlngGridType == 5101) {
        // A flow choice has nothing to store: the record is refused, not stored half.
        Ui::MsgBox(QStringLiteral("注意：流程选择不能保存！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    // isVisibleTo asks whether the label would show along with the dialog, so the answer holds
    // even when the dialog is not on screen. The label shows for grid types in the check list
    // alone, hence the check flag counts only there.
    if (lblFlag->isVisibleTo(this) && mlngCheckFlag == 1) {
        Ui::MsgBox(QStringLiteral("单据记录已审核，不能再修改！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    // A true answer means that the right is missing, and the save ends here. Without a command
    // number no right is asked.
    if (mLayout.MsgID > 0 && mdlSystem::CheckOperPerm(mLayout.MsgID, mdlDoc::PermissionOperation(mlngOperType))) return false;
    // A dialog opened for viewing has nothing to store: it reports success and leaves mRet as it
    // is.
    if (mlngObjID == -3) return true;
    if (!mdlControl::IsValidData(*mCtrlItems) || !strictFieldsKept()) return false;
    if (!CheckProjectRights()) return false;
    // Once stored, a further OK stores again only what was edited since.
    if (!mbSaved || mbChanged) {
        if (mLayout.TableName.isEmpty()) {
            Ui::MsgBox(QStringLiteral("没有可保存的记录表！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        ControlItem* pwd = Field(QStringLiteral("Pwd"));
        ControlItem* again = Field(QStringLiteral("PwdEx"));
        if (pwd && again && pwd->Text() != again->Text()) {
            Ui::MsgBox(QStringLiteral("两次密码输入不一致！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        if (ControlItem* group = Field(QStringLiteral("GroupID"))) {
            // Both kinds of list count: an index below 0 means that no entry is selected, whatever
            // text the control may show.
            const bool none = (group->ControlType == CtrlKind::ComboBox && group->cmbBox && group->cmbBox->currentIndex() < 0) ||
                              (group->ControlType == CtrlKind::ImageCombo && group->cmbTree &&
                               group->cmbTree->SelectedIndex() < 0);
            if (none) {
                Ui::MsgBox(QStringLiteral("请选定分组！"), Ui::Buttons::Ok, Ui::Icon::Warning);
                group->SetFocus();
                return false;
            }
        }
        // From here to the scrap question the checks that may need an answer run before the
        // transaction opens, so the numbering lock is not held while the user decides.
        if (!CheckTableRules()) return false;
        if (!valuesFitColumns()) return false;
        if (!mbSaved && refusesTypedCode()) return false;
        if (!confirmOverwrites()) return false;
        askScrapRemoval();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString why;
        const bool adding = isAddMode(mlngOperType) && !mbSaved;
        const bool stored = storeInTransaction(&why);
        // Taken back before any message appears. Qt stacks override cursors, so each one set needs
        // its own restore.
        QApplication::restoreOverrideCursor();
        if (!stored) {
            // The dialog and its input stay: nothing was stored. A refused
            // approval action says why itself (or has said so already).
            if (!mbAuthRefused) Ui::MsgBox(QStringLiteral("保存失败：") + why, Ui::Buttons::Ok, Ui::Icon::Warning);
            else if (!why.isEmpty()) Ui::MsgBox(why, Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        // A movement record's type decides whether its lines count as receipts or issues.
        if (&db() == gDbAdo.get() && mLayout.TableName.compare(QLatin1String("Equip_IOM"), Qt::CaseInsensitive) == 0)
            mdlDoc::CalcEquipOfMovement(mlngID);
        // Only the first store of a new record is reported with the adding mode; a later one is
        // reported as an edit (3), since the row exists by then.
        if (!mbFromTree) UpdateCallerGridRow(adding ? mlngOperType : 3, mGridSrc);
        IssueRepairParts();
    }
    mRet = 1;
    mbSaved = true;
    rememberLoaded();
    const bool continuing = chkAddType->isChecked() && mlngOperType != 3;
    if (continuing) {
        // Adding goes on in the same dialog: with the flag cleared the next OK inserts another
        // row. The other fields keep their contents, so similar records need only their
        // differences typed.
        mbSaved = false;
        GenNewCode();
    } else if (bHide) {
        accept();
    }
    // Cleared after new codes have been proposed, so that filling them in does not leave the form
    // marked as changed by the user.
    mbChanged = false;
    return true;
}

void dlgInputEx::RefreshGridRow(int lRow) {
    if (!mGridSrc) return;
    // 0 stands for the grid's current row. A row among the headings or past the end is ignored.
    const int row = lRow == 0 ? mGridSrc->Row() : lRow;
    if (row < mGridSrc->FixedRows() || row >= mGridSrc->Rows()) return;
    try {
        const QString table = Sql::Name(mLayout.TableName), group = Sql::Name(mLayout.TableGroup);
        RecordsetPtr rs;
        const auto join = [&](const char* alias, const char* link) {
            // join("Obj", "ObjID") selects the group's code and name as ObjCode and ObjName,
            // joined on M.ObjID, next to all columns of the record. The arg call with several
            // values fills the markers in one pass, so a name containing a percent sign is not
            // expanded again.
            return QStringLiteral("Select G.Code As %1Code,G.Name As %1Name, M.* From %2 As M Left Join %3 As G On G.ID=M.%4 Where M.ID=")
                       .arg(QString::fromLatin1(alias), table, group, QString::fromLatin1(link)) +
                   Sql::Num(mlngID);
        };
        const QString link = mLayout.TGField.toLower();
        // The first source that fits is taken: the layout's view, then a join along its link
        // field, else the bare table. Only the first two can bring columns that the table itself
        // lacks.
        if (!mLayout.TableView.isEmpty()) rs = mdlJxc::OpenRsByID(mlngID, mLayout.TableView);
        else if (!group.isEmpty() && link == QLatin1String("objid")) rs = db().OpenRecordset(join("Obj", "ObjID"));
        else if (!group.isEmpty() && link == QLatin1String("groupid")) rs = db().OpenRecordset(join("Group", "GroupID"));
        else if (!group.isEmpty() && link == QLatin1String("permid")) rs = db().OpenRecordset(join("Group", "PermID"));
        else rs = db().OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where ID=") + Sql::Num(mlngID));
        if (!rs || rs->IsEOF()) return;
        mAdoRs = rs;
        mdlGridEx::RefreshGridRowByRs(mGridSrc, *mAdoRs, row);
    } catch (const std::exception& e) {
        // Logged and not passed on: a grid row that cannot be redrawn does not reach the caller as
        // an exception.
        mdlFile::WriteErrLog(kWindowName, QStringLiteral("SaveData"), {}, e);
    }
}

void dlgInputEx::cmdAddLike_Click() {
    // Makes the open record the model for a new one: the mode becomes 2, fresh codes are proposed
    // and the other fields keep their values. While mbSaved is false, the next save inserts a row.
    mlngOperType = 2;
    setWindowTitle(mLayout.Caption + QStringLiteral("_增加类似"));
    GenNewCode();
    if (cmdAddLike->isVisible()) cmdOK->setEnabled(true);
}
