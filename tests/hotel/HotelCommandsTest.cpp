// The hotel command map, the lookup of a room by a field (in a table or a
// whole query) and room lists loaded into a grid, on the demo hotel.
#include "hotel/HotelCommands.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/DemoHotel.h"

#include <gtest/gtest.h>

namespace {

// A case sets the edition in gSoftID, asks for the bill type of a message id and flag, and
// compares. Message 1164 with flag 0 gives 2603 under editions 0 and 59 but 2203 under 22, while
// 1180 gives 2209 under 21, 22 and 24. A 0 is the expected answer for a command that has no bill
// type.
TEST(HotelOrderIdTest, EachCommandOpensTheBillTypeOfItsEdition) {
    struct Case {
        int msgId, flag, edition, billType;
    } const cases[] = {
        {1164, 1, 0, 2103},  {1164, 1, 59, 2103}, {1164, 1, 22, 2103}, {1164, 0, 0, 2603},  {1164, 0, 59, 2603},
        {1164, 0, 22, 2203}, {1164, 0, 24, 2403}, {1162, 0, 21, 2102}, {1163, 0, 21, 2101}, {1166, 0, 21, 2105},
        {1171, 0, 24, 2410}, {1194, 0, 22, 2213}, {1180, 0, 21, 2209}, {1180, 0, 22, 2209}, {1180, 0, 24, 2209},
        {1180, 0, 59, 2609}, {1169, 0, 21, 0},    {1169, 1, 21, 0},    {1195, 0, 21, 0},
    };
    const int saved = gSoftID;
    for (const Case& c : cases) {
        gSoftID = c.edition;
        // EXPECT rather than ASSERT lets the loop go on after a mismatch and reach the line that
        // puts gSoftID back; the global would otherwise leak into later tests.
        EXPECT_EQ(mdlHotel::GetHotelOrderID(c.msgId, c.flag), c.billType)
            << c.msgId << " flag " << c.flag << " edition " << c.edition;
    }
    gSoftID = saved;
}

using RoomLookupTest = DemoHotelFixture;

TEST_P(RoomLookupTest, FindsARoomInATableOrAWholeQuery) {
    const std::unique_ptr<clsHotel> suite = mdlHotel::GetHotelByCode(QStringLiteral("205"), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite->BillCode, QStringLiteral("KF20261217001"));
    // A query in any letter case gets the field's condition after its own.
    const std::unique_ptr<clsHotel> joined = mdlHotel::GetHotelByCode(
        QStringLiteral("206"), QStringLiteral("SELECT * From Hotel Where State = 1"), QStringLiteral("Code"));
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->ParentCode, QStringLiteral("205"));
    // The query's own condition has to survive the added one: a lookup by Code alone would find
    // 101.
    EXPECT_FALSE(mdlHotel::GetHotelByCode(QStringLiteral("101"), QStringLiteral("select * From Hotel Where State = 1"),
                                          QStringLiteral("Code")))
        << "101 is free";
    // Spliced into the SQL text, the quote would end the literal and the Or would match any room,
    // so a null result shows the whole string was compared with Code.
    EXPECT_FALSE(mdlHotel::GetHotelByCode(QStringLiteral("101' Or '1'='1"), QStringLiteral("Hotel"), QStringLiteral("Code")))
        << "the value reaches SQL as a value";
    // A query that fails ends like one without a match, in a null pointer.
    EXPECT_FALSE(mdlHotel::GetHotelByCode(QStringLiteral("101"), QStringLiteral("NoSuchTable"), QStringLiteral("Code")));
}

TEST_P(RoomLookupTest, LoadsARoomListWithItsPrices) {
    Flex::FlexGrid grid;
    grid.SetCols(0);
    // Columns are appended in key order, so Code is column 0 and OriginPrice column 3, the numbers
    // TextMatrix is given below.
    for (const char* key : {"Code", "Name", "State", "OriginPrice"}) {
        const int col = grid.Cols();
        grid.SetCols(col + 1);
        grid.SetColKey(col, QString::fromLatin1(key));
    }
    grid.SetFixedRows(1);
    grid.SetRows(1);
    mdlHotel::LoadHotelInfo(grid, *gDbAdo, QStringLiteral("Select * From Hotel Where ObjID = 3 Order By OrderNo"));
    // One fixed row and the four rooms 203 to 206 make 5. ASSERT stops here on a shorter grid,
    // before row 4 is read.
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("203"));
    EXPECT_EQ(grid.TextMatrix(4, 0), QStringLiteral("206"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("380")) << "a suite's day price";
    mdlHotel::LoadHotelInfo(grid, *gDbAdo, QStringLiteral("Select * From NoSuchTable"));
    EXPECT_EQ(grid.Rows(), 5) << "a failed query keeps the rows";
}

OSTREL_ON_EVERY_ENGINE(RoomLookupTest);

}  // namespace
