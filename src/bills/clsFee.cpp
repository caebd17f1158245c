/*
 * Copies a fee line between a recordset row and the record through one table of columns keyed by
 * lower-case name. Serial matches the row's fields to that table, then loads or stores each match
 * in field order.
 */
#include "bills/clsFee.h"

#include "bills/RecordColumns.h"
#include "platform/db/Recordset.h"

namespace {

using FeeColumn = RecordColumn<clsFee>;

// Built once and not changed afterwards: the matched fields keep pointers into this hash, which a
// later insert could leave dangling.
const QHash<QString, FeeColumn>& FeeColumns() {
    static const QHash<QString, FeeColumn> columns = [] {
        using F = clsFee;
        QHash<QString, FeeColumn> c;
        c["id"] = FeeColumn::Whole(&F::ID);
        c["billcode"] = FeeColumn::Text(&F::BillCode);
        c["relbillcode"] = FeeColumn::Text(&F::RelBillCode);
        // Loading turns an empty or unreadable date into the current time, so Null is written only
        // for a date never loaded or emptied since.
        c["relbilldate"] = {[](F& f, const QString& t) { f.RelBillDate = RowValues::IsDate(t) ? t : RowValues::NowText(); },
                            // A date column takes no empty text: an empty date is Null.
                            [](F& f) { return f.RelBillDate.isEmpty() ? QVariant() : QVariant(f.RelBillDate); }};
        c["reltotalprice"] = FeeColumn::Number(&F::RelTotalPrice);
        c["relordertype"] = FeeColumn::Whole(&F::RelOrderType);
        c["ysfmoney"] = FeeColumn::Number(&F::YSFMoney);
        c["wsfmoney"] = FeeColumn::Number(&F::WSFMoney);
        c["ytmoney"] = FeeColumn::Number(&F::YTMoney);
        c["bcsfmoney"] = FeeColumn::Number(&F::BCSFMoney);
        c["bcjhmoney"] = FeeColumn::Number(&F::BCJHMoney);
        c["remark"] = FeeColumn::Text(&F::Remark);
        c["memos"] = FeeColumn::Text(&F::Memos);
        c["feetype"] = FeeColumn::Text(&F::FeeType);
        c["feename"] = FeeColumn::Text(&F::FeeName);
        return c;
    }();
    return columns;
}

}  // namespace

void clsFee::Serial(bool bLoad, Recordset& rs) {
    const auto& fields = ColumnsOfFields(FeeColumns(), rs);
    for (int i = 0; i < fields.size(); ++i) {
        const auto* found = fields[i].column;
        // A row may carry fields the record has no column for; they are passed over in both
        // directions.
        if (!found) continue;
        if (bLoad) found->Load(*this, rs.Value(i));
        else rs[i] = found->store(*this);
    }
}
