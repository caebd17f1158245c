#pragma once
// Which window the user works in. The bill, goods and list windows are
// top-level windows owned by the main window, not child windows of its
// frame: while one of them is in use the frame's current child is still
// the workbench page, so the main window's entries that act on the window
// in use ask this instead.
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

class WorkingWindow : public QObject {
    Q_OBJECT
public:
    // Watches the events of the whole program for activations, clicks and keys.
    WorkingWindow(QWidget& main, QMdiArea& frame);
    ~WorkingWindow() override;

    // The owned window activated, clicked or typed in last, unless the user
    // went back to the frame's child windows since; else the frame's current
    // child; null when neither is there. A modal window (a message, a
    // chooser) never counts: it is over the window the user works in.
    QWidget* Current() const;
    // A child window of the frame is in use from now on (one was just shown).
    void UseFrame();

Q_SIGNALS:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOwned(const QWidget* window) const;
    void use(QWidget* owned);

    QWidget& main_;
    QPointer<QMdiArea> frame_;  // goes before the main window does
    // The owned windows by their last use, the latest last.
    std::vector<QPointer<QWidget>> owned_;
    bool frameInUse_ = true;
};
