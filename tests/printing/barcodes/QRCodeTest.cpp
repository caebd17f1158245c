// The encoder's data road and symbol by the standard's own figures, and
// its symbols module for module beside a reference encoder.
#include "printing/barcodes/clsQRCode.h"

#include <qrencode.h>

#include <gtest/gtest.h>

#include <random>

namespace {

std::vector<bool> streamOf(const clsQRCode& qr, const QByteArray& data, bool shiftJis = false) {
    std::vector<bool> bits;
    qr.EncodeSegments(data, 1, shiftJis, &bits);
    return bits;
}

QString bitText(const std::vector<bool>& bits) {
    QString text;
    for (const bool b : bits) text += b ? u'1' : u'0';
    return text;
}

TEST(QRCodeTest, SegmentsTakeTheFewestBits) {
    clsQRCode qr;
    EXPECT_EQ(qr.EncodeSegments("0123456789", 1, false), 4 + 10 + 34 + 4);
    EXPECT_EQ(qr.EncodeSegments("AB12", 1, false), 4 + 9 + 22 + 4);
    EXPECT_EQ(bitText(streamOf(qr, "AB12")).left(13), QStringLiteral("0010000000100"));  // one alphanumeric segment
    EXPECT_EQ(qr.EncodeSegments("ab12", 1, false), 4 + 8 + 32 + 4);                   // lower case is bytes
    EXPECT_EQ(qr.EncodeSegments("", 1, false), 4);
    // Byte data with a long digit run inside: the run gets a numeric segment.
    const QByteArray mixed = "abc" + QByteArray(30, '7') + "def";
    EXPECT_EQ(qr.EncodeSegments(mixed, 1, false), (4 + 8 + 24) + (4 + 10 + 100) + (4 + 8 + 24) + 4);
    // Wider count fields from version 10 on.
    EXPECT_EQ(qr.EncodeSegments("0123456789", 10, false), 4 + 12 + 34 + 4);
    EXPECT_EQ(qr.EncodeSegments("0123456789", 27, false), 4 + 14 + 34 + 4);
}

TEST(QRCodeTest, KanjiModeOnlyForShiftJis) {
    clsQRCode qr;
    EXPECT_FALSE(clsQRCode::IsKanjiPair(0xEB, 0xC0));
    EXPECT_TRUE(clsQRCode::IsKanjiPair(0xEB, 0xBF));
    EXPECT_TRUE(clsQRCode::IsKanjiPair(0x81, 0x40));
    EXPECT_FALSE(clsQRCode::IsKanjiPair(0x81, 0x3F));
    // The standard's example 点茗 in Shift JIS: two 13-bit Kanji characters.
    const QByteArray sjis("\x93\x5F\xE4\xAA");
    EXPECT_EQ(bitText(streamOf(qr, sjis, true)),
              QStringLiteral("1000") + QStringLiteral("00000010") + QStringLiteral("0110110011111") +
                  QStringLiteral("1101010101010") + QStringLiteral("0000"));
    // The same bytes and UTF-8 Chinese text otherwise stay bytes.
    EXPECT_EQ(qr.EncodeSegments(sjis, 1, false), 4 + 8 + 32 + 4);
    EXPECT_EQ(qr.EncodeSegments(QStringLiteral("晨光书店").toUtf8(), 1, false), 4 + 8 + 96 + 4);
}

TEST(QRCodeTest, TheAnnexExampleAtOneM) {
    clsQRCode qr;
    ASSERT_EQ(qr.ChooseVersion("01234567", 0, clsQRCode::M, false), 1);
    const std::vector<int> expected = {0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC,
                                       0x11, 0xEC, 0x11, 0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55};
    EXPECT_EQ(qr.MakeCodewords("01234567", 1, clsQRCode::M, false), expected);
}

TEST(QRCodeTest, AnExactFillDropsTheTerminator) {
    clsQRCode qr;
    const QByteArray digits = QByteArray("0123456789").repeated(4).left(34);  // 4 + 10 + 114 bits: 1-M holds 128
    EXPECT_EQ(qr.ChooseVersion(digits, 0, clsQRCode::M, false), 1);
    EXPECT_EQ(qr.ChooseVersion(digits + "0", 0, clsQRCode::M, false), 2);
    const std::vector<int> words = qr.MakeCodewords(digits, 1, clsQRCode::M, false);
    EXPECT_EQ(words[15], 0xC3);  // the last bits of "012", then 3: no terminator, no pad
}

TEST(QRCodeTest, BlocksOfFiveQAreInterleaved) {
    clsQRCode qr;
    EXPECT_EQ(qr.BlockCount(5, clsQRCode::Q), 4);
    EXPECT_EQ(qr.EccPerBlock(5, clsQRCode::Q), 18);
    EXPECT_EQ(qr.DataCapacityBits(5, clsQRCode::Q), 62 * 8);  // blocks of 15, 15, 16 and 16
    // No data: codeword 0 (the terminator), then the pads EC 11 ... so data
    // codeword k is EC for odd k and 11 for even k.
    const std::vector<int> words = qr.MakeCodewords({}, 5, clsQRCode::Q, false);
    ASSERT_EQ(words.size(), 134u);
    EXPECT_EQ(words[0], 0x00);
    const std::vector<int> tail(words.begin() + 56, words.begin() + 62);
    // D14 D29 D44 D60, then the 16th codewords of the long blocks, D45 and D61.
    EXPECT_EQ(tail, (std::vector<int>{0x11, 0xEC, 0x11, 0x11, 0xEC, 0xEC}));
}

TEST(QRCodeTest, VersionTables) {
    clsQRCode qr;
    EXPECT_EQ(qr.AlignmentCentres(1), QList<int>{});
    EXPECT_EQ(qr.AlignmentCentres(2), (QList<int>{6, 18}));
    EXPECT_EQ(qr.AlignmentCentres(7), (QList<int>{6, 22, 38}));
    EXPECT_EQ(qr.AlignmentCentres(40), (QList<int>{6, 30, 58, 86, 114, 142, 170}));
    EXPECT_EQ(clsQRCode::GetCodewordCount(1), 26);
    EXPECT_EQ(clsQRCode::GetCodewordCount(40), 3706);
    EXPECT_EQ(clsQRCode::GetRawDataBits(7), 1568);
    EXPECT_EQ(clsQRCode::GetSymbolSize(41), 0);
    EXPECT_EQ(clsQRCode::GetAlignmentTotal(7), 6);
    EXPECT_EQ(qr.DataCapacityBits(40, clsQRCode::L), 2956 * 8);
    EXPECT_EQ(clsQRCode::VersionBits(7), 0x07C94);
}

TEST(QRCodeTest, TheThirtyTwoFormatWords) {
    // The standard's table of format information, by level L, M, Q, H and mask 0 ... 7.
    const int words[4][8] = {{0x77C4, 0x72F3, 0x7DAA, 0x789D, 0x662F, 0x6318, 0x6C41, 0x6976},
                             {0x5412, 0x5125, 0x5E7C, 0x5B4B, 0x45F9, 0x40CE, 0x4F97, 0x4AA0},
                             {0x355F, 0x3068, 0x3F31, 0x3A06, 0x24B4, 0x2183, 0x2EDA, 0x2BED},
                             {0x1689, 0x13BE, 0x1CE7, 0x19D0, 0x0762, 0x0255, 0x0D0C, 0x083B}};
    for (int level = 1; level <= 4; ++level)
        for (int mask = 0; mask < 8; ++mask)
            EXPECT_EQ(clsQRCode::FormatBits(level, mask), words[level - 1][mask]) << level << '/' << mask;
}

int moduleAt(const QImage& picture, int x, int y) { return picture.pixelIndex(x + 4, y + 4); }

TEST(QRCodeTest, TheSymbolsFixedParts) {
    clsQRCode qr;
    const QImage one = qr.Encode({}, 0, clsQRCode::M, 0);
    ASSERT_EQ(one.size(), QSize(29, 29));
    // M with mask 0: the format bits are the format mask itself.
    const int s = 21;
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(moduleAt(one, s - 1 - k, 8), (0x5412 >> k) & 1) << k;
    EXPECT_EQ(moduleAt(one, 8, s - 8), 1);
    for (int k = 8; k <= s - 9; ++k) EXPECT_EQ(moduleAt(one, k, 6), k % 2 == 0 ? 1 : 0) << k;
    for (int k = 0; k < one.width(); ++k)
        for (int edge : {0, 1, 2, 3, one.width() - 4, one.width() - 3, one.width() - 2, one.width() - 1}) {
            ASSERT_EQ(one.pixelIndex(k, edge), 0);
            ASSERT_EQ(one.pixelIndex(edge, k), 0);
        }
    // Out-of-range arguments.
    EXPECT_TRUE(qr.Encode("x", -1, clsQRCode::M, 0).isNull());
    EXPECT_EQ(qr.Encode("x", 41, clsQRCode::M, 0), qr.Encode("x", 0, clsQRCode::M, 0));
    EXPECT_EQ(qr.Encode("x", 0, 0, 0), qr.Encode("x", 0, clsQRCode::M, 0));
    EXPECT_EQ(qr.Encode("x", 0, 5, -1), qr.Encode("x", 0, clsQRCode::M, 8));
    EXPECT_EQ(qr.Encode("x", 0, 5, -1), qr.Encode("x", 0, clsQRCode::M, 0));
    EXPECT_TRUE(qr.Encode(QByteArray(2954, 'x'), 0, clsQRCode::L, 0).isNull());
    EXPECT_EQ(qr.Encode(QByteArray(2953, 'x'), 0, clsQRCode::L, 0).width(), 177 + 8);
    EXPECT_TRUE(qr.Encode(QByteArray(100, 'x'), 2, clsQRCode::L, 0).isNull());  // no larger symbol instead
}

// The mask that the reference encoder chose, from its format bits.
int referenceMask(const QRcode& code) {
    int bits = 0;
    for (int k = 0; k <= 7; ++k) bits |= (code.data[8 * code.width + code.width - 1 - k] & 1) << k;
    for (int k = 8; k <= 14; ++k) bits |= (code.data[(code.width - 15 + k) * code.width + 8] & 1) << k;
    return ((bits ^ 0x5412) >> 10) & 7;
}

// Random bytes that are never digits or letters, so both encoders take one
// byte segment, at every version and level, as long as the version holds.
TEST(QRCodeTest, SymbolsMatchTheReferenceEncoder) {
    clsQRCode qr;
    std::mt19937 random(20261216);
    const QRecLevel levels[4] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    for (int version = 1; version <= 40; ++version)
        for (int level = 1; level <= 4; ++level) {
            const int longest = qr.DataCapacityBits(version, level) / 8 - (version < 10 ? 2 : 3);
            QByteArray data(std::uniform_int_distribution<int>(longest * 3 / 4, longest)(random), Qt::Uninitialized);
            for (char& b : data) b = static_cast<char>(std::uniform_int_distribution<int>(0x80, 0xFF)(random));
            ASSERT_EQ(qr.ChooseVersion(data, version, level, false), version);
            QRcode* code = QRcode_encodeData(static_cast<int>(data.size()), reinterpret_cast<const unsigned char*>(data.constData()),
                                             version, levels[level - 1]);
            ASSERT_NE(code, nullptr);
            ASSERT_EQ(code->version, version);
            const int mask = referenceMask(*code);
            const QImage ours = qr.Encode(data, version, level, mask);
            int differing = 0;
            for (int y = 0; y < code->width; ++y)
                for (int x = 0; x < code->width; ++x) differing += (code->data[y * code->width + x] & 1) != moduleAt(ours, x, y);
            EXPECT_EQ(differing, 0) << "version " << version << " level " << level << " mask " << mask;
            QRcode_free(code);
        }
}

}  // namespace
