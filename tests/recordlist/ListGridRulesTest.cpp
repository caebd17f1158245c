// Where a double-click on the list leads in each mode of the window, which
// cells the gate lets the user edit, and the writes of an edited cell run
// on each engine.
#include "recordlist/ListGridRules.h"
#include "recordlist/ListState.h"
#include "support/DemoShop.h"

namespace {

using ListGridRules::Open;

// Each row sets up a window state, runs it through RouteDoubleClick and compares the target, the
// operation type and the reload flag. The rows are filled by position, so the order of the fields
// in Case matters.
TEST(ListGridRules, DoubleClickByMode) {
    struct Case {
        const char* name;
        std::function<void(ListState&)> set;
        bool caller = false;
        const char* user = "张三";
        const char* column = "Name";  // nullptr: the mouse is over no column
        Open open;
        int operType = 0;
        bool reload = false;
    };
    const auto nav = [](ListState& s) { s.mbShowNav = true; };
    // Neighbouring cases show what decides: browse-only assets with the navigation view open the
    // record with 3 for ADMIN, without it the combined approval with 1, where the lower-case admin
    // is used. mlngAuthStateZH turns the plain approval into the combined one and drops the
    // reload.
    const Case cases[] = {
        {"a plain list edits", nav, false, "张三", "Name", Open::Record, 3},
        {"a list of bill types opens the bill", [](ListState& s) { s.mbShowNav = true; s.mstrInitTable = "OrderList"; },
         false, "张三", "Name", Open::Bill, 3},
        {"a caller gets the rows", nav, true, "张三", "Name", Open::ReturnRows},
        {"a picker gets the rows", [](ListState& s) { s.mlngSelState = 1; }, false, "张三", "Name", Open::ReturnRows},
        {"browse-only does nothing", [](ListState& s) { s.mbShowNav = true; s.mlngBrowState = 1; }, false, "张三",
         "Name", Open::Nothing},
        {"browse-only assets open for ADMIN",
         [](ListState& s) { s.mbShowNav = true; s.mlngBrowState = 1; s.mlngGridType = 5114; }, false, "ADMIN", "Name",
         Open::Record, 3},
        {"a batch tick column opens nothing",
         [](ListState& s) { s.mbShowNav = true; s.mlngAuthBatch = 1; s.mlngAuthState = 1; }, false, "张三", "@AuthPass",
         Open::Nothing},
        {"a batch list off the columns opens nothing", [](ListState& s) { s.mbShowNav = true; s.mlngAuthBatch = 1; },
         false, "张三", nullptr, Open::Nothing},
        {"the note column of a batch list opens for approval",
         [](ListState& s) { s.mbShowNav = true; s.mlngAuthBatch = 1; s.mlngAuthState = 1; }, false, "张三", "@AuthNote",
         Open::Record, 5},
        {"an approval list without navigation reloads after", [](ListState& s) { s.mlngAuthState = 1; }, false, "张三",
         "Name", Open::Record, 5, true},
        {"a combined approval list approves and does not reload",
         [](ListState& s) { s.mlngAuthState = 1; s.mlngAuthStateZH = 1; }, false, "张三", "Name", Open::CombinedAuth, 5},
        {"browse-only assets without navigation view", [](ListState& s) { s.mlngBrowState = 1; s.mlngGridType = 5114; },
         false, "admin", "Name", Open::CombinedAuth, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListState s;
        c.set(s);
        // The missing column goes in as a flag of its own, next to an empty name.
        const ListGridRules::DoubleClick d = ListGridRules::RouteDoubleClick(
            s, c.caller, QString::fromUtf8(c.user), c.column != nullptr, c.column ? QString(c.column) : QString());
        EXPECT_EQ(d.open, c.open);
        // With no form to open, operType carries no expectation, so those rows leave it at its
        // default.
        if (c.open != Open::Nothing && c.open != Open::ReturnRows) {
            EXPECT_EQ(d.operType, c.operType);
        }
        EXPECT_EQ(d.reloadAfter, c.reload);
    }
}

TEST(ListGridRules, LinkTips) {
    // The tip is the third part between # signs; with one or two parts there is none.
    EXPECT_EQ(ListGridRules::LinkTip("oper"), "");
    EXPECT_EQ(ListGridRules::LinkTip("oper#12"), "");
    EXPECT_EQ(ListGridRules::LinkTip("oper#12#执行本次计划"), "执行本次计划");
}

class ListGridWriteTest : public DemoShopFixture {
protected:
    // Drops the global connections so that none is carried over into the next engine's run.
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    // The column goes into the statement as it stands, so it has to be a plain column name.
    QString MemberValue(const char* column, int id) {
        return gDbAdo->Scalar(QStringLiteral("Select %1 From Member Where ID=%2").arg(column).arg(id)).toString();
    }
};

TEST_P(ListGridWriteTest, TheWritesOfAnEditedCell) {
    struct Case {
        const char* key;
        const char* text;
        const char* data;
        bool refused;
        const char* column;  // read back; nullptr when nothing is written
        const char* stored;
    };
    // Name takes the text, where the quote in O'Neil has to survive. MemCardType stores data
    // instead, so 储值卡 with 2 stores 2 and without data is refused. 2021-02-30 is no calendar day
    // and is refused, here under the lower-case key. @AuthNote is not refused but gives no SQL.
    const Case cases[] = {
        {"Name", "O'Neil 读者", "", false, "Name", "O'Neil 读者"},
        {"Birthday", "1990-05-17", "", false, "Birthday", "1990-05-17"},
        {"birthday", "2021-02-30", "", true, nullptr, ""},
        {"Birthday", "五月", "", true, nullptr, ""},
        {"MemCardType", "储值卡", "2", false, "MemCardType", "2"},
        {"MemCardType", "储值卡", "", true, nullptr, ""},
        {"@AuthNote", "同意", "", false, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.text);
        const ListGridRules::CellWrite w = ListGridRules::WriteOf("Member", c.key, QString::fromUtf8(c.text), c.data, 1);
        EXPECT_EQ(w.refused, c.refused);
        if (!c.column) {
            EXPECT_TRUE(w.sql.isEmpty()) << w.sql.toStdString();
            continue;
        }
        ASSERT_TRUE(gDbAdo->ExecuteSql(w.sql)) << w.sql.toStdString() << gDbAdo->LastErrorText().toStdString();
        // A date may come back with a time behind it, so only the start is compared.
        EXPECT_TRUE(MemberValue(c.column, 1).startsWith(QString::fromUtf8(c.stored))) << MemberValue(c.column, 1).toStdString();
    }
    // Uses member 2, whose birthday the loop above never wrote.
    const QString picked = ListGridRules::DateWriteOf("Member", "Birthday", QDate(1988, 12, 31), 2);
    ASSERT_TRUE(gDbAdo->ExecuteSql(picked)) << picked.toStdString();
    EXPECT_TRUE(MemberValue("Birthday", 2).startsWith("1988-12-31"));
    // A key that is no plain column name yields no statement at all.
    EXPECT_TRUE(ListGridRules::WriteOf("Member", "Name;x", "a", "", 1).sql.isEmpty());
}

OSTREL_ON_EVERY_ENGINE(ListGridWriteTest);

}  // namespace
