// Field type classes by ADO type number: the exact sets, and the lenient
// reading of a yes/no text.
#include "core/mdlDocFields.h"

#include <gtest/gtest.h>

TEST(FieldTypes, EachTypeNumberHasOneClass) {
    struct Case { int type, cls; };
    const Case cases[] = {{2, 1},   {6, 1},  {14, 1},  {15, 0},  {16, 1},  {21, 1},  {131, 1}, {139, 0}, {7, 2},
                          {133, 2}, {135, 2}, {64, 0},  {136, 0}, {11, 3},  {8, 0},   {202, 0}, {1, 0},   {22, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(mdlDoc::GetFieldTypeClass(c.type), c.cls) << c.type;
        EXPECT_EQ(mdlDoc::IsNumericFieldType(c.type), c.cls == 1) << c.type;
        EXPECT_EQ(mdlDoc::IsDateFieldType(c.type), c.cls == 2) << c.type;
    }
}

TEST(FieldTypes, YesNoTextsNeverFail) {
    for (const char* no : {"", "abc", "0", "False", " false "}) EXPECT_FALSE(mdlDoc::StrToBoolSafe(no)) << no;
    for (const char* yes : {"-1", "1", "true", "TRUE", "2.5"}) EXPECT_TRUE(mdlDoc::StrToBoolSafe(yes)) << yes;
}
