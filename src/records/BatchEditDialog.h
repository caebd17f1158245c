#pragma once
// The batch-edit dialog of the grids: the input dialog in its batch mode,
// offering the columns of the grid type.
#include "grid/GridBatchEdit.h"

class QWidget;

namespace Records {

// The dialog opens over parent.
mdlGridEx::BatchEditDialog BatchEditDialogFor(QWidget* parent, int gridType);

}  // namespace Records
