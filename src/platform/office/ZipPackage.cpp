#include "platform/office/ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace Office {

namespace {

constexpr int kMaxPartMegabytes = int(kMaxPartBytes >> 20);

QString TooLarge(const QString& name) {
    return QStringLiteral("文件的部件 %1 解压后超过 %2 MB，拒绝读取").arg(name).arg(kMaxPartMegabytes);
}

unzFile Unz(void* zip) { return static_cast<unzFile>(zip); }

}  // namespace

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
    const bool whole = unzCloseCurrentFile(zip) == UNZ_OK && read == 0;
    if (!whole) return {};
    return {bytes, {}};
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
    const QString temp = info.absoluteDir().filePath(QStringLiteral(".~") + info.fileName());
    zipFile zip = zipOpen64(QFile::encodeName(temp).constData(), APPEND_STATUS_CREATE);
    if (!zip) return fail(QStringLiteral("无法创建文件 ") + file);
    bool ok = true;
    for (const auto& [name, bytes] : parts) {
        zip_fileinfo zi{};
        ok = zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, bytes.size() > 0xFFFFFFF) == ZIP_OK &&
             zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK;
        ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
        if (!ok) break;
    }
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (!ok) {
        QFile::remove(temp);
        return fail(QStringLiteral("无法写入文件 ") + file);
    }
    QFile::remove(file);
    if (!QFile::rename(temp, file)) {
        QFile::remove(temp);
        return fail(QStringLiteral("无法替换文件 ") + file);
    }
    return true;
}

}  // namespace Office
