// The query bar of the demo supplier and customer lists, the duplicate
// finder, and the inline edit of a cell whose write fails; a picture of
// the supplier list after a search by name.
#include "ListFixture.h"

#include "dialogs/dlgAdvSql.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/TestModals.h"
#include "platform/treeview/TreeView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Drives the real dlgCustomer window on each engine and judges a search mainly by the rows left in
// the grid, not by the SQL behind it. A test loads a list, sets the query bar, then starts the
// search through the Find action, the Enter key or FindByQueryBar, and reads the ID column back.
class ListQueryBarTest : public ListFixture {
protected:
    // Sorted as numbers, because as text "10" would come before "2". The tests that use it
    // therefore say nothing about the order of the rows.
    QStringList SortedIds() const {
        QStringList ids = Column("ID");
        std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return ids;
    }
    // The supplier list, its name chosen as the query field and the text typed.
    dlgCustomer& SearchSuppliers(const QString& text) {
        dlgCustomer& w = Loaded(1);
        w.cmbField->setCurrentIndex(w.cmbField->findText("供应商名称"));
        w.cmbValue->setEditText(text);
        return w;
    }
};

TEST_P(ListQueryBarTest, ChoosingAFieldShowsItsValueBox) {
    dlgCustomer& w = Loaded(1);
    EXPECT_EQ(w.cmbField->property("Tag").toString(), "Code");
    EXPECT_EQ(w.mlngValueKind, 1);
    // isVisibleTo asks whether the frame would show once the window does, so the check holds even
    // while the window itself is hidden.
    EXPECT_FALSE(w.FrameSql0->isVisibleTo(&w));
    EXPECT_TRUE(w.FrameSql1->isVisibleTo(&w));
    EXPECT_EQ(w.cmbValue->itemText(0), "所有");
    // 查询 offers the report periods: one sets the dates and searches.
    auto* find = qobject_cast<QToolButton*>(w.tbrTop2->widgetForAction(w.Button(w.tbrTop2, "Find")));
    ASSERT_TRUE(find && find->menu());
    EXPECT_EQ(find->menu()->actions().size(), 13);
    w.cmbField->setCurrentIndex(w.cmbField->findText("供应商名称"));
    w.cmbValue->setEditText("书局");
    // Triggering the entry does the work of a click without opening the menu. The typed name still
    // counts: the period sets the dates, yet supplier 4 is found by 书局.
    find->menu()->findChild<QAction*>("monthcur")->trigger();
    EXPECT_EQ(w.dtpStart->date(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
    EXPECT_EQ(SortedIds(), QStringList({"4"}));
}

TEST_P(ListQueryBarTest, FindByANamePart) {
    dlgCustomer& w = SearchSuppliers("浙江");
    // Taken before either search, so that the last check covers both the Find action and the Enter
    // key.
    const int entries = w.cmbValue->count();
    w.Button(w.tbrTop2, "Find")->trigger();
    EXPECT_EQ(SortedIds(), QStringList({"2", "6", "7", "10"}));
    // Enter in the value box runs the same search.
    w.cmbValue->setEditText("书局");
    // The key goes to the line edit inside the editable combo box, which is where a user's typing
    // lands.
    QTest::keyClick(w.cmbValue->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(SortedIds(), QStringList({"4"}));
    EXPECT_EQ(w.cmbValue->count(), entries);  // a typed value is not added to the list
}

TEST_P(ListQueryBarTest, AnEmptyFindListsEveryRowAndEnterTheSelectedGroups) {
    dlgCustomer& w = SearchSuppliers("所有");
    // Set directly in place of a click in the group tree; "2" is the id of the selected group.
    w.mstrNodeIndexs = "2";
    w.FindByQueryBar();
    EXPECT_EQ(Column("ID").size(), 10);
    // The same text gives two results by the way the search starts: FindByQueryBar listed all ten
    // suppliers, while Enter on 所有 falls back to the four of group 2.
    QTest::keyClick(w.cmbValue->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(SortedIds(), QStringList({"3", "8", "9", "10"}));
    // With 仅显示选定组 the search keeps to them.
    w.chkShowSelGroup->setChecked(true);
    w.cmbValue->setEditText("新华");
    w.FindByQueryBar();
    // Suppliers 9 and 10 are in group 2 as well but drop out by name, so the group and the name
    // both have to match.
    EXPECT_EQ(SortedIds(), QStringList({"3", "8"}));
}

TEST_P(ListQueryBarTest, AQuoteInTheValueIsSearchedFor) {
    // The doubled quote is SQL's way to store a single one: the name in the table is O'Brien
    // Books.
    Exec("Update Pub_Vender Set Name='O''Brien Books' Where ID=9");
    // No answer is queued, since this search is expected to finish without asking the user
    // anything.
    auto prompts = StrictPrompts();
    SearchSuppliers("O'Brien").FindByQueryBar();
    EXPECT_EQ(SortedIds(), QStringList({"9"}));
}

TEST_P(ListQueryBarTest, TheAdvancedQueryReloadsOnlyWhenConfirmed) {
    dlgCustomer& w = SearchSuppliers("书局");
    w.FindByQueryBar();
    {
        TestModals modals;
        // The handler is registered before ProcAdvSearch because the dialog is modal: the call
        // does not return until something closes it.
        modals.On<dlgAdvSql>([](dlgAdvSql& d) { d.findChild<QAction*>("Cancel")->trigger(); });
        w.ProcAdvSearch(0);
    }
    EXPECT_EQ(SortedIds(), QStringList({"4"}));
    {
        TestModals modals;
        modals.On<dlgAdvSql>([](dlgAdvSql& d) {
            d.chkSelType->setChecked(true);
            auto* name = qobject_cast<QComboBox*>(d.Field("Name"));
            ASSERT_NE(name, nullptr);
            name->setEditText("浙江");
            d.findChild<QAction*>("OK")->trigger();
        });
        w.ProcAdvSearch(0);
    }
    // Supplier 4 from the earlier 书局 search is gone, so a confirmed advanced query replaces the
    // previous result instead of narrowing it.
    EXPECT_EQ(SortedIds(), QStringList({"2", "6", "7", "10"}));
    // The query page has no fields of its own: its search lists the selected groups.
    w.mstrNodeIndexs = "1";
    w.ProcAdvSearch(1);
    EXPECT_EQ(SortedIds(), QStringList({"1", "2", "4", "5", "6", "7"}));
}

TEST_P(ListQueryBarTest, DuplicateNamesAreListedTogether) {
    // Customer 31 repeats the name of customer 1. The finder must list both rows of the pair, not
    // just the later one.
    Exec("Insert Into Pub_Customer (ID, ParentID, Code, Name, OrderNo, GroupID) Values (31, 0, 'C031', '文三路小学', 31, 3)");
    dlgCustomer& w = Loaded(2);
    w.FindDuplicateRows("Name");
    EXPECT_EQ(SortedIds(), QStringList({"1", "31"}));
    EXPECT_EQ(Column("Name"), QStringList({"文三路小学", "文三路小学"}));
}

TEST_P(ListQueryBarTest, AFailedInlineWriteRestoresTheCellAndSaysSo) {
    dlgCustomer& w = SearchSuppliers("中华");
    w.FindByQueryBar();
    ASSERT_EQ(SortedIds(), QStringList({"4"}));
    const int name = w.grdPage->ColIndex("Name");
    // Rows count from 0 with the fixed header rows first, so the number of fixed rows is also the
    // index of the first data row.
    const int row = w.grdPage->FixedRows();
    QString text = "中华书局有限公司";
    bool cancel = false;
    // The handler is called directly, with no editor open. It reports through cancel: false
    // accepts the edit, and by then the new name is already in the table.
    w.grdPage_ValidateEdit(row, name, text, {}, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(Count("Select Count(*) From Pub_Vender Where Name='中华书局有限公司'"), 1);

    // The table has gone from under the list: nothing is written and the user is told.
    w.mstrTableName = "Pub_VenderGone";
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    // The direct call above did not go through the grid's own editing, so the cell is given the
    // saved name here. That is the old value the failed write must leave behind.
    w.grdPage->SetTextMatrix(row, name, "中华书局有限公司");
    text = "中华书局总店";
    cancel = false;
    w.grdPage_ValidateEdit(row, name, text, {}, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(w.grdPage->TextMatrix(row, name), "中华书局有限公司");
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    // Only the opening words are compared, which leaves the rest of the message free to differ
    // between engines.
    EXPECT_TRUE(prompts.AskedTexts().first().startsWith("修改没有保存"));
}

TEST_P(ListQueryBarTest, TheGateRefusesOrdinaryColumns) {
    dlgCustomer& w = SearchSuppliers("中华");
    w.FindByQueryBar();
    bool cancel = false;
    // This check comes before an edit starts, while ValidateEdit comes at its end. The test above
    // calls ValidateEdit directly and so can write to Name, a column that is refused here.
    w.grdPage_BeforeEdit(w.grdPage->FixedRows(), w.grdPage->ColIndex("Name"), cancel);
    EXPECT_TRUE(cancel);
}

TEST_P(ListQueryBarTest, PictureOfTheSupplierListAfterASearchByName) {
    dlgCustomer& w = SearchSuppliers("浙江");
    w.show();
    w.FindByQueryBar();
    // Lets the pending layout and paint events run, so the picture shows the window with the
    // search result in place.
    QCoreApplication::processEvents();
    EXPECT_EQ(Column("ID").size(), 4);
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    // The pictures go into a screenshots folder beside the binaries, or into the temporary folder
    // when the variable is not set.
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    const QImage shot = w.grab().toImage();
    // An image of a blank window would save just as well, so a minimum of drawn pixels is asked
    // for first.
    EXPECT_GT(DrawnPixels(shot, 4), 2000);
    // The engine's name is part of the file name, so the runs on different engines do not
    // overwrite each other's picture.
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/dlgCustomer-suppliers-search-%1.png").arg(TestDb::EngineName(GetParam()))));
}

OSTREL_ON_EVERY_ENGINE(ListQueryBarTest);

}  // namespace
