// Where a bill type's print template lies.
#include "report/mdlRpt.h"

#include <gtest/gtest.h>

TEST(TemplatePath, FoldersAndExtensionOfTheNameAreDropped) {
    const struct {
        const char *folder, *name, *path;
    } cases[] = {
        {"单据", "销售出库单.grf", "/r/单据/销售出库单.tab"},
        {"单据", "C:\\报表\\销售出库单.rpt", "/r/单据/销售出库单.tab"},
        {"", "../../etc/passwd", "/r/passwd.tab"},
        {"a\\b", "x.y.tab", "/r/a/b/x.y.tab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mdlRpt::OrderTemplatePath("/r", QString::fromUtf8(c.folder), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.path))
            << c.name;
}
