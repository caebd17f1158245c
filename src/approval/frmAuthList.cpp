/*
 * Shows the approval applications that one command and user select, and passes the user's marks to
 * the batch. Init must come first: it stores the command, connection and user, derives the list
 * mode, builds the columns and loads the rows. The command number then steers the query, the tick
 * columns and what a double-click does. Batch submits and opened records can change the stored
 * state, so both end in Reload, which reads the rows afresh. Edits in the grid go through
 * AuthTicks, before for permission and after for the dependent ticks.
 */
#include "approval/frmAuthList.h"

#include "approval/AuthTicks.h"
#include "approval/mdlDocAuthAction.h"
#include "approval/mdlDocAuthBatch.h"
#include "core/VbConvert.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The key is both the name the code looks a column up by and the identity set on the grid; the
// caption is only for display and is UTF-8.
struct Column {
    const char* key;
    const char* caption;
    int width;  // twips; 0 hidden
};

// The ids and the flow stay in the grid, hidden: the batch reads them.
const Column kColumns[] = {
    {"ID", "ID", 0},
    {"Code", "单据编号", 1700},
    {"Name", "摘要", 2600},
    {"OrderCaption", "类型", 1100},
    {"AuthStepName", "当前步骤", 1200},
    {"AuthStatus", "状态", 1300},
    {"NextAuthMan", "待办理人", 1600},
    {"BillMan", "制单人", 900},
    {"BillDate", "制单日期", 1800},
    {"AuthMan", "最后办理人", 1100},
    {"AuthTime", "办理时间", 2100},
    {"AuthNote", "办理意见", 1800},
    {"AuthEdManList", "已办理人", 1600},
    {"AuthStepNo", "步骤", 0},
    {"DBID", "DBID", 0},
    {"ObjID", "ObjID", 0},
    {"FlowID", "FlowID", 0},
};

// "(',' & column & ',') Like '%,name,%'": the name as one whole member of the list.
QString memberOf(const QString& column, const QString& name) {
    // Commas around both sides make the match whole: "Anna,Bob" becomes ",Anna,Bob,", which holds
    // ",Bob," but not ",Ann,".
    return QStringLiteral("(',' & ") + column + QStringLiteral(" & ',') Like ") +
           Sql::LikeText(u',' + name + u',');
}

// A function-local static is built on first use, so an opener can be installed during the start-up
// of another source file without depending on initialisation order.
frmAuthList::RecordOpener& recordOpener() {
    static frmAuthList::RecordOpener opener;
    return opener;
}

bool isTickColumn(const QString& key) {
    return key == QLatin1String("@AuthPass") || key == QLatin1String("@AuthNoPass") ||
           key == QLatin1String("@AuthSubmit") || key == QLatin1String("@IsLock");
}

}  // namespace

void frmAuthList::SetRecordOpener(RecordOpener opener) { recordOpener() = std::move(opener); }

frmAuthList::frmAuthList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAuthList"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1100, 560);
    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    tbrTop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    actBatch = tbrTop->addAction(QStringLiteral("批量提交"), this, &frmAuthList::BatchSubmit);
    actBatch->setObjectName(QStringLiteral("batchsubmit"));
    actRefresh = tbrTop->addAction(QStringLiteral("刷新"), this, &frmAuthList::Reload);
    actRefresh->setObjectName(QStringLiteral("refresh"));
    tbrTop->addAction(QStringLiteral("关闭"), this, &QDialog::close);

    lstNav = new QListWidget(this);
    lstNav->setObjectName(QStringLiteral("lstNav"));
    lstNav->addItems({QStringLiteral("全部"), mdlDoc::kStateOpen, mdlDoc::kStateWaiting, mdlDoc::kStateFinished});
    // Selected before the signal is connected, so setting the first row does not trigger a load;
    // Reload would in any case return while no connection is set.
    lstNav->setCurrentRow(0);
    lstNav->setMaximumWidth(150);
    connect(lstNav, &QListWidget::currentRowChanged, this, [this] { Reload(); });

    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdPage->SetEditable(2);
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, &frmAuthList::grdPage_BeforeEdit);
    connect(grdPage, &Flex::FlexGrid::AfterEdit, this, &frmAuthList::grdPage_AfterEdit);
    connect(grdPage, &Flex::FlexGrid::DblClick, this, [this] {
        // Off the columns MouseCol is negative; the empty key then makes OpenOperation answer 0.
        const int col = grdPage->MouseCol();
        OpenRow(grdPage->MouseRow(), col >= 0 ? grdPage->ColKey(col) : QString());
    });

    auto* body = new QHBoxLayout;
    body->addWidget(lstNav);
    body->addWidget(grdPage, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(tbrTop);
    layout->addLayout(body, 1);
}

void frmAuthList::Init(int msgId, DbLink* db, const QString& user) {
    msgId_ = msgId;
    db_ = db;
    user_ = user;
    // Needs msgId_ set above, as waitsForUser reads it. The mode must also be known before
    // buildColumns and Reload, which both pass it on.
    authMode_ = waitsForUser() ? mdlDoc::kListApproval : mdlDoc::kListOrdinary;
    const bool browse = msgId == 1435;
    lstNav->setVisible(msgId == 1434);
    actBatch->setVisible(!browse);
    QString title = msgId == 1711   ? QStringLiteral("审批中心")
                    : msgId == 1431 ? QStringLiteral("待我审批")
                    : browse        ? QStringLiteral("我已审批")
                                    : QStringLiteral("我的申请");
    if (authMode_ == mdlDoc::kListApproval) title += QStringLiteral("[审批]");
    if (browse) title += QStringLiteral("[查看]");
    setWindowTitle(title);
    buildColumns();
    Reload();
}

// Resets the grid to one fixed row and one fixed column before adding the list columns, so a
// second Init does not append them twice. The first entry of kColumns lands in column 1, beside
// the fixed column 0.
void frmAuthList::buildColumns() {
    grdPage->SetRows(1);
    grdPage->SetFixedRows(1);
    grdPage->SetCols(1);
    grdPage->SetFixedCols(1);
    grdPage->SetColWidth(0, 400);
    for (const Column& c : kColumns) {
        const int col = grdPage->Cols();
        grdPage->SetCols(col + 1);
        grdPage->SetColKey(col, QLatin1String(c.key));
        grdPage->SetTextMatrix(0, col, QString::fromUtf8(c.caption));
        grdPage->SetColWidth(col, c.width);
        grdPage->SetColHidden(col, c.width == 0);
    }
    if (msgId_ != 1435) mdlDoc::GridAddAuthCols(*grdPage, authMode_);
}

QString frmAuthList::stateFilter() const {
    // Init loads the rows before the window is shown, when isVisible would still be false;
    // isVisibleTo(this) tells whether the list was hidden on purpose. Row 0 means all states and
    // gives no filter.
    return lstNav->isVisibleTo(this) && lstNav->currentRow() > 0 ? lstNav->currentItem()->text() : QString();
}

QString frmAuthList::Condition() const {
    QString condition;
    // The two name tests stand in brackets because And binds tighter than Or: without them the
    // state and ParentID tests would limit the second name test alone.
    if (waitsForUser()) condition = u'(' + memberOf(QStringLiteral("NextAuthMan"), user_) + QStringLiteral(" Or ") +
                                    memberOf(QStringLiteral("NextAuthMan"), QStringLiteral("[所有人]")) + u')';
    else if (msgId_ == 1435) condition = memberOf(QStringLiteral("AuthEdManList"), user_);
    else condition = QStringLiteral("BillMan=") + Sql::Text(user_);
    if (const QString state = stateFilter(); !state.isEmpty())
        condition += QStringLiteral(" And AuthStatus=") + Sql::Text(state);
    return condition + QStringLiteral(" And ParentID=0");
}

void frmAuthList::Reload() {
    if (!db_) return;
    // Drops the old data rows but keeps the heading, so rows that no longer match do not linger.
    grdPage->SetRows(grdPage->FixedRows());
    mdlGridEx::LoadGridBySQL(*grdPage, *db_,
                             QStringLiteral("Select * From ") + kTable + QStringLiteral(" Where ") + Condition() +
                                 QStringLiteral(" Order By ID"),
                             true, 0, false);
    // Must follow the load, as it works on the loaded rows; 1435 is left out here just as in
    // buildColumns, which gave it no tick columns.
    if (msgId_ != 1435) mdlDoc::SetAuthGridColumns(authMode_, *grdPage, stateFilter());
}

void frmAuthList::BatchSubmit() {
    // The caption handed over is the title up to the first "[", so the mode suffix added by Init
    // is cut off.
    mdlDoc::SaveAuthInfoAll(authMode_, windowTitle().section(u'[', 0, 0), *grdPage, kLayout, kTable);
    Reload();
}

// Only the approval marks and the opinion of a row not yet saved are edited;
// the rows themselves are the records' copies.
void frmAuthList::grdPage_BeforeEdit(int row, int col, bool& cancel) {
    // The lock column is missing where no tick columns were added; the lock text is then empty and
    // the column key decides.
    const int lock = grdPage->ColIndex(QStringLiteral("@IsLock"));
    if (!AuthTicks::EditAllowed(grdPage->ColKey(col), lock < 0 ? QString() : grdPage->TextMatrix(row, lock)))
        cancel = true;
}

void frmAuthList::grdPage_AfterEdit(int row, int col) { AuthTicks::AfterTick(*grdPage, grdPage->ColKey(col), row); }

int frmAuthList::OpenOperation(int row, const QString& colKey) const {
    if (msgId_ == 1435 || colKey.isEmpty() || isTickColumn(colKey)) return 0;
    if (row < grdPage->FixedRows() || row >= grdPage->Rows()) return 0;
    const int objCol = grdPage->ColIndex(QStringLiteral("ObjID"));
    // ObjID is the id of the record behind the application, not the application's own ID; empty or
    // non-numeric text gives 0 and so no operation.
    if (objCol < 0 || Vb::Val(grdPage->TextMatrix(row, objCol)) < 1) return 0;  // the select-all row names none
    return authMode_ == mdlDoc::kListApproval ? 5 : 3;
}

void frmAuthList::OpenRow(int row, const QString& colKey) {
    const int operType = OpenOperation(row, colKey);
    if (operType == 0 || !recordOpener()) return;
    // The opener takes the record from the grid's current row, so the row must be selected before
    // the call.
    grdPage->SetRow(row);
    recordOpener()(operType, *grdPage);
    Reload();
}
