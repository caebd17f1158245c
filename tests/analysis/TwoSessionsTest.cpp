// One user logged in twice on the server (a terminal server, two
// workstations), each session on its own connection: a computed report of
// one session shows its own rows, whatever the other ran meanwhile. A file
// set has one workstation at a time (the program's single-instance guard),
// so the sessions are the server's.
#include "analysis/StockLedgerDetail.h"
#include "lookups/ListHelpers.h"
#include "LedgerFixture.h"
#include "support/OtherSession.h"

#include <functional>

namespace {

class TwoSessionsTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        if (HasFatalFailure()) return;
        if (GetParam() != DbEngine::PostgreSQL) GTEST_SKIP() << "one workstation on a file set";
        other_ = std::make_unique<OtherSession>(shop.Connect());
        Line("A1", 31, "2026-03-05", "G1", "本", "门市库", 1, 2, 20, 10);
        Line("B1", 31, "2026-03-06", "G2", "本", "门市库", 1, 4, 40, 10);
    }
    void TearDown() override {
        other_.reset();
        LedgerFixture::TearDown();
    }
    void AtTheOther(const std::function<void()>& act) { other_->Run(act); }
    // 库存明细账 of one goods: the query the report window pages through.
    QString Ledger(const QString& goods) {
        RecordsetPtr rs;
        const auto query = mdlRpt::AnlyCJBMX(rs, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"),
                                             QStringLiteral("CLCode,Unit"), QStringLiteral("CLCode='") + goods + u'\'', {});
        EXPECT_TRUE(query);
        return query.value_or(QString());
    }
    QStringList Goods(const QString& query) {
        QStringList out;
        for (RecordsetPtr rs = gDbAdo->OpenRecordset(query); rs && !rs->IsEOF(); rs->MoveNext())
            out << rs->Value(QStringLiteral("CLCode")).toString();
        out.removeDuplicates();
        return out;
    }

    std::unique_ptr<OtherSession> other_;
};

TEST_P(TwoSessionsTest, EachSessionPagesItsOwnLedger) {
    const QString mine = Ledger(QStringLiteral("G1"));
    QString theirs;
    AtTheOther([&] { theirs = Ledger(QStringLiteral("G2")); });
    EXPECT_EQ(Goods(mine), QStringList{"G1"});
    AtTheOther([&] { EXPECT_EQ(Goods(theirs), QStringList{"G2"}); });
    // Run again, each session keeps to its names.
    EXPECT_EQ(Ledger(QStringLiteral("G1")), mine);
    EXPECT_EQ(Goods(mine), QStringList{"G1"});
}

TEST_P(TwoSessionsTest, TheSecondSessionsTagFreesWhenItsConnectionCloses) {
    const QString first = mdlSystem::UserWorkTag();
    EXPECT_EQ(mdlSystem::UserWorkTag(), first);
    QString other;
    AtTheOther([&] { other = mdlSystem::UserWorkTag(); });
    EXPECT_NE(other, first);
    EXPECT_TRUE(other.startsWith(first + u'_')) << other.toStdString();
    // A new session after the first closed takes its slot.
    gDbAdo.reset();
    gDbAdo = shop.Connect();
    AtTheOther([&] { EXPECT_EQ(mdlSystem::UserWorkTag(), other); });
    EXPECT_EQ(mdlSystem::UserWorkTag(), first);
}

OSTREL_ON_EVERY_ENGINE(TwoSessionsTest);

}  // namespace
