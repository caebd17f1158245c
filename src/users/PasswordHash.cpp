/*
 * Derives and checks salted password texts with OpenSSL's PBKDF2. Make draws a salt and passes it
 * to MakeWithSalt, which writes the iteration count and salt beside the hash. Verify reads both
 * back from the text, so hashes made with different iteration counts stay valid side by side.
 */
#include "users/PasswordHash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>
#include <openssl/evp.h>

namespace PasswordHash {
namespace {

constexpr int SaltBytes = 16;
// Equals the output size of SHA-256, so one PBKDF2 block fills it. It applies to new texts only;
// Verify takes the length from the stored hash.
constexpr int HashBytes = 32;
constexpr int MaxIterations = 10000000;  // refuses stored texts that would hang a login

// Collects the differences of all bytes instead of stopping at the first, so the time does not
// show where two hashes part. Only a difference in length ends it early.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
    QByteArray out(length, '\0');
    // Empty only when the library could not work (no memory): no password matches that.
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data())) != 1)
        return {};
    return out;
}

// "$" can separate the parts because the Base64 alphabet does not contain it.
QString MakeWithSalt(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray hash = Pbkdf2Sha256(password.toUtf8(), salt, iterations, HashBytes);
    return QStringLiteral("pbkdf2$sha256$") + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) +
           u'$' + QString::fromLatin1(hash.toBase64());
}

QString Make(const QString& password, int iterations) {
    QByteArray salt(SaltBytes, '\0');
    // The salt comes from the system's random source, so equal passwords still get different
    // stored texts.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return MakeWithSalt(password, salt, iterations);
}

bool Verify(const QString& password, const QString& stored) {
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 5 || parts[0] != QLatin1String("pbkdf2") || parts[1] != QLatin1String("sha256")) return false;
    bool ok = false;
    const int iterations = parts[2].toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaxIterations) return false;
    // Strict decoding rejects a text with stray characters; the default would skip them and check
    // against altered bytes.
    const auto salt = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[4].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty hash must be refused: Pbkdf2Sha256 returns an empty array when it fails, and
    // sameBytes finds two empty arrays equal.
    if (!salt || !hash || hash.decoded.isEmpty()) return false;
    return sameBytes(Pbkdf2Sha256(password.toUtf8(), salt.decoded, iterations, int(hash.decoded.size())), hash.decoded);
}

// Looks at the prefix only; a damaged text still counts as hashed here and is then refused by
// Verify.
bool IsHash(const QString& stored) { return stored.startsWith(QLatin1String("pbkdf2$")); }

bool SameText(const QString& a, const QString& b) {
    // Digests of equal length: neither the length nor the first difference shows in the time.
    return sameBytes(QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256),
                     QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256)) &&
           a == b;
}

}  // namespace PasswordHash
