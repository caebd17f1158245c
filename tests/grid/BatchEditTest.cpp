// Batch edit of a grid column: into the table by each row's ID, id columns
// taking the picked item's id, and into a bill's goods lines only.
#include "ItemsFixture.h"
#include "core/DbGlobals.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridBatchEdit.h"
#include "grid/GridCells.h"

using namespace GridTest;
using Flex::FlexGrid;
using mdlGridEx::BatchEditAnswer;
using mdlGridEx::BatchEditRequest;

namespace {

// Gives each test a Custs table of four rows and a grid with the same ids, of which rows 1, 2 and
// 4 are selected. Row 3 is the control: a batch edit must leave it alone in the table and in the
// grid.
class BatchEdit : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table Custs (ID Long, Name Text(50), GroupID Long, HTSFType Long, "
                                   "Qty Double, Born Date)"));
        gDbAdo = db.Connect();
        Shape(grid, 1, {"ID", "Name", "GroupID", "HTSFType", "Qty", "Born"});
        // Only this column gets a caption, so the request offers "Name|名称" next to "ID|" with
        // nothing after the bar.
        grid.SetTextMatrix(0, 2, "名称");
        grid.SetSelectionMode(Flex::SelListBox);
        // The tag comes back as the number 4101 in the request's rememberAs.
        grid.SetTag("4101");
        for (int id = 1; id <= 4; ++id) {
            ASSERT_TRUE(db->ExecuteSql(QString("Insert Into Custs (ID, Name, GroupID, Qty) Values (%1, 'n', 0, 5)").arg(id)));
            // The leading tab leaves column 0 blank, so the id lands in column 1 and the name in
            // column 2.
            grid.AddItem(QString("\t%1\tn").arg(id));
        }
        for (int r : {1, 2, 4}) grid.SetIsSelected(r, true);
    }
    void TearDown() override { gDbAdo.reset(); }
    // A dialog that answers with the column and value, and records what it was given.
    mdlGridEx::BatchEditDialog Answer(const QString& key, const QString& text, std::optional<qlonglong> id = {}) {
        // The lambda copies key, text and id, because it is called after Answer has returned;
        // asked belongs to the fixture and is written through this.
        return [=, this](const BatchEditRequest& request) -> std::optional<BatchEditAnswer> {
            asked = request;
            // Only the part before the bar names the column; the caption after it must not matter.
            return BatchEditAnswer{key + "|caption", text, id};
        };
    }
    // Sorted by ID, so entry 0 belongs to grid row 1. A Null comes out as an empty text.
    QStringList Values(const QString& field) {
        QStringList out;
        RecordsetPtr rs = db->OpenRecordset("Select " + field + " From Custs Order By ID");
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) out << GridCells::ValueText(rs->Value(0));
        return out;
    }
    TestDb::FreshDb db{GetParam()};
    FlexGrid grid;
    BatchEditRequest asked;
};

TEST_P(BatchEdit, IdColumnsStoreThePickedIdAndShowItsName) {
    mdlGridEx::GridBatchEdit(grid, "Custs", "Pub_Group", Answer("GroupID", "华东客户", 7));
    EXPECT_EQ(Values("GroupID"), (QStringList{"7", "7", "0", "7"}));
    // The table holds the id 7 while the cells show the picked name. Row 3 is blank because its
    // cell was never filled.
    EXPECT_EQ(Column(grid, "GroupID"), (QStringList{"华东客户", "华东客户", "", "华东客户"}));
    EXPECT_EQ(asked.prompt, "请选择对应的字段信息进行批量修改");
    EXPECT_EQ(asked.columns.first(), "ID|");
    EXPECT_EQ(asked.columns.at(1), "Name|名称");
    EXPECT_EQ(asked.rememberAs, 4101);
    EXPECT_EQ(asked.groupTable, "Pub_Group");

    // A picked id is stored as it is, whatever its text says. In the last case there is no id, so
    // the typed text "1" supplies the value.
    for (const auto& [text, id, want] : {std::tuple{"收款", std::optional<qlonglong>(1), "1"},
                                         {"付款", std::optional<qlonglong>(-1), "-1"},
                                         {"1", std::optional<qlonglong>(), "1"}}) {
        mdlGridEx::GridBatchEdit(grid, "Custs", {}, Answer("HTSFType", text, id));
        EXPECT_EQ(Values("HTSFType").first(), want) << text;
    }
}

TEST_P(BatchEdit, NumbersDatesAndQuotedTexts) {
    // The leading number is taken from the text, so "12本" stores 12, and an empty text stores 0.
    // Row 3 keeps its 5 throughout.
    mdlGridEx::GridBatchEdit(grid, "Custs", {}, Answer("Qty", "12本"));
    EXPECT_EQ(Values("Qty"), (QStringList{"12", "12", "5", "12"}));
    mdlGridEx::GridBatchEdit(grid, "Custs", {}, Answer("Qty", ""));
    EXPECT_EQ(Values("Qty").first(), "0");

    mdlGridEx::GridBatchEdit(grid, "Custs", {}, Answer("Born", "2024-03-05"));
    EXPECT_TRUE(Values("Born").first().startsWith("2024-03-05"));
    // A text that is no date clears the stored dates of the selected rows, while the cells still
    // show what was typed. Row 3 never had a date, so all four values are empty.
    mdlGridEx::GridBatchEdit(grid, "Custs", {}, Answer("Born", "someday"));
    EXPECT_EQ(Values("Born"), (QStringList{"", "", "", ""}));
    EXPECT_EQ(Column(grid, "Born").first(), "someday");

    // The quote, the semicolon and the dashes have to arrive as plain characters of the name. The
    // next query doubles as proof that Custs still exists.
    mdlGridEx::GridBatchEdit(grid, "Custs", {}, Answer("Name", "O'Brien'); Drop Table Custs; --"));
    EXPECT_EQ(Values("Name"), (QStringList{"O'Brien'); Drop Table Custs; --", "O'Brien'); Drop Table Custs; --", "n",
                                           "O'Brien'); Drop Table Custs; --"}));
}

TEST_P(BatchEdit, CancelAndUnknownColumnsChangeNothing) {
    mdlGridEx::GridBatchEdit(grid, "Custs", {}, [](const BatchEditRequest&) { return std::nullopt; });
    mdlGridEx::GridBatchEdit(grid, "Custs", {}, Answer("Nope", "x"));
    EXPECT_EQ(Values("Name"), (QStringList{"n", "n", "n", "n"}));
    // With no row selected even a valid answer has nothing to change.
    for (int r = 1; r < grid.Rows(); ++r) grid.SetIsSelected(r, false);
    bool opened = false;
    mdlGridEx::GridBatchEdit(grid, "Custs", {}, [&](const BatchEditRequest&) -> std::optional<BatchEditAnswer> {
        opened = true;
        return BatchEditAnswer{"Name|", "x", {}};
    });
    EXPECT_TRUE(opened) << "the dialog opens without selected rows";
    EXPECT_EQ(Values("Name"), (QStringList{"n", "n", "n", "n"}));
}

OSTREL_ON_EVERY_ENGINE(BatchEdit);

TEST(BatchEditFailure, ARowWhoseUpdateFailsKeepsItsCellAndIsReported) {
    TestDb::FreshDb db(DbEngine::SQLite);
    ASSERT_TRUE(db->ExecuteSql("Create Table Custs (ID Long, Name Text(50))"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Custs Values (1, 'a')"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Custs Values (2, 'b')"));
    // In SQLite, Raise(Abort) undoes only the statement that fired the trigger, so row 1, updated
    // on its own, keeps its new name. The syntax belongs to SQLite, which is why this test does
    // not run on each engine.
    ASSERT_TRUE(db->ExecuteSql("Create Trigger NoTwo Before Update On Custs When Old.ID = 2 "
                               "Begin Select Raise(Abort, 'locked'); End"));
    gDbAdo = db.Connect();
    FlexGrid grid;
    Shape(grid, 1, {"ID", "Name"});
    grid.SetSelectionMode(Flex::SelListBox);
    grid.AddItem("\t1\ta");
    grid.AddItem("\t2\tb");
    grid.SetIsSelected(1, true);
    grid.SetIsSelected(2, true);
    StrictPrompts prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    mdlGridEx::GridBatchEdit(grid, "Custs", {}, [](const BatchEditRequest&) {
        return std::optional<BatchEditAnswer>(BatchEditAnswer{"Name|", "z", {}});
    });
    // The cell of row 2 keeps "b", so the grid goes on showing what the table holds.
    EXPECT_EQ(Column(grid, "Name"), (QStringList{"z", "b"}));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("有1行没有修改成功"));
    // There is no fixture to drop the global connection here, so the test does it before db goes
    // away.
    gDbAdo.reset();
}

// Makes itself the goods line port for as long as it lives and then puts the previous port back,
// so several of them must end in the reverse order of their creation. Only RowToLine records
// something; the other calls answer with nothing.
struct LineReader : mdlGridEx::GoodsLinePort {
    LineReader() : previous(mdlGridEx::SetGoodsLinePort(this)) {}
    ~LineReader() override { mdlGridEx::SetGoodsLinePort(previous); }
    bool CodeExists(const QString&) override { return false; }
    QVariant NewLine() override { return {}; }
    void FillFromGoods(FlexGrid&, int, const QString&, const QHash<QString, QString>&) override {}
    void LineFromRow(FlexGrid&, int, int, int) override {}
    // Reads the cell at the moment of the call, so the recorded values also show that the grid was
    // written before the line was told about it.
    void RowToLine(FlexGrid& grid, int row) override { read << grid.TextMatrix(row, grid.ColIndex("Price")); }
    mdlGridEx::GoodsLinePort* previous;
    QStringList read;
};

TEST(BatchEditLines, OnlyTheGridAndTheLinesChange) {
    LineReader lines;
    // No database is opened in this test: the goods line variant changes just the cells and,
    // through the port, the lines behind them.
    FlexGrid grid;
    Shape(grid, 1, {"CLCode", "Price"});
    grid.SetSelectionMode(Flex::SelListBox);
    for (int i = 0; i < 3; ++i) grid.AddItem("\tA\t1");
    grid.SetIsSelected(1, true);
    grid.SetIsSelected(3, true);
    int rememberedAs = 0;
    mdlGridEx::GridBatchEditMtl(grid, 5011, [&](const BatchEditRequest& request) {
        rememberedAs = request.rememberAs;
        return std::optional<BatchEditAnswer>(BatchEditAnswer{"Price|单价", "9.5", {}});
    });
    EXPECT_EQ(rememberedAs, 5011);
    EXPECT_EQ(Column(grid, "Price"), (QStringList{"9.5", "1", "9.5"}));
    // One call for each selected row, both already seeing the new price; row 2 is not reported.
    EXPECT_EQ(lines.read, (QStringList{"9.5", "9.5"}));
}

}  // namespace
