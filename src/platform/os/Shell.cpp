/*
 * Turns a text into a checked URL and hands it to the current opener. Both checks answer a refusal
 * with an empty URL, and open() is the one place that turns an empty URL into Refused, so the
 * opener is not called for it. The opener is one function shared by the whole process; an
 * OpenerScope swaps it and later puts the old one back.
 */
#include "platform/os/Shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>

namespace Os::Shell {
namespace {

// Returns a reference, so that OpenerScope can replace the shared function in place.
OpenerScope::Opener& currentOpener() {
    static OpenerScope::Opener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

bool isProgramSuffix(const QString& suffix) {
    static const QStringList programs = {
        QStringLiteral("sh"),   QStringLiteral("bash"),     QStringLiteral("zsh"),  QStringLiteral("csh"),
        QStringLiteral("ksh"),  QStringLiteral("fish"),     QStringLiteral("desktop"), QStringLiteral("exe"),
        QStringLiteral("com"),  QStringLiteral("bat"),      QStringLiteral("cmd"),  QStringLiteral("msi"),
        QStringLiteral("scr"),  QStringLiteral("pif"),      QStringLiteral("lnk"),  QStringLiteral("vbs"),
        QStringLiteral("vbe"),  QStringLiteral("js"),       QStringLiteral("jse"),  QStringLiteral("wsf"),
        QStringLiteral("ps1"),  QStringLiteral("py"),       QStringLiteral("pl"),   QStringLiteral("rb"),
        QStringLiteral("php"),  QStringLiteral("jar"),      QStringLiteral("run"),  QStringLiteral("bin"),
        QStringLiteral("appimage"), QStringLiteral("deb"),  QStringLiteral("rpm"),  QStringLiteral("so"),
        QStringLiteral("dll"),  QStringLiteral("elf"),      QStringLiteral("out"),  QStringLiteral("command"),
    };
    return programs.contains(suffix, Qt::CaseInsensitive);
}

bool startsWithInterpreterLine(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "#!";
}

bool isInside(const QString& canonical, const QStringList& allowedFolders) {
    for (const QString& folder : allowedFolders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // A missing folder has an empty canonical path. It must be skipped: an empty root would
        // become "/" below and take in every absolute path.
        if (root.isEmpty() || !QFileInfo(root).isDir()) continue;
        if (canonical == root) return true;
        // The added slash keeps out neighbours with a longer name: for the root "/data/doc",
        // "/data/doc/a.pdf" matches and "/data/docs/a.pdf" does not.
        if (canonical.startsWith(root.endsWith(u'/') ? root : root + u'/')) return true;
    }
    return false;
}

bool isPlainDocument(const QFileInfo& info) {
    if (!info.isFile()) return false;
    if (info.isExecutable()) return false;
    if (isProgramSuffix(info.suffix())) return false;
    return !startsWithInterpreterLine(info.filePath());
}

OpenResult open(const QUrl& url) {
    if (url.isEmpty()) return OpenResult::Refused;
    return currentOpener()(url) ? OpenResult::Opened : OpenResult::Failed;
}

}  // namespace

QUrl AddressUrl(const QString& address) {
    QString text = address.trimmed();
    // Must come before parsing: without a scheme the address would fail the tests below.
    if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) text.prepend(QStringLiteral("http://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return url.path().isEmpty() ? QUrl() : url;
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty()) return url;
    return {};
}

QUrl DocumentUrl(const QString& path, const QStringList& allowedFolders) {
    if (path.trimmed().isEmpty()) return {};
    // Paths built by the settings code may still be joined with "\".
    const QFileInfo info(QString(path.trimmed()).replace(u'\\', u'/'));
    const QString canonical = info.canonicalFilePath();  // empty when missing
    // The folder test and the returned URL both use the resolved path, so a link inside an allowed
    // folder that leads outside it is refused.
    if (canonical.isEmpty() || !isInside(canonical, allowedFolders)) return {};
    const QFileInfo target(canonical);
    if (!target.isDir() && !isPlainDocument(target)) return {};
    return QUrl::fromLocalFile(canonical);
}

OpenResult OpenAddress(const QString& address) { return open(AddressUrl(address)); }

OpenResult OpenDocument(const QString& path, const QStringList& allowedFolders) {
    return open(DocumentUrl(path, allowedFolders));
}

// Nested scopes must end in reverse order, since each puts back the opener it found.
OpenerScope::OpenerScope(Opener opener) : previous_(std::move(currentOpener())) {
    currentOpener() = std::move(opener);
}

OpenerScope::~OpenerScope() { currentOpener() = std::move(previous_); }

}  // namespace Os::Shell
