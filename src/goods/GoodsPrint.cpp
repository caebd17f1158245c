// The goods window's printing: barcode labels of the selected goods and the
// list of the current tab, each through its template in the report folder's
// "仓库管理" folder and the report window.
#include "goods/frmGoods.h"

#include "accounts/AccountHooks.h"
#include "billfollow/ReportParms.h"
#include "bills/clsOrder.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "forms/ComboLoaders.h"
#include "goods/GoodsWindowParts.h"
#include "lookups/RecordLookups.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"
#include "report/mdlRpt.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

// Names of their own: the unity build joins this file with the window's.
namespace {

const QString kPrintFolder = QStringLiteral("仓库管理");
const QString kLabelTemplate = QStringLiteral("商品条码标签");

// Looks through the bar's own actions by object name in any letter case, so "printset" and
// "PrintSet" are one key; the first match wins.
QAction* findKeyed(QWidget* bar, const QString& key) {
    for (QAction* a : bar->actions())
        if (a->objectName().compare(key, Qt::CaseInsensitive) == 0) return a;
    return nullptr;
}

// The keyed action of a bar or menu; made when the bar has none yet, so a
// button that another part of the window put there is reused, not doubled.
QAction* keyedAction(QWidget* bar, const QString& key, const QString& caption, QAction* before = nullptr) {
    if (QAction* a = findKeyed(bar, key)) return a;
    auto* action = new QAction(caption, bar);
    action->setObjectName(key);
    // A null "before" appends the action at the end.
    bar->insertAction(before, action);
    return action;
}

QMenu* dropDownOf(QAction* button, QWidget* owner) {
    // setMenu does not take ownership of the menu, so the owner widget is its parent and deletes
    // it. A menu already there is kept with its entries.
    if (!button->menu()) button->setMenu(new QMenu(owner));
    return button->menu();
}

// Each grid type remembers its own choice: type 3 uses the key ending in "cmbFile3".
QString templateBoxKey(int gridType) {
    return QLatin1String(GoodsWindow::kName) + QStringLiteral("cmbFile") + QString::number(gridType);
}

}  // namespace

void frmGoods::buildPrintControls() {
    // The main toolbar's print button sits after the export button, the template box beside it.
    const QList<QAction*> top = tbrTop0->actions();
    // Qt inserts before a given action, so the one following Export is looked up: with Export,
    // Close it is Close. If Export is last or missing this stays null, and button and box go to
    // the end of the bar.
    QAction* after = nullptr;
    for (int i = 0; i + 1 < top.size() && !after; ++i)
        if (top[i]->objectName() == QLatin1String("Export")) after = top[i + 1];
    // This must be asked before keyedAction creates the button. A reused button is not connected
    // here, as a second connection to the same command would run it twice per click.
    const bool made = !findKeyed(tbrTop0, QStringLiteral("PrintPreview"));
    QAction* print = keyedAction(tbrTop0, QStringLiteral("PrintPreview"), QStringLiteral("打印"), after);
    if (made) connect(print, &QAction::triggered, this, [this] { ButtonClick(QStringLiteral("PrintPreview")); });
    QAction* printSet = keyedAction(dropDownOf(print, tbrTop0), QStringLiteral("PrintSet"), QStringLiteral("报表设置"));
    connect(printSet, &QAction::triggered, this, [this] { ProcPrintMain(1, false); });
    // The button is split in two: a click on it prints, and its arrow opens the menu with the
    // report settings.
    if (auto* tool = qobject_cast<QToolButton*>(tbrTop0->widgetForAction(print)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    cmbFile = new QComboBox(tbrTop0);
    cmbFile->setObjectName(QStringLiteral("cmbFile"));
    cmbFile->setEditable(true);
    cmbFile->setMinimumWidth(150);
    // Inserted before the same action as the print button but later, the box lands between them:
    // Export, print, box, Close.
    tbrTop0->insertWidget(after, cmbFile);
    // The box is editable, so a typed template name reaches mstrRptFile as well as a chosen one.
    connect(cmbFile, &QComboBox::currentTextChanged, this, [this](const QString& text) { mstrRptFile = text; });
    // The activated signal comes only from a choice by the user, so filling the box by code does
    // not overwrite the saved index.
    connect(cmbFile, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { mdlReg::SaveRegSetting(templateBoxKey(mlngGridType), index); });

    QAction* tabPrint = keyedAction(tbrProp0, QStringLiteral("PrintPreview"), QStringLiteral("打印"));
    connect(tabPrint, &QAction::triggered, this, [this] { ProcPrintPreview(0, false); });
    QMenu* tabMenu = dropDownOf(tabPrint, tbrProp0);
    // Both entries make the same call with view type 1, whereas the button itself passes 0.
    for (const auto& [key, caption] : {std::pair{"printset", "报表设置"}, {"rptdesign", "报表设计"}})
        connect(keyedAction(tabMenu, QLatin1String(key), QString::fromUtf8(caption)), &QAction::triggered, this,
                [this] { ProcPrintPreview(1, false); });
    keyedAction(tabMenu, QStringLiteral("dftrpt"), QStringLiteral("设置缺省报表"))->setVisible(false);
}

void frmGoods::LoadPrintFiles() {
    if (!cmbFile) return;
    {
        // Without the blocker, clear would send an empty text to the handler and wipe mstrRptFile
        // before the next line puts it back into the box.
        const QSignalBlocker quiet(cmbFile);
        cmbFile->clear();
        cmbFile->setEditText(mstrRptFile);
        QString reg = templateBoxKey(mlngGridType);
        // Without the system database the box offers no list and keeps just the previous template
        // name.
        if (gDbSys)
            mdlControl::LoadComboListBySql(cmbFile, *gDbSys,
                                           QStringLiteral("Select * From DBTblDftRpt Where ObjID= ") +
                                               Sql::Num(mlngGridType) + QStringLiteral("  Order By OrderNo"),
                                           QStringLiteral("FileName"), reg, true);
    }
    // The blocked signals did not report the new text, so it is copied by hand.
    mstrRptFile = cmbFile->currentText();
}

// Shared path of both print commands, which differ in template name and records. The checks come
// first and prepareRecords runs only once the template is known to exist, so a refused print
// leaves the records of the last one alone. Exceptions, those of prepareRecords included, are
// logged under the name given in proc.
void frmGoods::printThrough(const char* proc, int viewType, bool direct, const QString& templateName,
                            const std::function<void()>& prepareRecords) {
    try {
        if (denied(7)) return;
        // Built anew for every print, so an edit of the company information shows at once.
        Dictionary<QString> parms;
        if (!mdlJxc::BuildRptParm(parms, clsOrder(), 0, {}))
            throw std::runtime_error("the report values of the company information could not be built");
        const QString path = mdlRpt::OrderTemplatePath(gDftPathRpt, kPrintFolder, templateName);
        if (!QFileInfo::exists(path)) {
            Ui::MsgBox(QStringLiteral("报表文件[") + path + QStringLiteral("]不存在，请在样式设计中选择相应的报表文件！"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        prepareRecords();
        QWidget* owner = mdlSystem::MainWindowOrNull();
        frmPreview preview(owner ? owner : this);
        // The recordsets are read here from the members, so prepareRecords must have filled them
        // before this call.
        preview.Init(viewType, path, gDbAdo ? gDbAdo->ConnectionString() : QString(), mPrintHead, mPrintLines);
        preview.SetDirectToPrint(direct ? 1 : 0);
        preview.SetParms(parms, {}, nullptr);
        preview.Run();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(GoodsWindow::kName, QLatin1String(proc), templateName, e);
    }
}

void frmGoods::ProcPrintMain(int viewType, bool direct) {
    // The default is stored in the member, so later prints use it too until the box changes it.
    if (mstrRptFile.isEmpty()) mstrRptFile = kLabelTemplate;
    printThrough("ProcPrintMain", viewType, direct, mstrRptFile, [this] {
        if (!gDbAdo || !GoodsWindow::IsDataRow(*grdPage, grdPage->Row())) return;  // the previous print's records again
        // A current row without a marked selection prints its own label.
        QStringList ids;
        // The IDs are collected into one query: rows with IDs 4 and 9 give "In ( 4,9 )".
        for (const int row : GoodsWindow::SelectedRows(*grdPage)) ids << Sql::Num(mdlMtl::RowGoodsId(*grdPage, row));
        mPrintHead = gDbAdo->OpenRecordset(QStringLiteral("Select * From v_Pub_Cjb Where ID In ( ") +
                                           ids.join(u',') + QStringLiteral(" )"));
        // The labels have no separate head record, so head and lines share one recordset.
        mPrintLines = mPrintHead;
    });
}

void frmGoods::ProcPrintPreview(int viewType, bool direct) {
    // The template is named by mstrPrintTitle here, not by the template box that ProcPrintMain
    // uses.
    printThrough("ProcPrintPreview", viewType, direct, mstrPrintTitle, [this] {
        if (!gDbAdo || !GoodsWindow::IsDataRow(*grdPage, grdPage->Row())) return;
        const MtlPtr goods = rowGoods(grdPage->Row(), false);
        // Grid type 0 prints without a head record; for the others the goods' own record is the
        // head and, unless replaced below, the lines as well.
        mPrintHead = mlngPrintGridType == 0 ? nullptr : mdlJxc::OpenRsByID(goods->ID, QStringLiteral("Pub_CJB"));
        mPrintLines = mPrintHead;
        // On this tab the lines are the components whose ParentCode is the goods' code, in their
        // OrderNo order, while the head stays as set above.
        if (mlngCurTab == GoodsWindow::kBomTab)
            mPrintLines = gDbAdo->OpenRecordset(QStringLiteral("Select * From SC_BOM Where ParentCode=") +
                                                Sql::Text(goods->Code) + QStringLiteral(" Order By OrderNo"));
    });
}
