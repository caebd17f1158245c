/*
 * Covers selection, mouse input, sorting, column dragging and file output of a FlexGrid, mostly
 * through simulated clicks on its viewport. CellCentre turns a cell into a pixel position to
 * click, while the grid reports its own sizes and positions in twips, so expected values are
 * converted with TwipsPerPixel. The file tests write into a temporary directory and read the
 * result back, either as raw bytes, through ReadCsv or through LoadGrid. The workbook test instead
 * installs a writer function that captures what the grid hands over.
 */
#include "GridFixture.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Flex;
using FlexTest::CellCentre;
using FlexTest::MakeGrid;

namespace {
// SelectedRow takes a position within the selection, not a row number: with rows 2, 4 and 6
// selected, position 1 gives row 4.
std::vector<int> Selected(FlexGrid& g) {
    std::vector<int> out;
    for (int i = 0; i < g.SelectedRows(); ++i)
        out.push_back(g.SelectedRow(i));
    return out;
}
}  // namespace

// A plain click starts a new selection, Ctrl adds or removes one row, and Shift extends from the
// row clicked before, so 3 then Shift+5 gives 3, 4, 5. Position 3 is then past the end and gives
// -1.
TEST(FlexGridSelection, ListBoxModeWithCtrlAndShift) {
    auto g = MakeGrid(6, {"Code"});
    g->SetSelectionMode(SelListBox);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 2, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*g, 4, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*g, 6, 1));
    EXPECT_EQ(Selected(*g), (std::vector<int>{2, 4, 6}));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(*g, 4, 1));
    EXPECT_EQ(Selected(*g), (std::vector<int>{2, 6}));
    EXPECT_FALSE(g->IsSelected(4));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 3, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(*g, 5, 1));
    EXPECT_EQ(Selected(*g), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(g->SelectedRow(3), -1);
    g->SetRowSel(g->Row());  // only the current row stays selected
    EXPECT_EQ(Selected(*g), (std::vector<int>{g->Row()}));
    // Row 1 is selected last yet must come first, as the list follows row order and not the order
    // of selecting.
    g->SetIsSelected(1, true);
    g->SetIsSelected(0, true);  // caption rows are never selected
    EXPECT_EQ(Selected(*g).front(), 1);
    EXPECT_FALSE(g->IsSelected(0));
}

// The Down key starts from the cursor row 2, not from the far end 4, and shrinks the range to row
// 3. Each event holds the old row and column, then the new ones; the first of the three comes from
// Select.
TEST(FlexGridSelection, RangeModeAndCursorEvents) {
    auto g = MakeGrid(5, {"Code", "Name"});
    std::vector<std::array<int, 4>> moves;
    QObject::connect(g.get(), &FlexGrid::AfterRowColChange,
                     [&](int a, int b, int c, int d) { moves.push_back({a, b, c, d}); });
    g->Select(2, 1, 4, 2);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->RowSel(), 4);
    EXPECT_EQ(Selected(*g), (std::vector<int>{2, 3, 4}));
    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(Selected(*g), (std::vector<int>{3}));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 5, 2));
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[1], (std::array<int, 4>{2, 1, 3, 1}));
    EXPECT_EQ(moves[2], (std::array<int, 4>{3, 1, 5, 2}));
    // With redraw off the cursor moves without an event, and turning redraw on again must not
    // deliver one late.
    g->SetRedraw(false);  // loads stay silent
    g->SetRow(1);
    g->SetRedraw(true);
    EXPECT_EQ(moves.size(), 3u);
}

TEST(FlexGridMouse, MouseDownReportsTheCellUnderTheMouse) {
    auto g = MakeGrid(3, {"Code", "Name"});
    std::vector<std::array<int, 4>> downs;
    QObject::connect(g.get(), &FlexGrid::MouseDown, [&](int b, int s, int x, int y) { downs.push_back({b, s, x, y}); });
    const QPoint p = CellCentre(*g, 2, 2);
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, p);
    ASSERT_EQ(downs.size(), 1u);
    // Button, shift state and position, the last in twips. The click was made at whole pixels, so
    // the product matches exactly.
    EXPECT_EQ(downs[0], (std::array<int, 4>{ButtonRight, 0, p.x() * TwipsPerPixel, p.y() * TwipsPerPixel}));
    EXPECT_EQ(g->MouseRow(), 2);
    EXPECT_EQ(g->MouseCol(), 2);
    bool cancelled = false;
    QObject::connect(g.get(), &FlexGrid::BeforeMouseDown, [&](int, int, int, int, bool& cancel) { cancel = cancelled = true; });
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 3, 1));
    EXPECT_TRUE(cancelled);
    // Row 1 also shows that the earlier right click on row 2 left the cursor where it was.
    EXPECT_EQ(g->Row(), 1);  // the cancelled press did not move the cursor
}

TEST(FlexGridMouse, DraggingAColumnEdgeResizes) {
    auto g = MakeGrid(2, {"Code", "Name"});
    std::vector<int> resized;
    QObject::connect(g.get(), &FlexGrid::AfterUserResize, [&](int, int c) { resized.push_back(c); });
    // Twips are converted to the pixel where column 1 ends, which is where a resize has to be
    // grabbed.
    const int edge = (g->ColPos(1) + g->ColWidth(1)) / TwipsPerPixel;
    const int y = CellCentre(*g, 0, 1).y();
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    // The move is built by hand so that it says the left button is still held: NoButton because a
    // move is not caused by a button, LeftButton for the state during the drag. sendEvent delivers
    // it at once and does not take ownership, so a local object is enough.
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + 30, y), g->viewport()->mapToGlobal(QPointF(edge + 30, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &move);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, QPoint(edge + 30, y));
    EXPECT_EQ(resized, std::vector<int>{1});
    // The drag covers 30 pixels, while widths are kept in twips; 960 is the width before the drag.
    EXPECT_EQ(g->ColWidth(1), 960 + 30 * TwipsPerPixel);
}

// Sorted as numbers, 9 comes before 10 and 100.5, where a text order would put it last. The blank
// cell ends up at the bottom, and the second click reverses the whole order, which brings it to
// the top.
TEST(FlexGridSort, HeaderClickSortsByValueAndToggles) {
    auto g = MakeGrid(4, {"Amount", "Name"});
    g->SetColDataType(1, DtDouble);
    g->SetExplorerBar(7);
    const char* amounts[] = {"10", "9", "", "100.5"};
    for (int r = 1; r <= 4; ++r) {
        g->SetTextMatrix(r, 1, amounts[r - 1]);
        // Tags each row with its first position. The "9" started in row 2, so after sorting row 1
        // must carry 2.
        g->SetRowData(r, r);
    }
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 0, 1));
    QStringList order;
    for (int r = 1; r <= 4; ++r)
        order << g->TextMatrix(r, 1);
    EXPECT_EQ(order, (QStringList{"9", "10", "100.5", ""}));
    EXPECT_EQ(g->RowData(1).toInt(), 2);  // row data travels with its row
    EXPECT_EQ(g->TextMatrix(0, 1), "Amount");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 0, 1));
    EXPECT_EQ(g->TextMatrix(1, 1), "");
    EXPECT_EQ(g->TextMatrix(2, 1), "100.5");

    g->SetExplorerBar(0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 0, 1));
    EXPECT_EQ(g->TextMatrix(2, 1), "100.5");  // without the explorer bar a click does not sort
}

// The date column orders by calendar day. For the names only the leading "a" is checked, since
// whether "a9" or "a10" comes first depends on the collation.
TEST(FlexGridSort, TextsAndDates) {
    auto g = MakeGrid(3, {"Name", "Day"});
    g->SetColDataType(2, DtDate);
    const char* rows[][2] = {{"b", "2024-03-01"}, {"a10", "2023-12-31"}, {"a9", "2024-01-15"}};
    for (int r = 1; r <= 3; ++r)
        g->SetRowTexts(r, 1, {rows[r - 1][0], rows[r - 1][1]});
    g->Sort(2, true);
    EXPECT_EQ(g->TextMatrix(1, 2), "2023-12-31");
    EXPECT_EQ(g->TextMatrix(3, 2), "2024-03-01");
    g->Sort(1, true);
    EXPECT_TRUE(g->TextMatrix(1, 1).startsWith("a"));
    EXPECT_EQ(g->TextMatrix(3, 1), "b");
    g->Sort(1, false);
    EXPECT_EQ(g->TextMatrix(1, 1), "b");
}

// The hidden column 2 must be missing from the file. Cells with a comma, a quote or a line break
// are quoted and inner quotes doubled; rows end in CR LF while the break inside a cell stays a
// plain LF. The comparison skips the three bytes of the UTF-8 mark.
TEST(FlexGridFiles, CsvHoldsWhatTheGridShows) {
    QTemporaryDir dir;
    auto g = MakeGrid(2, {"Code", "Secret", "Name"});
    g->SetTextMatrix(0, 0, "序号");
    g->SetRowTexts(1, 1, {"A,1", "x", "说 \"明\""});
    g->SetRowTexts(2, 1, {"0010", "y", "line\nbreak"});
    g->SetColHidden(2, true);
    const QString file = dir.filePath("out.csv");
    ASSERT_TRUE(g->SaveGrid(file, FileCommaText, SaveFixedRows | SaveFixedCols));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
              QString("序号,Code,Name\r\n1,\"A,1\",\"说 \"\"明\"\"\"\r\n2,0010,\"line\nbreak\"\r\n"));

    // Without the two flags the captions and row numbers are left out, so two rows of two cells
    // remain.
    ASSERT_TRUE(g->SaveGrid(file, FileCommaText, 0));
    auto data = ReadCsv(file);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->size(), 2u);
    EXPECT_EQ((*data)[0], (QStringList{"A,1", "说 \"明\""}));

    // The two saved rows land in rows 1 and 2 of an empty grid, below one more row, hence three in
    // all. "0010" keeps its zeros because cells are loaded as text.
    FlexGrid back;
    ASSERT_TRUE(back.LoadGrid(file, FileCommaText, 0, 1, 1));
    EXPECT_EQ(back.Rows(), 3);
    EXPECT_EQ(back.TextMatrix(2, 1), "0010");
    EXPECT_EQ(back.TextMatrix(2, 2), "line\nbreak");
    EXPECT_FALSE(back.LoadGrid(dir.filePath("missing.csv"), FileCommaText));
}

// Column 1 has no format: the time is written with a blank instead of "T", and midnight shrinks to
// the date alone. The format of column 2 drops the time. Column 3 is not a date column, so its "T"
// survives, and texts that are no dates pass through unchanged.
TEST(FlexGridFiles, DatesAreSavedAsTheGridShowsThem) {
    QTemporaryDir dir;
    auto g = MakeGrid(4, {"Stamp", "Day", "Note"});
    for (int c : {1, 2}) g->SetColDataType(c, DtDate);
    g->SetColFormat(2, "yyyy-mm-dd");
    g->SetRowTexts(1, 1, {"2026-12-16T10:05:07.000", "2026-09-10 09:00:00", "2026-12-16T10:05"});
    g->SetRowTexts(2, 1, {"2026-12-16T00:00:00Z", "", "x"});
    g->SetRowTexts(3, 1, {"2026-12-16 10:05:07", "2026-09-10", ""});
    g->SetRowTexts(4, 1, {"不是日期T", "不是日期", ""});
    const QString file = dir.filePath("dates.csv");
    ASSERT_TRUE(g->SaveGrid(file, FileCommaText, 0));
    const auto data = ReadCsv(file);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(*data, (std::vector<QStringList>{{"2026-12-16 10:05:07", "2026-09-10", "2026-12-16T10:05"},
                                                {"2026-12-16", "", "x"},
                                                {"2026-12-16 10:05:07", "2026-09-10", ""},
                                                {"不是日期T", "不是日期", ""}}));
}

TEST(FlexGridFiles, WorkbookGoesThroughTheInstalledWriter) {
    QTemporaryDir dir;
    auto g = MakeGrid(1, {"Code"});
    g->SetTextMatrix(1, 1, "A");
    g->SetCell(CellProp::BackColor, 1, 1, QColor(Qt::yellow));
    // The writer is set by a free function and not per grid, so the test clears it first; with
    // none installed, saving a workbook has to fail.
    SetWorkbookWriter({});
    EXPECT_FALSE(g->SaveGrid(dir.filePath("a.xls"), FileWorkbook));
    // The writer takes the rows one at a time, in order.
    std::vector<std::vector<SheetCell>> rows;
    Sheet seen;
    SetWorkbookWriter([&](const QString&, const Sheet& sheet) {
        seen = sheet;
        std::vector<SheetCell> line;
        for (int r = 0; r < sheet.rowCount; ++r) {
            // Fills the same line on each call, so every row is copied into rows before the next
            // one overwrites it.
            sheet.row(r, line);
            rows.push_back(line);
        }
        return true;
    });
    EXPECT_TRUE(g->SaveGrid(dir.filePath("a.xls"), FileWorkbook));
    // The installed function refers to local variables of this test and must be gone before they
    // are.
    SetWorkbookWriter({});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(seen.fixedRows, 1);
    EXPECT_EQ(seen.fixedCols, 1);
    EXPECT_EQ(rows[1][1].text, "A");
    EXPECT_EQ(rows[1][1].back, QColor(Qt::yellow));
    EXPECT_EQ(seen.colWidths[1], 960);
}

// Pressing on caption A and releasing on C moves column 1 to position 3 and shifts B to 1; keys
// travel with their columns. A sort would have put the "1" first, so "2" in row 1 shows that the
// release did not count as a click.
TEST(FlexGridSort, DraggingACaptionMovesTheColumnInsteadOfSorting) {
    auto g = MakeGrid(2, {"A", "B", "C"});
    g->SetExplorerBar(7);
    g->SetRowTexts(1, 1, {"2", "x", "y"});
    g->SetRowTexts(2, 1, {"1", "z", "w"});
    std::vector<std::pair<int, int>> moved;
    QObject::connect(g.get(), &FlexGrid::AfterMoveColumn, [&](int from, int to) { moved.push_back({from, to}); });
    const QPoint from = CellCentre(*g, 0, 1), to = CellCentre(*g, 0, 3);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), g->viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &move);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(g->ColIndex("A"), 3);
    EXPECT_EQ(g->ColIndex("B"), 1);
    EXPECT_EQ(g->TextMatrix(1, 3), "2");  // rows kept their order
}
