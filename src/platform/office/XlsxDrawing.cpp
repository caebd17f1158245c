/*
 * Writes a sheet's shapes as the DrawingML part of an .xlsx file and reads such a part back into
 * shapes. DrawingXml declares the namespaces and has WriteShape write the shapes in their order,
 * each anchored between two cells that are found from the sheet's column and row sizes.
 * ReadDrawing goes through the tokens once, keeping the names of the open elements and one shape
 * in progress, which joins the result when its element ends. It takes a shape's place from the
 * xfrm box and not from the anchor cells, so it needs no sheet.
 */
#include "platform/office/XlsxDrawing.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace Office {

namespace {

const QString kSheetDrawing = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing");
const QString kDrawingMain = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");

// DrawingML measures in EMU, 12,700 to the point; angles in 60,000ths of a degree.
constexpr double kEmuPerPoint = 12700.0;
constexpr double kAngleUnits = 60000.0;

// Whole units only: 0.75 points give 9525.
QString Emu(double points) { return QString::number(qint64(std::llround(points * kEmuPerPoint))); }

// The mask takes off the alpha byte, and the padding keeps leading zeros: pure blue is 0000FF, not
// FF.
QString Hex(const QColor& c) { return QString::number(c.rgb() & 0xFFFFFF, 16).rightJustified(6, u'0').toUpper(); }

const char* Preset(Shape::Kind kind) {
    switch (kind) {
    case Shape::Kind::Line: return "line";
    case Shape::Kind::Oval: return "ellipse";
    case Shape::Kind::Arc: return "arc";
    // Rectangles and text boxes share this outline; the txBox attribute in WriteShape tells them
    // apart.
    default: return "rect";
    }
}

const char* Caption(Shape::Kind kind) {
    switch (kind) {
    case Shape::Kind::Line: return "Line";
    case Shape::Kind::Rectangle: return "Rectangle";
    case Shape::Kind::Oval: return "Oval";
    case Shape::Kind::Arc: return "Arc";
    default: return "TextBox";
    }
}

// The cell under a point and the point's offset into it, along one edge of the sheet.
template <class Size>
std::pair<int, double> CellUnder(double at, int limit, Size size) {
    // Passes each cell that ends at or before the point, so a point on a boundary belongs to the
    // next cell and hidden rows, 0 high, are stepped over. With columns of 48 points, 100 gives
    // index 2 and offset 4.
    int index = 0;
    double start = 0;
    while (index < limit - 1 && start + size(index) <= at) start += size(index++);
    // A point before the sheet's edge stays in cell 0, and its negative offset becomes 0.
    return {index, std::max(0.0, at - start)};
}

void WriteCorner(QXmlStreamWriter& xml, const char* tag, const Worksheet& sheet, double x, double y) {
    const auto [col, colOff] = CellUnder(x, kMaxColumns, [&](int c) { return sheet.ColumnPoints(c); });
    const auto [row, rowOff] = CellUnder(y, kMaxRows, [&](int r) { return sheet.RowPoints(r); });
    xml.writeStartElement(kSheetDrawing, QLatin1String(tag));
    // Indexes count from 0, as in Worksheet, and the schema fixes the order col, colOff, row,
    // rowOff.
    xml.writeTextElement(kSheetDrawing, QStringLiteral("col"), QString::number(col));
    xml.writeTextElement(kSheetDrawing, QStringLiteral("colOff"), Emu(colOff));
    xml.writeTextElement(kSheetDrawing, QStringLiteral("row"), QString::number(row));
    xml.writeTextElement(kSheetDrawing, QStringLiteral("rowOff"), Emu(rowOff));
    xml.writeEndElement();
}

void WriteColour(QXmlStreamWriter& xml, const QColor& colour, double transparency = 0) {
    xml.writeStartElement(kDrawingMain, QStringLiteral("solidFill"));
    xml.writeStartElement(kDrawingMain, QStringLiteral("srgbClr"));
    xml.writeAttribute(QStringLiteral("val"), Hex(colour));
    // The file states how opaque a colour is, in 100,000ths: a transparency of 0.25 is written as
    // 75000. The element has to stand inside srgbClr, so it goes in before that is closed.
    if (transparency > 0) {
        xml.writeEmptyElement(kDrawingMain, QStringLiteral("alpha"));
        xml.writeAttribute(QStringLiteral("val"), QString::number(qint64(std::llround((1 - transparency) * 100000))));
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

void WriteAdjustment(QXmlStreamWriter& xml, const char* name, const std::optional<double>& degrees) {
    // With no gd element the preset shape keeps its own angle.
    if (!degrees) return;
    // fmod keeps the sign of its first operand, so a full turn is added and the rest taken again:
    // -90 becomes 270 and is written as 16200000.
    const double turned = std::fmod(std::fmod(*degrees, 360.0) + 360.0, 360.0);
    xml.writeEmptyElement(kDrawingMain, QStringLiteral("gd"));
    xml.writeAttribute(QStringLiteral("name"), QLatin1String(name));
    xml.writeAttribute(QStringLiteral("fmla"), QStringLiteral("val ") + QString::number(qint64(std::llround(turned * kAngleUnits))));
}

void WriteText(QXmlStreamWriter& xml, const Shape& shape) {
    xml.writeStartElement(kSheetDrawing, QStringLiteral("txBody"));
    xml.writeStartElement(kDrawingMain, QStringLiteral("bodyPr"));
    // Together with spAutoFit this breaks lines only where the text does and lets the box follow
    // the text's size.
    xml.writeAttribute(QStringLiteral("wrap"), QStringLiteral("none"));
    xml.writeEmptyElement(kDrawingMain, QStringLiteral("spAutoFit"));
    xml.writeEndElement();
    xml.writeEmptyElement(kDrawingMain, QStringLiteral("lstStyle"));
    // One paragraph to a line. split keeps empty lines and gives one entry even for an empty text,
    // so txBody has the paragraph the schema demands, and ReadDrawing can put the same newlines
    // back.
    for (const QString& line : shape.text.split(u'\n')) {
        xml.writeStartElement(kDrawingMain, QStringLiteral("p"));
        xml.writeStartElement(kDrawingMain, QStringLiteral("r"));
        xml.writeStartElement(kDrawingMain, QStringLiteral("rPr"));
        xml.writeAttribute(QStringLiteral("lang"), QStringLiteral("zh-CN"));
        // In hundredths of a point: 10.5 gives 1050. It must come before WriteColour, as the
        // writer adds attributes only to the element it has just started.
        if (shape.fontSize > 0) xml.writeAttribute(QStringLiteral("sz"), QString::number(qint64(std::llround(shape.fontSize * 100))));
        if (shape.fontColor.isValid()) WriteColour(xml, shape.fontColor);
        xml.writeEndElement();
        xml.writeTextElement(kDrawingMain, QStringLiteral("t"), line);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// id is the shape's place in the sheet, from 1. The schema fixes the order of what follows: the
// corners, the names, the box, the geometry, the fill, the line, the text, and clientData last.
void WriteShape(QXmlStreamWriter& xml, const Worksheet& sheet, const Shape& shape, int id) {
    // The file's box has no negative size: a box drawn leftwards or upwards is a flip.
    const double x = std::min(shape.left, shape.left + shape.width), y = std::min(shape.top, shape.top + shape.height);
    // A shape at left 100 with width -40 gets x = 60 and w = 40.
    const double w = std::abs(shape.width), h = std::abs(shape.height);
    xml.writeStartElement(kSheetDrawing, QStringLiteral("twoCellAnchor"));
    // The box is written twice: here as cells with offsets, and in xfrm below as lengths from the
    // sheet's corner. Both must come from the same x, y, w and h.
    WriteCorner(xml, "from", sheet, x, y);
    WriteCorner(xml, "to", sheet, x + w, y + h);
    xml.writeStartElement(kSheetDrawing, QStringLiteral("sp"));
    xml.writeAttribute(QStringLiteral("macro"), QString());
    xml.writeAttribute(QStringLiteral("textlink"), QString());
    xml.writeStartElement(kSheetDrawing, QStringLiteral("nvSpPr"));
    xml.writeEmptyElement(kSheetDrawing, QStringLiteral("cNvPr"));
    xml.writeAttribute(QStringLiteral("id"), QString::number(id + 1));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("%1 %2").arg(QLatin1String(Caption(shape.kind))).arg(id));
    xml.writeEmptyElement(kSheetDrawing, QStringLiteral("cNvSpPr"));
    // An element written as empty still takes attributes until the next one is written, so this
    // lands on cNvSpPr.
    if (shape.kind == Shape::Kind::TextBox) xml.writeAttribute(QStringLiteral("txBox"), QStringLiteral("1"));
    xml.writeEndElement();
    xml.writeStartElement(kSheetDrawing, QStringLiteral("spPr"));
    xml.writeStartElement(kDrawingMain, QStringLiteral("xfrm"));
    // A negative width is a flip in itself, so with flipH set as well the two cancel out; the
    // attribute is written when just one of them holds.
    if (shape.flipH != (shape.width < 0)) xml.writeAttribute(QStringLiteral("flipH"), QStringLiteral("1"));
    if (shape.flipV != (shape.height < 0)) xml.writeAttribute(QStringLiteral("flipV"), QStringLiteral("1"));
    xml.writeEmptyElement(kDrawingMain, QStringLiteral("off"));
    xml.writeAttribute(QStringLiteral("x"), Emu(x));
    xml.writeAttribute(QStringLiteral("y"), Emu(y));
    xml.writeEmptyElement(kDrawingMain, QStringLiteral("ext"));
    xml.writeAttribute(QStringLiteral("cx"), Emu(w));
    xml.writeAttribute(QStringLiteral("cy"), Emu(h));
    xml.writeEndElement();
    xml.writeStartElement(kDrawingMain, QStringLiteral("prstGeom"));
    xml.writeAttribute(QStringLiteral("prst"), QLatin1String(Preset(shape.kind)));
    xml.writeStartElement(kDrawingMain, QStringLiteral("avLst"));
    WriteAdjustment(xml, "adj1", shape.adjust1);
    WriteAdjustment(xml, "adj2", shape.adjust2);
    xml.writeEndElement();
    xml.writeEndElement();
    if (shape.fill.isValid()) WriteColour(xml, shape.fill, shape.fillTransparency);
    else xml.writeEmptyElement(kDrawingMain, QStringLiteral("noFill"));
    xml.writeStartElement(kDrawingMain, QStringLiteral("ln"));
    if (shape.lineWeight > 0) {
        xml.writeAttribute(QStringLiteral("w"), Emu(shape.lineWeight));
        // Shape keeps a weight for its line but no colour, so lines are written black.
        WriteColour(xml, Qt::black);
    } else {
        xml.writeEmptyElement(kDrawingMain, QStringLiteral("noFill"));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    if (shape.kind == Shape::Kind::TextBox) WriteText(xml, shape);
    xml.writeEndElement();
    xml.writeEmptyElement(kSheetDrawing, QStringLiteral("clientData"));
    xml.writeEndElement();
}

// A val that Qt cannot read as a colour gives an invalid QColor, which in a Shape stands for no
// fill or the automatic font colour.
QColor ColourOf(const QXmlStreamAttributes& a) { return QColor(u'#' + a.value(QLatin1String("val")).toString()); }

}  // namespace

QByteArray DrawingXml(const Worksheet& sheet) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    // Declared ahead of the root element, so that wsDr carries both prefixes and the elements
    // inside use them without declaring them again.
    xml.writeNamespace(kSheetDrawing, QStringLiteral("xdr"));
    xml.writeNamespace(kDrawingMain, QStringLiteral("a"));
    xml.writeStartElement(kSheetDrawing, QStringLiteral("wsDr"));
    for (size_t i = 0; i < sheet.shapes.size(); ++i) WriteShape(xml, sheet, sheet.shapes[i], int(i) + 1);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

std::vector<Shape> ReadDrawing(const QByteArray& bytes) {
    std::vector<Shape> shapes;
    // Holds a value only between the start and the end of an sp or cxnSp element.
    std::optional<Shape> shape;
    int paragraphs = 0;  // of the shape's text so far
    QStringList path;  // the names of the open elements
    // True at any depth, and also for the element just opened, whose name is already in path.
    const auto inside = [&path](const char* name) { return path.contains(QLatin1String(name)); };
    QXmlStreamReader xml(bytes);
    // Malformed XML ends the loop too; the shapes finished before it are still returned.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const bool shapeEnds = xml.name() == QLatin1String("sp") || xml.name() == QLatin1String("cxnSp");
            // The exchange empties shape, so elements between two shapes change neither of them.
            if (shapeEnds && shape) shapes.push_back(*std::exchange(shape, std::nullopt));
            // The reader reports an end for empty elements as well, so each name added below is
            // taken off here once.
            if (!path.isEmpty()) path.removeLast();
            continue;
        }
        // Appended, as one shape may hold several runs, each with a t of its own.
        if (token == QXmlStreamReader::Characters && shape && !path.isEmpty() && path.last() == QLatin1String("t"))
            shape->text += xml.text();
        if (token != QXmlStreamReader::StartElement) continue;
        // The name without its prefix, so a file that uses other prefixes reads the same.
        const QString name = xml.name().toString();
        const QXmlStreamAttributes a = xml.attributes();
        // Done before the test for an open shape: elements outside shapes must be in path too, as
        // their ends take a name off.
        path << name;
        if (name == QLatin1String("sp") || name == QLatin1String("cxnSp")) {
            shape = Shape{};
            // A new Shape is a line by default; one whose geometry is not a preset stays the
            // rectangle set here.
            shape->kind = Shape::Kind::Rectangle;
            paragraphs = 0;
        }
        if (!shape) continue;
        if (name == QLatin1String("cNvSpPr") && a.value(QLatin1String("txBox")) == QLatin1String("1")) shape->kind = Shape::Kind::TextBox;
        else if (name == QLatin1String("xfrm") && inside("spPr")) {
            // The box in the file has no negative size, so a shape written with width -40 comes
            // back with width 40 and flipH set.
            shape->flipH = a.value(QLatin1String("flipH")) == QLatin1String("1");
            shape->flipV = a.value(QLatin1String("flipV")) == QLatin1String("1");
        } else if (name == QLatin1String("off") && inside("xfrm")) {
            shape->left = a.value(QLatin1String("x")).toDouble() / kEmuPerPoint;
            shape->top = a.value(QLatin1String("y")).toDouble() / kEmuPerPoint;
        } else if (name == QLatin1String("ext") && inside("xfrm")) {
            // Entries of extension lists are called ext as well, hence the test for xfrm.
            shape->width = a.value(QLatin1String("cx")).toDouble() / kEmuPerPoint;
            shape->height = a.value(QLatin1String("cy")).toDouble() / kEmuPerPoint;
        } else if (name == QLatin1String("prstGeom") && shape->kind != Shape::Kind::TextBox) {
            // A text box does not get here: cNvSpPr has come before and set its kind, which the
            // preset "rect" would turn into a plain rectangle. Connectors count as lines, and a
            // preset not named here becomes a rectangle.
            const QStringView prst = a.value(QLatin1String("prst"));
            shape->kind = prst == QLatin1String("line") || prst.startsWith(QLatin1String("straightConnector")) ? Shape::Kind::Line
                          : prst == QLatin1String("ellipse")                                                 ? Shape::Kind::Oval
                          : prst == QLatin1String("arc")                                                     ? Shape::Kind::Arc
                                                                                                             : Shape::Kind::Rectangle;
        } else if (name == QLatin1String("gd")) {
            const QString fmla = a.value(QLatin1String("fmla")).toString();
            // Skips the four characters of "val " before the number: "val 16200000" gives 270
            // degrees.
            const double degrees = fmla.mid(4).toDouble() / kAngleUnits;
            if (a.value(QLatin1String("name")) == QLatin1String("adj1")) shape->adjust1 = degrees;
            if (a.value(QLatin1String("name")) == QLatin1String("adj2")) shape->adjust2 = degrees;
        } else if (name == QLatin1String("ln") && inside("spPr")) {
            // Without w the format's own default width holds, 9525 EMU or 0.75 points. A noFill
            // inside the ln comes later and sets the weight back to 0.
            shape->lineWeight = a.hasAttribute(QLatin1String("w")) ? a.value(QLatin1String("w")).toDouble() / kEmuPerPoint : 0.75;
        } else if (name == QLatin1String("noFill") && inside("ln")) {
            shape->lineWeight = 0;
        } else if (name == QLatin1String("srgbClr") && inside("rPr")) {
            shape->fontColor = ColourOf(a);
        } else if (name == QLatin1String("srgbClr") && inside("spPr") && !inside("ln")) {
            // The line's colour lies within spPr too, so ln is ruled out to keep it from replacing
            // the fill. Of a gradient's colours the last one read stays.
            shape->fill = ColourOf(a);
        } else if (name == QLatin1String("alpha") && inside("spPr") && !inside("ln")) {
            // 75000 gives a transparency of 0.25.
            shape->fillTransparency = 1 - a.value(QLatin1String("val")).toDouble() / 100000;
        } else if (name == QLatin1String("rPr") && a.hasAttribute(QLatin1String("sz"))) {
            // The shape has one size for all its text, so where runs differ the last one stays.
            shape->fontSize = a.value(QLatin1String("sz")).toDouble() / 100;
        } else if (name == QLatin1String("p") && inside("txBody") && paragraphs++ > 0) {
            // The first paragraph adds nothing and each later one a newline before its text, so
            // three paragraphs give two newlines. The count goes up only inside txBody, as it is
            // the last part of the condition.
            shape->text += u'\n';
        }
    }
    return shapes;
}

}  // namespace Office
