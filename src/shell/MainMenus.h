#pragma once
// The main window's command bars: the menu bar and the standard toolbar as
// designed, their shaping at load, and the rules that show, hide and
// re-caption entries while the user works.
#include "platform/commandbars/CommandBars.h"

#include <QString>
#include <array>

namespace mdlMainMenus {

// The menu bar (bar 1) and the toolbar "标准" (bar 143), in design order.
void BuildMainBars(Bars::CommandBars& bars);

// Removes the group popup and the query tools, shows the tools popup and
// appends the external programs (1650 + the key's number, for entries of
// the form "path|caption") and, with the language debug switch, the two
// language entries. Stops without a change when the group popup is missing.
void InitMenuTheme(Bars::CommandBars& bars, const std::array<QString, 5>& externExe, bool lanDebug);

// Toolbar icons of 16, 24 or 32 pixels for the codes 0, 1 and 2; the code is
// kept in gShowIconSize, any other code leaves the size as it is.
void InitToolBarTherme(Bars::CommandBars& bars, int showIconSize);

// What the update rules look at.
struct UpdateContext {
    bool hasActiveChild = false;
    int dbType = 0;      // configured database kind, 0 embedded files
    int showDebug = 0;
    int softId = 0;
    int lanKind = 0;
};
// Applies the rule of the id to the entry's state; ids without a rule keep
// their state. The rules hide and re-caption, never disable.
void ApplyUpdateRule(int id, Bars::ControlState& state, const UpdateContext& context);

// "title" + "V" + major + "." + minor + revision, e.g. "…V3.72".
QString VersionCaption(const QString& title, int major, int minor, int revision);

}  // namespace mdlMainMenus
