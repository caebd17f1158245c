// The entry dialog's commands on the demo shop: the picker of "引用" by grid
// type, the field sets kept as text, audit and execute with their refusals
// and the columns they touch, the date picker's Esc, and printing a record
// with its refusals and the rows it hands the report.
#include "RecordsFixture.h"

#include "approval/mdlDocAuthAction.h"
#include "core/AppInfo.h"
#include "core/StartupGlobals.h"
#include "core/mdlParmSet.h"
#include "dialogs/dlgInput.h"
#include "forms/ControlItem.h"
#include "platform/report/ReportLayout.h"
#include "records/EntryCommands.h"
#include "records/dlgInputEx.h"
#include "report/frmPreview.h"
#include "support/DocxFixture.h"
#include "support/TestModals.h"
#include "platform/office/WordDocument.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

namespace commands_test {

using EntryCommands::SelPicker;

TEST(EntryCommandsTest, SelOpensThePickerOfTheGridType) {
    // Both numbers count. 2101 gives three different pickers for 6, 7 and 1, and the same 7 that
    // means Objects there means Goods with 6112.
    struct Case {
        int gridType, propType;
        SelPicker picker;
    } cases[] = {{5003, 0, SelPicker::Goods},         {6112, 7, SelPicker::Goods},
                 {5106, 0, SelPicker::ObjectsBySql},  {6053, 0, SelPicker::ObjectsBySql},
                 {6074, 0, SelPicker::ObjectsBySql},  {2101, 6, SelPicker::ObjectsBySql},
                 {2101, 7, SelPicker::Objects},       {2101, 1, SelPicker::RelatedRecords},
                 {4051, 0, SelPicker::RelatedRecords}};
    for (const Case& c : cases)
        EXPECT_EQ(EntryCommands::SelPickerOf(c.gridType, c.propType), c.picker) << c.gridType << " " << c.propType;
    // The second argument is the ID to leave out. Null needs its own test, since in SQL a
    // comparison with Null is not true and IsMain=0 alone would drop those rows.
    EXPECT_EQ(EntryCommands::SelCondition(5106, 12, {}), " ID <>12 And (IsMain=0 Or IsMain Is Null) ");
    // The quote in the name is doubled; left single, it would end the SQL text after the O.
    EXPECT_EQ(EntryCommands::SelCondition(6053, 12, "O'Neil 部"), " UseDepartMent='O''Neil 部'");
    // Without a department there is no condition at all, rather than one that looks for an empty
    // department. 6026 gives none even when a department is handed in.
    EXPECT_EQ(EntryCommands::SelCondition(6053, 12, {}), "");
    EXPECT_EQ(EntryCommands::SelCondition(6026, 12, "总务"), "");
}

TEST(EntryCommandsTest, FieldSetsHaveTheirCodesAndModes) {
    using EntryCommands::FieldSet;
    // Codes are matched in any mix of cases, but as a whole: setfieldpermgrade begins like
    // setfield and is still no field set.
    EXPECT_EQ(EntryCommands::FieldSetOf("SetField"), FieldSet::Checked);
    EXPECT_EQ(EntryCommands::FieldSetOf("setcryptfield"), FieldSet::Masked);
    EXPECT_EQ(EntryCommands::FieldSetOf("setfieldstrict"), FieldSet::Strict);
    EXPECT_EQ(EntryCommands::FieldSetOf("setfieldpermgrade"), FieldSet::None);
    // The checked set is kept by table name, the other two by layout number. Layouts on the same
    // table therefore share the first and have the others to themselves.
    EXPECT_EQ(EntryCommands::ParmCodeOf(FieldSet::Checked, "Pub_Vender", 1101), "fieldlistPub_Vender");
    EXPECT_EQ(EntryCommands::ParmCodeOf(FieldSet::Masked, "Pub_Vender", 1101), "fieldcrypt1101");
    EXPECT_EQ(EntryCommands::ParmCodeOf(FieldSet::Strict, "Pub_Vender", 1101), "fieldstrict1101");
    EXPECT_EQ(EntryCommands::InputModeOf(FieldSet::Checked), 15);
    EXPECT_EQ(EntryCommands::InputModeOf(FieldSet::Masked), 19);
    EXPECT_EQ(EntryCommands::InputModeOf(FieldSet::Strict), 20);
}

// The first two are layouts of the demo data; kProbe is the one that MakeProbe adds.
constexpr int kCustomers = 2101, kSuppliers = 1101, kProbe = 9901;

class dlgInputExCommandsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // A fatal failure in the base class only returns from its own SetUp, so it has to be asked
        // about here before going on.
        if (HasFatalFailure()) return;
        // These are globals that outlast a test, so they are set again for each one. The audit
        // button shows one of the two captions, depending on the record's state.
        gSysVer = 7;
        gAuditCaption = QStringLiteral("审核");
        gUnAuditCaption = QStringLiteral("反审核");
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
    }

    // An ID of -1 matches nothing, and with mode 2 the empty recordset makes a new record. The
    // grid, if given, is the list the record was opened from; the dialog writes the audit mark
    // back to its row.
    std::unique_ptr<dlgInputEx> Open(int mode, int layout, const QString& table, int id, Flex::FlexGrid* grid = nullptr) {
        auto w = std::make_unique<dlgInputEx>();
        w->Init(mode, layout, 0, grid, ado->OpenRecordset("Select * From " + table + " Where ID=" + QString::number(id)),
                {}, nullptr, {}, 0);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing.
        EXPECT_TRUE(w->Form_Load());
        w->show();
        return w;
    }
    // A table of the test's own with the audit and execute columns, its
    // layout offering both commands, and one stored record.
    void MakeProbe() {
        Exec("Create Table Probe (ID Long, Code Text(50), Name Text(50), CheckFlag Long Default 0, AuthDate DateTime, "
             "AuthMan Text(50), FlagE Long Default 0, FKDate DateTime, ExecMan Text(50))");
        Exec("Insert Into Probe (ID, Code, Name) Values (1, 'T001', '样品')");
        // The layout goes in through gDbSys, apart from the table it describes, which is read and
        // marked through gDbAdo.
        ASSERT_TRUE(gDbSys->ExecuteSql(
            "Insert Into DBTblList (ID, GridType, tblName, Caption, NeedAuth, AutoCode, ShowExec, ColWidth, lblWidth, "
            "RowHeight, SpaceColWidth, SpaceRowHeight) Values (9901, 9901, 'Probe', '样表', 0, 0, 1, 2400, 1300, 300, 200, 120)"));
        // The field's row is its ID less 9000, so Code stands in row 1 and Name in row 2. The one
        // code fills each %3: title, code and field name.
        for (const auto& [id, code] : {std::pair{9001, "Code"}, std::pair{9002, "Name"}})
            ASSERT_TRUE(gDbSys->ExecuteSql(
                QString("Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, "
                        "Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (%1, 9901, 9901, %2, 2, "
                        "1, 1, '%3', '%3', '%3', 0, 0, 0, 0, 0, 0, 0)")
                    .arg(id)
                    .arg(id - 9000)
                    .arg(code)));
        gCheckList = QStringLiteral("9901,");
    }
    // A Null comes out as an empty text here, so tests that must tell the two apart ask Value
    // directly.
    QString Probe(const QString& column) { return Value("Select " + column + " From Probe Where ID=1").toString(); }
};

// Marks the audit, then the execution, then takes the audit back, and checks after it that the
// execution and the record's own fields are untouched.
TEST_P(dlgInputExCommandsTest, MarkStatementsChangeOnlyTheirThreeColumns) {
    MakeProbe();
    const QString now = "2026-12-16 09:30:00";
    // The name must come back with its quote, so the statement has to escape it.
    ASSERT_TRUE(gDbAdo->ExecuteSql(
        EntryCommands::MarkStatement("Probe", EntryCommands::AuditColumns(), 1, 1, "O'Brien", now)));
    EXPECT_EQ(Value("Select CheckFlag From Probe Where ID=1").toInt(), 1);
    EXPECT_EQ(Value("Select AuthDate From Probe Where ID=1").toDateTime(), QDateTime::fromString(now, "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(Probe("AuthMan"), "O'Brien");
    ASSERT_TRUE(gDbAdo->ExecuteSql(EntryCommands::MarkStatement("Probe", EntryCommands::ExecuteColumns(), 1, 1, "张三", now)));
    // Flag 0 empties the date and the name even though both are passed in. It runs after the
    // execute mark on purpose, to show that one set of columns does not disturb the other.
    ASSERT_TRUE(gDbAdo->ExecuteSql(EntryCommands::MarkStatement("Probe", EntryCommands::AuditColumns(), 1, 0, "张三", now)));
    EXPECT_EQ(Value("Select CheckFlag From Probe Where ID=1").toInt(), 0);
    EXPECT_TRUE(Value("Select AuthDate From Probe Where ID=1").isNull());
    EXPECT_EQ(Probe("AuthMan"), "");
    EXPECT_EQ(Value("Select FlagE From Probe Where ID=1").toInt(), 1);
    EXPECT_EQ(Probe("ExecMan"), "张三");
    EXPECT_EQ(Probe("Name"), "样品");
    // A table name that is no plain name gives an empty statement instead of one to run.
    EXPECT_EQ(EntryCommands::MarkStatement("Probe;Drop", EntryCommands::AuditColumns(), 1, 1, "x", now), "");
}

TEST_P(dlgInputExCommandsTest, AuditAndExecuteRefuseWhatTheyCannotMark) {
    Ui::PromptScript prompts;
    for (int i = 0; i < 4; ++i) prompts.ThenButton(Ui::Answer::Ok);
    auto customer = Open(3, kCustomers, "Pub_Customer", 1);
    // The commands run only where the table keeps the marks and the record is stored.
    customer->tbrTop_ButtonClick("Audit");
    customer->tbrTop_ButtonClick("Exec");
    MakeProbe();
    // The probe table does have the mark columns, so these two refusals can only come from the
    // record not being stored.
    auto fresh = Open(2, kProbe, "Probe", -1);
    fresh->tbrTop_ButtonClick("Audit");
    fresh->tbrTop_ButtonClick("Exec");
    // The texts are compared in order, which ties each refusal to the command that caused it.
    EXPECT_EQ(prompts.AskedTexts(),
              QStringList({"不支持审核操作！", "不支持执行操作！", "还未保存不能审核！", "还未保存不能执行！"}));
}

TEST_P(dlgInputExCommandsTest, AuditingAndExecutingMarkTheRecordAndOnlyIt) {
    MakeProbe();
    Flex::FlexGrid grid;
    // The list the dialog is opened from, with the record in row 1. CheckFlag is its column 4,
    // which the audit is expected to update.
    Fill(grid, {"ID", "Code", "Name", "CheckFlag"}, {{"1", "T001", "样品", "0"}});
    grid.SetRow(1);
    auto w = Open(3, kProbe, "Probe", 1, &grid);
    ASSERT_TRUE(w->cmdAudit->isVisible());
    EXPECT_EQ(w->cmdAudit->text(), "审核");
    // Left unsaved in the form, to show that marking writes the mark columns and not the fields on
    // screen.
    w->Field("Name")->SetText("没保存的名称");

    Ui::PromptScript prompts;
    for (int i = 0; i < 7; ++i) prompts.ThenButton(Ui::Answer::Ok);
    w->tbrTop_ButtonClick("Audit");
    EXPECT_EQ(Value("Select CheckFlag From Probe Where ID=1").toInt(), 1);
    EXPECT_EQ(Probe("AuthMan"), "张三");
    EXPECT_EQ(Probe("Name"), "样品");  // the typed name waits for OK
    EXPECT_EQ(w->lblFlag->text(), "已审核");
    EXPECT_EQ(w->cmdAudit->text(), "反审核");
    // The list's row is changed along with the record, so the list shows the audit without being
    // loaded again.
    EXPECT_EQ(grid.TextMatrix(1, 4), "1");
    // The log's action is the layout caption and the command joined by a colon, and the record's
    // Code is its bill code.
    EXPECT_EQ(Value("Select Count(*) From Sys_Log Where Action='样表:审核' And BillCode='T001'").toInt(), 1);

    // The caption decides what a click does: 审核 audits, 反审核 reverses. It is set by hand here to
    // reach the cases that the button would not offer by itself. The audit is refused because the
    // stored flag is already 1.
    w->cmdAudit->setText("审核");  // a second audit, whatever the button says
    w->tbrTop_ButtonClick("Audit");
    w->cmdAudit->setText("反审核");
    w->tbrTop_ButtonClick("Audit");
    w->cmdAudit->setText("反审核");  // reversing twice runs twice
    w->tbrTop_ButtonClick("Audit");
    EXPECT_EQ(Value("Select CheckFlag From Probe Where ID=1").toInt(), 0);
    EXPECT_TRUE(Value("Select AuthDate From Probe Where ID=1").isNull());
    // Two reversals, two log entries.
    EXPECT_EQ(Value("Select Count(*) From Sys_Log Where Action='样表:反审核'").toInt(), 2);

    w->tbrTop_ButtonClick("Exec");
    // Same again for executing: with the caption put back, the click asks to execute once more and
    // the stored flag refuses it.
    w->cmdExec->setText("执行");
    w->tbrTop_ButtonClick("Exec");
    EXPECT_EQ(Value("Select FlagE From Probe Where ID=1").toInt(), 1);
    EXPECT_EQ(Probe("ExecMan"), "张三");
    EXPECT_EQ(w->lblExec->text(), "已执行");
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"单据审核成功！", "已经审核不能再审核！", "单据反审核成功！", "单据反审核成功！",
                                                 "单据执行成功！", "已经执行不能再执行！"}));
}

TEST_P(dlgInputExCommandsTest, FieldSetsKeepTheTickedKeysAsText) {
    auto prompts = StrictPrompts();
    auto w = Open(3, kCustomers, "Pub_Customer", 1);
    // Builds a handler that sets each item one way or the other, so keys not named lose their
    // tick. An item's text begins with its key, up to the first bar. The keys are captured by copy
    // because the handler runs after this call has returned.
    const auto tick = [](const QStringList& keys) {
        return [keys](dlgInput& input) {
            for (int i = 0; i < input.lstBox->count(); ++i) {
                QListWidgetItem* item = input.lstBox->item(i);
                item->setCheckState(keys.contains(item->text().section('|', 0, 0)) ? Qt::Checked : Qt::Unchecked);
            }
            input.cmdOK->click();
        };
    };
    {
        TestModals modals;
        // The handler must be in place before the click: the input dialog is modal, and the click
        // does not return until it is closed.
        modals.On<dlgInput>(tick({"Code", "Name"}));
        w->tbrTop_ButtonMenuClick("SetField");
    }
    // A bar follows each key, the last one included. The field in memory and the stored parameter
    // must hold the same text.
    EXPECT_EQ(w->mstrFieldList, "Code|Name|");
    EXPECT_EQ(mdlSystem::GetParmValue("fieldlistPub_Customer", {}).toString(), "Code|Name|");
    {
        TestModals modals;
        modals.On<dlgInput>([](dlgInput& input) {
            // The stored keys come ticked.
            int ticked = 0;
            for (int i = 0; i < input.lstBox->count(); ++i) ticked += input.lstBox->item(i)->checkState() == Qt::Checked;
            EXPECT_EQ(ticked, 2);
        });
        w->tbrTop_ButtonMenuClick("setfield");  // closed without OK: nothing changes
    }
    EXPECT_EQ(w->mstrFieldList, "Code|Name|");
    {
        TestModals modals;
        modals.On<dlgInput>(tick({}));
        // OK with nothing ticked counts as an answer and stores an empty set, unlike closing
        // without OK above.
        w->tbrTop_ButtonMenuClick("setfieldstrict");
    }
    EXPECT_EQ(w->mstrFieldStrict, "");
    // The fallback "unset" would come back if the parameter were missing, so an empty text proves
    // that it was stored.
    EXPECT_EQ(mdlSystem::GetParmValue("fieldstrict2101", "unset").toString(), "");

    // With this right taken away, the command has to stop at the refusal. No handler is
    // registered, as no input dialog should open.
    Deny(1249, 1);
    Ui::PromptScript refused;
    refused.ThenButton(Ui::Answer::Ok);
    w->tbrTop_ButtonMenuClick("setcryptfield");
    ASSERT_EQ(refused.Asked().size(), 1u);
    EXPECT_TRUE(refused.Asked()[0].text.startsWith("用户张三没有对该操作的权限"));
}

TEST_P(dlgInputExCommandsTest, TheDatePickerWritesItsDateAndEscGivesTheCellBack) {
    auto w = Open(3, kCustomers, "Pub_Customer", 1);
    // The grid is a child of the dialog but lives on the stack. Declared after it, it is destroyed
    // first and leaves its parent; the other way round, the dialog would delete it too.
    Flex::FlexGrid grid(w.get());
    Fill(grid, {"ID", "BillDate"}, {{"1", "2026-03-01"}});
    grid.show();
    w->ShowDatePicker(grid, 1, 2);
    EXPECT_TRUE(w->dtPick->isVisible());
    w->dtPick->setDate(QDate(2026, 4, 2));
    EXPECT_EQ(grid.TextMatrix(1, 2), "2026-04-02");
    // Key 27 is Esc. The cell already held 2026-04-02, so its earlier text must have been kept
    // from the opening.
    w->dtPick_KeyDown(27, 0);
    EXPECT_EQ(grid.TextMatrix(1, 2), "2026-03-01");
    EXPECT_FALSE(w->dtPick->isVisible());
    w->ShowDatePicker(grid, 1, 2);
    w->dtPick->setDate(QDate(2026, 5, 3));
    // Key 13 is Enter: the picker closes and the date already written to the cell stays.
    w->dtPick_KeyDown(13, 0);
    EXPECT_EQ(grid.TextMatrix(1, 2), "2026-05-03");
    EXPECT_FALSE(w->dtPick->isVisible());
}

// A supplier through both steps of the demo flow.
void RunSupplierFlow(DbLink& db, int id) {
    // Records three entries in a fixed order, as each step follows from the one before: 张三
    // submits, 张三 passes the first step and Admin the second. The same record of data serves all
    // three; only its action changes after the submission.
    mdlDoc::AuthAction a{"供应商资料", 3, kSuppliers, "Pub_Vender", id, {}, {}, {}, -1};
    ASSERT_EQ(mdlDoc::RecordAuthAction(db, "张三", a), mdlDoc::AuthOutcome::Recorded);
    a.action = mdlDoc::kAuthPass;
    ASSERT_EQ(mdlDoc::RecordAuthAction(db, "张三", a), mdlDoc::AuthOutcome::Recorded);
    ASSERT_EQ(mdlDoc::RecordAuthAction(db, "Admin", a), mdlDoc::AuthOutcome::Recorded);
}

TEST_P(dlgInputExCommandsTest, PrintingRefusesUnfinishedApprovalsAndMissingTemplates) {
    Ui::PromptScript prompts;
    for (int i = 0; i < 4; ++i) prompts.ThenButton(Ui::Answer::Ok);
    {
        auto supplier = Open(3, kSuppliers, "Pub_Vender", 1);
        EXPECT_EQ(supplier->cmbFile->currentText(), "供应商资料卡.tab");
        // Supplier 1 has not been through the flow, so both commands are refused before anything
        // is printed.
        supplier->tbrTop_ButtonMenuClick("PrintSet");
        supplier->tbrTop_ButtonMenuClick("printdirect");
    }
    auto customer = Open(3, kCustomers, "Pub_Customer", 1);
    customer->cmbFile->setEditText("没有的模板.tab");
    // Setting the text does not choose an entry of the list, so the handler is called by hand to
    // make the dialog take over the new name.
    customer->cmbFile_Click();
    customer->tbrTop_ButtonMenuClick("printset");
    Exec("Update Pub_Customer Set Name='' Where ID=1");
    customer->Field("Name")->SetText("");
    customer->tbrTop_ButtonClick("Print");  // the name is required: no save, no print
    // The message shows the full, tidied path. The expected one is made absolute and cleaned as
    // well, or a relative part in the source folder would make the two differ.
    const QString missing = QFileInfo(gDftPathRpt + "/往来单位/没有的模板.tab").absoluteFilePath();
    // Must hold before the texts are picked out by index below.
    ASSERT_EQ(prompts.Asked().size(), 4u);
    EXPECT_EQ(prompts.AskedTexts().mid(0, 2), QStringList({"还未办理审结，不能打印！", "还未办理审结，不能打印！"}));
    EXPECT_EQ(prompts.AskedTexts()[2], "报表文件[" + QDir::cleanPath(missing) + "]不存在，请在样式设计中选择相应的报表文件！");
}

TEST_P(dlgInputExCommandsTest, TheWordEntryFillsATemplateWithTheRecord) {
    QTemporaryDir dir;
    const QString tpl = dir.filePath("客户卡.docx"), previous = gDftPathOutput;
    ASSERT_TRUE(DocxFixture::Write(tpl, DocxFixture::Para("客户：[Name]，编号 [Code]")));
    // Nothing here creates this folder, so the command has to do it.
    gDftPathOutput = dir.filePath("Output");
    auto customer = Open(3, kCustomers, "Pub_Customer", 1);
    QAction* entry = customer->findChild<QAction*>("PrintWord");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text(), "打印Word");
    EXPECT_TRUE(entry->isVisible());
    Ui::PromptScript prompts;
    // Answers in the order of the questions: first the template file, then No to the one that
    // follows.
    prompts.ThenText(tpl).ThenButton(Ui::Answer::No);
    entry->trigger();
    const QString code = gDbAdo->Scalar("Select Code From Pub_Customer Where ID=1").toString();
    // The file is named after the record's code and the template, joined by an underscore. The
    // code is read from the database, so the test does not depend on the demo value.
    const auto doc = Office::WordDocument::Read(gDftPathOutput + "/" + code + "_客户卡.docx");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->PlainText(), "客户：" + gDbAdo->Scalar("Select Name From Pub_Customer Where ID=1").toString() + "，编号 " + code);
    EXPECT_EQ(prompts.Pending(), 0u);
    // The temporary folder goes away with this test, so the global must not keep pointing into it.
    gDftPathOutput = previous;
}

TEST_P(dlgInputExCommandsTest, AnApprovedSupplierPrintsWithItsPassedSteps) {
    Exec("Update Pub_Vender Set BillMan='张三' Where ID=2");
    RunSupplierFlow(*gDbAdo, 2);
    // The name is looked for in the printed cells below, which shows that the report takes it from
    // Sys_Info.
    Exec("Update Sys_Info Set Cont='晨光书店' Where Code='CorpName'");
    auto prompts = StrictPrompts();
    auto w = Open(3, kSuppliers, "Pub_Vender", 2);
    EXPECT_EQ(w->lblAuthStatus->text(), "办理审结");
    QStringList texts;
    TestModals modals;
    // The preview is modal and is read while it is open: its texts are copied and the PDF is
    // written here, and the checks run once the print command has returned.
    modals.On<frmPreview>([&](frmPreview& preview) {
        for (const Report::Page& page : preview.Pages())
            for (const Report::PlacedCell& cell : page.cells) texts << cell.text;
        EXPECT_TRUE(preview.SavePdf(QDir::temp().filePath("ostrel-supplier-card.pdf")));
    });
    w->tbrTop_ButtonClick("Print");
    EXPECT_TRUE(texts.contains("晨光书店"));
    EXPECT_TRUE(texts.contains("浙江少年儿童出版社"));
    // The submission (step 0) is no step of the card.
    EXPECT_EQ(texts.filter("发起申请").size(), 0);
    // Both passed steps must appear, and each in exactly one cell.
    EXPECT_EQ(texts.filter("采购主管审核").size(), 1);
    EXPECT_EQ(texts.filter("店长审批").size(), 1);
    // A missing or empty file has size 0, so this also proves that the PDF was written.
    EXPECT_GT(QFileInfo(QDir::temp().filePath("ostrel-supplier-card.pdf")).size(), 1000);
}

TEST_P(dlgInputExCommandsTest, PrintAndAuditShowOnlyWhereTheRecordMayUseThem) {
    auto prompts = StrictPrompts();
    // Opens a new dialog for each question, so each one meets the settings in force at that
    // moment.
    const auto shown = [&](int mode, int id) {
        auto w = Open(mode, kSuppliers, "Pub_Vender", id);
        return w->cmdPrint->isVisible();
    };
    Exec("Update Pub_Vender Set BillMan='张三' Where ID=2");
    RunSupplierFlow(*gDbAdo, 2);
    // The suppliers now stand in three states: 1 has no flow, 2 is approved and 4 waits for a
    // step.
    Exec("Update Pub_Vender Set FlowID=3, AuthStatus='等待办理', BillMan='张三' Where ID=4");
    gPrintFlagAuth = 0;
    EXPECT_TRUE(shown(3, 1));   // the author, before approval
    EXPECT_FALSE(shown(5, 4));  // an approver prints nothing
    gPrintFlagAuth = 1;
    EXPECT_FALSE(shown(3, 1));  // the setting: only finished approvals print
    EXPECT_TRUE(shown(3, 2));
    // The SetUp above does not set this global, so it is put back for the tests that follow.
    gPrintFlagAuth = 0;

    MakeProbe();
    for (const bool denied : {false, true}) {
        // Starts each round with a fresh set of rights, so that only the denial made in that round
        // counts.
        gPermDict = PermDictionary{};
        if (denied) Deny(2001, 5);
        auto w = std::make_unique<dlgInputEx>();
        // Init is called directly because its last argument must be 2001, the number the denial
        // refers to; Open passes 0 there.
        w->Init(3, kProbe, 0, nullptr, ado->OpenRecordset("Select * From Probe Where ID=1"), {}, nullptr, {}, 2001);
        ASSERT_TRUE(w->Form_Load());
        w->show();
        // The label with the record's state shows in both rounds; only the button depends on the
        // right.
        EXPECT_TRUE(w->lblFlag->isVisible());
        EXPECT_EQ(w->cmdAudit->isVisible(), !denied);
    }
}

TEST_P(dlgInputExCommandsTest, ChildRecordsWithALayoutOfTheirOwnAreAddedEditedAndSeenInIt) {
    auto prompts = StrictPrompts();
    // The toolbar's actions carry their key as object name. The result is used unchecked, so a key
    // asked for here must exist on the toolbar, hidden or not.
    const auto button = [](dlgInputEx& w, const char* key) { return w.tbrProp->findChild<QAction*>(QLatin1String(key)); };
    {
        auto w = Open(3, kCustomers, "Pub_Customer", 1);
        for (const char* key : {"Add", "Delete", "Export"}) EXPECT_TRUE(button(*w, key)->isVisible()) << key;
        for (const char* key : {"AddNew", "Edit", "Find", "Import", "Sel"}) EXPECT_FALSE(button(*w, key)->isVisible()) << key;
    }
    // Given between two openings of the same customer, so the change of buttons can only come from
    // the contacts' new layout.
    AddLayout(2111, "Pub_CustomerEx", "联系人", {"Name", "HeadShip"});
    auto w = Open(3, kCustomers, "Pub_Customer", 1);
    for (const char* key : {"AddNew", "Edit", "Find"}) EXPECT_TRUE(button(*w, key)->isVisible()) << key;
    EXPECT_TRUE(Screenshot(*w, "customer-child-toolbar"));
    // Edit and Find work on the current row, here the first contact.
    w->grdPage->SetRow(w->grdPage->FixedRows());
    TestModals modals;
    modals.On<dlgInputEx>([](dlgInputEx& child) {
        EXPECT_EQ(child.Field("Name")->Text(), "王老师");
        child.Field("HeadShip")->SetText("副校长");
        // This save reaches the database on its own: the customer's dialog is not saved before the
        // check below.
        EXPECT_TRUE(child.SaveData(true));
    });
    // Handlers for the same dialog type are used up in the order given: the first serves Edit,
    // this one Find.
    modals.On<dlgInputEx>([](dlgInputEx& child) {
        EXPECT_FALSE(child.cmdOK->isVisible());  // seen, not edited
        EXPECT_EQ(child.Field("HeadShip")->Text(), "副校长");
        child.cmdCancel->trigger();
    });
    w->tbrProp_ButtonClick("Edit");
    EXPECT_EQ(Value("Select HeadShip From Pub_CustomerEx Where Name='王老师'").toString(), "副校长");
    w->tbrProp_ButtonClick("Find");
}

// Only the dialog tests are repeated per engine. The EntryCommandsTest cases work on plain values,
// need no database and run once.
OSTREL_ON_EVERY_ENGINE(dlgInputExCommandsTest);

}  // namespace commands_test
