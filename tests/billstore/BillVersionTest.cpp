// Every write of a stored bill is counted on its header, and a write from a
// copy loaded before another one is refused inside the write's transaction,
// with two workstations on their own connections to one set.
#include "CounterSale.h"
#include "billstore/BillActions.h"
#include "billstore/BillVersion.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "billstore/OrderInfo.h"
#include "core/mdlSysSetting.h"
#include "platform/db/SqlQuote.h"
#include "support/DemoShop.h"
#include "support/OtherSession.h"

#include <functional>

namespace {

using mdlJxc::BillLines;
using mdlJxc::GoodsList;

// The shop starts with one stored sale, XS-V, of two copies. Tests load it into several clsOrder
// copies and let one write outdate the others.
class BillVersionTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so this check keeps
        // the lines below off a shop that did not open.
        if (HasFatalFailure()) return;
        gGoodsPriceCalcType = 0;
        other_ = std::make_unique<OtherSession>(shop.Connect(), QStringLiteral("李四"));
        clsOrder b = CounterSale(QStringLiteral("XS-V"));
        GoodsList rows = WeiChengLines(2);
        ASSERT_TRUE(Save(b, rows));
    }
    void TearDown() override {
        other_.reset();
        gDbAdo.reset();
        gDbSys.reset();
    }
    // The stored sale as a window loads it.
    clsOrder Load() {
        clsOrder b;
        b.SetOrderType(41);
        b.Code = QStringLiteral("XS-V");
        RecordsetPtr rs;
        EXPECT_TRUE(mdlJxc::GetOrderInfo(b, 41, rs));
        // OperType 3, where CounterSale sets 2, makes Save write over the stored bill. The header
        // read above brings the EditNo that a later write is compared with.
        b.OperType = 3;
        return b;
    }
    static bool Save(clsOrder& bill, GoodsList& rows, QString* error = nullptr) {
        BillLines lines;
        lines.Goods = &rows;
        return mdlJxc::SaveBill(bill, lines, error);
    }
    void AtTheOther(const std::function<void()>& act) { other_->Run(act); }
    // Header, lines and stock cache together, so a refused write that changed just one of them
    // still shows.
    QString Stored() { return TestDb::Snapshot(*gDbAdo, {"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"}); }
    int EditNo() { return gDbAdo->Scalar(QStringLiteral("Select EditNo From JXC_IOCK Where Code='XS-V'")).toInt(); }

    std::unique_ptr<OtherSession> other_;
};

TEST_P(BillVersionTest, EachWriteCountsAndAStaleCopyIsRefusedWithWhatHappened) {
    EXPECT_EQ(EditNo(), 0);
    // All three copies carry EditNo 0. Saving mine raises the stored count to 1, so theirs and
    // late are stale from then on: theirs feeds the four refusals below, late waits for the void
    // and the delete.
    clsOrder mine = Load(), theirs = Load(), late = Load();
    GoodsList rows = WeiChengLines(3);
    ASSERT_TRUE(Save(mine, rows));
    EXPECT_EQ(EditNo(), 1);
    EXPECT_EQ(mine.EditNo, 1);
    const QString stored = Stored();

    // A change, a delete, a void and taking a line off, each from the older copy.
    const QList<std::pair<const char*, std::function<bool(clsOrder&, QString*)>>> writes = {
        {"save", [](clsOrder& b, QString* e) { GoodsList r = WeiChengLines(9); return Save(b, r, e); }},
        {"delete", [](clsOrder& b, QString* e) { return mdlJxc::DeleteBill(b, e); }},
        {"void", [](clsOrder& b, QString* e) { return mdlJxc::VoidBill(b, e); }},
        {"lines off", [](clsOrder& b, QString* e) {
             GoodsList r = WeiChengLines(2);
             r.Lines[0].IsSaved = true;
             return mdlJxc::TakeLinesOff(b, QStringLiteral("JXC_IOCKCJB"), {&r.Lines[0]}, e);
         }}};
    for (const auto& [what, write] : writes) {
        AtTheOther([&] {
            // Each write gets its own copy, so nothing one does to the header reaches the next. A
            // refusal must also leave the copy's count at 0.
            clsOrder copy = theirs;
            QString error;
            EXPECT_FALSE(write(copy, &error)) << what;
            EXPECT_EQ(error, "单据已被[张三]修改，请重新打开后再操作") << what;
            EXPECT_TRUE(BillStore::IsStaleRefusal(error));
            EXPECT_EQ(copy.EditNo, theirs.EditNo) << what;
        });
        EXPECT_EQ(Stored(), stored) << what;
    }

    // Voided by the one that saved: a copy loaded before says so, and after a delete that it is gone.
    ASSERT_TRUE(mdlJxc::VoidBill(mine));
    EXPECT_EQ(EditNo(), 2);
    QString error;
    GoodsList more = WeiChengLines(1);
    // late still has 0 against a stored 2. A save and a void lie between, and the void is the one
    // named.
    EXPECT_FALSE(Save(late, more, &error));
    EXPECT_EQ(error, "单据已被[张三]作废，请重新打开后再操作");
    // A fresh load carries the count 2 and may delete. Afterwards no header is left to name an
    // editor, so the message gives the bill's code.
    clsOrder voided = Load();
    ASSERT_TRUE(mdlJxc::DeleteBill(voided));
    EXPECT_FALSE(mdlJxc::DeleteBill(late, &error));
    EXPECT_EQ(error, "单据[XS-V]已被删除，请重新打开后再操作");
}

TEST_P(BillVersionTest, TheRefusalNamesTheWriteByTheStatesThatDiffer) {
    clsOrder loaded;
    loaded.SetOrderType(41);
    loaded.EditNo = 3;
    clsOrder stored = loaded;
    // Equal counts, 3 and 3, give an empty string, meaning no refusal. From here on the stored
    // count is 4, so only the wording varies.
    EXPECT_EQ(BillStore::StaleRefusal(loaded, &stored), QString());
    stored.EditNo = 4;
    stored.EditMan = QStringLiteral("李四");
    const struct {
        int checkLoaded, checkStored, flagStored, type;
        const char* said;
    } cases[] = {
        {0, 1, 0, 41, "单据已被[李四]审核，请重新打开后再操作"},
        {1, 0, 0, 41, "单据已被[李四]反审核，请重新打开后再操作"},
        {0, 0, -1, 41, "单据已被[李四]作废，请重新打开后再操作"},
        {0, 1, 0, 44, "单据已被[李四]收款，请重新打开后再操作"},
        {0, 0, 0, 41, "单据已被[李四]修改，请重新打开后再操作"},
    };
    // The same check flag going from 0 to 1 reads as 审核 on type 41 but as 收款 on type 44. The last
    // row differs in no state and falls back to 修改.
    for (const auto& c : cases) {
        loaded.SetOrderType(c.type);
        stored.SetOrderType(c.type);
        loaded.CheckFlag = c.checkLoaded;
        stored.CheckFlag = c.checkStored;
        stored.FlagE = c.flagStored;
        EXPECT_EQ(BillStore::StaleRefusal(loaded, &stored), QString::fromUtf8(c.said));
    }
    stored.EditMan.clear();
    EXPECT_EQ(BillStore::StaleRefusal(loaded, &stored), "单据已被[其他用户]修改，请重新打开后再操作");
}

OSTREL_ON_EVERY_ENGINE(BillVersionTest);

}  // namespace
