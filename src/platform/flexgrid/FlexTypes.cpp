/*
 * Picks out the numeric column types, and turns colour numbers into QColor values, reading system
 * colours from the application's current palette.
 */
#include "platform/flexgrid/FlexTypes.h"

#include <QApplication>
#include <QPalette>

namespace Flex {

bool IsNumericType(int dataType) {
    return dataType == DtShort || dataType == DtLong || dataType == DtSingle || dataType == DtDouble ||
           dataType == DtCurrency;
}

QColor ColorFromNumber(qint64 value) {
    // Masking to 32 bits lets a system colour held as a negative 32-bit integer match too;
    // 0x80000105 does not, as only the low byte may vary.
    if ((value & 0xFFFFFF00LL) == 0x80000000LL) {
        const QPalette pal = QApplication::palette();
        switch (value & 0xFF) {
        case 0x05: return pal.color(QPalette::Base);          // window background
        case 0x08: return pal.color(QPalette::Text);          // window text
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0F: return pal.color(QPalette::Button);        // button face
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x17: return pal.color(QPalette::ToolTipText);
        case 0x18: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);
        }
    }
    const int v = int(value & 0xFFFFFF);
    // Red is the low byte: 0x0000FF gives red, 0xFF0000 blue.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

}  // namespace Flex
