#pragma once
// Keeps a second start of the program from running beside the first: a lock
// file in the user's runtime folder, named after the executable. A lock left
// by a crashed run is taken over, since the run that held it is gone.
#include <QLockFile>
#include <QString>
#include <memory>

namespace Os {

class SingleInstance {
public:
    // An empty key means the executable's base name; an empty folder the
    // user's runtime folder.
    explicit SingleInstance(const QString& key = {}, const QString& folder = {});
    ~SingleInstance();

    // True when this run now holds the lock (also when it held it already);
    // false when another instance runs.
    bool TryLock();
    void Unlock();
    bool IsLocked() const { return locked_; }
    const QString& LockFilePath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
};

}  // namespace Os
