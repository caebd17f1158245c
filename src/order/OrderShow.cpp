// Showing a bill in the bill window: the fixed boxes, the state captions,
// the header fields, the lines by line kind and the lock of the window.
#include "order/dlgOrder.h"
#include "order/OrderPrompts.h"
#include "order/OrderWindowName.h"

#include "billfollow/AntiCodes.h"
#include "billfollow/BillChecks.h"
#include "billstore/BillSteps.h"
#include "bills/OrderControls.h"
#include "bills/clsFee.h"
#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "forms/ControlItems.h"
#include "grid/GridTotals.h"
#include "grid/mdlGridEx.h"
#include "order/FeeRowData.h"
#include "order/OrderLineRows.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "stock/GoodsGrid.h"

#include <QAction>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

namespace {

// Tries the formats in turn and takes the first that fits the whole trimmed text. "2024-03-05"
// passes the three longer forms and matches the fourth, giving midnight; "2024/3/5" matches only
// the last. Text that fits none gives an invalid QDateTime, which the caller must test.
QDateTime readDate(const QString& text) {
    for (const char* format : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd hh:mm", "yyyy-MM-dd", "yyyy/M/d"}) {
        const QDateTime d = QDateTime::fromString(text.trimmed(), QString::fromLatin1(format));
        if (d.isValid()) return d;
    }
    return {};
}

// An empty style sheet removes the red again, so a label reused for the next bill does not keep
// it.
void setColour(QLabel* label, bool red) { label->setStyleSheet(red ? QStringLiteral("color: red") : QString()); }

}  // namespace

// Fills the window from the bill in layers: the controls are unlocked first, then the audit state,
// the void state and the type-9 state may lock them again. The order matters, since a later unlock
// would open an audited bill for editing.
bool dlgOrder::LoadUIFromOrder(clsOrder* cOrder) {
    if (!cOrder) return false;
    clsOrder& b = *cOrder;
    QDateTime date = readDate(b.BillDate);
    if (!date.isValid()) {
        date = QDateTime::currentDateTime();
        // A missing or unreadable date becomes the current moment and is written back into the
        // caller's bill, so the text box, the picker and the bill agree.
        b.BillDate = date.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    if (QAction* del = TopButton(QStringLiteral("Delete"))) del->setEnabled(true);
    txtCode->setText(b.Code);
    txtBillMan->setText(b.BillMan);
    txtBillDate->setText(b.BillDate);
    txtAuthMan->setText(b.AuthMan);
    txtAuthDate->setText(b.AuthDate);
    dtpDate->setDateTime(date);
    setColour(lblFlag, false);
    LockOrderControls(false);
    mlngOrderID = b.ID;
    LoadAttachments();
    if (b.ID != 0) {
        // A stored bill on screen is changed by the next save.
        mlngOperType = 3;
        b.OperType = 3;
    }
    if (b.CheckFlag == 1) {
        lblFlag->setText(QStringLiteral("已审核"));
        LockOrderControls(true);
    } else {
        if (mlngOrderType == 46) lblFlag->hide();
        else lblFlag->setText(QStringLiteral("未审核"));
        // An unaudited bill shows no audit date, even if AuthDate holds one; the box was filled
        // from it a few lines above.
        txtAuthDate->clear();
    }
    if (QAction* audit = TopButton(QStringLiteral("Audit"))) audit->setText(b.CheckFlag == 0 ? gAuditCaption : gUnAuditCaption);
    // The void mark is tested after the audit state so that it replaces that caption. A voided
    // bill is locked whether audited or not, and its payment label is hidden.
    if (b.FlagE == -1) {
        lblFlag->setText(QStringLiteral("作废"));
        setColour(lblFlag, true);
        lblSFK->hide();
        LockOrderControls(true);
    } else {
        // Appends to the caption just set: CheckFlag 1 with FlagE 2 reads 已审核[已执行].
        if (b.FlagE > 0) lblFlag->setText(lblFlag->text() + QStringLiteral("[已执行]"));
        if (mlngOrderType == 9 && b.AuthStatus == QStringLiteral("办理审结")) LockOrderControls(true);
        showPaymentState(b);
    }
    lblFlagF->setText(b.FlagF == 1 ? QStringLiteral("已被引用") : QStringLiteral("未引用"));
    // The snapshot is taken after the date and OperType were adjusted above, so those adjustments
    // do not count as differences from the old bill. It also comes before the lines are loaded by
    // LoadProp.
    mOrderOld = std::make_unique<clsOrder>(b.Clone());
    rememberShownAuthStep();
    if (mCtrlItems) mdlJxc::SerialOrderControls(mCtrlItems.get(), &b);
    LoadProp(b, *grdPage);
    return false;
}

void dlgOrder::LockOrderControls(bool bLock) {
    // In see mode 1 a request to unlock is turned into a lock, so callers need not test the mode
    // themselves.
    if (mlngSeeMode == 1) bLock = true;
    if (bLock) {
        if (mCtrlItems) mCtrlItems->LockAll(true);
        grdPage->SetEditable(0);
    } else {
        if (mCtrlItems) {
            mCtrlItems->EnalbleAll(true);
            mCtrlItems->LockAll(false);
        }
        grdPage->SetEditable(2);
    }
}

// The labels follow the bill as it stands after each save and audit, not
// only when a bill is opened.
void dlgOrder::ShowOrderFlags() {
    if (!mOrder) return;
    QString caption = mOrder->CheckFlag == 1 ? QStringLiteral("已审核") : QStringLiteral("未审核");
    if (mOrder->FlagE > 0) caption += QStringLiteral("[已执行]");
    lblFlag->setText(caption);
    // A voided bill is skipped because showPaymentState() would show the label again that
    // LoadUIFromOrder hid.
    if (mOrder->FlagE != -1) showPaymentState(*mOrder);
}

// What a purchase receipt or a sales issue still has to pay or receive.
void dlgOrder::showPaymentState(const clsOrder& b) {
    // Types other than 31 and 41 have the label hidden rather than left with an earlier bill's
    // text.
    if (mlngOrderType != 31 && mlngOrderType != 41) return lblSFK->hide();
    const Money unpaid = b.WSFMoney();
    lblSFK->setText(unpaid.IsZero() ? QStringLiteral("无欠款")
                                    : QStringLiteral("未收付款：") + unpaid.RoundHalfEven(2).ToText());
    setColour(lblSFK, !unpaid.IsZero());
    lblSFK->show();
}

// Reloads the lines from the table named in mstrTableProp; without a name the grid stays
// untouched. The order type chooses between voucher, goods and fee lines, and mlngPropType records
// which kind was loaded. Exceptions end here in the log, so the caller is not told that lines are
// incomplete.
void dlgOrder::LoadProp(clsOrder& cOrder, Flex::FlexGrid& grd) {
    if (mstrTableProp.isEmpty()) return;
    const int t = mlngOrderType;
    Ui::ProgressScope progress(QStringLiteral("开始加载商品资料"));
    try {
        // The old lines go before the type is tested, so types 20, 60, 4700 and 5100 end with an
        // empty grid and skip the totals too.
        grd.SetRows(grd.FixedRows());
        if (t == 20 || t == 60 || t == 4700 || t == 5100) return;
        if (t > 5100) {
            loadVoucherLines(cOrder, grd);
        } else {
            QString sql = QStringLiteral("Select * From ") + Sql::Name(mstrTableProp) + QStringLiteral("  Where BillCode = ") +
                          Sql::Text(cOrder.Code);
            // Type 57 shows just the lines with a negative IOType; other types show all lines of
            // the bill.
            sql += t == 57 ? QStringLiteral(" And IOType<0 Order By OrderNo") : QStringLiteral(" Order By OrderNo ");
            const RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(sql) : nullptr;
            // A missing connection or recordset is thrown to the catch below, which logs it and
            // leaves the grid without lines.
            if (!rs) throw BillStore::StoreError(QStringLiteral("明细读取失败"));
            // The boundary types have already returned, so goods are the types below 20, 21 to 59
            // and 4701 to 5099. The rest in this branch, 61 to 4699, are fees: 31 loads goods, 100
            // loads fees.
            const bool goods = t < 20 || (t > 20 && t < 60) || (t > 4700 && t < 5100);
            const int total = rs->RecordCount();
            grd.SetRedraw(false);
            for (int n = 0; !rs->IsEOF(); rs->MoveNext(), ++n) {
                if (goods) {
                    if (t > 20 && rs->ValueOr(QStringLiteral("IsZZCX"), 0).toInt() == 1) {
                        SerailMtl(cOrder);
                        // Such a record gets no grid row of its own. The loop's MoveNext and
                        // counter still run on continue, so the remaining records follow normally.
                        continue;
                    }
                    auto line = std::make_shared<clsMtl>();
                    line->Serial(true, *rs);
                    line->BillCode = cOrder.Code;
                    if (t > 20) {
                        line->RelBillDate = rs->ValueOr(QStringLiteral("RelBillDate")).toString();
                        line->RelOrderType = rs->ValueOr(QStringLiteral("RelOrderType"), 0).toInt();
                    }
                    line->IsSaved = true;
                    // Rows() counts the fixed rows too, so its value before growing is the index
                    // of the new last row.
                    const int row = grd.Rows();
                    grd.SetRows(row + 1);
                    mdlMtl::UpdateMtlToGrid(grd, line, row, true);
                } else {
                    const int row = OrderLineRows::AppendRecordRow(grd, *rs);
                    auto fee = std::make_shared<clsFee>();
                    fee->Serial(true, *rs);
                    fee->BillCode = cOrder.Code;
                    FeeRows::SetRowFee(grd, row, fee);
                }
                // The lower bound of 1 keeps the maximum valid if the recordset reports a count of
                // zero or less.
                progress.Set(n + 1, std::max(total, 1));
            }
            grd.SetRedraw(true);
            mlngPropType = goods ? 1 : 2;
        }
        // The totals are taken once, after all lines are in the grid.
        mdlGridEx::SumOrderGrid(grd, *grdSum);
        // The detail grid is filled only for goods lines, so this test needs the mlngPropType set
        // above.
        if (mlngBarCodeMode == 1 && mlngPropType == 1 && grdDetail) mdlJxc::LoadDetail(*grdDetail, cOrder);
        if (mlngGridTypeD == 92 && grdDetail) mdlJxc::LoadOrderAuth(*grdDetail, mlngGridType, cOrder);
    } catch (const std::exception& e) {
        // An exception inside the loop skips the SetRedraw(true) there; without this line the grid
        // would stay frozen.
        grd.SetRedraw(true);
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("LoadProp"), QStringLiteral("cOrder"), e);
    }
}

// The voucher lines come back with their bill, so that saving it again
// writes them again instead of deleting them.
void dlgOrder::loadVoucherLines(clsOrder& cOrder, Flex::FlexGrid& grd) {
    // Runs inside LoadProp's try block, after the old rows were removed, so a failed read is
    // logged there and appended rows start below the fixed ones.
    mlngPropType = 4;
    const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select * From ") + BillStore::TableName(mstrTableProp) +
                                            QStringLiteral(" Where BillCode = ") + Sql::Text(cOrder.Code) +
                                            QStringLiteral(" Order By OrderNo"));
    for (; !rs->IsEOF(); rs->MoveNext()) OrderLineRows::AppendRecordRow(grd, *rs);
}

void dlgOrder::initDetailGrid() {
    // The detail grid (made with the code grid of the mixed input) lists the
    // approval steps and review opinions of a type-9 bill; otherwise it keeps
    // the code columns of the mixed input and shows with that input.
    if (mlngGridTypeD == 92) {
        mdlGridEx::InitGrid(grdDetail, mlngGridTypeD, true, mlngMsgID);
        grdDetail->setVisible(true);
        grdDetailSum->setVisible(false);
    } else {
        showAntiCodeGrid();
    }
}
