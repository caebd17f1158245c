/*
 * Runs the import window, where the user picks a source, sets options and maps source columns to
 * target fields. Init, InitEx and InitTree each clear the previous task with startSetup, store the
 * new one and end in finishSetup, which builds the field list, the groups and the visible options.
 * The signal handlers from connectControls copy the options and the chosen group into member
 * variables. Register ties the window to the navigation and reuses an open one, so state from one
 * task must not leak into the next. Options are kept in the registry settings between windows.
 */
#include "dataimport/dlgImpData.h"

#include "accounts/AccountHooks.h"
#include "core/DbGlobals.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "dataimport/SourceGrid.h"
#include "forms/ComboLoaders.h"
#include "grid/GridCells.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "shell/WindowRequest.h"
#include "users/DataScope.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Serves as object name, opener name and prefix of the settings keys, such as
// "dlgImpDatachkCheck"; changing it loses the stored options.
const QString kWindow = QStringLiteral("dlgImpData");
const QString kTitle = QStringLiteral("导入记录");
const QString kDbTypeKey = QStringLiteral("ImportDataDbType");
const QString kRangeKey = QStringLiteral("ImportDataRang");

// The group tables whose groups are limited by the user's group rights.
bool isRightsGroupTable(const QString& table) {
    // Lowered so that the table name matches in whatever case the caller writes it.
    const QString t = table.toLower();
    return t == QLatin1String("pub_cusgroup") || t == QLatin1String("equip_group") || t == QLatin1String("mem_group") ||
           t == QLatin1String("ht_group");
}

}  // namespace

// The order matters: the signals are connected before the settings are read, so that a restored
// tick reaches its mlchk variable through toggled. Import starts disabled.
dlgImpData::dlgImpData(QWidget* parent) : QDialog(parent) {
    setObjectName(kWindow);
    setWindowTitle(kTitle);
    setModal(false);
    buildControls();
    connectControls();
    readSettings();
    setImportEnabled(false);
    resize(860, 560);
}

dlgImpData::~dlgImpData() = default;

void dlgImpData::buildControls() {
    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    const std::pair<const char*, const char*> buttons[] = {{"Import", "导入"}, {"Cancel", "取消"}, {"Exit", "退出"}};
    for (const auto& [key, caption] : buttons) {
        QAction* a = tbrTop->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(key));
        // key points to a string literal, so it stays valid after the local buttons array is gone.
        connect(a, &QAction::triggered, this, [this, key] { tbrTop_ButtonClick(QString::fromLatin1(key)); });
        if (QLatin1String(key) == QLatin1String("Import")) actImport = a;
    }

    auto* kinds = new QGroupBox(QStringLiteral("导入类型："), this);
    auto* kindsRow = new QHBoxLayout(kinds);
    const char* kindCaptions[] = {"&1.电子表格(*.xls)", "&2.数据库文件", "&3.CSV 文件(.csv)"};
    for (int i = 0; i < 3; ++i) {
        optDbType[i] = new QRadioButton(QString::fromUtf8(kindCaptions[i]), kinds);
        optDbType[i]->setObjectName(QStringLiteral("optDbType%1").arg(i));
        kindsRow->addWidget(optDbType[i]);
    }
    // The defaults here and for the range stand when readSettings finds no usable stored value.
    optDbType[0]->setChecked(true);
    auto* range = new QGroupBox(QStringLiteral("范围："), this);
    auto* rangeRow = new QHBoxLayout(range);
    const char* rangeCaptions[] = {"全部行", "选定行"};
    for (int i = 0; i < 2; ++i) {
        optRang[i] = new QRadioButton(QString::fromUtf8(rangeCaptions[i]), range);
        optRang[i]->setObjectName(QStringLiteral("optRang%1").arg(i));
        rangeRow->addWidget(optRang[i]);
    }
    optRang[0]->setChecked(true);

    txtFile = new QLineEdit(this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setReadOnly(true);
    cmdBrow = new QPushButton(QStringLiteral("..."), this);
    cmdBrow->setObjectName(QStringLiteral("cmdBrow"));
    cmbSheet = new QComboBox(this);
    cmbSheet->setObjectName(QStringLiteral("cmbSheet"));
    cmbSheet->setMinimumWidth(140);
    spnHeading = new QSpinBox(this);
    spnHeading->setObjectName(QStringLiteral("spnHeading"));
    // Only row 1 can be chosen at first. Rows are counted from 1 here.
    spnHeading->setRange(1, 1);
    spnHeading->setToolTip(QStringLiteral("文件中列名所在的行，数据从它的下一行开始"));
    cmdBrowEx = new QPushButton(QStringLiteral("重新载入"), this);
    cmdBrowEx->setObjectName(QStringLiteral("cmdBrowEx"));
    cmbGroup = new QComboBox(this);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    cmbGroup->setMinimumWidth(140);

    // Holds the addresses of the member pointers, so that one loop can create the boxes and assign
    // them.
    const std::pair<QCheckBox**, const char*> checks[] = {
        {&chkCheck, "编码相同时弹出提示"},        {&chkCheckName, "名称相同时弹出提示"},
        {&chkCodeAuto, "导入商品资料以编码自动加载"}, {&chkDftDate, "日期为空时默认为当前日期"},
        {&chkImpCol, "编码相同时合并导入内容"},     {&chkImpRowPos, "导入内容插入到选定行之后"},
        {&chkAutoGroup, "自动匹配分组"}};
    // Must keep the order of checks, as the index pairs them. These names are also the ends of the
    // settings keys.
    const char* names[] = {"chkCheck", "chkCheckName", "chkCodeAuto", "chkDftDate", "chkImpCol", "chkImpRowPos",
                           "chkAutoGroup"};
    for (size_t i = 0; i < std::size(checks); ++i) {
        *checks[i].first = new QCheckBox(QString::fromUtf8(checks[i].second), this);
        (*checks[i].first)->setObjectName(QString::fromLatin1(names[i]));
    }
    // Hidden, but still connected, restored and saved like the others.
    chkCheckName->hide();

    grdTbl = new Flex::FlexGrid(this);
    grdTbl->setObjectName(QStringLiteral("grdTbl"));
    grdTbl->SetSelectionMode(Flex::SelListBox);
    grdTbl->SetEditable(Flex::EditKeyboardMouse);
    DataImport::ClearSource(*grdTbl);

    auto* top = new QHBoxLayout;
    top->addWidget(kinds, 1);
    top->addWidget(range);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("从文件导入："), this));
    file->addWidget(txtFile, 1);
    file->addWidget(cmdBrow);
    file->addWidget(new QLabel(QStringLiteral("工作表："), this));
    file->addWidget(cmbSheet);
    file->addWidget(new QLabel(QStringLiteral("列名行："), this));
    file->addWidget(spnHeading);
    file->addWidget(cmdBrowEx);
    auto* options = new QHBoxLayout;
    options->addWidget(cmbGroup);
    for (QCheckBox* box : {chkCheck, chkCheckName, chkCodeAuto, chkDftDate, chkImpCol, chkImpRowPos, chkAutoGroup})
        options->addWidget(box);
    options->addStretch();
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 0, 4, 4);
    main->addWidget(tbrTop);
    main->addLayout(top);
    main->addLayout(file);
    main->addLayout(options);
    main->addWidget(grdTbl, 1);
}

void dlgImpData::connectControls() {
    connect(cmdBrow, &QPushButton::clicked, this, &dlgImpData::cmdBrow_Click);
    connect(cmdBrowEx, &QPushButton::clicked, this, &dlgImpData::cmdBrowEx_Click);
    // activated comes from the user's choice only, so filling the list in code does not load a
    // sheet. The wait cursor and the progress display last until the handler returns.
    connect(cmbSheet, &QComboBox::activated, this, [this](int) {
        GridCells::WaitCursor wait;
        Ui::ProgressScope progress(QStringLiteral("开始加载数据"));
        cmbSheet_Click();
    });
    // The box counts from 1 and showRows from 0: heading row 3 calls showRows(2). Nothing happens
    // while no rows are loaded.
    connect(spnHeading, &QSpinBox::valueChanged, this, [this](int row) {
        if (!mRows.empty()) showRows(row - 1);
    });
    connect(cmbGroup, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1 means no selection and leaves the former group in place.
        if (i >= 0) mlngGroupID = cmbGroup->itemData(i).toInt();
    });
    const std::pair<QCheckBox*, int*> vars[] = {{chkCheck, &mlchkCheck},     {chkCheckName, &mlchkCheckName},
                                                {chkCodeAuto, &mlchkCodeAuto}, {chkDftDate, &mlchkDftDate},
                                                {chkImpCol, &mlchkImpCol},     {chkImpRowPos, &mlchkImpRowPos},
                                                {chkAutoGroup, &mlchkAutoGroup}};
    // var is copied into the handler and points to a member of this window, which is also the
    // connection's context, so it cannot outlive its target.
    for (const auto& [box, var] : vars)
        connect(box, &QCheckBox::toggled, this, [var](bool on) { *var = on ? 1 : 0; });
    connect(chkAutoGroup, &QCheckBox::toggled, cmbGroup, [this](bool on) { cmbGroup->setEnabled(!on); });

    // The mapping row picks from the target fields; the other rows are plain text.
    connect(grdTbl, &Flex::FlexGrid::BeforeEdit, this, [this](int row, int, bool&) {
        grdTbl->SetComboList(row == DataImport::kMappingRow ? mstrComboList : QString());
    });
    // An edit in the mapping row assigns the column to the chosen field through mdicDisp; edits in
    // other rows change no mapping.
    connect(grdTbl, &Flex::FlexGrid::ValidateEdit, this, [this](int row, int col, QString& text, const QString&, bool&) {
        if (row == DataImport::kMappingRow) DataImport::MapColumn(*grdTbl, col, text, mdicDisp);
    });
    connect(grdTbl, &Flex::FlexGrid::ComboCloseUp, this, [](int, int, bool& finish) { finish = true; });
}

void dlgImpData::readSettings() {
    // A missing key counts as 0, which means the first choice or an unticked box.
    const auto stored = [](const QString& key) { return mdlReg::GetRegSetting(key, 0).toString().toInt(); };
    const int kind = stored(kDbTypeKey);
    // The stored number is used as an index, so one outside 0 to 2 is ignored and the default
    // stays.
    if (kind >= 0 && kind < 3) optDbType[kind]->setChecked(true);
    const int range = stored(kRangeKey);
    if (range >= 0 && range < 2) optRang[range]->setChecked(true);
    // A box is remembered only if it stands both here and in saveSettings; chkImpCol stands in
    // neither and is not carried over to a new window.
    for (QCheckBox* box : {chkImpRowPos, chkCheck, chkCheckName, chkCodeAuto, chkDftDate, chkAutoGroup})
        box->setChecked(stored(kWindow + box->objectName()) == 1);
}

// Runs from closeEvent. Cancel only hides the window, so it stores nothing.
void dlgImpData::saveSettings() {
    mdlReg::SaveRegSetting(kRangeKey, optRang[0]->isChecked() ? 0 : 1);
    for (QCheckBox* box : {chkCheck, chkCheckName, chkCodeAuto, chkDftDate, chkAutoGroup, chkImpRowPos})
        mdlReg::SaveRegSetting(kWindow + box->objectName(), box->isChecked() ? 1 : 0);
    for (int i = 0; i < 3; ++i)
        if (optDbType[i]->isChecked()) mdlReg::SaveRegSetting(kDbTypeKey, i);
}

// ---- set-up

void dlgImpData::startSetup() {
    // The window is reused, so each set-up starts from blank values; otherwise a table or object
    // ID of an earlier InitEx would still be there after Init. A new task field needs its reset
    // here.
    mlImpType = 0;
    mlTreeMode = 0;
    mlngGridType = 0;
    mstrTable.clear();
    mstrTableGroup.clear();
    mstrCaption.clear();
    mstrField.clear();
    mstrTableEx.clear();
    mlngParentID = mlngGroupID = mlngObjID = 0;
    mgrdTarget = nullptr;
}

// Takes the import type from the caller and offers an empty choice in the mapping list. A type of
// 1 switches to the line options and loads no groups, even when a group table is given.
void dlgImpData::Init(QWidget* frmP, int lngParentID, int lngGridType, const QString& strTableGroup,
                      const QString& strTable, QObject* grid, const QString& strCaption, int lImpType) {
    startSetup();
    mlImpType = lImpType;
    // The parent is also the group to start with, until the user picks another in cmbGroup.
    mlngParentID = mlngGroupID = lngParentID;
    mstrTableGroup = strTableGroup;
    mstrTable = strTable;
    mgrdTarget = grid;
    mlngGridType = lngGridType;
    mstrCaption = strCaption;
    finishSetup(frmP, true);
}

// Always uses type 1. The table goes into mstrTableEx while mstrTable stays empty, so the special
// goods headings are not chosen here.
void dlgImpData::InitEx(QWidget* frmP, QObject* grid, int lngGridType, const QString& strTable, int lObjID,
                        const QString& strField) {
    startSetup();
    mlImpType = 1;
    mgrdTarget = grid;
    mlngGridType = lngGridType;
    mstrField = strField;
    mstrTableEx = strTable;
    mlngObjID = lObjID;
    finishSetup(frmP, false);
}

// Type 1 with the tree mode set. The grid argument is not kept, so mgrdTarget stays null, and the
// table goes into mstrTable, unlike in InitEx.
void dlgImpData::InitTree(QWidget* frmP, QObject*, int lngGridType, const QString& strTable) {
    startSetup();
    mlImpType = 1;
    mlTreeMode = 1;
    mlngGridType = lngGridType;
    mstrTable = strTable;
    finishSetup(frmP, false);
}

// Must come last in a set-up, because it reads the type, tables, grid type and caption stored
// before it.
void dlgImpData::finishSetup(QWidget* frmP, bool withEmptyChoice) {
    mfrmParent = frmP;
    mHadParent = frmP != nullptr;
    // A fresh dictionary drops the fields of the previous grid type; the mapping list, the goods
    // headings and MapColumn all work with this one.
    mdicDisp = CalcParmDict();
    // Entries are separated by "|", so the prefix puts 无 (none) in front of the fields.
    mstrComboList = (withEmptyChoice ? QStringLiteral("无|") : QString()) +
                    mdlSystem::GetGridDispList(mlngGridType, mdicDisp, QStringLiteral("Caption"));
    // The goods list also takes the headings the shop's bills and reports show (书号, 书名).
    mShownHeadings = mstrTable.compare(QLatin1String("Pub_CJB"), Qt::CaseInsensitive) == 0
                         ? DataImport::GoodsHeadings(mdicDisp)
                         : DataImport::ShownHeadings();
    // The same value that cancelling and closing set, so a result left from an earlier task does
    // not remain.
    ModalResult = 2;
    setWindowTitle(mstrCaption.isEmpty() ? kTitle : kTitle + u'[' + mstrCaption + u']');
    loadGroups();
    // Type 1 hides the group list and the check for equal codes and shows the loading by code
    // instead; other types do the reverse.
    const bool lines = mlImpType == 1;
    cmbGroup->setVisible(!lines);
    chkCodeAuto->setVisible(lines);
    chkCheck->setVisible(!lines);
    // The stored place is loaded once, before the first showing, so a later set-up does not move a
    // window the user has placed.
    if (!mPlaced && !isVisible()) {
        mdlReg::LoadFormPosEx(this, QString::number(mlngGridType));
        mPlaced = true;
    }
}

void dlgImpData::loadGroups() {
    // Filling the list would otherwise fire currentIndexChanged and overwrite mlngGroupID, which
    // the set-up has just stored. The signals must be released again at the end.
    cmbGroup->blockSignals(true);
    cmbGroup->clear();
    // The name becomes part of the SQL text, so it goes through Sql::Name; an empty result leaves
    // the list empty.
    const QString table = Sql::Name(mstrTableGroup);
    if (!table.isEmpty() && gDbAdo && mlImpType != 1) {
        QString filter;
        try {
            if (isRightsGroupTable(table)) filter = mdlSystem::GetGroupFilterSql(table, QStringLiteral("ID"), 0, 0, 0);
        } catch (const std::exception&) {
            filter = QStringLiteral("1=0");  // rights that cannot be read show no group
        }
        // An empty filter means no restriction and lists all groups, which is why the failure case
        // above needs a condition that matches no row.
        const QString sql = filter.isEmpty()
                                ? QStringLiteral("Select * From ") + table + QStringLiteral("  Order By OrderNo")
                                : QStringLiteral("Select * From ") + table + QStringLiteral(" Where ") + filter +
                                      QStringLiteral("  Order By  OrderNo");
        QString regName = kWindow + QStringLiteral("cmbGroup");
        mdlControl::LoadComboListBySql(cmbGroup, *gDbAdo, sql, QStringLiteral("Name"), regName, false);
    }
    // findData gives -1 for an unknown parent, which leaves nothing selected; mlngGroupID still
    // holds the parent's ID.
    cmbGroup->setCurrentIndex(cmbGroup->findData(mlngParentID));
    cmbGroup->blockSignals(false);
    // Sets the same state as the toggled handler, which does not run when the tick has not
    // changed.
    cmbGroup->setEnabled(mlchkAutoGroup == 0);
}

// A window made by Register is deleted on closing, so the options and the position must be stored
// here. The position is stored under the current grid type.
void dlgImpData::closeEvent(QCloseEvent* event) {
    mSource.reset();
    ModalResult = 2;
    saveSettings();
    mdlReg::SaveFormPosEx(this, QString::number(mlngGridType));
    QDialog::closeEvent(event);
}

// ---- toolbar

void dlgImpData::tbrTop_ButtonClick(const QString& key) {
    // The keys are the action names from buildControls, not the captions shown.
    if (key == QLatin1String("Import")) {
        StartImport();
    } else if (key == QLatin1String("Cancel")) {
        CancelImport();
    } else if (key == QLatin1String("Exit")) {
        close();
    }
}

// Releases the source but only hides the window; it stays alive, and the next request sets it up
// again.
void dlgImpData::CancelImport() {
    mSource.reset();
    hide();
    ModalResult = 2;
}

bool dlgImpData::ImportEnabled() const { return actImport->isEnabled(); }

void dlgImpData::setImportEnabled(bool on) { actImport->setEnabled(on); }

// Workbook is also the answer when no button is checked.
DataImport::SourceKind dlgImpData::SourceKind() const {
    if (optDbType[1]->isChecked()) return DataImport::SourceKind::Database;
    if (optDbType[2]->isChecked()) return DataImport::SourceKind::Text;
    return DataImport::SourceKind::Workbook;
}

namespace DataImportWindows {

namespace {
// The QPointer turns null when the window is deleted, so a closed window is never reused and the
// next request creates a new one.
QPointer<dlgImpData>& openWindow() {
    static QPointer<dlgImpData> window;
    return window;
}

QWidget* widgetArg(const mdlNav::WindowRequest& r, const QString& call, int i) {
    // Gives null when the argument is missing or is not a widget.
    return qobject_cast<QWidget*>(r.Arg(call, i).value<QObject*>());
}
}  // namespace

// Null when no window exists; a window hidden by Cancel is still returned.
dlgImpData* OpenWindow() { return openWindow().data(); }

// Must run before the window can be requested by name. The opener creates the window or takes the
// existing one, sets it up and brings it to the front.
void Register() {
    mdlNav::RegisterWindowOpener(kWindow, [](const mdlNav::WindowRequest& r) {
        dlgImpData* window = openWindow();
        if (!window) {
            window = new dlgImpData(mdlSystem::MainWindowOrNull());
            window->setAttribute(Qt::WA_DeleteOnClose);
            openWindow() = window;
        }
        const QString init = QStringLiteral("Init"), initEx = QStringLiteral("InitEx"), tree = QStringLiteral("InitTree");
        // The first call found in the order Init, InitEx, InitTree is carried out; a request with
        // none of them just shows the window as it is. The argument numbers follow each method's
        // parameter order, so a changed signature needs a change here.
        if (r.Has(init))
            window->Init(widgetArg(r, init, 0), r.Arg(init, 1).toInt(), r.Arg(init, 2).toInt(), r.Arg(init, 3).toString(),
                         r.Arg(init, 4).toString(), r.Arg(init, 5).value<QObject*>(), r.Arg(init, 6).toString(),
                         r.Arg(init, 7).toInt());
        else if (r.Has(initEx))
            window->InitEx(widgetArg(r, initEx, 0), r.Arg(initEx, 1).value<QObject*>(), r.Arg(initEx, 2).toInt(),
                           r.Arg(initEx, 3).toString(), r.Arg(initEx, 4).toInt(), r.Arg(initEx, 5).toString());
        else if (r.Has(tree))
            window->InitTree(widgetArg(r, tree, 0), r.Arg(tree, 1).value<QObject*>(), r.Arg(tree, 2).toInt(),
                             r.Arg(tree, 3).toString());
        // Over a modal window the import window must be modal too, or it could not be reached.
        if (!window->isVisible())
            window->setWindowModality(QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal);
        // Comes after the modality is set, because Qt applies a changed modality only when a
        // window is next shown; a visible window therefore keeps the one it has.
        window->show();
        window->raise();
        window->activateWindow();
    });
}

}  // namespace DataImportWindows
