#pragma once
// The visual themes the appearance options offer for the command bars, by
// the numbers the settings store keeps (VisualTheme 0 to 4). Each is a style
// sheet laid over the menus and toolbars; Native keeps the desktop's style.
#include <QString>
#include <QStringList>
#include <optional>

namespace Bars {

enum class Theme { Office2000 = 0, OfficeXP = 1, Office2003 = 2, Native = 3, Whidbey = 4 };

// "Office 2000", "Office XP", "Office 2003", "Native WinXP", "Whidbey".
QStringList ThemeNames();
// Nothing for a number outside 0 to 4.
std::optional<Theme> ThemeFromIndex(int index);
QString ThemeStyleSheet(Theme theme);

}  // namespace Bars
