#pragma once
// A mouse pointer shown over the whole program for the lifetime of the
// object (a busy pointer during long work, say); the previous one after.
#include <QCursor>
#include <QGuiApplication>

namespace Ui {

class CursorScope {
public:
    explicit CursorScope(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ~CursorScope() { QGuiApplication::restoreOverrideCursor(); }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;
};

}  // namespace Ui
