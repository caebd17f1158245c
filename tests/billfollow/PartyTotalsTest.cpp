/*
 * Checks that the totals kept on supplier, customer and member rows are recounted from stored
 * bills. The fixtures insert the bills as plain rows, a test calls the update with a party's code,
 * name and bill type or with a member, and the totals are read back as one slash-joined string.
 * The order handed to the update is never stored, so a figure that comes out right was summed from
 * the tables. The failure tests look at what stays in the row when a sum cannot be read, the
 * connection is lost or the surrounding transaction is rolled back.
 */
#include "FollowDb.h"

#include "billfollow/PartyTotals.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"

namespace {

class PartyTotals : public FollowDb {
protected:
    void SetUp() override {
        FollowDb::SetUp();
        // Two suppliers share one name and differ in code, so a recount that matched by name alone
        // would mix their bills.
        Exec("Insert Into Pub_Vender (ID, Code, Name) Values (1, 'V01', '新华书店')");
        Exec("Insert Into Pub_Vender (ID, Code, Name) Values (2, 'V02', '新华书店')");
        Exec("Insert Into Pub_Customer (ID, Code, Name) Values (1, 'C01', '晨光中学')");
    }
    // The party's code goes into CustomerCode for suppliers too; partyColumn only chooses which
    // name column is filled. A flagE of -1 makes the bill a voided one.
    void Bill(const QString& table, const QString& code, int type, int inOut, double total, const QString& partyColumn,
              const QString& partyCode, const QString& party, int flagE = 0) {
        // The last two arguments continue AddBill's column and value lists, so both start with a
        // comma and must name the same things in the same order. The two texts are filled in by
        // one arg call, so a percent sign in the first is not taken for a marker.
        AddBill(table, code, type, inOut, total, ", CustomerCode, " + partyColumn + ", FlagE",
                QString(", '%1', '%2', %3").arg(partyCode, party).arg(flagE));
    }
    // A supplier V01 with a receipt of 1000, a return of 200 and a payment of
    // 500, and bills that must not count: a voided receipt, a receipt of type
    // 36 and a receipt of the other supplier of the same name.
    void SupplierBills() {
        Bill("JXC_IOCK", "RK-1", 31, 1, 1000, "Vender", "V01", "新华书店");
        Bill("JXC_IOCK", "TH-1", 33, -1, 200, "Vender", "V01", "新华书店");
        Bill("JXC_SFB", "FK-1", 71, 0, 500, "Vender", "V01", "新华书店");
        Bill("JXC_IOCK", "RK-2", 31, 1, 70, "Vender", "V01", "新华书店", -1);
        Bill("JXC_SFB", "FK-2", 71, 0, 30, "Vender", "V01", "新华书店", -1);
        Bill("JXC_IOCK", "RK-3", 36, 1, 4000, "Vender", "V01", "新华书店");
        Bill("JXC_IOCK", "RK-4", 31, 1, 9000, "Vender", "V02", "新华书店");
    }
    // Stays in memory: no stored bill has the code X-1 and no amount is set, so the order only
    // says which party to recount and for which bill type.
    clsOrder Order(int type, const QString& code, const QString& vender, const QString& customer = {}) {
        clsOrder order;
        order.SetOrderType(type);
        order.Code = "X-1";
        order.CustomerCode = code;
        order.Vender = vender;
        order.Customer = customer;
        return order;
    }
    // Goods total, money settled and money open, in that order. A missing party gives "no row",
    // which cannot be mistaken for a party whose totals are "0/0/0".
    QString Totals(const QString& table, const QString& code) {
        RecordsetPtr rs = set->OpenRecordset("Select TotalJE, TotalYSFMoney, TotalWSFMoney From " + table +
                                             " Where Code='" + code + "'");
        if (!rs || rs->IsEOF()) return "no row";
        return QString("%1/%2/%3").arg(rs->Value(0).toDouble()).arg(rs->Value(1).toDouble()).arg(rs->Value(2).toDouble());
    }
};

TEST_P(PartyTotals, SupplierTotalsComeFromAllItsCountingBills) {
    SupplierBills();
    for (int type : {31, 33, 71}) {
        // Back to zero, so each bill type has to produce the totals itself and cannot pass on what
        // the previous round wrote.
        Exec("Update Pub_Vender Set TotalJE=0, TotalYSFMoney=0, TotalWSFMoney=0");
        clsOrder order = Order(type, "V01", "新华书店");
        EXPECT_TRUE(mdlJxc::UpdateCrmInfoByOrder(order));
        // 1000 received less 200 returned is 800; 500 is paid, which leaves 300 open. Receipt,
        // return and payment each lead to the same full recount.
        EXPECT_EQ(Totals("Pub_Vender", "V01"), "800/500/300") << type;
        EXPECT_EQ(Totals("Pub_Vender", "V02"), "0/0/0") << "a party is found by code and name";
    }
}

TEST_P(PartyTotals, VoidedBillsCountUpToVersionTen) {
    SupplierBills();
    // At 10 the voided bills are summed as well: 800 + 70 = 870, 500 + 30 = 530, and 870 - 530 =
    // 340 open.
    gDBVer = 10;
    clsOrder order = Order(31, "V01", "新华书店");
    mdlJxc::UpdateCrmInfoByOrder(order);
    EXPECT_EQ(Totals("Pub_Vender", "V01"), "870/530/340");
}

TEST_P(PartyTotals, CustomerTotalsTurnIssuesIntoPositiveSales) {
    Bill("JXC_IOCK", "CK-1", 41, -1, 1000, "Customer", "C01", "晨光中学");
    Bill("JXC_IOCK", "XT-1", 42, 1, 100, "Customer", "C01", "晨光中学");
    Bill("JXC_SFB", "SK-1", 81, 0, 600, "Customer", "C01", "晨光中学");
    clsOrder order = Order(81, "C01", {}, "晨光中学");
    mdlJxc::UpdateCrmInfoByOrder(order);
    // The issue counts as -1000 and the return as +100, together -900, which is stored with its
    // sign turned as 900. Less the 600 received, 300 stay open.
    EXPECT_EQ(Totals("Pub_Customer", "C01"), "900/600/300");
}

TEST_P(PartyTotals, OtherBillTypesAndUnmatchedPartiesChangeNothing) {
    SupplierBills();
    // No recount of these bills gives 1/1/1, so the check tells an untouched row from one that was
    // rewritten, even with zeros.
    Exec("Update Pub_Vender Set TotalJE=1, TotalYSFMoney=1, TotalWSFMoney=1");
    // The first three orders name the right supplier with a type that starts no recount; the last
    // two have a counting type, but the name or the code does not match.
    for (clsOrder order : {Order(1, "V01", "新华书店"), Order(57, "V01", "新华书店"), Order(36, "V01", "新华书店"),
                           Order(31, "V01", "新华书店有限公司"), Order(31, "V09", "新华书店")}) {
        mdlJxc::UpdateCrmInfoByOrder(order);
        EXPECT_EQ(Totals("Pub_Vender", "V01"), "1/1/1") << order.OrderType() << " " << order.Vender.toStdString();
    }
}

TEST_P(PartyTotals, AnUnreadableSumKeepsTheOldTotals) {
    SupplierBills();
    Exec("Update Pub_Vender Set TotalJE=1, TotalYSFMoney=1, TotalWSFMoney=1");
    // The money views read the table; the server drops it only without them.
    for (const char* view : {"v_ysfb", "v_sfbUnion"}) Exec(QStringLiteral("Drop View ") + QLatin1String(view));
    // The goods sum could still be read from JXC_IOCK; only the payments are gone. The row must
    // not end up with a new goods total beside an old payment total.
    Exec("Drop Table JXC_SFB");
    clsOrder order = Order(31, "V01", "新华书店");
    QString why;
    EXPECT_FALSE(mdlJxc::UpdateCrmInfoByOrder(order, &why));
    EXPECT_EQ(why, QStringLiteral("往来单位合计无法读取"));
    EXPECT_EQ(Totals("Pub_Vender", "V01"), "1/1/1");
}

// The connection drops inside the save: the message says so, and that the
// save is undone, in the user's words.
TEST_P(PartyTotals, ALostConnectionIsToldAsSuch) {
    if (GetParam() != DbEngine::PostgreSQL) GTEST_SKIP() << "a file has no connection to lose";
    SupplierBills();
    // The session has to be ended from a second connection, and its process id must be asked for
    // while the first one still works.
    const std::unique_ptr<DbLink> other = set.Connect();
    const QString pid = gDbAdo->Scalar("Select pg_backend_pid()").toString();
    ASSERT_TRUE(gDbAdo->BeginTrans());
    // The second argument is a wait in milliseconds: the call returns true once the session has
    // really ended within 5 seconds, so the update below is sure to meet a dead connection.
    ASSERT_TRUE(other->Scalar("Select pg_terminate_backend(" + pid + ", 5000)").toBool());
    clsOrder order = Order(31, "V01", "新华书店");
    QString why;
    EXPECT_FALSE(mdlJxc::UpdateCrmInfoByOrder(order, &why));
    // The party's row is locked first: the lost connection is met there.
    EXPECT_TRUE(why.endsWith(QStringLiteral("与服务器的连接已断开，本次保存已全部撤销，请再保存一次"))) << why.toStdString();
    gDbAdo->RollbackTrans();
}

TEST_P(PartyTotals, TheUpdateBelongsToTheSaveAroundIt) {
    SupplierBills();
    // An update that committed on its own would leave 800/500/300 behind after the rollback.
    ASSERT_TRUE(gDbAdo->BeginTrans());
    clsOrder order = Order(31, "V01", "新华书店");
    mdlJxc::UpdateCrmInfoByOrder(order);
    ASSERT_TRUE(gDbAdo->RollbackTrans());
    EXPECT_EQ(Totals("Pub_Vender", "V01"), "0/0/0");
}

class MemberTotals : public FollowDb {
protected:
    void SetUp() override {
        FollowDb::SetUp();
        // Mem_Pay and Hotel_SFB come with the blank account set.
        Exec("Insert Into Member (ID, Code, Name, TotalJE, TotalJF, TotalXF, TotalXFCZK) Values (7, 'M07', '李明', 0, 0, 0, 0)");
        Exec("Insert Into Mem_Pay (ID, ObjID, JFValue, JF) Values (1, 7, 500, 450)");
        // Belongs to another member; its 900 would show at once in the stored value or the points.
        Exec("Insert Into Mem_Pay (ID, ObjID, JFValue, JF) Values (2, 8, 900, 900)");
        // 120 paid from stored value, 60 in cash; points given 80, used 20.
        AddBill("JXC_IOCK", "CK-1", 41, -1, 120, ", ObjID, SKMode", ", 7, '储值卡扣除'");
        AddBill("JXC_IOCK", "CK-2", 41, -1, 60, ", ObjID, SKMode", ", 7, '现金'");
        AddBill("JXC_IOCK", "JF-1", 46, 0, 0, ", ObjID, TotalJF", ", 7, 80");
        AddBill("JXC_IOCK", "JF-2", 47, 0, 0, ", ObjID, TotalJF", ", 7, 20");
    }
    // The grade follows the four sums after a space, so a member whose grade is still empty reads
    // "0/0/0/0 " with the space at the end.
    QString Totals() {
        RecordsetPtr rs = set->OpenRecordset("Select TotalJE, TotalJF, TotalXF, TotalXFCZK, MemGrade From Member Where ID=7");
        return QString("%1/%2/%3/%4 %5")
            .arg(rs->Value(0).toDouble())
            .arg(rs->Value(1).toDouble())
            .arg(rs->Value(2).toDouble())
            .arg(rs->Value(3).toDouble())
            .arg(rs->Value(4).toString());
    }
};

TEST_P(MemberTotals, StoredValuePointsAndConsumptionComeFromEverySource) {
    EXPECT_TRUE(mdlJxc::UpdateMemberTotals("Mem_Pay", 7, "M07"));
    // Stored value is 500 - 120 = 380, points are 450 + 80 - 20 = 510, consumption is 120 + 60 =
    // 180, and 120 of that came from the card.
    EXPECT_EQ(Totals(), "380/510/180/120 银卡会员");
    // A stay of 40 whose deposit paid 10, the card the other 30; a stay of 15 in cash.
    Exec("Insert Into Hotel_SFB (ID, CustomerCode, TotalPrice, CardMoney, SKMode) Values (1, 'M07', 40, 30, '储值卡扣除')");
    Exec("Insert Into Hotel_SFB (ID, CustomerCode, TotalPrice, SKMode) Values (2, 'M07', 15, '现金')");
    EXPECT_TRUE(mdlJxc::UpdateMemberTotals("HOTEL_SFB", 7, "M07"));
    // Only the card's 30 leaves the stored value: 380 - 30 = 350, and 120 + 30 = 150 paid by card.
    // Consumption takes both stays in full: 180 + 40 + 15 = 235.
    EXPECT_EQ(Totals(), "350/510/235/150 银卡会员");
    // The till's sums are the hotel's: the account comes out the same from either.
    EXPECT_TRUE(mdlJxc::RefreshMemberAccount("jxc_iock", "M07"));
    EXPECT_EQ(Totals(), "350/510/235/150 银卡会员");
}

TEST_P(MemberTotals, OtherTablesAndUnreadableSumsChangeNothing) {
    EXPECT_FALSE(mdlJxc::UpdateMemberTotals("Mem_Card", 7, "M07"));
    EXPECT_EQ(Totals(), "0/0/0/0 ");
    // The hotel's sums are needed even when the call names jxc_iock, so without this table nothing
    // may be written.
    Exec("Drop Table Hotel_SFB");
    EXPECT_FALSE(mdlJxc::UpdateMemberTotals("jxc_iock", 7, "M07"));
    EXPECT_EQ(Totals(), "0/0/0/0 ");
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(PartyTotals);
OSTREL_ON_EVERY_ENGINE(MemberTotals);
