/*
 * Fills a read-only grid from Hotel_SFB and opens the chosen row in the checkout window. kColumns
 * drives the headers, the column keys and the field reads alike, so grid column c + 1 shows the
 * field of entry c. Only the number in the BillCode column links a row to its record: ReceiptAt
 * reads it, and OpenReceipt fetches the record afresh by it. LoadReceipts rebuilds the whole list
 * and is run by the opener, the buttons and each activation of the window.
 */
#include "hotel/frmHotelReceipts.h"

#include "accounts/AccountHooks.h"
#include "core/DbGlobals.h"
#include "bills/RowValues.h"
#include "hotel/HotelCommands.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/WindowRequest.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCheckoutType = 2105;

struct Column {
    const char* key;
    const char* caption;
};
// The keys are also the field names LoadReceipts reads, so a new column needs its field in the
// Select there too.
constexpr Column kColumns[] = {{"BillCode", "结账单号"}, {"Code", "房间"},      {"Customer", "宾客"},
                               {"BillDate", "结账时间"}, {"TotalPrice", "金额"}, {"SKMode", "付款方式"},
                               {"JSState", "结算方式"},  {"GZMoney", "挂账金额"}};

// Turns null when the closed window deletes itself, which tells the opener to build a new one.
QPointer<frmHotelReceipts>& openList() {
    static QPointer<frmHotelReceipts> list;
    return list;
}

}  // namespace

frmHotelReceipts::frmHotelReceipts(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHotelReceipts"));
    setWindowTitle(QStringLiteral("结账单"));
    resize(860, 480);
    grdReceipts = new Flex::FlexGrid(this);
    grdReceipts->setObjectName(QStringLiteral("grdReceipts"));
    // One column more than the table has, for the fixed column 0: eight entries make nine columns,
    // the data starting at column 1.
    grdReceipts->SetCols(int(std::size(kColumns)) + 1);
    grdReceipts->SetFixedCols(1);
    grdReceipts->SetRows(1);
    grdReceipts->SetFixedRows(1);
    grdReceipts->SetEditable(Flex::EditNone);
    grdReceipts->SetSelectionMode(Flex::SelByRow);
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        grdReceipts->SetColKey(c + 1, QString::fromLatin1(kColumns[c].key));
        grdReceipts->SetTextMatrix(0, c + 1, QString::fromUtf8(kColumns[c].caption));
    }
    connect(grdReceipts, &Flex::FlexGrid::DblClick, this, [this] { OpenReceipt(grdReceipts->Row()); });
    chkAll = new QCheckBox(QStringLiteral("全部（含已结账）"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    connect(chkAll, &QCheckBox::toggled, this, &frmHotelReceipts::LoadReceipts);
    auto* open = new QPushButton(QStringLiteral("打开"), this);
    open->setObjectName(QStringLiteral("cmdOpen"));
    connect(open, &QPushButton::clicked, this, [this] { OpenReceipt(grdReceipts->Row()); });
    auto* refresh = new QPushButton(QStringLiteral("刷新"), this);
    refresh->setObjectName(QStringLiteral("cmdRefresh"));
    connect(refresh, &QPushButton::clicked, this, &frmHotelReceipts::LoadReceipts);
    // One action serves the button and Esc; adding it to the window as well makes the shortcut
    // belong to the window and not just to the button.
    auto* exit = new QAction(QStringLiteral("退出"), this);
    exit->setObjectName(QStringLiteral("Exit"));
    exit->setShortcut(Qt::Key_Escape);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    auto* leave = new QToolButton(this);
    leave->setDefaultAction(exit);
    addAction(exit);
    auto* bar = new QHBoxLayout;
    bar->addWidget(chkAll);
    bar->addStretch();
    bar->addWidget(open);
    bar->addWidget(refresh);
    bar->addWidget(leave);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(grdReceipts);
}

void frmHotelReceipts::LoadReceipts() {
    // Drops the old rows but keeps the header. It comes before the connection test, so without a
    // database the list is empty and not stale.
    grdReceipts->SetRows(grdReceipts->FixedRows());
    if (!gDbAdo) return;
    QString sql = QStringLiteral("Select BillCode, Code, Customer, BillDate, TotalPrice, SKMode, JSState, GZMoney From Hotel_SFB "
                                 "Where OrderType=") + QString::number(kCheckoutType);
    // By default only the receipts still on account are listed; ticking 全部 drops this condition
    // and the toggle reloads.
    if (!chkAll->isChecked()) sql += QStringLiteral(" And JSState='挂账'");
    // Filled here rather than by the grid loader, whose progress bar would
    // turn the window's activation into a reload inside a reload.
    if (const RecordsetPtr rs = gDbAdo->OpenRecordset(sql + QStringLiteral(" Order By BillDate Desc, ID Desc"))) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            // The count before growing is the index of the new row: with the header alone it is 1,
            // the first row under it.
            const int row = grdReceipts->Rows();
            grdReceipts->SetRows(row + 1);
            for (int c = 0; c < int(std::size(kColumns)); ++c)
                grdReceipts->SetTextMatrix(row, c + 1, RowValues::Text(rs->Value(QString::fromLatin1(kColumns[c].key))));
        }
    }
    grdReceipts->AutoSize(1, grdReceipts->Cols() - 1);
    // Every reload moves the selection back to the newest receipt, also the one run when the
    // window comes to the front. An empty list has no row to select.
    if (grdReceipts->Rows() > grdReceipts->FixedRows()) grdReceipts->SetRow(grdReceipts->FixedRows());
}

// The bounds leave out the header and any row past the end. The column is found by its key, so
// reordering kColumns does not break it.
QString frmHotelReceipts::ReceiptAt(int row) const {
    if (row < grdReceipts->FixedRows() || row >= grdReceipts->Rows()) return {};
    return grdReceipts->TextMatrix(row, grdReceipts->ColIndex(QStringLiteral("BillCode")));
}

void frmHotelReceipts::OpenReceipt(int row) {
    const QString code = ReceiptAt(row);
    // An empty code stops before the rights check, so a double click on the header ends quietly.
    // CheckOperPerm answers true when the right is missing.
    if (code.isEmpty() || mdlSystem::CheckOperPerm(mdlHotel::kCheckout, 1)) return;
    const std::unique_ptr<clsHotel> receipt = mdlHotel::GetHotelByCode(code, QStringLiteral("Hotel_SFB"), QStringLiteral("BillCode"));
    // The receipt may have gone since the list was read; then nothing opens.
    if (!receipt) return;
    receipt->IsHotel = 1;  // the rooms' checkout, whatever the edition
    mdlHotel::OpenRoomCommand(*receipt, mdlHotel::kCheckout);
}

// The rows are read before the base class handles the activation, and every event still reaches
// the base.
bool frmHotelReceipts::event(QEvent* e) {
    // Back from a checkout window, the list shows what it left.
    if (e->type() == QEvent::WindowActivate) LoadReceipts();
    return QWidget::event(e);
}

namespace mdlHotel {

void RegisterReceiptList() {
    mdlNav::RegisterWindowOpener(QStringLiteral("frmHotelReceipts"), [](const mdlNav::WindowRequest&) {
        QPointer<frmHotelReceipts>& list = openList();
        if (!list) {
            list = new frmHotelReceipts(mdlSystem::MainWindowOrNull());
            list->setAttribute(Qt::WA_DeleteOnClose);
        }
        // Loads also when the window was open already, since raising a window that is active
        // brings no new activation.
        list->LoadReceipts();
        list->show();
        list->raise();
        list->activateWindow();
    });
}

}  // namespace mdlHotel
