/*
 * Keeps a goods line's quantities, prices and sums in step. The setters of list price, discount
 * ratio and deal price each recompute one of the other figures, and the sums are worked out on
 * demand from the results. A typed line total is stored beside a snapshot of the figures it was
 * made with, and SumP returns it only while that snapshot still matches. ChangeUnit uses the same
 * snapshots to take a conversion back exactly.
 */
#include "bills/clsMtl.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompt.h"

#include <QHash>
#include <functional>

namespace {

const Money kOne = Money::FromInt(1);
const Money kHundred = Money::FromInt(100);

}  // namespace

clsMtl::clsMtl() {
    SetAgio(kOne);
    XFDate = RowValues::NowText();
    XQDate = RowValues::TodayText();
}

// --- quantities and units

void clsMtl::SetFZUnit(const QString& text) {
    if (text.isEmpty()) return;
    fzUnit_ = text;
    CalcUnitXS();
}

// The part before the first equals sign is the name and is skipped: "box=12=48" gives factors 12
// and 48.
void clsMtl::CalcUnitXS() {
    const QStringList fields = fzUnit_.split(u'=');
    if (fields.size() > 1) uxs1_ = RowValues::Number(fields[1]);
    if (fields.size() > 2) uxs2_ = RowValues::Number(fields[2]);
}

// Of the three unit quantity setters only this one recomputes the amount, so it must be called
// last.
void clsMtl::SetUAmount2(Money value) {
    uAmount2_ = value;
    CalcSumAmount();
}

Money clsMtl::UPrice1() const { return cjPrice_.Times(uxs1_); }

void clsMtl::SetUPrice1(Money value) {
    // A factor of 0 would divide by zero, so the price is then ignored. With factor 12, a unit
    // price of 24 gives a deal price of 2.
    if (!uxs1_.IsZero()) SetCJPrice(value.DividedBy(uxs1_));
}

void clsMtl::SetUPrice2(Money value) {
    if (!uxs2_.IsZero()) SetCJPrice(value.DividedBy(uxs2_));
}

void clsMtl::CalcSumAmount() {
    // Without a unit text the unit quantities mean nothing, and the amount entered directly must
    // survive.
    if (fzUnit_.isEmpty()) return;
    amount_ = uxs1_.Times(uAmount1_) + ubAmount_ + uxs2_.Times(uAmount2_);
}

// Splits from the second unit down. An amount of 125 with factors 12 and 48 leaves a rest of 29
// and 2 of the second unit; 29 leaves 5 base units and 2 of the first.
void clsMtl::CalcFJAmount() {
    const Money whole = amount_.RoundHalfEven(0);
    Money rest = whole;
    const Money factor2 = uxs2_.RoundHalfEven(0);
    if (!factor2.IsZero()) {
        rest = whole.Remainder(factor2);
        uAmount2_ = (amount_ - rest).DividedBy(uxs2_);
    }
    const Money factor1 = uxs1_.RoundHalfEven(0);
    if (!factor1.IsZero()) {
        const Money base = rest.Remainder(factor1);
        uAmount1_ = (rest - base).DividedBy(uxs1_);
        ubAmount_ = base;
    } else {
        ubAmount_ = rest;
    }
}

Money clsMtl::PerJS() {
    if (MtlType == 7) return {};
    // Asking also changes the line: a count of 0 is stored as 1, which keeps the division valid.
    if (JS.IsZero()) JS = kOne;
    return amount_.DividedBy(JS);
}

QString clsMtl::GetWarnMsg(const QString& sCkName) {
    const QString where = QStringLiteral("商品[") + Code + QStringLiteral("]在仓库 [") + sCkName;
    if (!UpAmount.IsZero() && CurCkSumAmount > UpAmount) {
        KCFlag = 1;
        return where + QStringLiteral("]中上限是") + UpAmount.ToText() + QStringLiteral("新库存将超过") +
               (CurCkSumAmount - UpAmount).ToText();
    }
    if (!DownAmount.IsZero() && CurCkSumAmount < DownAmount) {
        KCFlag = -1;
        return where + QStringLiteral("]中下限是") + DownAmount.ToText() + QStringLiteral("新库存量") +
               CurCkSumAmount.ToText();
    }
    return {};
}

// --- the price triangle

void clsMtl::SetCJPrice(Money value) {
    cjPrice_ = value;
    // A deal price of 0 clears the list price too; otherwise the ratio would become 0, which
    // counts as 1.
    if (value.IsZero()) originPrice_ = {};
    // With a list price of 100, a deal price of 80 sets the ratio to 0.8. With no list price the
    // ratio stays and the list price follows: 80 at 0.8 gives 100.
    if (!originPrice_.IsZero()) agio_ = value.DividedBy(originPrice_);
    else originPrice_ = value.DividedBy(ratio());
}

void clsMtl::SetOriginPrice(Money value) {
    originPrice_ = value;
    cjPrice_ = value.Times(ratio());
}

void clsMtl::SetAgio(Money value) {
    agio_ = value;
    cjPrice_ = originPrice_.Times(ratio());
}

bool clsMtl::SetCess(Money value) {
    if (value == -kHundred) return false;
    cess_ = value;
    return true;
}

// Deal price 10, tax 13 and a charge of 20 over 10 units give 11.3 + 2 = 13.3. The charge is left
// out unless the quantity is above 0, which also avoids dividing by zero.
Money clsMtl::Price() const {
    Money price = cjPrice_.TimesRatio(kHundred + cess_, kHundred);
    if (amount_ > Money()) price += YSFY.DividedBy(amount_);
    return price;
}

void clsMtl::SetPrice(Money value) {
    // Fills in a missing deal price only; UpdatePrice is the one that replaces an existing price.
    if (cjPrice_.IsZero()) SetCJPrice(value.TimesRatio(kHundred, kHundred + cess_));
}

void clsMtl::UpdatePrice(Money value) {
    // Undoes Price in reverse order: 13.3 less 2 of charge is 11.3, and without 13 per cent tax
    // 10.
    const Money withoutCharge = amount_ > Money() ? value - YSFY.DividedBy(amount_) : value;
    SetCJPrice(withoutCharge.TimesRatio(kHundred, kHundred + cess_));
}

// (total - charge) × 100 / (quantity × (100 + tax)), rounded once: the
// product of the two divisors is formed on the raw ten-thousandths, where it
// keeps every digit.
Money clsMtl::DealPriceOf(Money total) const {
    // Must treat the charge as Price does, or a total would not lead back to its price. The
    // callers rule out a quantity of 0, and SetCess a rate of -100, so the divisor is not 0.
    const Money net = amount_ > Money() ? total - YSFY : total;
    std::int64_t divisor = 0;
    if (__builtin_mul_overflow(amount_.Raw(), (kHundred + cess_).Raw(), &divisor)) throw VbError::Overflow();
    return net.TimesRatio(Money::FromRaw(kHundred.Raw() * Money::kScale), Money::FromRaw(divisor));
}

bool clsMtl::UpdateSumP(Money total) {
    if (amount_.IsZero()) {
        Ui::MsgBox(QStringLiteral("请先输入数量，这样才能自动反算单价"), Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle());
        return false;
    }
    SetCJPrice(DealPriceOf(total));
    // The snapshot is taken after the new price is set, or it would never match. Keeping the total
    // matters for large quantities: 100 over 30000 units gives a price of 0.0033, which multiplies
    // back to only 99.
    keptSumP_ = KeptTotal{total.RoundHalfEven(gMoneyLen), figures()};
    return true;
}

void clsMtl::KeepStoredSumP(Money total) {
    if (amount_.IsZero()) return;
    try {
        // Needs the quantity, prices, tax and charge already in the line. A total that leads to
        // another price is dropped, and SumP computes its own.
        if (DealPriceOf(total) == cjPrice_) keptSumP_ = KeptTotal{total.RoundHalfEven(gMoneyLen), figures()};
    } catch (const VbError&) {
        // Figures beyond the range give no price: the total is not kept.
    }
}

void clsMtl::ChangeUnit(const QString& unit, Money fromBase, Money toBase) {
    // Only a return to the previous unit with untouched figures restores the snapshot. Converting
    // again would lose digits: 10 units to one holding 3 gives 3.3333, and back 9.9999.
    if (lastUnitChange_ && lastUnitChange_->unit == unit && lastUnitChange_->after == figures()) {
        const UnitChange back = *lastUnitChange_;
        amount_ = back.before.amount;
        originPrice_ = back.before.originPrice;
        cjPrice_ = back.before.cjPrice;
        agio_ = back.before.agio;
        keptSumP_ = back.keptBefore;
        lastUnitChange_.reset();
        Unit = unit;
        return;
    }
    UnitChange change{Unit, figures(), {}, keptSumP_};
    // Read before the quantity changes, since SumP would no longer recognise a kept total
    // afterwards.
    const Money total = SumP();
    amount_ = amount_.TimesRatio(fromBase, toBase);
    // The list price moves opposite to the quantity, and the deal price follows through the
    // unchanged ratio.
    SetOriginPrice(originPrice_.TimesRatio(toBase, fromBase));
    Unit = unit;
    keptSumP_ = KeptTotal{total, figures()};
    change.after = figures();
    lastUnitChange_ = change;
}

// --- sums

Money clsMtl::SumHK() const { return cjPrice_.Times(amount_); }
Money clsMtl::SumBeforeDiscount() const {
    return amount_.Times(originPrice_.TimesRatio(kHundred + cess_, kHundred), gMoneyLen);
}
// A stored discount ratio of 0 counts as 1 here too: it never makes a free line.
Money clsMtl::ComputedSumP() const { return amount_.Times(Price(), gMoneyLen); }
// Any change to the figures retires a kept total without clearing it; putting the same figures
// back makes it count again.
Money clsMtl::SumP() const {
    return keptSumP_ && keptSumP_->with == figures() ? keptSumP_->total : ComputedSumP();
}
Money clsMtl::SumPEx() const { return SumP() + CusVal1 + CusVal2 + CusVal3; }
Money clsMtl::SumJF() const { return amount_.Times(JF); }
Money clsMtl::SumYH() const { return (originPrice_ - Price()).Times(amount_); }
Money clsMtl::SumDiffPrice() const { return (PriceNew - Price()).Times(amount_); }
Money clsMtl::SumCess() const { return SumHK().TimesRatio(cess_, kHundred); }
Money clsMtl::SumLR() const { return (Price() - CostPrice).Times(amount_); }
// Profit as a percentage of cost: price 10 against cost 8 gives 25. A cost of 0 gives 0 instead of
// a division by zero.
Money clsMtl::SumLRRate() const {
    return CostPrice.IsZero() ? Money() : (Price() - CostPrice).TimesRatio(kHundred, CostPrice);
}
Money clsMtl::SumCost() const { return amount_.Times(CostPrice); }

QString clsMtl::GetCellText() const {
    return Code + QStringLiteral("\r\n") + Name + QStringLiteral("\r\n") + QStringLiteral("价格:") + SalePrice.ToText();
}

// --- copies

// A copy is the whole line: its source bill and kind, warehouse, stock
// figures and kept total go with it, so that a line priced again or copied
// into another row is stored as the line it came from.
clsMtl clsMtl::Clone() const { return *this; }
