/*
 * Encodes a text as Code 128 symbol values and paints them as bars. EncodeBar128 walks the text
 * with an Encoder, which collects the symbols and the running checksum; DrawBarcode128 turns each
 * value into modules through Pattern and adds the stop itself. Invalid or overlong text comes back
 * as a state in Bar128, which the drawing turns into a message before it paints.
 */
#include "basBCREAD.h"

#include <algorithm>
#include <QFontMetrics>
#include <QPainter>

namespace basBCREAD {
namespace {

// Bar and space widths of the symbol values 0 ... 105, and the stop with its end bar.
constexpr const char* kWidths[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
constexpr int kSwitchC = 99, kStartB = 104, kStartC = 105, kStop = 106, kModulus = 103;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The encoding state of one text, walked by the rules of the symbology.
// The checksum is kept modulo 103 as it goes, so that no length overflows it.
struct Encoder {
    Bar128 out;
    int sum = 0;
    int position = 0;
    int set = 0;  // 0 none, 104 set B, 105 set C, 99 switched to C

    // The position goes up first, so the first data symbol weighs 1. Reducing the position modulo
    // 103 leaves the checksum unchanged.
    void weigh(int value) {
        position = (position + 1) % kModulus;
        sum = (sum + position * value) % kModulus;
    }
    bool addCharB(QChar c) {
        const int code = c.unicode();
        if (code < 32 || code > 126) return false;
        const int v = code - 32;
        weigh(v);
        // The start symbol is written with the first data and added to the sum with weight 1,
        // without using up a position.
        if (set == 0) {
            sum += kStartB;
            out.symbols << kStartB;
            set = kStartB;
        }
        out.symbols << v;
        ++out.dataCount;
        return true;
    }
    void addDigitsC(QStringView digits) {
        if (set == 0) {
            sum += kStartC;
            out.symbols << kStartC;
            set = kStartC;
        } else {
            // The switch to set C is a data symbol of its own: it is counted and weighed like the
            // others.
            out.symbols << kSwitchC;
            ++out.dataCount;
            weigh(kSwitchC);
            set = kSwitchC;
        }
        // Expects an even number of digits; a last single one would be dropped, so EncodeBar128
        // puts an odd digit into set B beforehand.
        for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
            const int pair = (digits[i].unicode() - '0') * 10 + (digits[i + 1].unicode() - '0');
            out.symbols << pair;
            ++out.dataCount;
            weigh(pair);
        }
    }
};

}  // namespace

// "12345" gives start 104, "1" as 17, the switch 99, then 23 and 45. The sum 104 + 17 + 2 * 99 + 3
// * 23 + 4 * 45 = 568 leaves checksum 53, and dataCount is 4.
Bar128 EncodeBar128(const QString& text) {
    Encoder e;
    // A data symbol takes one character at least; a text whose symbols
    // could not print is refused before it is walked.
    if (text.size() > 2 * kMaxDataSymbols) {
        e.out.tooLong = true;
        return e.out;
    }
    qsizetype run = 0;
    const auto addB = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            if (!e.addCharB(text[k])) {
                e.out.invalidAt = static_cast<int>(k);
                return false;
            }
        return true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            ++run;
            continue;
        }
        // A character other than a digit ends the run, so the digits before it go into set B
        // together with it, however many they are. Only a run reaching the end of the text is left
        // for the code after the loop.
        if (!addB(i - run, i + 1)) return e.out;
        run = 0;
    }
    qsizetype start = text.size() - run;
    if (run >= 4) {
        if (run % 2) {
            addB(start, start + 1);
            ++start;
        }
        e.addDigitsC(QStringView(text).mid(start));
    } else if (!addB(start, text.size())) {
        return e.out;
    }
    // The switch symbol counts towards the limit too. dataCount keeps its value here although the
    // symbols are cleared.
    if (e.out.dataCount > kMaxDataSymbols) {
        e.out.tooLong = true;
        e.out.symbols.clear();
        return e.out;
    }
    e.out.checksum = e.sum % kModulus;
    e.out.symbols << e.out.checksum;
    return e.out;
}

// For a text refused by its length before the walk this is 0; for one with an invalid character it
// counts the symbols before that character.
int CountBar128(const QString& text) { return EncodeBar128(text).dataCount; }

// The value must be 0 to 106. Widths alternate from a bar: value 0, "212222", becomes
// "11011001100".
QString Pattern(int value) {
    QString modules;
    bool bar = true;
    for (const char* w = kWidths[value]; *w; ++w, bar = !bar) modules += QString(*w - '0', bar ? u'1' : u'0');
    return modules;
}

Drawing DrawBarcode128(int height, const QString& text, bool showText, const QFont& font, int module) {
    if (text.isEmpty()) return {};
    const Bar128 code = EncodeBar128(text);
    if (code.invalidAt >= 0) return {{}, text.mid(code.invalidAt, 1) + QStringLiteral(" 字符无效")};
    if (code.tooLong) return {{}, QStringLiteral("条码内容过长，最多%1个条码字符").arg(kMaxDataSymbols)};

    module = std::max(1, module);
    const int barHeight = height * 10, top = 10;
    const QFontMetrics metrics(font);
    const int pictureHeight = showText ? metrics.height() + barHeight + 25 : barHeight + 20;
    // Start, checksum and stop add three symbols of 11 modules. The 25 covers the two extra
    // modules of the stop, 12 blank ones on the left and 11 on the right; "1234" has two data
    // symbols and is 80 modules wide.
    QImage picture(module * (25 + 11 * (code.dataCount + 3)), pictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Starts at 1 and goes up before each module, so the first bar begins at module 12.
    int counter = 1;
    const auto draw = [&](const QString& modules) {
        for (const QChar m : modules) {
            ++counter;
            if (m == u'1') painter.fillRect(module * (counter + 10), top, module, barHeight, Qt::black);
        }
    };
    for (const int value : code.symbols) draw(Pattern(value));
    draw(Pattern(kStop));
    if (showText) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Centres the text near the middle of the symbol. The picture does not grow with the text,
        // so a wider one is cut at the edges.
        const int x = module * (counter + 20) / 2 - metrics.horizontalAdvance(text) / 2;
        painter.drawText(x, barHeight + 15 + metrics.ascent(), text);
    }
    return {picture, {}};
}

}  // namespace basBCREAD
