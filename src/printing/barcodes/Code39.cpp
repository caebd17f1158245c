/*
 * Turns a text into a row of bars, or into a message picture when a character has no value. Draw
 * checks each character through Value first, then appends the check character, sizes the picture
 * and paints the patterns from left to right. The position of a character in kAlphabet is both its
 * value and its index in kPatterns, so the two tables must keep the same order.
 */
#include "Code39.h"

#include "BarcodePictures.h"

#include <QFontMetrics>
#include <QPainter>

namespace Code39 {
namespace {

const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");
// Wide (1) and narrow (0) elements, bar first, by character value.
constexpr const char* kPatterns[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100"};
constexpr int kStar = 43;

QImage blank(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

}  // namespace

int Value(QChar c) {
    const qsizetype at = kAlphabet.indexOf(c);
    // "*" is in the alphabet only for its pattern; as typed text it counts as invalid, since it
    // would read as a start or stop.
    return at < 0 || at == kStar ? -1 : static_cast<int>(at);
}

// The sum of the values modulo 43: "A1" gives 10 + 1 = 11, which is "B".
QChar CheckChar(const QString& text) {
    int sum = 0;
    for (const QChar c : text) sum += Value(c);
    return kAlphabet[sum % 43];
}

Drawing Draw(const QString& typed, const Options& options, int lineHeight, const QFont& font, int minWidth) {
    if (typed.isEmpty()) return {};
    QString text = typed.toUpper();
    const QFontMetrics metrics(font);
    const int height = lineHeight + 12 + metrics.height();
    for (const QChar c : text)
        if (Value(c) < 0) {
            const QString message = QString(c) + QStringLiteral(" 字符无效");
            return {BarcodePictures::MessagePicture(message, font, minWidth, height), false, 0, message};
        }

    const int opt = options.spacing ? 1 : 0;
    QString caption = options.humanReadable ? text : QString();
    if (options.checkChar) {
        const QChar check = CheckChar(text);
        caption += u'_' + QString(check);
        text += check;
    }
    // A character has three wide and six narrow elements, 15 pixels, plus a gap of one; spacing
    // widens its four spaces and the gap by one each. "A1" with spacing and no check character
    // ends at 20 + 4 * 21 = 104.
    const int symbolEnd = 20 + (static_cast<int>(text.size()) + 2) * (16 + 5 * opt);
    QImage picture = blank(std::max(minWidth, symbolEnd + 20), height);
    QPainter painter(&picture);
    const int textX = static_cast<int>(typed.size()) * (2 * opt + 5) + 35;
    if (!caption.isEmpty()) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(textX, lineHeight + metrics.ascent(), caption);
    }
    const int barBottom = options.humanReadable ? lineHeight : lineHeight + 8;
    int x = 20;
    for (const QChar c : u'*' + text + u'*') {
        const char* pattern = kPatterns[c == u'*' ? kStar : Value(c)];
        for (int element = 0; element < 9; ++element) {
            const bool wide = pattern[element] == '1';
            // Even elements are bars and odd ones spaces, so spacing changes no bar width.
            if (element % 2 == 0) {
                const int width = wide ? 3 : 1;
                painter.fillRect(x, 1, width, barBottom, Qt::black);
                x += width;
            } else {
                x += (wide ? 3 : 1) + opt;
            }
        }
        x += 1 + opt;
    }
    return {picture, true, textX, {}};
}

}  // namespace Code39
