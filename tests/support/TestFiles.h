#pragma once
// Files a test writes for the code under test to read.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace TestFiles {

// Replaces the file with the bytes; false when it cannot be written.
inline bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace TestFiles
