#pragma once
// The hourglass pointer for the lifetime of the object, or, with normal, the
// plain arrow while a dialog waits for the user inside a long operation.
#include <QApplication>
#include <QCursor>

class WaitCursor {
public:
    explicit WaitCursor(bool normal = false) {
        QApplication::setOverrideCursor(QCursor(normal ? Qt::ArrowCursor : Qt::WaitCursor));
    }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
