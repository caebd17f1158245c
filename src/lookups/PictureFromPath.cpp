/*
 * Loads a picture either from a file or, for an http or https text, by a download that blocks the
 * caller in a local event loop. Both ways end in one null test of the picture, so the cause of a
 * failure is not told apart.
 */
#include "lookups/PictureFromPath.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace mdlSystem {

namespace {

// A drive path such as "C:/a.png" parses with the scheme "c" and so counts as a file.
bool IsAddress(const QString& text) {
    const QString scheme = QUrl(text).scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

// The body of the address, or nothing when it fails, takes too long or
// grows past the cap.
std::optional<QByteArray> Fetch(const QUrl& url, int timeoutMs, qint64 maxBytes) {
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // This limit starts again whenever bytes arrive; the single-shot timer below bounds the whole
    // download, so a slow trickle ends too.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool tooLarge = false;
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    const auto checkSize = [&] {
        // Without a length header this is 0, and the bytes held so far decide. Nothing is read
        // before the end, so bytesAvailable counts the whole body.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maxBytes || reply->bytesAvailable() > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, checkSize);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, checkSize);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // Timers and other events still run here; only user input waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool good = reply->error() == QNetworkReply::NoError && !tooLarge;
    std::optional<QByteArray> body;
    if (good) body = reply->readAll();
    reply->deleteLater();
    return body;
}

}  // namespace

QPixmap LoadPictureFromPath(const QString& pathOrAddress, bool& ok, int timeoutMs, qint64 maxBytes) {
    QPixmap picture;
    if (IsAddress(pathOrAddress)) {
        if (const auto body = Fetch(QUrl(pathOrAddress), timeoutMs, maxBytes)) picture.loadFromData(*body);
    } else if (!pathOrAddress.isEmpty()) {
        picture.load(pathOrAddress);
    }
    ok = !picture.isNull();
    return picture;
}

}  // namespace mdlSystem
