// The input layouts of groups in the customer list: chosen in the layout
// designer through the group tree's commands 1903 and 1904 and stored in
// the group table, and the school group's customers opened in their form.
#include "ListFixture.h"

#include "designers/dlgDBStyle.h"
#include "forms/ControlItem.h"
#include "platform/commandbars/PopupScript.h"
#include "recordlist/ListMenus.h"
#include "platform/db/DbLink.h"
#include "platform/treeview/TreeView.h"
#include "recordlist/GroupLayouts.h"
#include "records/dlgInputEx.h"
#include "support/TestModals.h"

#include <QLabel>

namespace {

constexpr int kCustomerForm = 2101, kSchoolForm = 210101;

class GroupLayoutsTest : public ListFixture {
protected:
    void Click(const QString& key) {
        TreeNode* node = window->treeGroup->Find(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        node->SetExpanded(true);  // its sub-groups loaded, as the user sees them
        window->treeGroup->SetSelectedItem(node);
        window->treeGroup_NodeClick(node);
    }
    // The layout of every customer group, by group id.
    QString Layouts() {
        QStringList layouts;
        const RecordsetPtr rs = gDbAdo->OpenRecordset("Select ID, GridType From Pub_CusGroup Order By ID");
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            layouts << rs->Value(0).toString() + u'=' + QString::number(rs->Value(1).toInt());
        return layouts.join(u' ');
    }
    // The designer answered with the layout of that id chosen and OK.
    static void Choose(TestModals& modals, int layout, QStringList* listed = nullptr) {
        modals.On<dlgDBStyle>([layout, listed](dlgDBStyle& d) {
            Flex::FlexGrid& list = *d.grdPage;
            for (int r = list.FixedRows(); r < list.Rows(); ++r) {
                if (listed) *listed << list.TextMatrix(r, list.ColIndex("ID"));
                if (list.RowData(r).toInt() == layout) list.SetRow(r);
            }
            d.ButtonClick("OK");
        });
    }
};

TEST_P(GroupLayoutsTest, TheLayoutIsStoredForTheCurrentGroupTheListedGroupsOrEveryGroup) {
    const struct {
        int scope, current;
        const char* nodes;
        const char* layouts;
    } cases[] = {{0, 1, "2,3", "1=7 2=210101 3=0 4=0 5=0"},
                 {1, 1, "3,4", "1=0 2=210101 3=7 4=7 5=0"},
                 {1, 1, "", "1=7 2=7 3=7 4=7 5=7"},
                 {1, 1, "4,x", "1=0 2=210101 3=0 4=7 5=0"}};
    for (const auto& c : cases) {
        Exec("Update Pub_CusGroup Set GridType=0");
        Exec("Update Pub_CusGroup Set GridType=210101 Where ID=2");
        QString error;
        EXPECT_TRUE(GroupLayouts::Store(*gDbAdo, "Pub_CusGroup", 7, c.scope, c.current, c.nodes, error))
            << error.toStdString();
        EXPECT_EQ(Layouts(), c.layouts) << c.scope << ' ' << c.nodes;
    }
    QString error;
    EXPECT_FALSE(GroupLayouts::Store(*gDbAdo, "Pub_CusGroup; Drop Table Pub_Customer", 7, 0, 1, {}, error));
    EXPECT_GT(Count("Select Count(*) From Pub_Customer"), 0);
}

TEST_P(GroupLayoutsTest, TheGroupTreesCommandsOpenTheFamilyOfTheCustomerForm) {
    auto prompts = StrictPrompts();
    Loaded(2);
    Click("1K");
    // 1903 from the group tree's pop-up: the current group takes the school form.
    QStringList listed;
    {
        TestModals modals;
        Choose(modals, kSchoolForm, &listed);
        Bars::PopupScript menus;
        menus.Choose(1903);
        window->ShowPopupMenu(ListMenus::GroupTree);
    }
    EXPECT_EQ(listed, QStringList({"2101", "210101"}));
    EXPECT_EQ(Layouts(), "1=210101 2=210101 3=0 4=0 5=0");
    // Closed without OK: nothing changes.
    {
        TestModals modals;
        modals.On<dlgDBStyle>([](dlgDBStyle& d) { d.ButtonClick("Close"); });
        window->WinCmdMsg(1903);
    }
    EXPECT_EQ(Layouts(), "1=210101 2=210101 3=0 4=0 5=0");
    // 1904 on 学校: the group and its sub-groups take the customer form.
    Click("2K");
    {
        TestModals modals;
        Choose(modals, kCustomerForm);
        window->WinCmdMsg(1904);
    }
    EXPECT_EQ(Layouts(), "1=210101 2=2101 3=2101 4=2101 5=0");
}

TEST_P(GroupLayoutsTest, TheSchoolGroupsCustomerOpensInTheSchoolForm) {
    auto prompts = StrictPrompts();
    Loaded(2);
    Click("2K");
    EXPECT_EQ(window->mlngGridType, kSchoolForm);
    const int row = Column("Name").indexOf("江南实验学校");
    ASSERT_GE(row, 0);
    window->grdPage->SetRow(window->grdPage->FixedRows() + row);
    TestModals modals;
    modals.On<dlgInputEx>([this](dlgInputEx& d) {
        EXPECT_TRUE(d.windowTitle().contains("学校客户资料")) << d.windowTitle().toStdString();
        ASSERT_NE(d.Field("LinkMan"), nullptr);
        EXPECT_EQ(d.Field("LinkMan")->Text(), "冯老师");
        EXPECT_EQ(d.Field("CorpFax"), nullptr);
        QStringList labels;
        for (const QLabel* label : d.findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains("联系人"));
        EXPECT_TRUE(labels.contains("送书地址"));
        d.resize(760, 420);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Picture(d, "school-customer-form"));
    });
    window->WinCmdMsg(1136);
    // Another group opens the customer form again.
    Click("5K");
    EXPECT_EQ(window->mlngGridType, window->mlngGridTypeDft);
}

OSTREL_ON_EVERY_ENGINE(GroupLayoutsTest);

}  // namespace
