#pragma once
// A window that takes none of the user's input for a while: clicks, keys,
// shortcuts, the wheel and drops meant for it or anything inside it are
// dropped, while painting and the progress display go on. One filter on
// the application, so that blocking a window of hundreds of controls costs
// what blocking one does.
#include <QObject>
#include <QPointer>

class QWidget;

namespace Ui {

class InputBlock : public QObject {
public:
    explicit InputBlock(QWidget& window);
    ~InputBlock() override;
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QPointer<QWidget> window_;
};

}  // namespace Ui
