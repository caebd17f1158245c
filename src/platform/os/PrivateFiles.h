#pragma once
// Files written out for the desktop's programs to open, such as an
// attachment or a picture kept in the database. Each goes into a folder of
// this user and this run of the program alone (made afresh, 0700) as a new
// file: nothing another user placed or linked beforehand is followed,
// truncated or written through. The folder goes when the program ends.
#include <QByteArray>
#include <QString>

namespace Os::PrivateFiles {

// The folder; empty when none can be made.
QString Folder();
// The content in a new file of the folder whose name ends in the file name
// given (its folders left out; the desktop picks its program by the suffix).
// The file's path, or empty when it cannot be written.
QString WriteNew(const QString& fileName, const QByteArray& content);

}  // namespace Os::PrivateFiles
