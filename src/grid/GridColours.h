#pragma once
// Row colours from category lists, and the caption of a paged list.
#include <QHash>
#include <QString>
#include <optional>

class QLabel;
class Recordset;
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// Colour numbers by "K" + entry name.
using ColourKeys = QHash<QString, qint64>;

// Paints the data rows of the grid type's colouring columns (GridDisp rows
// with FlagC above 0, their key naming a category list) in the colours of
// the entries their cells name; grid types 4249 and 4251 also paint rows
// whose "FlagE" is 1 green.
void GridSetColor(Flex::FlexGrid& grid, int gridType);
// The coloured entries of the category list (BackColor not 0, the lower
// OrderNo first), read from the open account set once per code for the run;
// nothing when the list cannot be read.
std::optional<ColourKeys> GetDicColorKey(const QString& listCode);
// Forgets the colours read so far (another account set was opened).
void ResetDicColorKeys();
// Sets the page count of the records and the label's caption
// "当前页[p]共[n]页：共[records]条记录". A page size below 1 is refused:
// false, and nothing changes.
bool GetPageCaption(int records, int pageSize, int& pageCount, int currentPage, QLabel* label);
bool GetPageCaption(const Recordset& rs, int pageSize, int& pageCount, int currentPage, QLabel* label);
// The same for a list of the given number of records.
bool GetPageCaption(int records, int pageSize, int& pageCount, int currentPage, QLabel* label);

}  // namespace mdlGridEx
