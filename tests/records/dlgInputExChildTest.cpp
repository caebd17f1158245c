// The entry dialog's child grid on the shipped customer form and its
// contacts: loading with the record, saving with it in one transaction,
// deleting that waits for the save, the editing gates and date cells; and
// the lines that arrive from the goods window, the related-record picker
// and the barcode box.
#include "RecordsFixture.h"

#include "bills/clsMtl.h"
#include "forms/ControlItem.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/db/Recordset.h"
#include "records/Pickers.h"
#include "records/dlgInputEx.h"
#include "forms/FieldNames.h"
#include "stock/GoodsRowData.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

namespace {

// The layout number that Open and Init take. It is also the ID of the DBTblList row whose child
// view one test below replaces.
constexpr int kChildTestCustomers = 2101;
constexpr int kSchoolId = 1;  // 文三路小学 and its two demo contacts

// The helpers keep two sides apart: Column reads what the grid shows, Stored what the database
// holds. A test can so prove that an edit has reached the one and not yet the other.
class dlgInputExChildTest : public EntryDialogTest {
protected:
    // The customer (id -1 for a new one, in the group).
    std::unique_ptr<dlgInputEx> Open(int mode, int id, int group = 0) {
        return EntryDialogTest::Open(mode, kChildTestCustomers, "Pub_Customer", id, group);
    }
    // The texts of one column of the child grid, by its key.
    static QStringList Column(const dlgInputEx& w, const QString& key) {
        QStringList out;
        const int c = w.grdPage->ColIndex(key);
        // The walk starts at FixedRows, so headings never come out and a grid without data rows
        // gives an empty list.
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r) out << w.grdPage->TextMatrix(r, c);
        return out;
    }
    // Sorted by ID, since SQL promises no order without it. A null recordset ends the loop at
    // once, so it gives the same empty list as an owner without contacts.
    QStringList Stored(int owner) {
        QStringList out;
        const RecordsetPtr rs = ado->OpenRecordset("Select Name From Pub_CustomerEx Where PID=" + QString::number(owner) + " Order By ID");
        for (; rs && !rs->IsEOF(); rs->MoveNext()) out << rs->Value("Name").toString();
        return out;
    }
    // Here row counts from the first data row: 0 is the one just below the headings.
    static void Cell(dlgInputEx& w, int row, const QString& key, const QString& text) {
        w.grdPage->SetTextMatrix(w.grdPage->FixedRows() + row, w.grdPage->ColIndex(key), text);
    }
    // Here row is a grid row with the headings counted, unlike in Cell. Selection and current row
    // are two separate states of the grid; both are set, so a command finds the same row whichever
    // it goes by.
    static void SelectOnly(Flex::FlexGrid& grid, int row) {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetIsSelected(r, r == row);
        grid.SetRow(row);
    }
};

// The whole round trip: two contacts are loaded, a third is inserted and saved, and the result is
// read back by SQL and through a second dialog.
TEST_P(dlgInputExChildTest, ACustomersContactsLoadWithItAndSaveWithIt) {
    auto prompts = StrictPrompts();
    auto w = Open(3, kSchoolId);
    // isVisibleTo asks whether the widget would show along with the dialog, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(w->TabProp->isVisibleTo(w.get()));
    EXPECT_FALSE(w->txtBarCode->isVisibleTo(w.get()));  // contacts are no goods lines
    EXPECT_EQ(Column(*w, "Name"), QStringList({"王老师", "陈会计"}));
    EXPECT_EQ(Column(*w, "HeadShip"), QStringList({"教务主任", "财务"}));
    EXPECT_TRUE(Screenshot(*w, "customer-contacts"));

    // Insert opens a new row below the current one, ready for typing.
    w->grdPage->SetRow(w->grdPage->Rows() - 1);
    w->grdPage->setFocus();
    QTest::keyClick(w->grdPage, Qt::Key_Insert);
    // The two loaded contacts and the new one make three data rows; the new one is also the
    // current row, with the cursor in Name.
    ASSERT_EQ(w->grdPage->Rows(), w->grdPage->FixedRows() + 3);
    EXPECT_EQ(w->grdPage->Row(), w->grdPage->Rows() - 1);
    EXPECT_EQ(w->grdPage->ColKey(w->grdPage->Col()), "Name");
    EXPECT_TRUE(w->mbChanged);
    Cell(*w, 2, "Name", "刘校长");
    // February has no 30th, so this text is no date. The save must still go through and store Null
    // for it, as the Birthday check below shows.
    Cell(*w, 2, "Birthday", "1969-02-30");
    ASSERT_TRUE(w->SaveData(true));
    EXPECT_EQ(Stored(kSchoolId), QStringList({"王老师", "陈会计", "刘校长"}));
    EXPECT_TRUE(Value("Select Birthday From Pub_CustomerEx Where Name='刘校长'").isNull());
    // The new contact is the third row of the grid and is stored with OrderNo 3.
    EXPECT_EQ(Value("Select OrderNo From Pub_CustomerEx Where Name='刘校长'").toInt(), 3);
    EXPECT_EQ(Value("Select Count(*) From Pub_CustomerEx Where PID=2").toInt(), 2);  // another customer's stay

    // A second dialog has to read the rows from the database, so these names cannot be left over
    // from the first grid.
    auto again = Open(3, kSchoolId);
    EXPECT_EQ(Column(*again, "Name"), QStringList({"王老师", "陈会计", "刘校长"}));
}

TEST_P(dlgInputExChildTest, TheSplitsAndTheContactColumnsComeBackAtTheNextOpening) {
    auto prompts = StrictPrompts();
    // Both openings use the same 900 by 700 window. Splitter sizes are pixels and would be spread
    // differently in a window of another size, which would upset the comparison at the end.
    const auto open = [this] {
        auto w = std::make_unique<dlgInputEx>();
        w->Init(3, kChildTestCustomers, 0, nullptr, ado->OpenRecordset("Select * From Pub_Customer Where ID=1"), "文三路小学",
                nullptr, {}, 0);
        EXPECT_TRUE(w->Form_Load());
        w->resize(900, 700);
        w->show();
        // Runs the pending show and resize events, so the splitters are laid out before their
        // sizes are set or read.
        QApplication::processEvents();
        return w;
    };
    // Declared outside the block because the first dialog is gone by the time they are compared.
    int left = 0, lower = 0;
    {
        auto w = open();
        ASSERT_TRUE(w->txtDetail->isVisible());
        w->elcTop->setSizes({240, w->elcTop->width() - 240});
        const QList<int> rows = w->elcMain->sizes();
        // The lower pane gets 260 pixels and the upper one what remains of the sum, so 400 and 200
        // would become 340 and 260.
        w->elcMain->setSizes({rows[0] + rows[1] - 260, 260});
        // The sizes are read back instead of taking 240 and 260 for granted, because a splitter
        // adjusts what it is given to its handle and to the minimum sizes of its panes.
        left = w->elcTop->sizes()[0];
        lower = w->elcMain->sizes()[1];
        w->grdPage->SetColWidth(w->grdPage->ColIndex("HeadShip"), 2400);
        // The second dialog shares no widget with this one, so what it shows later must have been
        // kept outside the window by then.
        w->Form_Unload();
    }
    auto w = open();
    // Two pixels of slack allow for the splitter's rounding. The column width is a plain number
    // and has to match exactly.
    EXPECT_NEAR(w->elcTop->sizes()[0], left, 2);
    EXPECT_NEAR(w->elcMain->sizes()[1], lower, 2);
    EXPECT_EQ(w->grdPage->ColWidth(w->grdPage->ColIndex("HeadShip")), 2400);
}

// The same contact is deleted twice, first in a dialog that is cancelled and then in one that is
// saved, and the stored names are read after each step.
TEST_P(dlgInputExChildTest, ADeletedContactLeavesOnlyWithTheSave) {
    Ui::PromptScript prompts;
    // One Yes for each of the two deletions. The Pending check at the end proves that both were
    // asked for.
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Yes);
    {
        auto w = Open(3, kSchoolId);
        SelectOnly(*w->grdPage, w->grdPage->FixedRows());
        w->DelProp();
        EXPECT_EQ(Column(*w, "Name"), QStringList({"陈会计"}));
        // The remaining contact was the second row and now shows 1 in column 0: the rows are
        // numbered afresh after a deletion.
        EXPECT_EQ(w->grdPage->TextMatrix(w->grdPage->FixedRows(), 0), "1");
        EXPECT_EQ(Stored(kSchoolId), QStringList({"王老师", "陈会计"}));
        w->mbCancel = true;  // 取消: nothing is stored
        w->cmdCancel->trigger();
    }
    EXPECT_EQ(Stored(kSchoolId), QStringList({"王老师", "陈会计"}));
    auto w = Open(3, kSchoolId);
    SelectOnly(*w->grdPage, w->grdPage->FixedRows());
    Bars::PopupScript popups;
    // The choice has to be scripted before the press, because the menu is shown and answered while
    // the signal below is still being handled.
    popups.Choose(1126);  // 删除 of the right-click menu
    Q_EMIT w->grdPage->MouseDown(Flex::ButtonRight, 0, 0, 0);
    ASSERT_EQ(popups.Shown().size(), 1u);
    QStringList offered;
    for (const Bars::ShownItem& item : popups.Shown()[0]) offered << item.caption;
    // The captions are compared whole and in order, so an item added to this menu has to be added
    // here too.
    EXPECT_EQ(offered, QStringList({"插入", "删除", "显示隐藏列"}));
    EXPECT_EQ(Column(*w, "Name"), QStringList({"陈会计"}));
    ASSERT_TRUE(w->SaveData(true));
    EXPECT_EQ(Stored(kSchoolId), QStringList({"陈会计"}));
    EXPECT_EQ(prompts.Pending(), 0u);
}

// Two cases of contacts depending on their customer: a save that fails must not leave a changed
// contact behind, and the contacts of a new customer must get the ID which that customer receives.
TEST_P(dlgInputExChildTest, AFailedSaveKeepsTheStoredContactsAndANewCustomerGetsItsOwn) {
    auto w = Open(3, kSchoolId);
    Cell(*w, 0, "Name", "改过的");
    // This step runs as part of SaveData and refuses with a reason. The reason has to turn up in
    // the prompt after 保存失败：, and the changed name must not be stored.
    w->SetSaveStep([](Recordset&, QString* why) {
        *why = "后续写入失败";
        return false;
    });
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w->SaveData(true));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"保存失败：后续写入失败"});
    EXPECT_EQ(Stored(kSchoolId), QStringList({"王老师", "陈会计"}));

    // Mode 2 with ID -1 opens a customer that is not stored yet, in group 2. Its contact is
    // entered before there is an ID to refer to, so the PID has to come from the save.
    auto fresh = Open(2, -1, 2);
    fresh->Field("Name")->SetText("翠苑中学");
    fresh->grdPage->setFocus();
    QTest::keyClick(fresh->grdPage, Qt::Key_Insert);
    Cell(*fresh, 0, "Name", "钱老师");
    Cell(*fresh, 0, "MobileTel", "13600000000");
    ASSERT_TRUE(fresh->SaveData(true));
    // Looked up by name, since the ID is given out during the save and is not known beforehand.
    const int id = Value("Select ID From Pub_Customer Where Name='翠苑中学'").toInt();
    EXPECT_EQ(Stored(id), QStringList{"钱老师"});
}

// An empty grid could be taken for a customer whose contacts were all deleted. Here it only means
// that there was nothing to show them in, so the save must not touch them.
TEST_P(dlgInputExChildTest, RowsTheGridCannotShowAreLeftAlone) {
    // A child grid type without columns here: no tab, and the save keeps the stored rows.
    ASSERT_TRUE(gDbSys->ExecuteSql("Delete From GridDisp Where GridType=2111"));
    auto w = Open(3, kSchoolId);
    EXPECT_FALSE(w->TabProp->isVisibleTo(w.get()));
    ASSERT_TRUE(w->SaveData(true));
    EXPECT_EQ(Stored(kSchoolId), QStringList({"王老师", "陈会计"}));
}

TEST_P(dlgInputExChildTest, RowsThatCouldNotBeReadAreLeftAlone) {
    // The rows cannot be loaded through this view, so the grid has no data rows although two
    // contacts are stored. The save has to tell unread rows from deleted ones.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblList Set TableSubView='v_NoContacts' Where ID=2101"));
    auto w = Open(3, kSchoolId);
    EXPECT_EQ(w->grdPage->Rows(), w->grdPage->FixedRows());
    ASSERT_TRUE(w->SaveData(true));
    EXPECT_EQ(Stored(kSchoolId), QStringList({"王老师", "陈会计"}));
}

TEST_P(dlgInputExChildTest, TheEditGatesAndTheDatePickerOfAChildCell) {
    auto w = Open(3, kSchoolId);
    Flex::FlexGrid& g = *w->grdPage;
    const int row = g.FixedRows();
    // Asks the dialog whether a cell under the given key may be edited. The Memo column takes on
    // that key while BeforeEdit is emitted and then gets its own back, so the next call finds Memo
    // again. A cancel flag still false means yes.
    const auto editable = [&](const QString& key) {
        bool cancel = false;
        g.SetColKey(g.ColIndex("Memo"), key);
        Q_EMIT g.BeforeEdit(row, g.ColIndex(key), cancel);
        g.SetColKey(g.ColIndex(key), "Memo");
        return !cancel;
    };
    EXPECT_TRUE(editable("Memo"));
    EXPECT_FALSE(editable("ZSCode"));
    EXPECT_FALSE(editable("JYCost"));
    // The same key goes from refused to allowed by this field alone, so the gate reads it at the
    // edit and not once at loading.
    w->mlngJYEditable = 1;
    EXPECT_TRUE(editable("JYCost"));

    const int born = g.ColIndex("Birthday");
    ASSERT_EQ(g.ColDataType(born), 7);
    // The date the picker opens with: an empty cell gives yesterday, 1901-01-01 gives today, and
    // any other date, such as 1978-03-12, gives itself.
    struct Case {
        QString text;
        QDate shown;
    } cases[] = {{"", QDate::currentDate().addDays(-1)},
                 {"1901-01-01", QDate::currentDate()},
                 {"1978-03-12", QDate(1978, 3, 12)}};
    for (const Case& c : cases) {
        g.SetTextMatrix(row, born, c.text);
        bool cancel = false;
        Q_EMIT g.StartEdit(row, born, cancel);
        // The grid's own cell editor is cancelled because the picker takes its place.
        EXPECT_TRUE(cancel);
        EXPECT_TRUE(w->dtPick->isVisible());
        EXPECT_EQ(w->dtPick->date(), c.shown) << c.text.toStdString();
        EXPECT_EQ(g.TextMatrix(row, born), c.text);  // opening writes nothing
        bool scroll = false, resize = false;
        // While the picker is open, scrolling and resizing are refused; otherwise the cell would
        // move away from under it.
        Q_EMIT g.BeforeScroll(0, 0, 1, 0, scroll);
        Q_EMIT g.BeforeUserResize(0, born, resize);
        EXPECT_TRUE(scroll && resize);
        // The new date goes into the cell at once, so Esc has to bring back the text from before
        // the opening, which is empty in the first case.
        w->dtPick->setDate(QDate(2001, 5, 6));
        EXPECT_EQ(g.TextMatrix(row, born), "2001-05-06");
        QTest::keyClick(w->dtPick, Qt::Key_Escape);
        EXPECT_FALSE(w->dtPick->isVisible());
        EXPECT_EQ(g.TextMatrix(row, born), c.text);
    }
    // With the picker closed, the same scroll goes through: the refusal lasts only as long as the
    // picker is open.
    bool cancel = false;
    Q_EMIT g.BeforeScroll(0, 0, 1, 0, cancel);
    EXPECT_FALSE(cancel);
}

// A goods-line grid put in place of the contacts grid: goods code, barcode,
// name and quantity.
class dlgInputExLinesTest : public dlgInputExChildTest {
protected:
    // Fill replaces columns and rows alike, so the two contacts are gone and the grid is empty
    // under the goods keys, while the dialog still has the school open.
    std::unique_ptr<dlgInputEx> Lines() {
        auto w = Open(3, kSchoolId);
        Fill(*w->grdPage, {"CLCode", "BarCode", "Name", "Amount"}, {});
        return w;
    }
    // The quantity comes from the goods object kept for the row and not from the cell's text. The
    // row, counted from the first data row, must have such an object.
    static double Amount(const dlgInputEx& w, int row) {
        return mdlMtl::RowMtl(*w.grdPage, w.grdPage->FixedRows() + row)->Amount().ToDouble();
    }
};

TEST_P(dlgInputExLinesTest, ScannedCodesBecomeLinesAndRepeatedScansCountUp) {
    auto w = Lines();
    // The first scan makes a line with quantity 1 and the next two raise it to 3. The box is
    // emptied each time, ready for the next scan.
    for (int i = 0; i < 3; ++i) {
        w->txtBarCode->setText("9787020024759");
        w->InsertMtlByCode();
        EXPECT_TRUE(w->txtBarCode->text().isEmpty());
    }
    ASSERT_EQ(Column(*w, "Name"), QStringList{"围城"});
    EXPECT_EQ(Amount(*w, 0), 3);

    // A goods code that is no barcode: found by its code, once.
    Exec("Update Pub_CJB Set BarCode='' Where ID=3");
    // With its barcode emptied, this book can be found only by goods code. The second pass leaves
    // the quantity at 1, where a repeated barcode would count up.
    for (int i = 0; i < 2; ++i) {
        w->txtBarCode->setText("9787506365437");
        w->InsertMtlByCode();
    }
    EXPECT_EQ(Column(*w, "Name"), QStringList({"围城", "活着"}));
    EXPECT_EQ(Amount(*w, 1), 1);

    // An unknown code, or a grid without a barcode column: no line, the code stays.
    w->txtBarCode->setText("' Or 1=1 --");
    w->InsertMtlByCode();
    EXPECT_EQ(w->txtBarCode->text(), "' Or 1=1 --");
    Fill(*w->grdPage, {"CLCode", "Name"}, {});
    // This barcode made a line above, so the miss here can only be due to the missing column.
    w->txtBarCode->setText("9787020024759");
    w->InsertMtlByCode();
    EXPECT_EQ(w->grdPage->Rows(), w->grdPage->FixedRows());
    EXPECT_EQ(w->txtBarCode->text(), "9787020024759");
}

TEST_P(dlgInputExLinesTest, AHandedLineIsCopiedOnceWithItsQuantity) {
    auto w = Lines();
    clsMtl line;
    line.Code = "G1";
    line.Name = "甲";
    line.SetAmount(Money::FromDouble(2.5));
    line.SetOriginPrice(Money::FromInt(8));
    // The quantity is taken over as handed, 2.5. The second call neither adds a line nor raises
    // the quantity to 5.
    w->InsertMtl(line, true);
    w->InsertMtl(line, true);  // the code has a line already
    clsMtl none;
    none.Code = "G2";
    // Called by name with one argument, so InsertMtl must stay invokable in that form: a rename
    // would still compile here and fail only when run.
    QMetaObject::invokeMethod(w.get(), "InsertMtl", Q_ARG(clsMtl, none));  // as the goods window hands it
    ASSERT_EQ(Column(*w, "CLCode"), QStringList({"G1", "G2"}));
    EXPECT_EQ(Amount(*w, 0), 2.5);
    // This line was handed over without a quantity and gets 1.
    EXPECT_EQ(Amount(*w, 1), 1);
    // The line came with an origin price of 8 and no cost price; the row takes the 8 as its cost
    // price.
    EXPECT_EQ(mdlMtl::RowMtl(*w->grdPage, w->grdPage->FixedRows())->CostPrice.ToDouble(), 8);
    EXPECT_TRUE(line.CostPrice.IsZero());  // the caller's line is not changed

    // Contacts have no goods code: no line.
    auto contacts = Open(3, kSchoolId);
    contacts->InsertMtl(clsMtl(), true);
    EXPECT_EQ(Column(*contacts, "Name").size(), 2);
}

TEST_P(dlgInputExLinesTest, RelatedRowsAreImportedLastSelectedFirst) {
    auto w = Open(3, kSchoolId);
    Fill(*w->grdPage, {"ID", "RelID", "Name"}, {});
    Flex::FlexGrid picker;
    Fill(picker, {"ID", "Name", "Phone"}, {{"11", "甲", "1"}, {"12", "乙", "2"}, {"13", "丙", "3"}, {"14", "丁", "4"}});
    // Clears whatever selection the grid starts with, so the first import surely finds none.
    for (int r = 1; r < picker.Rows(); ++r) picker.SetIsSelected(r, false);
    EXPECT_FALSE(w->InsertRelOrderInfo(picker));  // nothing selected
    // Rows 1, 3 and 4 hold the IDs 11, 13 and 14. The import walks from the bottom up and gives
    // 14, 13, 11, leaving out 12.
    for (const int r : {1, 3, 4}) picker.SetIsSelected(r, true);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(w->InsertRelOrderInfo(picker));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"成功导入3条记录!"});
    EXPECT_EQ(Column(*w, "Name"), QStringList({"丁", "丙", "甲"}));
    // The source's ID goes to RelID, while the new line's own ID is 0. Columns are matched by key,
    // so Phone, which has no column here, is dropped.
    EXPECT_EQ(Column(*w, "ID"), QStringList({"0", "0", "0"}));
    EXPECT_EQ(Column(*w, "RelID"), QStringList({"14", "13", "11"}));

    // A source row whose ID is no number stops the import before any row.
    picker.SetTextMatrix(2, 1, "x2");
    picker.SetIsSelected(2, true);
    // All four rows are selected now. The one bad ID holds back the three good rows as well, so
    // the count stays at 3.
    EXPECT_FALSE(w->InsertRelOrderInfo(picker));
    EXPECT_EQ(Column(*w, "Name").size(), 3);
}

TEST_P(dlgInputExLinesTest, TheRelatedPickerHandsItsRowsToTheDialog) {
    auto w = Open(3, kSchoolId);
    Fill(*w->grdPage, {"ID", "RelID", "Name"}, {});
    QString asked;
    // Answers in place of the picker window: it notes what was asked for and hands back a grid
    // with one selected row. The previous opener is returned so that it can be put back.
    const auto previous = mdlDoc::SetRelatedPickerOpener(
        [&](const QString& table, const QString&, int gridType, mdlDoc::RelatedRowsReceiver receive, QWidget*) {
            asked = table + "/" + QString::number(gridType);
            Flex::FlexGrid picked;
            Fill(picked, {"ID", "Name"}, {{"21", "甲"}});
            picked.SetIsSelected(1, true);
            // The grid ends with this call, so the dialog has to take its rows before receive
            // returns.
            receive(picked);
        });
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    w->ShowRelPicker();
    // Put back before the checks, because the opener outlasts this test while the lambda refers to
    // its local variables.
    mdlDoc::SetRelatedPickerOpener(previous);
    EXPECT_EQ(asked, "/2112");
    EXPECT_EQ(Column(*w, "RelID"), QStringList{"21"});
}

OSTREL_ON_EVERY_ENGINE(dlgInputExChildTest);
// Test parameters belong to a fixture by name and are not inherited, so the derived fixture needs
// a line of its own.
OSTREL_ON_EVERY_ENGINE(dlgInputExLinesTest);

}  // namespace
