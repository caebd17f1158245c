#pragma once
// Pictures kept under keys, for the buttons of toolbars and menus: a key is
// a name ("Save", "AddNew") or a command id written as a number. Keys are
// compared without regard to letter case.
#include <QHash>
#include <QIcon>
#include <QString>

namespace Bars {

class ImageList {
public:
    void Add(const QString& key, const QIcon& icon);
    void Add(int id, const QIcon& icon) { Add(QString::number(id), icon); }
    // Every picture file of the folder (png, svg, ico, bmp, jpg, gif) under
    // its base name; the number of pictures added.
    int LoadFolder(const QString& folder);

    bool Contains(const QString& key) const;
    // A null icon when the key has no picture.
    QIcon Icon(const QString& key) const;
    QIcon Icon(int id) const { return Icon(QString::number(id)); }
    int Count() const { return int(icons_.size()); }

private:
    QHash<QString, QIcon> icons_;
};

}  // namespace Bars
