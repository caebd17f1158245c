#pragma once
// Login passwords are kept only as salted PBKDF2-SHA256 hashes, in the text
// form "pbkdf2$sha256$<iterations>$<salt base64>$<hash base64>".
#include <QByteArray>
#include <QString>

namespace PasswordHash {

constexpr int DefaultIterations = 210000;

// PBKDF2 with HMAC-SHA256: length bytes derived from password and salt.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// The stored form of the password with a fresh random salt.
QString Make(const QString& password, int iterations = DefaultIterations);
// The stored form with the given salt (for shipped rows and tests).
QString MakeWithSalt(const QString& password, const QByteArray& salt, int iterations);
// Whether the password matches the stored form; false for any malformed text.
bool Verify(const QString& password, const QString& stored);
// Whether a stored text is in the hashed form (older rows are empty or scrambled).
bool IsHash(const QString& stored);
// Whether two texts are equal, in a time that tells nothing of where they
// differ (for passwords kept in an older plain form).
bool SameText(const QString& a, const QString& b);

}  // namespace PasswordHash
