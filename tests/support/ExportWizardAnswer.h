#pragma once
// The export wizard answered as a user fills it: the type's row, the file's
// name and its folder, then 确定.
#include "core/EditCommands.h"
#include "grid/dlgExport.h"
#include "support/TestModals.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

inline TestModals& AnswerExportWizard(TestModals& modals, int typeRow, const QString& file) {
    return modals.On<dlgExport>([typeRow, file](dlgExport& d) {
        const QFileInfo target(file);
        d.lstType->setCurrentRow(typeRow);
        d.txtFileName->setText(target.completeBaseName());
        d.cmbFilePath->setCurrentIndex(mdlControl::AddToComboBoxList(d.cmbFilePath, target.absolutePath()));
        d.cmdOk->click();
    });
}
