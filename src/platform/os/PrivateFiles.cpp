#include "platform/os/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>
#include <unistd.h>

namespace Os::PrivateFiles {
namespace {

std::unique_ptr<QTemporaryDir>& folder() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

}  // namespace

QString Folder() {
    std::unique_ptr<QTemporaryDir>& dir = folder();
    if (!dir || !dir->isValid() || !QFileInfo(dir->path()).isDir()) {
        // A fresh name each time (mkdtemp): a folder someone made earlier is never taken over.
        dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("ostrel-%1-XXXXXX").arg(getuid())));
        if (!dir->isValid()) return {};
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return dir->path();
}

QString WriteNew(const QString& fileName, const QByteArray& content) {
    const QString root = Folder();
    if (root.isEmpty()) return {};
    QString name = QFileInfo(QString(fileName).replace(u'\\', u'/')).fileName();
    name.replace(QStringLiteral("XXXXXX"), QStringLiteral("xxxxxx"));  // the template's own placeholder
    if (name.isEmpty()) name = QStringLiteral("file");
    // Created exclusively under a new random name.
    QTemporaryFile file(QDir(root).filePath(QStringLiteral("XXXXXX_") + name));
    file.setAutoRemove(false);
    if (!file.open()) return {};
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written) {
        file.remove();
        return {};
    }
    return file.fileName();
}

}  // namespace Os::PrivateFiles
