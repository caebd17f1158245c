/*
 * Turns a grid's data rows into JSON text and back, with the column key as the only link between a
 * cell and its member, so columns may change places between saving and loading.
 */
#include "grid/GridJson.h"

#include "core/JSON.h"
#include "grid/GridOperCols.h"
#include "platform/flexgrid/FlexGrid.h"

namespace mdlGridEx {

QString GridToJson(const Flex::FlexGrid& grid) {
    JSON::List rows;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        JSON::Dictionary row;
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            // The test is made per cell and before the key check, so an action cell does not claim
            // its key. On loading, a member left out this way gives an empty cell.
            if (IsActionCell(grid, r, c)) continue;
            const QString key = grid.ColKey(c);
            if (!row.Exists(key)) row.Add(key, grid.TextMatrix(r, c));
        }
        rows.push_back(std::move(row));
    }
    return JSON::Serialize(JSON::Value(std::move(rows)));
}

void LoadGridFromJson(Flex::FlexGrid& grid, const QString& json) {
    const std::optional<JSON::Value> parsed = JSON::parse(json);
    // The lenient reader makes something of broken text; a table half read is
    // worse than none.
    if (!parsed || !parsed->IsList() || !JSON::ErrorText().isEmpty()) return;
    for (const JSON::Value& element : parsed->AsList()) {
        const int r = grid.Rows();
        grid.SetRows(r + 1);
        const JSON::Dictionary& members = element.AsDictionary();
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            const QString key = grid.ColKey(c);
            grid.SetTextMatrix(r, c, members.Exists(key) ? members.Item(key).Text() : QString());
        }
        grid.SetIsSubtotal(r, true);
    }
}

}  // namespace mdlGridEx
