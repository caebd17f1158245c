// Cut, copy and paste on the focused control, emptied inputs, recent
// entries, and the sizes of panel parts in RegPostion.
#include "SysDbFixture.h"
#include "core/EditCommands.h"
#include "core/PanelSizes.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Runs cut, copy, paste, form reset and the recent list on real controls, then saves and loads the
// sizes of splitter parts through the RegPostion table. The clipboard is one object for the whole
// application and keeps its text between steps, so each expected content depends on the calls
// before it. The panel tests reach their database through the global gDbSys, which the fixture
// connects first.
QString Clip() { return QApplication::clipboard()->text(); }
void SetClip(const QString& t) { QApplication::clipboard()->setText(t); }

TEST(EditCommands, GridCellsAndTheirFixedRows) {
    Flex::FlexGrid grid;
    grid.SetCols(2);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    SetClip("留下");
    // The only row is a fixed one, so there is no cell to paste into, and the clipboard stays as
    // it was.
    mdlControl::EditPaste(&grid);
    EXPECT_EQ(Clip(), "留下");
    mdlControl::EditCut(&grid);
    EXPECT_EQ(Clip(), "");  // emptied all the same
    // The second row is the first ordinary one; from here cut, copy and paste work on the selected
    // cell.
    grid.SetRows(2);
    grid.SetTextMatrix(1, 1, "活着");
    grid.Select(1, 1);
    mdlControl::EditCopy(&grid);
    EXPECT_EQ(Clip(), "活着");
    mdlControl::EditCut(&grid);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    mdlControl::EditPaste(&grid);
    EXPECT_EQ(grid.TextMatrix(1, 1), "活着");
}

TEST(EditCommands, ALockedTextBoxOnlyCopies) {
    QLineEdit text("图书销售");
    text.setSelection(0, 2);
    text.setReadOnly(true);
    SetClip("x");
    // On a read-only box a cut must leave the clipboard alone as well as the text, unlike the cut
    // on a grid without cells.
    mdlControl::EditCut(&text);
    EXPECT_EQ(text.text(), "图书销售");
    EXPECT_EQ(Clip(), "x");
    mdlControl::EditPaste(&text);
    EXPECT_EQ(text.text(), "图书销售");
    mdlControl::EditCopy(&text);
    EXPECT_EQ(Clip(), "图书");
    text.setReadOnly(false);
    mdlControl::EditCut(&text);
    EXPECT_EQ(text.text(), "销售");
    // The cut leaves the cursor at the start, where the selection was, so pasting restores the
    // full text.
    mdlControl::EditPaste(&text);
    EXPECT_EQ(text.text(), "图书销售");
    QCheckBox check("选中");
    // A check box has no text to cut: the clipboard still holds the two characters from before.
    mdlControl::EditCut(&check);
    EXPECT_EQ(Clip(), "图书");
}

TEST(EditCommands, ResetEmptiesTextBoxesOnly) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* text = new QLineEdit("x");
    auto* combo = new QComboBox;
    // An editable combo box has a line edit inside it, which the reset must not mistake for a text
    // box of the form.
    combo->setEditable(true);
    combo->setEditText("书店");
    auto* date = new QDateTimeEdit(QDateTime(QDate(2001, 1, 1), QTime()));
    for (QWidget* c : std::initializer_list<QWidget*>{text, combo, date}) layout->addWidget(c);
    mdlControl::ResetFormInputs(&w);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(combo->currentText(), "书店");
    // For a date field the reset means today, not blank.
    EXPECT_EQ(date->date(), QDate::currentDate());
}

TEST(EditCommands, RecentEntries) {
    QComboBox box;
    for (int i = 0; i < 8; ++i) box.addItem(QStringLiteral("/data/f%1").arg(i));
    // Matching ignores case: the entry is found at index 3 and nothing is added.
    EXPECT_EQ(mdlControl::AddToComboBoxList(&box, "/DATA/F3"), 3);
    EXPECT_EQ(box.count(), 8);
    EXPECT_EQ(mdlControl::AddToComboBoxList(&box, "/new"), 0);
    EXPECT_EQ(box.count(), 8);
    EXPECT_EQ(box.itemText(0), "/new");
    // A new entry goes on top and the last one drops out: f7 is gone, f6 has moved from index 6 to
    // 7.
    EXPECT_EQ(box.itemText(7), "/data/f6");
}

class PanelSizes : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestDb::CreatePlacementTable(db.Link()));
        gDbSys = db.Connect();
        panel.addWidget(new QWidget);
        panel.addWidget(new QWidget);
        panel.resize(400, 300);
        panel.setSizes({100, 300});
    }
    QVariant Stored(const char* column) {
        return db->Scalar(QStringLiteral("Select %1 From RegPostion Where Name='dlgOrderElastic1'").arg(column));
    }
    SysDbTest::ProgramFolder folder;
    TestDb::FreshDb db{GetParam()};
    QSplitter panel{Qt::Horizontal};
};

TEST_P(PanelSizes, AKeyWithoutARowKeepsTheDesignedSizeAndACollapsedSaveKeepsTheLastOpenSize) {
    // Read back rather than taken as 100, because the splitter may adjust the sizes to make room
    // for its handle.
    const int designed = panel.sizes().at(0);
    // 7 is neither open (1) nor collapsed (0), so the 1 below proves that the load wrote it.
    int state = 7;
    mdlControl::RegLoadSaveElasticPos("dlgOrderElastic1", &panel, 5, 0, state);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(panel.sizes().at(0), designed);
    mdlControl::RegSaveElasticPos("dlgOrderElastic1", &panel, 5, 0, 1);
    // Sizes are stored as pixels times 15, so 100 pixels would be 1500. Kind 5 fills Width and
    // leaves Height at 0.
    EXPECT_EQ(Stored("Width").toInt(), designed * 15);
    EXPECT_EQ(Stored("Height").toInt(), 0);
    panel.setSizes({0, 400});
    // A save with state 0 updates State but not Width; storing the current 0 would lose the size
    // to reopen with.
    mdlControl::RegSaveElasticPos("dlgOrderElastic1", &panel, 5, 0, 0);
    EXPECT_EQ(Stored("State").toInt(), 0);
    EXPECT_EQ(Stored("Width").toInt(), designed * 15);
    // Opened first, so that the load of a collapsed row has something to close.
    panel.setSizes({200, 200});
    mdlControl::RegLoadSaveElasticPos("dlgOrderElastic1", &panel, 5, 0, state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(panel.sizes().at(0), 0);
    // Only State changes here, so the size that returns must come from the Width kept through the
    // collapsed save.
    ASSERT_TRUE(db->ExecuteSql("Update RegPostion Set State=1"));
    mdlControl::RegLoadSaveElasticPos("dlgOrderElastic1", &panel, 5, 0, state);
    EXPECT_EQ(panel.sizes().at(0), designed);
    EXPECT_EQ(state, 1);
    // A key with a quote reaches the table as it is; kind 4 keeps Height.
    mdlControl::RegSaveElasticPos("dlg'Order", &panel, 4, 1, 1);
    EXPECT_EQ(db->Scalar("Select Height From RegPostion Where Name='dlg''Order'").toInt(), panel.sizes().at(1) * 15);
}

// TEST_P bodies need parameters to run; this line supplies them.
OSTREL_ON_EVERY_ENGINE(PanelSizes);

}  // namespace
