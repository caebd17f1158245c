// The report window's condition fields: a click before any report is set
// up only notes the field, the pickers' choices land in the field that
// opened them (names collected once, an employee's department looked up by
// a name that may hold a quote), goods fill the goods fields, a range
// chooser fills its pair, and the stored query and the year spinners.
#include "ReportFixture.h"

#include "bills/clsMtl.h"
#include "forms/Controls.h"
#include "platform/treeview/ImageCombo.h"
#include "rptwindow/ReportFieldRules.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Lets a test add a report with a layout of its own, so that the window builds exactly the fields
// the test names.
class ReportFieldsTest : public ReportFixture {
protected:
    // A report whose layout holds the named text fields.
    void Report(int id, int grid, const QStringList& keys) {
        ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, GridType, SqlConType, SqlQuery) "
                               "Values (%1, 2, 9, '字段报表', %2, 0, 'Select * From v_cjStock')").arg(id).arg(grid));
        // Raised before use, so the first key gets order number 1 and the fields keep the order of
        // the list. Each key also serves as its field's caption and name.
        int order = 0;
        for (const QString& key : keys)
            ExecSys(QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, IsHidden, OrderNo, "
                                   "SqlNo, SQLFlag) Values (%1, '%2', '%2', '%2', 1000, 8, 0, %3, 0, 1)")
                        .arg(grid).arg(key).arg(++order));
    }
};

// The fields of a form as a map, for the goods rules.
class Texts : public mdlSystem::FieldTexts {
public:
    // The names given here are the form's fields, each empty at first; any other name counts as
    // missing.
    explicit Texts(QStringList names) {
        for (const QString& n : names) values.insert(n, {});
    }
    bool SetFieldText(const QString& field, const QString& text) override {
        // Without this check the hash would create the missing entry, and a field the form lacks
        // would seem to have been filled.
        if (!values.contains(field)) return false;
        values[field] = text;
        return true;
    }
    QHash<QString, QString> values;
};

// The second argument chooses the layout: false puts code, quantity and name into Custom10,
// Custom9 and Custom8, true puts the code into CLCode and the unit into Unit.
TEST(ReportFieldRules, GoodsIntoTheFieldsOfEitherLayout) {
    clsMtl goods;
    goods.Code = QStringLiteral("9787020002207");
    goods.Name = QStringLiteral("红楼梦");
    goods.Unit = QStringLiteral("本");
    Texts custom({"Custom10", "Custom9", "Custom8", "CLName", "Amount"});
    ReportFieldRules::PutGoods(custom, false, goods);
    EXPECT_EQ(custom.values["Custom10"], "9787020002207");
    EXPECT_EQ(custom.values["Custom9"], "1");  // quantity 0 counts as one
    EXPECT_EQ(custom.values["Custom8"], "红楼梦");
    EXPECT_EQ(custom.values["Amount"], "1");
    // The call also changes the goods passed in: their quantity, never set above, is now 1.
    EXPECT_EQ(goods.Amount(), Money::FromInt(1));

    clsMtl other = goods;
    // The copy was taken after the first call and already holds 1, so the quantity is put back to
    // 0 for the second case.
    other.SetAmount(Money::FromInt(0));
    Texts coded({"CLCode", "Unit", "Amount", "Custom9"});
    ReportFieldRules::PutGoods(coded, true, other);
    EXPECT_EQ(coded.values["CLCode"], "9787020002207");
    EXPECT_EQ(coded.values["Unit"], "本");
    // In this layout the field gets the quantity as it was, 0, although the goods themselves come
    // back with 1. The order of writing the field and raising the quantity matters here.
    EXPECT_EQ(coded.values["Amount"], "0");
    // The form has this field, yet the coded layout leaves it alone.
    EXPECT_TRUE(coded.values["Custom9"].isEmpty());
    EXPECT_EQ(other.Amount(), Money::FromInt(1));
}

TEST_P(ReportFieldsTest, AClickBeforeAnyReportOnlyNotesTheField) {
    // Neither Init nor Form_Load is called, so the click meets a window that has no report yet.
    window = std::make_unique<frmReport>();
    ControlItem item;
    item.FieldName = QStringLiteral("CLCode");
    item.ControlType = CtrlKind::CommandButton;
    Ui::PromptScript prompts = StrictPrompts();
    window->mCtrlItems_Click(&item);
    EXPECT_EQ(window->mPickField, "CLCode");
    EXPECT_FALSE(window->mAnlyLoaded);
}

TEST_P(ReportFieldsTest, PickedNamesAreCollectedOnceAndEmployeesBringTheirDepartment) {
    Report(1901, 1901, {"userlistsee", "empman", "DepartMent", "NewDepartMent", "zlcode", "zlname", "Remark"});
    // The doubled quote is SQL's way of writing one, so the stored name is O'Neil.
    Exec(QStringLiteral("Insert Into RS_Employee (ID, Code, Name, NewDepartMent) Values (901, 'E901', 'O''Neil', '门市部')"));
    frmReport& w = Opened(1901, true, QStringLiteral("AnlyList"), QStringLiteral("2"));
    ASSERT_NE(Field("userlistsee"), nullptr);
    // Stands in for the click that would have opened the picker; SetControlText writes into the
    // field named here.
    w.mPickField = QStringLiteral("userlistsee");
    // The three choices arrive one at a time, as from a picker that stays open. The repeated name
    // is dropped and the others are joined with a comma.
    for (const char* name : {"张三", "张三", "李四"}) w.SetControlText({}, QString::fromUtf8(name), 1);
    EXPECT_EQ(Field("userlistsee")->Text(), "张三,李四");

    w.mPickField = QStringLiteral("empman");
    // The department is looked up by this name, so its quote has to be escaped in the query or the
    // lookup fails.
    w.SetControlText({}, QStringLiteral("O'Neil"), 901);
    EXPECT_EQ(Field("empman")->Text(), "O'Neil");
    EXPECT_EQ(Field("DepartMent")->Text(), "门市部");
    EXPECT_EQ(Field("NewDepartMent")->Text(), "门市部");
    // A name the staff table lacks changes the picked field only.
    w.SetControlText({}, QStringLiteral("无此人"), 0);
    EXPECT_EQ(Field("empman")->Text(), "无此人");
    // The department of the employee picked before stays; it is not cleared when the lookup finds
    // nobody.
    EXPECT_EQ(Field("DepartMent")->Text(), "门市部");

    w.mPickField = QStringLiteral("zlname");
    // For this field the code counts too: it goes into zlcode beside the name in zlname.
    w.SetControlText(QStringLiteral("ZL01"), QStringLiteral("租赁一号"), 3);
    EXPECT_EQ(Field("zlcode")->Text(), "ZL01");
    EXPECT_EQ(Field("zlname")->Text(), "租赁一号");
    w.mPickField = QStringLiteral("Remark");
    // An ordinary field takes the name only, and the code X is not shown anywhere in it.
    w.SetControlText(QStringLiteral("X"), QStringLiteral("备注"), 0);
    EXPECT_EQ(Field("Remark")->Text(), "备注");
}

TEST_P(ReportFieldsTest, GoodsFromThePickerFillTheGoodsFields) {
    Report(1902, 1902, {"Custom10", "Custom9", "Custom8"});
    frmReport& w = Opened(1902, true, QStringLiteral("AnlyList"), QStringLiteral("2"));
    clsMtl goods;
    goods.Code = QStringLiteral("9787020002207");
    goods.Name = QStringLiteral("红楼梦");
    // Calls SetMtl by its name, which works only while the method is known to Qt's meta-object
    // system under that exact spelling and argument type; otherwise the call returns false. On the
    // same thread it runs at once, so the fields can be read straight after.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "SetMtl", Q_ARG(clsMtl, goods)));
    EXPECT_EQ(Field("Custom10")->Text(), "9787020002207");
    EXPECT_EQ(Field("Custom9")->Text(), "1");
    EXPECT_EQ(Field("Custom8")->Text(), "红楼梦");
}

TEST_P(ReportFieldsTest, ListsFillOnFirstFocusAndKeepTheirChoice) {
    frmReport& w = Opened(21);
    ControlItem* warehouse = Field("CKName");
    ASSERT_NE(warehouse, nullptr);
    ASSERT_NE(warehouse->cmbBox, nullptr);
    w.mCtrlItems_GotFocus(warehouse);
    EXPECT_TRUE(warehouse->IsLoadList);
    // Index 1 is chosen below, so the list needs at least one warehouse after 所有.
    ASSERT_GT(warehouse->cmbBox->count(), 1);
    EXPECT_EQ(warehouse->cmbBox->itemText(0), "所有");
    // The empty box stays empty: a clerk's typing does not run on behind "所有".
    EXPECT_EQ(warehouse->Text(), "");
    warehouse->cmbBox->setCurrentIndex(1);
    const QString chosen = warehouse->cmbBox->currentText();
    // The second focus must not fill the list again, as that would lose the chosen entry.
    w.mCtrlItems_GotFocus(warehouse);
    EXPECT_EQ(warehouse->cmbBox->currentText(), chosen);
}

TEST_P(ReportFieldsTest, ARangeChooserFillsItsPair) {
    // Adds the date field to layout 1121, which report 21 uses, and does so before the window
    // opens and builds its fields.
    ExecSys(QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, IsHidden, OrderNo, SqlNo, "
                           "SQLFlag) Values (1121, 'BillDate', '单据日期', '单据日期', 1000, 7, 0, 0, 0, 1)"));
    frmReport& w = Opened(21);
    ControlItem* chooser = Field("BillDate");
    ASSERT_NE(chooser, nullptr);
    // The single layout row yields more than one control: the chooser itself and the field holding
    // the start of its range.
    ASSERT_NE(Field("BillDatestart"), nullptr);
    // The chooser gets its entries on focus; before that, findText would find nothing and return
    // -1.
    w.mCtrlItems_GotFocus(chooser);
    chooser->cmbBox->setCurrentIndex(chooser->cmbBox->findText(QStringLiteral("所有")));
    w.mCtrlItems_Click(chooser);
    EXPECT_TRUE(Field("BillDatestart")->Text().startsWith("1900-01-01")) << Field("BillDatestart")->Text().toStdString();
    EXPECT_EQ(w.mPickField, "BillDate");
}

TEST_P(ReportFieldsTest, TheStoredQueryIsSavedAsTypedAndTheYearFollowsItsSpinner) {
    frmReport& w = Opened(21);
    // The doubled quotes are part of the typed text and must come back doubled, so saving has to
    // escape every quote once more.
    const QString typed = QStringLiteral("Select * From v_cjStock Where Customer='O''Neil' And CLName='红楼梦'");
    w.txtSql->setPlainText(typed);
    w.txtSql_Validate();
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select SqlQuery From AnlyList Where ID=21")).toString(), typed);
    w.UpDownYear[5]->setValue(2030);
    EXPECT_EQ(w.txtYear[5]->text(), "2030");
    // One step up gives next year, which shows that the spinner started at the current one.
    w.UpDownYear[6]->stepBy(1);
    EXPECT_EQ(w.txtYear[6]->text(), QString::number(QDate::currentDate().year() + 1));
}

// A clerk limited to the sub-group 中小学 sees it and its parent 学校 in a
// report's group field; an administrator sees every group.
TEST_P(ReportFieldsTest, TheGroupFieldListsTheGroupsTheUserMaySee) {
    ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, GridType, SqlConType) "
                           "Values (1903, 2, 9, '客户报表', 2101, 0)"));
    ExecSys(QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, IsHidden, OrderNo, "
                           "SqlNo, SQLFlag) Values (2101, 'GroupID', '分组', '分组', 1000, 3, 0, 1, 0, 1)"));
    // Looks the field up afresh on every call, because the window is opened a second time in
    // between and its controls are then different ones.
    const auto groups = [this] {
        QStringList names;
        const ImageCombo* tree = Field("GroupID")->cmbTree;
        for (int i = 0; i < tree->Count(); ++i) names << tree->ItemText(i);
        return names;
    };
    Opened(1903, true, QStringLiteral("AnlyList"), QStringLiteral("2"));
    ASSERT_NE(Field("GroupID"), nullptr);
    EXPECT_EQ(groups(), QStringList({"所有", "零售客户", "学校", "中小学", "高等院校", "图书馆"}));
    EXPECT_EQ(Field("GroupID")->cmbTree->SelectedIndex(), 0);  // no group chosen: the report is not narrowed
    window->close();
    // The right is granted after the first window has closed, so the two lists differ by this row
    // alone: six entries before it, three after.
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|3|')").arg(gPermUserID));
    Opened(1903, true, QStringLiteral("AnlyList"), QStringLiteral("2"));
    EXPECT_EQ(groups(), QStringList({"所有", "学校", "中小学"}));
}

// Runs the TEST_P cases on each engine; the goods rules above are a plain test and run once.
OSTREL_ON_EVERY_ENGINE(ReportFieldsTest);

}  // namespace
