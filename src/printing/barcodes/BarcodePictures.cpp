/*
 * Maps a code to its picture file under the program folder, draws a message as a picture and
 * writes pictures to disk.
 */
#include "BarcodePictures.h"

#include "core/AppInfo.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>

namespace BarcodePictures {

QString ImageFolder() { return App::Path() + QStringLiteral("/Image"); }

QString PictureFile(const QString& folder, const QString& code, const QString& format) {
    QString name = code;
    // Different codes can share one file: "A/B" and "A:B" both become "A_B.jpg".
    for (QChar& c : name)
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c)) c = u'_';
    return QDir(folder).filePath(name + u'.' + format);
}

QImage MessagePicture(const QString& message, const QFont& font, int minWidth, int minHeight) {
    const QFontMetrics metrics(font);
    QImage picture(std::max(minWidth, metrics.horizontalAdvance(message) + 4), std::max(minHeight, metrics.height() + 4),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so the ascent keeps the letters below the top edge.
    painter.drawText(0, metrics.ascent(), message);
    return picture;
}

bool Save(const QImage& picture, const QString& file) { return !picture.isNull() && picture.save(file, nullptr, 100); }

}  // namespace BarcodePictures
