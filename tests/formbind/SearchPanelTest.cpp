// Search panels from grid columns: where each column kind's controls go in
// the report layout, a panel built from the system database on both engines
// and typed into until its condition finds its rows, the group tables of the
// grid types, and a picture of the system log's panel on the demo shop.
#include "support/TestWindows.h"
#include "forms/FormHost.h"
#include "core/SysDbFixture.h"
#include "formbind/SearchPanel.h"
#include "formbind/SearchSql.h"
#include "forms/Controls.h"
#include "platform/treeview/ImageCombo.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>

using namespace SysDbTest;

namespace {

// Checks search panels in two stages: PlanSearchPanel's positions as plain data, then real
// controls built by InitDynamicControlSql. Describe turns a planned control into one line of text,
// so a whole layout compares as a string list. The database tests describe columns in GridDisp and
// a layout in DBTblList, build the panel from them, and pass its typed fields to GetSearchSql. The
// resulting condition is run against a Probe table, so both its wording and the rows it finds are
// checked. The columns and the layout row must be in place before the panel is built.
QString Describe(const mdlControl::SearchControl& c) {
    return QStringLiteral("%1 %2 %3,%4 %5 %6").arg(c.Type).arg(c.Code).arg(c.Left).arg(c.Top).arg(c.Width).arg(c.Tag);
}

TEST(SearchPanelPlan, ReportLayoutPlacesEachColumnKind) {
    const std::vector<mdlControl::SearchColumn> columns = {
        {"OrderDate", "日期", 7}, {"Customer", "客户", 8}, {"Amount", "数量", 3}, {"Remark", "备注", 0}};
    QStringList got;
    for (const auto& c : mdlControl::PlanSearchPanel(mdlControl::ReportConditionLayout(), columns)) got << Describe(c);
    // Each entry reads type, code, left,top, width and tag; an empty tag leaves a trailing space.
    // Type -1 is a label. Columns start at 120, 3720 and 7320, a pitch of 3600, with the input 900
    // to the right of its label. Lines are 400 apart, so inputs move from 220 to 620, and a
    // field's first label sits 50 lower, at 270 and 670.
    const QStringList expected = {
        // a date range first on its line: preset, from picker, "至" and to picker
        "-1 OrderDate 120,270 1000 ", "1 OrderDate 1020,220 1200 OrderDate", "2 OrderDatestart 2320,220 1650 OrderDate",
        "-1 OrderDateend 4620,220 1000 ", "2 OrderDateend 4620,220 1650 OrderDate",
        // a picker field in the third column, its button 100 before the edge
        "-1 Customer 7320,270 1000 ", "1 Customer 8220,220 2250 ", "4 Customer 10470,220 350 ",
        // a number range would start in the third column: it opens the next line
        "-1 Amount 120,670 1000 ", "0 Amountstart 1020,620 2250 Amount", "-1 Amountend 3720,620 1000 ",
        "0 Amountend 4620,620 2250 Amount",
        "-1 Remark 7320,670 1000 ", "1 Remark 8220,620 2250 "};
    EXPECT_EQ(got, expected);
}

TEST(SearchPanelPlan, GroupTablesAndPickerNames) {
    // The values probe the edges of each range of grid types: 2000 has no group table and 2001 has
    // one. Upper ends differ, as 2999 has none while 4999 and 6999 still do.
    for (const auto& [type, table] : std::vector<std::pair<int, QString>>{
             {2000, ""}, {2001, "Pub_CusGroup"}, {2999, ""}, {3500, "Mem_Group"}, {4999, "HT_Group"},
             {5000, ""}, {6999, "Equip_Group"}, {7000, ""}, {7001, "RS_EmpGroup"}, {7999, ""}, {110, ""}})
        EXPECT_EQ(mdlControl::GetGroupTable(type), table) << type;
    // The merge flag is global and changes the table for type 7998, so it is put back to 0 for the
    // tests that follow.
    gMergeDeptGroup = 1;
    EXPECT_EQ(mdlControl::GetGroupTable(QVariant(7998)), "Sys_UGroup");
    gMergeDeptGroup = 0;
    EXPECT_EQ(mdlControl::IsPickerField("EmpMan"), 1);
    // Field names match without regard to case.
    EXPECT_EQ(mdlControl::IsPickerField("GROUPID"), 1);
    EXPECT_EQ(mdlControl::IsPickerField("Remark"), 0);
}

class SearchPanel : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(sys->IsOpen() && shop->IsOpen());
        gDbSys = sys.Connect();
        gDbAdo = shop.Connect();
    }
    // Adds one GridDisp row, using the caption for both Caption and Name. The order number sets
    // the column's place in the panel, and an sqlFlag of 0 keeps it out of the search.
    void Column(int gridType, const QString& key, const QString& caption, int dataType, int order, int sqlFlag = 1) {
        ASSERT_TRUE(gDbSys->ExecuteSql(
            QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Name, DataType, OrderNo, SQLFlag) "
                           "Values (%1, '%2', '%3', '%3', %4, %5, %6)")
                .arg(gridType).arg(key, caption).arg(dataType).arg(order).arg(sqlFlag)))
            << gDbSys->LastErrorText().toStdString();
    }
    // Adds the layout for a grid type. A column's pitch is field width, label width and gap, 2001
    // + 1000 + 100 = 3101; a line's is height and gap, 300 + 100 = 400.
    void LayoutRow(int gridType) {
        ASSERT_TRUE(gDbSys->ExecuteSql(
            QStringLiteral("Insert Into DBTblList (ID, GridType, tblName, Caption, RowHeight, ColWidth, lblWidth, "
                           "SpaceColWidth, SpaceRowHeight) Values (%1, %1, 'Probe', '查询', 300, 2001, 1000, "
                           "100, 100)")
                .arg(gridType)))
            << gDbSys->LastErrorText().toStdString();
    }
    ProgramFolder folder;
    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
    TestDb::FreshDb shop{GetParam(), TestDb::DemoShopData()};
    FormHost host;
    ControlItems panel;
};

TEST_P(SearchPanel, AdvancedQueryPanelGivesTheConditionOfWhatIsTyped) {
    Column(2001, "Name", "名称", 8, 1);
    Column(2001, "Amount", "数量", 5, 2);
    Column(2001, "OrderDate", "日期", 7, 3);
    Column(2001, "GroupID", "类别", 3, 4);
    Column(2001, "Hidden", "不查", 8, 5, 0);
    LayoutRow(2001);
    mdlControl::InitDynamicControlSql(&panel, &host.window, host.frame, 2001, mdlControl::AdvancedQuery);
    // A set mForm marks a panel that was built; the empty panels further down keep it null.
    ASSERT_EQ(panel.mForm, &host.window);
    EXPECT_TRUE(panel.txtRemark(0));
    EXPECT_FALSE(panel.GetItem("Hidden"));

    // A number range after one drop-down fills the second and a third column
    // (pitch 3101); the next field begins a new line.
    ControlItem* name = panel.GetItem("Name");
    ASSERT_TRUE(name && name->cmbBox);
    EXPECT_EQ(name->cmbBox->itemText(0), "所有");
    // The list offers 所有 first, yet the field itself starts empty.
    EXPECT_EQ(name->Text(), "");
    // The third column starts at 120 + 2 * 3101 = 6322, and its input 900 further on, at 7222.
    EXPECT_EQ(panel.GetLableItem("Amountend")->mCtrl->geometry(), Twips::ToPixels(120 + 2 * 3101, 220, 1000, 300));
    EXPECT_EQ(panel.GetItem("Amountend")->mCtrl->geometry(), Twips::ToPixels(120 + 2 * 3101 + 900, 220, 2101, 300));
    // The second line lies at 220 + 400, and the first label of a field adds 50, which gives 670.
    EXPECT_EQ(panel.GetLableItem("OrderDate")->mCtrl->geometry(), Twips::ToPixels(120, 670, 1000, 300));
    // The tag carries the real column name, since the code has a start or end suffix that no
    // column has.
    EXPECT_EQ(panel.GetItem("Amountstart")->Tag().toString(), "Amount");
    ControlItem* from = panel.GetItem("OrderDatestart");
    ControlItem* to = panel.GetItem("OrderDateend");
    ASSERT_TRUE(from->dtp && to->dtp);
    EXPECT_EQ(from->dtp->date(), QDate(1900, 1, 1));
    // The upper bound is the start of tomorrow, so entries made at any time today still fall
    // inside the range.
    EXPECT_EQ(to->dtp->date(), QDate::currentDate().addDays(1));
    EXPECT_EQ(panel.GetItem("OrderDate")->Text(), "所有");
    EXPECT_EQ(panel.GetItem("OrderDate")->Tag().toString(), "OrderDate");
    ControlItem* group = panel.GetItem("GroupID");
    ASSERT_TRUE(group->cmbTree);
    EXPECT_TRUE(group->IsLoadList);
    EXPECT_EQ(group->cmbTree->Tag, "Pub_CusGroup");
    EXPECT_EQ(group->cmbTree->count(), 5);

    // Only row 1 meets every condition set below. Row 2 fails on its amount of 25, row 3 on its
    // group, and row 4 on its name.
    ASSERT_TRUE(gDbAdo->ExecuteScript(
        "Create Table Probe (ID Long, Name Text(50), Amount Double, OrderDate DateTime, GroupID Long);\n"
        "Insert Into Probe Values (1, 'O''Neil', 15, #2024-03-01#, 3);\n"
        "Insert Into Probe Values (2, 'O''Neil', 25, #2024-03-02#, 4);\n"
        "Insert Into Probe Values (3, 'O''Neil', 15, #2024-03-03#, 1);\n"
        "Insert Into Probe Values (4, 'Other', 15, #2024-03-01#, 3)"))
        << gDbAdo->LastErrorText().toStdString();
    const RecordsetPtr rs = gDbAdo->OpenRecordset("Select * From Probe");
    ASSERT_TRUE(rs);
    // The fresh panel: only its date range, from 1900 to tomorrow.
    const QString fresh = mdlControl::GetSearchSql(panel, rs.get(), 0);
    EXPECT_TRUE(fresh.startsWith(" and OrderDate>=#1900-01-01# and OrderDate<=#" +
                                 QDate::currentDate().addDays(1).toString("yyyy-MM-dd") + "#"))
        << fresh.toStdString();
    // The apostrophe must come out doubled in the condition, or the SQL text would end in the
    // middle of the name.
    name->SetText("O'Neil");
    panel.GetItem("Amountstart")->SetText("10");
    panel.GetItem("Amountend")->SetText("20");
    from->SetText("2024-03-01");
    to->SetText("2024-03-31");
    // Choosing a parent group must also cover the groups below it, hence an In list in place of a
    // single number.
    group->cmbTree->SetSelectedIndex(1);  // 学校, with 中小学 and 高等院校 below
    const QString condition = mdlControl::GetSearchSql(panel, rs.get(), 0);
    EXPECT_TRUE(condition.startsWith(" and Name='O''Neil' and Amount>=10 and Amount<=20 and OrderDate>=#2024-03-01#"
                                     " and OrderDate<=#2024-03-31# and GroupID In ("))
        << condition.toStdString();
    const RecordsetPtr found = gDbAdo->OpenRecordset("Select ID From Probe Where 1=1" + condition);
    ASSERT_TRUE(found) << gDbAdo->LastErrorText().toStdString();
    ASSERT_FALSE(found->IsEOF());
    EXPECT_EQ(found->Value("ID").toInt(), 1);
    found->MoveNext();
    EXPECT_TRUE(found->IsEOF());
}

TEST_P(SearchPanel, NoSearchableColumnsOrNoLayoutRowGiveAnEmptyPanel) {
    Column(2002, "Name", "名称", 8, 1, 0);
    Column(2003, "Name", "名称", 8, 1);
    // Type 2002 has a column but none that is searchable, 2003 has a searchable column but no
    // layout row, and 9999 has neither.
    for (const auto& [type, mode] : std::vector<std::pair<int, int>>{{2002, 2}, {2003, 0}, {9999, 2}}) {
        ControlItems empty;
        mdlControl::InitDynamicControlSql(&empty, &host.window, host.frame, type, mode);
        EXPECT_EQ(empty.mForm, nullptr) << type;
        EXPECT_EQ(empty.Count(), 0) << type;
    }
}

TEST_P(SearchPanel, LowerCaseGroupIdIsAListAndTheTreeStepLeavesTheFields) {
    Column(2004, "groupid", "类别", 8, 1);
    Column(2004, "Name", "名称", 8, 2);
    mdlControl::InitDynamicControlSql(&panel, &host.window, host.frame, 2004, mdlControl::ReportConditions);
    // The item is found under a different case than the stored key, while the button below keeps
    // the key's own spelling in its name.
    ControlItem* group = panel.GetItem("GroupID");
    // In this panel the group is a plain drop-down with a button, not the tree drop-down that the
    // advanced query gives type 2001.
    ASSERT_TRUE(group && group->cmbBox);
    EXPECT_FALSE(group->IsLoadList);
    EXPECT_FALSE(panel.txtRemark(0));
    EXPECT_TRUE(host.window.findChild<QWidget*>("cmdFrameParentgroupid"));  // its "..." button
    EXPECT_TRUE(panel.GetItem("Name"));
}

TEST_P(SearchPanel, SystemLogConditionsOnTheDemoShop) {
    QWidget window;
    window.setObjectName("frmReport");
    window.resize(760, 110);
    auto* frame = new QFrame(&window);
    frame->setObjectName("frameSQLCon");
    frame->setGeometry(0, 0, 760, 110);
    // Type 110 uses the columns and layout that the system database already holds, so nothing is
    // inserted first.
    mdlControl::InitDynamicControlSql(&panel, &window, frame, 110, mdlControl::ReportConditions);
    ASSERT_TRUE(panel.GetItem("OccurTimestart"));
    ASSERT_TRUE(panel.GetItem("LoginUserName"));
    panel.GetItem("Operation")->SetText("登录");
    window.show();
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(folder.Bin() + "/Log/search-panel.png"));
    // A picture can be saved and still be blank; the pixel count shows that controls were really
    // drawn.
    EXPECT_GT(DrawnPixels(shot), 3000);
    // Setting the variable to a file path keeps a copy of the picture there.
    if (qEnvironmentVariableIsSet("OSTREL_KEEP_SHOT")) shot.save(qEnvironmentVariable("OSTREL_KEEP_SHOT"));
}

OSTREL_ON_EVERY_ENGINE(SearchPanel);

}  // namespace
