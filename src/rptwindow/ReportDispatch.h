#pragma once
// Which analysis a computed report runs, by its grid type, and the window's
// values it takes, in order. The table is data; the window resolves each
// argument at the run.
#include "analysis/AnalysisCalls.h"

#include <QVariant>
#include <functional>
#include <vector>

namespace ReportDispatch {

// An argument of a dispatch row: a window value, one of the window's slots,
// or a constant.
enum class Arg {
    Constant,
    Result, Grid, Period, Values, PrintHead,  // the window's slots
    Start, End, Year, GoodsKeys, PanelCondition, FieldCondition, ProjectName, StoredQuery,
    TradeCondition,  // FieldCondition kept to the trade lines of parties and goods the user may see
    Subtotals, Total, Today, GridType, TipDays,
    ShowSizeColor, ShowZJ, QMShowZero, ShowPiHao,            // window variables
    ChkShowXJ, ChkShowZJ, ChkShowZero, ChkHideBF,            // check boxes as they stand
};

struct ArgSpec {
    ArgSpec(Arg a) : arg(a) {}  // NOLINT: the table lists window values bare
    ArgSpec(int v) : arg(Arg::Constant), constant(v) {}  // NOLINT
    ArgSpec(bool v) : arg(Arg::Constant), constant(v) {}  // NOLINT
    ArgSpec(const char* v) : arg(Arg::Constant), constant(QString::fromUtf8(v)) {}  // NOLINT
    Arg arg;
    QVariant constant;
};

struct Row {
    std::vector<int> gridTypes;
    const char* procedure;
    std::vector<ArgSpec> args;
    bool returnsQuery = false;  // the stock ledger detail: the window opens and pages its query
    // The report needs no choice before it can show its rows (the hotel's
    // reports over its own few tables, the equipment's cost report, the
    // asset registers over the panel's period): it runs as soon as it is opened.
    bool opensOnRows = false;
};

// The row of the grid type, or null: such a report computes nothing.
const Row* Find(int gridType);

// Whether the row's analysis counts what the shop holds (its stock, its bank
// accounts): its figures are the whole shop's, every party's bills,
// whichever parties the user may see.
bool CountsWholeShop(const Row& row);

// The call of the row, each value argument taken from value().
mdlRpt::AnalysisCall MakeCall(const Row& row, const std::function<QVariant(Arg)>& value);

// Runs the call: the equipment edition's two empty procedures here, the
// others through the run's analysis provider. The query to open, or nothing.
std::optional<QString> Run(mdlRpt::AnalysisCall& call);

}  // namespace ReportDispatch
