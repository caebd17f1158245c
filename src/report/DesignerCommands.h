#pragma once
// The designer's template settings and formulas on a selection of the
// sheet: the page layout prompts (rows per page, minimum rows, footer and
// pre-footer rows, the sub-report list), the picture and code marks, the
// sums, the page subtotal, the page number and the print time. Prompts and
// messages go through the prompt door; a number the user types that is no
// whole number of the setting's width writes nothing and is logged.
#include "platform/report/ReportSheet.h"

namespace mdlRptDesign {

struct Selection {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

// The formulas written by the commands, exactly.
extern const QString kPageNumberFormula;  // ="第"&Page()&"页  共"& MaxPage()&"页"
extern const QString kNowFormula;         // =Now()
extern const QString kPageSubtotalFormula;  // =FieldPageCount("@SumP",0)

// The number prompts: SetOnePrintPageDetailZoneRows, SetMinRows,
// SetPageFooterRows, SetPagePreFooterRows. Cancel or an empty answer writes nothing.
void AskNumberSetting(Report::Sheet& sheet, const QString& key);
// The sub-report list of cell (2, 2); cancelling keeps the list there.
void AskSubRptList(Report::Sheet& sheet);

// The toggles of the selection's first cell's kind, written over the selection.
void ToggleDynamicPicture(Report::Sheet& sheet, const Selection& sel);
void ToggleQRCode(Report::Sheet& sheet, const Selection& sel);
void ToggleCode128(Report::Sheet& sheet, const Selection& sel);

// "=Sum(C5:C9)" of each selected column into the row below the selection.
void SumVert(Report::Sheet& sheet, const Selection& sel);
// Sums of the selected rows into the row below and of the selected columns
// into the column right of them.
void SumRange(Report::Sheet& sheet, const Selection& sel);
// The page subtotal in the first cell, allowed only in the footer and
// pre-footer rows; false (and told why) when refused.
bool SetPageSubtotal(Report::Sheet& sheet, const Selection& sel);
void SetFormula(Report::Sheet& sheet, const Selection& sel, const QString& formula);

// The fixed header rows: taken off when there are some, else rows 1 to
// activeRow. True when the template has fixed header rows afterwards.
bool ToggleRowLabel(Report::Sheet& sheet, int activeRow);

// The financial formats of a selection.
void SetFinanceHead(Report::Sheet& sheet, const Selection& sel);
void SetFinance(Report::Sheet& sheet, const Selection& sel);
void SetNormal(Report::Sheet& sheet, const Selection& sel);

}  // namespace mdlRptDesign
