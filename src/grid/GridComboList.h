#pragma once
// The fixed drop-down lists of a styled grid's coded columns: lists built
// into the program, or the category lists of the account set.
#include <QString>
#include <functional>
#include <optional>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// The list text of the drop-down dictionary's entry for a lower-case list
// code, nothing when the dictionary has no such entry. The lookup layer
// supplies it (computing an entry's text on first use).
using TypeListTexts = std::function<std::optional<QString>(const QString& listCode)>;

// Gives each non-fixed column its list by its key: the dictionary's entry,
// else the built-in list; every list lets the user type too, and with
// editItem ends in the edit item. Columns without a list keep theirs.
void InitGridComboList(Flex::FlexGrid& grid, int gridType, bool editItem, const TypeListTexts& typeLists = {});

}  // namespace mdlGridEx
