#pragma once
// Code 128 (code sets B and C): a text becomes its symbol values and a
// picture of some pixels per module, the text printed under the bars on
// request. Digits go into code set C only as the run of four or more that
// ends the text; everything else is code set B.
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

namespace basBCREAD {

// The most data symbols one printed symbol carries: beyond them the bars
// no longer fit a label or a page (3,358 pixels at one per module).
inline constexpr int kMaxDataSymbols = 300;

// The symbol values of a text: start, data, checksum (the stop follows).
struct Bar128 {
    QList<int> symbols;
    int dataCount = 0;    // the symbols between start and checksum
    int checksum = 0;
    int invalidAt = -1;   // the first character outside blank ... "~", or -1
    bool tooLong = false; // more than kMaxDataSymbols: no symbols
};

Bar128 EncodeBar128(const QString& text);
// The number of data symbols of the text.
int CountBar128(const QString& text);
// The modules of a symbol value ("1" bar, "0" space); the stop pattern for 106.
QString Pattern(int value);

// What was drawn: the picture, or a null one with the reason.
struct Drawing {
    QImage picture;
    QString error;
};

// The symbol of a text with bars of height x 10 pixels, each module the
// given pixels wide; the text under them in the font when showText. An
// empty text draws nothing; a text with a character outside blank ... "~"
// draws nothing and names it, and so does a text longer than a printable
// symbol.
Drawing DrawBarcode128(int height, const QString& text, bool showText, const QFont& font, int module = 1);

}  // namespace basBCREAD
