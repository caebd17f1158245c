/*
 * Wraps a QLockFile whose path is fixed at construction, while the file itself is only taken by
 * TryLock. The locked_ flag records whether this object holds it.
 */
#include "platform/os/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Os {
namespace {

QString defaultKey() {
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return exe.isEmpty() ? QStringLiteral("ostrel") : exe;
}

QString defaultFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, const QString& folder) {
    const QString dir = folder.isEmpty() ? defaultFolder() : folder;
    QString name = key.isEmpty() ? defaultKey() : key;
    // A separator in the key would point into a sub-folder: "a/b" becomes "a_b".
    name.replace(u'/', u'_').replace(u'\\', u'_');
    path_ = dir + u'/' + name + QStringLiteral(".lock");
    lock_ = std::make_unique<QLockFile>(path_);
    lock_->setStaleLockTime(0);  // stale only when its process is gone
}

SingleInstance::~SingleInstance() { Unlock(); }

bool SingleInstance::TryLock() {
    if (locked_) return true;
    // The lock file cannot be created in a missing folder.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // A wait of 0 makes a second start get its answer at once.
    locked_ = lock_->tryLock(0);
    return locked_;
}

void SingleInstance::Unlock() {
    if (!locked_) return;
    lock_->unlock();
    locked_ = false;
}

}  // namespace Os
