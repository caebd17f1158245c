// The column settings window on the demo shop's customer list: adding a
// column row, the refused deletes, the formula check that never changes a
// row, the save with its missing-field marks, and the grid type chooser.
#include "core/DbGlobals.h"
#include "grid/GridFormulaCheck.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "support/DemoShop.h"
#include "support/DrawnPixels.h"
#include "support/ExportWizardAnswer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kCustomerListGrid = 2013;  // the customer list, over Pub_Customer

class ColumnSettings : public DemoShopFixture {
protected:
    // A fatal failure in the base SetUp returns from that function alone, so it is checked here
    // before the database is used. The display list is global and is cleared first, so that the
    // window reads the settings of this test's database and none left from an earlier one.
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        gGridDispList.Clear();
        mdlGridEx::InitGridDispFromDB();
        settings.Init(&list, kCustomerListGrid, 0, nullptr);
        settings.show();
    }
    void TearDown() override {
        gGridDispList.Clear();
        gDbSys.reset();
        gDbAdo.reset();
    }

    Flex::FlexGrid& cols() { return *settings.grdCols; }
    int col(const char* key) { return cols().ColIndex(QString::fromLatin1(key)); }
    QString cell(int r, const char* key) { return cols().TextMatrix(r, col(key)); }
    // Compares keys exactly, letter case included, and skips the fixed rows. A missing key gives
    // -1, which callers should rule out before using the row as an index.
    int rowOf(const QString& key) {
        for (int r = cols().FixedRows(); r < cols().Rows(); ++r)
            if (cell(r, "Key") == key) return r;
        return -1;
    }
    // A committed edit, as the grid reports one.
    void edit(int r, const char* key, const QString& text) {
        // Handlers get a copy of the text and may set cancel; the cell is then written with the
        // original text, so a change a handler makes to its copy is not carried over. BeforeEdit
        // is not raised, which lets tests change a Key cell that the window would not open for
        // typing. The assertion leaves just this helper: after a refused edit the calling test
        // runs on.
        QString typed = text;
        bool cancel = false;
        emit cols().ValidateEdit(r, col(key), typed, cell(r, key), cancel);
        ASSERT_FALSE(cancel);
        cols().SetTextMatrix(r, col(key), text);
    }
    QVariant stored(const QString& column, int id) {
        // The column goes into the SQL as written, so an expression such as Count(*) works too,
        // and a name that clashes with an SQL word has to come in brackets, as [Key] does.
        return gDbSys->Scalar(QStringLiteral("Select ") + column + QStringLiteral(" From GridDisp Where ID=") + QString::number(id));
    }
    int idOf(int r) { return cell(r, "ID").toInt(); }
    int dataRows() { return cols().Rows() - cols().FixedRows(); }

    Flex::FlexGrid list;  // the customer list the window restyles
    // Declared after the list it points to, so it is destroyed first and never outlives that grid.
    dlgGridSet settings;
};

TEST_P(ColumnSettings, AddPutsANewUnshownColumnFirstUnderTheHeaderElseAfterTheCurrentRow) {
    const int before = dataRows();
    ASSERT_GE(before, 3);
    // Row 0 is the header, so there is no current data row to insert after and the new one goes to
    // the top.
    cols().SetRow(0);
    settings.ButtonClick(QStringLiteral("Add"));
    ASSERT_EQ(dataRows(), before + 1);
    const int first = cols().FixedRows();
    const int id = idOf(first);
    EXPECT_GT(id, 0);
    EXPECT_EQ(cell(first, "Key"), "");
    EXPECT_EQ(cell(first, "IsShow"), "False");
    EXPECT_FALSE(Flex::TextIsTrue(cell(first, "SQLFlag")));
    EXPECT_EQ(cell(first, "Alignment"), "左对齐");
    // Read back with no save in between: Add itself writes the record. The record holds the
    // opposite of the grid's show flag, so IsShow "False" goes with IsHidden true, and the
    // alignment is stored as 1 where the grid shows text.
    EXPECT_EQ(stored("OrderNo", id).toInt(), 1);
    EXPECT_EQ(stored("Width", id).toInt(), 1000);
    EXPECT_EQ(stored("Alignment", id).toInt(), 1);
    EXPECT_EQ(stored("GridType", id).toInt(), kCustomerListGrid);
    EXPECT_TRUE(stored("IsHidden", id).toBool());
    EXPECT_EQ(stored("SQLFlag", id).toInt(), 0);

    cols().SetRow(first + 1);
    settings.ButtonClick(QStringLiteral("Add"));
    const int next = first + 2;
    EXPECT_EQ(cell(next, "Key"), "");
    EXPECT_NE(idOf(next), id);
    // The stored order is the grid row itself: with one fixed row, adding after row 2 puts the new
    // column in row 3 with OrderNo 3.
    EXPECT_EQ(stored("OrderNo", idOf(next)).toInt(), first + 2);
}

TEST_P(ColumnSettings, DeletingASystemKeyIsRefusedInAnyLetterCase) {
    const int r = rowOf(QStringLiteral("Name"));
    ASSERT_GT(r, 0);
    // Puts the key straight into the cell without the edit signals, so the refusal must come from
    // Delete reading the grid, and from a comparison that ignores letter case.
    cols().SetTextMatrix(r, col("Key"), QStringLiteral("orderNO"));
    cols().SetRow(r);
    const int before = dataRows();
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    settings.ButtonClick(QStringLiteral("Delete"));
    ASSERT_EQ(prompts.AskedTexts().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("系统字段")));
    EXPECT_EQ(dataRows(), before);
    EXPECT_EQ(stored("Count(*)", idOf(r)).toInt(), 1);
}

// The check tries each entry on the data table and undoes it: a row with
// the id the window checks with stays as it was.
TEST_P(ColumnSettings, TheFormulaCheckNamesWhatIsWrongAndChangesNoRow) {
    Exec(QStringLiteral("Create Table Chk_Lines (ID Long, Amount Double, Price Double, Total Double)"));
    // Total starts at 7, a value none of the formulas below gives: Amount*Price is 6, Price+1 is 4
    // and the last assignment sets 1. Any update left in place would therefore show in the final
    // check.
    Exec(QStringLiteral("Insert Into Chk_Lines (ID, Amount, Price, Total) Values (-1, 2, 3, 7)"));
    // A list may hold a bare expression or assignments split by semicolons, with line breaks, a
    // where part and a closing semicolon allowed. An unknown field is reported with or without
    // brackets, and a broken entry followed by a good one yields a single problem.
    const struct {
        const char* list;
        QStringList problems;  // a "*" stands for the database's own text
    } cases[] = {
        {"", {}},
        {"[Amount]*[Price]", {}},
        {"[Total]=[Amount]*[Price]", {}},
        {"[Total]=[Amount]*2 where [Price]=3;\r\n[Total]=[Price]+1;", {}},
        {"[Total]=[XYZ]*2", {QStringLiteral("字段XYZ没有指定")}},
        {"Sum2=[Amount]", {QStringLiteral("字段Sum2没有指定")}},
        {"[Total]=[Amount]**;[Total]=1", {QStringLiteral("*")}},
        {"[Total]=(Select Count(*) From NoSuchTable)", {QStringLiteral("*")}},
    };
    for (const auto& c : cases) {
        const QStringList problems = mdlControl::GridFuncProblems(*gDbAdo, QStringLiteral("Chk_Lines"), -1, QString::fromUtf8(c.list));
        // The sizes must match before the loop, which uses one index for both lists.
        ASSERT_EQ(problems.size(), c.problems.size()) << c.list << ": " << problems.join(u'|').toStdString();
        for (int i = 0; i < problems.size(); ++i) {
            if (c.problems[i] == QLatin1String("*")) EXPECT_FALSE(problems[i].trimmed().isEmpty()) << c.list;
            else EXPECT_EQ(problems[i], c.problems[i]) << c.list;
        }
    }
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Total From Chk_Lines Where ID=-1")).toDouble(), 7.0);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From Chk_Lines")).toInt(), 1);
}

TEST_P(ColumnSettings, TheCheckButtonToldOnTheCustomerList) {
    Ui::PromptScript prompts;
    // Both answers are queued before the clicks, because each check ends in a message that waits
    // for one. The second list keeps the correct formula and adds a bad one, so one wrong entry is
    // enough to turn the whole verdict.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    settings.txtFuncList->setPlainText(QStringLiteral("[TotalWSFMoney]=[TotalJE]-[TotalYSFMoney]"));
    settings.cmdCheck->click();
    settings.txtFuncList->setPlainText(QStringLiteral("[TotalWSFMoney]=[TotalJE]-[TotalYSFMoney];\n[TotalJE]=[XYZ]"));
    settings.cmdCheck->click();
    ASSERT_EQ(prompts.AskedTexts().size(), 2u);
    EXPECT_EQ(prompts.AskedTexts()[0], QStringLiteral("公式完全正确"));
    EXPECT_TRUE(prompts.AskedTexts()[1].startsWith(QStringLiteral("公式有错误：请仔细检查")));
    EXPECT_TRUE(prompts.AskedTexts()[1].contains(QStringLiteral("字段XYZ没有指定")));
}

TEST_P(ColumnSettings, SaveMarksMissingKeysAndListsOnlyThoseTheListsDoNotCompute) {
    const int code = rowOf(QStringLiteral("Code")), name = rowOf(QStringLiteral("Name"));
    ASSERT_GT(code, 0);
    ASSERT_GT(name, 0);
    // Sets the mark behind the window's back. Code does exist in the customer table, so the save
    // has to clear a stale mark as well as set new ones.
    ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral("Update GridDisp Set DBNotExist=1 Where ID=") + QString::number(idOf(code))));
    edit(name, "Key", QStringLiteral("SumCost"));
    cols().SetRow(name);
    // The new row lands at name + 1 and pushes later rows down by one. The code index is used
    // again after this, which holds as long as the Code row stands above the Name row.
    settings.ButtonClick(QStringLiteral("Add"));
    const int added = name + 1;
    edit(added, "Key", QStringLiteral("XYZ"));
    // The apostrophe would end an SQL text literal early, so the caption comes back whole only if
    // the save escapes or binds it.
    edit(added, "Caption", QStringLiteral("客户's 备注"));
    edit(added, "EditType", QStringLiteral("tpDate"));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    // Missing fields do not stop the save: it returns true after the message. SumCost and XYZ are
    // both marked, yet the message lists XYZ alone, because SumCost is a key the lists compute
    // themselves.
    ASSERT_TRUE(settings.SaveGridSetting());
    ASSERT_EQ(prompts.AskedTexts().size(), 1u);
    EXPECT_EQ(prompts.AskedTexts()[0], QStringLiteral("[XYZ]等字段在数据库中不存在,可能无法起作用，该提示对系统正常使用毫无影响！"));
    EXPECT_EQ(stored("DBNotExist", idOf(name)).toInt(), 1);
    EXPECT_EQ(stored("DBNotExist", idOf(added)).toInt(), 1);
    EXPECT_EQ(stored("DBNotExist", idOf(code)).toInt(), 0);  // found again
    EXPECT_EQ(stored("Caption", idOf(added)).toString(), QStringLiteral("客户's 备注"));
    EXPECT_EQ(stored("EditType", idOf(added)).toString(), "tpDate");
    EXPECT_EQ(stored("OrderNo", idOf(added)).toInt(), added);
}

TEST_P(ColumnSettings, ADuplicateKeyIsToldAndItsRowKeepsItsStoredValues) {
    const int code = rowOf(QStringLiteral("Code")), name = rowOf(QStringLiteral("Name"));
    const QString caption = stored("Caption", idOf(name)).toString();
    edit(name, "Key", QStringLiteral("Code"));
    edit(name, "Caption", QStringLiteral("改了"));
    edit(code, "Caption", QStringLiteral("编号"));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    // A duplicate key does not fail the save either. The renamed row is skipped as a whole, so its
    // new caption is lost along with the key, while the caption edited on the Code row is still
    // written.
    ASSERT_TRUE(settings.SaveGridSetting());
    ASSERT_EQ(prompts.AskedTexts().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith(QStringLiteral("编码【Code】已经存在！")));
    EXPECT_EQ(stored("Caption", idOf(name)).toString(), caption);
    EXPECT_EQ(stored("[Key]", idOf(name)).toString(), "Name");
    EXPECT_EQ(stored("Caption", idOf(code)).toString(), "编号");
}

TEST_P(ColumnSettings, GridWideSettingsAreWrittenAndTheCallersGridGetsAUsableHeight) {
    const auto fixRows = [] { return gDbSys->Scalar(QStringLiteral("Select FixRows From GridList Where GridType=2013")).toInt(); };
    // Zero and text that is no number both end as 1, in the box as well as in the table, so the
    // window shows what was stored.
    for (const char* text : {"0", "abc"}) {
        settings.txtFixRows->setText(QString::fromLatin1(text));
        ASSERT_TRUE(settings.SaveGridSetting());
        EXPECT_EQ(settings.txtFixRows->text(), "1") << text;
        EXPECT_EQ(fixRows(), 1) << text;
    }
    // The number is stored as typed, 200, but the caller's grid is given at least 300: the lower
    // limit applies when the height is used, not when it is saved.
    settings.txtRowHeigh->setText(QStringLiteral("200"));
    ASSERT_TRUE(settings.SaveGridSetting());
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select RowHeight From GridList Where GridType=2013")).toInt(), 200);
    EXPECT_EQ(list.RowHeightMin(), 300);
}

TEST_P(ColumnSettings, TheChooserNamesTheTypeAndAsksBeforeLeavingEditedSettings) {
    ASSERT_EQ(settings.cmbGrid->count(), 1);
    EXPECT_EQ(settings.cmbGrid->itemText(0), QStringLiteral("客户列表")) << "no table name nor number on screen";
    EXPECT_EQ(settings.cmbGrid->itemData(0).toInt(), 2013);
    EXPECT_FALSE(settings.cmbGrid->isEnabled());

    // Another entry, as a chooser opened without a grid type would offer.
    settings.cmbGrid->addItem(QStringLiteral("客户联系人"), 2111);
    edit(rowOf(QStringLiteral("Name")), "Caption", QStringLiteral("客户全称"));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    // The box is disabled, so the choice is signalled by hand with the index of the entry just
    // added. Yes must save the pending caption under the old type before the window loads the rows
    // of type 2111.
    emit settings.cmbGrid->activated(1);
    ASSERT_EQ(prompts.AskedTexts().size(), 1u);
    EXPECT_EQ(prompts.AskedTexts()[0], QStringLiteral("网格设置已经更改，是否保存更改？"));
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Caption From GridDisp Where GridType=2013 And [Key]='Name'")).toString(),
              QStringLiteral("客户全称"));
    EXPECT_EQ(settings.GridType(), 2111);
    EXPECT_EQ(dataRows(), gDbSys->Scalar(QStringLiteral("Select Count(*) From GridDisp Where GridType=2111")).toInt());
}

TEST_P(ColumnSettings, ExportWritesTheColumnListAsText) {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("客户列表的列.csv"));
    {
        TestModals modals;
        // The answer has to be in place before the click, since the wizard is modal and
        // ButtonClick does not return until it closes.
        AnswerExportWizard(modals, 2, csv);
        settings.ButtonClick(QStringLiteral("Export"));
    }
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("客户名称")));
    // One line break for each grid row, header included; a break inside a cell or a skipped row
    // would upset the count.
    EXPECT_EQ(text.count(u'\n'), cols().Rows());
}

TEST_P(ColumnSettings, PictureAfterAddAndCheck) {
    cols().SetRow(rowOf(QStringLiteral("Name")));
    settings.ButtonClick(QStringLiteral("Add"));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    settings.txtFuncList->setPlainText(QStringLiteral("[TotalWSFMoney]=[TotalJE]-[TotalYSFMoney]"));
    settings.cmdCheck->click();
    ASSERT_EQ(prompts.AskedTexts().size(), 1u);
    settings.resize(900, 520);
    // A low bar that tells a painted window from a blank one. The picture saved next is for
    // looking at and is not compared; each run writes over the last.
    EXPECT_GT(DrawnPixels(settings.grab().toImage()), 5000);
    settings.grab().save(QDir::temp().filePath(QStringLiteral("ostrel-dlgGridSet-customers.png")));
}

TEST_P(ColumnSettings, ARefusedOkKeepsTheWindowAndItsEditsAndTheKeyShowsReadOnly) {
    const int name = rowOf(QStringLiteral("Name"));
    ASSERT_GT(name, 0);
    EXPECT_FALSE(cols().ColHidden(col("Key"))) << "an administrator sees the field behind each column";
    bool cancel = false;
    emit cols().BeforeEdit(name, col("Key"), cancel);
    EXPECT_TRUE(cancel) << "a named column keeps its field";
    edit(name, "Caption", QStringLiteral("学校名称"));
    // The value gets through ValidateEdit and is refused at the save, so this reaches the path
    // where OK has to keep the window open.
    edit(name, "SortMode", QStringLiteral("Random"));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    settings.ButtonClick(QStringLiteral("OK"));
    ASSERT_EQ(prompts.AskedTexts().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("表格设置没有保存")));
    EXPECT_TRUE(settings.isVisible()) << "the window stays open";
    EXPECT_EQ(cell(name, "Caption"), QStringLiteral("学校名称")) << "with the edits";
    // Mended, 确定 saves and closes.
    edit(name, "SortMode", QStringLiteral("Asc"));
    // No further answer is queued: once the sort mode is accepted, OK saves and closes without a
    // message.
    settings.ButtonClick(QStringLiteral("OK"));
    EXPECT_FALSE(settings.isVisible());
    EXPECT_EQ(stored("Caption", idOf(name)).toString(), QStringLiteral("学校名称"));
}

OSTREL_ON_EVERY_ENGINE(ColumnSettings);

}  // namespace
