/*
 * Checks the helpers that turn cell edits into SQL literals and Update statements, and names into
 * folder names, on plain strings without a database.
 */
#include "masterdata/CellStatements.h"

#include <gtest/gtest.h>

namespace {

using namespace mdlTypeEdit;

struct LiteralCase {
    int dataType;
    const char* text;
    const char* combo;
    const char* literal;
};

TEST(CellStatementsTest, CellsBecomeLiteralsOfTheirType) {
    const LiteralCase cases[] = {
        {3, "12ab", "", "12"},          // the leading number, never the raw text
        {3, "", "", "0"},
        {5, " -1.5e2x", "", "(-150)"},
        {3, "还入还出", "1", "1"},       // a list item stands for its number
        {5, "1; Drop Table T", "", "1"},
        {11, "1", "", "-1"},            // True as both engines store it
        {11, "0", "", "0"},
        {11, "2", "", "0"},
        {8, "O'Brien", "", "'O''Brien'"},
        {7, "2026-01-02", "", "'2026-01-02'"},
    };
    // In " -1.5e2x" the blank is skipped, the number is read up to the x as -1.5 times 100, and
    // the negative result is bracketed. For the number type, a combo value wins over the text.
    for (const LiteralCase& c : cases)
        EXPECT_EQ(LiteralFor(c.dataType, QString::fromUtf8(c.text), QString::fromUtf8(c.combo)), QString::fromUtf8(c.literal))
            << c.dataType << " " << c.text;
}

TEST(CellStatementsTest, UpdatesNameOnlyPlainTablesAndColumns) {
    EXPECT_EQ(CellUpdate("Pub_TypeDetail", "Name", "'书'", 7), "Update Pub_TypeDetail Set Name = '书' Where ID=7");
    // The condition is placed verbatim before the ID test, so it must bring its own trailing And.
    EXPECT_EQ(CellUpdate("Pub_TypeDetail", "InOutType", "1", 7, "ObjID= 3 And "),
              "Update Pub_TypeDetail Set InOutType = 1 Where ObjID= 3 And ID=7");
    // An empty statement is the refusal; a name that is not plain is neither quoted nor repaired.
    EXPECT_TRUE(CellUpdate("T; Drop Table X", "Name", "1", 1).isEmpty());
    EXPECT_TRUE(CellUpdate("T", "Name=1,Code", "1", 1).isEmpty());
}

TEST(CellStatementsTest, FolderNamesStayInsideTheirParent) {
    const std::pair<const char*, const char*> cases[] = {
        {"销售报表", "销售报表"}, {"../../etc", ".._.._etc"}, {"..", "_"}, {"", "_"},
        {"a/b\\c:d", "a_b_c_d"},  {" 月报 ", "月报"},          {"...", "_"},
    };
    // With the separators replaced, ../../etc is one folder name and its dots may stay; a name of
    // dots alone, or an empty one, becomes an underscore.
    for (const auto& [text, folder] : cases) EXPECT_EQ(SafeFolderName(QString::fromUtf8(text)), QString::fromUtf8(folder)) << text;
}

}  // namespace
