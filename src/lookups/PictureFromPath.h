#pragma once
// A picture from a file path or a web address, for the picture fields of
// input forms. An address is fetched with a time limit and a size cap, so a
// slow or hostile server cannot hang the form or fill the memory.
#include <QPixmap>
#include <QString>

namespace mdlSystem {

constexpr int kPictureTimeoutMs = 10000;
constexpr qint64 kPictureMaxBytes = 16 * 1024 * 1024;

// The picture, with ok true; a null picture with ok false on any failure
// (no file, no answer in time, too large, not a picture), without a message.
QPixmap LoadPictureFromPath(const QString& pathOrAddress, bool& ok, int timeoutMs = kPictureTimeoutMs,
                            qint64 maxBytes = kPictureMaxBytes);

}  // namespace mdlSystem
