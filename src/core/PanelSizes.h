#pragma once
// The size of one row or column of a resizable panel (a QSplitter: its
// widget at the index) kept in the system database's table RegPostion, so
// that split positions and collapsed parts survive between runs. The key is
// the caller's (window name, panel name and a number of the window); a row
// keeps State (1 shown at the saved size, anything else collapsed to 0) and
// the size in twips in Height for kind 4, else in Width.
#include <QString>

class QSplitter;

namespace mdlControl {

constexpr int kPanelRowKind = 4;
constexpr int kPanelColumnKind = 5;

// Restores the size and returns the state: a key without a row keeps the
// designed size and gives 1. A kept open size that would leave that part or
// its neighbour narrower than 50 pixels is not restored (the designed
// sizes stay); on a panel not shown yet it is tried again at its first
// showing, when the panel has its real size. A collapsed state collapses
// the part. A failed query is logged; the panel keeps its size and state
// is left alone.
void RegLoadSaveElasticPos(const QString& key, QSplitter* panel, int kind, int index, int& state);
// Keeps the state and, when the part is open (more than 20 twips), its size;
// a collapsed part keeps its last open size in the table.
void RegSaveElasticPos(const QString& key, QSplitter* panel, int kind, int index, int state);

}  // namespace mdlControl
