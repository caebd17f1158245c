/*
 * An event filter on the barcode box turns a plain Tab into a separator character while Tab is the
 * separator in force, which it asks for at each press.
 */
#include "order/ScanBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ScanBox {

namespace {

class TabKeeper : public QObject {
public:
    // The box is the parent, so the filter is deleted together with it.
    TabKeeper(QLineEdit& box, std::function<QString()> separator)
        : QObject(&box), box_(box), separator_(std::move(separator)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::NoModifier) return false;
        if (separator_() != QStringLiteral("\t")) return false;
        // One code, one quantity: a second Tab adds no second separator.
        if (!box_.text().trimmed().isEmpty() && !box_.text().contains(u'\t')) {
            // Moves behind the code and drops a selection, which the insert would otherwise
            // replace.
            box_.end(false);
            box_.insert(QStringLiteral("\t"));
        }
        // Swallowed even when nothing was inserted, so the focus stays in the box.
        return true;
    }

private:
    QLineEdit& box_;
    std::function<QString()> separator_;
};

}  // namespace

void TakeTabs(QLineEdit& box, std::function<QString()> separator) {
    box.installEventFilter(new TabKeeper(box, std::move(separator)));
}

}  // namespace ScanBox
