// Bills of material: the cycle test of one being edited.
#include "core/SysDbFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/BomCycle.h"

using namespace SysDbTest;

namespace {

class BomCycles : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(TestDb::LoadData(db->Link(), "tmpqz"));
        gDbAdo = db->Connect();
    }
    // Saved components: "P:C1,C2;Q:C3" (in that order).
    void Saved(const QString& boms) {
        ASSERT_TRUE(gDbAdo->ExecuteSql("Delete From SC_BOM"));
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
        grid.SetRows(1 + int(codes.size()));
        for (int i = 0; i < codes.size(); ++i) grid.SetTextMatrix(1 + i, 2, codes[i]);
    }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
    Flex::FlexGrid grid;
};

TEST_P(BomCycles, EveryCodeThatRepeatsOneAboveItIsShown) {
    struct Case { const char* name; const char* saved; QStringList edited; const char* top; const char* shown; };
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
        if (!shown.isEmpty()) prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(mdlMtl::IsValidBOM(grid, c.top), shown.isEmpty()) << c.name;
        if (shown.isEmpty()) {
            EXPECT_TRUE(prompts.Asked().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(prompts.Asked().size(), 1u) << c.name;
        EXPECT_EQ(prompts.Asked()[0].text, shown + "该物料清单存在循环引用问题！") << c.name;
        EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Warning);
    }
}

TEST_P(BomCycles, OneCodeBelowAPath) {
    Saved("1:A,B;B:X1");
    QString cycles = "\rbefore";
    EXPECT_FALSE(mdlMtl::IsValidBOMCode("1", "X1,A1", cycles));
    EXPECT_EQ(cycles, "\rbefore\rX1,A1,1,X1");
    cycles.clear();
    EXPECT_TRUE(mdlMtl::IsValidBOMCode("1", "A1", cycles));
    EXPECT_EQ(cycles, "");
}

TEST_P(BomCycles, AnUnreadableListIsNoPass) {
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
    EXPECT_TRUE(mdlMtl::IsValidBOM(grid, "A"));
}

OSTREL_ON_EVERY_ENGINE(BomCycles);

}  // namespace
