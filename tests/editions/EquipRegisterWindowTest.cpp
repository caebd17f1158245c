// The demo shop's 设备档案: a repair of the register added on its 维修记录
// tab brings its next maintenance six months on (its period), in the
// register row and in the list beside it.
#include "recordlist/ListFixture.h"

#include "editions/AfterSaveRows.h"
#include "forms/ControlItem.h"
#include "records/dlgInputEx.h"
#include "support/TestModals.h"
#include "support/TestRights.h"

#include <QTabBar>

namespace {

// Drives one record-list window over the demo register: RowOf and Shown read what the grid
// displays, Stored reads the database row, so a test can tell a stale list from a missing write.
class EquipRegisterWindowTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the window would be built on a failed fixture.
        if (HasFatalFailure()) return;
        Recalc::RegisterAfterSave();
        window = std::make_unique<dlgCustomer>();
        window->InitEx(6001, "DBTblList", nullptr);
        window->SetShowNav(true);
        window->SetLoadAll(1);
        window->Form_Load();
    }
    // A code that is not listed gives index -1 and so a row just below FixedRows(), which the
    // test's first assertion catches.
    int RowOf(const QString& code) const { return int(Column("Code").indexOf(code)) + window->grdPage->FixedRows(); }
    QString Shown(const QString& code, const char* key) const {
        return Column(QLatin1String(key)).value(RowOf(code) - window->grdPage->FixedRows());
    }
    QString Stored(const char* column) {
        return gDbAdo->Scalar(QString("Select %1 From EquipMent Where Code='SB0001'").arg(column)).toString();
    }
    Ui::PromptScript prompts = StrictPrompts();
};

TEST_P(EquipRegisterWindowTest, ARepairOfTheRegisterShowsItsNextMaintenance) {
    ASSERT_GE(RowOf("SB0001"), window->grdPage->FixedRows());
    // The demo's last repair, 5 November, and the six months' period.
    EXPECT_EQ(Shown("SB0001", "WXPeriod"), "6");
    // 2026-11-05 plus six months.
    EXPECT_EQ(Shown("SB0001", "WXDateN"), "2027-05-05");
    window->grdPage->SetRow(RowOf("SB0001"));
    int tab = -1;
    for (int i = 0; i < window->TabPropEx->count(); ++i)
        if (window->TabPropEx->tabText(i) == QStringLiteral("维修记录")) tab = i;
    ASSERT_GE(tab, 0);
    window->TabPropEx->setCurrentIndex(tab);
    // Counted after the tab change, so the difference is the added row alone.
    const int before = window->grdProp->Rows();
    {
        TestModals modals;
        // Set before the click, since the handler must be in place when Add opens the dialog.
        modals.On<dlgInputEx>([](dlgInputEx& d) {
            d.Field("Code")->SetText("WX0003");
            d.Field("Name")->SetText("收银机");
            d.Field("WXDate")->SetText("2026-12-10");
            d.Field("WXMan")->SetText("王师傅");
            d.Field("WXCont")->SetText("更换钱箱锁");
            EXPECT_TRUE(d.SaveData(true));
        });
        window->tbrPropEx_ButtonClick("Add");
    }
    EXPECT_EQ(window->grdProp->Rows(), before + 1);
    EXPECT_EQ(Stored("EditDate"), "2026-12-10");
    // The new repair is later than 5 November, so it takes over: 2026-12-10 plus six months.
    EXPECT_EQ(Stored("WXDateN"), "2027-06-10");
    EXPECT_EQ(Shown("SB0001", "WXDateN"), "2027-06-10");

    window->resize(1100, 620);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Picture("equipment-register-repaired"));
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(EquipRegisterWindowTest);
