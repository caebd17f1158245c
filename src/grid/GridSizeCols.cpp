/*
 * Fits the size columns of a goods grid to one size group. Size columns are hidden first, then
 * those of the group are shown again or created, so a column once added is reused when its group
 * returns. The key, the size id followed by "K", ties a size to its column.
 */
#include "grid/GridSizeCols.h"

#include "core/mdlFile.h"
#include "platform/flexgrid/FlexGrid.h"

namespace mdlGridEx {

namespace {

const QString kSizeCaption = QStringLiteral("尺码");
constexpr int kTwipsPerChar = 200;

void AddSizeColumn(Flex::FlexGrid& grid, const GridSize& size, bool noCaption, int position) {
    const int c = grid.Cols();
    grid.SetCols(c + 1);
    grid.SetColKey(c, QString::number(size.id) + QLatin1Char('K'));
    grid.SetColWidth(c, kTwipsPerChar * int(size.name.size()));
    grid.SetCell(Flex::CellProp::Data, 0, c, size.id);
    if (!noCaption)
        for (int r = 0; r < std::max(grid.FixedRows(), 1); ++r)
            grid.SetTextMatrix(r, c, kSizeCaption + QLatin1Char('\r') + size.name);
    grid.SetColAlignment(c, Flex::AlignCenterCenter);
    grid.SetColPosition(c, position);
}

}  // namespace

void GridUpdateSizeColList(int sizeGroupId, Flex::FlexGrid& grid, bool noCaption, const SizeGroupLookup& groups) {
    const std::optional<QList<GridSize>> sizes = groups ? groups(sizeGroupId) : std::nullopt;
    // An unknown group or an empty lookup leaves the grid as it is.
    if (!sizes) return;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        if (grid.TextMatrix(0, c).startsWith(kSizeCaption)) grid.SetColHidden(c, true);
    const int position = grid.ColIndex(QStringLiteral("SizeEx"));
    // Backwards, because each new column goes to the same position and pushes the earlier ones
    // right: S, M, L are inserted as L, M, S and read S, M, L.
    for (auto it = sizes->crbegin(); it != sizes->crend(); ++it) {
        const int c = grid.ColIndex(QString::number(it->id) + QLatin1Char('K'));
        if (c >= 1) {
            grid.SetColHidden(c, false);
            continue;
        }
        if (position < 0) {
            mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridUpdateSizeColList"), {},
                                 QStringLiteral("没有 SizeEx 列"));
            return;
        }
        AddSizeColumn(grid, *it, noCaption, position);
    }
}

}  // namespace mdlGridEx
