// A room's 状态 in its form: the drop-down of the room states shows the
// stored number by its name and stores the number back, and a new room
// starts 可供.
#include "forms/FormHost.h"
#include "core/DbGlobals.h"
#include "formbind/RecordBinding.h"
#include "forms/CmbListSources.h"
#include "forms/Controls.h"
#include "platform/db/Recordset.h"
#include "support/TestDb.h"

#include <QComboBox>

namespace {

// Binds a drop-down to the State column of a small Room table and checks both directions through
// SerialAdoRs. StateField fills the list before any record is bound, then one test loads, changes
// and saves an existing room and adds a second one from an untouched form.
class RoomStateField : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table Room (ID Long, Code Text(10), State Long Default 0)"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into Room (ID, Code, State) Values (1, '104', 3)"));
    }
    static ControlItem& StateField(FormHost& host) {
        host.items.AddCtrl(CtrlKind::ComboBox, "State", "状态", 0, 0, 1000, 300);
        ControlItem& state = *host.items.GetItem("State");
        // The list must be filled before binding, since a stored number can only be shown by name
        // through a matching entry.
        mdlSystem::LoadCmbList(state.cmbBox, state.FieldName, true, -1);
        state.IsLoadList = true;
        return state;
    }
    TestDb::FreshDb db{GetParam()};
};

TEST_P(RoomStateField, ShowsTheStatesNameAndStoresItsNumber) {
    FormHost host;
    ControlItem& state = StateField(host);
    EXPECT_EQ(state.cmbBox->currentText(), "可供") << "a new room starts free";
    RecordsetPtr rs = db->OpenRecordset("Select * From Room Where ID=1");
    // With true, SerialAdoRs carries the record into the controls: stored state 3 shows as 整理清洁.
    // With false it carries the controls into the record, and Update then writes the table.
    ASSERT_TRUE(rs && mdlControl::SerialAdoRs(&host.items, rs.get(), true));
    EXPECT_EQ(state.cmbBox->currentText(), "整理清洁");
    FormCtrl::SetListIndex(*state.cmbBox, 4);  // 维修
    rs->MoveFirst();
    ASSERT_TRUE(mdlControl::SerialAdoRs(&host.items, rs.get(), false));
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    EXPECT_EQ(db->Scalar("Select State From Room Where ID=1").toInt(), 4);

    FormHost fresh;
    StateField(fresh);
    // The condition matches no row, which gives an empty recordset that still has Room's columns
    // for AddNew.
    RecordsetPtr added = db->OpenRecordset("Select * From Room Where 1=-1");
    ASSERT_TRUE(added);
    added->AddNew();
    added->SetValue("ID", 2);
    ASSERT_TRUE(mdlControl::SerialAdoRs(&fresh.items, added.get(), false));
    ASSERT_TRUE(added->Update()) << added->LastError().toStdString();
    EXPECT_EQ(db->Scalar("Select State From Room Where ID=2").toInt(), 0);
}

OSTREL_ON_EVERY_ENGINE(RoomStateField);

}  // namespace
