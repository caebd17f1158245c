// The entry dialog's fields at work on the demo shop: the value rules on
// Change and Validate, Enter and the typed keys, the check box rights, the
// picks handed back by the pickers and the caller's grid row after a save.
#include "FakeListPicker.h"
#include "RecordsFixture.h"

#include "bills/clsMtl.h"
#include "core/AppInfo.h"
#include "core/mdlParmSet.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/treeview/ImageCombo.h"
#include "records/Pickers.h"
#include "records/dlgInputEx.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The number also stands inside the parameter name fieldstrict2101 used further down, so a change
// here has to be made there too.
constexpr int kCustomerLayout = 2101;

// A field of a test layout; its data type is that of a text box and the
// format of a date alike (1: with the time of day).
struct LayoutField {
    // The tests fill this struct by position, so the order of its members matters: {"SignTime", 2,
    // 0, 0, 1} is a date that is not required, has no button and shows the time of day.
    QString code;
    // Styles used in this suite: 0 gives a text box, 1 a combo box, 2 a date, 3 a check box, 10 a
    // grid and 11 a tree list. With notNull set, a date becomes a date picker control.
    int style = 0, notNull = 0, hasButton = 0, dataType = 0;
};

// Layout rows go into the system database through gDbSys and data rows into the engine's own
// database through Exec. Most tests first describe a layout, then open the dialog on it, and then
// drive its fields through the helpers below.
class dlgInputExFieldsTest : public EntryDialogTest {
protected:
    void SetUp() override {
        EntryDialogTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this line the
        // set-up would carry on with a fixture that is half built.
        if (HasFatalFailure()) return;
        // LoggedFailures reads Log/ErrorOper.log below this directory, so the folder is made and
        // the application path pointed at it before a dialog can write to the log.
        QDir(program.path()).mkdir("Log");
        App::SetPath(program.path());
        // Rules has columns for just a few of the fields the layouts name. Tests on such fields
        // check what the dialog shows; those that save a record bring a table with the columns
        // they need.
        Exec("Create Table Rules (ID Long, Code Text(50), Name Text(50), UseYears Text(20), UseMonths Text(20), "
             "cwflag Long Default 0, flage Long Default 0, ObjID Long Default 0, GroupID Long Default 0)");
    }
    void TearDown() override {
        // The path is cleared while the temporary directory still exists, as the member program is
        // destroyed only after TearDown.
        App::SetPath({});
        // A test's factory may capture a local variable by reference. That variable is gone once
        // the test body ends, so the factory must not outlive the test.
        mdlDoc::SetListPickerFactory({});
        EntryDialogTest::TearDown();
    }

    // A layout of the table (Rules unless named) with the fields, one to a layout row.
    static void MakeLayout(int layout, const QList<LayoutField>& fields, const QString& table = "Rules") {
        // The layout number serves as both ID and GridType. A failed ASSERT in this helper returns
        // from the helper alone; the calling test runs on, already marked as failed.
        ASSERT_TRUE(gDbSys->ExecuteSql(
            QString("Insert Into DBTblList (ID, GridType, tblName, Caption, TableGroup, NeedAuth, AutoCode, PreCode, "
                    "Format, ColWidth, lblWidth, RowHeight, SpaceColWidth, SpaceRowHeight) Values (%1, %1, '%2', "
                    "'规则', 'Pub_CusGroup', 0, 0, '', '', 2400, 1300, 300, 200, 120)")
                .arg(layout)
                .arg(table)));
        for (int i = 0; i < fields.size(); ++i) {
            const LayoutField& f = fields[i];
            // Title, Code and Field receive the same text, which is why the prompts in these tests
            // quote a field by its code, as in "EndDate不是日期". The ID is layout * 100 + i, so field
            // 1 of layout 9902 gets 990201; with more than 100 fields a layout would run into the
            // numbers of the next one.
            ASSERT_TRUE(gDbSys->ExecuteSql(
                QString("Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, Title, Code, Field, "
                        "Style, HasButton, CmbStyle, IsLocked, [NotNull], DataFormat, DataType) Values (%1, %2, %2, %3, 2, "
                        "1, 1, '%4', '%4', '%4', %5, %6, 0, 0, %7, %8, %8)")
                    .arg(layout * 100 + i)
                    .arg(layout)
                    .arg(i + 1)
                    .arg(f.code)
                    .arg(f.style)
                    .arg(f.hasButton)
                    .arg(f.notNull)
                    .arg(f.dataType)));
        }
    }
    static QList<LayoutField> Texts(const QStringList& codes) {
        QList<LayoutField> fields;
        // Only the code is given; the other members keep their 0, which makes a plain optional
        // text box without a button.
        for (const QString& c : codes) fields.push_back({c});
        return fields;
    }
    // Mode 2 enters a new record and mode 3 edits the one with the given id. The default id of -1
    // matches no row, so a new record starts from an empty recordset. The grid and rsParent are
    // plain pointers to the caller's objects, which have to live longer than the dialog.
    std::unique_ptr<dlgInputEx> Open(int mode, int layout, int id = -1, const QString& table = "Rules", int parent = 0,
                                     Flex::FlexGrid* grid = nullptr, int msgId = 0, Recordset* rsParent = nullptr) {
        auto w = std::make_unique<dlgInputEx>();
        w->Init(mode, layout, parent, grid,
                ado->OpenRecordset("Select * From " + table + " Where ID=" + QString::number(id)), {}, rsParent,
                table == "Pub_Customer" ? "Pub_CusGroup" : "", msgId);
        // EXPECT is used because ASSERT cannot return from a function with a result; a dialog
        // whose load failed is still handed back, with the test marked as failed.
        EXPECT_TRUE(w->Form_Load());
        w->show();
        return w;
    }
    static ControlItem& F(dlgInputEx& w, const QString& name) {
        ControlItem* f = w.Field(name);
        // Throwing ends the test with the field's name in the message, where a null reference
        // would crash the whole run.
        if (!f) throw std::runtime_error("no field " + name.toStdString());
        return *f;
    }
    // Writing the text this way also runs the field's Change rules, so the order in which a test
    // sets its fields counts.
    static void Set(dlgInputEx& w, const QString& name, const QString& text) { F(w, name).SetText(text); }
    static QString Text(dlgInputEx& w, const QString& name) { return F(w, name).Text(); }
    // The handler may alter key, which is this function's own copy. The result is what is left of
    // the keystroke: 0 if the handler took it, otherwise the character passed on.
    static int Press(dlgInputEx& w, const QString& name, int key) {
        w.Fields().Notify_KeyPress(&F(w, name), key);
        return key;
    }
    // The result is true when the handler refuses to let the user leave the field.
    static bool Leave(dlgInputEx& w, const QString& name) {
        bool cancel = false;
        w.Fields().Notify_Validate(&F(w, name), cancel);
        return cancel;
    }
    // The lines the dialog's handlers wrote to the error log so far.
    int LoggedFailures() const {
        QFile log(QDir(program.path()).filePath("Log/ErrorOper.log"));
        // Without a log file nothing has failed yet, so the count is 0.
        if (!log.open(QIODevice::ReadOnly)) return 0;
        // The count is of handler names in the whole log. It adds up over the test and is not
        // reset when a second dialog is opened.
        return QString::fromUtf8(log.readAll()).count("mCtrlItems_");
    }

    QTemporaryDir program;
};

// The cases share one dialog and run in order, so a later case builds on values that earlier ones
// left behind.
TEST_P(dlgInputExFieldsTest, ChangeRulesWriteTheirTargetsAndStopWhereATargetAlreadyShowsTheValue) {
    MakeLayout(9902, Texts({"UseYears", "UseMonths", "YCZ", "YMZ", "LJYZ", "RKMoney", "YUFUMoney", "YINFUMoney",
                            "SSMoney1", "SSMoney2", "YSMoney1", "YSMoney2", "YSMoney", "BZRate", "BZMoney",
                            "AuthMoney", "TotalPrice"}));
    auto prompts = StrictPrompts();
    auto w = Open(2, 9902);
    struct Case {
        // First the typed pairs are entered in their order, then the shown pairs are compared.
        QList<std::pair<QString, QString>> typed, shown;
    } cases[] = {
        {{{"UseYears", "2"}}, {{"UseMonths", "24"}, {"UseYears", "2"}}},
        {{{"UseMonths", "18"}}, {{"UseYears", "1.5"}}},
        {{{"UseYears", ""}}, {{"UseMonths", "0"}, {"UseYears", "0"}}},
        {{{"YCZ", "100"}, {"YMZ", "30"}}, {{"LJYZ", "-70"}}},
        {{{"RKMoney", "500"}, {"YUFUMoney", "120"}}, {{"YINFUMoney", "380"}}},
        {{{"YSMoney1", "100"}, {"YSMoney2", "20.5"}}, {{"YSMoney", "120.5"}}},
        {{{"AuthMoney", "2000"}, {"TotalPrice", "3000"}, {"BZRate", "5"}}, {{"BZMoney", "100"}}},
        {{{"AuthMoney", "0"}, {"BZRate", "5.0"}}, {{"BZMoney", "150"}}},
        {{{"BZRate", ""}}, {{"BZMoney", "150"}}},  // no rate: nothing written
    };
    for (const Case& c : cases) {
        for (const auto& [field, text] : c.typed) Set(*w, field, text);
        for (const auto& [field, text] : c.shown) EXPECT_EQ(Text(*w, field), text) << field.toStdString();
    }
    // A rule that cannot compute leaves one entry in the log and asks the user nothing. The other
    // cases must add no entry, among them the emptied UseYears.
    EXPECT_EQ(LoggedFailures(), 1);  // the empty rate
}

TEST_P(dlgInputExFieldsTest, ADateFieldHoldingTextIsRefusedByItsCaption) {
    Exec("Create Table Dated (ID Long, Name Text(50), EndDate DateTime, ObjID Long Default 0, GroupID Long Default 0)");
    Exec("Insert Into Dated (ID, Name, EndDate) Values (1, '甲', '2021-03-01')");
    MakeLayout(9905, {{"Name"}, {"EndDate", 2}}, "Dated");
    // The callback turns a report from the script, such as a prompt nobody expected, into a test
    // failure that carries its reason.
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    // Both ways of saving are covered: mode 2 inserts a new row and mode 3 updates the row 甲.
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        auto w = Open(mode, 9905, mode == 2 ? -1 : 1, "Dated");
        // Each mode writes its own name, so the count after the refused save shows whether this
        // very attempt reached the table.
        const QString name = mode == 2 ? "乙" : "丙";
        Set(*w, "Name", name);
        Set(*w, "EndDate", "下周一");
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(w->SaveData(false));
        EXPECT_EQ(prompts.AskedTexts().constLast(), "EndDate不是日期：下周一");
        EXPECT_EQ(Value("Select Count(*) From Dated Where Name='" + name + "'").toInt(), 0);
        // A refused save leaves the dialog usable: once the date is corrected, the same dialog
        // saves without a further prompt.
        Set(*w, "EndDate", "2021-03-31");
        EXPECT_TRUE(w->SaveData(false));
    }
    // One row comes from the insert and one from the renamed 甲, so 2 also shows that the refused
    // attempts left no extra rows.
    EXPECT_EQ(Value("Select Count(*) From Dated Where Name In ('乙', '丙') And EndDate Is Not Null").toInt(), 2);
}

TEST_P(dlgInputExFieldsTest, AGoodsPickFillsTheFieldsOfItsNames) {
    Exec("Create Table Parts (ID Long, CLCode Text(50), CLName Text(50), Unit Text(10), JGAmount Double, "
         "CostPrice Double, Memo Text(50), ObjID Long Default 0, GroupID Long Default 0)");
    // The fields carry the names a goods line is matched by, such as CLCode for Code and JGAmount
    // for the amount. Memo has no counterpart in the values set on the line and has to stay blank.
    MakeLayout(9906, Texts({"CLCode", "CLName", "Unit", "JGAmount", "CostPrice", "Memo"}), "Parts");
    auto prompts = StrictPrompts();
    auto w = Open(2, 9906, -1, "Parts");
    clsMtl line;
    line.Code = "B001";
    line.Name = "新华字典";
    line.Unit = "本";
    line.SetAmount(Money::FromInt(3));
    line.CostPrice = Money::FromDouble(12.5);
    ASSERT_TRUE(mdlDoc::HandMtlToParent(w.get(), line));
    QStringList shown;
    for (const char* name : {"CLCode", "CLName", "Unit", "JGAmount", "CostPrice", "Memo"}) shown << Text(*w, name);
    // The amount 3 and the price 12.5 appear without trailing zeros, and the fields are filled
    // although none of them was set as the current field.
    EXPECT_EQ(shown, QStringList({"B001", "新华字典", "本", "3", "12.5", ""}));
    EXPECT_TRUE(w->mbChanged);
}

TEST_P(dlgInputExFieldsTest, AGridFieldsPicturesDeleteAndMoveItsRowsAndItsMenuDeletes) {
    Exec("Create Table Lists (ID Long, Name Text(50), Items Text(250), ObjID Long Default 0, GroupID Long Default 0)");
    // The grid field keeps its rows as a JSON array in one text column, with one object per row.
    Exec("Insert Into Lists (ID, Name, Items) Values (1, '书单', "
         "'[{\"Name\":\"甲\"},{\"Name\":\"乙\"},{\"Name\":\"丙\"},{\"Name\":\"丁\"}]')");
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, "
                                   "RowHeight, FuncList) Values (200, 0, '表格字段', '', 1, 0, 0, 300, '')"));
    // GridDisp describes one data column, Name. The columns moveup, movedown and delete that are
    // pressed below are not among these definitions.
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, Alignment, Format, "
                                   "IsHidden, OrderNo, SqlNo, SortMode, SQLFlag, TotalFunc, FlagC) Values (200, 'Name', "
                                   "'书名', 'Name', 1500, 8, 1, '', 0, 1, 0, '', 0, '', 0)"));
    MakeLayout(9907, {{"Name"}, {"Items", 10}}, "Lists");
    auto w = Open(3, 9907, 1, "Lists");
    Flex::FlexGrid* grid = F(*w, "Items").Grid;
    ASSERT_TRUE(grid);
    // The presses below aim at pixel positions, so the grid needs a size that shows its rows and
    // has to be laid out before the positions are worked out.
    grid->resize(400, 200);
    QApplication::processEvents();
    // Reading starts below the fixed rows, so the header does not appear in the list.
    const auto names = [grid] {
        QStringList out;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) out << grid->TextMatrix(r, grid->ColIndex("Name"));
        return out;
    };
    ASSERT_EQ(names(), QStringList({"甲", "乙", "丙", "丁"}));
    EXPECT_TRUE(Screenshot(*w, "grid-field-pictures"));
    // The grid measures in twips and mouse events in pixels, so the middle of the cell is
    // converted. The events go to the viewport because that is the widget which receives mouse
    // input in a scrolling view.
    const auto press = [grid](int row, const QString& key) {
        const int col = grid->ColIndex(key);
        const QPoint at(Flex::TwipsToPixels(grid->ColPos(col) + grid->ColWidth(col) / 2),
                        Flex::TwipsToPixels(grid->RowPos(row) + grid->RowHeight(row) / 2));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    };
    const int first = grid->FixedRows();
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    // The second row, 乙, trades places with 甲 above it. The next press is on the same position,
    // which now holds 甲, and moves it below 丙.
    press(first + 1, "moveup");
    EXPECT_EQ(names(), QStringList({"乙", "甲", "丙", "丁"}));
    press(first + 1, "movedown");
    EXPECT_EQ(names(), QStringList({"乙", "丙", "甲", "丁"}));
    // The answer is queued before the press because the question is asked while the press is still
    // being handled.
    prompts.ThenButton(Ui::Answer::Yes);
    press(first, "delete");
    EXPECT_EQ(names(), QStringList({"丙", "甲", "丁"}));
    // The pop-up 删除 takes the selected rows.
    for (int r = first; r < grid->Rows(); ++r) grid->SetIsSelected(r, r == first + 2);
    Bars::PopupScript popups;
    popups.Choose(5);
    prompts.ThenButton(Ui::Answer::Yes);
    // The signal is emitted directly with the right button, so the menu opens regardless of a
    // mouse position. Both the menu choice and the answer have to be queued by now.
    Q_EMIT grid->MouseDown(Flex::ButtonRight, 0, 0, 0);
    EXPECT_EQ(names(), QStringList({"丙", "甲"}));
    EXPECT_TRUE(w->mbChanged);
    ASSERT_TRUE(w->SaveData(true));
    // Each stored object holds the key Name once, so two hits mean that the two remaining rows
    // were saved.
    EXPECT_EQ(Value("Select Items From Lists Where ID=1").toString().count("Name"), 2);
    // No answer is left over, which shows that both deletions did ask for confirmation.
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_P(dlgInputExFieldsTest, AFailedRuleLeavesTheRecordUnchangedAndTheLoadRunsNoRule) {
    MakeLayout(9902, Texts({"UseYears", "UseMonths", "BZRate", "BZMoney"}));
    // The stored pair disagrees on purpose: 2 years would give 24 months, so a rule that ran
    // during the load would show up as 24 in place of 5.
    Exec("Insert Into Rules (ID, UseYears, UseMonths) Values (1, '2', '5')");
    auto prompts = StrictPrompts();
    auto w = Open(3, 9902, 1);
    EXPECT_EQ(Text(*w, "UseMonths"), "5");  // as stored: no rule ran while loading
    EXPECT_FALSE(w->mbChanged);
    // The text is not a number, so the rate rule fails; the target stays blank and the record does
    // not count as changed.
    Set(*w, "BZRate", "五");
    EXPECT_FALSE(w->mbChanged);
    EXPECT_EQ(Text(*w, "BZMoney"), "");
    EXPECT_FALSE(Leave(*w, "UseYears"));  // leaving a field, even unedited, marks the record
    EXPECT_TRUE(w->mbChanged);
}

TEST_P(dlgInputExFieldsTest, DateRulesCountDaysAndAddMonthsOnceADateIsWhole) {
    const QList<LayoutField> fields{{"BeginDate", 2}, {"EndDate", 2}, {"GCDays"}, {"MonthL", 2}, {"MonthN", 2},
                                    {"ZDDays"},       {"RZDate", 2},  {"SYEndDate"}, {"Sex"}, {"Birthday", 2},
                                    {"TXDate"}};
    MakeLayout(9903, fields);
    // The same fields are opened under two layout numbers because the day count depends on the
    // number: layout 4171 counts both end days, while 9903 takes the plain difference.
    MakeLayout(4171, fields);
    auto prompts = StrictPrompts();
    for (int layout : {9903, 4171}) {
        SCOPED_TRACE(layout);
        auto w = Open(2, layout);
        Set(*w, "BeginDate", "2021-03-01");
        Set(*w, "EndDate", "2021-03-31");
        // From 1 to 31 March the difference is 30 days, or 31 with both ends counted.
        EXPECT_EQ(Text(*w, "GCDays"), layout == 4171 ? "31" : "30");
        Set(*w, "EndDate", "2021-02-27");
        // An end before the beginning gives a negative count, -2 as the difference and -1 under
        // layout 4171; it is neither cut to 0 nor refused.
        EXPECT_EQ(Text(*w, "GCDays"), layout == 4171 ? "-1" : "-2");
        Set(*w, "MonthL", "2021-02-01");
        Set(*w, "MonthN", "2021-02-28");
        // This pair counts both end days under both layouts: 1 to 28 February is 28.
        EXPECT_EQ(Text(*w, "ZDDays"), "28");
        Set(*w, "RZDate", "2021-11-30");
        // Three months are added. 30 November would land on 30 February, so the date falls back to
        // the last day of that month.
        EXPECT_EQ(Text(*w, "SYEndDate"), "2022-02-28");
        Set(*w, "Birthday", "1970-02-28");
        // With no sex entered, 50 years are added to the birthday; for 男 below it is 60, which
        // gives 2030.
        EXPECT_EQ(Text(*w, "TXDate"), "2020-02-28");
        Set(*w, "Sex", "男");
        // Emptying the field first makes the same birthday a change of text again, so the rule
        // runs once more, now with the sex filled in.
        Set(*w, "Birthday", "");
        Set(*w, "Birthday", "1970-02-28");
        EXPECT_EQ(Text(*w, "TXDate"), "2030-02-28");
    }

    // Typed key by key: nothing is counted or said until the date is whole;
    // a text that never becomes a date is said in the status bar when the field is left.
    QMainWindow main;
    main.show();
    auto w = Open(2, 9903);
    Set(*w, "BeginDate", "2021-03-01");
    const QString typed = "2021-03-31";
    // The loop sets ten growing texts, from "2" to the whole date, as typing would. The check that
    // follows looks at the count after the last one.
    for (int n = 1; n <= typed.size(); ++n) Set(*w, "EndDate", typed.left(n));
    EXPECT_EQ(Text(*w, "GCDays"), "30");
    Set(*w, "EndDate", "2021-03-3x");
    // A text that is no date leaves the earlier count standing; it is neither cleared nor logged
    // as a failure.
    EXPECT_EQ(Text(*w, "GCDays"), "30");
    EXPECT_EQ(LoggedFailures(), 0);
    EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());
    // The field may be left in spite of the bad date. The user is told in the status bar here, and
    // a save is what refuses such a text.
    EXPECT_FALSE(Leave(*w, "EndDate"));
    EXPECT_EQ(main.statusBar()->currentMessage(), "EndDate不是日期：2021-03-3x");
    main.statusBar()->clearMessage();
    Set(*w, "EndDate", "");
    EXPECT_FALSE(Leave(*w, "EndDate"));  // an emptied date is no fault
    EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());

    // A required date is a date picker: its name meets no rule.
    MakeLayout(9904, {{"BeginDate", 2, 1}, {"EndDate", 2, 1}, {"GCDays"}});
    auto pickers = Open(2, 9904);
    Set(*pickers, "BeginDate", "2021-03-01");
    Set(*pickers, "EndDate", "2021-03-31");
    EXPECT_EQ(Text(*pickers, "GCDays"), "");
}

TEST_P(dlgInputExFieldsTest, AFocusedDateFieldOpensThePickerWhichWritesTheDate) {
    MakeLayout(9915, {{"BeginDate", 2}, {"EndDate", 2}, {"GCDays"}, {"SignTime", 2, 0, 0, 1}});
    auto prompts = StrictPrompts();
    auto w = Open(2, 9915);
    // Gaining the focus is what opens the picker. mstrCurField then names the field that the
    // picker writes to.
    w->Fields().Notify_GotFocus(&F(*w, "BeginDate"));
    ASSERT_TRUE(w->dtPickMain);
    EXPECT_TRUE(w->dtPickMain->isVisible());
    EXPECT_EQ(w->mstrCurField, "BeginDate");
    // For an empty field the picker starts at yesterday's date, yet the field itself stays empty
    // until a date is set.
    EXPECT_EQ(w->dtPickMain->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(Text(*w, "BeginDate"), "");  // opening is no change
    w->dtPickMain->setDate(QDate(2021, 3, 1));
    EXPECT_EQ(Text(*w, "BeginDate"), "2021-03-01");

    Set(*w, "EndDate", "2021-05-10");
    w->Fields().Notify_GotFocus(&F(*w, "EndDate"));
    // The one picker is used again for the next field and starts from the date already typed
    // there.
    EXPECT_EQ(w->dtPickMain->date(), QDate(2021, 5, 10));
    w->dtPickMain->setDate(QDate(2021, 3, 31));
    // A date set by the picker runs the same rules as a typed one: 1 to 31 March gives 30 days.
    EXPECT_EQ(Text(*w, "GCDays"), "30");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w->dtPickMain, &escape);
    EXPECT_FALSE(w->dtPickMain->isVisible());

    w->Fields().Notify_GotFocus(&F(*w, "SignTime"));
    // The data type 1 of SignTime adds the time of day to the format, both in the picker and in
    // the text it writes.
    EXPECT_EQ(w->dtPickMain->displayFormat(), "yyyy-MM-dd HH:mm:ss");
    w->dtPickMain->setDateTime(QDateTime(QDate(2021, 3, 1), QTime(8, 30)));
    EXPECT_EQ(Text(*w, "SignTime"), "2021-03-01 08:30:00");
}

TEST_P(dlgInputExFieldsTest, TheReceiptPlanEntryGivesWhatIsStillDue) {
    MakeLayout(9906, {{"SFKName", 1}, {"SSMoney"}, {"YSMoney"}, {"YiShouMoney"}, {"WSFMoney"}});
    // The two plan entries belong to different parents by their ObjID, 1 and 2. Just the one of
    // the parent record opened below may appear in the list.
    Exec("Insert Into HT_SFJH (ID, ObjID, SFKName, YSMoney, YiShouMoney) Values (3, 1, '首付款', 1000, 200)");
    Exec("Insert Into HT_SFJH (ID, ObjID, SFKName, YSMoney, YiShouMoney) Values (4, 2, '别的合同', 50, 0)");
    Exec("Insert Into Rules (ID, Name) Values (1, '合同')");
    // The recordset is kept in a local variable because the dialog is given only the bare pointer.
    const RecordsetPtr parent = ado->OpenRecordset("Select * From Rules Where ID=1");
    auto prompts = StrictPrompts();
    auto w = Open(2, 9906, -1, "Rules", 0, nullptr, 0, parent.get());
    Set(*w, "SSMoney", "300");  // no plan entry chosen yet
    EXPECT_EQ(Text(*w, "WSFMoney"), "");
    ControlItem& entry = F(*w, "SFKName");
    w->Fields().Notify_GotFocus(&entry);
    w->Fields().Notify_GotFocus(&entry);  // loaded once
    ASSERT_EQ(entry.cmbBox->count(), 1);
    FormCtrl::SetListIndex(*entry.cmbBox, 0);
    // The field still shows 300 from the first try, so it is emptied to make the second entry a
    // change that runs the rule.
    Set(*w, "SSMoney", "");
    Set(*w, "SSMoney", "300");
    EXPECT_EQ(Text(*w, "YSMoney"), "1000");
    EXPECT_EQ(Text(*w, "YiShouMoney"), "200");
    // What is still due is the plan less the money received before and the money entered now: 1000
    // - 200 - 300 = 500.
    EXPECT_EQ(Text(*w, "WSFMoney"), "500");
}

TEST_P(dlgInputExFieldsTest, LeavingAFieldChecksTheProgressAndClearsTheOtherSide) {
    MakeLayout(9905, Texts({"PerExec", "DebitMoney", "CreditMoney"}));
    auto w = Open(2, 9905);
    // The two values lie just outside the range; 0 and 100 themselves are accepted further down. A
    // refused value also keeps the user in the field.
    for (const char* bad : {"101", "-1"}) {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        Set(*w, "PerExec", bad);
        EXPECT_TRUE(Leave(*w, "PerExec")) << bad;
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"进度描述在0到100之间，请正确输入！"});
    }
    auto prompts = StrictPrompts();
    for (const char* good : {"0", "100"}) {
        Set(*w, "PerExec", good);
        EXPECT_FALSE(Leave(*w, "PerExec")) << good;
    }
    // Setting both sides shows that a change of text alone clears nothing; it happens on leaving,
    // and the side that was left is the one that stays.
    Set(*w, "DebitMoney", "5");
    Set(*w, "CreditMoney", "7");
    Leave(*w, "DebitMoney");  // left without typing in it
    EXPECT_EQ(Text(*w, "CreditMoney"), "");
    Set(*w, "CreditMoney", "7");
    // DebitMoney still holds its 5 here, so this checks the opposite direction.
    Leave(*w, "CreditMoney");
    EXPECT_EQ(Text(*w, "DebitMoney"), "");
}

TEST_P(dlgInputExFieldsTest, EnterComputesSumsAndIdentityNumbersAndMovesOn) {
    MakeLayout(9907, Texts({"Amount", "Price", "SumP", "TotalPrice", "OriginValue", "BQAmount", "BQPrice", "CQAmount1",
                            "CQPrice1", "CQAmount2", "CQPrice2", "SYKK", "JCF", "BQSumP", "CQJE1", "CQJE2", "SumJS",
                            "ZDDays", "DGDays", "WXDays", "CQDays", "IDNumber", "Birthday", "Sex", "Age"}));
    auto prompts = StrictPrompts();
    auto w = Open(2, 9907);
    Set(*w, "Amount", "3");
    Set(*w, "Price", "2.5");
    // The focus has to start in Amount, as the last check of this step looks at the field Enter
    // moves on to.
    F(*w, "Amount").txtBox->setFocus();
    EXPECT_EQ(Press(*w, "Amount", 13), 0);  // taken: no default button sees it
    // One product, 3 * 2.5 = 7.5, is written to the three fields that can hold a total.
    for (const char* f : {"SumP", "TotalPrice", "OriginValue"}) EXPECT_EQ(Text(*w, f), "7.5") << f;
    EXPECT_EQ(w->focusWidget(), F(*w, "Price").txtBox);

    // CQPrice2 is left out on purpose, so that one of the products has an empty factor.
    const QList<std::pair<QString, QString>> settlement{{"BQAmount", "2"},  {"BQPrice", "10"}, {"CQAmount1", "1"},
                                                        {"CQPrice1", "5"},  {"CQAmount2", "0"}, {"SYKK", "3"},
                                                        {"JCF", "4"},       {"ZDDays", "30"},  {"DGDays", "5"},
                                                        {"WXDays", "2"}};
    for (const auto& [f, v] : settlement) Set(*w, f, v);
    Press(*w, "BQAmount", 13);
    EXPECT_EQ(Text(*w, "BQSumP"), "20");
    EXPECT_EQ(Text(*w, "CQJE1"), "5");
    EXPECT_EQ(Text(*w, "CQJE2"), "0");
    // The sum is 20 + 5 + 0 from the three products, less SYKK 3, plus JCF 4, which makes 26.
    EXPECT_EQ(Text(*w, "SumJS"), "26");
    Press(*w, "WXDays", 13);
    // Enter in WXDays takes the other two counts off ZDDays: 30 - 5 - 2 = 23.
    EXPECT_EQ(Text(*w, "CQDays"), "23");

    Set(*w, "IDNumber", "330106198002150013");
    Press(*w, "IDNumber", 13);
    // Characters 7 to 14 of the number are the date, 19800215. The 17th digit gives the sex; it is
    // 1 here, and odd means 男.
    EXPECT_EQ(Text(*w, "Birthday"), "1980-02-15");
    EXPECT_EQ(Text(*w, "Sex"), "男");
    // The age is the plain difference of the years, whether or not this year's birthday has
    // passed.
    EXPECT_EQ(Text(*w, "Age"), QString::number(QDate::currentDate().year() - 1980));
    {
        Ui::PromptScript warned;
        warned.ThenButton(Ui::Answer::Ok);
        Set(*w, "IDNumber", "330106800215001");
        Press(*w, "IDNumber", 13);
        EXPECT_EQ(warned.AskedTexts(), QStringList{"身份证号必须为18位"});
        // The warning does not stop the filling. The same positions 7 to 14 are cut from the 15
        // digits, which gives 80021500 and therefore 8002-15-00.
        EXPECT_EQ(Text(*w, "Birthday"), "8002-15-00");
        EXPECT_EQ(Text(*w, "Sex"), "女");
    }

    MakeLayout(9908, Texts({"Amount", "SumP"}));
    auto noPrice = Open(2, 9908);
    Set(*noPrice, "Amount", "3");
    Press(*noPrice, "Amount", 13);
    // This layout has no Price field at all, so the price counts as 0 and the product is written
    // as "0" without a failure.
    EXPECT_EQ(Text(*noPrice, "SumP"), "0");
}

TEST_P(dlgInputExFieldsTest, EnterLeavesAChooseOnlyListForTheNextField) {
    auto prompts = StrictPrompts();
    auto w = Open(3, kCustomerLayout, 1, "Pub_Customer");
    QComboBox* group = F(*w, "GroupID").cmbBox;
    group->setFocus();
    // A real key event is sent to the combo box itself, unlike Press, which calls the handler
    // directly.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(group, &enter);
    EXPECT_EQ(w->focusWidget(), F(*w, "LinkMan").txtBox);
}

TEST_P(dlgInputExFieldsTest, ATimeFieldTakesOnlyTimeCharactersAndAPeriodFourAtMost) {
    MakeLayout(9909, {{"WorkTime", 0, 0, 0, 1}, {"Period"}});
    auto prompts = StrictPrompts();
    auto w = Open(2, 9909);
    // passed is what remains of the key: the same character if it goes through, 0 if it is
    // swallowed. Key 8 is backspace; it passes in the time field but is swallowed in Period once
    // four characters stand there.
    struct Case { const char* field; const char* text; int key; int passed; } cases[] = {
        {"WorkTime", "", 'a', 0}, {"WorkTime", "", '-', 0},   {"WorkTime", "", '5', '5'}, {"WorkTime", "", ':', ':'},
        {"WorkTime", "12", 8, 8}, {"WorkTime", "", '\t', '\t'}, {"Period", "123", '4', '4'}, {"Period", "1234", '5', 0},
        {"Period", "1234", 8, 0},
    };
    for (const Case& c : cases) {
        Set(*w, c.field, c.text);
        EXPECT_EQ(Press(*w, c.field, c.key), c.passed) << c.field << " " << c.key;
    }
}

TEST_P(dlgInputExFieldsTest, WriteOffAndPaymentFlagsNeedTheExecuteRightBothWays) {
    // The layout spells the flags CWFlag and FlagE while the table has cwflag and flage, so the
    // fields have to find their columns regardless of letter case.
    MakeLayout(9910, {{"CWFlag", 3}, {"FlagE", 3}, {"Name"}});
    Exec("Insert Into Rules (ID, Name, cwflag, flage) Values (1, '已核销已付', 1, 1)");
    Exec("Insert Into Rules (ID, Name, cwflag, flage) Values (2, '未核销', 0, 0)");
    // The denial applies to the number 2001, which the dialogs below receive as msgId; with a
    // different number they would not be affected by it.
    Deny(2001, 6);
    {
        auto w = Open(3, 9910, 1, "Rules", 0, nullptr, 2001);
        Ui::PromptScript prompts;
        // Two answers are queued because each of the two refused clicks asks once.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        F(*w, "CWFlag").chkBox->setChecked(false);
        F(*w, "FlagE").chkBox->setChecked(false);
        EXPECT_EQ(prompts.AskedTexts(), (QStringList{"需要取得财务核销执行权限，才能反核销操作!",
                                                     "需要取得财务付款执行权限，才能取消付款执行操作!"}));
        // The refused boxes are ticked again by the dialog, and putting them back does not mark
        // the record as changed.
        EXPECT_TRUE(F(*w, "CWFlag").chkBox->isChecked());
        EXPECT_TRUE(F(*w, "FlagE").chkBox->isChecked());
        EXPECT_FALSE(w->mbChanged);
    }
    {
        auto w = Open(3, 9910, 2, "Rules", 0, nullptr, 2001);
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        F(*w, "CWFlag").chkBox->setChecked(true);   // ticking is always accepted
        F(*w, "CWFlag").chkBox->setChecked(false);  // stored 0: clearing too
        QCheckBox* box = F(*w, "FlagE").chkBox;
        box->setChecked(true);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"需要取得财务付款执行权限，才能执行付款执行操作!"});
        EXPECT_FALSE(box->isChecked());
        // A refused tick on FlagE also disables the box, so the user cannot try it again in this
        // dialog.
        EXPECT_FALSE(box->isEnabled());
    }
    // Emptying the dictionary lifts the denial. The clicks refused on record 1 now go through
    // without a prompt and do mark the record.
    gPermDict = PermDictionary{};
    auto prompts = StrictPrompts();
    auto w = Open(3, 9910, 1, "Rules", 0, nullptr, 2001);
    F(*w, "CWFlag").chkBox->setChecked(false);
    F(*w, "FlagE").chkBox->setChecked(false);
    EXPECT_FALSE(F(*w, "FlagE").chkBox->isChecked());
    EXPECT_TRUE(w->mbChanged);
}

TEST_P(dlgInputExFieldsTest, TransferAndScrapBoxesLookAtTheChildLines) {
    MakeLayout(9911, {{"DBType", 3}, {"DelFlag", 3}});
    auto w = Open(2, 9911);
    // The dialog's child grid, or one in its place where the dialog has none.
    auto* lines = w->findChild<Flex::FlexGrid*>("grdPage");
    if (!lines) {
        // The dialog is the grid's parent, so Qt destroys the grid together with it. The object
        // name is what identifies it as the child grid.
        lines = new Flex::FlexGrid(w.get());
        lines->setObjectName("grdPage");
    }
    Fill(*lines, {"Code", "UseState"}, {{"E1", "在用"}});
    auto prompts = StrictPrompts();
    F(*w, "DBType").chkBox->setChecked(true);  // one line: accepted
    EXPECT_TRUE(F(*w, "DBType").chkBox->isChecked());
    // The box is cleared before the second line is added, so that ticking it again is a fresh
    // change.
    F(*w, "DBType").chkBox->setChecked(false);
    Fill(*lines, {"Code", "UseState"}, {{"E1", "在用"}, {"E2", "在用"}});
    {
        Ui::PromptScript warned;
        warned.ThenButton(Ui::Answer::Ok);
        F(*w, "DBType").chkBox->setChecked(true);
        EXPECT_EQ(warned.AskedTexts(), QStringList{"多台设备不能做部门级之间调拨！"});
        EXPECT_FALSE(F(*w, "DBType").chkBox->isChecked());
    }
    F(*w, "DelFlag").chkBox->setChecked(true);
    // Column 2 is UseState, since column 0 lies before the filled ones. Ticking the box writes the
    // scrapped state into both lines.
    EXPECT_EQ(lines->TextMatrix(1, 2), "已报废");
    EXPECT_EQ(lines->TextMatrix(2, 2), "已报废");
    F(*w, "DelFlag").chkBox->setChecked(false);
    // Clearing the box does not bring the earlier state back.
    EXPECT_EQ(lines->TextMatrix(2, 2), "已报废");
}

TEST_P(dlgInputExFieldsTest, ChoicesInListsSetTheInspectionStateAndTheStockOutButtons) {
    // The shipped layout is altered before the dialog opens, so that ZCIOType is built as a combo
    // box.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblField Set Style=1 Where ObjID=6027 And Code='ZCIOType'"));
    auto prompts = StrictPrompts();
    auto stockOut = Open(2, 6027, -1, "Equip_IOM");
    QComboBox* kind = F(*stockOut, "ZCIOType").cmbBox;
    // The loaded entries are replaced so that the test depends on nothing but these two texts.
    kind->clear();
    kind->addItems({"出库", "入库"});
    for (const char* chosen : {"入库", "出库"}) {
        FormCtrl::SetListIndex(*kind, kind->findText(chosen));
        const bool out = QString(chosen) == "出库";
        // isHidden reports whether the button itself was hidden, so the result does not depend on
        // the state of its parents. 出库 hides it and enables cmdOK; 入库 does the opposite.
        EXPECT_EQ(stockOut->cmdAddLike->isHidden(), out) << chosen;
        EXPECT_EQ(stockOut->cmdOK->isEnabled(), out) << chosen;
    }

    MakeLayout(9914, {{"JYState", 1}});
    auto w = Open(2, 9914);
    EXPECT_EQ(w->mlngJYEditable, 0);
    QComboBox* state = F(*w, "JYState").cmbBox;
    state->clear();
    state->addItems({"在检", "合格", "报废"});
    // 在检 comes between the other two states, so the value has to fall back to 0 and rise again,
    // not merely be set once.
    for (const auto& [chosen, editable] : {std::pair{"合格", 1}, {"在检", 0}, {"报废", 1}}) {
        FormCtrl::SetListIndex(*state, state->findText(chosen));
        EXPECT_EQ(w->mlngJYEditable, editable) << chosen;
    }
}

TEST_P(dlgInputExFieldsTest, AGroupChosenInTheTreeListNamesTheGroupAndTheDepartments) {
    MakeLayout(9916, {{"GroupID", 11}, {"GroupFirst"}, {"GroupSecond"}, {"Department"}, {"NewDepartment"}});
    // This is a global, so it is set before the dialog opens and put back at the end; otherwise
    // later tests would run with merged names.
    gMergeDeptGroup = 1;
    auto prompts = StrictPrompts();
    auto w = Open(2, 9916);
    ImageCombo* tree = F(*w, "GroupID").cmbTree;
    for (const auto& [group, id] : {std::pair{"中小学", 3}, {"图书馆", 5}}) {
        int index = -1;
        for (int i = 0; i < tree->Count(); ++i)
            if (tree->ItemText(i) == group) index = i;
        ASSERT_GE(index, 0) << group;
        tree->SetSelectedIndex(index);
        // The test emits the signal itself, in the place of a user's choice from the list, once
        // the index is set.
        Q_EMIT tree->activated(index);
        EXPECT_EQ(w->mlngParentID, id);
        EXPECT_EQ(Text(*w, "GroupFirst"), group);
        EXPECT_EQ(Text(*w, "GroupSecond"), "");
        EXPECT_EQ(Text(*w, "Department"), group);
        EXPECT_EQ(Text(*w, "NewDepartment"), group);
    }
    gMergeDeptGroup = 0;
}

TEST_P(dlgInputExFieldsTest, AChoiceRecomputesTheFormulasWhenTheTriggerListHoldsItsName) {
    // "price" stands inside "totalprice"; "Price" differs in its letter case.
    for (const auto& [layout, list] : {std::pair{9917, "price"}, {9918, "Price"}}) {
        const QString table = QString("Sums%1").arg(layout);
        Exec(QString("Create Table %1 (ID Long, Amount Double, %2 Double, TotalPrice Double)").arg(table, list));
        MakeLayout(layout, {{list, 1}, {"Amount"}, {"TotalPrice"}}, table);
        ASSERT_TRUE(gDbSys->ExecuteSql(QString("Update DBTblList Set FieldListCalc='totalprice|', FuncList='TotalPrice = "
                                               "Amount * %1' Where ID=%2")
                                           .arg(list)
                                           .arg(layout)));
    }
    auto prompts = StrictPrompts();
    for (const auto& [layout, list, total] : {std::tuple{9917, "price", "7.5"}, {9918, "Price", ""}}) {
        auto w = Open(2, layout, -1, QString("Sums%1").arg(layout));
        Set(*w, "Amount", "3");
        QComboBox* box = F(*w, list).cmbBox;
        box->addItem("2.5");
        FormCtrl::SetListIndex(*box, 0);
        // With the formula run, 3 * 2.5 gives 7.5; otherwise the total stays blank.
        EXPECT_EQ(Text(*w, "TotalPrice"), total) << list;
    }
}

TEST_P(dlgInputExFieldsTest, RunningHoursAddTheEquipmentsOtherRecords) {
    MakeLayout(9919, Texts({"Period", "LJYZHours"}), "Equip_YX");
    Exec("Insert Into Equip_YX (ID, ObjID, Period) Values (1, 7, 10)");
    Exec("Insert Into Equip_YX (ID, ObjID, Period) Values (2, 7, 2.5)");
    // This row belongs to equipment 8 and its 100 hours must stay out of the sums for equipment 7.
    Exec("Insert Into Equip_YX (ID, ObjID, Period) Values (3, 8, 100)");
    auto prompts = StrictPrompts();
    // The parent argument 7 is the equipment the new record belongs to, which selects the rows
    // with 10 and 2.5 hours.
    auto added = Open(2, 9919, -1, "Equip_YX", 7);
    EXPECT_EQ(Text(*added, "LJYZHours"), "12.5");  // a new record starts from the hours so far
    Set(*added, "Period", "4");
    Leave(*added, "Period");
    EXPECT_EQ(Text(*added, "LJYZHours"), "16.5");
    auto edited = Open(3, 9919, 2, "Equip_YX");  // its own hours are not counted twice
    Set(*edited, "Period", "3");
    Leave(*edited, "Period");
    // Record 2 had 2.5 hours stored. They are left out and the text now typed is added to the
    // other record: 10 + 3 = 13.
    EXPECT_EQ(Text(*edited, "LJYZHours"), "13");
}

TEST_P(dlgInputExFieldsTest, APickedDepartmentListsItsUsers) {
    MakeLayout(9920, {{"UseDepartMent"}, {"BGMan", 1}});
    // Of the shop's operators, one of 门市部 may approve, one may not, one is of another group.
    Exec("Update Sys_Users Set AuthGrade=1 Where Name='吴佳琪'");
    // This user shares the department's GroupID 2 but has AuthGrade 0, while the next one has the
    // grade and a different group. A list filtered by just one of the two conditions would show an
    // extra name.
    Exec("Insert Into Sys_Users (ID, Name, ParentID, IsGroup, GroupID, AuthGrade, OrderNo, Code) Values (10, '停用的', 1, 0, 2, 0, 10, '010')");
    Exec("Insert Into Sys_Users (ID, Name, ParentID, IsGroup, GroupID, AuthGrade, OrderNo, Code) Values (11, '别组的', 1, 0, 3, 1, 11, '011')");
    auto prompts = StrictPrompts();
    auto w = Open(2, 9920);
    // The current field is written in lower case on purpose: the pick must still find
    // UseDepartMent.
    w->mstrCurField = "usedepartment";
    w->SetControlText({}, "门市部", 2);
    EXPECT_EQ(Text(*w, "UseDepartMent"), "门市部");
    QComboBox* users = F(*w, "BGMan").cmbBox;
    ASSERT_EQ(users->count(), 1);
    EXPECT_EQ(users->itemText(0), "吴佳琪");
    // The list counts as loaded from here on, although the field itself was not given the focus.
    EXPECT_TRUE(F(*w, "BGMan").IsLoadList);
}

TEST_P(dlgInputExFieldsTest, APickIsRoutedByTheCurrentField) {
    MakeLayout(2950, {{"ObjName", 0, 0, 1}, {"AuthManList"}, {"EmpMan"}, {"DepartMent"}, {"NewDepartMent"},
                      {"YZCode"}, {"YZName"}, {"LinkMan"}, {"UseDepartMent"}});
    // The doubled quote stores the name 欧'阳. The pick further down looks the employee up, so a
    // quote in a name must not break that query.
    Exec("Insert Into RS_Employee (ID, Code, Name, NewDepartMent) Values (90, 'E90', '欧''阳', '门市部')");
    PickerLog picked;
    picked.chosen = {{"C002", "西湖区图书馆", 2}};
    // The factory returns a fake that answers with the entry in chosen and records its calls in
    // picked, so no real picker window waits for a user.
    mdlDoc::SetListPickerFactory([&picked] { return std::make_unique<FakeListPicker>(picked); });
    auto w = Open(2, 2950);
    auto prompts = StrictPrompts();

    // The owner's "..." button: the customer list, its pick the owner.
    QPushButton* button = nullptr;
    for (ControlItem* f : w->Fields().Fields())
        if (f->cmdButton && f->FieldName == "ObjName") button = f->cmdButton;
    ASSERT_TRUE(button);
    button->click();
    EXPECT_TRUE(picked.calls.contains("Init(2)")) << picked.calls.join(' ').toStdString();
    EXPECT_EQ(w->mstrCurField, "ObjName");
    EXPECT_EQ(w->mlngObjID, 2);
    EXPECT_EQ(Text(*w, "ObjName"), "西湖区图书馆");
    EXPECT_EQ(w->txtDetail->property("Tag").toString(), "2");

    w->mstrCurField = "AuthManList";
    for (const char* name : {"甲", "乙", "丙", "乙"}) w->SetControlText({}, name, 0);
    // Names are joined with commas, and the second 乙 is dropped because it is already in the list.
    EXPECT_EQ(Text(*w, "AuthManList"), "甲,乙,丙");
    Set(*w, "AuthManList", "张三丰");
    w->SetControlText({}, "张三", 5);
    // 张三 is part of 张三丰 and is added all the same, so whole names are compared and not pieces of
    // the text. The same name coming from the group picker below is then a duplicate.
    EXPECT_EQ(Text(*w, "AuthManList"), "张三丰,张三");
    w->SetSelGroup(0, "张三", "Sys_UGroup");
    EXPECT_EQ(Text(*w, "AuthManList"), "张三丰,张三");

    w->mstrCurField = "yzname";
    {
        Ui::PromptScript warned;
        warned.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        w->SetControlText("YZ02", "合同专用章", 2);
        w->SetControlText("YZ03", "财务专用章", 3);
        // The two refusals have different reasons, one for a seal that is lent out and one for a
        // state that is not normal. In both cases neither the name nor the code is written.
        EXPECT_EQ(warned.AskedTexts(), (QStringList{"印章【YZ02】已经借出工程【校园书展】了,请选择还未使用的工程！",
                                                    "印章【YZ03】不是正常状态,请选择正常状态印章！"}));
        EXPECT_EQ(Text(*w, "YZName"), "");
        EXPECT_EQ(Text(*w, "YZCode"), "");
    }
    w->SetControlText("YZ01", "公章", 1);
    // The current field is the name, yet the pick fills its code as well.
    EXPECT_EQ(Text(*w, "YZCode"), "YZ01");
    EXPECT_EQ(Text(*w, "YZName"), "公章");

    w->mstrCurField = "EmpMan";
    w->SetControlText("E90", "欧'阳", 90);
    EXPECT_EQ(Text(*w, "EmpMan"), "欧'阳");
    // The pick itself carries no department; it is read from the employee's record and written to
    // both department fields.
    EXPECT_EQ(Text(*w, "DepartMent"), "门市部");
    EXPECT_EQ(Text(*w, "NewDepartMent"), "门市部");

    w->mstrCurField = "UseDepartMent";
    w->SetSelGroup(5, "图书馆（树上）", "Pub_CusGroup");
    EXPECT_EQ(Text(*w, "UseDepartMent"), "图书馆");  // the group's own name
    w->mstrCurField = "LinkMan";
    w->SetSelGroup(1, "零售客户", "Pub_CusGroup");
    EXPECT_EQ(Text(*w, "LinkMan"), "零售客户");
    w->SetControlText("E1", "钱老师", 1);
    EXPECT_EQ(Text(*w, "LinkMan"), "钱老师");
    // A pick for a field the layout does not have is dropped without a prompt, and the field used
    // last keeps its text.
    w->mstrCurField = "NoSuchField";
    w->SetControlText("E1", "无处", 1);
    w->SetSelGroup(1, "无处", "Pub_CusGroup");
    EXPECT_EQ(Text(*w, "LinkMan"), "钱老师");
}

TEST_P(dlgInputExFieldsTest, AViewerOfRecordsShowsThePickedRecordAndChangesNoField) {
    MakeLayout(9912, Texts({"Code", "Name"}), "Notes");
    Exec("Create Table Notes (ID Long, Code Text(20), Name Text(50))");
    Exec("Insert Into Notes (ID, Code, Name) Values (1, 'R1', '第一条')");
    Exec("Insert Into Notes (ID, Code, Name) Values (2, 'R2', '第二条')");
    auto prompts = StrictPrompts();
    // The parent value -3 opens the dialog as a viewer of records, where a pick chooses the record
    // to look at.
    auto w = Open(3, 9912, 1, "Notes", -3);
    w->mstrCurField = "Name";
    w->SetControlText("R2", "第二条", 2);
    // The recordset moves to the picked row while the field on screen keeps the text of the first
    // one.
    EXPECT_EQ(w->mAdoRs->Value("Code").toString(), "R2");
    EXPECT_EQ(Text(*w, "Name"), "第一条");
}

TEST_P(dlgInputExFieldsTest, CommissionRowsFollowTheJSValFields) {
    MakeLayout(9913, Texts({"JSVal1", "JSVal2", "JSVal3"}));
    auto prompts = StrictPrompts();
    auto w = Open(2, 9913);
    Flex::FlexGrid grid;
    Fill(grid, {"TCField", "TCType", "TCJE"}, {});
    Set(*w, "JSVal1", "50");
    Set(*w, "JSVal2", "0");
    Set(*w, "JSVal3", "20");
    w->GridCalcField(w->Fields(), &grid);
    // The second call has to find the rows of the first by their field name. Rows added again
    // would make the count 5 in place of 3.
    w->GridCalcField(w->Fields(), &grid);
    // The header and two rows: JSVal2 is 0 and gets no row of its own.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "JSVal1");
    EXPECT_EQ(grid.TextMatrix(1, 2), "JSVal1");
    EXPECT_EQ(grid.TextMatrix(1, 3), "50");
    EXPECT_EQ(grid.TextMatrix(2, 1), "JSVal3");
    EXPECT_EQ(grid.TextMatrix(2, 3), "20");
    Set(*w, "JSVal1", "0");
    w->GridCalcField(w->Fields(), &grid);
    // A row that already exists stays when its value drops to 0; just the amount is updated.
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 3), "0");
}

TEST_P(dlgInputExFieldsTest, TheCallersRowShowsTheSavedRecord) {
    auto prompts = StrictPrompts();
    Flex::FlexGrid grid;
    Fill(grid, {"ID", "Code", "Name", "GroupName"},
         {{"1", "C001", "文三路小学", "中小学"}, {"2", "C002", "西湖区图书馆", "图书馆"}});
    // The current row decides where the new record is shown: it goes in right below row 1 and
    // pushes the second customer down to row 3.
    grid.SetRow(1);
    {
        auto w = Open(2, kCustomerLayout, -1, "Pub_Customer", 2, &grid);
        Set(*w, "Name", "翠苑中学");
        ASSERT_TRUE(w->SaveData(true));
        // After the save the dialog is ready for a further entry, so it shows C032 while the saved
        // record has C031.
        EXPECT_EQ(Text(*w, "Code"), "C032");  // the next record's code is drawn already
    }
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 2), "C031");
    EXPECT_EQ(grid.TextMatrix(2, 3), "翠苑中学");
    // The group's name in the row comes from the parent group 2 passed to Open, not from a typed
    // text.
    EXPECT_EQ(grid.TextMatrix(2, 4), "学校");
    EXPECT_EQ(grid.TextMatrix(3, 3), "西湖区图书馆");

    // Customer 2 now stands on row 3, and that row has to be the current one for the edit to
    // update it in place.
    grid.SetRow(3);
    auto w = Open(3, kCustomerLayout, 2, "Pub_Customer", 0, &grid);
    w->SetPID(1);
    Set(*w, "Name", "西湖区图书馆（新馆）");
    ASSERT_TRUE(w->SaveData(true));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, 3), "西湖区图书馆（新馆）");
    // With the parent id set to 1, the saved row is also marked as a subtotal row at outline level
    // 1.
    EXPECT_TRUE(grid.IsSubtotal(3));
    EXPECT_EQ(grid.RowOutlineLevel(3), 1);
}

TEST_P(dlgInputExFieldsTest, AStrictlyControlledFieldIsRecheckedWhenSaved) {
    // The parameter name is built from the word and the layout number, and the list of strict
    // fields closes each name with a bar.
    mdlSystem::SetParmValue("fieldstrict2101", "Name|");
    Deny(2001, 10);
    {
        auto w = Open(3, kCustomerLayout, 1, "Pub_Customer", 0, nullptr, 2001);
        // The field is disabled for the user, but SetText still writes to it. That is why the save
        // has to check the value once more.
        EXPECT_FALSE(F(*w, "Name").Enabled());
        Set(*w, "Name", "改过的名字");  // as a rule or a pick would write it
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(w->SaveData(true));
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"【客户名称】是严管字段，只能在新增时录入，不能修改！"});
        // Putting the stored name back removes the objection, so the check is on a changed value
        // and not on the field having been written. The other field can then be saved.
        Set(*w, "Name", "文三路小学");
        Set(*w, "LinkMan", "李老师");
        EXPECT_TRUE(w->SaveData(true));
    }
    EXPECT_EQ(Value("Select Name From Pub_Customer Where ID=1").toString(), "文三路小学");
    EXPECT_EQ(Value("Select LinkMan From Pub_Customer Where ID=1").toString(), "李老师");
    // With the denial lifted, the same strict field may be changed and saved.
    gPermDict = PermDictionary{};
    auto prompts = StrictPrompts();
    auto w = Open(3, kCustomerLayout, 1, "Pub_Customer", 0, nullptr, 2001);
    Set(*w, "Name", "文三路小学（本部）");
    EXPECT_TRUE(w->SaveData(true));
    EXPECT_EQ(Value("Select Name From Pub_Customer Where ID=1").toString(), "文三路小学（本部）");
}

TEST_P(dlgInputExFieldsTest, ADemoCustomerAfterAGroupPick) {
    auto prompts = StrictPrompts();
    auto w = Open(3, kCustomerLayout, 1, "Pub_Customer", 0);
    w->mstrCurField = "GroupID";
    w->SetControlText({}, "图书馆", 5);  // as the tree picker hands a group
    EXPECT_EQ(F(*w, "GroupID").cmbBox->currentText(), "图书馆");
    // The entry's number has to follow its text, as the group is saved by id; a changed caption
    // alone would not store group 5.
    EXPECT_EQ(FormCtrl::ItemData(*F(*w, "GroupID").cmbBox, F(*w, "GroupID").cmbBox->currentIndex()), 5);
    EXPECT_TRUE(Screenshot(*w, "customer-entry-after-pick"));
    ASSERT_TRUE(w->SaveData(true));
    EXPECT_EQ(Value("Select GroupID From Pub_Customer Where ID=1").toInt(), 5);
}

// Tests written with TEST_P run only for the parameters their suite is instantiated with, so
// without this line none of the above would be run.
OSTREL_ON_EVERY_ENGINE(dlgInputExFieldsTest);

}  // namespace
