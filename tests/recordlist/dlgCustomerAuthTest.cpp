// A row of the combined approval list opens the record behind it in the
// entry dialog, for approval, on the right of the record's own layout.
#include "ListFixture.h"

#include "records/RecordOpen.h"
#include "support/TestRights.h"

#include <QTemporaryDir>

namespace list_auth_test {

// Written by the dialog and read by the test after the dialog is gone. An id of -1 means Init was
// never called, and 0 that it got no row.
struct Opened {
    int oper = 0, layout = 0, id = -1, dialogs = 0;
    QString table;
};

// Takes the place of the entry dialog, notes what it is asked to open and shows no window.
class OpenedDialog : public mdlDoc::RecordDialog {
public:
    // Counts at construction, so a dialog that is created but never filled is noticed too.
    explicit OpenedDialog(Opened& log) : log_(log) { ++log_.dialogs; }
    void SetDbAdo(DbLink*) override {}
    void Init(int oper, int layout, int, Flex::FlexGrid*, RecordsetPtr rs, const QString&, Recordset*, const QString&,
              int) override {
        log_.oper = oper;
        log_.layout = layout;
        log_.id = rs && !rs->IsEOF() ? rs->Value("ID").toInt() : 0;
        log_.table = rs ? rs->SourceTable() : QString();
    }
    void SetNeedAuth(int) override {}
    void SetPID(int) override {}
    void SetRelID(int) override {}
    void SetShowSelObj(int) override {}
    // Returns at once; a real modal loop would hang the test.
    int ShowModal(QWidget*) override { return 2; }

private:
    Opened& log_;
};

class dlgCustomerAuthTest : public ListFixture {
protected:
    Opened opened;
    mdlDoc::RecordDialogFactory previous;
    Flex::FlexGrid rows;

    void SetUp() override {
        ListFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // setup would go on with no account set.
        if (HasFatalFailure()) return;
        // The factory captures this fixture, so TearDown has to put the previous one back before
        // the fixture is destroyed.
        previous = mdlDoc::SetRecordDialogFactory([this] { return std::make_unique<OpenedDialog>(opened); });
        rows.SetCols(3);
        rows.SetFixedRows(1);
        rows.SetRows(3);
        rows.SetColKey(1, "ObjID");
        rows.SetColKey(2, "DBID");
        rows.SetRowTexts(1, 1, {"3", "1101"});
        // Same record as row 1, but with layout 0.
        rows.SetRowTexts(2, 1, {"3", "0"});
    }
    void TearDown() override {
        mdlDoc::SetRecordDialogFactory(previous);
        ListFixture::TearDown();
    }
};

TEST_P(dlgCustomerAuthTest, ACombinedRowOpensItsRecordForApproval) {
    dlgCustomer& list = Loaded(1);
    // ProcAuthZH is given no row number; it works on the grid's current row.
    rows.SetRow(1);
    list.ProcAuthZH(5, rows);
    EXPECT_EQ(opened.dialogs, 1);
    EXPECT_EQ(opened.oper, 5);
    EXPECT_EQ(opened.layout, 1101);
    EXPECT_EQ(opened.id, 3);
    rows.SetRow(2);  // a layout that does not exist opens nothing
    list.ProcAuthZH(5, rows);
    EXPECT_EQ(opened.dialogs, 1);
}

// A double-click on a row of the combined list opens the record behind it.
TEST_P(dlgCustomerAuthTest, ADoubleClickOnACombinedRowOpensItsRecord) {
    dlgCustomer& list = Loaded(1, [](dlgCustomer& w) {
        w.SetAuthStateZH(1);
        w.SetShowNav(false);
    });
    Flex::FlexGrid& g = *list.grdPage;
    ASSERT_GT(g.Rows(), g.FixedRows());
    // The old column count is the index of the first added column, so the loaded columns keep
    // their places.
    const int objCol = g.Cols();
    g.SetCols(objCol + 2);
    g.SetColKey(objCol, "ObjID");
    g.SetColKey(objCol + 1, "DBID");
    g.SetRow(g.FixedRows());
    g.SetRowTexts(g.FixedRows(), objCol, {"3", "1101"});
    list.grdPage_DblClick();
    EXPECT_EQ(opened.dialogs, 1);
    EXPECT_EQ(opened.oper, 5);
    EXPECT_EQ(opened.layout, 1101);
    EXPECT_EQ(opened.id, 3);
}

TEST_P(dlgCustomerAuthTest, TheRecordNeedsTheApprovalRight) {
    dlgCustomer& list = Loaded(1);
    // The right is denied by this ID, so with 0 the denial below would not concern the list.
    ASSERT_GT(list.mlngMsgID, 0);
    TestRights::Deny(list.mlngMsgID, 5);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    rows.SetRow(1);
    list.ProcAuthZH(5, rows);
    // The refusal comes before a dialog is created, and the user is told once.
    EXPECT_EQ(opened.dialogs, 0);
    EXPECT_EQ(prompts.Asked().size(), 1u);
}

OSTREL_ON_EVERY_ENGINE(dlgCustomerAuthTest);

}  // namespace list_auth_test
