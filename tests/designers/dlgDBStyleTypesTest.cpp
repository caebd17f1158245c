// The layout designer in group mode on the demo shop: the customer form's
// family listed as a tree, new layout types made and derived ones deleted
// through the header grid's pop-up menu.
#include "DesignerFixture.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QLabel>

namespace {

// The group's layout 210101 hangs below the base 2101; 2013 is the list whose column rows a new
// layout type is counted against.
constexpr int kCustomerForm = 2101, kSchoolForm = 210101, kCustomerList = 2013;

class dlgDBStyleTypesTest : public DesignerTest {
protected:
    // The designer as the customer list opens it for the group 学校.
    std::unique_ptr<dlgDBStyle> Family(int groupLayout) {
        // InitEx and SetGroupType both come before Form_Load, which lists the layouts according to
        // them. The load is checked with EXPECT because ASSERT cannot stand in a function that
        // returns a value; a failed load is recorded and the test goes on with that window.
        auto w = std::make_unique<dlgDBStyle>();
        w->InitEx(kCustomerForm, 59, "DBTblDftRpt");
        w->SetGroupType(kCustomerForm, groupLayout, "学校", kCustomerList);
        EXPECT_TRUE(w->Form_Load());
        return w;
    }
    static QStringList Ids(dlgDBStyle& w) {
        QStringList ids;
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            ids << w.grdPage->TextMatrix(r, w.grdPage->ColIndex("ID"));
        return ids;
    }
    // Finds the row by the layout id kept as row data, not by the ID text that Ids reads; -1 when
    // the layout is not listed.
    static int RowOf(dlgDBStyle& w, int id) {
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            if (w.grdPage->RowData(r).toInt() == id) return r;
        return -1;
    }
    // Dismiss is scripted before the menu opens, so the pop-up closes with nothing chosen and only
    // its captions are kept, in menu order.
    static QStringList Offered(dlgDBStyle& w) {
        Bars::PopupScript menus;
        menus.Dismiss();
        w.ShowPopupMenu(0);
        QStringList captions;
        for (const auto& item : menus.Shown().at(0)) captions << item.caption;
        return captions;
    }
    int Sys(const QString& sql) { return gDbSys->Scalar(sql).toInt(); }
};

TEST_P(dlgDBStyleTypesTest, GroupModeListsTheBaseAndItsDerivedLayoutsAsATree) {
    auto w = Family(kSchoolForm);
    EXPECT_EQ(Ids(*w), QStringList({"2101", "210101"}));
    EXPECT_FALSE(w->grdPage->ColHidden(w->grdPage->ColIndex("ParentID")));
    EXPECT_EQ(w->grdPage->RowOutlineLevel(RowOf(*w, kCustomerForm)), 0);
    EXPECT_EQ(w->grdPage->RowOutlineLevel(RowOf(*w, kSchoolForm)), 1);
    EXPECT_EQ(w->GetSelObj(), kSchoolForm);
    EXPECT_EQ(w->grdPage->Row(), RowOf(*w, kSchoolForm));
    EXPECT_TRUE(w->lblMsg->text().contains("学校")) << w->lblMsg->text().toStdString();
    EXPECT_EQ(w->grdField->TextMatrix(2, 3), "联系人");
    EXPECT_EQ(Offered(*w), QStringList({"显示隐藏列", "增加录入界面样式", "删除界面录入样式"}));
    // With the base current the delete command is gone from the menu; the derived layout above
    // still offered it.
    w->grdPage->SetRow(RowOf(*w, kCustomerForm));
    EXPECT_EQ(Offered(*w), QStringList({"显示隐藏列", "增加录入界面样式"}));
    // Outside group mode the layout types are not offered.
    auto plain = std::make_unique<dlgDBStyle>();
    plain->InitEx(kCustomerForm, 59, "DBTblDftRpt");
    ASSERT_TRUE(plain->Form_Load());
    EXPECT_EQ(Offered(*plain), QStringList({"显示隐藏列"}));
}

TEST_P(dlgDBStyleTypesTest, ANewLayoutTypeFromThePopUpIsCurrentWithTheListsColumnsAndNoCells) {
    auto w = Family(kSchoolForm);
    Bars::PopupScript menus;
    // Command 6 adds a layout type: the list then gains 210102, the number after the last derived
    // layout 210101, at outline level 1 under 2101.
    menus.Choose(6);
    w->ShowPopupMenu(0);
    EXPECT_EQ(Ids(*w), QStringList({"2101", "210101", "210102"}));
    EXPECT_EQ(w->GetSelObj(), 210102);
    EXPECT_EQ(w->grdPage->Row(), RowOf(*w, 210102));
    EXPECT_EQ(w->grdPage->RowOutlineLevel(w->grdPage->Row()), 1);
    EXPECT_EQ(w->grdPage->TextMatrix(w->grdPage->Row(), w->grdPage->ColIndex("ParentID")), "2101");
    // No field cells are taken over from the base or the school form, while the grid columns match
    // list 2013 in number.
    EXPECT_EQ(Sys("Select Count(*) From DBTblField Where ObjID=210102"), 0);
    EXPECT_EQ(Sys("Select Count(*) From GridDisp Where GridType=210102"),
              Sys("Select Count(*) From GridDisp Where GridType=2013"));
    // OK hands the new layout to the caller.
    w->ButtonClick("OK");
    EXPECT_EQ(w->mRet, 1);
    EXPECT_EQ(w->GetSelObj(), 210102);
}

TEST_P(dlgDBStyleTypesTest, DeletingKeepsTheBaseAndTheLayoutAGroupNamesAndTakesTheRest) {
    auto w = Family(kSchoolForm);
    w->ProcAddDelGridType(0);
    ASSERT_EQ(w->GetSelObj(), 210102);
    // The base current: nothing is asked or deleted, even with other rows selected.
    const int base = RowOf(*w, kCustomerForm);
    w->grdPage->Select(base, 1, RowOf(*w, 210102), 1);
    w->grdPage->SetRow(base);
    w->ProcAddDelGridType(1);
    EXPECT_EQ(Ids(*w), QStringList({"2101", "210101", "210102"}));
    // The school form is named by the group 学校.
    w->grdPage->Select(RowOf(*w, kSchoolForm), 1);
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    w->ProcAddDelGridType(1);
    // Both texts belong to this delete: the question, then the refusal naming the group. The count
    // of two therefore also shows that the attempt on the base asked nothing.
    ASSERT_EQ(prompts.AskedTexts().size(), 2);
    EXPECT_TRUE(prompts.AskedTexts()[1].contains("学校")) << prompts.AskedTexts()[1].toStdString();
    EXPECT_EQ(Sys("Select Count(*) From DBTblField Where ObjID=210101"), 8);
    // The new one goes with its grid rows.
    w->grdPage->Select(RowOf(*w, 210102), 1);
    prompts.ThenButton(Ui::Answer::Yes);
    w->ProcAddDelGridType(1);
    EXPECT_EQ(Ids(*w), QStringList({"2101", "210101"}));
    EXPECT_EQ(Sys("Select Count(*) From DBTblList Where ID=210102"), 0);
    EXPECT_EQ(Sys("Select Count(*) From GridDisp Where GridType=210102"), 0);
    EXPECT_EQ(Sys("Select Count(*) From GridList Where GridType=210102"), 0);
    // The current layout falls back to the base, not to the school form that is still listed.
    EXPECT_EQ(w->GetSelObj(), kCustomerForm);
}

TEST_P(dlgDBStyleTypesTest, OnlyAnAdministratorMakesLayoutTypes) {
    auto w = Family(kSchoolForm);
    // The right is taken away after the window has loaded, so the refusal comes from
    // ProcAddDelGridType itself. The count of 1 below is the school form, the one child 2101 had
    // before.
    TestRights::Deny(1073, 1);
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcAddDelGridType(0);
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("您没有权限执行此项操作"));
    EXPECT_EQ(Sys("Select Count(*) From DBTblList Where ParentID=2101"), 1);
}

OSTREL_ON_EVERY_ENGINE(dlgDBStyleTypesTest);

}  // namespace
