/*
 * Checks the password hash from the inside out: first the raw key derivation against known
 * results, then the stored text that Make builds and Verify reads back. That text carries the
 * method, round count, salt and hash separated by dollar signs, so Verify needs nothing besides it
 * and the password.
 */
#include "users/PasswordHash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, KnownPbkdf2Sha256Vectors) {
    // 64 bytes take two SHA-256 blocks of 32, so joining blocks is covered here. The 20 bytes
    // asked for below cover a block that is cut short.
    EXPECT_EQ(PasswordHash::Pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(PasswordHash::Pbkdf2Sha256("Password", "NaCl", 80000, 64).toHex(),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    EXPECT_EQ(PasswordHash::Pbkdf2Sha256(QStringLiteral("口令").toUtf8(), "salt", 2, 20).toHex(),
              "48935e7a185d1d816c8eec3de0f174a799e9de09");
}

TEST(PasswordHash, MadeTextVerifiesOnlyItsPassword) {
    const QString stored = PasswordHash::Make(QStringLiteral("书店2024"), 1000);
    EXPECT_TRUE(stored.startsWith("pbkdf2$sha256$1000$"));
    EXPECT_TRUE(PasswordHash::Verify(QStringLiteral("书店2024"), stored));
    EXPECT_FALSE(PasswordHash::Verify(QStringLiteral("书店2025"), stored));
    EXPECT_FALSE(PasswordHash::Verify(QString(), stored));
    // A fresh salt every time.
    EXPECT_NE(stored, PasswordHash::Make(QStringLiteral("书店2024"), 1000));
    EXPECT_TRUE(PasswordHash::Verify(QString(), PasswordHash::Make(QString(), 1000)));
}

TEST(PasswordHash, MalformedStoredTextsNeverMatch) {
    // The bad texts are tried with the password this one was made from, so the last check shows
    // that a wrong form and not a wrong password refuses them. Even the correct text fails with
    // one field too many.
    const QString good = PasswordHash::MakeWithSalt("x", "0123456789abcdef", 10);
    const QString bad[] = {
        "", "x", "plain-password", "pbkdf2$sha256$10$", "pbkdf2$md5$10$MDEy$MDEy",
        "pbkdf2$sha256$0$MDEyMzQ1Njc4OWFiY2RlZg==$AAAA", "pbkdf2$sha256$abc$MDEy$MDEy",
        "pbkdf2$sha256$10$!!!$MDEy", "pbkdf2$sha256$10$MDEy$", "pbkdf2$sha256$99999999999$MDEy$MDEy",
        good + "$extra",
    };
    for (const QString& text : bad) EXPECT_FALSE(PasswordHash::Verify("x", text)) << text.toStdString();
    EXPECT_TRUE(PasswordHash::Verify("x", good));
}

}  // namespace
