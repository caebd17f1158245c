#pragma once
// Where attachment files go and where they are found again: the picture
// folder of this workstation and the shop's shared folder. A copy never
// overwrites another file, a relative folder never climbs out of its root,
// and a file kept in the database comes back as a new file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace AttachFiles {

// The picture folder without a trailing separator: the photo folder, else
// Image in the program's folder.
QString PictureRoot();
// The shared folder while files are kept there (UseServerShare 1), else empty.
QString SharedRoot();
// The folders attachments may be opened from: the root given, the picture
// folder and the shared folder while it is used.
QStringList OpenRoots(const QString& root);
// A relative folder as stored by a record ("Cust\C001"): CR and LF dropped,
// backslashes as "/", no leading or trailing separator. Nothing when it is
// absolute or climbs with "..".
std::optional<QString> RelFolder(const QString& rel);
// The folder and the rest joined by exactly one separator.
QString Join(const QString& folder, const QString& rest);
// The file name of a stored place, whichever separator it was written with.
QString FileNameOf(const QString& stored);
// The folder's path for the name, or "base_1.ext", "base_2.ext", ... when
// a file of that name is there already.
QString FreePath(const QString& folder, const QString& fileName);
// The content as a new file at path, its folder made first; a file already
// there is left alone. False when it cannot be written.
bool WriteNew(const QString& path, const QByteArray& content);

}  // namespace AttachFiles
