#pragma once
// The font size setting of the workstation (gSysFontSize: "NormalSize",
// "MiddleSize" 11 points, "LargeSize" 13 points) applied to a window as it
// is set up. Captions and lists grow, text boxes keep their designed font:
// of a window, the combo boxes, labels, check boxes, push buttons, group
// boxes and radio buttons, then grids, trees, lists and tab bars inside it;
// of command bars, every control. Toolbars are left alone.
#include <QString>

class QObject;

namespace mdlReg {

// The size in points of a setting; 0 for "NormalSize" and for any text that
// is none of the three names, which keep the designed sizes.
int CtrlFontSize(const QString& setting);

void LoadCtrlFont(QObject* target);

}  // namespace mdlReg
