/*
 * Wraps the modal input dialog in a callable that returns the chosen field and the entered value,
 * or nothing.
 */
#include "records/BatchEditDialog.h"

#include "dialogs/dlgInput.h"
#include "platform/ui/Modal.h"

#include <QComboBox>

namespace Records {

mdlGridEx::BatchEditDialog BatchEditDialogFor(QWidget* parent, int gridType) {
    // Both values are captured by copy, but parent is a plain pointer and must still exist when
    // this is called.
    return [parent, gridType](const mdlGridEx::BatchEditRequest&) -> std::optional<mdlGridEx::BatchEditAnswer> {
        dlgInput input(parent);
        input.SetGridType(gridType);
        input.Init(3, QString::number(gridType));
        Ui::ExecModal(input);
        if (input.mRet != 1) return std::nullopt;
        return mdlGridEx::BatchEditAnswer{input.cmbField->currentText(), input.cmbEdit->currentText(), std::nullopt};
    };
}

}  // namespace Records
