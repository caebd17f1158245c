/*
 * Lets an administrator order, rename and show or hide the property tabs kept in a table for one
 * SoftID. The opener creates the window, hands over its owner and numbers through Init and shows
 * it; the first show then loads the grid. Edits of captions and ticks wait in the grid until OK or
 * Apply writes them in one transaction, after which the owner is asked to rebuild its tabs. Moves
 * take another path and go to the table through the shared grid routine.
 */
#include "designers/dlgPropSet.h"

#include "core/DbGlobals.h"
#include "core/ToolbarIcons.h"
#include "core/VbBool.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "grid/GridLoad.h"
#include "grid/GridRowOrder.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The columns a user may edit; with the tab layout, the caption and the switch.
const QStringList kEditable{"IsShow", "TabCaption", "TabVisible", "DataType", "Alignment"};

}  // namespace

// Builds only the widgets and connections. Nothing is read here, because the grid type and the
// SoftID arrive later through Init.
dlgPropSet::dlgPropSet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPropSet"));
    setWindowTitle(QStringLiteral("属性页显示设置"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    tbrTop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    static const std::pair<const char*, const char*> buttons[] = {
        {"Top", "顶部"}, {"Up", "向上"},    {"Down", "向下"},  {"Bottom", "底部"},
        {"Set", "设置"}, {"OK", "确定"}, {"Apply", "应用"}, {"Cancel", "取消"},
    };
    for (const auto& [key, caption] : buttons) {
        QAction* action = tbrTop->addAction(QString::fromUtf8(caption));
        const QString name = QString::fromLatin1(key);
        action->setObjectName(name);
        // The key is captured by value, since the loop's variable is gone by the time the action
        // fires. ButtonClick compares it in lower case.
        connect(action, &QAction::triggered, this, [this, name] { ButtonClick(name); });
    }
    mdlSystem::SetToolbarIcons(tbrTop);

    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdPage->SetEditable(Flex::EditKeyboardMouse);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("当前表格："), this));
    top->addWidget(tbrTop, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdPage, 1);
    resize(760, 380);

    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this,
            [this](int, int col, bool& cancel) { cancel = !kEditable.contains(grdPage->ColKey(col)); });
    // A validated edit only raises the flag that SaveTabProp tests; the texts stay in the grid
    // until then.
    connect(grdPage, &Flex::FlexGrid::ValidateEdit, this,
            [this](int, int, QString&, const QString&, bool&) { IsChangeGrid = true; });
}

// Has to be called before the window is first shown, as the load in showEvent uses both numbers
// and doesn't run again.
void dlgPropSet::Init(QObject* frmP, int lGridType, int lSoftID) {
    mfrmParent = frmP;
    mlngGridType = lGridType;
    mlngSoftID = lSoftID;
}

void dlgPropSet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events can come more than once, for example after the window was hidden; a second load
    // would overwrite edits not yet saved.
    if (loaded_) return;
    loaded_ = true;
    load();
}

// The columns are set up by InitGrid before the rows are read into them. Without the system
// database the window still opens, with no rows.
void dlgPropSet::load() {
    mdlReg::LoadFormPosEx(this, QString::number(mlngGridType));
    mdlGridEx::InitGrid(grdPage, mlngGridType, true, 0);
    if (!gDbSys) return;
    // Rows are outline nodes, so that the moves take them one by one.
    mdlGridEx::LoadGridBySQL(*grdPage, *gDbSys,
                             QStringLiteral("Select * From ") + mstrTable + QStringLiteral(" Where SoftID=") +
                                 Sql::Num(mlngSoftID) + QStringLiteral(" Order By OrderNo"),
                             true, 0, true);
}

void dlgPropSet::ButtonClick(const QString& button) {
    const QString key = button.toLower();
    static const QHash<QString, int> moves{{QStringLiteral("top"), Flex::MoveFirst}, {QStringLiteral("up"), Flex::MoveUp},
                                           {QStringLiteral("down"), Flex::MoveDown}, {QStringLiteral("bottom"), Flex::MoveLast}};
    if (moves.contains(key)) {
        // The link and the table go along, so the new order is stored with the move and Cancel
        // doesn't take it back. IsChangeGrid isn't needed for this.
        mdlGridEx::ProcGridMove(*grdPage, moves.value(key), true, gDbSys.get(), mstrTable);
    } else if (key == QLatin1String("set")) {
        dlgGridSet::Open(frmMain::Instance(), grdPage, mlngGridType, 0, nullptr, false);
    } else if (key == QLatin1String("ok")) {
        // A failed save leaves the window open with the edits still in the grid.
        if (ApplyChanges()) done(QDialog::Accepted);
    } else if (key == QLatin1String("apply")) {
        ApplyChanges();
    } else if (key == QLatin1String("cancel")) {
        ModalResult = 2;
        done(QDialog::Rejected);
    }
}

// Saves first and tells the owner afterwards, so the tabs are rebuilt from committed rows. After
// moves alone SaveTabProp has nothing to write and returns true, and the owner is still told.
bool dlgPropSet::ApplyChanges() {
    if (!SaveTabProp()) return false;
    // The owner rebuilds its tabs by name; one without the call is left alone.
    if (mfrmParent) QMetaObject::invokeMethod(mfrmParent, "InitTabPropEx", Qt::DirectConnection);
    ModalResult = 1;
    return true;
}

// Writes the caption and tick of every row, not just the edited ones, all or none. With no edit it
// succeeds without touching the database.
bool dlgPropSet::SaveTabProp() {
    if (!IsChangeGrid) return true;
    if (!gDbSys) return false;
    const int idCol = grdPage->ColIndex(QStringLiteral("ID")), visibleCol = grdPage->ColIndex(QStringLiteral("TabVisible")),
              captionCol = grdPage->ColIndex(QStringLiteral("TabCaption"));
    if (idCol < 0 || visibleCol < 0 || captionCol < 0) return false;
    DbLink& db = *gDbSys;
    bool ok = db.BeginTrans();
    // Testing ok in the condition ends the loop at the first failed update, and skips it
    // altogether when the transaction couldn't be started.
    for (int r = grdPage->FixedRows(); ok && r < grdPage->Rows(); ++r) {
        // A text that is no yes or no keeps the tab shown.
        const bool visible = Vb::ToBool(grdPage->TextMatrix(r, visibleCol)).value_or(true);
        ok = db.ExecuteSql(QStringLiteral("Update ") + mstrTable + QStringLiteral(" Set TabVisible = ") + Sql::Num(visible ? 1 : 0) +
                               QStringLiteral(" , TabCaption = ") + Sql::Text(grdPage->TextMatrix(r, captionCol)) +
                               QStringLiteral(" Where ID=") + Sql::Num(qlonglong(Vb::Val(grdPage->TextMatrix(r, idCol)))),
                           600);
    }
    if (ok && db.CommitTrans()) return true;
    // The error text is taken before the rollback, which is itself a database call and could
    // replace it.
    const QString error = db.LastErrorText();
    // If BeginTrans was what failed, there is no transaction to roll back.
    if (db.InTransaction()) db.RollbackTrans();
    mdlFile::WriteErrLog(this, QStringLiteral("SaveTabProp"), QString(), error);
    Ui::MsgBox(QStringLiteral("保存失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

// OK, Cancel, Esc and the close box all pass through here. The position is saved once, before the
// base class hides the window, and only if the window was loaded, under the same key that load()
// reads.
void dlgPropSet::done(int result) {
    if (loaded_ && !closed_) {
        closed_ = true;
        mdlReg::SaveFormPosEx(this, QString::number(mlngGridType));
    }
    QDialog::done(result);
}

void dlgPropSet::Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgPropSet"), [](const mdlNav::WindowRequest& r) {
        // The tabs' names, order and ticks are every workstation's.
        if (!mdlSystem::CheckAdministrator()) return;
        static QPointer<dlgPropSet> open;
        // Closing runs done(), so the old window has stored its position before the new one reads
        // it on showing. The QPointer turns null once a window has deleted itself, so a closed one
        // isn't touched again.
        if (open) open->close();  // one at a time: the new owner's tabs replace the old ones
        open = new dlgPropSet(frmMain::Instance());
        open->setAttribute(Qt::WA_DeleteOnClose);
        const auto arg = [&r](int i) { return r.Arg(QStringLiteral("Init"), i); };
        // Init comes before show(), which triggers the load. The window isn't modal, so the owner
        // learns of changes through InitTabPropEx and not from a result.
        open->Init(arg(0).value<QObject*>(), arg(1).toInt(), arg(2).toInt());
        open->show();
        open->raise();
        open->activateWindow();
    });
}
