/*
 * Maps a report's grid type to the analysis procedure that computes it and to the arguments that
 * procedure takes. Find looks the type up in one constant table, MakeCall turns the row found into
 * a call by asking its caller for the run-time values, and Run carries the call out. Position is
 * the contract throughout: a row's argument order is the call's order, and Run picks the arguments
 * of two procedures out by index.
 */
#include "rptwindow/ReportDispatch.h"

#include "equipment/EquipReportStubs.h"

namespace ReportDispatch {

namespace {

using enum Arg;

// The argument list shared by the AnlyCKCJB rows, which differ only in three constants: type 74
// sets byWarehouse, 76 passes 1 for unitMerge, and 420 and 423 pass 1 and 2 for groupMode.
// Parameters become constants, while the enumerators are filled in for each run.
std::vector<ArgSpec> stockLedger(bool byWarehouse, int unitMerge, int groupMode) {
    return {byWarehouse, Result, Grid, Start, End, FieldCondition, GoodsKeys, ChkShowXJ, ChkShowZJ, ShowSizeColor,
            unitMerge, groupMode, QMShowZero, ShowPiHao};
}

// The same idea for AnlyCJBMX. GoodsKeys stands before FieldCondition here, the reverse of
// stockLedger, so the two lists cannot be swapped or merged.
std::vector<ArgSpec> ledgerDetail(bool byWarehouse) {
    return {byWarehouse, Result, Grid, Start, End, GoodsKeys, FieldCondition, ChkShowZero, ShowSizeColor, ShowPiHao};
}

std::vector<ArgSpec> contract() {
    return {GridType, ProjectName, PrintHead, Result, Grid, Start, End, FieldCondition, Subtotals, Total};
}

// Built once, on first use, and constant from then on, so pointers into it stay valid. Plain
// numbers and texts in a row are constants handed to the procedure; often the same procedure
// serves two reports with 1 in one row and -1 in the other. A grid type should stand in one row
// only, since Find stops at the first match.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {{51, 161}, "AnlyIOPrice", {1, Result, Grid, Start, End, GoodsKeys, TradeCondition}},
        {{61, 171}, "AnlyIOPrice", {-1, Result, Grid, Start, End, GoodsKeys, TradeCondition}},
        {{52, 162}, "AnlyIOAmountByMonth", {1, Result, Grid, Year, GoodsKeys, TradeCondition}},
        {{62, 172}, "AnlyIOAmountByMonth", {-1, Result, Grid, Year, GoodsKeys, TradeCondition}},
        {{53, 163}, "AnlyIOAmountByPeriod", {1, Period, Result, Grid, Year, GoodsKeys, TradeCondition}},
        {{63, 173, 519}, "AnlyIOAmountByPeriod", {-1, Period, Result, Grid, Year, GoodsKeys, TradeCondition}},
        {{64, 174}, "AnlySalesByMonthInYear", {-1, Result, Grid, Year, TradeCondition}},
        {{65, 175}, "AnlyIOStockBalance", {Result, Grid, Start, End, TradeCondition, ShowSizeColor, ShowZJ, GoodsKeys}},
        {{71, 181}, "AnlyCKKCJG", {Result, Grid, Year, GoodsKeys, FieldCondition}},
        {{72, 182}, "AnlyCKKCByMonth", {Result, Grid, Year, GoodsKeys, FieldCondition}},
        {{73, 75, 183, 185}, "AnlyCKCJB", stockLedger(false, 0, 0)},
        {{74, 184}, "AnlyCKCJB", stockLedger(true, 0, 0)},
        {{76, 186}, "AnlyCKCJB", stockLedger(false, 1, 0)},
        {{420}, "AnlyCKCJB", stockLedger(false, 0, 1)},
        {{423}, "AnlyCKCJB", stockLedger(false, 0, 2)},
        {{81, 191}, "AnlySFB", {1, Result, Grid, Start, End, Today, FieldCondition}},
        {{82, 192}, "AnlySFB", {-1, Result, Grid, Start, End, Today, FieldCondition}},
        {{83}, "AnlyYSF", {1, Result, Grid, Start, End, PanelCondition}},
        {{84}, "AnlyYSF", {-1, Result, Grid, Start, End, PanelCondition}},
        {{210}, "AnlyIOMoneyType", {1, Result, Grid, StoredQuery}},
        {{313}, "AnlyIOMoneyType", {-1, Result, Grid, StoredQuery}},
        {{405}, "AnlyCJBMX", ledgerDetail(true), true},
        {{413, 415}, "AnlyCJBMX", ledgerDetail(false), true},
        {{505}, "AnlyBankIO", {Result, Grid, Start, End, FieldCondition}},
        {{2073}, "AnlyCrmWX", {Result, Grid, "BYDate1", "BYPeriod1", Today, TipDays}},
        {{2074}, "AnlyCrmWX", {Result, Grid, "BYDate2", "BYPeriod2", Today, TipDays}},
        {{2146}, "AnlyHotel", {Result, Grid, Values, Start, End, FieldCondition}, false, true},
        {{2147}, "AnlyHotelPHB", {Result, Grid, Start, End, FieldCondition}, false, true},
        {{2150}, "AnlyHotelYear", {Result, Grid, Today, FieldCondition}, false, true},
        {{2156}, "AnlyHotelRoomList", {Result, Grid, Values, Start, End, FieldCondition, Subtotals, Total}, false, true},
        {{4140, 4141, 4142, 4143, 4144, 4145, 4146}, "AnlyHTSFByMonth", contract()},
        {{4172, 4173}, "AnlyHTSFByDays", contract()},
        {{5026}, "AnlyEquipStub1", {Result, Grid, Start, End, FieldCondition, 0, ChkHideBF}},
        {{5035}, "AnlyEquipStub1", {Result, Grid, Start, End, FieldCondition, 1, ChkHideBF}},
        {{5074}, "AnlyEquipStub1", {Result, Grid, Start, End, FieldCondition, 2, ChkHideBF}},
        {{5029}, "AnlyEquipStub2", {Result, Grid, Today, TipDays}},
        {{5117}, "AnlyEquipIO", {Result, Grid, Start, End, "固定资产", FieldCondition, ChkShowXJ, ChkShowZJ}, false, true},
        {{6097}, "AnlyEquipIO", {Result, Grid, Start, End, "库存物资", FieldCondition, ChkShowXJ, ChkShowZJ}, false, true},
        {{6122}, "AnlySBTJ", {Result, Grid, Start, End, FieldCondition}, false, true},
    };
    return table;
}

// Tells the arguments that travel as a marked slot from those that carry a value. Constant falls
// under the default too, as does any enumerator added later, for which MakeCall would then ask its
// caller.
mdlRpt::AnalysisArg::Kind slotKind(Arg arg) {
    using K = mdlRpt::AnalysisArg::Kind;
    switch (arg) {
    case Result: return K::Result;
    case Grid: return K::Grid;
    case Period: return K::Period;
    case Values: return K::Values;
    case PrintHead: return K::PrintHead;
    default: return K::Value;
    }
}

QString text(const mdlRpt::AnalysisCall& call, size_t i) { return call.args.at(i).value.toString(); }
int number(const mdlRpt::AnalysisCall& call, size_t i) { return call.args.at(i).value.toInt(); }

}  // namespace

// Decided by procedure and not by grid type, so a new row for one of these procedures is covered
// without a change here. qstrcmp compares the characters; comparing the pointers would depend on
// how the literals are stored.
bool CountsWholeShop(const Row& row) {
    for (const char* procedure : {"AnlyCKCJB", "AnlyCJBMX", "AnlyCKKCJG", "AnlyCKKCByMonth", "AnlyBankIO"})
        if (qstrcmp(row.procedure, procedure) == 0) return true;
    return false;
}

// Null means that no analysis procedure is listed for the type, and the caller must test for it.
// The row belongs to the table and is not to be freed.
const Row* Find(int gridType) {
    for (const Row& row : rows())
        for (int type : row.gridTypes)
            if (type == gridType) return &row;
    return nullptr;
}

// Makes one argument for each entry of the row, in the same order. For type 52 these are the
// constant 1, empty Result and Grid slots, and then the caller's answers for Year, GoodsKeys and
// TradeCondition.
mdlRpt::AnalysisCall MakeCall(const Row& row, const std::function<QVariant(Arg)>& value) {
    mdlRpt::AnalysisCall call;
    call.procedure = QString::fromLatin1(row.procedure);
    for (const ArgSpec& spec : row.args) {
        const auto kind = slotKind(spec.arg);
        QVariant v;
        // Constant has to be tested first: its kind is Value as well, and the caller would
        // otherwise be asked for something only the row knows.
        if (spec.arg == Constant) v = spec.constant;
        else if (kind == mdlRpt::AnalysisArg::Kind::Value) v = value(spec.arg);
        call.args.push_back({kind, v});
    }
    return call;
}

// The two equipment procedures are called directly and answer with an empty text; every other one
// goes through RunAnalysis, whose answer is passed on.
std::optional<QString> Run(mdlRpt::AnalysisCall& call) {
    RecordsetPtr unused;
    // The procedures take the recordset by reference, so a call without a result gets a local one,
    // which is dropped on return.
    RecordsetPtr& rs = call.result ? *call.result : unused;
    if (call.procedure == QLatin1String("AnlyEquipStub1")) {
        // Indexes 0 and 1 are the Result and Grid slots, so the values start at 2: start, end,
        // condition, the row's constant and ChkHideBF. For type 5035 index 5 holds 1. Reordering
        // these rows in the table means changing the indexes here.
        mdlRpt::AnlyEquipStub1(rs, call.grid, text(call, 2), text(call, 3), text(call, 4), number(call, 5), number(call, 6));
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyEquipStub2")) {
        // Today at 2 and TipDays at 3, as in the row for type 5029.
        mdlRpt::AnlyEquipStub2(rs, call.grid, text(call, 2), number(call, 3));
        return QString();
    }
    return mdlRpt::RunAnalysis(call);
}

}  // namespace ReportDispatch
