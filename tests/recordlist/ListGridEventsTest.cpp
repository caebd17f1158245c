// The list grid's events on the demo supplier list: the current row, the
// sum row's widths, the in-cell date picker and a double-click on the
// tick column of a batch approval list.
#include "ListFixture.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexTypes.h"

#include <QDateEdit>
#include <QTest>

namespace {

class ListGridEventsTest : public ListFixture {
protected:
    // The supplier list with every row, and a column of the table's last
    // receipt date shown at its end.
    dlgCustomer& SuppliersWithDates() {
        dlgCustomer& w = Loaded(1);
        w.LoadMainRSToGrid(QStringLiteral("1=1"), 0);
        Flex::FlexGrid& g = *w.grdPage;
        dateCol = g.Cols();
        g.SetCols(dateCol + 1);
        g.SetColKey(dateCol, "LastRKDate");
        g.SetColDataType(dateCol, Flex::DtDate);
        g.SetTextMatrix(row(4), dateCol, "2026-03-01");
        return w;
    }
    int row(int id) const { return window->grdPage->FindRow(QString::number(id), -1, window->grdPage->ColIndex("ID")); }
    QString stored(int id) {
        return gDbAdo->Scalar(QStringLiteral("Select LastRKDate From Pub_Vender Where ID=%1").arg(id)).toString();
    }
    int dateCol = -1;
};

TEST_P(ListGridEventsTest, TheCurrentRowFollowsRowsNotColumns) {
    dlgCustomer& w = Loaded(1);
    w.LoadMainRSToGrid(QStringLiteral("1=1"), 0);
    const int r = row(5);
    w.grdPage_AfterRowColChange(w.grdPage->FixedRows(), 1, r, 1);
    EXPECT_EQ(w.mlngCurObjID, 5);
    // Loading the row's property tab made its record the current one.
    ASSERT_TRUE(w.mAdoRs);
    EXPECT_EQ(w.mAdoRs->Value("ID").toInt(), 5);
    w.mlngCurObjID = 99;
    w.grdPage_AfterRowColChange(r, 1, r, 2);
    EXPECT_EQ(w.mlngCurObjID, 99);
    w.grdPage_AfterRowColChange(r, 1, w.grdPage->Rows(), 1);
    EXPECT_EQ(w.mlngCurObjID, 99);
}

// The tab commands and the goods hand-back work on the tab the property area shows.
TEST_P(ListGridEventsTest, TheShownPropertyTabIsTheCommandsTab) {
    dlgCustomer& w = Loaded(2);
    ASSERT_TRUE(w.CurrentPropTab);
    const std::optional<ListPropTab> tab = w.CurrentPropTab();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(w.mcurProp);
    EXPECT_EQ(tab->tableName, w.mcurProp->TableName);
    EXPECT_EQ(tab->tableName, w.mstrPropTabTable);
    EXPECT_EQ(tab->grdProp, w.grdProp);
    EXPECT_EQ(tab->lstProp, w.lstProp);
}

TEST_P(ListGridEventsTest, TheSumRowTakesTheWidthOfAResizedColumn) {
    dlgCustomer& w = Loaded(1);
    const int sum0 = w.grdSum->ColWidth(0);
    w.grdPage->SetColWidth(0, sum0 + 300);
    emit w.grdPage->AfterUserResize(-1, 0);
    EXPECT_EQ(w.grdSum->ColWidth(0), sum0);
    w.grdPage->SetColWidth(3, 2400);
    emit w.grdPage->AfterUserResize(-1, 3);
    EXPECT_EQ(w.grdSum->ColWidth(3), 2400);
}

TEST_P(ListGridEventsTest, APickedDateIsWrittenOnceAndEscPutsTheCellBack) {
    dlgCustomer& w = SuppliersWithDates();
    w.show();
    const int r = row(4);
    w.grdPage->SetRow(r);
    w.grdPage->SetCol(dateCol);
    bool cancel = false;
    w.grdPage_StartEdit(r, dateCol, cancel);
    EXPECT_TRUE(cancel);  // the grid's own editor stays closed
    ASSERT_TRUE(w.dtPick->isVisible());
    EXPECT_EQ(w.dtPick->date(), QDate(2026, 3, 1));
    w.dtPick->setDate(QDate(2026, 3, 9));
    w.dtPick->setDate(QDate(2026, 3, 10));
    EXPECT_EQ(w.grdPage->TextMatrix(r, dateCol), "2026-03-10");
    EXPECT_TRUE(stored(4).isEmpty());  // nothing written while the user picks
    // The grid holds still under the picker.
    cancel = false;
    emit w.grdPage->BeforeScroll(0, 0, 1, 0, cancel);
    EXPECT_TRUE(cancel);
    w.dtPick_Commit();
    EXPECT_FALSE(w.dtPick->isVisible());
    EXPECT_TRUE(stored(4).startsWith("2026-03-10")) << stored(4).toStdString();

    cancel = false;
    w.grdPage_StartEdit(r, dateCol, cancel);
    w.dtPick->setDate(QDate(2027, 1, 1));
    QTest::keyClick(w.dtPick, Qt::Key_Escape);
    EXPECT_FALSE(w.dtPick->isVisible());
    EXPECT_EQ(w.grdPage->TextMatrix(r, dateCol), "2026-03-10");
    EXPECT_TRUE(stored(4).startsWith("2026-03-10"));
}

TEST_P(ListGridEventsTest, AFailedDateWriteRestoresTheCell) {
    dlgCustomer& w = SuppliersWithDates();
    w.show();
    const int r = row(4);
    w.grdPage->SetRow(r);
    w.grdPage->SetCol(dateCol);
    w.mstrTableName = "Pub_VenderGone";
    bool cancel = false;
    w.grdPage_StartEdit(r, dateCol, cancel);
    w.dtPick->setDate(QDate(2026, 4, 2));
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    w.dtPick_Commit();
    EXPECT_EQ(w.grdPage->TextMatrix(r, dateCol), "2026-03-01");
    EXPECT_EQ(prompts.Pending(), 0u);
}

OSTREL_ON_EVERY_ENGINE(ListGridEventsTest);

}  // namespace
