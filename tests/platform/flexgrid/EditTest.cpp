/*
 * Drives cell editing in a shown FlexGrid with simulated keys and clicks, then checks the stored
 * text and the events raised. Each test builds its own grid through EditableGrid, hooks handlers
 * to the signals, opens an edit and ends it by key or by FinishEditing. Where they occur, the
 * steps run in a fixed order: BeforeEdit may refuse, ValidateEdit may change or refuse the text,
 * and AfterEdit follows a stored value. The key tests at the end follow the same route from
 * KeyDown through KeyPress to KeyUp. Handlers answer through reference arguments, so several tests
 * change a captured variable to alter a handler that is already connected.
 */
#include "GridFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Flex;
using FlexTest::CellCentre;
using FlexTest::MakeGrid;

namespace {

// Cells are kept as {row, column} pairs in the order raised, so comparing a whole list also
// catches an event that came twice.
struct EditLog {
    std::vector<std::pair<int, int>> before, after;
    QStringList validated;
    QStringList values;
};

// The handlers keep a reference to log, so it must be alive whenever the grid raises one of these
// events. They leave the cancel flags and the text alone, so recording does not change how an edit
// ends.
void Record(FlexGrid& g, EditLog& log) {
    QObject::connect(&g, &FlexGrid::BeforeEdit, [&log](int r, int c, bool&) { log.before.push_back({r, c}); });
    QObject::connect(&g, &FlexGrid::ValidateEdit, [&log](int, int, QString& text, const QString& value, bool&) {
        log.validated << text;
        log.values << value;
    });
    QObject::connect(&g, &FlexGrid::AfterEdit, [&log](int r, int c) { log.after.push_back({r, c}); });
}

// Column 0 holds the row numbers, so the keys land in columns 1 to 4: plain text in 1 and 2, a
// check box in 3 and a pick list in 4. In the list "|" parts the items and "#1;" gives an item the
// value 1 beside its text. The window is made active before it takes the focus, because a widget
// in an inactive window does not get the keyboard focus.
std::unique_ptr<FlexGrid> EditableGrid() {
    auto g = MakeGrid(3, {"Code", "Amount", "Flag", "State"});
    g->SetEditable(EditKeyboardMouse);
    g->SetColDataType(3, DtBoolean);
    g->SetColComboList(4, "#1;已审核|#0;未审核");
    QApplication::setActiveWindow(g.get());
    g->setFocus();
    return g;
}

}  // namespace

// The "A" goes to the grid and must both open the editor and become its first character; "12" and
// Enter then go to the editor, giving "A12". One entry in each list shows that the three
// keystrokes made a single edit.
TEST(FlexGridEdit, TypingOpensTheEditorAndEnterStoresTheText) {
    auto g = EditableGrid();
    EditLog log;
    Record(*g, log);
    g->Select(2, 1);
    QTest::keyClicks(g.get(), "A");
    ASSERT_TRUE(g->IsEditing());
    QTest::keyClicks(g->EditWindow(), "12");
    QTest::keyClick(g->EditWindow(), Qt::Key_Return);
    EXPECT_FALSE(g->IsEditing());
    EXPECT_EQ(g->TextMatrix(2, 1), "A12");
    EXPECT_EQ(log.before, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(log.validated, QStringList{"A12"});
    EXPECT_EQ(log.after, (std::vector<std::pair<int, int>>{{2, 1}}));
}

// F2 opens the editor by key without typing a character. After Escape the old text must still be
// there, and ValidateEdit must not have run for the dropped text.
TEST(FlexGridEdit, EscapeDiscardsWithoutEvents) {
    auto g = EditableGrid();
    EditLog log;
    Record(*g, log);
    g->SetTextMatrix(1, 1, "old");
    g->Select(1, 1);
    QTest::keyClick(g.get(), Qt::Key_F2);
    ASSERT_TRUE(g->IsEditing());
    QTest::keyClicks(g->EditWindow(), "new");
    QTest::keyClick(g->EditWindow(), Qt::Key_Escape);
    EXPECT_EQ(g->TextMatrix(1, 1), "old");
    EXPECT_TRUE(log.validated.isEmpty());
}

// Refusal has to hold for both ways in, the EditCell call and a typed character, and the refused
// "x" must not reach the cell. Column 2 then opens under the same handler, since it refuses column
// 1 only.
TEST(FlexGridEdit, BeforeEditCancelKeepsTheCellClosed) {
    auto g = EditableGrid();
    QObject::connect(g.get(), &FlexGrid::BeforeEdit, [](int, int c, bool& cancel) { cancel = c == 1; });
    g->Select(1, 1);
    g->EditCell();
    EXPECT_FALSE(g->IsEditing());
    QTest::keyClicks(g.get(), "x");
    EXPECT_FALSE(g->IsEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "");
    g->Select(1, 2);
    g->EditCell();
    EXPECT_TRUE(g->IsEditing());
}

// The handler's text argument is what gets stored: "007.50" reads as 7.5 and is written back as
// "7.5". For "-3" it sets cancel, so the cell keeps "7.5" and AfterEdit stays silent.
TEST(FlexGridEdit, ValidateEditChangesOrRefusesTheText) {
    auto g = EditableGrid();
    g->SetTextMatrix(1, 2, "5");
    // A handler normalises numbers and refuses a negative one.
    QObject::connect(g.get(), &FlexGrid::ValidateEdit, [](int, int, QString& text, const QString&, bool& cancel) {
        const double v = text.toDouble();
        if (v < 0)
            cancel = true;
        else
            text = QString::number(v);
    });
    bool after = false;
    QObject::connect(g.get(), &FlexGrid::AfterEdit, [&](int, int) { after = true; });
    g->Select(1, 2);
    g->EditCell();
    g->SetEditText("007.50");
    g->FinishEditing();
    EXPECT_EQ(g->TextMatrix(1, 2), "7.5");
    EXPECT_TRUE(after);
    after = false;
    g->EditCell();
    g->SetEditText("-3");
    g->FinishEditing();
    EXPECT_EQ(g->TextMatrix(1, 2), "7.5");
    EXPECT_FALSE(after);
}

// Here the handler ignores its text argument and works on the grid's own edit text. A change made
// through SetEditText during ValidateEdit must therefore still be picked up when the cell is
// stored.
TEST(FlexGridEdit, GridEditTextCanBeChangedFromTheHandler) {
    auto g = EditableGrid();
    QObject::connect(g.get(), &FlexGrid::ValidateEdit, [&](int, int, QString&, const QString&, bool&) {
        EXPECT_EQ(g->EditText(), "abc");
        g->SetEditText(g->EditText().toUpper());
    });
    g->Select(1, 1);
    g->EditCell();
    g->SetEditText("abc");
    g->FinishEditing();
    EXPECT_EQ(g->TextMatrix(1, 1), "ABC");
}

// The cell stores the text of an item while ValidateEdit also receives its value: index 1 is the
// second item, so the value is "0".
TEST(FlexGridEdit, ComboItemsCarryTheirValues) {
    auto g = EditableGrid();
    EditLog log;
    Record(*g, log);
    g->Select(1, 4);
    g->EditCell();
    auto* combo = qobject_cast<QComboBox*>(g->EditWindow());
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());  // no leading "|": pick only
    combo->hidePopup();
    combo->setCurrentIndex(1);
    g->FinishEditing();
    EXPECT_EQ(g->TextMatrix(1, 4), "未审核");
    EXPECT_EQ(log.values, QStringList{"0"});

    // The new list replaces plain typing in column 1. A text outside the list is accepted and
    // comes with no value. The combo pointer is fetched again below because each edit has its own
    // editor.
    g->SetColComboList(1, "|男|女");  // free typing allowed, items without values
    g->Select(1, 1);
    g->EditCell();
    combo = qobject_cast<QComboBox*>(g->EditWindow());
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    g->SetEditText("其他");
    g->FinishEditing();
    EXPECT_EQ(g->TextMatrix(1, 1), "其他");
    EXPECT_EQ(log.values.last(), "");
}

// Column 1 has no list of its own, so the combo box can only come from SetComboList inside
// BeforeEdit. Setting the text to the second item yields its value 8, and ComboData still gives it
// after the edit has ended.
TEST(FlexGridEdit, ComboListOfTheEditOverridesTheColumn) {
    auto g = EditableGrid();
    QObject::connect(g.get(), &FlexGrid::BeforeEdit, [&](int, int c, bool&) { g->SetComboList(c == 1 ? "#7;红|#8;蓝" : ""); });
    QString value;
    QObject::connect(g.get(), &FlexGrid::ValidateEdit, [&](int, int, QString&, const QString& v, bool&) { value = v; });
    g->Select(2, 1);
    g->EditCell();
    ASSERT_NE(qobject_cast<QComboBox*>(g->EditWindow()), nullptr);
    g->SetEditText("蓝");
    g->FinishEditing();
    EXPECT_EQ(value, "8");
    EXPECT_EQ(g->ComboData(), "8");
}

// A check box changes without opening an editor: "True" counts as ticked, so the first click
// writes "0", the second "1", and Space writes "0" again. Each toggle raises AfterEdit once, hence
// three entries.
TEST(FlexGridEdit, CheckBoxClickToggles) {
    auto g = EditableGrid();
    EditLog log;
    Record(*g, log);
    g->SetTextMatrix(2, 3, "True");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 2, 3));
    EXPECT_EQ(g->TextMatrix(2, 3), "0");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 2, 3));
    EXPECT_EQ(g->TextMatrix(2, 3), "1");
    QTest::keyClick(g.get(), Qt::Key_Space);
    EXPECT_EQ(g->TextMatrix(2, 3), "0");
    EXPECT_EQ(log.after.size(), 3u);

    // This handler joins the recording one and refuses from here on, so Space leaves "0". EditNone
    // then has to block the mouse as well.
    QObject::connect(g.get(), &FlexGrid::BeforeEdit, [](int, int, bool& cancel) { cancel = true; });
    QTest::keyClick(g.get(), Qt::Key_Space);
    EXPECT_EQ(g->TextMatrix(2, 3), "0");
    g->SetEditable(EditNone);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 2, 3));
    EXPECT_EQ(g->TextMatrix(2, 3), "0");
}

// Tries the call, the keyboard and the double click in turn; with EditNone none of them may open
// an editor or alter the cell.
TEST(FlexGridEdit, ReadOnlyGridNeverEdits) {
    auto g = EditableGrid();
    g->SetEditable(EditNone);
    g->Select(1, 1);
    g->EditCell();
    QTest::keyClicks(g.get(), "x");
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, CellCentre(*g, 1, 1));
    EXPECT_FALSE(g->IsEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "");
}

TEST(FlexGridEdit, CellButtonRaisesItsEvent) {
    auto g = EditableGrid();
    g->SetColComboList(1, "...");
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(g.get(), &FlexGrid::CellButtonClick, [&](int r, int c) { clicks.push_back({r, c}); });
    g->Select(2, 1);
    const QPoint centre = CellCentre(*g, 2, 1);
    // ColPos and ColWidth are in twips, so their sum is divided down to the pixel of the right
    // edge; five pixels back from there lies on the button.
    const QPoint onButton((g->ColPos(1) + g->ColWidth(1)) / TwipsPerPixel - 5, centre.y());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(clicks.empty());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, onButton);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 1}}));
}

// Codes and shift state are reported as numbers: Shift+Delete arrives as {46, 1}, plain Backspace
// as {8, 0}.
TEST(FlexGridKeys, KeyCodesAndChangingThem) {
    auto g = EditableGrid();
    std::vector<std::pair<int, int>> downs;
    // Matches no key until the test sets it; the handler sees the later value because it captures
    // by reference.
    int swallow = -1;
    QObject::connect(g.get(), &FlexGrid::KeyDown, [&](int& code, int shift) {
        if (code < 16 || code > 18)  // the modifier keys arrive as keys of their own
            downs.push_back({code, shift});
        if (code == swallow)
            code = 0;
    });
    QStringList ups;
    QObject::connect(g.get(), &FlexGrid::KeyUp, [&](int& code, int) {
        if (code < 16 || code > 18)
            ups << QString::number(code);
    });
    g->Select(1, 1);
    QTest::keyClick(g.get(), Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(g.get(), Qt::Key_Backspace);
    QTest::keyClick(g.get(), Qt::Key_Return);
    QTest::keyClick(g.get(), Qt::Key_Insert);
    EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{46, 1}, {8, 0}, {13, 0}, {45, 0}}));
    EXPECT_EQ(ups, (QStringList{"46", "8", "13", "45"}));

    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Row(), 2);
    swallow = 40;  // a handler that takes the Down key keeps the cursor where it is
    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Row(), 2);

    // KeyPress comes later than KeyDown and carries the character. Zeroing it must stop the "q"
    // from opening an editor.
    QObject::connect(g.get(), &FlexGrid::KeyPress, [](int& ascii) {
        if (ascii == 'q')
            ascii = 0;
    });
    QTest::keyClicks(g.get(), "q");
    EXPECT_FALSE(g->IsEditing());
}

// Enter is pressed in the editor but released in the grid, because committing closes the editor
// and hands the focus back. Only the last KeyUp is compared, as typing "9" can leave entries
// before it.
TEST(FlexGridKeys, EnterCommitsAndTheReleaseReachesTheGrid) {
    auto g = EditableGrid();
    QStringList ups;
    QObject::connect(g.get(), &FlexGrid::KeyUp, [&](int& code, int) { ups << QString::number(code); });
    g->Select(1, 1);
    QTest::keyClicks(g.get(), "9");
    QWidget* editor = g->EditWindow();
    ASSERT_NE(editor, nullptr);
    QTest::keyPress(editor, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, 1), "9");
    EXPECT_TRUE(g->hasFocus());
    QTest::keyRelease(g.get(), Qt::Key_Return);
    EXPECT_EQ(ups.last(), "13");
}
