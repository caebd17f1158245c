#pragma once
// The application object of the program: every event is delivered through
// the guard, so no exception leaves a slot; what it caught goes to the error log.
#include "core/mdlFile.h"
#include "platform/ui/EventGuard.h"

#include <QApplication>

class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        return Ui::DeliverGuarded([&] { return QApplication::notify(receiver, event); },
                                  [receiver](const QString& what) {
                                      mdlFile::WriteErrLog("QApplication", QStringLiteral("notify"),
                                                           receiver ? receiver->objectName() : QString(), what);
                                  });
    }
};
