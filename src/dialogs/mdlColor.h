#pragma once
// The colours of the rows of one type table (text and background by type
// id): an in-memory table for the run, the colour grid of the settings
// dialog that shows and edits them, the pick of one cell's colour, and the
// default colours of "SysInfo.ini". Colours are numbers in the 0x00BBGGRR
// form; 0 is no colour of its own.
#include <QVariant>
#include <QtGlobal>

namespace Flex {
class FlexGrid;
}

namespace mdlColor {

using Flex::FlexGrid;

// Slots for the type ids -1 to 20; 0 everywhere at start-up. Slot 9 of the
// background colours also holds the colour grid's own background.
constexpr int kFirstId = -1;
constexpr int kLastId = 20;
// 0 for an id without a slot.
qint32 ForeColor(int id);
qint32 BackColor(int id);
// False (and nothing kept) for an id without a slot.
bool SetColors(int id, qint32 fore, qint32 back);
void ResetColorTable();

// The grid as the settings dialog designs it: a fixed heading row, a narrow
// fixed column, then "Name1", "Name2", "ForeColor", "BackColor" (both with a
// cell button) and a hidden "ID".
void DesignColorGrid(FlexGrid& grid);

// The type rows of the configured type list, with the colours of the
// in-memory table, as a tree by their levels.
void InitSetting(FlexGrid& grid);
// The grid's colours into the type table and the in-memory table; a failing
// statement is passed over.
void SaveTypeColors(FlexGrid& grid);
// The default colours of the section "Color" of "SysInfo.ini" into slots 0
// to 10; the grid's background becomes the system's; the rows show the
// colours of the table.
void LoadColorTable(FlexGrid& grid);
// Lets the user pick the colour of a colour cell; on OK the colour comes
// back in colour and is painted into the row, on cancel colour keeps its value.
void PickCellColor(FlexGrid& grid, int row, int col, qint32& colour);

// A colour number and a cell colour of the grid (invalid for 0).
qint32 NumberOf(const QVariant& cellColour);

}  // namespace mdlColor
