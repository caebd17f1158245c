#pragma once
// The thumbnails of every attachment view, kept for the whole run under
// their key (ID "K" the view's tag): a file or a stored content is drawn
// once and reused by every later filling, and drawn again only when what
// it was drawn from changed.
#include <QByteArray>
#include <QIcon>
#include <QString>

namespace Thumbnails {

constexpr int kSize = 128;

// The thumbnail of the file (when given) or else of the content: the
// picture fitted into a plain square, or the plain square when it is none.
QIcon Of(const QString& key, const QString& file, const QByteArray& content);
// Drawn anew under the key, whatever was kept (a row added again under a key of this run).
QIcon Replace(const QString& key, const QString& file, const QByteArray& content);

}  // namespace Thumbnails
