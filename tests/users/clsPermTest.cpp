/*
 * Pins down how a permission string is read: as a row of operation flags picked by position, or as
 * a bar-delimited list of ids. Each case builds a fresh object through one helper and checks the
 * answer, the VbError thrown, or the key text made from two ids.
 */
#include "core/VbError.h"
#include "users/clsPerm.h"

#include <gtest/gtest.h>

namespace {

clsPerm withString(const QString& s) {
    clsPerm p;
    p.PermString = s;
    return p;
}

// Positions count from 1 and only a capital A grants, so "AXA" allows 1 while "aAA" does not. A
// position past the end, such as 3 in "AA", is denied without throwing.
TEST(clsPerm, OperationStringPositions) {
    struct Case {
        const char* perm;
        int oper;
        bool allowed;
    };
    const Case cases[] = {
        {"AAX", 3, false}, {"AAA", 3, true},  {"AA", 3, false},  {"", 1, false},  {"ASA", 2, false},
        {"AXA", 1, true},  {"aAA", 1, false}, {"XAA", 1, false}, {"AAAAAAAAAAAAAAX", 15, false},
        {"AAAAAAAAAAAAAAA", 15, true}, {"AAAAAAAAAAAAAAA", 16, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withString(c.perm).IsValidOper(c.oper), c.allowed) << c.perm << " op " << c.oper;
}

TEST(clsPerm, OperationBelowOneIsTheCallersFault) {
    EXPECT_THROW(withString("AAA").IsValidOper(0), VbError);
    EXPECT_THROW(withString("AAA").IsValidOper(-3), VbError);
}

// Searching for the bare digits would wrongly find 2 inside "|12|".
TEST(clsPerm, IdListNeedsTheWholeIdBetweenBars) {
    EXPECT_FALSE(withString("|12|").IsValidRpt(2));
    EXPECT_TRUE(withString("|2|12|").IsValidRpt(2));
    EXPECT_TRUE(withString("|2|12|").IsValidRpt(12));
    EXPECT_FALSE(withString("|").IsValidRpt(2));
    EXPECT_FALSE(withString("").IsValidRpt(2));
    EXPECT_FALSE(withString("2").IsValidRpt(2));
}

// Only the final character selects the position: "R12" reads position 2, an X here, hence denied.
TEST(clsPerm, OperationByKeyTakesTheLastDigit) {
    const clsPerm p = withString("AAAAXAAAAAAA");
    EXPECT_FALSE(p.IsValidOperByKey("R5"));
    EXPECT_TRUE(p.IsValidOperByKey("R4"));
    EXPECT_TRUE(withString("AXAAAAAAAAAA").IsValidOperByKey("R1"));
    EXPECT_FALSE(withString("AXAAAAAAAAAA").IsValidOperByKey("R12"));  // position 2
    EXPECT_THROW(p.IsValidOperByKey("R0"), VbError);
    EXPECT_THROW(p.IsValidOperByKey("RX"), VbError);
    EXPECT_THROW(p.IsValidOperByKey(""), VbError);
}

TEST(clsPerm, KeyIsOwnerKMsgId) {
    clsPerm p;
    p.UserID = 7;
    p.MsgID = 1031;
    EXPECT_EQ(p.Key(), "7K1031");
    p.MsgID = 100000 + 59;
    EXPECT_EQ(p.Key(), "7K100059");
    EXPECT_EQ(clsPerm::KeyOf(12, 1034), "12K1034");
    EXPECT_EQ(clsPerm().Key(), "0K0");
}

}  // namespace
