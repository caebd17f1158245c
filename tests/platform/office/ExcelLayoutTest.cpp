// The workbook link's layout members on a file: merged blocks and values
// over them, alignment, hidden rows, cell positions, page margins and
// shapes, each saved and read back by a reader of its own (openpyxl, or
// python's zip and XML reading of the drawing part) and by ours.
#include "platform/office/XlsxFile.h"
#include "platform/office/clsExcel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Gives each test a saved three-sheet workbook, already open in the link. Sizes are chosen so that
// positions can be added up by hand, and only the first sheet has content.
class ExcelLayoutTest : public testing::Test {
protected:
    // The model counts rows and columns from 0 and sizes in twips, 20 to a point, while the link
    // counts from 1 and answers in points. Hence 1500 twips are 75 points and hidden row 3 is the
    // link's row 4.
    void SetUp() override {
        Office::Workbook book;
        Office::Worksheet& first = book.AddSheet("报价");
        first.At(0, 0).value = "标题";
        first.At(0, 1).value = "lost in the merge";
        first.colWidthsTwips = {1500, 0, 3000};  // A 75 points, B the default 48, C 150
        first.rowHeightsTwips = {600};            // row 1 30 points, the rest 15
        first.hiddenRows = {3};                   // row 4
        // The fields are sheet, first row, first column, last row and last column, from 0. The
        // name spans the whole column, so a lookup by key takes only the column from it and the
        // row from its own argument.
        book.SetName({"Price", 0, 0, 2, Office::kMaxRows - 1, 2});  // the head of column C
        book.AddSheet("库存");
        book.AddSheet("备注");
        ASSERT_TRUE(Office::WriteXlsx(file, book));
        ASSERT_TRUE(excel.OpenExcelBook(file));
    }
    // Closes the workbook as well, so calls on excel that need it must come before. The file on
    // disk shows the changes only after this.
    void Save() { ASSERT_TRUE(excel.CloseExcel(true)); }
    // What a python script prints as JSON about the saved file.
    QJsonValue ReadBack(const char* script) {
        QProcess python;
        python.start("/usr/bin/python3", {"-c", QString::fromUtf8(script), file});
        // The function returns a value, and ASSERT macros work only in functions returning void,
        // so a failure is recorded here and the test runs on.
        EXPECT_TRUE(python.waitForFinished(60000));
        const QByteArray out = python.readAllStandardOutput();
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        // The brackets make any printed value, even a bare number, a valid document, and at(0)
        // takes them off again. Output that is not JSON gives an undefined value, so the
        // comparison in the test fails.
        return QJsonDocument::fromJson("[" + out + "]").array().at(0);
    }
    // The order matters: file is built from dir, and members are destroyed in reverse, so the link
    // goes before its directory is deleted.
    QTemporaryDir dir;
    QString file = dir.filePath("layout.xlsx");
    clsExcel excel;
};

TEST_F(ExcelLayoutTest, MergedBlocksTakeOneValueAndTheAlignmentGiven) {
    // The merge calls take column before row, (1, 1) to (3, 1) here, while SetCellText and
    // SetCellStateEx take row before column.
    excel.MergeCells(1, 1, 1, 3, 1);                   // A1:C1 by numbers
    excel.MergeCellsEx(1, "E", 3, "D", 2);              // D2:E3 by letters, corners either way
    // Of the six cells, D2 heads the merged block and takes the value, E2, D3 and E3 are covered
    // by it and stay empty, and F2 and F3 lie outside and are filled.
    excel.SetCellText(1, 2, 4, 3, 6, "合计");          // D2:F3 over the second merge
    // The outer list holds rows and the inner ones columns: 1 and 2 go to A5 and B5, 3 and 四 to A6
    // and B6.
    excel.SetCellText(1, 5, 1, 6, 2, QVariantList{QVariantList{1, 2}, QVariantList{3, "四"}});  // A5:B6
    excel.MergeCells(1, 27, 1, 28, 2);                 // no column letters: nothing
    const struct {
        int alignment;
        bool wrap;
    } states[] = {{1, false}, {4, true}, {7, false}};
    // Three blocks of two rows over A:C: rows 7 and 8, 9 and 10, 11 and 12. The script looks at
    // two cells in different rows and columns of each, so a block filled only in part is noticed.
    for (int i = 0; i < 3; ++i) excel.SetCellStateEx(1, 7 + 2 * i, 1, 8 + 2 * i, 3, states[i].alignment, states[i].wrap);
    // The letter form takes either case, and equal ends make a block of the single cell B13.
    excel.SetCellState(1, 13, "b", 13, "B", 1, false);
    Save();

    const QJsonObject seen = ReadBack(R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
align = {a: [ws[a].alignment.horizontal, ws[a].alignment.vertical, bool(ws[a].alignment.wrap_text)]
         for a in ['A7', 'C8', 'A9', 'C10', 'B11', 'C12', 'B13', 'A14']}
print(json.dumps({'merges': sorted(str(r) for r in ws.merged_cells.ranges),
                  'values': [ws[a].value for a in ['A1', 'B1', 'D2', 'E2', 'F2', 'D3', 'F3', 'A5', 'B5', 'A6', 'B6']],
                  'align': align}))
)").toObject();
    // The script sorts the ranges, as their order carries no meaning. The call with columns 27 and
    // 28 must have added none.
    EXPECT_EQ(seen["merges"].toArray(), QJsonArray({"A1:C1", "D2:E3"}));
    EXPECT_EQ(seen["values"].toArray(), QJsonArray({"标题", QJsonValue(), "合计", QJsonValue(), "合计", QJsonValue(), "合计", 1, 2, 3, "四"}))
        << "a merge keeps its first value; a value over a merged block fills only its first cell";
    const QJsonObject align = seen["align"].toObject();
    EXPECT_EQ(align["A7"].toArray(), QJsonArray({"left", "center", false}));
    EXPECT_EQ(align["C8"].toArray(), QJsonArray({"left", "center", false}));
    EXPECT_EQ(align["A9"].toArray(), QJsonArray({"center", "center", true}));
    EXPECT_EQ(align["C10"].toArray(), QJsonArray({"center", "center", true}));
    EXPECT_EQ(align["B11"].toArray(), QJsonArray({"right", "center", false})) << "7 is neither left nor centre";
    EXPECT_EQ(align["C12"].toArray(), QJsonArray({"right", "center", false}));
    EXPECT_EQ(align["B13"].toArray(), QJsonArray({"left", "center", false}));
    EXPECT_EQ(align["A14"].toArray(), QJsonArray({QJsonValue(), QJsonValue(), false})) << "outside every block";

    // Our own reader keeps them for the next save.
    const auto book = Office::ReadXlsx(file);
    ASSERT_TRUE(book);
    const Office::Worksheet& s = book->sheets[0];
    ASSERT_EQ(s.merges.size(), 2u);
    // Indexes are from 0 here: rows[8][0] is A9, from the centred and wrapped block, and
    // rows[10][1] below is B11.
    EXPECT_EQ(s.rows[8][0].align, Office::Align::Centre);
    EXPECT_TRUE(s.rows[8][0].middle);
    EXPECT_TRUE(s.rows[8][0].wrap);
    EXPECT_EQ(s.rows[10][1].align, Office::Align::Right);
}

TEST_F(ExcelLayoutTest, HiddenRowsAndCellPositionsInPoints) {
    EXPECT_TRUE(excel.IsRowHidden(1, 4));
    EXPECT_FALSE(excel.IsRowHidden(1, 3));
    EXPECT_FALSE(excel.IsRowHidden(4, 4)) << "no such sheet";

    // Columns 75, 48, 150 points; rows 30, 15, 15, hidden, 15 …
    EXPECT_EQ(excel.GetCellLeft(1, "A", 1), 0.0);
    // A is 75 points and B the default 48, 123 together. C's own 150 then bring its right edge to
    // 273.
    EXPECT_EQ(excel.GetCellLeft(1, "C", 1), 123.0);
    EXPECT_EQ(excel.GetCellRight(1, "C", 1), 273.0) << "its left plus its width";
    EXPECT_EQ(excel.GetCellTop(1, "B", 2), 30.0);
    // 30 + 15 + 15 for rows 1 to 3 and 0 for row 4. Row 5 adds 15, so row 6 starts at 75.
    EXPECT_EQ(excel.GetCellBottom(1, "B", 4), 60.0) << "a hidden row has no height";
    EXPECT_EQ(excel.GetCellTop(1, "B", 6), 75.0);
    EXPECT_EQ(excel.GetCellLeftByColumn(1, 2, 1), 75.0);
    EXPECT_EQ(excel.GetCellBottomByColumn(1, 1, 1), 30.0);
    EXPECT_EQ(excel.GetCellRightByKey(1, "Price", 9), 273.0) << "the head of column C";
    // Only the column of the address counts. The row is the last argument: row 3 starts at 30 + 15
    // = 45, whereas row 7 would start at 90.
    EXPECT_EQ(excel.GetCellTopByKey(1, "B7", 3), 45.0) << "an address is a key too";
    // An unknown key, or one that belongs to another sheet, gives position 0.
    EXPECT_EQ(excel.GetCellLeftByKey(1, "NoSuchHead", 1), 0.0);
    EXPECT_EQ(excel.GetCellLeftByKey(2, "Price", 1), 0.0) << "the head is on sheet 1";
    EXPECT_FALSE(excel.GetCellLeft(1, "A1", 1)) << "no column letters: the caller learns of it";
    EXPECT_FALSE(excel.GetCellTopByColumn(1, 27, 1));
    Save();

    EXPECT_EQ(ReadBack(R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps([ws.row_dimensions[i].hidden for i in (3, 4, 5)]))
)").toArray(), QJsonArray({false, true, false})) << "a save keeps the hidden row";
}

// The six fields are in points and the file holds inches, 72 points each. The fields belong to the
// link, not to a sheet: reading fills them, and only the SetPageSetup calls write them to sheets.
TEST_F(ExcelLayoutTest, MarginsPassThroughTheSixFieldsInTheirOrder) {
    EXPECT_EQ(excel.mTopMargin, 0.0) << "a new link's fields are 0";
    ASSERT_TRUE(excel.ReadPageSetupMarin(1));
    // 0.3 * 72 = 21.6. The left margin of 50.4 is 0.7 inch.
    EXPECT_DOUBLE_EQ(excel.mHeaderMargin, 21.6) << "a new sheet's 0.3 inch";
    EXPECT_DOUBLE_EQ(excel.mLeftMargin, 50.4);
    EXPECT_FALSE(excel.ReadPageSetupMarin(4));

    clsExcel other;
    other.mHeaderMargin = 0;  // the writer library alone cannot write this one
    other.mFooterMargin = 18;
    other.mTopMargin = 72;
    other.mBottomMargin = 36;
    other.mLeftMargin = 54;
    other.mRightMargin = 27;
    // Only the six fields are copied. The other link needs no open workbook for this.
    excel.ReadPageSetupMarinByExcel(other);
    EXPECT_EQ(std::vector<double>({excel.mHeaderMargin, excel.mFooterMargin, excel.mTopMargin, excel.mBottomMargin, excel.mLeftMargin,
                                   excel.mRightMargin}),
              std::vector<double>({0, 18, 72, 36, 54, 27}));
    // Writes the fields to every sheet, so it has to come before the change for sheet 2. Called
    // after it, it would give all three sheets the top margin of 144.
    excel.SetPageSetupMarginEx();
    excel.mTopMargin = 144;
    excel.SetPageSetupMargin(2);
    excel.SetPageSetupMargin(9);  // no such sheet: nothing
    Save();

    EXPECT_EQ(ReadBack(R"(
import json, sys, openpyxl
m = [ws.page_margins for ws in openpyxl.load_workbook(sys.argv[1]).worksheets]
print(json.dumps([[x.header, x.footer, x.top, x.bottom, x.left, x.right] for x in m]))
)").toArray(),
              QJsonArray({QJsonArray({0, 0.25, 1, 0.5, 0.75, 0.375}), QJsonArray({0, 0.25, 2, 0.5, 0.75, 0.375}),
                          QJsonArray({0, 0.25, 1, 0.5, 0.75, 0.375})}))
        << "inches in the file, every sheet written";

    // A link with no workbook open can read margins straight from a file. The first sheet's top is
    // 1 inch, 72 points; the second sheet's would give 144.
    clsExcel fromFile;
    ASSERT_TRUE(fromFile.ReadPageSetupMarinByFileName(file));
    EXPECT_DOUBLE_EQ(fromFile.mTopMargin, 72) << "the first sheet's";
    EXPECT_DOUBLE_EQ(fromFile.mRightMargin, 27);
    EXPECT_FALSE(fromFile.ReadPageSetupMarinByFileName(dir.filePath("none.xlsx")));
    EXPECT_DOUBLE_EQ(fromFile.mTopMargin, 72) << "a file not read leaves the fields";
}

// The arc fills a quarter of the rectangle, half its width and half its height: 50 by 30 for 100
// by 60. The two points decide only the quarter, the flips and which of the two angles is set.
TEST(ExcelArc, QuarterFromTheRectangleAndItsPoints) {
    QTemporaryDir dir;
    Office::Workbook book;
    book.AddSheet("图");
    ASSERT_TRUE(Office::WriteXlsx(dir.filePath("arc.xlsx"), book));
    clsExcel excel;
    ASSERT_TRUE(excel.OpenExcelBook(dir.filePath("arc.xlsx")));
    // The rectangle 100,100 to 200,160 throughout.
    const struct {
        // Start and end point of the arc. When they lie further apart across than down, the first
        // way applies and adjust1 is set; otherwise, also when both distances are equal, the
        // second way with adjust2.
        double xs, ys, xe, ye;
        // Expected corner: 149 is the rectangle's middle, 150, less 1, and 99 is its left or top
        // edge less 1.
        double left, top;
        bool firstAngle, flipH, flipV;
    } cases[] = {
        {200, 130, 150, 100, 149, 100, true, false, false},  // wider than high, leftwards: no flip
        {100, 130, 150, 160, 149, 100, true, false, true},   // rightwards: flipped vertically
        {150, 100, 150, 160, 99, 99, false, true, false},    // downwards: flipped across and moved left
        {150, 160, 150, 100, 149, 99, false, false, false},  // upwards
        {100, 100, 130, 130, 99, 99, false, true, false},    // as wide as high: the second way
    };
    for (const auto& c : cases) {
        const auto arc = excel.AddArc(1, 100, 100, 200, 160, c.xs, c.ys, c.xe, c.ye);
        ASSERT_TRUE(arc);
        // The cases share one loop, so each message names the points of the case that failed.
        const std::string at = QStringLiteral("from %1,%2 to %3,%4").arg(c.xs).arg(c.ys).arg(c.xe).arg(c.ye).toStdString();
        EXPECT_EQ(arc->left, c.left) << at;
        EXPECT_EQ(arc->top, c.top) << at;
        EXPECT_EQ(arc->width, 50) << at;
        EXPECT_EQ(arc->height, 30) << at;
        // Exactly one angle may be set. The other must stay empty, not 0, which would be an angle
        // of its own.
        EXPECT_EQ(arc->adjust1, c.firstAngle ? std::optional<double>(180) : std::nullopt) << at;
        EXPECT_EQ(arc->adjust2, c.firstAngle ? std::nullopt : std::optional<double>(-90)) << at;
        EXPECT_EQ(arc->flipH, c.flipH) << at;
        EXPECT_EQ(arc->flipV, c.flipV) << at;
        EXPECT_EQ(arc->lineWeight, 1.2) << at;
    }
    EXPECT_FALSE(excel.AddArc(2, 100, 100, 200, 160, 0, 0, 1, 1)) << "no such sheet";
}

TEST_F(ExcelLayoutTest, ShapesAreTheFormatsDrawingObjects) {
    excel.AddLine(1, 10, 20, 110, 20);
    excel.AddLightLine(1, 110, 20, 10, 20);
    const auto box = excel.AddRectangle(1, 10, 10, 60, 40);
    ASSERT_TRUE(box);
    // The call takes two corners, but the shape keeps its left, its top and its size: 60 - 10 = 50
    // and 40 - 10 = 30.
    EXPECT_EQ(std::vector<double>({box->left, box->top, box->width, box->height}), std::vector<double>({10, 10, 50, 30}));
    excel.AddEllipse(1, 60, 40, 10, 10);  // drawn the other way
    excel.AddArc(1, 100, 100, 200, 160, 100, 130, 150, 160);
    const auto text = excel.AddText(1, 200, 80, "单价 & <含税>");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, Office::Shape::Kind::TextBox);
    EXPECT_FALSE(excel.AddLine(4, 0, 0, 1, 1)) << "no such sheet";
    excel.AddLine(2, 0, 0, 48, 15);
    Save();

    // The drawing part as another program reads it, in drawing order.
    const QJsonArray shapes = ReadBack(R"(
import json, sys, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(sys.argv[1])
ns = {'xdr': 'http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing',
      'a': 'http://schemas.openxmlformats.org/drawingml/2006/main'}
rel = ET.fromstring(z.read('xl/worksheets/_rels/sheet1.xml.rels'))[0]
assert rel.get('Type').endswith('/drawing'), rel.get('Type')
assert 'drawing' in z.read('[Content_Types].xml').decode()
out = []
for anchor in ET.fromstring(z.read('xl/drawings/' + rel.get('Target').split('/')[-1])):
    sp = anchor.find('xdr:sp', ns)
    xf = sp.find('xdr:spPr/a:xfrm', ns)
    ln = sp.find('xdr:spPr/a:ln', ns)
    gd = [g.get('fmla') for g in sp.findall('xdr:spPr/a:prstGeom/a:avLst/a:gd', ns)]
    fill = sp.find('xdr:spPr/a:solidFill/a:srgbClr', ns)
    run = sp.find('xdr:txBody/a:p/a:r', ns)
    out.append({'prst': sp.find('xdr:spPr/a:prstGeom', ns).get('prst'),
                'box': [int(xf.find('a:off', ns).get('x')), int(xf.find('a:off', ns).get('y')),
                        int(xf.find('a:ext', ns).get('cx')), int(xf.find('a:ext', ns).get('cy'))],
                'flip': (xf.get('flipH') or '0') + (xf.get('flipV') or '0'),
                'from': [int(anchor.find('xdr:from/xdr:' + k, ns).text) for k in ('col', 'colOff', 'row', 'rowOff')],
                'line': int(ln.get('w')) if ln.get('w') else None, 'gd': gd,
                'fill': fill.get('val') + '/' + fill.find('a:alpha', ns).get('val') if fill is not None else None,
                'text': [run.find('a:t', ns).text, run.find('a:rPr', ns).get('sz'),
                         run.find('a:rPr/a:solidFill/a:srgbClr', ns).get('val')] if run is not None else None,
                'textbox': sp.find('xdr:nvSpPr/xdr:cNvSpPr', ns).get('txBox')})
print(json.dumps(out))
)").toArray();
    ASSERT_EQ(shapes.size(), 6) << "the second sheet's line is in a drawing of its own";
    // Drawings measure in EMU, 12700 to a point. Rounding matters as 1.2 has no exact binary form:
    // cutting off a product just below 15240 would lose one.
    const auto emu = [](double points) { return qint64(std::llround(points * 12700)); };
    // The text box went behind the others: it is drawn first.
    EXPECT_EQ(shapes[0]["prst"], "rect");
    EXPECT_EQ(shapes[0]["textbox"], "1");
    // Font sizes are in hundredths of a point, so 900 is 9 points. The ampersand and angle
    // brackets must come back as plain text after the XML escaping.
    EXPECT_EQ(shapes[0]["text"].toArray(), QJsonArray({"单价 & <含税>", "900", "0000FF"}));
    // The alpha is in thousandths of a percent: 50000 is half, read back below as a transparency
    // of 0.5.
    EXPECT_EQ(shapes[0]["fill"], "FFFFFF/50000");
    EXPECT_EQ(shapes[0]["line"], QJsonValue()) << "no border";
    EXPECT_EQ(shapes[1]["prst"], "line");
    EXPECT_EQ(shapes[1]["box"].toArray(), QJsonArray({emu(10), emu(20), emu(100), 0}));
    EXPECT_EQ(shapes[1]["line"], emu(1.2));
    EXPECT_EQ(shapes[1]["from"].toArray(), QJsonArray({0, emu(10), 0, emu(20)})) << "in A1, row 1 being 30 points high";
    EXPECT_EQ(shapes[2]["line"], emu(0.75));
    // The two digits are flipH and flipV. The box always starts at the left and top, so the
    // direction from 110 to 10 survives only in the flip.
    EXPECT_EQ(shapes[2]["flip"], "10") << "drawn leftwards";
    EXPECT_EQ(shapes[3]["prst"], "rect");
    EXPECT_EQ(shapes[3]["box"].toArray(), QJsonArray({emu(10), emu(10), emu(50), emu(30)}));
    EXPECT_EQ(shapes[4]["prst"], "ellipse");
    EXPECT_EQ(shapes[4]["box"].toArray(), QJsonArray({emu(10), emu(10), emu(50), emu(30)}));
    EXPECT_EQ(shapes[4]["flip"], "11");
    EXPECT_EQ(shapes[5]["prst"], "arc");
    // Angles are stored in 60000ths of a degree: 180 * 60000 = 10800000.
    EXPECT_EQ(shapes[5]["gd"].toArray(), QJsonArray({"val 10800000"}));
    EXPECT_EQ(shapes[5]["flip"], "01");
    // The arc starts at 149, 100. Column C begins at 123, which leaves 26. Rows 1 to 6 end at 30 +
    // 15 + 15 + 0 + 15 + 15 = 90, which leaves 10 in row 7, index 6.
    EXPECT_EQ(shapes[5]["from"].toArray(), QJsonArray({2, emu(149 - 123), 6, emu(100 - 90)})) << "C7, past the hidden row 4";

    // Our reader takes them back, so a later save keeps them.
    const auto book = Office::ReadXlsx(file);
    ASSERT_TRUE(book);
    const std::vector<Office::Shape>& read = book->sheets[0].shapes;
    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(read[0].text, "单价 & <含税>");
    EXPECT_EQ(read[0].fontSize, 9);
    EXPECT_DOUBLE_EQ(read[0].fillTransparency, 0.5);
    // A border left out of the file reads back as weight 0, not as some default weight.
    EXPECT_EQ(read[0].lineWeight, 0);
    EXPECT_EQ(read[2].kind, Office::Shape::Kind::Line);
    EXPECT_TRUE(read[2].flipH);
    EXPECT_DOUBLE_EQ(read[2].lineWeight, 0.75);
    EXPECT_EQ(read[5].kind, Office::Shape::Kind::Arc);
    EXPECT_EQ(read[5].adjust1, 180);
    EXPECT_EQ(book->sheets[1].shapes.size(), 1u);
    EXPECT_TRUE(book->sheets[2].shapes.empty());
}

}  // namespace
