#pragma once
// A sheet's shapes as the drawing part of an .xlsx package (DrawingML):
// each shape anchored to the cells under its box, with its box, flips,
// line, fill and text, and read back from such a part.
#include "platform/office/Workbook.h"

#include <QByteArray>
#include <vector>

namespace Office {

// The drawing part of the sheet's shapes, back to front.
QByteArray DrawingXml(const Worksheet& sheet);

// The shapes of a drawing part that the workbook model knows (lines,
// rectangles, ovals, arcs, text boxes); pictures, charts and the rest are
// left out.
std::vector<Shape> ReadDrawing(const QByteArray& xml);

}  // namespace Office
