#pragma once
// Qt's PDF writer tells a reader which character each glyph stands for by
// the lowest code point the font maps to that glyph. CJK fonts draw a
// radical look-alike (U+2E80..U+2FDF, e.g. ⽇ U+2F47) with the very glyph
// of its ideograph (日 U+65E5), so the written text read back as radicals:
// 日期 or 金额 could not be found in the file. The mapping is mended after
// writing, in place and at the same length, so the file stays valid.
#include <QByteArray>
#include <QHash>

class QFont;

namespace Report {

// Radical look-alike -> the ideograph the font draws with the same glyph.
using RadicalIdeographs = QHash<char16_t, char16_t>;

// The look-alikes of the font that draws Chinese text for this font.
RadicalIdeographs RadicalIdeographsOf(const QFont& font);

// The PDF with every glyph-to-text entry that names a look-alike naming its
// ideograph instead. A run of glyphs mapped to consecutive code points is
// kept as it is (radicals never come in such runs).
QByteArray MapRadicalsToIdeographs(const QByteArray& pdf, const RadicalIdeographs& ideographs);

}  // namespace Report
