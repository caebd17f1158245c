#pragma once
// Batch edit of one grid column: the user picks a column and a value, and
// every selected row takes it, in the table or in the bill's goods lines.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// What the batch-edit dialog is given: its prompt, the column items
// ("key|caption"), the number under which it remembers the last column, and
// the group table whose names it offers for "GroupID".
struct BatchEditRequest {
    QString prompt;
    QStringList columns;
    int rememberAs = 0;
    QString groupTable;
};
// The answer: the chosen column item, the value text (typed or picked) and
// the picked item's id, if an item was picked.
struct BatchEditAnswer {
    QString columnItem;
    QString valueText;
    std::optional<qlonglong> itemId;
};
// The dialog; nothing when the user cancels. The dialog layer supplies it.
using BatchEditDialog = std::function<std::optional<BatchEditAnswer>(const BatchEditRequest&)>;

// Writes the value into the chosen column of the table's record (by "ID")
// of every selected row, in the open account set, and shows it in the grid.
// Id columns store the picked item's id. A row whose update fails keeps its
// old cell; failures are logged and reported once.
void GridBatchEdit(Flex::FlexGrid& grid, const QString& table, const QString& groupTable,
                   const BatchEditDialog& dialog);
// Writes the value into the chosen column of every selected bill line and
// reads each row back into its goods line; nothing is saved.
void GridBatchEditMtl(Flex::FlexGrid& grid, int gridType, const BatchEditDialog& dialog);

}  // namespace mdlGridEx
