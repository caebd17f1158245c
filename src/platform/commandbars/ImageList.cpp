/*
 * Keeps icons in one hash under lower-cased keys, folding the key on storing and on lookup alike,
 * and fills it from a folder through the same Add.
 */
#include "platform/commandbars/ImageList.h"

#include <QDir>
#include <QFileInfo>

namespace Bars {

void ImageList::Add(const QString& key, const QIcon& icon) { icons_.insert(key.toLower(), icon); }

int ImageList::LoadFolder(const QString& folder) {
    const QStringList patterns = {QStringLiteral("*.png"), QStringLiteral("*.svg"), QStringLiteral("*.ico"),
                                  QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.gif")};
    int added = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(patterns, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        QIcon icon(file.filePath());
        if (icon.isNull()) continue;
        // Drops only the last suffix: "a.b.png" is kept under "a.b". With Save.ico and Save.png,
        // the later name replaces the earlier icon, yet both are counted.
        Add(file.completeBaseName(), icon);
        ++added;
    }
    return added;
}

bool ImageList::Contains(const QString& key) const { return icons_.contains(key.toLower()); }

QIcon ImageList::Icon(const QString& key) const { return icons_.value(key.toLower()); }

}  // namespace Bars
