#pragma once
// Codes and units shared by the grid and its callers. The numbers are those
// the system's code was written against, so a layout row or a caller that
// stores "7" for right alignment keeps working unchanged.
#include <QColor>
#include <QtGlobal>

namespace Flex {

// Sizes and positions of the grid are in twips, 15 to a pixel.
constexpr int TwipsPerPixel = 15;
inline int TwipsToPixels(int twips) { return twips <= 0 ? 0 : (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
inline int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// Column data types (ColDataType).
enum DataType {
    DtAuto = 0,
    DtShort = 2,
    DtLong = 3,
    DtSingle = 4,
    DtDouble = 5,
    DtCurrency = 6,
    DtDate = 7,
    DtString = 8,
    DtBoolean = 11,  // shown as a check box
};
bool IsNumericType(int dataType);

// Alignments (ColAlignment, FixedAlignment, Cell alignment, picture alignment).
enum Alignment {
    AlignLeftTop = 0, AlignLeftCenter = 1, AlignLeftBottom = 2,
    AlignCenterTop = 3, AlignCenterCenter = 4, AlignCenterBottom = 5,
    AlignRightTop = 6, AlignRightCenter = 7, AlignRightBottom = 8,
    AlignGeneral = 9,  // numbers right, text left, centred vertically
};

// Cell properties reachable through Cell()/SetCell() over a range.
enum class CellProp {
    Text = 0,
    Alignment = 2,
    Picture = 3,           // QPixmap or QIcon; no picture reads as an invalid QVariant
    PictureAlignment = 4,
    BackColor = 6,         // QColor, or an integer colour in the 0x00BBGGRR / 0x800000nn form
    ForeColor = 7,
    FontBold = 13,
    FontUnderline = 15,
    Data = 20,             // any value kept beside the text (marks such as "oper")
};

// Relations between outline nodes (GetNode, AddNode).
enum NodeRelation {
    NodeParent = 1,
    NodeFirstChild = 2,
    NodeLastChild = 3,
    NodeFirstSibling = 4,
    NodeLastSibling = 5,
    NodeNextSibling = 6,
    NodePreviousSibling = 7,
};

// Moves of an outline node among its siblings (GridNode::Move).
enum NodeMove { MoveUp = 2, MoveDown = 3, MoveFirst = 4, MoveLast = 5 };

// Cell merging (MergeCells): 0 none, 5 fixed cells only; any other value
// merges equal neighbours everywhere, a column only where the merge
// columns to its left merge too.
enum MergeMode { MergeNever = 0, MergeRestrictColumns = 3, MergeFixedOnly = 5 };

// Editable: 0 read-only, 1 by keyboard, 2 by keyboard and mouse.
enum EditMode { EditNone = 0, EditKeyboard = 1, EditKeyboardMouse = 2 };

// SelectionMode: 3 selects whole rows, several at once, like a list box.
enum SelectionMode { SelFree = 0, SelByRow = 1, SelByColumn = 2, SelListBox = 3 };

// ExplorerBar bits: 1 sort on header click, 2 drag columns, 4 show the sort mark (7 = all).
enum ExplorerBar { ExSort = 1, ExMove = 2, ExShowSort = 4 };

// AllowUserResizing: 0 none, 1 columns.
enum UserResize { ResizeNone = 0, ResizeColumns = 1 };

// SaveGrid/LoadGrid formats.
enum FileFormat { FileCommaText = 3, FileWorkbook = 6 };
// SaveGrid options: bit 1 writes the fixed rows, bit 2 the fixed columns (3 = both).
enum SaveOption { SaveFixedRows = 1, SaveFixedCols = 2 };

// Mouse buttons and shift state as the events carry them.
enum MouseButton { ButtonLeft = 1, ButtonRight = 2, ButtonMiddle = 4 };
enum ShiftState { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// Colours given as numbers: 0x00BBGGRR, or 0x800000nn for a system colour
// (0x80000018 is the tooltip background, which some grids paint their first
// data row with).
QColor ColorFromNumber(qint64 value);

}  // namespace Flex
