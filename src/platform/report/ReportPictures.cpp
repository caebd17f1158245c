/*
 * Turns the picture path of a cell into an image. The path is resolved to its canonical form,
 * tested against the allowed folders, read into memory up to the size bound and only then decoded,
 * each step handing the next its result or ending with a reason. PictureReader runs this for the
 * cells of a page and keeps decoded images between pages, so its state holds only for one list of
 * folders.
 */
#include "platform/report/ReportPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Report {
namespace {

// Expects a path already made canonical; both sides must be resolved for the prefix test to mean
// anything. A folder that is missing or no directory matches nothing.
bool inside(const QString& canonical, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        if (root.isEmpty() || !QFileInfo(root).isDir()) continue;
        // The closing slash keeps a sibling out: with the folder /data/pic, the file
        // /data/pictures/a.png does not match.
        if (canonical.startsWith(root.endsWith(u'/') ? root : root + u'/')) return true;
    }
    return false;
}

QImage refused(QString* why, const QString& text) {
    if (why) *why = text;
    return {};
}

// The bytes of a regular file up to the bound: opened without waiting, so
// that a pipe put in the file's place meanwhile is refused, not waited on.
bool readBounded(const QString& canonical, QByteArray& bytes, QString* why) {
    const int fd = ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refused(why, QStringLiteral("图片无法打开：") + canonical), false;
    struct stat st {};
    // The checks ask the open descriptor, not the path again, so they describe the very file that
    // is read.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) refused(why, QStringLiteral("图片不是普通文件：") + canonical);
    else if (st.st_size > kMaxPictureBytes) {
        ok = false;
        refused(why, QStringLiteral("图片超过 %1 MB：").arg(kMaxPictureBytes / (1024 * 1024)) + canonical);
    }
    if (ok) {
        bytes.resize(qsizetype(st.st_size));
        qsizetype got = 0;
        // A read may return fewer bytes than asked for, so it goes on until the size is reached; a
        // file that has shrunk meanwhile ends the loop early and the buffer is cut to what came.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n <= 0) break;
            got += n;
        }
        bytes.truncate(got);
    }
    ::close(fd);
    return ok;
}

// The file a path names: a relative one (as the designer stores a picture
// it copied into the picture folder) inside the first folder that has it.
QString canonicalOf(const QString& path, const QStringList& folders) {
    const QString cleaned = QString(path.trimmed()).replace(u'\\', u'/');
    if (!cleaned.isEmpty() && QDir::isRelativePath(cleaned))
        for (const QString& folder : folders)
            if (const QString found = QFileInfo(QDir(folder).filePath(cleaned)).canonicalFilePath(); !found.isEmpty())
                return found;
    // Reached by an absolute path, or by a relative one that no folder has, which is then resolved
    // from the working directory. A missing file gives an empty string.
    return QFileInfo(cleaned).canonicalFilePath();
}

}  // namespace

QString RegularFileInside(const QString& path, const QStringList& folders) {
    const QFileInfo info(canonicalOf(path, folders));
    if (info.filePath().isEmpty() || !info.isFile() || !inside(info.filePath(), folders)) return {};
    return info.filePath();
}

QImage ReadPicture(const QString& path, const QStringList& folders, QString* why) {
    const QString canonical = canonicalOf(path, folders);
    if (canonical.isEmpty()) return refused(why, QStringLiteral("图片不存在：") + path);
    if (!inside(canonical, folders)) return refused(why, QStringLiteral("图片不在图片文件夹中：") + path);
    QByteArray bytes;
    if (!readBounded(canonical, bytes, why)) return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before decoding, so that a small file declaring a huge picture is
    // turned away before its pixels take memory.
    const QSize size = reader.size();
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return refused(why, QStringLiteral("图片尺寸过大：") + path);
    QImage image = reader.read();
    if (image.isNull()) return refused(why, QStringLiteral("图片无法读取：") + path);
    return image;
}

PictureReader::PictureReader() : read_(64 * 1024) {}

void PictureReader::Load(Page& page, const QStringList& folders) {
    // The kept images are keyed by the path as the cell writes it; in other folders the same
    // relative name may be another file.
    if (folders != folders_) {
        read_.clear();
        folders_ = folders;
    }
    for (PlacedCell& cell : page.cells) {
        if (cell.style.picture.isEmpty()) continue;
        if (const QImage* kept = read_.object(cell.style.picture)) {
            cell.image = *kept;
            continue;
        }
        cell.image = ReadPicture(cell.style.picture, folders);
        // A refused picture is kept too, as a null image of cost 1, so it is not tried again for
        // each cell. A 1000 x 1000 image of 4 bytes a pixel costs 3906 of the 65536 KB. The cache
        // deletes an image over the whole bound at once, which is why the cell gets its own copy
        // first.
        read_.insert(cell.style.picture, new QImage(cell.image), std::max<qsizetype>(1, cell.image.sizeInBytes() / 1024));
    }
}

}  // namespace Report
