#pragma once
// A drop-down list in the grid's list syntax: items separated by "|", an
// item "#n;text" shows text and stands for the value n, a list that begins
// with "|" also lets the user type freely, and "..." gives the cell a button
// instead of a list.
#include <QString>
#include <QStringList>
#include <QVector>

namespace Flex {

struct ComboItem {
    QString text;
    QString value;  // the number after "#", empty when the item carries none
};

class ComboList {
public:
    static ComboList Parse(const QString& list);

    bool IsEmpty() const { return items_.isEmpty() && !button_; }
    bool HasButton() const { return button_; }
    bool AllowsTyping() const { return typing_; }
    const QVector<ComboItem>& Items() const { return items_; }
    QStringList Texts() const;
    // Index of the item showing text, −1 when none does.
    int IndexOfText(const QString& text) const;

private:
    QVector<ComboItem> items_;
    bool typing_ = false;
    bool button_ = false;
};

}  // namespace Flex
