#pragma once
// Grid style files ("*.grd"): embedded database files made from the data
// folder's template "style.grd", holding any number of grid, bill and
// record layouts. A window exports its layouts into one or imports them
// from one; the report window moves every grid layout of the edition. Each
// layout moves through the one-layout copy (core/LayoutMerge.h), which
// replaces it whole or leaves it as it was.
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// The template every new style file is copied from.
QString StyleTemplatePath();

// direction 1 imports, -1 exports the window's layouts: the grid layout of
// gridType, the bill layout billId and the record layout recordId (0 leaves
// one out). The grid is restyled after an import, and its dragged widths
// are saved before an export. The user is told how it went, and which
// layouts the file did not hold.
void GridDispImpExp(int direction, Flex::FlexGrid* grid, int gridType, int billId, int recordId);

// direction 1 imports every grid layout of a style file; -1 exports the
// grid layouts the condition selects (a SQL condition over GridList written
// by the program, never by the user; empty for all).
void GridDispImpExpList(int direction, const QString& condition);

}  // namespace mdlGridEx
