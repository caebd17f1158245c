#include "platform/ui/FixedDialog.h"

#include <QEvent>
#include <QWidget>

namespace Ui {
namespace {

class FixSizeAtFirstShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // By now the size is final: laid out, or set from a stored placement.
            auto* dialog = static_cast<QWidget*>(watched);
            dialog->setFixedSize(dialog->size());
            dialog->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void MakeFixedDialog(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.installEventFilter(new FixSizeAtFirstShow(&dialog));
}

}  // namespace Ui
