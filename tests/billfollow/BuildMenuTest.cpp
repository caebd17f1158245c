/*
 * Fills a real popup on a tool bar with the entries of a bill type and compares them, as a line of
 * keys, with what is expected. Loading decides which entries exist and whether the popup shows at
 * all, and a later update greys entries by the finished flag. A separate test maps entry keys to
 * the bill type they lead to.
 */
#include "billfollow/BuildMenu.h"
#include "platform/commandbars/CommandBars.h"

#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

class BuildMenu : public testing::Test {
protected:
    // Translates each control's id back to its key and adds '-' when it is disabled, so one string
    // checks entries, order and state together.
    QString Items() {
        QStringList items;
        for (int i = 0; i < oper.Bar()->Count(); ++i) {
            Bars::Control* c = oper.Bar()->At(i);
            items << mdlJxc::BuildOrderKey(c->Id()) + (c->Enabled() ? "" : "-");
        }
        return items.join(' ');
    }
    // Members are built in this order: the bars need the window, and oper refers to a popup inside
    // the bars.
    QMainWindow window;
    Bars::CommandBars bars{&window};
    Bars::Control& oper = bars.AddToolBar("bill").AddPopup(1, "操作");
};

TEST_F(BuildMenu, EachBillTypeOffersItsEntries) {
    const std::pair<int, const char*> cases[] = {
        {1, "buildcgrkd"},
        {6, "buildcklld buildscddtocgdd"},
        {41, "buildxsthd"},
        {4702, "SelJHD BuildLLD BuildTLD BuildYSD FinishWork UnFinishWork CheckBom"},
        {4704, "SelJGD CheckBom"},
    };
    for (auto [type, items] : cases) {
        oper.Bar()->Clear();
        oper.SetVisible(true);
        mdlJxc::LoadBuildOrderMenu(oper, type);
        EXPECT_EQ(Items(), items) << type;
        EXPECT_TRUE(oper.Visible());
    }
    // Type 57 has no entries, so the popup hides instead of opening empty.
    mdlJxc::LoadBuildOrderMenu(oper, 57);
    EXPECT_FALSE(oper.Visible());
    // The loop above clears the bar itself; this leftover entry proves that loading does so too.
    oper.Bar()->AddButton(77, "旧");
    mdlJxc::LoadBuildOrderMenu(oper, 4701);
    EXPECT_EQ(Items(), "FinishWork UnFinishWork") << "a plan's menu starts empty";
}

TEST_F(BuildMenu, AProcessingOrderEnablesByItsFinishedFlag) {
    mdlJxc::LoadBuildOrderMenu(oper, 4702);
    mdlJxc::UpdateBuildOrderMenu(oper, 4702, false);
    EXPECT_TRUE(oper.Visible());
    EXPECT_EQ(Items(), "SelJHD BuildLLD BuildTLD BuildYSD FinishWork UnFinishWork- CheckBom");
    // Finishing reverses the four building and finishing entries and UnFinishWork, while SelJHD
    // and CheckBom stay enabled either way.
    mdlJxc::UpdateBuildOrderMenu(oper, 4702, true);
    EXPECT_EQ(Items(), "SelJHD BuildLLD- BuildTLD- BuildYSD- FinishWork- UnFinishWork CheckBom");
    mdlJxc::UpdateBuildOrderMenu(oper, 31, false);
    EXPECT_FALSE(oper.Visible());
}

TEST(BuildOrderTarget, KeysOfTheMenuAndTheHiddenOnes) {
    // The first key is cased differently from the menu's own, and keys that build no bill, the
    // empty one included, give 0.
    const std::pair<const char*, int> cases[] = {{"BuildCGRKD", 31}, {"buildxsckd", 41}, {"buildcklld", 51},
                                                 {"buildscddtocgdd", 1}, {"buildcgthd", 33}, {"buildxsthd", 42},
                                                 {"buildcgdd", 1}, {"buildxsddtoscdd", 6}, {"buildsczld", 10},
                                                 {"FinishWork", 0}, {"", 0}};
    for (auto [key, target] : cases) EXPECT_EQ(mdlJxc::BuildOrderTarget(key), target) << key;
}

}  // namespace
