// Enter in a header field that holds a figure: the tax rate, the discount,
// the totals, the quantity of the goods a bill makes, and the room figures
// of the hotel layout.
#include "order/dlgOrder.h"

#include "bills/RowValues.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/BomExpand.h"

#include <QDateTime>
#include <initializer_list>

using RowValues::Number;

namespace {

// The match is exact and case-sensitive, so the lists below are in lower case to suit a name the
// caller has already lowered.
bool isOneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

// Bill types whose lines are the bill of material of the goods they make.
bool linesFromBom(int orderType) { return orderType == 6 || orderType == 58 || orderType == 4702; }

}  // namespace

// Stores the typed figure on the goods, room or order object first, then recalculates the fields
// and lines that depend on it. The result tells mCtrlItems_KeyPress whether to move the focus on;
// a name without a branch here returns true.
bool dlgOrder::enterFigure(const QString& name, ControlItem& item) {
    const Money typed = Number(item.Text());
    if (name == QStringLiteral("cess")) {
        ApplyOrderAgio(QStringLiteral("Cess"), typed);
    } else if (isOneOf(name, {"amount", "jgamount", "custom9"})) {
        // A quantity of 0 would zero every line and lose their quantities for good.
        if (typed.IsZero()) {
            Ui::MsgBox(QStringLiteral("数量不能为0，请重新输入！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        if (!mMtl) mMtl = std::make_shared<clsMtl>();
        // The old quantity must be read before SetAmount overwrites it, because the lines are
        // scaled by new over old: going from 4 to 10 passes 2.5. An old quantity of 0 is replaced
        // by 1 as divisor, so typing 10 then passes 10.
        const Money current = mMtl->Amount();
        const Money ratio = typed.DividedBy(current.IsZero() ? Money::FromInt(1) : current);
        mMtl->SetAmount(typed);
        if (mMtl->Code.isEmpty()) {
            // The goods code comes from CLCode when the form has that field, or else from Custom10
            // for order type 6. Otherwise the entry ends here and the focus stays.
            if (hasField(QStringLiteral("CLCode"))) mMtl->Code = fieldText(QStringLiteral("CLCode"));
            else if (mlngOrderType == 6) mMtl->Code = fieldText(QStringLiteral("Custom10"));
            else return false;
        }
        ApplyOrderAgio(QStringLiteral("Amount"), ratio);
        if (mlngOrderType == 58 && hasField(QStringLiteral("Price"))) {
            // The price is the total spread over the quantity: 300 over an amount of 4 gives 75.
            // With an amount of 0 the divisor becomes 1 and the price equals the total.
            const Money amount = Number(fieldText(QStringLiteral("Amount")));
            const Money total = Number(fieldText(QStringLiteral("TotalPrice")));
            setFieldText(QStringLiteral("Price"), total.DividedBy(amount.IsZero() ? Money::FromInt(1) : amount).ToText());
        }
        if (linesFromBom(mlngOrderType)) {
            mdlMtl::AddBomMtlToGrid(*grdPage, *mMtl);
            CalcOrderMtlPrice();
        }
    } else if (isOneOf(name, {"yzdays", "xzdays"})) {
        if (!mHotel) return true;
        const int days = RowValues::WholeNumber(item.Text());
        (name == QStringLiteral("yzdays") ? mHotel->YZDays : mHotel->XZDays) = days;
        // Either day field prices by the days just typed: 3 days at a PriceYJ of 200 put 600 in
        // both TotalPrice and YJMoney.
        mHotel->TotalPrice = mHotel->PriceYJ.Times(Money::FromInt(days));
        mHotel->YJMoney = mHotel->TotalPrice;
        setFieldText(QStringLiteral("TotalPrice"), mHotel->TotalPrice.ToText());
        setFieldText(QStringLiteral("YJMoney"), mHotel->YJMoney.ToText());
    } else if (isOneOf(name, {"bkzfmoney", "djqmoney"})) {
        if (!mHotel) return true;
        (name == QStringLiteral("bkzfmoney") ? mHotel->BKZFMoney : mHotel->DJQMoney) = typed;
        setFieldText(QStringLiteral("ZLMoney"), mHotel->GetZLMoney().ToText());
        setFieldText(QStringLiteral("SSMoney"), mHotel->SSMoney().ToText());
    } else if (name == QStringLiteral("agio")) {
        if (mbHotel) {
            if (!mHotel) return true;
            mHotel->Agio = typed;
            mHotel->OriginPrice = mHotel->GetOriginPrice();
            // The discount is a multiplier: an OriginPrice of 300 and a typed 0.8 give a Price of
            // 240.
            mHotel->Price = mHotel->OriginPrice.Times(typed);
            setFieldText(QStringLiteral("Price"), mHotel->Price.ToText());
            ApplyOrderAgio(QStringLiteral("Agio"), mHotel->Agio);
        } else if (mOrder) {
            mOrder->Agio = typed;
            ApplyOrderAgio(QStringLiteral("Agio"), typed);
        }
    } else if (name == QStringLiteral("yhmoney")) {
        if (mbHotel && mHotel) {
            mHotel->SetYHMoney(typed);
            // Passing true writes the room out to the fields, the reverse of the false call in
            // mCtrlItems_KeyPress.
            mHotel->SerialControls(true, mCtrlItems.get());
        } else if (!mbHotel && mOrder && mlngPropType == 2) {
            CalcOrderFeePrice(QStringLiteral("yhmoney"));
        }
    } else if (name == QStringLiteral("totalprice")) {
        if (mbHotel && mHotel) {
            mHotel->TotalPrice = typed;
            mHotel->SerialControls(true, mCtrlItems.get());
        }
        if (mOrder && mlngPropType == 2) CalcOrderFeePrice(QStringLiteral("totalprice"));
    } else if (name == QStringLiteral("realsfmoney")) {
        if (mOrder) {
            mOrder->RealSFMoney = typed;
            if (hasField(QStringLiteral("TotalPrice"))) mOrder->TotalPrice = Number(fieldText(QStringLiteral("TotalPrice")));
        }
    } else if (name == QStringLiteral("begindate")) {
        ControlItem* remain = mCtrlItems->GetItem(QStringLiteral("RemainTimes"));
        // Date with time is tried first, then a bare date, which counts from midnight. A start of
        // 08:00:00 sets RemainTimes to 08:28:48; text that fits neither format leaves it
        // unchanged.
        QDateTime begin = QDateTime::fromString(item.Text().trimmed(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (!begin.isValid()) begin = QDateTime::fromString(item.Text().trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (remain && begin.isValid()) remain->SetValue(begin.addSecs(1728));  // 0.02 of a day
    }
    return true;
}
