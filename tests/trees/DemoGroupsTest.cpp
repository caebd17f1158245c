#include "support/TestWindows.h"
#include "TreeFixture.h"

#include "trees/GroupTreeNav.h"

#include <QImage>

namespace {

using namespace mdlIndex;

// The goods groups of the demo book shop as the goods window shows them.
class DemoGroupsTest : public TreeDbTest {};

TEST_P(DemoGroupsTest, GoodsGroupsOpenTwoLevels) {
    ASSERT_TRUE(TestDb::LoadData(db.Link(), "tmpqz"));
    ASSERT_TRUE(TestDb::LoadData(db.Link(), "demo"));
    tv.Tag = "Pub_CJGroup";
    tv.SetImageList(TreeIcons());
    where = "IsHide=0";
    LoadTop();
    ExpandNode(tv);  // four nodes at the start: the top level and the first group below
    EXPECT_EQ(ChildKeys(nullptr), QStringList({"1K", "8K", "9K"}));
    EXPECT_EQ(Node("1K")->Text(), "图书");
    EXPECT_EQ(ChildKeys(Node("1K")), QStringList({"2K", "3K", "4K", "7K"}));
    EXPECT_EQ(ChildKeys(Node("2K")), QStringList({"5K", "6K"}));
    EXPECT_EQ(ChildKeys(Node("3K")), QStringList());

    tv.resize(240, 260);
    tv.show();
    const QImage shot = tv.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DrawnPixels(shot), 200);
}

OSTREL_ON_EVERY_ENGINE(DemoGroupsTest);

}  // namespace
