/*
 * Builds a dialog in two steps: AddBox once per field, then Finish once to install the layout. The
 * widgets belong to the dialog, and the buttons are handed back unconnected, so the caller wires
 * them up.
 */
#include "usermgr/DialogForm.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace DialogForm {

QLineEdit* AddBox(QDialog& dlg, QGridLayout& grid, const char* objectName, const char* label, bool password) {
    auto* box = new QLineEdit(&dlg);
    box->setObjectName(QString::fromLatin1(objectName));
    if (password) box->setEchoMode(QLineEdit::Password);
    // Qt counts at least one row even in an empty grid, so the first box lands in row 1.
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(QString::fromUtf8(label), &dlg), row, 0);
    grid.addWidget(box, row, 1);
    return box;
}

void Finish(QDialog& dlg, QGridLayout* grid, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(QStringLiteral("确定"), &dlg);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("取消"), &dlg);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // This becomes the dialog's own layout, so the dialog must not have one yet.
    auto* layout = new QVBoxLayout(&dlg);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Changing window flags hides a visible window, so this belongs before showing it.
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dlg.setModal(true);
}

}  // namespace DialogForm
