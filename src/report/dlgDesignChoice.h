#pragma once
// The template designer's choices from a list: a printer for 打印设置, a
// data field for 设置取数向导, a function for 公式向导. One entry shows its
// text and stands for its value; a double click or 确定 takes it.
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QLabel;
class QListWidget;

class dlgDesignChoice : public QDialog {
    Q_OBJECT
public:
    using Entries = QList<QPair<QString, QString>>;  // text, value
    dlgDesignChoice(QWidget* parent, const QString& title, const QString& hint, const Entries& entries,
                    const QString& current = {});
    // The value of the entry highlighted.
    std::optional<QString> Chosen() const;

    // Runs the dialog through the modal door; nothing when cancelled or nothing was chosen.
    static std::optional<QString> Choose(QWidget* parent, const QString& title, const QString& hint,
                                         const Entries& entries, const QString& current = {});

    QLabel* lblHint;
    QListWidget* lstItems;

private:
    Entries entries_;
};
