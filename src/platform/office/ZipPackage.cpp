/*
 * Reads the parts of a zip package through minizip and writes a new package by way of a temporary
 * file. A lookup makes one entry current in the shared minizip handle: Part inflates that entry
 * whole, while OpenStream passes the handle to a Stream that inflates it as its reader asks. Reads
 * of two parts must therefore not overlap, and a Stream has to go before its ZipPackage, since its
 * destructor still uses the handle. Both ways count the bytes that really come out against a
 * bound.
 */
#include "platform/office/ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace Office {

namespace {

QString TooLarge(const QString& name, qint64 bytes = kMaxPartBytes) {
    // The shift turns bytes into whole MB for the message: 64 << 20 is shown as 64.
    return QStringLiteral("文件的部件 %1 解压后超过 %2 MB，拒绝读取").arg(name).arg(bytes >> 20);
}

unzFile Unz(void* zip) { return static_cast<unzFile>(zip); }

}  // namespace

// unzOpen64 gives null for a file it cannot open as a zip; IsOpen is then false and the reading
// methods return empty results.
ZipPackage::ZipPackage(const QString& file) : zip_(unzOpen64(QFile::encodeName(file).constData())) {}

ZipPackage::~ZipPackage() {
    if (zip_) unzClose(Unz(zip_));
}

PartRead ZipPackage::Part(const QString& name) {
    unzFile zip = Unz(zip_);
    if (!zip || unzLocateFile(zip, name.toUtf8().constData(), 1) != UNZ_OK) return {};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    // The declared size first, then the bytes as they inflate: the header
    // may understate them.
    if (info.uncompressed_size > quint64(kMaxPartBytes)) return {std::nullopt, TooLarge(name)};
    if (unzOpenCurrentFile(zip) != UNZ_OK) return {};
    QByteArray bytes;
    bytes.reserve(qsizetype(info.uncompressed_size));
    char chunk[1 << 16];
    int read = 0;
    while ((read = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0) {
        if (bytes.size() + read > kMaxPartBytes) {
            unzCloseCurrentFile(zip);
            return {std::nullopt, TooLarge(name)};
        }
        bytes.append(chunk, read);
    }
    // minizip compares the checksum when an entry read to its end is closed, so damaged contents
    // may show up only here; read is negative when the inflating itself failed.
    const bool whole = unzCloseCurrentFile(zip) == UNZ_OK && read == 0;
    if (!whole) return {};
    return {bytes, {}};
}

std::unique_ptr<ZipPackage::Stream> ZipPackage::OpenStream(const QString& name, qint64 maxBytes) {
    unzFile zip = Unz(zip_);
    if (!zip || unzLocateFile(zip, name.toUtf8().constData(), 1) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK) return {};
    return std::make_unique<Stream>(zip_, name, maxBytes);
}

ZipPackage::Stream::Stream(void* zip, QString name, qint64 maxBytes) : zip_(zip), name_(std::move(name)), maxBytes_(maxBytes) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ZipPackage::Stream::~Stream() { unzCloseCurrentFile(Unz(zip_)); }

qint64 ZipPackage::Stream::readData(char* data, qint64 maxSize) {
    if (ended_ || !refused_.isEmpty()) return -1;
    const int n = unzReadCurrentFile(Unz(zip_), data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
    if (n < 0) {
        refused_ = QStringLiteral("文件的部件 %1 已损坏，无法解压").arg(name_);
        return -1;
    }
    if (n == 0) {
        ended_ = true;
        // For a sequential QIODevice 0 means no data for now, and -1 that there is no more to
        // come.
        return -1;
    }
    read_ += n;
    if (read_ > maxBytes_) {
        refused_ = TooLarge(name_, maxBytes_);
        return -1;
    }
    // A chunk is at most 1 MB: only the runs across chunks need counting.
    const char* first = static_cast<const char*>(std::memchr(data, '<', size_t(n)));
    if (!first) {
        run_ += n;
    } else if (run_ + (first - data) <= kMaxMarkupRun) {
        // run_ counts the bytes since the last '<'. A chunk of 100 bytes with its last '<' at
        // offset 60 leaves 39 for the next call to add to.
        run_ = data + n - static_cast<const char*>(memrchr(data, '<', size_t(n))) - 1;
    } else {
        run_ = kMaxMarkupRun + 1;
    }
    if (run_ > kMaxMarkupRun) {
        refused_ = QStringLiteral("文件的部件 %1 中有超过 %2 MB 的连续文本，拒绝读取").arg(name_).arg(kMaxMarkupRun >> 20);
        return -1;
    }
    return n;
}

QStringList ZipPackage::Names() {
    QStringList names;
    unzFile zip = Unz(zip_);
    if (!zip) return names;
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[1024];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK)
            names << QString::fromUtf8(name);
    }
    return names;
}

bool WriteZip(const QString& file, const ZipParts& parts, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo info(file);
    // Beside the target, so that the rename stays within one directory.
    const QString temp = info.absoluteDir().filePath(QStringLiteral(".~") + info.fileName());
    zipFile zip = zipOpen64(QFile::encodeName(temp).constData(), APPEND_STATUS_CREATE);
    if (!zip) return fail(QStringLiteral("无法创建文件 ") + file);
    bool ok = true;
    for (const auto& [name, bytes] : parts) {
        zip_fileinfo zi{};
        ok = zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, bytes.size() > 0xFFFFFFF) == ZIP_OK &&
             zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK;
        // The close comes before && ok so that it runs after a failed write too; the other order
        // would skip it.
        ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
        if (!ok) break;
    }
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (!ok) {
        QFile::remove(temp);
        return fail(QStringLiteral("无法写入文件 ") + file);
    }
    // QFile::rename does not overwrite, so the old file has to go first; the new package is closed
    // and complete by now.
    QFile::remove(file);
    if (!QFile::rename(temp, file)) {
        QFile::remove(temp);
        return fail(QStringLiteral("无法替换文件 ") + file);
    }
    return true;
}

}  // namespace Office
