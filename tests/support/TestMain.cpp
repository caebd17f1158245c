#include "platform/ui/Modal.h"
#include "platform/ui/QtTranslation.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    Ui::InstallQtTranslation();  // as the program does: Qt's standard texts in Chinese
    // A modal window that no test scripted would wait for a person: fail instead.
    Ui::SetUnscriptedModalHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    return RUN_ALL_TESTS();
}
