#include "platform/ui/WholeText.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace Ui {
namespace {

constexpr int kTextMargin = 2;  // QLineEdit's own space on each side of its text

}  // namespace

int WidthForText(const QLineEdit& box, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, 1000, box.height());
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins own = box.textMargins() + box.contentsMargins();
    // One pixel more for the cursor a read-only box still draws.
    return option.rect.width() - contents.width() + own.left() + own.right() + 2 * kTextMargin +
           box.fontMetrics().horizontalAdvance(text) + 1;
}

void KeepTextWhole(QLineEdit& box) {
    const auto widen = [&box](const QString& text) {
        box.setMinimumWidth(std::max(box.minimumSizeHint().width(), WidthForText(box, text)));
    };
    QObject::connect(&box, &QLineEdit::textChanged, &box, widen);
    widen(box.text());
}

}  // namespace Ui
