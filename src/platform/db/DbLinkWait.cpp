#include "platform/db/DbLinkWait.h"

#include "platform/db/DbLink.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace {

// Only the outermost statement sets the pointer (a statement may run others).
int depth = 0;

}  // namespace

StatementWait::StatementWait(int dbType) {
    if (dbType != DbEngine::PostgreSQL || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    shown_ = true;
    if (depth++ == 0) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

StatementWait::~StatementWait() {
    if (shown_ && --depth == 0) QGuiApplication::restoreOverrideCursor();
}
