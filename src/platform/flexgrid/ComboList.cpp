/*
 * Parses a list text once into items and two flags, which the other methods then read. Special
 * forms are taken off the front before the rest is split.
 */
#include "platform/flexgrid/ComboList.h"

namespace Flex {

ComboList ComboList::Parse(const QString& list) {
    ComboList out;
    if (list.isEmpty())
        return out;
    if (list == QLatin1String("...")) {
        out.button_ = true;
        out.typing_ = true;
        return out;
    }
    QString body = list;
    if (body.startsWith(QLatin1Char('|'))) {
        out.typing_ = true;
        body.remove(0, 1);
    }
    if (body.isEmpty())
        return out;
    // Empty parts are kept, so "a||b" gives three items.
    for (const QString& part : body.split(QLatin1Char('|'))) {
        ComboItem item;
        const int semi = part.indexOf(QLatin1Char(';'));
        // At least one character must stand between "#" and ";": "#3;Red" has value 3 and text
        // Red, while "#;x" stays plain text.
        if (part.startsWith(QLatin1Char('#')) && semi > 1) {
            item.value = part.mid(1, semi - 1);
            item.text = part.mid(semi + 1);
        } else {
            item.text = part;
        }
        out.items_.push_back(item);
    }
    return out;
}

QStringList ComboList::Texts() const {
    QStringList texts;
    for (const ComboItem& item : items_)
        texts << item.text;
    return texts;
}

int ComboList::IndexOfText(const QString& text) const {
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].text == text)
            return i;
    return -1;
}

}  // namespace Flex
