/*
 * Checks the text helpers of mdlString, mainly by running tables of inputs against the results
 * expected. Chinese and other non-ASCII inputs are written as UTF-16 literals and turned into
 * QString by pinyinTestText, while characters at the edges of a code range are built from their GB
 * codes by fromGbCode. The password tests go both ways, encoding and decoding, and also decode a
 * fixed stored text. The tests share no state, so they can run in any order.
 */
#include "core/mdlString.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// The high byte goes first, as the encoding stores it: 0xB0A1 becomes the bytes B0 A1, which
// decode to the single character 啊.
QString fromGbCode(quint16 code) {
    const char bytes[] = {char(code >> 8), char(code & 0xFF)};
    QStringDecoder decoder("GB18030");
    return decoder.decode(QByteArray(bytes, 2));
}

QString pinyinTestText(const char16_t* text) { return QString::fromUtf16(text); }

TEST(PinyinInitials, EveryBoundaryRowFromFirstToLastCode) {
    struct Row {
        // Both ends belong to the row, and each row starts right after the one before: A ends at
        // 0xB0C4 and B begins at 0xB0C5. Testing both ends therefore catches a boundary moved by
        // one. I, U and V have no row.
        quint16 first, last;
        char letter;
    };
    const Row rows[] = {
        {0xB0A1, 0xB0C4, 'A'}, {0xB0C5, 0xB2C0, 'B'}, {0xB2C1, 0xB4ED, 'C'}, {0xB4EE, 0xB6E9, 'D'},
        {0xB6EA, 0xB7A1, 'E'}, {0xB7A2, 0xB8C0, 'F'}, {0xB8C1, 0xB9FD, 'G'}, {0xB9FE, 0xBBF6, 'H'},
        {0xBBF7, 0xBFA5, 'J'}, {0xBFA6, 0xC0AB, 'K'}, {0xC0AC, 0xC2E7, 'L'}, {0xC2E8, 0xC4C2, 'M'},
        {0xC4C3, 0xC5B5, 'N'}, {0xC5B6, 0xC5BD, 'O'}, {0xC5BE, 0xC6D9, 'P'}, {0xC6DA, 0xC8BA, 'Q'},
        {0xC8BB, 0xC8F5, 'R'}, {0xC8F6, 0xCBF9, 'S'}, {0xCBFA, 0xCDD9, 'T'}, {0xCDDA, 0xCEF3, 'W'},
        {0xCEF4, 0xD1B8, 'X'}, {0xD1B9, 0xD4D0, 'Y'}, {0xD4D1, 0xD7F9, 'Z'},
    };
    for (const Row& r : rows) {
        const QString expected(QChar::fromLatin1(r.letter));
        EXPECT_EQ(mdlString::GetPinyinInitials(fromGbCode(r.first)), expected) << std::hex << r.first;
        EXPECT_EQ(mdlString::GetPinyinInitials(fromGbCode(r.last)), expected) << std::hex << r.last;
    }
    // Below the first Chinese character, and a second-level character.
    EXPECT_EQ(mdlString::GetPinyinInitials(fromGbCode(0xAFFE)), "*");
    // This code lies past 0xD7F9, the end of the Z row, and still gives Z.
    EXPECT_EQ(mdlString::GetPinyinInitials(fromGbCode(0xD8A1)), "Z");
}

TEST(PinyinInitials, TextsOfTheTable) {
    // Each UTF-16 unit gives one character. Latin letters keep their case, and digits, spaces,
    // punctuation and the full-width letter become a star. The emoji is a surrogate pair, hence
    // two stars.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"北京书店", "BJSD"}, {u"ab书", "abS"}, {u"3号", "*H"}, {u"", ""},     {u"啊芭匝", "ABZ"},
        {u"Zz", "Zz"},         {u"[{", "**"},    {u"Ａ", "*"},   {u"😀", "**"}, {u"新华 书店!", "XH*SD*"},
    };
    for (const auto& [text, initials] : cases)
        EXPECT_EQ(mdlString::GetPinyinInitials(pinyinTestText(text)), QString::fromLatin1(initials)) << QString::fromUtf16(text).toStdString();
}

TEST(StripCrLf, RemovesOnlyLineBreaks) {
    EXPECT_EQ(mdlString::StripCrLf(QStringLiteral("\r\n\r\n")), "");
    EXPECT_EQ(mdlString::StripCrLf(QStringLiteral("a\tb\r\nc\nd")), "a\tbcd");
}

TEST(AmountCapitals, WorkedExamplesAndEdges) {
    // A run of zeros inside the number is read as one 零, as in 10001. 整 closes an amount without
    // 分. Amounts are rounded to 分 first: 0.005 becomes 壹分 and 0.001 becomes zero. Sixteen integer
    // digits still fit; 1e16 has seventeen and gives an empty text.
    const std::pair<double, const char16_t*> cases[] = {
        {1, u"壹元整"},
        {10, u"壹拾元整"},
        {101, u"壹佰零壹元整"},
        {1010, u"壹仟零壹拾元整"},
        {10001, u"壹万零壹元整"},
        {100100, u"壹拾万零壹佰元整"},
        {87654321.9, u"捌仟柒佰陆拾伍万肆仟叁佰贰拾壹元玖角整"},
        {4321.56, u"肆仟叁佰贰拾壹元伍角陆分"},
        {20.30, u"贰拾元叁角整"},
        {1.05, u"壹元伍分"},
        {0.5, u"伍角整"},
        {0.05, u"伍分"},
        {200500.08, u"贰拾万零伍佰元捌分"},
        {-12.34, u"负壹拾贰元叁角肆分"},
        {100000000, u"壹亿万元整"},
        {0, u"零元整"},
        {0.001, u"零元整"},
        {0.005, u"壹分"},
        {-0.5, u"负伍角整"},
        {8765432109876543.0, u"捌仟柒佰陆拾伍万肆仟叁佰贰拾壹亿零玖佰捌拾柒万陆仟伍佰肆拾叁元整"},
        {1e16, u""},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(mdlString::AmountToChineseCapitals(amount), pinyinTestText(text)) << amount;
}

TEST(PwdScrambler, RoundTripsAndLengths) {
    for (const char16_t* clear : {u"abc", u"密码", u"Sa!2024 x", u"€书😀"})
        EXPECT_EQ(mdlString::DecodePwd(mdlString::EncodePwd(pinyinTestText(clear))), pinyinTestText(clear));
    // The length does not follow the number of characters: three Latin letters give 6, two Chinese
    // characters give 8.
    EXPECT_EQ(mdlString::EncodePwd(QStringLiteral("abc")).size(), 6);
    EXPECT_EQ(mdlString::EncodePwd(pinyinTestText(u"密码")).size(), 8);
    EXPECT_EQ(mdlString::EncodePwd(QString()), "");
    EXPECT_EQ(mdlString::DecodePwd(QString()), "");

    const QString stored = mdlString::EncodePwd(QStringLiteral("password-of-the-server"));
    // The same text encodes differently each time, so stored passwords must be decoded before they
    // are compared.
    EXPECT_NE(stored, mdlString::EncodePwd(QStringLiteral("password-of-the-server")));
    // isLetterOrNumber also accepts Chinese characters, so the limit of 128 is needed to hold the
    // text to ASCII.
    for (QChar c : stored) EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << stored.toStdString();
}

TEST(PwdScrambler, StoredFormsStayReadable) {
    // Written by an earlier build: the alphabet and packing must never change.
    EXPECT_EQ(mdlString::DecodePwd(QStringLiteral("3ELEc7UrAz")), pinyinTestText(u"sa密1"));
    // One character outside the alphabet empties the whole result; no readable part is returned.
    EXPECT_EQ(mdlString::DecodePwd(QStringLiteral("ab#d")), "");
    EXPECT_EQ(mdlString::DecodePwd(QStringLiteral("OO")), "");  // packs no byte
}

TEST(IncCodeNumber, AdvancesKeepingTheWidth) {
    // Zeros keep the length of the whole text until the number outgrows it: A009 gives A010, 999
    // gives 1000. In A01B the letter after the digits is dropped and the number is padded to fill
    // four characters, A002. A text without digits gives 1.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"A009", u"A010"}, {u"999", u"1000"}, {u"类型9", u"类型10"}, {u"A01B", u"A002"}, {u"ABC", u"1"},
        {u"", u"1"},        {u"0", u"1"},      {u"09", u"10"},        {u"99", u"100"},    {u"KH-0099", u"KH-0100"},
    };
    for (const auto& [code, next] : cases)
        EXPECT_EQ(mdlString::IncCodeNumber(pinyinTestText(code)), pinyinTestText(next)) << QString::fromUtf16(code).toStdString();
}

TEST(UrlEncodeUtf8, PercentEncodesNonAscii) {
    // ASCII passes unchanged, even the space and the percent sign, so this is no full URL
    // escaping. U+07FF is the last character of two bytes and U+0800 the first of three. A
    // surrogate pair is joined into four bytes, while a lone surrogate is encoded by itself as
    // three.
    const std::pair<QString, const char*> cases[] = {
        {pinyinTestText(u"书"), "%E4%B9%A6"},
        {pinyinTestText(u"é"), "%C3%A9"},
        {QStringLiteral("a b%&?#"), "a b%&?#"},
        {QString(QChar(0x0800)), "%E0%A0%80"},
        {QString(QChar(0x07FF)), "%DF%BF"},
        {pinyinTestText(u"😀"), "%F0%9F%98%80"},
        {QString(QChar(0xD800)), "%ED%A0%80"},
        {pinyinTestText(u"http://h/图片/a.jpg"), "http://h/%E5%9B%BE%E7%89%87/a.jpg"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(mdlString::UrlEncodeUtf8(text), QString::fromLatin1(encoded));
}

}  // namespace
