// A clerk whose rights allow one warehouse recalls only the held sales of
// that warehouse; members have no group rights, so he lists every usable one.
#include "PosFixture.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "pos/PosSale.h"
#include "users/DataScope.h"
#include "users/UserGlobals.h"

namespace {

class PosRightsTest : public PosFixture {};

// Collects one field of each row as text. A null recordset gives an empty list, so a query that
// fails shows up as a wrong count.
QStringList column(const QString& sql, const char* field) {
    QStringList out;
    for (const RecordsetPtr rs = gDbAdo->OpenRecordset(sql); rs && !rs->IsEOF(); rs->MoveNext())
        out << rs->Value(QLatin1String(field)).toString();
    return out;
}

TEST_P(PosRightsTest, HeldSalesKeepToTheClerksWarehouses) {
    const int ck = gDbAdo->Scalar("Select Min(ID) From JXC_CK").toInt();
    const QString name = gDbAdo->Scalar(QStringLiteral("Select Name From JXC_CK Where ID=%1").arg(ck)).toString();
    // All sales lose their warehouse first, then the one with the lowest ID gets this one, so a
    // single sale can match the clerk's right.
    Exec("Update JXC_IOCK Set OutCK='' Where OrderType=44");
    Exec(QStringLiteral("Update JXC_IOCK Set OutCK='%1' Where OrderType=44 And ID=(Select Min(ID) From JXC_IOCK "
                        "Where OrderType=44)").arg(name));
    const QDate from(2000, 1, 1), to = QDate::currentDate().addDays(1);
    const int held = column(Pos::HeldSalesSql(from, to), "Code").size();
    // With fewer than two held sales, the clerk's 1 and the administrator's full count could not
    // be told apart.
    ASSERT_GE(held, 2);
    const int members = column(Pos::UsableMembersSql(), "Code").size();
    ASSERT_GT(members, 0);

    const struct {
        const char* who;
        QString permString;  // the clerk's stored warehouses; empty: every warehouse
        int heldSeen;
    } cases[] = {{"a clerk of one warehouse", QStringLiteral("|%1|").arg(ck), 1}, {"an administrator", {}, held}};
    for (const auto& c : cases) {
        // The previous case's row has to go first: the administrator's case inserts none and would
        // otherwise run with the clerk's warehouse.
        Exec(QStringLiteral("Delete From Sys_Permission Where RoleID=%1").arg(102000 + gSoftID));
        if (!c.permString.isEmpty())
            Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, %2, '%3')")
                     .arg(gPermUserID)
                     .arg(102000 + gSoftID)
                     .arg(c.permString));
        // Takes up the row just changed, so it has to run before the queries below, whose SQL is
        // built anew for each case.
        mdlSystem::GetUserCKList();
        const QStringList seen = column(Pos::HeldSalesSql(from, to), "OutCK");
        EXPECT_EQ(seen.size(), c.heldSeen) << c.who;
        if (!c.permString.isEmpty()) EXPECT_EQ(seen, QStringList{name}) << c.who;
        EXPECT_EQ(column(Pos::UsableMembersSql(), "Code").size(), members) << c.who;
    }
    // The list is a global that outlives the test, so it is emptied for the tests that follow.
    gUserCKList.clear();
}

INSTANTIATE_TEST_SUITE_P(Engines, PosRightsTest, testing::ValuesIn(TestDb::Engines()), TestDb::EngineNamePrinter());

}  // namespace
