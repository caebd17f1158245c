/*
 * Lets the user pick a payroll month and tick the scheme's items to import; the answer stays in
 * mRet, mlngGZZTID and the grid. The constructor only builds and connects the widgets. The first
 * show restores the position, sets up the grid and fills the scheme box, so Init has to come
 * before it. A change of scheme reloads both the month box and the item grid.
 */
#include "payroll/dlgImpSet.h"

#include "core/DbGlobals.h"
#include "core/mdlFormPos.h"
#include "dialogs/KeyedToolbar.h"
#include "forms/ComboLoaders.h"
#include "forms/Controls.h"
#include "grid/GridLoad.h"
#include "grid/GridRowTools.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "payroll/PeriodRecords.h"
#include "payroll/SchemeBox.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/EscapeCloses.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The popup buttons carry these ids, and CmdExecute gets them back through the Execute signal.
enum ImportCommand { kSelectAll = 2, kSelectNone = 3, kImportColumns = 4 };
const QString kTick = QStringLiteral("IsUse");

QComboBox* schemeBox(QWidget* parent, const char* name) {
    auto* b = new QComboBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(240);
    return b;
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

dlgImpSet::dlgImpSet(QWidget* parent) : QDialog(parent) {
    // This name begins the keys the box indexes are kept under: with cmbZT it gives
    // dlgImpSetcmbZT. Renaming the dialog or a box loses the stored choice.
    setObjectName(QStringLiteral("dlgImpSet"));
    setWindowTitle(QStringLiteral("工资帐套导入设置"));
    tbrTop = Dialogs::KeyedToolbar(this, QStringLiteral("tbrTop"), {{"OK", "确定"}, {"Cancel", "取消"}},
                                   [this](const QString& key) { ButtonClick(key); });
    Label1 = namedLabel(this, "Label1", QStringLiteral("帐套类型"));
    cmbZT = schemeBox(this, "cmbZT");
    Label2 = namedLabel(this, "Label2", QStringLiteral("工资帐套"));
    cmbGZZT = schemeBox(this, "cmbGZZT");
    Label3 = namedLabel(this, "Label3", QStringLiteral("导入字段选择"));
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    auto* fields = new QGridLayout;
    fields->setContentsMargins(8, 6, 8, 6);
    fields->setHorizontalSpacing(8);
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(cmbZT, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(cmbGZZT, 1, 1);
    fields->addWidget(Label3, 2, 0, 1, 2);
    fields->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbrTop);
    layout->addLayout(fields);
    layout->addWidget(grdPage, 1);
    resize(520, 460);
    CmdBars = new Bars::CommandBars(this);
    Ui::CloseOnEscape(*this);

    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { CmdExecute(id); });
    connect(cmbZT, &QComboBox::currentIndexChanged, this, [this] { chooseScheme(); });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int buttonNo, int, int, int) {
        if (buttonNo == Flex::ButtonRight) ShowPopupMenu();
    });
    // Only the ticks change here; they stay in the grid for the caller.
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, [this](int, int col, bool& cancel) {
        // True refuses the edit, so the one column left open is IsUse, in upper or lower case.
        cancel = grdPage->ColKey(col).compare(kTick, Qt::CaseInsensitive) != 0;
    });
}

void dlgImpSet::Init(int lGridType) { gridType_ = lGridType; }

void dlgImpSet::showEvent(QShowEvent* event) {
    if (!loaded_) {
        // Set before formLoad, so that a second show, such as one after hide(), keeps the ticks
        // and choices as they are.
        loaded_ = true;
        formLoad();
    }
    QDialog::showEvent(event);
}

void dlgImpSet::formLoad() {
    mdlReg::LoadFormPosEx(this, QString::number(gridType_));
    mdlGridEx::InitGrid(grdPage, gridType_, true, 0);
    if (!gDbAdo) return;
    Payroll::LoadSchemeBox(*cmbZT, *gDbAdo);
    // LoadSchemeBox blocks the box's signals, so currentIndexChanged has not called this for the
    // entry it selected.
    chooseScheme();
}

// Empties both lists before it can return early, so the months and items of the scheme chosen
// before never remain beside the new choice.
void dlgImpSet::chooseScheme() {
    cmbGZZT->clear();
    grdPage->SetRows(grdPage->FixedRows());
    const int scheme = Payroll::ChosenId(*cmbZT);
    if (scheme == 0 || !gDbAdo) return;
    QString setting = objectName() + cmbGZZT->objectName();
    mdlControl::LoadComboListBySql(cmbGZZT, *gDbAdo, Payroll::PeriodListSql(scheme), QStringLiteral("Name"), setting, true);
    // In GZ_ZTDetail ObjID holds the scheme, unlike in GZ_GZDetail, where it holds the month. The
    // rights condition is therefore put on ObjID, and a scheme outside the user's rights yields no
    // items.
    mdlGridEx::LoadGridBySQL(*grdPage, *gDbAdo,
                             QStringLiteral("Select * From GZ_ZTDetail Where TypeF=0 And ObjID=") + Sql::Num(scheme) +
                                 QStringLiteral(" And ") + Payroll::VisibleSchemes(QStringLiteral("ObjID")) +
                                 QStringLiteral(" Order By OrderNo, ID"),
                             true, 0, false);
}

void dlgImpSet::ButtonClick(const QString& key) {
    const QString k = key.toLower();
    if (k == QLatin1String("ok")) {
        if (cmbGZZT->currentIndex() < 0) {
            Ui::MsgBox(QStringLiteral("请选择要导入的工资帐套！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            cmbGZZT->setFocus();
            return;
        }
        // Set on OK alone: a new dialog left in another way still has 0 here.
        mlngGZZTID = FormCtrl::ItemData(*cmbGZZT, cmbGZZT->currentIndex());
        mRet = 1;
        hide();
    } else if (k == QLatin1String("exit") || k == QLatin1String("cancel")) {
        // The toolbar sends Cancel, and Exit is taken as the same. Closing by the title bar does
        // not pass here and leaves mRet as it was, so test for 1 to recognise an OK.
        mRet = 2;
        close();
    }
}

void dlgImpSet::ShowPopupMenu() {
    std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup(QStringLiteral("Popup"));
    popup->AddButton(kSelectAll, QStringLiteral("选择所有"));
    popup->AddButton(kSelectNone, QStringLiteral("取消所有选择"));
    popup->AddButton(kImportColumns, QStringLiteral("显示隐藏列")).SetBeginGroup(true);
    CmdBars->ShowPopup(*popup, QCursor::pos());
}

void dlgImpSet::CmdExecute(int id) {
    switch (id) {
    case kSelectAll: mdlGridEx::SelectGridByCol(*grdPage, QStringLiteral("selall"), kTick); break;
    case kSelectNone: mdlGridEx::SelectGridByCol(*grdPage, QStringLiteral("unselall"), kTick); break;
    case kImportColumns: dlgGridSet::Open(frmMain::Instance(), grdPage, gridType_, 0, nullptr, true); break;
    default: break;
    }
}

// Reached from close() too, because QDialog turns the closing of a visible dialog into reject().
// unloaded_ limits the saving to the first call. loaded_ leaves it out for a dialog never shown,
// whose unfilled scheme box would overwrite the stored index with -1.
void dlgImpSet::done(int result) {
    if (loaded_ && !unloaded_) {
        unloaded_ = true;
        // Saved under the key it was restored from, so that it comes back next time.
        mdlReg::SaveFormPosEx(this, QString::number(gridType_));
        Payroll::SaveSchemeBox(*cmbZT);
    }
    QDialog::done(result);
}
