// Bills of material: the cycle test of one being edited, and expanding
// goods lines into their components.
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "core/SysDbFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/BomCycle.h"
#include "stock/BomExpand.h"
#include "stock/GoodsGrid.h"

using namespace SysDbTest;

namespace {

// Puts the two inputs of the cycle test in place: the saved components as rows of SC_BOM, and the
// list being edited as rows of a grid that are not in the database. SetUp gives every test a new
// database on the engine named by the parameter.
class BomCycles : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(TestDb::LoadData(db->Link(), "tmpqz"));
        // IsValidBOM gets no connection as an argument and reads the saved lists through this
        // global.
        gDbAdo = db->Connect();
    }
    // Saved components: "P:C1,C2;Q:C3" (in that order).
    void Saved(const QString& boms) {
        // Cleared first because one test saves many lists in turn to the same database.
        ASSERT_TRUE(gDbAdo->ExecuteSql("Delete From SC_BOM"));
        // The number runs on across parents: "B:C;C:D,E" stores C, D and E with 1, 2 and 3.
        int order = 0;
        for (const QString& bom : boms.split(';', Qt::SkipEmptyParts)) {
            const QStringList parts = bom.split(':');
            for (const QString& code : parts[1].split(','))
                ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into SC_BOM (ParentCode, Code, Amount, OrderNo) Values (" +
                                               Sql::Text(parts[0]) + ", " + Sql::Text(code) + ", 1, " +
                                               QString::number(++order) + ")"));
        }
    }
    // The edited bill of material, one component code a row.
    void Edited(const QStringList& codes) {
        grid.SetCols(3);
        grid.SetFixedRows(1);
        grid.SetColKey(2, "Code");
        // One header row plus the codes. Setting the count also drops rows that a longer list left
        // from the case before.
        grid.SetRows(1 + int(codes.size()));
        for (int i = 0; i < codes.size(); ++i) grid.SetTextMatrix(1 + i, 2, codes[i]);
    }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
    Flex::FlexGrid grid;
};

TEST_P(BomCycles, EveryCodeThatRepeatsOneAboveItIsShown) {
    struct Case { const char* name; const char* saved; QStringList edited; const char* top; const char* shown; };
    // A path starts at the edited code and ends in the repeated one, but leaves out the component
    // whose saved list holds the repeat. With B:C, C:E and E:B the walk is A, B, C, E, B and the
    // text is A->B->C->B. Codes must match whole: 1 is no repeat of A1, nor is A1x. The spelling
    // shown for the repeat is the saved one, as in A->a.
    const Case cases[] = {
        {"through a component", "B:A", {"B"}, "A", "\rA->A"},
        {"a component of itself", "B:B", {"B"}, "A", "\rA->B->B"},
        {"deeper down", "B:C;C:D,E;E:B", {"X", "B"}, "A", "\rA->B->C->B"},
        {"the end of a code is another code", "B:1;1:A1x", {"B"}, "A1", ""},
        {"the top's own row walks its saved list", "A:C;C:D", {"A"}, "A", ""},
        {"the top's own row, repeated below", "A:C;C:A", {"A"}, "A", "\rA->A->A"},
        {"quotes in codes", "O'B:A'C", {"O'B"}, "A'C", "\rA'C->A'C"},
        {"two rows, two cycles", "B:A;C:C", {"B", "C"}, "A", "\rA->A\rA->C->C"},
        // A shared part is walked once, so the cycle below it is shown once.
        {"a shared part", "B:S;C:S;S:T;T:S", {"B", "C"}, "A", "\rA->B->S->S"},
        {"codes match as the database compares them", "b:a", {"B"}, "A", "\rA->a"},
    };
    for (const Case& c : cases) {
        Saved(c.saved);
        Edited(c.edited);
        Ui::PromptScript prompts;
        const QString shown = QString::fromUtf8(c.shown);
        // An answer is scripted just where a message is due; the remaining cases must not ask at
        // all.
        if (!shown.isEmpty()) prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(mdlMtl::IsValidBOM(grid, c.top), shown.isEmpty()) << c.name;
        if (shown.isEmpty()) {
            EXPECT_TRUE(prompts.Asked().empty()) << c.name;
            continue;
        }
        // Two cycles in one list still make a single message, with both paths in its text.
        ASSERT_EQ(prompts.Asked().size(), 1u) << c.name;
        EXPECT_EQ(prompts.Asked()[0].text, shown + "该物料清单存在循环引用问题！") << c.name;
        EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Warning);
    }
}

TEST_P(BomCycles, OneCodeBelowAPath) {
    // The second argument is the path walked so far. Below 1 come A and B, and B holds X1, which
    // is already in the path, so X1,A1,1,X1 is added behind the text that cycles held before. With
    // the path A1 alone, the same saved lists contain no repeat.
    Saved("1:A,B;B:X1");
    QString cycles = "\rbefore";
    EXPECT_FALSE(mdlMtl::IsValidBOMCode("1", "X1,A1", cycles));
    EXPECT_EQ(cycles, "\rbefore\rX1,A1,1,X1");
    cycles.clear();
    EXPECT_TRUE(mdlMtl::IsValidBOMCode("1", "A1", cycles));
    EXPECT_EQ(cycles, "");
}

TEST_P(BomCycles, AnUnreadableListIsNoPass) {
    // Without the table the query itself fails. The answer must then be false, as for a cycle,
    // because an unread list proves nothing; the message and the error log tell the two apart.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Drop Table SC_BOM"));
    Edited({"B"});
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlMtl::IsValidBOM(grid, "A"));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("物料清单读取失败"));
    EXPECT_TRUE(folder.ErrorLog().contains("mdlMtlIsValidBOM()"));
    QString cycles;
    EXPECT_FALSE(mdlMtl::IsValidBOMCode("B", "A", cycles));
    // A grid without a Code column has nothing to test.
    grid.SetColKey(2, "Name");
    // The table is still gone, so a true answer also shows that no saved list was read.
    EXPECT_TRUE(mdlMtl::IsValidBOM(grid, "A"));
}

OSTREL_ON_EVERY_ENGINE(BomCycles);

// Sets up goods with their prices, two bills of material (P and R) and an empty keyed grid. Q has
// no components, so it stands for a line that expansion must leave as it is.
class BomExpansion : public StockDbTest {
protected:
    void SetUp() override {
        StockDbTest::SetUp();
        Goods(1, "P", "书架", 0, 0, 0, 200);
        Goods(2, "X", "隔板", 0, 0, 0, 12.5);
        Goods(3, "Y", "螺丝", 0, 0, 0, 0.2);
        Goods(4, "Q", "台灯", 0, 0, 0, 30);
        Goods(5, "R", "书柜", 0, 0, 0, 500);
        // Y is stored first but has the higher OrderNo, so X before Y in a result shows that
        // OrderNo sets the order.
        Component("P", "Y", 1, 2);
        Component("P", "X", 3, 1);
        Component("P", "GONE", 1, 3);  // no goods record: left out
        Component("R", "X", 4, 1);
        grid.SetCols(5);
        grid.SetFixedRows(1);
        grid.SetRows(1);
        grid.SetColKey(1, "Code");
        grid.SetColKey(2, "Amount");
        grid.SetColKey(3, "OriginPrice");
        grid.SetColKey(4, "SumP");
    }
    void Component(const QString& parent, const QString& code, double amount, int order) {
        Exec(QStringLiteral("Insert Into SC_BOM (ParentCode, Code, Amount, OrderNo) Values (%1, %2, %3, %4)")
                 .arg(Sql::Text(parent), Sql::Text(code))
                 .arg(amount)
                 .arg(order));
    }
    void Row(const QString& code, const char* amount) {
        auto line = std::make_shared<clsMtl>();
        line->Code = code;
        line->SetAmount(M(amount));
        // A price of 1 differs from the goods records: a row that still shows 1 was kept, one that
        // shows 12.5 or 0.2 was built from a component's record.
        line->SetOriginPrice(M("1"));
        grid.SetRows(grid.Rows() + 1);
        mdlMtl::UpdateMtlToGrid(grid, line, grid.Rows() - 1, true);
    }
    // Ordinal, code, amount and price of every data row, and "*" for a selected one.
    QStringList Rows() {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, 0) + " " + grid.TextMatrix(r, 1) + " " + grid.TextMatrix(r, 2) + " " +
                       grid.TextMatrix(r, 3) + (grid.IsSelected(r) ? "*" : "");
        return out;
    }
    ErrorLogFolder log;
    Flex::FlexGrid grid;
};

// P times 2 gives 3 × 2 = 6 X and 1 × 2 = 2 Y; R times 0.5 gives 4 × 0.5 = 2 X. The two X rows are
// not merged, since they come from different parents. Q moves from row 2 to row 1, and its
// selection has to move with it.
TEST_P(BomExpansion, LinesGiveWayToTheirComponentsAtTheEnd) {
    grid.SetSelectionMode(Flex::SelListBox);
    Row("P", "2");
    Row("Q", "1");
    Row("R", "0.5");
    grid.SetIsSelected(2, true);
    EXPECT_TRUE(mdlMtl::ProcBacthEdit(grid));
    EXPECT_EQ(Rows(), QStringList({"1 Q 1 1*", "2 X 6 12.5", "3 Y 2 0.2", "4 X 2 12.5"}));
    const MtlPtr x = mdlMtl::RowMtl(grid, 2);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->Name, "隔板");
    // 6 × 12.5 = 75.
    EXPECT_EQ(grid.TextMatrix(2, 4), "75");  // computed columns written
    // Nothing more to expand: the grid and the selection stay.
    EXPECT_TRUE(mdlMtl::ProcBacthEdit(grid));
    EXPECT_EQ(Rows(), QStringList({"1 Q 1 1*", "2 X 6 12.5", "3 Y 2 0.2", "4 X 2 12.5"}));
}

TEST_P(BomExpansion, TheBillOfTheGoodsMadeHoldsItsComponents) {
    Row("Q", "1");
    clsMtl made;
    made.Code = "Q";
    made.SetAmount(M("10"));
    // Goods without components return true and leave the rows alone, whereas P replaces the row of
    // Q: 3 × 10 = 30 X and 1 × 10 = 10 Y.
    EXPECT_TRUE(mdlMtl::AddBomMtlToGrid(grid, made));
    EXPECT_EQ(Rows(), QStringList{"1 Q 1 1"});
    made.Code = "P";
    EXPECT_TRUE(mdlMtl::AddBomMtlToGrid(grid, made));
    EXPECT_EQ(Rows(), QStringList({"1 X 30 12.5", "2 Y 10 0.2"}));
    // New lines are numbered downwards from -1 instead of taking the ID of their goods record,
    // which is 2 for X.
    EXPECT_EQ(mdlMtl::RowMtl(grid, 1)->ID, -1);
    EXPECT_EQ(mdlMtl::RowMtl(grid, 2)->ID, -2);
}

TEST_P(BomExpansion, AnUnreadableBillOfMaterialChangesNothing) {
    Row("Q", "1");
    Row("P", "1");
    Exec("Drop Table SC_BOM");
    Ui::PromptScript prompts;
    // One answer for each of the two calls. ProcBacthEdit stops at the first line it cannot read,
    // Q, so P brings no further message.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlMtl::ProcBacthEdit(grid));
    clsMtl made;
    made.Code = "P";
    EXPECT_FALSE(mdlMtl::AddBomMtlToGrid(grid, made));
    EXPECT_EQ(Rows(), QStringList({"1 Q 1 1", "2 P 1 1"}));
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("物料清单读取失败（Q）")) << prompts.Asked()[0].text.toStdString();
    EXPECT_TRUE(log.ErrorLog().contains("mdlMtlProcBacthEdit(Q)"));
    EXPECT_TRUE(log.ErrorLog().contains("mdlMtlAddBomMtlToGrid(P)"));
}

OSTREL_ON_EVERY_ENGINE(BomExpansion);

}  // namespace
