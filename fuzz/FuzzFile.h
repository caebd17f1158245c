#pragma once
// The readers of files from outside take a file's name: each input is
// written to one file of the process's own, in the temporary folder, and
// the fuzz target reads it back from there. failIf aborts with the input's
// reason when a property fails.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace Fuzz {

inline QString InputFile(const uint8_t* data, size_t size, const char* suffix) {
    const QString path = QDir::temp().filePath(QStringLiteral("ostrel-fuzz-%1%2").arg(::getpid()).arg(QLatin1String(suffix)));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        std::fprintf(stderr, "cannot write the input to %s\n", qUtf8Printable(path));
        std::abort();
    }
    return path;
}

inline void FailIf(bool failed, const char* what) {
    if (!failed) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace Fuzz
