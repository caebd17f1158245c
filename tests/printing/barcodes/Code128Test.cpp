/*
 * Pins the Code 128 and Code 39 code to worked values: symbol lists, checksums, bar patterns and
 * the exact pixel columns of the pictures. The encoder is checked first, then the drawing built on
 * it, mostly by reading single pixel rows through darkColumns. Input that cannot be encoded must
 * give a message and no bars, while empty text gives no picture. Lengths are tested on both sides
 * of kMaxDataSymbols.
 */
#include "printing/barcodes/Code39.h"
#include "printing/barcodes/basBCREAD.h"

#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    // The stop symbol is not in the list. For "5678" the checksum is 105 + 1*56 + 2*78 = 317, and
    // 317 mod 103 = 8.
    QList<int> symbols;  // start, data, checksum
    // Counts code set switches as data: "56789" is 21, then 99 to change to digit pairs, then 67
    // and 89, which makes 4.
    int dataCount;
};

TEST(Code128Test, CodeSetsAndChecksums) {
    // The rows differ in where digits stand. All digits start in pairs (105); four at the end
    // after letters switch with 99; two or three at the end, or four in front of letters, stay
    // single characters under start 104.
    const Case cases[] = {
        {"5678", {105, 56, 78, 8}, 2},
        {"56789", {104, 21, 99, 67, 89, 56}, 4},
        {"ABC", {104, 33, 34, 35, 1}, 3},
        {"AB12", {104, 33, 34, 17, 18, 19}, 4},
        {"Code128", {104, 35, 79, 68, 69, 17, 18, 24, 5}, 7},
        {"5678AB", {104, 21, 22, 23, 24, 33, 34, 85}, 6},
        {"56AB7890", {104, 21, 22, 33, 34, 99, 78, 90, 40}, 7},
        {"a", {104, 65, 66 % 103}, 1},
    };
    for (const Case& c : cases) {
        const basBCREAD::Bar128 code = basBCREAD::EncodeBar128(QString::fromLatin1(c.text));
        EXPECT_EQ(code.symbols, c.symbols) << c.text;
        EXPECT_EQ(code.dataCount, c.dataCount) << c.text;
        EXPECT_EQ(code.invalidAt, -1) << c.text;
    }
}

TEST(Code128Test, PatternsOfTheNamedValues) {
    EXPECT_EQ(basBCREAD::Pattern(0), QStringLiteral("11011001100"));
    EXPECT_EQ(basBCREAD::Pattern(99), QStringLiteral("10111011110"));
    EXPECT_EQ(basBCREAD::Pattern(104), QStringLiteral("11010010000"));
    EXPECT_EQ(basBCREAD::Pattern(105), QStringLiteral("11010011100"));
    // The stop pattern is 13 modules long, two more than the others, so the loop below ends before
    // it.
    EXPECT_EQ(basBCREAD::Pattern(106), QStringLiteral("1100011101011"));
    for (int v = 0; v < 106; ++v) EXPECT_EQ(basBCREAD::Pattern(v).size(), 11) << v;
}

// Black pixel columns of a row of a picture.
QList<int> darkColumns(const QImage& picture, int y) {
    QList<int> columns;
    // Mid grey divides dark from light, so softened edges of text count by their darker pixels
    // only.
    for (int x = 0; x < picture.width(); ++x)
        if (qGray(picture.pixel(x, y)) < 128) columns << x;
    return columns;
}

TEST(Code128Test, PictureGeometry) {
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 9);
    // The width is 11 modules per symbol, 13 for the stop and 23 pixels of margin: "ABC" has five
    // symbols, 55 + 13 + 23 = 91.
    const struct {
        const char* text;
        int width;
    } widths[] = {{"5678", 80}, {"ABC", 91}, {"56AB7890", 135}};
    for (const auto& w : widths) {
        const basBCREAD::Drawing drawing = basBCREAD::DrawBarcode128(6, QString::fromLatin1(w.text), false, font);
        EXPECT_EQ(drawing.picture.width(), w.width) << w.text;
        EXPECT_EQ(drawing.picture.height(), 80) << w.text;  // 60-pixel bars and 20
    }
    // 5678: 57 modules from x = 12, bars from y = 10 to 69.
    const QImage picture = basBCREAD::DrawBarcode128(6, QStringLiteral("5678"), false, font).picture;
    const QList<int> dark = darkColumns(picture, 40);
    ASSERT_FALSE(dark.isEmpty());
    EXPECT_EQ(dark.first(), 12);
    // Four symbols of 11 and the stop of 13 make 57 modules of one pixel, so the last dark column
    // is 68.
    EXPECT_EQ(dark.last(), 12 + 57 - 1);
    EXPECT_EQ(darkColumns(picture, 10), dark);
    EXPECT_EQ(darkColumns(picture, 69), dark);
    EXPECT_TRUE(darkColumns(picture, 9).isEmpty());
    EXPECT_TRUE(darkColumns(picture, 70).isEmpty());
    // The text under the bars makes the picture taller and prints below them.
    const QImage shown = basBCREAD::DrawBarcode128(6, QStringLiteral("5678"), true, font).picture;
    EXPECT_GT(shown.height(), 85);
    int inked = 0;
    // The bars of the plain picture end at row 69, so ink from row 75 down can only be the text.
    for (int y = 75; y < shown.height(); ++y) inked += static_cast<int>(darkColumns(shown, y).size());
    EXPECT_GT(inked, 0);
}

TEST(Code128Test, OutsideBlankToTildeDrawsNothingAndSaysSo) {
    const QFont font;
    for (const QString& text : {QStringLiteral("书店"), QStringLiteral("AB\tC"), QStringLiteral("12\u00e9")}) {
        const basBCREAD::Drawing drawing = basBCREAD::DrawBarcode128(6, text, true, font);
        EXPECT_TRUE(drawing.picture.isNull()) << text.toStdString();
        EXPECT_TRUE(drawing.error.endsWith(QStringLiteral(" 字符无效"))) << text.toStdString();
    }
    // The message names the first character that cannot be encoded, here the tab itself.
    EXPECT_EQ(basBCREAD::DrawBarcode128(6, QStringLiteral("AB\tC"), true, font).error, QStringLiteral("\t 字符无效"));
    // Empty text is no error: nothing is drawn and nothing is reported.
    const basBCREAD::Drawing empty = basBCREAD::DrawBarcode128(6, {}, true, font);
    EXPECT_TRUE(empty.picture.isNull());
    EXPECT_TRUE(empty.error.isEmpty());
}

// The checksum of the standard, added up in a wide integer: the start value
// plus each data value times its place.
int plainChecksum(const QList<int>& symbols) {
    long long sum = symbols.first();
    // Stops before the last entry, which is the checksum itself. The start value counts once and
    // the first data symbol has place 1.
    for (qsizetype i = 1; i + 1 < symbols.size(); ++i) sum += i * static_cast<long long>(symbols[i]);
    return static_cast<int>(sum % 103);
}

TEST(Code128Test, LongTextsKeepTheirChecksumOrAreRefused) {
    // The longest printable text, of the symbol values that weigh most.
    const QString longest(basBCREAD::kMaxDataSymbols, u'~');
    const basBCREAD::Bar128 code = basBCREAD::EncodeBar128(longest);
    ASSERT_FALSE(code.tooLong);
    EXPECT_EQ(code.dataCount, basBCREAD::kMaxDataSymbols);
    EXPECT_EQ(code.checksum, plainChecksum(code.symbols));
    EXPECT_FALSE(basBCREAD::DrawBarcode128(6, longest, false, QFont()).picture.isNull());

    const QString refusal = QStringLiteral("条码内容过长，最多%1个条码字符").arg(basBCREAD::kMaxDataSymbols);
    // One symbol over the limit, then far over it in single characters, in digit pairs, and in a
    // mix with an odd run of digits.
    for (const QString& text : {QString(basBCREAD::kMaxDataSymbols + 1, u'~'), QString(12000, u'~'),
                                QString(12000, u'7'), QStringLiteral("A") + QString(11999, u'9')}) {
        const basBCREAD::Bar128 tooLong = basBCREAD::EncodeBar128(text);
        EXPECT_TRUE(tooLong.tooLong) << text.size();
        // A refused text leaves no partial symbol list that a caller could draw.
        EXPECT_TRUE(tooLong.symbols.isEmpty()) << text.size();
        const basBCREAD::Drawing drawing = basBCREAD::DrawBarcode128(6, text, true, QFont());
        EXPECT_TRUE(drawing.picture.isNull()) << text.size();
        EXPECT_EQ(drawing.error, refusal) << text.size();
    }
    // Digits pack two to a symbol: 600 of them still print.
    const basBCREAD::Bar128 digits = basBCREAD::EncodeBar128(QString(2 * basBCREAD::kMaxDataSymbols - 2, u'9'));
    EXPECT_FALSE(digits.tooLong);
    EXPECT_EQ(digits.checksum, plainChecksum(digits.symbols));
}

TEST(Code39Test, GeometryOfABC) {
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 9);
    // Lower case is encoded as upper case; the comparison with "ABC" below expects the same
    // picture.
    const Code39::Drawing wide = Code39::Draw(QStringLiteral("abc"), {true, true, false}, 50, font);
    ASSERT_TRUE(wide.valid);
    EXPECT_EQ(wide.textX, 56);
    const QList<int> bars = darkColumns(wide.picture, 25);
    ASSERT_FALSE(bars.isEmpty());
    EXPECT_EQ(bars.first(), 20);
    EXPECT_LT(bars.last(), 20 + 5 * 21);  // start, A, B, C, stop of 21 pixels
    EXPECT_GE(bars.last(), 20 + 4 * 21);
    EXPECT_EQ(darkColumns(wide.picture, 1), bars);
    EXPECT_TRUE(darkColumns(wide.picture, 0).isEmpty());
    EXPECT_EQ(Code39::Draw(QStringLiteral("ABC"), {true, true, false}, 50, font).picture, wide.picture);

    const Code39::Drawing narrow = Code39::Draw(QStringLiteral("ABC"), {false, false, false}, 50, font);
    EXPECT_EQ(narrow.textX, 50);
    const QList<int> narrowBars = darkColumns(narrow.picture, 25);
    EXPECT_LT(narrowBars.last(), 20 + 5 * 16);
    // Five characters of 16 pixels starting at x = 20: the last bar falls within the fifth, from
    // column 84 to 99.
    EXPECT_GE(narrowBars.last(), 20 + 4 * 16);
    // Without the text the bars run to y = 58.
    EXPECT_EQ(darkColumns(narrow.picture, 58), narrowBars);
    EXPECT_TRUE(darkColumns(narrow.picture, 59).isEmpty());
    // Row 51 lies below the bars here, so at most some of the text is dark.
    EXPECT_TRUE(darkColumns(wide.picture, 51).size() < bars.size());
}

TEST(Code39Test, CheckCharacterAndInvalidCharacters) {
    // A, B and C are worth 10, 11 and 12; their sum 33 is below 43 and stands for X.
    EXPECT_EQ(Code39::CheckChar(QStringLiteral("ABC")), u'X');
    // The star frames the code as start and stop, so it has no value as data.
    EXPECT_EQ(Code39::Value(u'*'), -1);
    EXPECT_EQ(Code39::Value(u'%'), 42);
    const QFont font;
    const Code39::Drawing checked = Code39::Draw(QStringLiteral("ABC"), {true, true, true}, 50, font);
    // Start, A, B, C, the check character X and stop take 126 pixels. The last two of them are
    // blank, so the last bar is 123 columns after the first.
    EXPECT_EQ(darkColumns(checked.picture, 25).last() - 20, 6 * 21 - 1 - 2 - 0);  // six characters
    // A character outside the set and a star within the text are both refused, each named in the
    // message.
    for (const auto& [text, message] : {std::pair{"#", "# 字符无效"}, {"a*b", "* 字符无效"}}) {
        const Code39::Drawing bad = Code39::Draw(QString::fromUtf8(text), {}, 50, font);
        EXPECT_FALSE(bad.valid);
        EXPECT_EQ(bad.message, QString::fromUtf8(message));
        EXPECT_TRUE(darkColumns(bad.picture, 30).isEmpty()) << "no bars";
    }
    EXPECT_TRUE(Code39::Draw({}, {}, 50, font).picture.isNull());
}

}  // namespace
