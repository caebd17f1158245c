// The bill window's life cycle of a bill: collecting and checking it, and
// writing, changing, deleting and voiding it, each in one transaction.
#include "order/dlgOrder.h"
#include "order/OrderPrompts.h"
#include "order/OrderWindowName.h"

#include "billfollow/AntiCodes.h"
#include "billfollow/BillChecks.h"
#include "billfollow/BillTypeSteps.h"
#include "billfollow/PartyTotals.h"
#include "billstore/BillActions.h"
#include "billstore/BillSteps.h"
#include "billstore/OrderInfo.h"
#include "bills/BillType.h"
#include "bills/OrderControls.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/EditCommands.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/FieldChecks.h"
#include "order/OrderLineRows.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/InputBlock.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/StockCheck.h"
#include "users/mdlPermission.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QDateTimeEdit>
#include <QSignalBlocker>

using namespace BillStore;

namespace {

// The debit or credit column of a voucher grid, under either of its names.
Money voucherSum(const Flex::FlexGrid& grid, const char* key, const char* storedKey) {
    const QString k = QString::fromLatin1(grid.ColIndex(QString::fromLatin1(key)) > 0 ? key : storedKey);
    return OrderLineRows::VisibleColumnSum(grid, k);
}

// The bill leaves the books and its party's totals follow it, in one
// transaction: a refused total leaves the bill stored as it was.
bool removeWithPartyTotals(clsOrder& bill, bool voiding, QString* error) {
    const clsOrder before = bill;
    const bool ok = InOneTransaction(voiding ? "VoidOrder" : "DelOrder", bill.Code, [&] {
        // The party before the stock, as a save takes them.
        mdlJxc::LockParty(bill);
        QString why;
        if (!(voiding ? mdlJxc::VoidBill(bill, &why) : mdlJxc::DeleteBill(bill, &why))) throw StoreError(why);
        if (!mdlJxc::UpdateCrmInfoByOrder(bill, &why)) throw StoreError(why);
        return true;
    }, error);
    if (!ok) bill = before;
    return ok;
}

// The window takes no input while a save writes: the line writer reports
// progress, and a click or a header event meanwhile would act on a bill
// half way through its write. Its input is dropped rather than each of its
// controls disabled and enabled again: a walk over every control at each save.
class SavingScope {
public:
    explicit SavingScope(dlgOrder& w) : w_(w), loaded_(w.mbLoaded), lines_(w.grdPage), header_(&w), input_(w) {
        w_.mbSaving = true;
        w_.mbLoaded = false;
    }
    ~SavingScope() {
        w_.mbLoaded = loaded_;
        w_.mbSaving = false;
    }

private:
    dlgOrder& w_;
    bool loaded_;
    QSignalBlocker lines_, header_;
    Ui::InputBlock input_;
};

}  // namespace

// ---- saving ----

bool dlgOrder::ProcSaveOrder(bool bAddNew) {
    if (mbSaving || !mOrder) return false;
    // A room command saves through the hotel module: on success the window
    // closes; a failure keeps it open with the user's input.
    if (mbHotel) {
        if (mdlSystem::CheckOperPerm(mlngMsgID, 2) || !SaveOrderEx()) return false;
        mbChanged = false;
        close();
        return true;
    }
    try {
        // Saving a bill never stored adds one, and so does the new bill that follows.
        const bool adding = mOrder->ID == 0 && mOrder->OperType == 2;
        if ((adding || bAddNew) && mdlSystem::CheckOperPerm(mlngMsgID, 2)) return false;
        if (!adding && mdlSystem::CheckOperPerm(mlngMsgID, 3)) return false;
        if (mOrder->CheckFlag == 1) {
            OrderPrompts::Inform(QStringLiteral("单据已经审核过，不能修改!"));
            return false;
        }
        // A party typed without Enter is held to the user's groups as a picked one is.
        if ((hasField(QStringLiteral("Customer")) && RefusedOutsideRights(fieldText(QStringLiteral("Customer")), false)) ||
            (hasField(QStringLiteral("Vender")) && RefusedOutsideRights(fieldText(QStringLiteral("Vender")), true)))
            return false;
        if (!GetOrderFromControls(*mOrder)) return false;
        if (mlngGridTypeC > 0 && grdPage->Rows() <= grdPage->FixedRows()) {
            OrderPrompts::Warn(QStringLiteral("单据没有数据，将无法保存！"));
            return false;
        }
        if (mlngPropType == 1 && !IsValidMtl()) return false;
        if (mlngPropType == 4 && mlngOrderType == 5101 &&
            voucherSum(*grdPage, "DebitMoney", "JFMoney") != voucherSum(*grdPage, "CreditMoney", "DFMoney")) {
            OrderPrompts::Warn(QStringLiteral("借贷不平衡，请重新输入借方或者贷方金额！"));
            return false;
        }
        if (mCtrlItems && !mdlControl::IsValidData(*mCtrlItems)) return false;
        if (!knownWarehouses()) return false;
        // A bill never stored is added, whoever took its number meanwhile:
        // the store gives it the next free one inside the save.
        if (!adding) {
            if (!procChangeOrder(false)) return false;
        } else {
            const QString shownCode = mOrder->Code;
            if (!writeBill()) return false;
            txtCode->setText(mOrder->Code);
            mlngOperType = 3;
            const QString saved = QStringLiteral("已经成功保存到数据库中!");
            // A number the window proposed that another save took meanwhile is
            // the ordinary case in a busy shop: replaced without a word, the
            // window shows the stored one. Only a number the user typed is news.
            if (shownCode.isEmpty())
                OrderPrompts::Inform(saved + QStringLiteral("\r本单据的单据号为[") + mOrder->Code + QStringLiteral("]"));
            else if (mOrder->Code == shownCode || shownCode == mstrProposedCode)
                OrderPrompts::Inform(saved);
            else
                OrderPrompts::Inform(saved + QStringLiteral("\r单据号[") + shownCode +
                                     QStringLiteral("]已被其他用户使用，本单据的单据号改为[") + mOrder->Code +
                                     QStringLiteral("]"));
            mbSaved = true;
            mbChanged = false;
        }
        if (bAddNew) ProcOrder(2, true);
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcSaveOrder"), QStringLiteral("cOrder"), e);
    }
    return false;
}

bool dlgOrder::writeBill() {
    const clsOrder before = *mOrder;
    QList<std::pair<MtlPtr, int>> ids;
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r)
        if (const MtlPtr line = mdlMtl::RowMtl(*grdPage, r)) ids.append({line, line->ID});
    QString error;
    bool ok = false;
    {
        const SavingScope saving(*this);
        ok = SaveProp(*mOrder, *grdPage, &error);
    }
    if (!ok) {
        *mOrder = before;
        for (const auto& [line, id] : ids) line->ID = id;
        OrderPrompts::WarnFailed(error, QStringLiteral("保存失败") + error);
        return false;
    }
    mlngOrderID = mOrder->ID;
    if (mlngOrderType > 20 && mlngOrderType < 60) mOrderOld = std::make_unique<clsOrder>(mOrder->Clone());
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
        grdPage->SetTextMatrix(r, 0, QString::number(r - grdPage->FixedRows() + 1));
        if (const MtlPtr line = mdlMtl::RowMtl(*grdPage, r)) line->IsSaved = true;
    }
    ShowOrderFlags();
    return true;
}

// A warehouse typed in place of one picked from the list: stock booked to a
// name the set has no warehouse for could never be counted or moved again.
bool dlgOrder::knownWarehouses() {
    if (!gDbAdo) return true;
    QStringList names;
    for (const QString& field : {QStringLiteral("InCK"), QStringLiteral("OutCK")})
        if (hasField(field)) names << fieldText(field).trimmed();
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r)
        if (const MtlPtr line = mdlMtl::RowMtl(*grdPage, r); line && !line->Code.isEmpty()) names << line->CKName.trimmed();
    names.removeAll(QString());
    names.removeDuplicates();
    for (const QString& name : names) {
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select Count(*) From JXC_CK Where Name=") + Sql::Text(name));
        // A look-up that cannot run leaves the question to the save itself.
        if (!rs || (!rs->IsEOF() && rs->Value(0).toInt() > 0)) continue;
        OrderPrompts::Warn(QStringLiteral("仓库【") + name + QStringLiteral("】不存在，请从仓库列表中选择！"));
        return false;
    }
    return true;
}

bool dlgOrder::GetOrderFromControls(clsOrder& cOrder) {
    if (mbLinesImported) {
        CalcOrderFeePrice({});
        CalcOrderMtlPrice();
        mbLinesImported = false;
    }
    cOrder.SetOrderType(mlngOrderType);
    cOrder.InOutType = mlngInOutType;
    // A new bill whose window could draw no number (the server did not
    // answer when it opened) takes one inside the save.
    if (txtCode->text().isEmpty() && !(cOrder.ID == 0 && cOrder.OperType == 2)) {
        Ui::MsgBox(QStringLiteral("单据号为空无法保存，可能是因为网络不畅通导致！"));
        return false;
    }
    cOrder.Code = txtCode->text();
    if (cOrder.ID == 0) cOrder.BillDate = dtpDate->dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    cOrder.ObjID = mlngObjID;
    if (cOrder.Agio.IsZero()) cOrder.Agio = Money::FromInt(1);
    // The maker stays the user who made the bill; only a bill without one takes the saver.
    if (cOrder.BillMan.isEmpty()) cOrder.BillMan = gUserName;
    cOrder.Branch.clear();
    cOrder.OrderCaption = mstrCaption;
    if (cOrder.AuthStatus.isEmpty()) cOrder.AuthStatus = QStringLiteral("未提交/未通过");
    const bool collected = !mCtrlItems || mdlJxc::SaveOrderControls(mCtrlItems.get(), &cOrder);
    if (hasField(QStringLiteral("RealSFMoney")))
        cOrder.RealSFMoney = (cOrder.Agio.IsZero() ? Money::FromInt(1) : cOrder.Agio).Times(cOrder.TotalPrice);
    if (collected && cOrder.TotalPrice.IsZero()) {
        if (mlngOrderType == 71) return OrderPrompts::Warn(QStringLiteral("付款金额不能为零！")), false;
        if (mlngOrderType == 81) return OrderPrompts::Warn(QStringLiteral("收款金额不能为零！")), false;
    }
    return collected;
}

bool dlgOrder::IsValidMtl() {
    const int t = mlngOrderType;
    if (!((t >= 11 && t <= 59) || mlngMsgID == 1164) || t == 56 || t == 58) return true;
    bool valid = true;
    bool checked = true;  // false when a stock test could not run: that stops the save whatever the reminder
    try {
        Ui::ProgressScope progress(QStringLiteral("开始检验数据！"));
        OrderLineRows::GridGoodsRows rows(*grdPage);
        for (int r = rows.Count() - 1; r >= 0; --r) {
            const clsMtl& line = rows.Line(r);
            if (!line.Code.isEmpty() && line.Amount().IsZero()) {
                OrderPrompts::Warn(QStringLiteral("商品[") + line.Code + QStringLiteral("]数量为0,请输入数量或者删除！"));
                grdPage->SetRow(grdPage->FixedRows() + r);
                valid = false;
                break;
            }
            if (line.Code.isEmpty() && line.Name.isEmpty()) rows.Remove(r);
        }
        if (valid) {
            std::vector<clsMtl*> lines;
            // A bill never stored has no stored lines to leave out of the
            // balance, whoever holds the number it shows.
            const QString stored = mOrder->ID == 0 && mOrder->OperType == 2 ? QString() : mOrder->Code;
            for (int r = 0; r < rows.Count(); ++r) {
                clsMtl& line = rows.Line(r);
                line.BillCode = stored;
                lines.push_back(&line);
            }
            const auto test = [&](const QString& warehouse, int sense) {
                if (!valid) return;
                const mdlMtl::StockTest result = mdlMtl::TestMtlsStock(warehouse, lines, sense);
                valid = result == mdlMtl::StockTest::Passed;
                checked = result != mdlMtl::StockTest::NotRun;
            };
            if (t == 55) {
                const QString ck = hasField(QStringLiteral("InCK")) ? fieldText(QStringLiteral("InCK")) : QString();
                if (mOrder->InOutType == -1) {
                    if (hasField(QStringLiteral("InCK"))) mOrder->OutCK = ck;
                    test(mOrder->OutCK, -1);
                } else if (mOrder->InOutType == 1) {
                    if (hasField(QStringLiteral("InCK"))) mOrder->InCK = ck;
                    test(mOrder->InCK, 1);
                }
            } else if (t == 57) {
                test(mOrder->InCK, 1);
                test(mOrder->OutCK, -1);
            } else if (mOrder->InOutType == 1) {
                test(mOrder->InCK, 1);
            } else {
                test(mOrder->OutCK, -1);
            }
            for (int r = 0; r < rows.Count(); ++r)
                if (rows.Line(r).KCFlag != 0)
                    grdPage->SetCell(Flex::CellProp::BackColor, grdPage->FixedRows() + r, grdPage->FixedCols(),
                                     grdPage->FixedRows() + r, grdPage->Cols() - 1, QColor(250, 139, 181));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("IsValidMtl"), QStringLiteral("cOrder"), e);
        OrderPrompts::Warn(QStringLiteral("商品检验没有完成：") + QString::fromUtf8(e.what()));
        checked = false;
    }
    if (!checked) return false;
    // With the stock reminder off the messages are shown and the save goes on.
    return gAutoCKTip == 0 ? true : valid;
}

// ---- the operations on a stored bill ----

void dlgOrder::procOrderStored(int lngOperType, bool bCollect) {
    if (lngOperType != 3 && lngOperType != 4 && lngOperType != 9) return;
    if (mbSaving) return;
    try {
        if (mdlSystem::CheckOperPerm(mlngMsgID, lngOperType == 3 ? 3 : 4)) return;
        if (lngOperType == 3) procChangeOrder(bCollect);
        else if (lngOperType == 4) procDeleteOrder();
        else procVoidOrder();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcOrder"), QStringLiteral("cOrder"), e);
    }
}

bool dlgOrder::procChangeOrder(bool bCollect) {
    if (!mOrder) {
        OrderPrompts::Warn(QStringLiteral("还未选定单据修改，请先选择！"));
        return false;
    }
    mlngOperType = 3;
    mOrder->OperType = 3;
    QString yy;
    if (mdlJxc::IsHasYY(*mOrder, yy)) {
        OrderPrompts::Warn(QStringLiteral("该单据已被引用，无法修改或删除！\r") + yy);
        mbChanged = false;
        return false;
    }
    if (mOrder->CheckFlag == 1) {
        OrderPrompts::Warn(QStringLiteral("该单据已被审核，无法修改或删除，请先反审！\r") + yy);
        return false;
    }
    if (mOrder->FlagE > 0) {
        OrderPrompts::Warn(QStringLiteral("该单据已经执行，无法修改或删除，请先点击【操作】-【反执行】！\r") + yy);
        return false;
    }
    if (bCollect && !GetOrderFromControls(*mOrder)) return false;
    QString later;
    if (mdlJxc::IsHasNextOrder(*mOrder, later)) OrderPrompts::Inform(later);
    if (!writeBill()) return false;
    OrderPrompts::Inform(QStringLiteral("保存或修改单据成功！"));
    mbChanged = false;
    return true;
}

void dlgOrder::procDeleteOrder() {
    if (!mOrder) return OrderPrompts::Warn(QStringLiteral("还未选定单据删除，请先选择！"));
    mOrder->OperType = 4;
    if (!mdlJxc::IsExistOrder(*mOrder)) return OrderPrompts::Warn(QStringLiteral("单据还未增加到数据库，无法删除！"));
    QString yy;
    if (mdlJxc::IsHasYY(*mOrder, yy)) return OrderPrompts::Warn(QStringLiteral("该单据已被引用，无法修改或删除！\r") + yy);
    if (mOrder->CheckFlag == 1) return OrderPrompts::Warn(QStringLiteral("该单据已被审核，无法修改或删除，请先反审！\r") + yy);
    if (mOrder->FlagE > 0) return OrderPrompts::Warn(QStringLiteral("该单据已经执行，无法修改或删除，请先反执行！\r") + yy);
    if (Ui::MsgBox(QStringLiteral("确实要删除单据【编号=") + mOrder->Code + QStringLiteral("】的单据吗？"), Ui::Buttons::YesNo,
                   Ui::Icon::Question) != Ui::Answer::Yes)
        return;
    QString error;
    bool ok = false;
    {
        const SavingScope saving(*this);
        ok = removeWithPartyTotals(*mOrder, false, &error);
    }
    if (!ok) return OrderPrompts::WarnFailed(error, QStringLiteral("删除失败") + error);
    mdlControl::ResetFormInputs(this);
    grdPage->SetRows(grdPage->FixedRows());
    mbChanged = false;
    mOrder.reset();
    FindOrder(2);
}

void dlgOrder::procVoidOrder() {
    if (!mOrder) return OrderPrompts::Warn(QStringLiteral("还未选定单据修改，请先选择！"));
    if (!mdlJxc::IsExistOrder(*mOrder)) return OrderPrompts::Warn(QStringLiteral("单据还未增加到数据库，无法作废！"));
    QString yy;
    if (mdlJxc::IsHasYY(*mOrder, yy)) return OrderPrompts::Warn(QStringLiteral("该单据已被引用，无法作废！\r") + yy);
    if (Ui::MsgBox(QStringLiteral("单据作废后将无法恢复，确实要作废单据【编号=") + mOrder->Code + QStringLiteral("】的单据吗？"),
                   Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return;
    // Voiding writes the flags only: edits made on screen since the last save are not stored by it.
    mOrder->OperType = 9;
    QString error;
    bool ok = false;
    {
        const SavingScope saving(*this);
        ok = removeWithPartyTotals(*mOrder, true, &error);
    }
    mbChanged = false;
    if (!ok) return OrderPrompts::WarnFailed(error, QStringLiteral("作废失败") + error);
    lblFlag->setText(QStringLiteral("作废"));
    lblFlag->setStyleSheet(QStringLiteral("color: red"));
    LockOrderControls(true);
}

// ---- the lines ----

bool dlgOrder::SaveProp(clsOrder& cOrder, Flex::FlexGrid& grd, QString* error) {
    OrderLineRows::GridGoodsRows goods(grd);
    mdlJxc::BillLines lines;
    if (mlngGridTypeC != 0) {
        if (mlngPropType == 1) lines.Goods = &goods;
        else if (mlngPropType == 2) lines.Fees = OrderLineRows::FeeRows(grd);
        else if (mlngPropType == 4) lines.Voucher = OrderLineRows::VoucherRows(grd);
    }
    // The party's totals of a goods bill before its stock and number are
    // locked; a money bill's after its number, as the receipts run takes them.
    if (lines.Goods) mdlJxc::PartyTotalsBeforeStock(lines, cOrder);
    mdlJxc::BillTypeInputs inputs;
    inputs.HeaderTable = mstrTableName;
    inputs.LineTable = mstrTableProp;
    inputs.DateText = dtpDate->dateTime().toString(QStringLiteral("yyyy-MM-dd"));
    if (mlngOrderType == BillType::Assembly) inputs.Assembled = assembledGoods();
    MtlPtr assembled;
    inputs.AssembledRow = &assembled;
    QList<mdlJxc::SaveStep> after;
    if (mlngGridTypeC != 0) {
        after = mdlJxc::BillTypeSteps(cOrder, lines.Goods, inputs);
        // The anti-counterfeit codes are typed into the window's own detail grid.
        if (mlngBarCodeMode == 1 && mlngShowFZInPut == 1 && mlngPropType == 1 && grdDetail)
            after << [&] {
                if (!mdlJxc::SaveDetail(*grdDetail, cOrder)) throw StoreError(QStringLiteral("防伪码保存失败"));
            };
    }
    // With nothing after it the save may commit in its last round trip.
    lines.CommitsRightAfter = !Ado().InTransaction();
    const bool saved = mdlJxc::SaveBillThen(cOrder, lines, after, "SaveProp", error);
    if (saved && assembled) mMtl = assembled;
    return saved;
}

// The assembled goods as the header shows them.
mdlJxc::AssembledGoods dlgOrder::assembledGoods() const {
    mdlJxc::AssembledGoods goods;
    goods.Code = fieldText(QStringLiteral("CLCode"));
    goods.Amount = RowValues::Number(fieldText(QStringLiteral("Amount")));
    if (hasField(QStringLiteral("Price"))) goods.Price = RowValues::Number(fieldText(QStringLiteral("Price")));
    goods.BusinessType = mlngBusinessType;
    return goods;
}

// The assembled goods row of a stored assembly bill into the header (its
// write is the assembly's step of the save).
void dlgOrder::SerailMtl(clsOrder& cOrder) {
    if (mlngOrderType != BillType::Assembly) return;
    try {
        const RecordsetPtr rs = Open(QStringLiteral("Select * From JXC_IOCKCJB Where BillCode=") + Sql::Text(cOrder.Code) +
                                     QStringLiteral(" And IsZZCX=1 "));
        if (rs->IsEOF()) return;
        auto made = std::make_shared<clsMtl>();
        made->Code = rs->Value(QStringLiteral("CLCode")).toString();
        made->Name = rs->Value(QStringLiteral("CLName")).toString();
        made->Unit = rs->Value(QStringLiteral("Unit")).toString();
        made->Color = rs->ValueOr(QStringLiteral("Color")).toString();
        made->SizeEx = rs->ValueOr(QStringLiteral("SizeEx")).toString();
        made->SetAmount(Money::FromDouble(Vb::Val(rs->Value(QStringLiteral("Amount")).toString())));
        const Money price = Money::FromDouble(Vb::Val(rs->Value(QStringLiteral("Price")).toString()));
        made->SetOriginPrice(price);
        const QList<std::pair<const char*, QString>> fields = {
            {"CLCode", made->Code}, {"CLName", made->Name},   {"Unit", made->Unit},
            {"Color", made->Color}, {"SizeEx", made->SizeEx}, {"Amount", made->Amount().ToText()},
            {"Price", price.ToText()}};
        for (const auto& [field, text] : fields) setFieldText(QString::fromLatin1(field), text);
        if (ControlItem* item = mCtrlItems ? mCtrlItems->GetItem(QStringLiteral("Price")) : nullptr)
            item->SetEnabled(false);
        mMtl = made;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("SerailMtl"), QStringLiteral("cOrder"), e);
    }
}
