// Adding, copying and editing the demo shop's customers from their list:
// the rights asked, what the entry dialog is handed, the entry dialog's
// records in the list, blank rows typed into the grid, the detail text of
// the current record and the copy between the record and input fields.
#include "ListFixture.h"

#include "forms/ControlItem.h"
#include "platform/db/DbLink.h"
#include "recordlist/ListRecordRules.h"
#include "records/RecordOpen.h"
#include "records/dlgInputEx.h"
#include "core/mdlSysSetting.h"
#include "support/TestModals.h"
#include "support/TestRights.h"
#include "users/mdlPermission.h"
#include "platform/treeview/TreeView.h"

#include <QAction>
#include <QToolBar>

namespace {

// What the list handed the entry dialog; shown stays false when none opened.
struct Handed {
    bool shown = false;
    int oper = 0, layout = 0, group = 0, id = 0;
};

class FakeEntry : public mdlDoc::RecordDialog {
public:
    explicit FakeEntry(Handed& handed) : handed_(handed) {}
    void SetDbAdo(DbLink*) override {}
    void Init(int oper, int layout, int parent, Flex::FlexGrid*, RecordsetPtr rs, const QString&, Recordset*,
              const QString&, int) override {
        handed_.oper = oper;
        handed_.layout = layout;
        handed_.group = parent;
        handed_.id = rs && !rs->IsEOF() ? rs->Value("ID").toInt() : 0;
    }
    void SetNeedAuth(int) override {}
    void SetPID(int) override {}
    void SetRelID(int) override {}
    void SetShowSelObj(int) override {}
    int ShowModal(QWidget*) override {
        handed_.shown = true;
        return 2;
    }

private:
    Handed& handed_;
};

class ListRecordsTest : public ListFixture {
protected:
    void TearDown() override {
        if (faked) mdlDoc::SetRecordDialogFactory({});
        gKeyDownAppend = 0;
        ListFixture::TearDown();
    }
    // The entry dialog is replaced by one that notes what it is handed.
    Handed& FakeEntryDialog() {
        faked = true;
        mdlDoc::SetRecordDialogFactory([this] { return std::make_unique<FakeEntry>(handed); });
        return handed;
    }
    void Click(const QString& key) { window->treeGroup_NodeClick(window->treeGroup->Find(key)); }
    void Press(int key, int shift = 0) { window->grdPage_KeyDownEx(window->grdPage, key, shift); }
    int DataRows() const { return window->grdPage->Rows() - window->grdPage->FixedRows(); }
    // Every listed record's OrderNo in the table equals its grid row.
    void ExpectOrderFollowsTheGrid() {
        const QStringList ids = Column("ID");
        for (int i = 0; i < ids.size(); ++i)
            EXPECT_EQ(Count("Select OrderNo From Pub_Customer Where ID=" + ids[i]), i + window->grdPage->FixedRows())
                << "customer " << ids[i].toStdString();
    }

    Handed handed;
    bool faked = false;
};

TEST_P(ListRecordsTest, TheListAsksItsRightThenTheDoorAsksItsOwn) {
    const struct {
        int command;  // 0: the list has no command of its own
        int oper, denied;
        bool opens;
    } cases[] = {
        {1242, 2, 2, false}, {1242, 8, 8, false},
        {1242, 8, 2, false},  // copy-adding adds: the entry door asks the add right
        {1242, 3, 3, false}, {1242, 8, 3, true}, {1242, 2, 8, true},
        {0, 2, 2, false},    // tested as command 1133
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " oper " << c.oper << " denied " << c.denied);
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        Loaded(2, [&c](dlgCustomer& w) { w.SetMsgID(c.command); });
        Click("3K");
        TestRights::Deny(c.command ? c.command : 1133, c.denied);
        handed = Handed{};
        FakeEntryDialog();
        Ui::PromptScript prompts = StrictPrompts();
        if (!c.opens) prompts.ThenButton(Ui::Answer::Ok);
        window->ObjectAddDelEx(c.oper, 0);
        EXPECT_EQ(handed.shown, c.opens);
        EXPECT_EQ(prompts.Pending(), 0u);
    }
}

TEST_P(ListRecordsTest, ADoubleClickOpensTheRecordWithTheOpenRight) {
    // denied: the operation taken away; the entry dialog's save asks the edit right itself.
    for (const int denied : {3, 1}) {
        SCOPED_TRACE(denied);
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        Loaded(2, [](dlgCustomer& w) { w.SetMsgID(1242); });
        TestRights::Deny(1242, denied);
        handed = Handed{};
        FakeEntryDialog();
        Ui::PromptScript prompts = StrictPrompts();
        if (denied == 1) prompts.ThenButton(Ui::Answer::Ok);
        window->grdPage->SetRow(window->grdPage->FixedRows());
        window->grdPage_DblClick();
        EXPECT_EQ(handed.shown, denied != 1);
        if (handed.shown) {
            EXPECT_EQ(handed.oper, 3);
            EXPECT_EQ(handed.id, Column("ID").first().toInt());
        }
        EXPECT_EQ(prompts.Pending(), 0u);
    }
}

TEST_P(ListRecordsTest, TheEntryDialogOpensOnTheTablesFormInTheChosenGroup) {
    Handed& h = FakeEntryDialog();
    // The list opens on 学校, whose own school form stays aside here.
    Exec("Update Pub_CusGroup Set GridType=0");
    Loaded(2);
    // As a list with no group chosen and no row.
    window->mCurGroupIndex = -1;
    window->grdPage->SetRows(window->grdPage->FixedRows());
    // No group chosen: the new customer starts in group 0, and so does the window.
    window->ObjectAddDelEx(2, 0);
    EXPECT_TRUE(h.shown);
    EXPECT_EQ(h.oper, 2);
    EXPECT_EQ(h.layout, 2101);  // the customers' form, not their list layout 2013
    EXPECT_EQ(h.group, 0);
    EXPECT_EQ(window->mCurGroupIndex, 0);
    // Editing without a current record opens nothing.
    h = Handed{};
    window->ObjectAddDelEx(3, 0);
    EXPECT_FALSE(h.shown);

    Click("3K");
    window->grdPage->SetRow(window->grdPage->FixedRows() + 1);
    const int current = Column("ID")[1].toInt();
    for (const int oper : {3, 8}) {
        h = Handed{};
        window->ObjectAddDelEx(oper, 0);
        EXPECT_EQ(h.oper, oper);
        EXPECT_EQ(h.id, current) << oper;
        EXPECT_EQ(h.group, 3) << oper;
    }
    // A list of bill types opens its bills in the bill window instead.
    window->mstrInitTable = "OrderList";
    h = Handed{};
    window->ObjectAddDelEx(2, 0);
    EXPECT_FALSE(h.shown);
}

TEST_P(ListRecordsTest, EachTableOpensItsOwnForm) {
    const struct {
        const char* table;
        int gridType, layout;
    } cases[] = {{"Pub_Customer", 2013, 2101}, {"pub_vender", 1001, 1101}, {"Pub_Customer", 2101, 2101},
                 {"EquipMent", 6001, 6001},
                 {"Pub_Publisher", 2101, 0}};  // the publishers' list layout is the customers' form id
    for (const auto& c : cases)
        EXPECT_EQ(ListRecordRules::EntryLayout(*gDbSys, c.table, c.gridType), c.layout) << c.table;
}

TEST_P(ListRecordsTest, ACustomerAddedAndEditedThroughTheEntryDialogShowsInTheList) {
    Ui::PromptScript prompts = StrictPrompts();
    Loaded(2);
    Click("3K");
    const int rows = DataRows();
    const int fixed = window->grdPage->FixedRows(), current = window->grdPage->Row();
    ASSERT_GE(current, fixed);
    {
        TestModals modals;
        modals.On<dlgInputEx>([](dlgInputEx& d) {
            d.Field("Name")->SetText("翠苑中学");
            d.Field("LinkMan")->SetText("钱老师");
            EXPECT_TRUE(d.SaveData(true));
        });
        window->tbrTop_ButtonClick(1, window->Button(window->tbrTop1, "Add"));
    }
    // The entry dialog puts the new record right after the row that was current.
    ASSERT_EQ(DataRows(), rows + 1);
    const int row = current + 1;
    EXPECT_EQ(window->grdPage->Row(), row);
    EXPECT_EQ(Column("Name")[row - fixed], "翠苑中学");
    EXPECT_EQ(Column("GroupName")[row - fixed], "中小学");
    const int id = Column("ID")[row - fixed].toInt();
    EXPECT_EQ(id, 31);
    EXPECT_EQ(Count("Select GroupID From Pub_Customer Where ID=31"), 3);
    // It is numbered among the rows, and the page caption counts it.
    for (int r = fixed; r < window->grdPage->Rows(); ++r)
        EXPECT_EQ(window->grdPage->TextMatrix(r, 0), QString::number(r - fixed + 1)) << r;
    EXPECT_TRUE(window->lblPageInfo->text().endsWith(QStringLiteral("共[%1]条记录").arg(rows + 1)))
        << window->lblPageInfo->text().toStdString();
    // Its tabs are the current record's: a bill added there is its bill.
    EXPECT_EQ(window->mlngCurObjID, 31);

    window->resize(1000, 560);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Picture("added-customer"));

    // 修改 on the new row: the row shows the change, no row is added.
    {
        TestModals modals;
        modals.On<dlgInputEx>([](dlgInputEx& d) {
            EXPECT_EQ(d.Field("Name")->Text(), "翠苑中学");
            d.Field("LinkMan")->SetText("孙老师");
            EXPECT_TRUE(d.SaveData(true));
        });
        window->tbrTop_ButtonClick(1, window->Button(window->tbrTop1, "Edit"));
    }
    EXPECT_EQ(DataRows(), rows + 1);
    EXPECT_EQ(Column("LinkMan")[row - fixed], "孙老师");
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where LinkMan='孙老师' And ID=31"), 1);
}

TEST_P(ListRecordsTest, ABlankRowGoesAfterTheCurrentRowAndEveryRowIsRenumbered) {
    Ui::PromptScript prompts = StrictPrompts();
    Loaded(2);
    Click("3K");
    const int fixed = window->grdPage->FixedRows(), rows = DataRows();
    window->grdPage->SetRow(fixed + 2);
    Press(ListRecordRules::kKeyInsert);
    ASSERT_EQ(DataRows(), rows + 1);
    EXPECT_EQ(window->grdPage->Row(), fixed + 3);
    EXPECT_EQ(Column("ID")[3], "31");
    EXPECT_EQ(window->grdPage->TextMatrix(fixed + 3, 0), QString::number(fixed + 3));
    EXPECT_EQ(window->mlngCurObjID, 31);
    EXPECT_EQ(Count("Select GroupID From Pub_Customer Where ID=31"), 3);
    ExpectOrderFollowsTheGrid();

    // Shift+Insert adds nothing; Down on the last row adds while the user appends so.
    Press(ListRecordRules::kKeyInsert, ListRecordRules::kShift);
    window->grdPage->SetRow(window->grdPage->Rows() - 1);
    Press(ListRecordRules::kKeyDown);
    EXPECT_EQ(DataRows(), rows + 1);
    gKeyDownAppend = 1;
    Press(ListRecordRules::kKeyDown);
    EXPECT_EQ(DataRows(), rows + 2);
    EXPECT_EQ(Column("ID").last(), "32");
    Press(ListRecordRules::kKeyInsert, ListRecordRules::kCtrl | ListRecordRules::kShift);
    EXPECT_EQ(DataRows(), rows + 3);
    ExpectOrderFollowsTheGrid();
}

TEST_P(ListRecordsTest, ABlankRowWithoutAGroupGoesIntoGroup0) {
    Loaded(2);
    // As an empty list with no group chosen.
    window->mCurGroupIndex = -1;
    window->grdPage->SetRows(window->grdPage->FixedRows());
    Press(ListRecordRules::kKeyInsert);
    ASSERT_EQ(DataRows(), 1);
    EXPECT_EQ(Column("ID"), QStringList({"31"}));
    EXPECT_EQ(Count("Select GroupID From Pub_Customer Where ID=31"), 0);
    EXPECT_EQ(Count("Select OrderNo From Pub_Customer Where ID=31"), window->grdPage->FixedRows());
}

TEST_P(ListRecordsTest, ABlankRowNeedsTheAddRightAndIsStoredWholeOrNotAtAll) {
    Loaded(2);
    Click("3K");
    const int rows = DataRows();
    TestRights::Deny(window->GetMsgID(), 2);
    {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        Press(ListRecordRules::kKeyInsert);
        EXPECT_EQ(prompts.AskedTexts(), QStringList({mdlSystem::OperDeniedMessage()}));
    }
    EXPECT_EQ(DataRows(), rows);
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer"), 30);

    // A table whose rows have no order numbers: the record goes with them.
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    Exec("Create Table Probe (ID Long, GroupID Long, Name Text(50))");
    window->mstrTableName = "Probe";
    {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        Press(ListRecordRules::kKeyInsert);
        ASSERT_EQ(prompts.AskedTexts().size(), 1);
        EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("新的序号未能保存：")) << prompts.AskedTexts()[0].toStdString();
    }
    EXPECT_EQ(Count("Select Count(*) From Probe"), 0);
    EXPECT_EQ(DataRows(), rows);
    EXPECT_FALSE(gDbAdo->InTransaction());
}

TEST_P(ListRecordsTest, TheDetailTextOfTheCurrentRecord) {
    Loaded(2);
    Click("3K");
    const int fixed = window->grdPage->FixedRows();
    window->grdPage->SetRow(fixed);
    const QString text = window->GetDetailInfo();
    EXPECT_TRUE(text.contains("文三路小学")) << text.toStdString();
    ASSERT_TRUE(window->mAdoRs);
    EXPECT_EQ(window->mAdoRs->Value("ID").toInt(), Column("ID")[0].toInt());

    // The header row: nothing, and the record stays.
    const RecordsetPtr kept = window->mAdoRs;
    window->grdPage->SetRow(0);
    EXPECT_EQ(window->GetDetailInfo(), "");
    EXPECT_EQ(window->mAdoRs, kept);

    // A record deleted meanwhile: nothing, and no record.
    window->grdPage->SetRow(fixed + 1);
    Exec("Delete From Pub_Customer Where ID=" + Column("ID")[1]);
    EXPECT_EQ(window->GetDetailInfo(), "");
    ASSERT_TRUE(window->mAdoRs);
    EXPECT_EQ(window->mAdoRs->RecordCount(), 0);
}

TEST_P(ListRecordsTest, TheCurrentRecordWrittenWithoutInputFields) {
    Loaded(2);
    // Loading made the first row's record current; without one nothing is written.
    window->mAdoRs.reset();
    EXPECT_FALSE(window->SerialControls(false, 0));
    window->mAdoRs = gDbAdo->OpenRecordset("Select * From Pub_Customer Where ID=2");
    EXPECT_TRUE(window->SerialControls(true, 0));
    EXPECT_TRUE(window->SerialControls(false, 0));
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer Where ID=2 And Name='西湖区图书馆'"), 1);
    // Operation 2 writes a new record after the largest id, fields or none.
    EXPECT_TRUE(window->SerialControls(false, 2));
    EXPECT_EQ(Count("Select Max(ID) From Pub_Customer"), 31);
    EXPECT_EQ(Count("Select Count(*) From Pub_Customer"), 31);
}

OSTREL_ON_EVERY_ENGINE(ListRecordsTest);

}  // namespace
