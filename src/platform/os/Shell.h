#pragma once
// Hands addresses and documents to the desktop's own programs. Only what
// cannot run code is passed on: http, https and mailto addresses, and
// existing documents or folders inside the folders the caller names. A
// program, a script or anything outside those folders is refused, because
// the texts come from settings files and database rows that a user can edit.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace Os::Shell {

enum class OpenResult { Opened, Refused, Failed };

// "www.example.com" is taken as an http address, as the Windows shell did.
OpenResult OpenAddress(const QString& address);
// The path must exist, lie inside one of the folders (after links are
// resolved) and be a folder or a plain document: no executable bit, no
// program or script extension, no "#!" first line.
OpenResult OpenDocument(const QString& path, const QStringList& allowedFolders);

// The address a document path is opened as, or an empty URL when refused;
// OpenDocument uses it, and callers may to check before they offer a command.
QUrl DocumentUrl(const QString& path, const QStringList& allowedFolders);
QUrl AddressUrl(const QString& address);

// Replaces the desktop for the lifetime of the object (tests record instead
// of opening anything).
class OpenerScope {
public:
    using Opener = std::function<bool(const QUrl&)>;
    explicit OpenerScope(Opener opener);
    ~OpenerScope();
    OpenerScope(const OpenerScope&) = delete;
    OpenerScope& operator=(const OpenerScope&) = delete;

private:
    Opener previous_;
};

}  // namespace Os::Shell
