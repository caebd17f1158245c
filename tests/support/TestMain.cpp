#include "platform/ui/Modal.h"
#include "platform/ui/QtTranslation.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QFileInfo>
#include <QStorageInfo>
#include <gtest/gtest.h>

namespace {

// Temporary folders (test databases, copies of the program folder) in RAM
// when there is a roomy RAM-backed folder and TMPDIR names none: on a disk
// the tests spend most of their time waiting for it to sync.
void useRamForTemporaryFolders() {
    if (!qEnvironmentVariableIsEmpty("TMPDIR")) return;
    const QString ram = QStringLiteral("/dev/shm");
    const QFileInfo info(ram);
    if (!info.isDir() || !info.isWritable() || QStorageInfo(ram).bytesAvailable() < (qint64(1) << 30)) return;
    qputenv("TMPDIR", ram.toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    useRamForTemporaryFolders();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    Ui::InstallQtTranslation();  // as the program does: Qt's standard texts in Chinese
    // A modal window that no test scripted would wait for a person: fail instead.
    Ui::SetUnscriptedModalHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    const int result = RUN_ALL_TESTS();
    TestDb::Finish();
    return result;
}
