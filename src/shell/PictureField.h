#pragma once
// Keeping a file (a picture or another attachment) inside a record: the
// file's bytes go into a long binary field of an open recordset.
#include <QString>

class Recordset;

namespace mdlSystem {

// Puts the bytes of the file into the field of the current row (the caller
// writes the row). An empty file is reported with its path and leaves the
// field as it was; the result is then true. A file that cannot be read or a
// field that cannot take the bytes is logged, leaves the field as it was and
// gives false.
bool SavePicToField(Recordset& rs, const QString& field, const QString& filePath);

}  // namespace mdlSystem
