#pragma once
// The saved results of the formula cells of an .xls workbook (Excel 97 to
// 2003): the figure or text each formula showed when the file was saved,
// kept in the file beside the formula. The reader of the cells (freexl)
// gives none, so they are read here from the workbook's record stream.
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace Office {

struct FormulaResult {
    int row = 0, col = 0;
    QVariant value;  // a double, a bool, or a text (an error shows as "#DIV/0!" and the like)
};

// The results by sheet name; nothing, with the reason in error, when the
// file is no compound document with a workbook stream, or an older (BIFF5)
// workbook that has formulas, whose results are not read.
std::optional<QHash<QString, std::vector<FormulaResult>>> ReadXlsFormulaResults(const QString& file, QString* error = nullptr);

}  // namespace Office
