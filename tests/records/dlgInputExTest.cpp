// The record entry dialog on the shipped layouts and the demo shop: set-up
// and modes, the layout, loading and storing with the system columns,
// saving with its checks in order, the close question and field rights.
#include "RecordsFixture.h"

#include "core/mdlParmSet.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/ui/Modal.h"
#include "records/EditionActions.h"
#include "records/RecordOpen.h"
#include "records/dlgInputEx.h"
#include "formbind/FieldActions.h"
#include "forms/FieldNames.h"
#include "users/PasswordHash.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// ID of the customer layout in DBTblList. Tests pass it to Init as the grid type, and those that
// change the layout by SQL spell the same 2101 out.
constexpr int kCustomers = 2101;
constexpr int kProbe = 9901;  // a layout of the test's own table with every system column

// Fixture for tests on the shop data and on a table of their own. MakeProbe has to run before a
// dialog opens on kProbe, because it creates both the data table and the layout rows the dialog
// reads.
class dlgInputExTest : public EntryDialogTest {
protected:
    // The after-save registry lies outside the fixture and a registered handler captures the test
    // object. An empty handler takes its place here, so no later save of a Probe record calls into
    // a destroyed test.
    void TearDown() override {
        mdlControl::RegisterAfterSave("Probe", {});
        EntryDialogTest::TearDown();
    }

    // The field must belong to the loaded layout: the result of Field is dereferenced unchecked.
    // An absent field would crash the test rather than fail an expectation.
    static QString Text(dlgInputEx& w, const QString& field) { return w.Field(field)->Text(); }

    // The probe table and its layout: code, name, group, password fields and numbers.
    void MakeProbe(const QString& extraFields = {}) {
        // The data table goes into the shop database, while its layout goes into gDbSys below. The
        // columns beyond the seven basic layout fields are there so a test can see what the save
        // fills in by itself.
        Exec("Create Table Probe (ID Long, Code Text(50), Name Text(50), GroupID Long Default 0, ObjID Long Default 0, "
             "BillCode Text(50), BillDate DateTime, OtherDate DateTime, AuthStatus Text(50), BillMan Text(50), "
             "Pwd Text(200), SName Text(50), ParentID Long Default 0, RelID Long Default 0, Amount Double, Price Double, "
             "Total Double)");
        // PreCode 'T' and Format '000' give the first record of the empty table the code T001 and
        // the next T002. The row's ID is kProbe, and the fields point back to it through ObjID.
        ASSERT_TRUE(gDbSys->ExecuteSql(
            "Insert Into DBTblList (ID, GridType, tblName, Caption, TableGroup, NeedAuth, AutoCode, PreCode, Format, "
            "ColWidth, lblWidth, RowHeight, SpaceColWidth, SpaceRowHeight) Values (9901, 9901, 'Probe', '样表', "
            "'Pub_CusGroup', 0, -1, 'T', '000', 2400, 1300, 300, 200, 120)"));
        // PwdEx has no column in Probe: it exists as a dialog field alone, for typing the password
        // a second time.
        QStringList fields{"Code", "Name", "Pwd", "PwdEx", "Amount", "Price", "Total"};
        fields += extraFields.split(',', Qt::SkipEmptyParts);
        // Rows count from 1, so the seven basic fields fill rows 1 to 7 and extra fields start at
        // row 8. The first two, Code and Name, are required.
        for (int i = 0; i < fields.size(); ++i) AddProbeField(i + 1, fields[i], i < 2);
    }
    // A text field of the probe layout on its own layout row.
    static void AddProbeField(int row, const QString& code, bool required = false) {
        // One name serves as title, code and column, which is why messages in these tests begin
        // with a column name such as Price. The field's ID is 9000 plus its row, so a row has to
        // be deleted before it is added again.
        ASSERT_TRUE(gDbSys->ExecuteSql(
            QString("Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, "
                    "Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (%1, 9901, 9901, %2, "
                    "2, 1, 1, '%3', '%3', '%3', 0, 0, 0, 0, %4, 0, 0)")
                .arg(9000 + row)
                .arg(row)
                .arg(code)
                .arg(required ? 1 : 0)));
    }
    // The condition is pasted into the SQL as it stands, so callers quote their own text values.
    // Without one, 1=1 counts the whole table.
    int Count(const QString& table, const QString& where = "1=1") {
        return Value("Select Count(*) From " + table + " Where " + where).toInt();
    }
};

// Checks what Init alone derives, before Form_Load: the result code, owner, approval flag, related
// record and presets by grid type.
TEST_P(dlgInputExTest, SetUpTakesTheModeTheRecordAndTheGridTypePresets) {
    dlgInputEx unset;
    // Without a recordset, Init still has to leave usable state. The third argument, 3, becomes
    // both owner and parent, and mRet starts at 2, the value a dialog keeps when nothing is saved.
    unset.Init(2, kCustomers, 3, nullptr, nullptr, {}, nullptr, "Pub_CusGroup", 5);
    EXPECT_EQ(unset.mRet, 2);
    EXPECT_FALSE(unset.mAdoRs);
    EXPECT_EQ(unset.mlngObjID, 3);
    EXPECT_EQ(unset.mlngParentID, 3);

    // RelID is a text column here, unlike in MakeProbe, so that a value with trailing letters can
    // be stored: '12abc' must come out as 12 and an empty text as 0.
    Exec("Create Table Probe (ID Long, AuthStatus Text(50), RelID Text(20))");
    Exec("Insert Into Probe (ID, AuthStatus, RelID) Values (1, '未提交/未通过', '12abc')");
    Exec("Insert Into Probe (ID, AuthStatus, RelID) Values (2, '等待办理', '')");
    struct Case {
        // The approval flag needs both mode 5 and a status past '未提交/未通过': record 2 gives 1 in
        // mode 5 but 0 in mode 3. RelID is taken over for grid type 6003 in mode 3, and not in
        // mode 2 or for 2001.
        int mode, gridType, id;
        int authFlag, relId;
    } cases[] = {{5, 2001, 1, 0, 0}, {5, 2001, 2, 1, 0}, {3, 2001, 2, 0, 0}, {3, 6003, 1, 0, 12}, {2, 6003, 1, 0, 0}};
    for (const Case& c : cases) {
        dlgInputEx w;
        w.Init(c.mode, c.gridType, 0, nullptr, ado->OpenRecordset("Select * From Probe Where ID=" + QString::number(c.id)),
               {}, nullptr, {}, 0);
        EXPECT_EQ(w.mlngAuthFlag, c.authFlag) << c.mode << " " << c.id;
        EXPECT_EQ(w.mlngRelID, c.relId) << c.gridType;
    }
    dlgInputEx tree;
    // The same mode and record gave flag 1 through Init. Opened through InitEx the flag stays 0
    // and the dialog is marked as coming from the tree.
    tree.InitEx(5, kCustomers, 0, nullptr, ado->OpenRecordset("Select * From Probe Where ID=2"), 0);
    EXPECT_EQ(tree.mlngAuthFlag, 0);
    EXPECT_TRUE(tree.mbFromTree);
    dlgInputEx check;
    // Grid type 6022 brings its own sub view and turns the navigation off, even with no recordset
    // at all.
    check.Init(2, 6022, 0, nullptr, nullptr, {}, nullptr, {}, 0);
    EXPECT_EQ(check.Layout().TableSubView, "v_Equip_JYJLD");
    EXPECT_EQ(check.mlngShowNav, 0);
}

// SetPID always keeps the number in the dialog, but touches the recordset just when there is a
// current row to write to.
TEST_P(dlgInputExTest, SetPIDWritesTheRecordOnlyWhenItHasARow) {
    dlgInputEx empty;
    // No customer has ID -1, so this gives an open recordset with columns and no rows, the usual
    // start for an add in these tests.
    empty.Init(2, kCustomers, 0, nullptr, ado->OpenRecordset("Select * From Pub_Customer Where ID=-1"), {}, nullptr, {}, 0);
    empty.SetPID(7);
    EXPECT_EQ(empty.mlngPID, 7);
    dlgInputEx one;
    one.Init(3, kCustomers, 0, nullptr, ado->OpenRecordset("Select * From Pub_Customer Where ID=1"), {}, nullptr, {}, 0);
    one.SetPID(7);
    // Read from the dialog's recordset, not from the database: SetPID changes the loaded row and
    // the test does not save it.
    EXPECT_EQ(one.mAdoRs->Value("ParentID").toInt(), 7);
}

// Follows one record through add, edit and a refused edit, so each part relies on what the part
// before stored.
TEST_P(dlgInputExTest, ADemoCustomerIsAddedWithItsCodeThenReopenedAndEdited) {
    auto prompts = StrictPrompts();
    // Counts are compared with this start value, so the test doesn't depend on how many customers
    // the demo shop holds.
    const int before = Count("Pub_Customer");
    {
        auto w = Open(2, kCustomers, "Pub_Customer", -1, 2);
        EXPECT_EQ(w->windowTitle(), "客户资料_增加");
        // The code is assigned when the dialog opens, not at the save, which is why another
        // workstation can take it in between.
        EXPECT_EQ(Text(*w, "Code"), "C031");
        Set(*w, "Name", "翠苑中学");
        Set(*w, "LinkMan", "钱老师");
        EXPECT_TRUE(Screenshot(*w, "customer-entry"));
        EXPECT_TRUE(w->SaveData(true));
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->mRet, 1);
    }
    EXPECT_EQ(Count("Pub_Customer"), before + 1);
    const int id = Value("Select ID From Pub_Customer Where Code='C031'").toInt();
    EXPECT_EQ(Value("Select Name From Pub_Customer Where ID=" + QString::number(id)).toString(), "翠苑中学");
    EXPECT_EQ(Value("Select GroupID From Pub_Customer Where ID=" + QString::number(id)).toInt(), 2);
    EXPECT_EQ(Value("Select BillMan From Pub_Customer Where ID=" + QString::number(id)).toString(), "张三");

    Flex::FlexGrid grid;
    Fill(grid, {"ID", "Code", "Name"}, {{QString::number(id), "C031", "翠苑中学"}});
    // The save writes the edited values back into the opener's current grid row, so the row has to
    // be selected before the dialog opens.
    grid.SetRow(1);
    auto w = Open(3, kCustomers, "Pub_Customer", id, 0, &grid);
    EXPECT_EQ(w->windowTitle(), "客户资料_修改");
    EXPECT_EQ(Text(*w, "LinkMan"), "钱老师");
    EXPECT_EQ(w->Field("GroupID")->cmbBox->currentText(), "学校");
    Set(*w, "Name", "翠苑中学（初中部）");
    EXPECT_TRUE(w->SaveData(true));
    EXPECT_EQ(Count("Pub_Customer"), before + 1);
    EXPECT_EQ(Value("Select Name From Pub_Customer Where ID=" + QString::number(id)).toString(), "翠苑中学（初中部）");
    // Name is the third heading given to Fill yet sits in column 3, as column 0 comes before the
    // data columns.
    EXPECT_EQ(grid.TextMatrix(1, 3), "翠苑中学（初中部）");

    // Opened with the open right alone, the record is looked at: its save asks the edit right.
    Deny(1242, 3);
    auto look = Open(3, kCustomers, "Pub_Customer", id, 0, &grid, 1242);
    Set(*look, "Name", "翠苑中学（改）");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(look->SaveData(true));
    // Nothing left in the script proves the refusal was shown, and the query below proves the
    // stored name stayed.
    EXPECT_EQ(prompts.Pending(), 0u);
    EXPECT_EQ(Value("Select Name From Pub_Customer Where ID=" + QString::number(id)).toString(), "翠苑中学（初中部）");
}

// Runs the shipped layouts of five tables through the same two checks: the next code in that
// table's own format, and a refused save while the name is empty.
TEST_P(dlgInputExTest, EveryShippedPartyLayoutNumbersAndRequires) {
    struct Case {
        int layout;
        QString table, code;
    } cases[] = {{1101, "Pub_Vender", "V011"}, {1201, "JXC_CK", "04"}, {2101, "Pub_Customer", "C031"},
                 {3101, "Member", "M0051"}, {7101, "RS_Employee", "E009"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        auto w = Open(2, c.layout, c.table, -1, 1);
        EXPECT_EQ(Text(*w, "Code"), c.code);
        EXPECT_FALSE(w->SaveData(false));  // the name is required
        // One message for the refused save. The script holds a single answer, so the save below
        // has to go through without a question.
        ASSERT_EQ(prompts.Asked().size(), 1u);
        Set(*w, "Name", "新记录");
        EXPECT_TRUE(w->SaveData(false));
        EXPECT_EQ(Count(c.table, "Code='" + c.code + "' And Name='新记录'"), 1);
    }
}

// With chkAddType set, SaveData(true) stores the record and starts the next one in the same window
// instead of closing it.
TEST_P(dlgInputExTest, ContinuousAddStoresThreeRecordsWithSuccessiveCodes) {
    auto prompts = StrictPrompts();
    auto w = Open(2, kCustomers, "Pub_Customer", -1, 1);
    w->chkAddType->setChecked(true);
    for (const char* name : {"甲", "乙", "丙"}) {
        Set(*w, "Name", name);
        EXPECT_TRUE(w->SaveData(true));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->mRet, 1);
    }
    EXPECT_EQ(Value("Select Name From Pub_Customer Where Code='C031'").toString(), "甲");
    EXPECT_EQ(Value("Select Name From Pub_Customer Where Code='C032'").toString(), "乙");
    EXPECT_EQ(Value("Select Name From Pub_Customer Where Code='C033'").toString(), "丙");
    // The dialog already shows the code after the three stored ones, ready for a fourth record
    // that is never saved.
    EXPECT_EQ(Text(*w, "Code"), "C034");

    // In edit mode the option has no effect: the dialog closes after the save.
    auto edit = Open(3, kCustomers, "Pub_Customer", 1);
    edit->chkAddType->setChecked(true);
    EXPECT_TRUE(edit->SaveData(true));
    EXPECT_FALSE(edit->isVisible());
}

// After its first save an add dialog must treat the record as existing. Otherwise printing and
// then pressing OK would store the customer twice.
TEST_P(dlgInputExTest, ASecondOkStoresOnlyWhatWasEditedSince) {
    auto prompts = StrictPrompts();
    const int before = Count("Pub_Customer");
    auto w = Open(2, kCustomers, "Pub_Customer", -1, 1);
    Set(*w, "Name", "一次");
    EXPECT_TRUE(w->SaveData(false));  // as the print buttons save
    EXPECT_TRUE(w->isVisible());
    // Nothing was edited since the last save, so this one succeeds without adding a row.
    EXPECT_TRUE(w->SaveData(false));
    EXPECT_EQ(Count("Pub_Customer"), before + 1);
    Set(*w, "LinkMan", "打印后改");
    EXPECT_TRUE(w->SaveData(true));
    EXPECT_EQ(Count("Pub_Customer"), before + 1);
    // The later edit reached the row stored first, still under C031, rather than a second one.
    EXPECT_EQ(Value("Select LinkMan From Pub_Customer Where Code='C031'").toString(), "打印后改");
}

TEST_P(dlgInputExTest, AnotherSavesCodeIsReplacedButATypedOneIsAskedAbout) {
    // The dialog takes C031 on opening. The insert below then uses up that code before this dialog
    // saves.
    auto w = Open(2, kCustomers, "Pub_Customer", -1, 1);
    Set(*w, "Name", "后存");
    Exec("Insert Into Pub_Customer (ID, Code, Name) Values (50, 'C031', '先存')");  // another workstation
    {
        auto prompts = StrictPrompts();
        // A code the dialog assigned itself may be exchanged without asking: the record moves on
        // to C032, and the strict prompts would report any question.
        EXPECT_TRUE(w->SaveData(false));
    }
    EXPECT_EQ(Value("Select Name From Pub_Customer Where Code='C032'").toString(), "后存");

    auto typed = Open(2, kCustomers, "Pub_Customer", -1, 1);
    Set(*typed, "Code", "C001");
    Set(*typed, "Name", "重号");
    Ui::PromptScript prompts;
    // The same save is tried twice. No leaves the table untouched and the dialog ready for another
    // try, Yes stores a second record with code C001.
    prompts.ThenButton(Ui::Answer::No).ThenButton(Ui::Answer::Yes);
    EXPECT_FALSE(typed->SaveData(false));
    EXPECT_EQ(Count("Pub_Customer", "Name='重号'"), 0);
    EXPECT_TRUE(typed->SaveData(false));
    EXPECT_EQ(prompts.AskedTexts(), QStringList(2, "编码[C001]已存在，是否继续增加？"));
    EXPECT_EQ(Count("Pub_Customer", "Code='C001'"), 2);
}

TEST_P(dlgInputExTest, SaveRefusesInItsOrderAndStoresNothing) {
    MakeProbe();
    // Opens a dialog that would pass the checks: name given and both passwords alike. Each case
    // then spoils one thing, so its message can come from that check alone.
    const auto probe = [this] {
        // The last argument is the permission ID the save asks about, which is the one denied in
        // the "no add right" case.
        auto w = Open(2, kProbe, "Probe", -1, 0, nullptr, 2001);
        Set(*w, "Name", "样");
        Set(*w, "Pwd", "a");
        Set(*w, "PwdEx", "a");
        return w;
    };
    struct Case {
        const char* what;
        std::function<void(dlgInputEx&)> spoil;
        QString message;
    } cases[] = {
        {"audited", [](dlgInputEx& w) { w.lblFlag->show(); w.mlngCheckFlag = 1; }, "单据记录已审核，不能再修改！"},
        {"no add right", [this](dlgInputEx&) { Deny(2001, 2); }, mdlSystem::OperDeniedMessage()},
        {"required", [](dlgInputEx& w) { w.Field("Name")->SetText(""); }, "Name"},
        {"passwords", [](dlgInputEx& w) { w.Field("PwdEx")->SetText("b"); }, "两次密码输入不一致！"},
        {"number", [](dlgInputEx& w) { w.Field("Price")->SetText("12元"); }, "Price必须是数字！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = probe();
        c.spoil(*w);
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(w->SaveData(true));
        ASSERT_EQ(prompts.Asked().size(), 1u);
        // Compared by its beginning, because for the required field just the title Name is given
        // here and not the whole message.
        EXPECT_TRUE(prompts.Asked()[0].text.startsWith(c.message)) << prompts.Asked()[0].text.toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->mRet, 2);
        // The rights are global. Without this reset, the denied add right would also refuse the
        // cases after it, before they reach their own check.
        gPermDict = PermDictionary{};
    }
    EXPECT_EQ(Count("Probe"), 0);

    auto lookUp = std::make_unique<dlgInputEx>();
    // Owner -3 opens the dialog for looking up. OK is hidden, and SaveData reports success without
    // storing, so mRet stays 2 and the table stays empty.
    lookUp->Init(2, kProbe, -3, nullptr, ado->OpenRecordset("Select * From Probe Where ID=-1"), {}, nullptr, {}, 0);
    {
        auto prompts = StrictPrompts();
        ASSERT_TRUE(lookUp->Form_Load());
        EXPECT_EQ(lookUp->windowTitle(), "样表_增加");
        EXPECT_FALSE(lookUp->cmdOK->isVisible());
        EXPECT_TRUE(lookUp->SaveData(true));
    }
    EXPECT_EQ(lookUp->mRet, 2);
    EXPECT_EQ(Count("Probe"), 0);
}

TEST_P(dlgInputExTest, AFlowChoiceIsNeverStored) {
    // Gives the customer layout the ID 5101, which the dialog treats as a flow choice. The field
    // rows have to move along in the next statement, or the dialog would find no fields under the
    // new ID.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblList Set ID=5101 Where ID=2101"));
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblField Set ObjID=5101 Where ObjID=2101"));
    auto w = Open(2, 5101, "Pub_Customer", -1, 1);
    Set(*w, "Name", "流程");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w->SaveData(true));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"注意：流程选择不能保存！"});
    EXPECT_EQ(Count("Pub_Customer", "Name='流程'"), 0);
}

// Looks at columns that the layout does not show but the save fills in: user, status, owner, bill
// code, date and short name.
TEST_P(dlgInputExTest, SystemColumnsAreFilledAroundTheFields) {
    MakeProbe();
    auto prompts = StrictPrompts();
    auto w = Open(2, kProbe, "Probe", -1, 4);
    EXPECT_EQ(Text(*w, "Code"), "T001");
    Set(*w, "Name", "边城");
    // Set after the dialog is open and before the save, which carries it into the RelID column.
    w->SetRelID(9);
    ASSERT_TRUE(w->SaveData(false));
    const RecordsetPtr row = ado->OpenRecordset("Select * From Probe");
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->Value("BillMan").toString(), "张三");
    EXPECT_EQ(row->Value("AuthStatus").toString(), "未提交/未通过");
    EXPECT_EQ(row->Value("GroupID").toInt(), 4);  // the layout has no group field: the opener's group
    EXPECT_EQ(row->Value("ObjID").toInt(), 4);
    EXPECT_EQ(row->Value("RelID").toInt(), 9);
    // The initials of the name in pinyin, Bian Cheng, worked out by the save as the layout has no
    // SName field.
    EXPECT_EQ(row->Value("SName").toString(), "BC");
    EXPECT_FALSE(row->Value("BillCode").toString().isEmpty());
    EXPECT_TRUE(row->Value("BillDate").toDateTime().isValid());
    // A date column is not filled merely for being one: BillDate gets a value and OtherDate stays
    // null.
    EXPECT_TRUE(row->Value("OtherDate").isNull());
    // The dialog takes over the ID of the row it stored, so a further save can find the record
    // again.
    EXPECT_EQ(row->Value("ID").toInt(), w->mlngID);
}

TEST_P(dlgInputExTest, PasswordsAreStoredAsHashesAndNeverShown) {
    MakeProbe();
    auto prompts = StrictPrompts();
    {
        auto w = Open(2, kProbe, "Probe", -1);
        Set(*w, "Name", "甲");
        Set(*w, "Pwd", "s3cret");
        Set(*w, "PwdEx", "s3cret");
        ASSERT_TRUE(w->SaveData(true));
    }
    const QString stored = Value("Select Pwd From Probe").toString();
    // The stored text is a hash, so it is checked through Verify instead of being compared with
    // the password.
    EXPECT_TRUE(PasswordHash::Verify("s3cret", stored));
    const int id = Value("Select ID From Probe").toInt();
    {
        auto w = Open(3, kProbe, "Probe", id);
        // Both password fields load empty, so an empty field has to mean "unchanged" at the save
        // below.
        EXPECT_EQ(Text(*w, "Pwd"), "");
        EXPECT_EQ(Text(*w, "PwdEx"), "");
        Set(*w, "Name", "乙");
        ASSERT_TRUE(w->SaveData(true));  // an empty password keeps the stored one
    }
    // Compares the whole stored text, so an overwritten or emptied password would show up here.
    EXPECT_EQ(Value("Select Pwd From Probe").toString(), stored);
}

TEST_P(dlgInputExTest, EditingARecordAnotherUserDeletedStoresNothingAndSaysWhy) {
    auto w = Open(3, kCustomers, "Pub_Customer", 3);
    // Deleted after the dialog has loaded the record, so the save itself has to notice that the
    // row is gone. It must not insert it anew.
    Exec("Delete From Pub_Customer Where ID=3");
    Set(*w, "Name", "已删");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w->SaveData(true));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"保存失败：记录已被删除"});
    EXPECT_TRUE(w->isVisible());
    // What the user typed stays in the open dialog after the refusal.
    EXPECT_EQ(Text(*w, "Name"), "已删");
    EXPECT_EQ(Count("Pub_Customer", "ID=3"), 0);
}

TEST_P(dlgInputExTest, AFailingPartOfTheSaveUndoesTheRecord) {
    auto w = Open(2, kCustomers, "Pub_Customer", -1, 1);
    Set(*w, "Name", "半存");
    // The step runs after the record's values are written and before they are final. Its text ends
    // up behind "保存失败：", and returning false takes the record back.
    w->SetSaveStep([](Recordset& saved, QString* error) {
        EXPECT_EQ(saved.Value("Name").toString(), "半存");
        *error = "明细未能更新";
        return false;
    });
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w->SaveData(true));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"保存失败：明细未能更新"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Count("Pub_Customer", "Name='半存'"), 0);

    // The edition's after-save work of the table runs in the same transaction.
    MakeProbe();
    // Registered in lower case for the table Probe: the lookup has to ignore case, or the handler
    // would not run and the save would succeed.
    mdlControl::RegisterAfterSave("probe", [this](ControlItems&, int, int recordId, Flex::FlexGrid*, QString* error) {
        *error = "合计未能更新";
        // The update is really carried out before "&& false" turns the result into a failure, so
        // the rollback has to cover the handler's own work as well as the record.
        return gDbAdo->ExecuteSql("Update Probe Set Total=1 Where ID=" + QString::number(recordId)) && false;
    });
    auto p = Open(2, kProbe, "Probe", -1);
    Set(*p, "Name", "样");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(p->SaveData(true));
    EXPECT_EQ(Count("Probe"), 0);
}

TEST_P(dlgInputExTest, AddLikeCopiesTheRecordWithNewCodesAndClearedApproval) {
    // Adds the two approval fields to the layout, because the test reads their cleared values from
    // the dialog. AuthStepNo has no column in Probe.
    MakeProbe("AuthStatus,AuthStepNo");
    Exec("Insert Into Probe (ID, Code, Name, Amount, AuthStatus) Values (1, 'T001', '原件', 3, '办理审结')");
    auto prompts = StrictPrompts();
    // Mode 8 loads record 1 but adds a new one: the title says add, the code moves from T001 to
    // T002, the name is copied and the approval starts over.
    auto w = Open(8, kProbe, "Probe", 1);
    EXPECT_EQ(w->windowTitle(), "样表_增加");
    EXPECT_EQ(Text(*w, "Code"), "T002");
    EXPECT_EQ(Text(*w, "Name"), "原件");
    EXPECT_EQ(Text(*w, "AuthStatus"), "");
    EXPECT_EQ(Text(*w, "AuthStepNo"), "0");
    // The copy is a new record: the original's name is a duplicate of it.
    prompts.ThenButton(Ui::Answer::Yes);
    ASSERT_TRUE(w->SaveData(true));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"Name[原件]资料已经存在，是否继续录入？"});
    EXPECT_EQ(Count("Probe"), 2);
    // The amount of 3 came over from the original into the stored copy.
    EXPECT_EQ(Value("Select Amount From Probe Where Code='T002'").toDouble(), 3.0);
}

TEST_P(dlgInputExTest, StrictAndMaskedFieldsFollowTheRightsAndTheMode) {
    // The parameter name ends with the layout ID and the value lists field names, each closed by a
    // bar. Both parameters take effect together with the rights denied below.
    mdlSystem::SetParmValue("fieldstrict2101", "Code|Name|");
    mdlSystem::SetParmValue("fieldcrypt2101", "Phone|GroupID|");
    Deny(2001, 10);
    Deny(2001, 11);
    struct Case {
        int mode;
        bool codeEnabled;
    } cases[] = {{2, true}, {8, true}, {3, false}, {5, false}};
    for (const Case& c : cases) {
        auto w = std::make_unique<dlgInputEx>();
        w->Init(c.mode, kCustomers, 0, nullptr, ado->OpenRecordset("Select * From Pub_Customer Where ID=1"), {}, nullptr,
                {}, 2001);
        ASSERT_TRUE(w->Form_Load());
        EXPECT_EQ(w->Field("Code")->Enabled(), c.codeEnabled) << c.mode;
        EXPECT_EQ(w->Field("Name")->Enabled(), c.codeEnabled) << c.mode;
        EXPECT_EQ(w->Field("Phone")->txtBox->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(w->Field("Phone")->Enabled());
        // GroupID is in the same list as Phone but is hidden altogether, whereas Phone stays
        // visible with its text masked and locked.
        EXPECT_FALSE(w->Field("GroupID")->Visible());
        // A field in neither list stays open, so the denied rights don't lock the whole dialog.
        EXPECT_TRUE(w->Field("LinkMan")->Enabled());
    }
}

TEST_P(dlgInputExTest, TheCloseQuestionSavesDiscardsOrStays) {
    struct Case {
        Ui::Answer answer;
        bool closed;
        int stored;
    } cases[] = {{Ui::Answer::Yes, true, 1}, {Ui::Answer::No, true, 0}, {Ui::Answer::Cancel, false, 0}};
    // The records share one name and stay in the shop between cases, so the expected count is a
    // running total: 1 after Yes, and still 1 after No and Cancel.
    int added = 0;
    for (const Case& c : cases) {
        auto w = Open(2, kCustomers, "Pub_Customer", -1, 1);
        Set(*w, "Name", "关闭");
        Ui::PromptScript prompts;
        prompts.ThenButton(c.answer);
        w->close();
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"单据已经改变，是否保存当前单据?"});
        EXPECT_EQ(!w->isVisible(), c.closed) << int(c.answer);
        added += c.stored;
        EXPECT_EQ(Count("Pub_Customer", "Name='关闭'"), added);
        // After Cancel the dialog is still open with its edits. Clearing the changed flag keeps it
        // from asking again when it goes out of scope.
        if (!c.closed) w->mbChanged = false;
    }
    // Cancel discards without a question; an unchanged record closes unasked.
    auto prompts = StrictPrompts();
    auto w = Open(2, kCustomers, "Pub_Customer", -1, 1);
    Set(*w, "Name", "取消");
    w->cmdCancel->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->mRet, 2);
    auto plain = Open(3, kCustomers, "Pub_Customer", 1);
    plain->close();
    EXPECT_FALSE(plain->isVisible());
}

TEST_P(dlgInputExTest, AnAddWithoutAFlowToStartClosesAtOnce) {
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblList Set NeedAuth=1 Where ID=2101"));
    // The flow for this layout names a different user as allowed to start it, so the logged-in one
    // has a flow but no right to begin it.
    Exec("Insert Into OA_FlowList (ID, Code, Name, DBID, TblName, UserListPerm, StepS) Values (9, 'KH', '客户审批', 2101, "
         "'Pub_Customer', '王小丽', 1)");
    auto w = std::make_unique<dlgInputEx>();
    w->Init(2, kCustomers, 1, nullptr, ado->OpenRecordset("Select * From Pub_Customer Where ID=-1"), {}, nullptr, {}, 0);
    // Has to come between Init and Form_Load, since Form_Load is where the start right is checked.
    w->SetNeedAuth(1);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w->Form_Load());
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"用户张三无发起流程权限，请联系管理员开通"});
    EXPECT_EQ(w->mRet, 2);
    // Editing opens all the same.
    auto edit = std::make_unique<dlgInputEx>();
    edit->Init(3, kCustomers, 1, nullptr, ado->OpenRecordset("Select * From Pub_Customer Where ID=1"), {}, nullptr, {}, 0);
    edit->SetNeedAuth(1);
    // An answer stands ready in case the edit shows a message too. The test requires no more than
    // that the dialog loads.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(edit->Form_Load());
}

TEST_P(dlgInputExTest, TheLayoutSetsCaptionScrollingAndAuditMark) {
    auto prompts = StrictPrompts();
    MakeProbe();
    // The limit lies between these two values: 20 layout rows fit without a scroll bar, 21 need
    // one.
    for (int rows : {20, 21}) {
        // Keeps the seven basic fields and clears the filler rows of the round before. Their IDs,
        // from 9008 on, would otherwise be inserted twice.
        ASSERT_TRUE(gDbSys->ExecuteSql("Delete From DBTblField Where ObjID=9901 And [Row]>7"));
        for (int r = 8; r <= rows; ++r) AddProbeField(r, QString("F%1").arg(r));
        auto w = Open(2, kProbe, "Probe", -1);
        EXPECT_EQ(w->VScrollFrame->isVisibleTo(w.get()), rows > 20) << rows;
        if (rows > 20) {
            EXPECT_EQ(w->VScrollFrame->maximum(), rows);
            const int top = w->Field("Code")->mCtrl->y();
            w->VScrollFrame->setValue(3);
            EXPECT_LT(w->Field("Code")->mCtrl->y(), top);
            w->VScrollFrame->setValue(0);
            // Scrolling to 3 and back must put the control exactly where it was, with no offset
            // left over.
            EXPECT_EQ(w->Field("Code")->mCtrl->y(), top);
        }
    }
    // "12101," contains "2101," as text. The audit mark must not appear, so entries of the list
    // are matched whole.
    gCheckList = "12101,";
    auto notListed = Open(3, kCustomers, "Pub_Customer", 1);
    EXPECT_FALSE(notListed->lblFlag->isVisibleTo(notListed.get()));
    // Here 2101 is an entry of its own, in second place, and the mark appears with the text for a
    // record not yet audited.
    gCheckList = "4,2101,";
    auto listed = Open(3, kCustomers, "Pub_Customer", 1);
    EXPECT_TRUE(listed->lblFlag->isVisibleTo(listed.get()));
    EXPECT_EQ(listed->lblFlag->text(), "未审核");
    // The list is global, so it is emptied for whatever runs next.
    gCheckList.clear();
}

TEST_P(dlgInputExTest, ARecordWithoutLayoutRowsWarnsExceptInLookUp) {
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    auto w = std::make_unique<dlgInputEx>();
    // No layout row has the ID 8888. Form_Load must then warn and leave the dialog with no fields,
    // without failing on the null recordset.
    w->Init(2, 8888, 0, nullptr, nullptr, {}, nullptr, {}, 0);
    w->Form_Load();
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"系统无相关设置配置，请检查系统文件或者重新配置！"});
    EXPECT_EQ(w->Fields().Count(), 0);
    auto look = std::make_unique<dlgInputEx>();
    look->Init(2, 8888, -3, nullptr, nullptr, {}, nullptr, {}, 0);
    look->Form_Load();
    // Still the one message from the first dialog: with owner -3 the same empty layout opens
    // silently.
    EXPECT_EQ(prompts.Asked().size(), 1u);
}

TEST_P(dlgInputExTest, TheReportListFollowsItsOrderAndTheFirstIsTheTemplate) {
    auto prompts = StrictPrompts();
    // Added last but with OrderNo 0, so it can come first only if the list is sorted by that
    // number.
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (3, 4, '总目录.tab', 0)"));
    auto w = Open(2, 4, "Pub_CJB", -1, 1);
    ASSERT_EQ(w->cmbFile->count(), 3);
    EXPECT_EQ(w->cmbFile->itemText(0), "总目录.tab");
    EXPECT_EQ(w->cmbFile->itemText(2), "商品清单.tab");
    EXPECT_EQ(w->Layout().RptFileName, "总目录.tab");
    EXPECT_TRUE(w->chkAddType->isVisibleTo(w.get()));
    // Without report rows for the customer layout, the file box of the edit dialog is empty and
    // hidden. The dialog opened earlier keeps its own, as checked at the end.
    ASSERT_TRUE(gDbSys->ExecuteSql("Delete From DBTblDftRpt Where ObjID=2101"));
    auto edit = Open(3, kCustomers, "Pub_Customer", 1);
    EXPECT_FALSE(edit->chkAddType->isVisibleTo(edit.get()));
    EXPECT_EQ(edit->cmbFile->count(), 0);
    EXPECT_FALSE(edit->cmbFile->isVisibleTo(edit.get()));
    EXPECT_TRUE(w->cmbFile->isVisibleTo(w.get()));
}

TEST_P(dlgInputExTest, ANewRecordWithoutAGroupTakesTheGroupOfTheUsersDepartment) {
    gUserDept = "图书馆";
    // Opened with group 0, the dialog looks for a group named like the user's department. It
    // selects that group and takes its ID, 5, as the owner.
    auto w = Open(2, kCustomers, "Pub_Customer", -1, 0);
    EXPECT_EQ(w->Field("GroupID")->cmbBox->currentText(), "图书馆");
    EXPECT_EQ(w->mlngObjID, 5);
    gUserDept = "没有的部门";
    auto none = Open(2, kCustomers, "Pub_Customer", -1, 0);
    // A department with no group of that name selects nothing instead of falling back to some
    // other group, and the save below asks for one.
    EXPECT_LT(none->Field("GroupID")->cmbBox->currentIndex(), 0);
    Set(*none, "Name", "无组");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(none->SaveData(true));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"请选定分组！"});
    EXPECT_EQ(Count("Pub_Customer", "Name='无组'"), 0);
}

TEST_P(dlgInputExTest, AContractPickedIntoTheFieldsBecomesTheOwner) {
    auto prompts = StrictPrompts();
    auto w = Open(2, kCustomers, "Pub_Customer", -1, 1);
    int id = 0;
    // Finds the customer by name and hands the ID back through the last argument. It gets just the
    // fields, so the new owner has to reach the dialog through them.
    mdlControl::SetCtrlTextById("Pub_Customer", w->Fields(), "西湖区图书馆", id);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(w->mlngObjID, 2);
}

TEST_P(dlgInputExTest, FormulasOfTheLayoutComputeOverDecimalFields) {
    MakeProbe();
    auto prompts = StrictPrompts();
    auto w = Open(2, kProbe, "Probe", -1);
    Set(*w, "Amount", "3");
    Set(*w, "Price", "2.5");
    // The formula is given a recordset without rows. Its numbers come from the dialog fields, 3 *
    // 2.5 = 7.5, and the result is both returned and shown in Total.
    const RecordsetPtr rs = ado->OpenRecordset("Select * From Probe Where ID=-1");
    EXPECT_DOUBLE_EQ(mdlControl::ParseWhereTokens(w->Fields(), *rs, "Total = Amount * Price;"), 7.5);
    EXPECT_EQ(Text(*w, "Total"), "7.5");
    // Field names match in any case. Name is still empty, so the condition fails and Total keeps
    // 7.5 instead of being cleared.
    mdlControl::ParseWhereTokens(w->Fields(), *rs, "total=amount*2 where [Name]='x'");
    EXPECT_EQ(Text(*w, "Total"), "7.5");  // the condition is not met
    Set(*w, "Name", "x");
    mdlControl::ParseWhereTokens(w->Fields(), *rs, "total=amount*2 where [Name]='x'");
    // With Name now x the condition holds, and 3 * 2 replaces the earlier total.
    EXPECT_EQ(Text(*w, "Total"), "6");
}

TEST_P(dlgInputExTest, AProjectFillsItsFieldsByIdOrByName) {
    // These fields have no columns in Probe, which does no harm here as the dialog is filled but
    // not saved.
    MakeProbe("xmname,HTCust1,XMVal2");
    Exec("Insert Into HT_XMB (ID, Name, HTCust1, XMVal2) Values (7, '校园书展', '学校', 12)");
    auto prompts = StrictPrompts();
    auto w = Open(2, kProbe, "Probe", -1);
    EXPECT_TRUE(mdlControl::LoadXmbFields(w->Fields(), {}, 7));
    EXPECT_EQ(Text(*w, "xmname"), "校园书展");
    EXPECT_EQ(w->Field("xmname")->Tag().toInt(), 7);
    EXPECT_EQ(Text(*w, "HTCust1"), "学校");
    EXPECT_EQ(Text(*w, "XMVal2"), "12");
    // Clears the ID kept in the field's tag, so the 7 expected below can only come from the search
    // by name.
    w->Field("xmname")->SetTag(0);
    EXPECT_TRUE(mdlControl::LoadXmbFields(w->Fields(), "校园书展", 0));
    EXPECT_EQ(w->Field("xmname")->Tag().toInt(), 7);
    // An unknown name is reported through the result, so a caller can tell it from a project that
    // was loaded.
    EXPECT_FALSE(mdlControl::LoadXmbFields(w->Fields(), "没有的项目", 0));
}

// The TEST_P bodies above run only through this instantiation, once for each database engine it
// lists.
OSTREL_ON_EVERY_ENGINE(dlgInputExTest);

}  // namespace
