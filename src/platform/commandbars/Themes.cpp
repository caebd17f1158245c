/*
 * Turns a theme into a Qt style sheet by filling one shared template with that theme's six
 * colours. ThemeFromIndex checks a stored number before it becomes a Theme, and ThemeStyleSheet
 * then picks the palette.
 */
#include "platform/commandbars/Themes.h"

namespace Bars {
namespace {

// Filled by position in ThemeStyleSheet, so the order of the fields must match the order of the
// values there.
struct Palette {
    const char* bar;        // menu bar and toolbar background
    const char* barEdge;    // lower edge of the bars
    const char* menu;       // pop-up background
    const char* highlight;  // hovered item
    const char* highlightEdge;
    const char* text;
};

// The markers %1 to %6 stand for the fields in their declared order. The multi-argument arg()
// replaces them in one pass, so a marker may occur several times: %2 colours the lower edge of the
// bars, the menu border and the separators.
QString sheet(const Palette& p) {
    return QStringLiteral(
               "QMenuBar, QToolBar { background: %1; border-bottom: 1px solid %2; color: %6; }"
               "QMenuBar::item { background: transparent; padding: 3px 8px; }"
               "QMenuBar::item:selected, QToolBar QToolButton:hover {"
               " background: %4; border: 1px solid %5; }"
               "QToolBar QToolButton { border: 1px solid transparent; padding: 2px; }"
               "QMenu { background: %3; border: 1px solid %2; color: %6; }"
               "QMenu::item { padding: 4px 24px 4px 24px; border: 1px solid transparent; }"
               "QMenu::item:selected { background: %4; border: 1px solid %5; }"
               "QMenu::item:disabled { color: #8c8c8c; }"
               "QMenu::separator { height: 1px; background: %2; margin: 3px 6px; }")
        .arg(QLatin1String(p.bar), QLatin1String(p.barEdge), QLatin1String(p.menu), QLatin1String(p.highlight),
             QLatin1String(p.highlightEdge), QLatin1String(p.text));
}

}  // namespace

QStringList ThemeNames() {
    // Listed in the order of the enum's values, so that a position here is also a valid index for
    // ThemeFromIndex.
    return {QStringLiteral("Office 2000"), QStringLiteral("Office XP"), QStringLiteral("Office 2003"),
            QStringLiteral("Native WinXP"), QStringLiteral("Whidbey")};
}

std::optional<Theme> ThemeFromIndex(int index) {
    if (index < 0 || index > 4) return std::nullopt;
    return Theme(index);
}

QString ThemeStyleSheet(Theme theme) {
    switch (theme) {
    // The highlight is dark here, so a further rule turns the selected item's black text white.
    case Theme::Office2000: return sheet({"#d4d0c8", "#808080", "#d4d0c8", "#0a246a", "#0a246a", "#000000"}) +
                                   QStringLiteral("QMenu::item:selected, QMenuBar::item:selected { color: #ffffff; }");
    case Theme::OfficeXP: return sheet({"#efedde", "#a7a6aa", "#fcfcf9", "#c1d2ee", "#316ac5", "#000000"});
    // The bar background may be any value the sheet's background property takes, here a gradient
    // from top to bottom.
    case Theme::Office2003: return sheet({"qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3effe, stop:1 #9ebfef)",
                                          "#6a8ccb", "#f6f6f6", "#ffeec2", "#000080", "#000000"});
    case Theme::Whidbey: return sheet({"#f0efe5", "#c2c2b6", "#fbfbf9", "#c1d2ee", "#316ac5", "#000000"});
    case Theme::Native: break;
    }
    return {};
}

}  // namespace Bars
