// The demo shop's 员工调动, 客户联系记录 and 供应商评级 tabs: each opens on
// its demo rows, a transfer saved in its form moves the employee to the new
// department in the list at once, and the form offers only the departments
// the user's group rights show.
#include "recordlist/ListFixture.h"

#include "editions/AfterSaveRows.h"
#include "forms/ControlItem.h"
#include "platform/db/DbLink.h"
#include "platform/treeview/ImageCombo.h"
#include "records/dlgInputEx.h"
#include "support/TestModals.h"
#include "support/TestRights.h"

#include <QTabBar>

namespace {

class StaffRelationTabsTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        if (HasFatalFailure()) return;
        Recalc::RegisterAfterSave();
    }
    // The list of the entry with the row of the code chosen and the tab shown.
    void Open(int entry, const QString& code, const QString& tab) {
        Loaded(entry, [](dlgCustomer& w) { w.SetLoadAll(1); });
        const int row = Column("Code").indexOf(code) + window->grdPage->FixedRows();
        ASSERT_GE(row, window->grdPage->FixedRows()) << code.toStdString();
        window->grdPage->SetRow(row);
        int at = -1;
        for (int i = 0; i < window->TabPropEx->count(); ++i)
            if (window->TabPropEx->tabText(i) == tab) at = i;
        ASSERT_GE(at, 0) << tab.toStdString();
        window->TabPropEx->setCurrentIndex(at);
    }
    QStringList TabColumn(const QString& key) const {
        QStringList texts;
        const int c = window->grdProp->ColIndex(key);
        for (int r = window->grdProp->FixedRows(); c >= 0 && r < window->grdProp->Rows(); ++r)
            texts << window->grdProp->TextMatrix(r, c);
        return texts;
    }
    QString Shown(const QString& key) const {
        return Column(key).value(window->grdPage->Row() - window->grdPage->FixedRows());
    }
    bool Shot(const QString& name) {
        window->resize(1100, 620);
        window->show();
        QCoreApplication::processEvents();
        return Picture(name);
    }
    // The departments the transfer form's 调入分组 offers.
    static QStringList Offered(const ControlItem& group) {
        QStringList names;
        for (int i = 0; i < group.cmbTree->Count(); ++i) names << group.cmbTree->ItemText(i).trimmed();
        return names;
    }
    Ui::PromptScript prompts = StrictPrompts();
};

TEST_P(StaffRelationTabsTest, EachTabOpensOnItsDemoRows) {
    Open(7, "E001", "员工调动");
    EXPECT_EQ(TabColumn("NewDepartment"), QStringList{"门市部"});
    EXPECT_EQ(TabColumn("OldDepartMent"), QStringList{"仓储部"});
    Open(2, "C001", "客户联系记录");
    EXPECT_EQ(TabColumn("RelMode"), (QStringList{"电话", "上门"}));
    EXPECT_TRUE(Shot("customer-contacts"));
    Open(1, "V001", "供应商评级");
    EXPECT_EQ(TabColumn("Grade2"), QStringList{"8.5"});
    EXPECT_EQ(gDbAdo->Scalar("Select SumGrade From Pub_Vender Where ID=1").toDouble(), 34.5);
}

// 郑海燕 (E005) of 门市部 goes to 仓储部 as its store keeper.
TEST_P(StaffRelationTabsTest, ASavedTransferMovesTheEmployeeInTheList) {
    Open(7, "E005", "员工调动");
    ASSERT_EQ(Shown("NewDepartMent"), "门市部");
    TestModals modals;
    modals.On<dlgInputEx>([](dlgInputEx& d) {
        EXPECT_EQ(d.windowTitle(), "员工调动_增加");
        EXPECT_EQ(d.Field("OldDepartMent")->Text(), "门市部");
        ControlItem* group = d.Field("NewGroupID");
        ASSERT_TRUE(group && group->cmbTree);
        const int store = Offered(*group).indexOf("仓储部");
        ASSERT_GE(store, 0);
        group->cmbTree->SetSelectedIndex(store);
        d.Field("NewDepartment")->SetText("仓储部");
        d.Field("NewHeadShip")->SetText("仓管员");
        EXPECT_TRUE(d.SaveData(true));
    });
    window->tbrPropEx_ButtonClick("Add");
    EXPECT_EQ(Shown("NewDepartMent"), "仓储部");
    EXPECT_EQ(Shown("GroupName"), "仓储部");
    EXPECT_EQ(TabColumn("NewDepartment"), QStringList{"仓储部"});
    EXPECT_EQ(Count("Select GroupID From RS_Employee Where ID=5"), 3);
    EXPECT_EQ(gDbAdo->Scalar("Select HeadShip From RS_Employee Where ID=5").toString(), "仓管员");
    EXPECT_TRUE(Shot("employee-transfer"));
}

// A clerk kept to 门市部 and 采购部 moves an employee only between them.
TEST_P(StaffRelationTabsTest, TheTransferFormOffersOnlyTheDepartmentsTheUserSees) {
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 170059, '|1|2|')").arg(gPermUserID));
    Open(7, "E005", "员工调动");
    EXPECT_EQ(Column("Code").filter("E003"), QStringList{}) << "陈静 of 仓储部 is not listed";
    TestModals modals;
    modals.On<dlgInputEx>([](dlgInputEx& d) {
        ControlItem* group = d.Field("NewGroupID");
        ASSERT_TRUE(group && group->cmbTree);
        EXPECT_EQ(Offered(*group), (QStringList{"门市部", "采购部"}));
        static_cast<QDialog&>(d).reject();
    });
    window->tbrPropEx_ButtonClick("Add");
    EXPECT_EQ(Count("Select Count(*) From RS_DDGL Where ObjID=5"), 0);
}

// The tabs' rights are their shipped roles (their grids + 10000).
TEST_P(StaffRelationTabsTest, WithoutTheRightToAddNoTransferFormOpens) {
    EXPECT_EQ(Count("Select Count(*) From Sys_Roles Where Code In ('17002', '12121', '11105')"), 3);
    Open(7, "E005", "员工调动");
    TestRights::Deny(17002, 2);
    prompts.ThenButton(Ui::Answer::Ok);
    window->tbrPropEx_ButtonClick("Add");
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains("没有对该操作的权限")) << prompts.AskedTexts()[0].toStdString();
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(StaffRelationTabsTest);
