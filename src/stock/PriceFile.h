#pragma once
// Price lists in goods library files (*.mtl): the goods lines of a bill
// written into the file's price table Pub_CJPrice, and prices read back from
// it into lines of the same goods and unit.
#include "bills/clsMtl.h"
#include "lookups/Dictionary.h"

#include <QString>
#include <vector>

namespace Flex { class FlexGrid; }

namespace mdlMtl {

// The bill window's price commands on its goods grid: lngMode 1 imports the
// prices of a chosen file into the lines of the same code and unit (exactly
// as written; other lines keep theirs) and rewrites the rows, any other
// value exports every line into a file chosen to save to. Success and
// failure are told; a cancelled dialog does nothing.
void LoadProp(Flex::FlexGrid& grd, int lngMode);

// The template of new goods library files: qzMtl.mtl in the data folder.
QString PriceFileTemplatePath();

// Replaces the rows of the file's price table by the lines, in their order;
// a missing file is made from the template first. All or nothing: when any
// step fails the file keeps its former rows, and a file made here is
// removed again. The empty text on success, otherwise the reason.
QString WritePriceFile(const QString& path, const std::vector<const clsMtl*>& lines);

// The lines of the file's price table by PriceKey, the first line of each
// key; the reason in error (and an empty result) when the file cannot be
// read completely.
Dictionary<clsMtl> ReadPriceFile(const QString& path, QString& error);
QString PriceKey(const clsMtl& line);

// The cost, sale and deal prices of the priced line, then its price with tax
// through UpdatePrice.
void ApplyPrices(clsMtl& line, const clsMtl& priced);

}  // namespace mdlMtl
