#pragma once
// Code 39 as the barcode dialog draws it while the user types: the text
// upper-cased between start and stop characters "*", wide elements three
// pixels, optional wider spacing, the text under the bars and a check
// character.
#include <QFont>
#include <QImage>
#include <QString>

namespace Code39 {

struct Options {
    bool spacing = true;        // 印刷优化: one more pixel in every space and gap
    bool humanReadable = true;  // 添加标志: the text under the bars
    bool checkChar = false;     // 添加校验字符
};

// The value of a character (0 ... 42; "*" only as start and stop), -1 for none.
int Value(QChar c);
// The check character of an upper-cased text of valid characters.
QChar CheckChar(const QString& text);

struct Drawing {
    QImage picture;       // null for an empty text
    bool valid = true;    // false: the picture shows the message instead of bars
    int textX = 0;        // where the text under the bars starts
    QString message;      // "# 字符无效" for the first invalid character
};

// The picture of a text, at least minWidth pixels wide, bars lineHeight high.
Drawing Draw(const QString& text, const Options& options, int lineHeight, const QFont& font, int minWidth = 0);

}  // namespace Code39
