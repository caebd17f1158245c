#pragma once
// Size columns of goods grids: one column per size of a size group, placed
// before the column "SizeEx".
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

struct GridSize {
    int id = 0;
    QString code;
    QString name;
};
// The sizes of a size group in their stored order, nothing for an unknown
// group; the goods subsystem supplies it from its size-group dictionary.
using SizeGroupLookup = std::function<std::optional<QList<GridSize>>(int groupId)>;

// Hides the size columns (row 0 starting "尺码"), shows the group's columns
// that the grid has and adds the others directly before "SizeEx" in the
// group's order (without captions for total grids).
void GridUpdateSizeColList(int sizeGroupId, Flex::FlexGrid& grid, bool noCaption, const SizeGroupLookup& groups);

}  // namespace mdlGridEx
