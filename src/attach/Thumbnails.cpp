/*
 * Keeps one icon per key for the whole process, together with a text describing what it was drawn
 * from. Of compares that text with the present file or content and returns the kept icon when both
 * agree; otherwise Replace draws again and overwrites the entry. Entries are not removed, so the
 * table grows with the number of keys. It has no lock and draws on QPixmap, so calls belong on the
 * GUI thread.
 */
#include "attach/Thumbnails.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace Thumbnails {

namespace {

struct Kept {
    QString source;
    QIcon icon;
};

QHash<QString, Kept>& kept() {
    static QHash<QString, Kept> thumbnails;
    return thumbnails;
}

// What the thumbnail was drawn from: a file by its place, size and time, a content by its size and hash.
QString sourceOf(const QString& file, const QByteArray& content) {
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        // A file edited in place keeps its path but changes its time or size, which is enough to
        // have it drawn again.
        return QStringLiteral("f:%1:%2:%3").arg(file).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    return QStringLiteral("c:%1:%2").arg(content.size()).arg(qHash(content));
}

QImage read(QImageReader& reader) {
    // Decoding straight to the small size spares scaling a whole photo.
    const QSize full = reader.size();
    // A 4000 x 3000 photo is decoded at 128 x 96. Smaller pictures are not enlarged, and a format
    // that cannot tell its size beforehand is scaled after reading instead.
    if (full.isValid() && (full.width() > kSize || full.height() > kSize))
        reader.setScaledSize(full.scaled(kSize, kSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (!image.isNull() && (image.width() > kSize || image.height() > kSize))
        image = image.scaled(kSize, kSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QIcon draw(const QString& file, const QByteArray& content) {
    QImage image;
    if (!file.isEmpty()) {
        QImageReader reader(file);
        image = read(reader);
    } else if (!content.isEmpty()) {
        // The reader keeps only a pointer to the buffer, so the buffer is declared first and
        // outlives it.
        QBuffer buffer;
        buffer.setData(content);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        image = read(reader);
    }
    QPixmap square(kSize, kSize);
    square.fill(Qt::white);
    if (!image.isNull()) {
        QPainter painter(&square);
        // Centred in the square: a picture of 128 x 96 starts at 0, 16. One that could not be read
        // leaves the square white.
        painter.drawImage((kSize - image.width()) / 2, (kSize - image.height()) / 2, image);
    }
    return QIcon(square);
}

}  // namespace

QIcon Of(const QString& key, const QString& file, const QByteArray& content) {
    const QString source = sourceOf(file, content);
    auto it = kept().find(key);
    if (it != kept().end() && it->source == source) return it->icon;
    return Replace(key, file, content);
}

QIcon Replace(const QString& key, const QString& file, const QByteArray& content) {
    // The reference stays valid because neither sourceOf nor draw adds to the table; an insertion
    // in between could move the entry.
    Kept& k = kept()[key];
    k.source = sourceOf(file, content);
    k.icon = draw(file, content);
    return k.icon;
}

}  // namespace Thumbnails
