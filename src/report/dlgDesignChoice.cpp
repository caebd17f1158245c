/*
 * Shows a list of texts and hands back the value paired with the highlighted one. Choose builds
 * the dialog, runs it and reads the answer; the row number alone links the list to entries_, so
 * both must keep the same order.
 */
#include "report/dlgDesignChoice.h"

#include "platform/ui/Modal.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

dlgDesignChoice::dlgDesignChoice(QWidget* parent, const QString& title, const QString& hint, const Entries& entries,
                                 const QString& current)
    : QDialog(parent), entries_(entries) {
    setObjectName(QStringLiteral("dlgDesignChoice"));
    setWindowTitle(title);
    lblHint = new QLabel(hint, this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    lstItems = new QListWidget(this);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    for (const auto& [text, value] : entries) lstItems->addItem(text);
    // The loop does not stop at a match, so among entries with the same value the last one ends up
    // highlighted.
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].second == current) lstItems->setCurrentRow(i);
    // Without a match the first entry is highlighted, so accepting at once still yields a value.
    // An empty list keeps row -1.
    if (lstItems->currentRow() < 0 && !entries.isEmpty()) lstItems->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lstItems, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHint);
    layout->addWidget(lstItems, 1);
    layout->addWidget(buttons);
    resize(360, 420);
}

std::optional<QString> dlgDesignChoice::Chosen() const {
    const int row = lstItems->currentRow();
    // Row -1, as in an empty list, gives no value instead of an index outside entries_.
    if (row < 0 || row >= entries_.size()) return std::nullopt;
    return entries_[row].second;
}

std::optional<QString> dlgDesignChoice::Choose(QWidget* parent, const QString& title, const QString& hint,
                                               const Entries& entries, const QString& current) {
    dlgDesignChoice dialog(parent, title, hint, entries, current);
    // Acceptance is checked first because a row stays highlighted after a cancel too, and Chosen
    // would return its value.
    if (Ui::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}
