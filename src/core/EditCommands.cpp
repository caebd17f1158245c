#include "core/EditCommands.h"

#include "platform/flexgrid/FlexGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace mdlControl {
namespace {

enum class Edit { Cut, Copy, Paste };

constexpr int kRecentEntries = 8;

QClipboard* clipboard() { return QApplication::clipboard(); }

// The open editor of a cell takes the command as a text box would.
void editEditor(QWidget* editor, Edit edit) {
    const char* slot = edit == Edit::Cut ? "cut" : edit == Edit::Copy ? "copy" : "paste";
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit()) editor = combo->lineEdit();
    QMetaObject::invokeMethod(editor, slot);
}

void editGrid(Flex::FlexGrid& grid, Edit edit) {
    if (edit != Edit::Paste) clipboard()->clear();
    if (grid.Rows() <= grid.FixedRows()) return;
    if (QWidget* editor = grid.EditWindow()) return editEditor(editor, edit);
    switch (edit) {
        case Edit::Copy: clipboard()->setText(grid.Text()); return;
        case Edit::Cut:
            clipboard()->setText(grid.Text());
            grid.SetText(QString());
            break;
        case Edit::Paste: grid.SetText(clipboard()->text()); break;
    }
    grid.Select(grid.Row(), grid.Col());
}

// The selection of a text box: its text, whether it may change, and how it is replaced.
template <class Box, class Selected, class Replace>
void editText(Box& box, Edit edit, Selected selected, Replace replace) {
    if (edit == Edit::Copy) {
        clipboard()->clear();
        clipboard()->setText(selected(box));
        return;
    }
    if (box.isReadOnly()) return;
    if (edit == Edit::Cut) {
        clipboard()->clear();
        clipboard()->setText(selected(box));
        replace(box, QString());
    } else {
        replace(box, clipboard()->text());
    }
}

void editControl(QObject* control, Edit edit) {
    if (auto* grid = qobject_cast<Flex::FlexGrid*>(control)) return editGrid(*grid, edit);
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return editText(*line, edit, [](QLineEdit& b) { return b.selectedText(); },
                        [](QLineEdit& b, const QString& t) { b.insert(t); });
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return editText(*rich, edit, [](QTextEdit& b) { return b.textCursor().selectedText(); },
                        [](QTextEdit& b, const QString& t) { b.textCursor().insertText(t); });
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return editText(*plain, edit, [](QPlainTextEdit& b) { return b.textCursor().selectedText(); },
                        [](QPlainTextEdit& b, const QString& t) { b.textCursor().insertText(t); });
}

// A line edit of a drop-down, a spin box or a grid editor is part of that control.
bool partOfAnotherControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const Flex::FlexGrid*>(p))
            return true;
    return false;
}

}  // namespace

void EditCut(QObject* control) { editControl(control, Edit::Cut); }
void EditCopy(QObject* control) { editControl(control, Edit::Copy); }
void EditPaste(QObject* control) { editControl(control, Edit::Paste); }

void ResetFormInputs(QWidget* window) {
    if (!window) return;
    for (QLineEdit* text : window->findChildren<QLineEdit*>())
        if (!partOfAnotherControl(text, window)) text->clear();
    for (QDateTimeEdit* date : window->findChildren<QDateTimeEdit*>())
        if (!partOfAnotherControl(date, window)) date->setDateTime(QDateTime::currentDateTime());
}

int AddToComboBoxList(QComboBox* box, const QString& text) {
    if (!box) return -1;
    const QString upper = text.toUpper();
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).toUpper() == upper) return i;
    box->insertItem(0, text);
    const int index = box->findText(text, Qt::MatchExactly);
    while (box->count() > kRecentEntries) box->removeItem(kRecentEntries);
    return index;
}

}  // namespace mdlControl
