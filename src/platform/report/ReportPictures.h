#pragma once
// The pictures of laid-out pages, read once when the pages are made: only
// regular files inside the folders the caller names (after links are
// resolved), each within a size bound, so that a path from a template or a
// record cannot block the preview on a pipe, read a device or fill memory.
#include "platform/report/ReportLayout.h"

#include <QCache>
#include <QImage>
#include <QString>
#include <QStringList>

namespace Report {

inline constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 12000;  // pixels, either way

// The resolved path of a regular file inside one of the folders; empty when
// it is missing, elsewhere or no regular file.
QString RegularFileInside(const QString& path, const QStringList& folders);

// The picture of the file, or a null one with the reason in why.
QImage ReadPicture(const QString& path, const QStringList& folders, QString* why = nullptr);

// Gives every cell of a page that names a picture its image as the page is
// made; a refused file leaves the cell without one. The pictures read last
// are kept up to a bound, so that a logo on every page is read once and a
// code picture of each line is not held after its page.
class PictureReader {
public:
    PictureReader();
    void Load(Page& page, const QStringList& folders);

private:
    QStringList folders_;  // those the kept pictures were read from
    QCache<QString, QImage> read_;  // cost in KB
};

}  // namespace Report
