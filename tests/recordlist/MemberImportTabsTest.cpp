// The member list's 消费记录 tabs on the demo shop: 消费单据 and 缴费记录 offer
// 导入, which opens the import window on the tab's table under the chosen
// member, the place the shipped 会员缴费导入示例.csv goes.
#include "ListFixture.h"

#include "shell/WindowRequest.h"

#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

class MemberImportTabsTest : public ListFixture {};

TEST_P(MemberImportTabsTest, ConsumptionAndPaymentTabsOpenTheImportOnTheirTable) {
    Loaded(3);
    window->TabPropM->setCurrentIndex(1);
    QStringList captions;
    for (int i = 0; i < window->TabPropEx->count(); ++i) captions << window->TabPropEx->tabText(i);
    ASSERT_EQ(captions, QStringList({"消费单据", "缴费记录"}));
    QAction* import = window->tbrPropEx->findChild<QAction*>(QStringLiteral("Import"));
    ASSERT_NE(import, nullptr);
    for (const auto& [tab, table] : {std::pair{0, "JXC_IOCK"}, std::pair{1, "Mem_Pay"}}) {
        SCOPED_TRACE(table);
        window->TabPropEx->setCurrentIndex(tab);
        EXPECT_TRUE(import->isVisible());
        mdlNav::WindowRequest asked;
        mdlNav::WindowOpenerScope scope([&](const mdlNav::WindowRequest& r) { asked = r; });
        import->trigger();
        EXPECT_EQ(asked.window, "dlgImpData");
        EXPECT_EQ(asked.Arg("Init", 3).toString(), "Member") << "the rows go under members";
        EXPECT_EQ(asked.Arg("Init", 4).toString(), table);
    }
}

OSTREL_ON_EVERY_ENGINE(MemberImportTabsTest);

}  // namespace
