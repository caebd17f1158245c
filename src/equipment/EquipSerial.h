#pragma once
// The serial code of asset rows printed together: the first print of a
// group of rows makes a serial record (Equip_LSM) whose id, as decimal
// text, is the code; it holds the print's totals, split by the assets'
// source and supplier, and what was printed, and the code goes into the
// printed rows' CWCode. Quantities counted as booked take only rows with a
// code (mdlDoc::CalcEquipSBAmount).
#include <QString>

#include <optional>

namespace mdlRpt {

// The table an asset child grid prints and the view its sums and printed
// lines come from. Receipt and issue lines are Equip_IOD rows here.
struct AssetPrintSource {
    QString table, detail;
};
// Nothing for a child grid type whose rows are no asset rows.
std::optional<AssetPrintSource> AssetPrintSourceOf(int gridTypeC);

// Makes the serial code of the rows ids (whole numbers joined by ",") of
// table, summed from source: the serial record and the rows' CWCode, in one
// transaction (nested in the caller's when there is one). Empty, with the
// reason in why and nothing written, when the source has none of the rows or
// a statement failed (logged).
QString PrintPreviewGridRows(int gridTypeC, const QString& source, const QString& table, const QString& ids,
                             QString* why = nullptr);

}  // namespace mdlRpt
