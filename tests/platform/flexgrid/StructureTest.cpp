#include "platform/flexgrid/FlexGrid.h"
#include <gtest/gtest.h>
TEST(FlexGridStructure, Placeholder) { Flex::FlexGrid g; EXPECT_EQ(g.Rows(), 2); }
