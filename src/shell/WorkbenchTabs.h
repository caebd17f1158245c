#pragma once
// The workbench's column of function pages keeps every tab in sight, with
// no scroll arrows: where the column is shorter than its tabs at the
// page's font, the space around their text narrows, then their text steps
// down a point at a time, to a legible floor, until they fit; a taller
// column gives the space and the font back.
class QTabWidget;

namespace WorkbenchTabs {

// The smallest point size the tabs' text takes.
inline constexpr int kLegibleFloor = 7;

// Fits the tabs now and whenever the tab widget is resized.
void KeepInSight(QTabWidget& tabs);

}  // namespace WorkbenchTabs
