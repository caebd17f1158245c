// Our pictures as a standard decoder (zbarimg) reads them: QR Code symbols
// of every version and level, each mask, and the Code 128 and Code 39
// pictures give back their text, Chinese included.
#include "printing/barcodes/Code39.h"
#include "printing/barcodes/basBCREAD.h"
#include "printing/barcodes/clsQRCode.h"

#include "ZbarDecoder.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

// Text with digit runs, capitals and lower case, so segments change mode.
QByteArray mixedText(int length, int seed) {
    // Digit runs, capitals, symbols from the alphanumeric set and lower case take turns, so one
    // text gives the encoder reasons to use numeric, alphanumeric and byte segments.
    static const char* parts[] = {"0123456789012", "BOOK ", "chenguang-", "ISBN9787020", "%$*+", "shop "};
    QByteArray text;
    // Starting at seed shifts the cycle: seed 5, for version 1 at level 1, begins with "shop " and
    // goes on with the digits. The last part may overshoot, and left() then cuts the text to
    // length.
    for (int i = seed; text.size() < length; ++i) text += parts[i % 6];
    return text.left(length);
}

TEST(DecodeTest, QrSymbolsOfEveryVersionAndLevel) {
    clsQRCode qr;
    Decoder decoder;
    QMap<QString, QByteArray> expected;
    for (int version = 1; version <= 40; ++version)
        for (int level = 1; level <= 4; ++level) {
            // The first guess is the whole data capacity in bytes, 16 for version 1 at M with its
            // 128 bits. Mode and count fields need room too, so the loop below chops a byte plus a
            // fiftieth of the length until ChooseVersion no longer returns 0.
            QByteArray data = mixedText(qr.DataCapacityBits(version, level) / 8, version * 4 + level);
            while (qr.ChooseVersion(data, version, level, false) == 0) data.chop(1 + data.size() / 50);
            const QString name = QStringLiteral("qr-%1-%2").arg(version).arg(level);
            const QImage picture = qr.Encode(data, version, level, (version + level) % 8);
            // Version 1 has 21 modules a side and four light ones at each edge, so 29 pixels.
            ASSERT_EQ(picture.width(), 4 * version + 17 + 8) << name.toStdString();
            decoder.Add(name, picture);
            expected[name] = data;
        }
    for (int mask = 0; mask < 8; ++mask) {
        const QString name = QStringLiteral("mask-%1").arg(mask);
        expected[name] = QStringLiteral("晨光书店 mask %1 订单 RK20261202001").arg(mask).toUtf8();
        decoder.Add(name, qr.Encode(expected[name], 5, clsQRCode::M, mask));
    }
    expected[QStringLiteral("empty")] = {};
    decoder.Add(QStringLiteral("empty"), qr.Encode({}, 0, clsQRCode::M, -1));
    // Thirty-four digits take 4 + 10 + 114 = 128 bits, all that version 1 holds at M, so the
    // decoder must cope without a terminator.
    expected[QStringLiteral("exact")] = QByteArray("0123456789").repeated(4).left(34);
    decoder.Add(QStringLiteral("exact"), qr.Encode(expected[QStringLiteral("exact")], 0, clsQRCode::M, 3));

    const QMap<QString, QByteArray> decoded = decoder.Run();
    // Looping over expected and not over decoded makes a picture that was never read fail: value()
    // gives empty bytes for a missing name.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (it.value().isEmpty()) continue;  // the decoder reports no text for an empty symbol
        EXPECT_EQ(decoded.value(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST(DecodeTest, Code128AndCode39Pictures) {
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 9);
    Decoder decoder;
    QMap<QString, QByteArray> expected;
    // Set C packs digits in pairs, so even runs, an odd run and runs beside letters each make the
    // encoder change sets differently.
    const QStringList texts = {QStringLiteral("5678"),     QStringLiteral("56789"),   QStringLiteral("ABC"),
                               QStringLiteral("Code128"),  QStringLiteral("5678AB"),  QStringLiteral("56AB7890"),
                               QStringLiteral("6900000000011"), QStringLiteral("a~ {z}")};
    for (int i = 0; i < texts.size(); ++i) {
        const QString name = QStringLiteral("c128-%1").arg(i);
        // Drawn as 二维码生成 saves them, three pixels a module, and read as drawn.
        decoder.Add(name, basBCREAD::DrawBarcode128(6, texts[i], i % 2 == 0, font, 3).picture, 1);
        expected[name] = texts[i].toUtf8();
    }
    const struct {
        const char* text;
        Code39::Options options;
        // ABCX ends in the Code 39 check character: 10 + 11 + 12 = 33, which modulo 43 is the
        // value of X. The decoder hands it back as ordinary text.
        const char* reads;
    } code39[] = {{"abc", {true, true, false}, "ABC"},
                  {"ABC", {false, false, false}, "ABC"},
                  {"ABC", {true, true, true}, "ABCX"},
                  {"SB-0001 $/+%.", {true, false, false}, "SB-0001 $/+%."}};
    for (const auto& c : code39) {
        // The number comes from the map's size, so it must be taken before the insertion below.
        // Eight Code 128 entries are there already, and the first name is c39-8.
        const QString name = QStringLiteral("c39-%1").arg(expected.size());
        decoder.Add(name, Code39::Draw(QString::fromLatin1(c.text), c.options, 50, font).picture, 3);
        expected[name] = c.reads;
    }
    const QMap<QString, QByteArray> decoded = decoder.Run();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(decoded.value(it.key()), it.value()) << it.key().toStdString();
}

}  // namespace
