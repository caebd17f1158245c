#pragma once
// Goods lines taken into a bill's line grid from a file: a .csv or .xlsx
// table whose first row names the columns by their keys ("CLCode" or
// "Code" for the goods code, then "Amount", "Price", "Remark", ...).
#include <QString>

class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlIO {

struct ImportResult {
    int added = 0;
    QStringList unknownCodes;  // codes of the file that no goods record has
};

// Adds a line per row with a known goods code; cells of the other named
// columns are handed to the goods line. Nothing is added without a code column.
ImportResult ImportGoodsRows(Flex::FlexGrid& grid, const std::vector<QStringList>& rows);

// Asks for the file, imports it and tells the user what came in. The grid
// type, line table and bill id name the target for the error log; the
// number of lines added.
int GridImportMtl(QWidget* mainWindow, Flex::FlexGrid& grid, int gridType, const QString& table, int billId);

}  // namespace mdlIO
